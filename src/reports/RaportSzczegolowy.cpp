/*
 * Lays out the detailed report, one part per entry, into the host's document, and works out the
 * page widths it needs. RaportSzczegolowy clears the document, puts the margins on the printer,
 * derives the column widths from them and then runs one BudowniczySzczegolow over the numbers of
 * the first group. For each entry the builder appends blocks in reading order: heading, subtitle,
 * photo and attribute tables, documents, photo list. The main photos are the exception: their
 * table is placed early and filled last. The margins must be on the printer before the widths are
 * computed, since the widths are read back from it.
 */
#include "reports/RaportSzczegolowy.h"

#include "model/Baza.h"
#include "model/Liczby.h"
#include "model/ModulItem.h"
#include "model/Multimedia.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "reports/GeometriaStrony.h"
#include "reports/RaportStatystyka.h"
#include "reports/StyleRaportu.h"
#include "reports/TFormCreateWydruk.h"

#include <QPageLayout>
#include <QPrinter>
#include <QProgressBar>
#include <cmath>

// Whole-number arithmetic: the fractions of the page formulas are decimal (95%, 35% of a half),
// and a binary 0.95 would truncate an exact product one pixel short.
SzerokosciSzczegolow::SzerokosciSzczegolow(int szerokoscDrukowania, bool drukarkaPozioma)
    : raport(szerokoscDrukowania * 95 / 100), kolumnaZdjec(drukarkaPozioma ? 300 : 150),
      etykietaDwie(raport * 35 / 200), wartoscDwie(raport * 65 / 200),
      etykietaBezZdjec(raport * 4 / 10), wartoscBezZdjec(raport * 6 / 10),
      wartoscObokZdjec(raport - etykieta - kolumnaZdjec), zdjecieNaGorze(raport * 95 / 100),
      dwaZdjeciaNaGorze(raport / 2 - 5), zdjecieZLewej(kolumnaZdjec - 5) {}

// Gives the width between the margins in screen pixels, computed first in printer dots. A margin
// in millimetres becomes dots as mm * 5 * dpi / 127, which is mm * dpi / 25.4 kept in whole
// numbers: 20 mm at 600 dpi is about 472 dots. The layout is a copy, so switching its units to
// points leaves the printer alone; the division by 72 relies on that switch. A resolution below 1
// is raised to 1, as the last step divides by it.
int SzerokoscDrukowaniaDrukarki(const QPrinter& drukarka, const MarginesyMm& marginesy) {
    const int dpi = std::max(1, drukarka.resolution());
    QPageLayout uklad = drukarka.pageLayout();
    uklad.setUnits(QPageLayout::Point);
    const int arkusz = uklad.fullRectPixels(dpi).width();
    const int nieDrukowanePrawy = int(std::lround(uklad.minimumMargins().right() * dpi / 72.0));
    const int szerokosc = arkusz - nieDrukowanePrawy - MnozDziel(marginesy.lewy, 5 * dpi, 127) -
                          MnozDziel(marginesy.prawy, 5 * dpi, 127);
    return MnozDziel(szerokosc, kPikseleNaCal, dpi);
}

namespace {

// "0" and "0,00" are what an unset number and an unset amount show; any other spelling of zero
// is something the user wrote and is printed.
bool PustaWartosc(const QString& wartosc) {
    return wartosc.isEmpty() || wartosc == QLatin1String("0") || wartosc == QLatin1String("0,00");
}

// The rating (attribute 13) means nothing for a type that is not rated.
bool WPodtytule(const TOpisAtr& opis, const KWModulItem& zbior) {
    return opis.CzyPodtytul() && opis.ID != 1 && (opis.ID != 13 || zbior.CzyOceniany());
}

// Goes through the type's attributes in the order the type keeps them, handing the text so far and
// the next trimmed value to DopiszDoOpisu. Wpis adds no paragraph when the result is empty.
QString Podtytul(const TObiektPX& wpis, const KWModulItem& zbior) {
    QString wynik;
    for (const TOpisAtr* opis : zbior.Atrybuty)
        if (WPodtytule(*opis, zbior))
            wynik = DopiszDoOpisu(wynik, QStringLiteral(" | "), QString(),
                                  wpis.WartoscWyswietlana(opis->ID, opis).trimmed());
    return wynik;
}

// One possible row of the attribute table, before its value is known. The definition is borrowed
// from the type, so a row must not outlive the type it was made for.
struct WierszAtrybutu {
    QString podpis;
    int numer = -1;
    const TOpisAtr* opis = nullptr; // the type's definition, when it has one
};

// The rows come either from all the attributes of the type, with captions that include the group,
// or from the report's columns with the captions chosen there. In the second case the definition
// may be null, so it has to be tested before use.
std::vector<WierszAtrybutu> Kandydaci(const KWModulItem& zbior, const RaportStatystyka& raport) {
    std::vector<WierszAtrybutu> wynik;
    if (raport.WszystkieAtrybuty) {
        for (const TOpisAtr* opis : zbior.Atrybuty)
            wynik.push_back({opis->NazwaZGrupa(), opis->ID, opis});
    } else {
        for (const StatystykaItem& kolumna : raport.Kolumny)
            wynik.push_back({kolumna.Naglowek, kolumna.Kod, zbior.ZnajdzAtrybut(kolumna.Kod)});
    }
    return wynik;
}

// Builds the part of one entry: heading, subtitle, attribute table with the main photos, the
// documents and the photo list.
class BudowniczySzczegolow {
public:
    // Keeps references to the host, the description and the widths, so all three must outlive the
    // builder. The three layout flags are fixed here, while the other options are read from the
    // description for each entry.
    BudowniczySzczegolow(TFormCreateWydruk& host, const RaportStatystyka& raport,
                         const SzerokosciSzczegolow& sz)
        : m_host(host), m_d(host.Dokument), m_raport(raport), m_sz(sz),
          m_naGorze(raport.FormaZdjecGlownych == 2), m_zLewej(raport.FormaZdjecGlownych == 1),
          // Beside a photo column there is no room for two pairs.
          m_dwieKolumny(raport.DwieKolumny && raport.FormaZdjecGlownych != 1) {}

    void Wpis(const TObiektPX& wpis, const KWModulItem& zbior, const QString& naglowek,
              bool pierwszy) {
        // The last argument asks for a new page, so the first entry never gets one and the report
        // doesn't open with a blank sheet. Later entries that follow on the same page take a
        // paragraph style of their own.
        if (pierwszy || m_raport.NowaStrona)
            m_d.DodajAkapit(naglowek, StylNazwa, AkapitLeft, !pierwszy);
        else
            m_d.DodajAkapit(naglowek, StylNazwa, AkapitLeftObnizenieTytul);
        if (m_raport.GenerujPodtytul) {
            const QString podtytul = Podtytul(wpis, zbior);
            if (!podtytul.isEmpty())
                m_d.DodajAkapit(podtytul, StylNormalny, AkapitLeft);
        }
        m_d.DodajAkapit(QString(), StylNaglowek, AkapitLeft);

        const int zdjec = LiczbaZdjec(wpis);
        // Depends on the photos really there: an entry with one photo gets a single full-width
        // column even when two are wanted.
        const bool dwaNaGorze = m_naGorze && m_raport.DwaZdjecia && zdjec > 1;
        TabelaRaportu* zdjecia = nullptr;
        TabelaRaportu* atrybuty = nullptr;
        if (zdjec > 0 && m_raport.FormaZdjecGlownych > 0) {
            const int w = m_sz.raport;
            // With a report width of 665 and a photo column of 150, the left form gives columns of
            // 150 and 515, two photos above give 332 and 332, and one gives 665. The pointer is
            // used again at the end of Wpis, after further blocks were added, so the document must
            // keep its tables at fixed addresses.
            zdjecia = &m_d.DodajTabele(
                m_zLewej     ? std::vector<int>{m_sz.kolumnaZdjec, w - m_sz.kolumnaZdjec}
                : dwaNaGorze ? std::vector<int>{w / 2, w / 2}
                             : std::vector<int>{w},
                1);
            zdjecia->nazwa = m_naGorze ? QStringLiteral("tabZdj") : QStringLiteral("ss");
            zdjecia->dopelnienie = 1;
            zdjecia->krawedz = 0;
            zdjecia->wyrownanie = Qt::AlignHCenter;
            if (m_zLewej) {
                KomorkaRaportu& prawa = zdjecia->Komorka(0, 1);
                // Clears whatever the cell started with, so that the nested attribute table stands
                // alone at its top.
                prawa.tresc.Wyczysc();
                prawa.pionowo = Qt::AlignTop;
                atrybuty = &prawa.tresc.DodajTabele(SzerokosciAtrybutow(true), 1);
                atrybuty->nazwa = QStringLiteral("podtabela");
            } else {
                atrybuty = &m_d.DodajTabele(SzerokosciAtrybutow(false), 1);
                atrybuty->nazwa = QStringLiteral("tabAtr");
            }
        } else {
            atrybuty = &m_d.DodajTabele(SzerokosciAtrybutow(false), 1);
            atrybuty->nazwa = QStringLiteral("ss");
        }
        UstawTabeleAtrybutow(*atrybuty);
        WierszeAtrybutow(*atrybuty, wpis, zbior);
        m_d.DodajAkapit(QString(), StylStopka, AkapitRight);

        if (m_raport.DrukujDokumenty && !wpis.Dokumenty.empty()) {
            m_d.DodajAkapit(QStringLiteral("Dokumenty:"), StylNaglowek, AkapitLeftNaglowek);
            int numer = 1;
            for (const TPlikM& dokument : wpis.Dokumenty)
                m_d.DodajAkapit(QString::number(numer++) + QStringLiteral(") ") + dokument.Nazwa +
                                    QStringLiteral("  [") + PelnaSciezkaPliku(dokument, true) +
                                    QLatin1Char(']'),
                                StylNormalny, AkapitLeft);
        }

        // The main photo table already stands before the attributes, so filling it now doesn't
        // change its place; the remaining photos are appended after the documents.
        if (zdjec > 0 && (m_raport.DrukujZdjecia || m_raport.FormaZdjecGlownych > 0))
            Zdjecia(wpis, zdjec, zdjecia, dwaNaGorze);
    }

private:
    // Photos are printed whatever their print flag: the report has its own switches for them.
    int LiczbaZdjec(const TObiektPX& wpis) const {
        // Counts the photos this entry will show in total, main ones and list together. With five
        // photos and two main ones wanted, the result is 5 when the photo list is on and 2 when it
        // is off. It never exceeds the number of photos the entry has, which Zdjecia relies on
        // when indexing them.
        const int wszystkie = int(wpis.Zdjecia.size());
        if (m_raport.DrukujZdjecia)
            return wszystkie;
        if (m_raport.FormaZdjecGlownych == 0)
            return 0;
        return std::min(wszystkie, m_raport.DwaZdjecia ? 2 : 1);
    }

    std::vector<int> SzerokosciAtrybutow(bool obokZdjec) const {
        // Tested first, which is fine beside a photo column because the constructor turns the two
        // pairs off there. For a report width of 665 the widths are 116, 216, 116 and 216, or 266
        // and 399 for a single pair.
        if (m_dwieKolumny)
            return {m_sz.etykietaDwie, m_sz.wartoscDwie, m_sz.etykietaDwie, m_sz.wartoscDwie};
        if (obokZdjec)
            return {m_sz.etykieta, m_sz.wartoscObokZdjec};
        return {m_sz.etykietaBezZdjec, m_sz.wartoscBezZdjec};
    }

    void UstawTabeleAtrybutow(TabelaRaportu& t) const {
        t.dopelnienie = 2;
        t.dopelnieniePionowe = m_dwieKolumny ? 1 : 2;
        t.wyrownanie = Qt::AlignHCenter;
        // Neighbouring cells share one line; without the option no line is drawn at all.
        t.krawedz = m_raport.PokazKrawedzie ? 1 : 0;
        t.kolorKrawedzi = Qt::black;
    }

    void WierszeAtrybutow(TabelaRaportu& t, const TObiektPX& wpis, const KWModulItem& zbior) {
        // `m` is the column of the next caption, and its value goes to `m + 1`. With two pairs it
        // runs 0, 2, then 4, which is reset to 0 and opens a new row; with one pair it is reset
        // each time. The table is created with one row, so the first value uses row 0 without
        // adding any. Three values in two pairs thus fill row 0 and the left half of row 1.
        int m = 0;
        int wiersz = 0;
        bool pierwsza = true;
        for (const WierszAtrybutu& kandydat : Kandydaci(zbior, m_raport)) {
            if (kandydat.numer == m_raport.NumerAtrybutuTytulu)
                continue;
            if (m_raport.GenerujPodtytul && kandydat.opis && kandydat.opis->CzyPodtytul())
                continue;
            // The running number belongs to the list report; here it has no value.
            const QString wartosc =
                kandydat.numer < 0
                    ? QString()
                    : wpis.WartoscWyswietlana(kandydat.numer, kandydat.opis).trimmed();
            // Must come before the column and row are advanced, so that a skipped value leaves no
            // gap. If every value is skipped, the table keeps its single empty row.
            if (PustaWartosc(wartosc))
                continue;
            if (m > 2 || !m_dwieKolumny)
                m = 0;
            if (m == 0 && !pierwsza)
                wiersz = t.DodajWiersz();
            pierwsza = false;
            TrescRaportu& etykieta = t.Komorka(wiersz, m).tresc;
            etykieta.DodajTekst(kandydat.podpis + QLatin1Char(':'), StylDwieKolumnyEtykieta);
            etykieta.UstawStylAkapitow(AkapitTableRight);
            TrescRaportu& pole = t.Komorka(wiersz, m + 1).tresc;
            if (!wartosc.contains(QLatin1Char('\n'))) {
                pole.DodajTekst(wartosc, StylDwieKolumnyWartosc);
            } else {
                // Works on a copy, since replace changes the string in place. Pairs of CR and LF
                // become LF first, otherwise each line would keep a stray CR at its end.
                const QStringList linie = QString(wartosc)
                                              .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                              .split(QLatin1Char('\n'));
                // The first line goes in as text and the others as paragraphs of their own. Empty
                // lines survive the split: "a\n\nb" gives three paragraphs.
                pole.DodajTekst(linie.front(), StylDwieKolumnyWartosc);
                for (qsizetype i = 1; i < linie.size(); ++i)
                    pole.DodajAkapit(linie[i], StylDwieKolumnyWartosc, AkapitTableLeft);
            }
            pole.UstawStylAkapitow(AkapitTableLeft);
            m += 2;
        }
    }

    void ZdjecieGlowne(TabelaRaportu& t, int kolumna, const TPlikM& plik, int szerokosc) {
        // The picture goes in first, so that the centring below also covers the paragraph that
        // holds it.
        m_host.WstawZdjecieRaportu(PelnaSciezkaPliku(plik, true), -1, szerokosc, &t, 0, kolumna);
        KomorkaRaportu& komorka = t.Komorka(0, kolumna);
        komorka.tresc.UstawStylAkapitow(AkapitCentered);
        komorka.pionowo = Qt::AlignTop;
    }

    // `glowne` is null when the report has no main photos, and then all photos go to the list.
    // When it is set, `zdjec` must be at least 1, because the first photo is read without a test;
    // Wpis creates the table only in that case.
    void Zdjecia(const TObiektPX& wpis, int zdjec, TabelaRaportu* glowne, bool dwaNaGorze) {
        int pokazane = 0;
        if (glowne) {
            const int szerokosc = m_zLewej     ? m_sz.zdjecieZLewej
                                  : dwaNaGorze ? m_sz.dwaZdjeciaNaGorze
                                               : m_sz.zdjecieNaGorze;
            ZdjecieGlowne(*glowne, 0, wpis.Zdjecia[0], szerokosc);
            pokazane = 1;
            if (zdjec > 1 && m_raport.DwaZdjecia) {
                // At the left the second one goes below the first, in the same cell, in a
                // paragraph of its own: two pictures wrapped in one line box stood apart.
                if (m_zLewej && !glowne->Komorka(0, 0).tresc.Pusta())
                    glowne->Komorka(0, 0).tresc.DodajAkapit(QString(), StylNormalny,
                                                            AkapitCentered);
                // Column 1 exists only when two photos stand above the attributes, and Wpis made
                // the table with two columns under the same conditions.
                ZdjecieGlowne(*glowne, m_naGorze ? 1 : 0, wpis.Zdjecia[1], szerokosc);
                pokazane = 2;
            }
        }
        if (!m_raport.DrukujZdjecia || zdjec <= pokazane)
            return;
        m_d.DodajAkapit(QStringLiteral("Zdjęcia:"), StylNaglowek, AkapitLeftNaglowek);
        TabelaRaportu* lista = nullptr;
        int kolumna = 0;
        // Starts after the main photos, so none is printed twice. Each table holds one row of
        // three, and the next is made only when another photo needs it: five photos give a full
        // table and one with an empty last cell.
        for (int z = pokazane; z < zdjec; ++z) {
            if (!lista) {
                lista =
                    &m_d.DodajTabele({m_sz.komorkaListy, m_sz.komorkaListy, m_sz.komorkaListy}, 1);
                lista->nazwa = QStringLiteral("ss");
                kolumna = 0;
            }
            m_host.WstawZdjecieRaportu(PelnaSciezkaPliku(wpis.Zdjecia[size_t(z)], true), -1,
                                       m_sz.zdjecieListy, lista, 0, kolumna);
            if (++kolumna == 3)
                lista = nullptr;
        }
    }

    TFormCreateWydruk& m_host;
    DokumentRaportu& m_d;
    const RaportStatystyka& m_raport;
    const SzerokosciSzczegolow& m_sz;
    const bool m_naGorze;
    const bool m_zLewej;
    const bool m_dwieKolumny;
};

} // namespace

void TFormCreateWydruk::RaportSzczegolowy(QProgressBar* pasek, const TObiektPX* obiekt,
                                          const RaportStatystyka& opis,
                                          const ListaGrupRaportu& grupy, bool jedenObiekt) {
    MaksWysokoscZdjecia = opis.MaksWysokoscZdjecia;
    // Cleared before the early return, so a run that stops there leaves an empty document and not
    // the previous report.
    Dokument.Wyczysc();
    UstawMarginesy();
    // Margins that leave no room give no document; the preview or the export that follows says
    // why, once.
    if (ZaMaloMiejsca(GeometriaDrukarki(*m_drukarka, MarginesyZUstawien())) || grupy.Pusta())
        return;
    // Only the first group is read. The check for an empty list above has to come first, because
    // Grupa throws on a position that doesn't exist.
    const std::vector<qint32>& numery = grupy.Grupa(0).NumeryObiektow;
    if (pasek) {
        pasek->setMaximum(int(numery.size()));
        pasek->setValue(0);
        pasek->show();
    }
    const SzerokosciSzczegolow szerokosci(
        SzerokoscDrukowania(), m_drukarka->pageLayout().orientation() == QPageLayout::Landscape);
    BudowniczySzczegolow budowniczy(*this, opis, szerokosci);
    int numerNaglowka = 1;
    int krok = 0;
    for (const qint32 numer : numery) {
        // Counts entries that are skipped below too, so the bar still reaches its maximum.
        if (pasek)
            pasek->setValue(++krok);
        // The catalogue's entry takes precedence; the one passed in serves only a single-entry
        // report whose number isn't found there. If that is null as well, the entry is skipped.
        const TObiektPX* wpis = gBaza->Obiekty->ZnajdzObiekt(numer);
        if (wpis == nullptr && jedenObiekt)
            wpis = obiekt;
        // An entry of a type that is gone has nothing to lay its values out by.
        const KWModulItem* zbior = wpis ? gBaza->ZnajdzModul(wpis->KOD) : nullptr;
        if (zbior == nullptr)
            continue;
        QString naglowek = wpis->WartoscWyswietlana(jedenObiekt ? 1 : opis.NumerAtrybutuTytulu);
        if (opis.DolaczNumer && numery.size() > 1)
            naglowek = QString::number(numerNaglowka) + QStringLiteral(") ") + naglowek;
        // The number grows only after an entry was laid out. If the first of three is skipped, the
        // second is headed "1) " and is treated as the first, so it starts without a page break.
        budowniczy.Wpis(*wpis, *zbior, naglowek, numerNaglowka == 1);
        ++numerNaglowka;
    }
    if (pasek)
        pasek->hide();
}

int TFormCreateWydruk::SzerokoscDrukowania() const {
    // Reads the margins UstawMarginesy stored, so it must run after it. Rounding keeps a margin
    // that comes back as 19.99 at 20 mm, where plain truncation would make it 19.
    const QMarginsF mm = m_drukarka->pageLayout().margins(QPageLayout::Millimeter);
    return SzerokoscDrukowaniaDrukarki(
        *m_drukarka, MarginesyMm{int(std::lround(mm.left())), int(std::lround(mm.top())),
                                 int(std::lround(mm.right())), int(std::lround(mm.bottom()))});
}

// The printer keeps the margins as its page margins; in its full-page mode they only say where
// the report goes and never clip what is drawn.
void TFormCreateWydruk::UstawMarginesy() {
    const MarginesyMm m = MarginesyZUstawien();
    m_drukarka->setPageMargins(QMarginsF(m.lewy, m.gorny, m.prawy, m.dolny),
                               QPageLayout::Millimeter);
}
