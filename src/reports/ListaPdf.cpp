#include "reports/ListaPdf.h"

#include "model/Baza.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/OpisAtr.h"
#include "model/Zmienneglobalne.h"
#include "platform/PlikAtomowy.h"
#include "reports/RaportStatystyka.h"
#include "reports/StopkaRaportu.h"
#include "reports/StyleRaportu.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <memory>

namespace {

// Both the metrics and the painting run on the writer at 72 dpi, so a font's pixels are points.
constexpr int kRozdzielczosc = 72;

QString Xml(const QString& tekst) {
    return tekst.toHtmlEscaped();
}

// The XMP packet: the PDF writer has no author field, so the program's title goes in as the
// creator of the document beside its title.
QByteArray MetadaneXmp(const QString& tytul, const QString& tworca) {
    const QString xmp = QStringLiteral(
        "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
        "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
        "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
        "</rdf:Description>\n"
        "</rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end=\"w\"?>");
    return xmp.arg(Xml(tytul), Xml(tworca)).toUtf8();
}

QString KluczCzcionki(const CzcionkaListyPdf& c) {
    return c.nazwa + QLatin1Char('/') + QString::number(c.rozmiar) +
           (c.pogrubiona ? QStringLiteral("b") : QString());
}

// Metrics of the few fonts of a report, made once each: a report measures every word of every
// cell twice.
class MetrykiCzcionek {
public:
    explicit MetrykiCzcionek(QPaintDevice& urzadzenie) : m_urzadzenie(urzadzenie) {}

    const QFontMetricsF& Metryki(const CzcionkaListyPdf& czcionka) {
        if (m_ostatnia && czcionka == m_ostatniaCzcionka)
            return *m_ostatnia;
        const QString klucz = KluczCzcionki(czcionka);
        auto it = m_metryki.find(klucz);
        if (it == m_metryki.end())
            it = m_metryki.insert(
                klucz, std::make_shared<QFontMetricsF>(CzcionkaListyQt(czcionka), &m_urzadzenie));
        m_ostatniaCzcionka = czcionka;
        m_ostatnia = it.value().get();
        return *m_ostatnia;
    }

private:
    QPaintDevice& m_urzadzenie;
    QHash<QString, std::shared_ptr<QFontMetricsF>> m_metryki;
    CzcionkaListyPdf m_ostatniaCzcionka;
    const QFontMetricsF* m_ostatnia = nullptr;
};

struct CzcionkaRysowania {
    QFont czcionka;
    double wzniesienie = 0;
};

void RysujElement(QPainter& painter, const ElementListyPdf& e,
                  QHash<QString, CzcionkaRysowania>& czcionki) {
    switch (e.rodzaj) {
    case ElementListyPdf::Rodzaj::Tekst: {
        if (e.tekst.isEmpty())
            return;
        const QString klucz = KluczCzcionki(e.czcionka);
        auto it = czcionki.find(klucz);
        if (it == czcionki.end()) {
            const QFont f = CzcionkaListyQt(e.czcionka);
            it = czcionki.insert(klucz, {f, QFontMetricsF(f, painter.device()).ascent()});
        }
        if (painter.font() != it->czcionka)
            painter.setFont(it->czcionka);
        // The layout's y is the top of the line; the painter writes on the baseline.
        painter.drawText(QPointF(e.x, e.y + it->wzniesienie), e.tekst);
        return;
    }
    case ElementListyPdf::Rodzaj::Linia:
        painter.setPen(QPen(Qt::black, e.grubosc, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(e.x, e.y), QPointF(e.x2, e.y2));
        return;
    case ElementListyPdf::Rodzaj::Prostokat:
        painter.setPen(QPen(Qt::black, e.grubosc));
        painter.setBrush(QColor::fromRgb(e.kolor));
        painter.drawRect(QRectF(e.x, e.y, e.x2, e.y2));
        painter.setBrush(Qt::NoBrush);
        return;
    }
}

} // namespace

QFont CzcionkaListyQt(const CzcionkaListyPdf& czcionka) {
    QFont f(CzcionkaZastepcza(czcionka.nazwa));
    f.setPointSize(czcionka.rozmiar);
    f.setBold(czcionka.pogrubiona);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

MiaraTekstuPdf MiaraTekstuQt(QPaintDevice& urzadzenie) {
    auto metryki = std::make_shared<MetrykiCzcionek>(urzadzenie);
    MiaraTekstuPdf miara;
    miara.szerokosc = [metryki](const QString& tekst, const CzcionkaListyPdf& czcionka) {
        return metryki->Metryki(czcionka).horizontalAdvance(tekst);
    };
    // The font's whole line, ascent and descent: the ink of "pP" alone leaves out the accents
    // above capitals and part of the descenders, and the next line or the row's rule met them.
    miara.wysokoscLinii = [metryki](const CzcionkaListyPdf& czcionka) {
        return metryki->Metryki(czcionka).height();
    };
    return miara;
}

KomorkiWierszaPdf KomorkiZBazy(const KWBaza& baza, const RaportStatystyka& opis) {
    return [&baza, &opis](qint32 numer, std::vector<KomorkaListyPdf>& komorki) {
        const TObiektPX* obiekt = baza.Obiekty->ZnajdzObiekt(numer);
        if (!obiekt)
            return false;
        for (const StatystykaItem& kolumna : opis.Kolumny) {
            if (kolumna.Kod == -1)
                continue;
            const TOpisAtr* atrybut = baza.AtrybutZbioru(obiekt->KOD, kolumna.Kod);
            komorki.push_back({obiekt->WartoscWyswietlana(kolumna.Kod, atrybut),
                               atrybut ? KodWyrownania(*atrybut) : 1});
        }
        return true;
    };
}

bool ZapiszUkladListyPdf(const UkladListyPdf& uklad, const QString& tytul, const QString& plik,
                         QString* blad) {
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bufor);
        pdf.setResolution(kRozdzielczosc);
        pdf.setTitle(tytul);
        pdf.setCreator(gTytulProgramu);
        pdf.setDocumentXmpMetadata(MetadaneXmp(tytul, gTytulProgramu));
        // Whole points: a page size in the file takes no fraction of a point anyway.
        const double w = std::trunc(uklad.szerokosc);
        const double h = std::trunc(uklad.wysokosc);
        const QSizeF pionowo(std::min(w, h), std::max(w, h));
        pdf.setPageLayout(
            QPageLayout(QPageSize(pionowo, QPageSize::Point, QString(), QPageSize::ExactMatch),
                        w > h ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            if (blad)
                *blad = QStringLiteral("Nie można utworzyć dokumentu PDF.");
            return false;
        }
        QHash<QString, CzcionkaRysowania> czcionki;
        for (size_t i = 0; i < uklad.strony.size(); ++i) {
            if (i > 0)
                pdf.newPage();
            for (const ElementListyPdf& e : uklad.strony[i].elementy)
                RysujElement(painter, e, czcionki);
        }
        painter.end();
    }
    return ZapiszPlikAtomowo(plik, bufor.data(), blad);
}

bool ZapiszListePdf(const KWBaza& baza, const RaportStatystyka& opis, const ListaGrupRaportu& grupy,
                    bool grupowanie, bool pionowo, const QString& plik, QString* blad) {
    // The metrics are those of the writer the report is painted with: a device of its own that
    // paints nothing, of the same resolution.
    QBuffer pomiarowy;
    pomiarowy.open(QIODevice::WriteOnly);
    QPdfWriter urzadzenie(&pomiarowy);
    urzadzenie.setResolution(kRozdzielczosc);
    const TekstyStronyListy teksty{baza.Tytul, StopkaListyPdf(baza.Tytul)};
    const UkladListyPdf uklad =
        UlozListePdf(opis, grupy, grupowanie, pionowo, KomorkiZBazy(baza, opis), teksty,
                     MiaraTekstuQt(urzadzenie));
    return ZapiszUkladListyPdf(uklad, opis.Tytul, plik, blad);
}

QString StopkaListyPdf(const QString& tytulBazy) {
    return QStringLiteral("Wydruk z programu ") + tytulBazy + QStringLiteral(" | ") +
           kAdresProducenta;
}
