#include "mainwindow/DelegatKafelka.h"

#include "editing/Malowanie.h"
#include "editing/Miniaturyunit.h"
#include "mainwindow/ModelListyObiektow.h"
#include "model/Obiekt.h"
#include "model/Zmienneglobalne.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace {

// A rectangle by its edges, the right and bottom ones outside it.
QRect prostokat(int lewa, int gora, int prawa, int dol) {
    return QRect(lewa, gora, prawa - lewa, gora <= dol ? dol - gora : 0);
}

// The name over the band: centred both ways, wrapped at word boundaries into as many lines as
// the height holds, the last line cut with an ellipsis when the text goes on.
void rysujPodpis(QPainter& p, const QRect& r, QString tekst, int kolor, const QFont& czcionka) {
    const QFontMetrics miary(czcionka);
    tekst.replace(QLatin1String("\r\n"), QLatin1String(" "));
    tekst.replace(u'\n', u' ');
    tekst.replace(u'\r', u' ');
    const int szerokosc = std::max(1, r.width());
    const int maksLinii = std::max(1, r.height() / std::max(1, miary.lineSpacing()));

    QStringList linie;
    QTextLayout uklad(tekst, czcionka);
    QTextOption opcje;
    opcje.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    uklad.setTextOption(opcje);
    uklad.beginLayout();
    for (QTextLine linia = uklad.createLine(); linia.isValid(); linia = uklad.createLine()) {
        linia.setLineWidth(szerokosc);
        if (linie.size() == maksLinii - 1) {
            // The last line that fits takes the rest of the text, cut to the width.
            linie.append(miary.elidedText(tekst.mid(linia.textStart()).trimmed(), Qt::ElideRight,
                                          szerokosc));
            break;
        }
        linie.append(tekst.mid(linia.textStart(), linia.textLength()).trimmed());
    }
    uklad.endLayout();

    p.setFont(czcionka);
    p.setPen(KolorARGB(kolor, 255));
    const int wysokoscLinii = miary.lineSpacing();
    int y = r.top() + (r.height() - wysokoscLinii * static_cast<int>(linie.size())) / 2;
    for (const QString& linia : std::as_const(linie)) {
        p.drawText(QRect(r.left(), y, r.width(), wysokoscLinii), Qt::AlignCenter, linia);
        y += wysokoscLinii;
    }
}

} // namespace

QString ObrazPaska(const QString& folderProgramu, int styl, QString* brakujacy) {
    const QString podstawa =
        folderProgramu + QStringLiteral("IMG/bottom_") + QString::number(styl + 1);
    const QString jpg = podstawa + QStringLiteral(".jpg");
    for (const QString& obraz : {podstawa + QStringLiteral(".png"), jpg})
        if (QFileInfo(obraz).isFile())
            return obraz;
    if (brakujacy)
        *brakujacy = jpg;
    return {};
}

QSize OdstepyKafelkow(int szerokoscListy, int szerokoscKafelka, int wysokoscKafelka, int odstep) {
    const int u = szerokoscListy - 17 - 1;
    const int kolumny = szerokoscKafelka > 0 ? u / szerokoscKafelka : 0;
    int cx = 0;
    if (kolumny > 0)
        cx = szerokoscKafelka + (u % szerokoscKafelka) / kolumny - odstep;
    else
        cx = std::max(u - odstep, szerokoscKafelka);
    return QSize(cx, wysokoscKafelka + odstep);
}

UkladKafelka GeometriaKafelka(const QRect& r, int wysokoscCzcionki, bool wyrozniony,
                              bool dwaZdjecia) {
    const int W = r.width();
    const int lewa = r.x();
    const int gora = r.y();
    const int prawa = r.x() + r.width();
    const int dol = r.y() + r.height();
    const int B = dol - 2 * wysokoscCzcionki - 5;

    UkladKafelka uklad;
    if (dwaZdjecia) {
        uklad.Margines = 0;
        uklad.Zdjecie1 = prostokat(lewa + 10, gora, lewa + W / 2, B - 10);
        uklad.Zdjecie2 = prostokat(lewa + W / 2, gora, lewa + W / 2 + W / 2 - 10, B - 10);
    } else {
        uklad.Margines = wyrozniony ? 10 : 15;
        uklad.Zdjecie1 = prostokat(lewa, gora, lewa + W, B);
    }
    uklad.Pasek = prostokat(lewa + 7, B - 3, prawa - 7, dol - 3);
    uklad.Podpis = QRect(lewa + 10, B, W - 20, 2 * wysokoscCzcionki);
    return uklad;
}

DelegatKafelka::DelegatKafelka(QObject* rodzic)
    : QAbstractItemDelegate(rodzic), m_czcionkaPodpisu(QStringLiteral("Tahoma")) {
    m_czcionkaPodpisu.setPixelSize(12);
}

void DelegatKafelka::rysujPasek(QPainter& p, const QRect& pasek) const {
    int styl = gRamkaStyle;
    if (styl >= 0 && styl <= 2) {
        // Looked for once per style, not on every tile painted: the program folder does not
        // change while the program runs.
        if (styl != m_stylPaska || gFolderProgramu != m_folderPaska) {
            m_stylPaska = styl;
            m_folderPaska = gFolderProgramu;
            m_obrazPaska = ObrazPaska(m_folderPaska, styl);
        }
        if (!m_obrazPaska.isEmpty()) {
            RysujMiniature(p, pasek, 0, false, m_obrazPaska, m_kolorTla, false,
                           WyrownaniePionowe::Gora, false, true, true);
            return;
        }
        styl = 3;
    }
    RysujRamke(p, pasek, gRamkaColorBack, 200, gRamkaColorLine, 1.0, styl == 4 ? 3.0 : 0.0,
               gRamkaColorBackTo);
}

void DelegatKafelka::UstawRozmiar(const QSize& rozmiar) {
    if (rozmiar == m_rozmiar)
        return;
    m_rozmiar = rozmiar;
    emit sizeHintChanged(QModelIndex());
}

QSize DelegatKafelka::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return m_rozmiar;
}

void DelegatKafelka::paint(QPainter* p, const QStyleOptionViewItem& opcje,
                           const QModelIndex& indeks) const {
    p->save();
    // A tile that cannot be painted stays as far as it got; the list goes on.
    try {
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
        const QRect R = opcje.rect;
        p->fillRect(R, KolorARGB(m_kolorTla, 255));

        const auto* model = qobject_cast<const ModelListyObiektow*>(indeks.model());
        const TObiektPX* obiekt = model ? model->ObiektWiersza(indeks.row()) : nullptr;
        if (obiekt) {
            const QString podpis = obiekt->WartoscWyswietlana(1);
            const QString miniatura1 = gMiniatury.PlikMiniatury(obiekt->SciezkaZdjecia(0, true));
            const QString miniatura2 =
                m_tryb == 2 ? gMiniatury.PlikMiniatury(obiekt->SciezkaZdjecia(1, true)) : QString();

            const bool zaznaczony = opcje.state.testFlag(QStyle::State_Selected);
            const bool dwa = m_tryb == 2 && !miniatura2.isEmpty();
            const UkladKafelka uklad =
                GeometriaKafelka(R, QFontMetrics(opcje.font).height(),
                                 zaznaczony || opcje.state.testFlag(QStyle::State_MouseOver), dwa);

            RysujMiniature(*p, uklad.Zdjecie1, uklad.Margines, false, miniatura1, m_kolorTla, false,
                           WyrownaniePionowe::Dol, true, true, false);
            if (dwa)
                RysujMiniature(*p, uklad.Zdjecie2, uklad.Margines, false, miniatura2, m_kolorTla,
                               false, WyrownaniePionowe::Dol, true, true, false);

            rysujPasek(*p, uklad.Pasek);
            rysujPodpis(*p, uklad.Podpis, podpis, gRamkaColorText, m_czcionkaPodpisu);

            if (zaznaczony) {
                RysujRamke(*p, R, 0xF19754, 30, 0xB2B2B2, 1.0, 5.0, -1);
                RysujRamke(*p, R, 0x808080, -2, 0xB2B2B2, 1.0, 5.0, -1);
            }
        }
    } catch (...) {
    }
    p->restore();
}
