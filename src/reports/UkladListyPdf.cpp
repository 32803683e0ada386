#include "reports/UkladListyPdf.h"

#include "reports/RaportStatystyka.h"

#include <algorithm>
#include <cmath>

namespace {

// Every length and text width that becomes a whole number is cut toward zero.
double Cal(double wartosc) {
    return std::trunc(wartosc);
}

constexpr double kMargines = 56;                // 20 mm cut
constexpr double kKrawedzTekstuNaglowka = 2000; // a heading wraps only there
constexpr double kDolKomorki = 500;             // cells grow downwards; their bottom is unused
const double kOdstepTytulu = 10 * kMilimetrPt;
const double kOdstepPrzedGrupa = 4 * kMilimetrPt;
const double kMiejsceNaGrupe = 10 * kMilimetrPt;
const double kOdstepPoGrupie = 2 * kMilimetrPt;
const double kWciecieLewe = 1 * kMilimetrPt;
const double kWcieciePrawe = 0.5 * kMilimetrPt;
const double kUniesienieLinii = 0.5 * kMilimetrPt;
// Room under the text of a row (and of the column header row): the rule that closes the row is
// lifted 0.5 mm above the row's bottom and its place is cut to a whole point, so it would run
// through the descenders of the last line (g, p, y, ł, ę) without it; this keeps the rule at
// least 0.5 mm clear of them and of the accents of the next row (Ż, Ó) above them.
const double kMiejscePodTekstem = 2 * kUniesienieLinii;
const double kGruboscPodNaglowkiem = 0.2 * kMilimetrPt;
const double kGruboscSiatki = 0.1 * kMilimetrPt;

const QString kTahoma = QStringLiteral("Tahoma");

const QString kNowaLinia = QStringLiteral("\n");

std::vector<QString> PodzielNaSlowa(const QString& tekst) {
    std::vector<QString> slowa;
    QString slowo;
    for (const QChar znak : tekst) {
        if (znak == u'\r')
            continue;
        if (znak == u' ') {
            slowa.push_back(slowo);
            slowo.clear();
        } else if (znak == u'\n') {
            slowa.push_back(slowo);
            slowo.clear();
            slowa.push_back(kNowaLinia);
        } else {
            slowo += znak;
        }
    }
    if (!slowo.isEmpty())
        slowa.push_back(slowo);
    return slowa;
}

class Uklad {
public:
    Uklad(const RaportStatystyka& opis, const MiaraTekstuPdf& miara)
        : m_opis(opis), m_miara(miara) {
        for (const StatystykaItem& k : opis.Kolumny)
            m_sumaSzerokosci += k.Szerokosc;
    }

    UkladListyPdf Uloz(const ListaGrupRaportu& grupy, bool grupowanie, bool pionowo,
                       const KomorkiWierszaPdf& komorki, const TekstyStronyListy& teksty) {
        double w = 2 * kMargines + m_sumaSzerokosci;
        w = std::max(w, pionowo ? 595.0 : 842.0);
        m_wynik.szerokosc = w;
        m_wynik.wysokosc = pionowo ? w * 842 / 595 : w * 595 / 842;
        m_granica = m_wynik.wysokosc - kMargines;
        NowaStrona();

        if (m_opis.DrukujTytul) {
            Tekst(kMargines, kMargines, 10, m_opis.Tytul);
            m_y = Cal(kMargines + kOdstepTytulu);
        }
        std::vector<KomorkaListyPdf> wiersz;
        for (int j = 0; j < grupy.Liczba(); ++j) {
            if (grupowanie)
                NaglowekGrupy(grupy.Grupa(j).Nazwa, j);
            WierszNaglowkowKolumn();
            int m = 0;
            for (const qint32 numer : grupy.Grupa(j).NumeryObiektow) {
                wiersz.clear();
                if (!komorki(numer, wiersz))
                    continue;
                Wiersz(wiersz, m++);
            }
        }
        StopkiINaglowki(teksty);
        return std::move(m_wynik);
    }

private:
    void NowaStrona() {
        m_wynik.strony.emplace_back();
        m_y = kMargines;
    }
    std::vector<ElementListyPdf>& Elementy() { return m_wynik.strony.back().elementy; }

    // One line of text, trimmed, placed as the PDF writers of old placed it: the y given is
    // `rozmiar` below the text's top.
    void Tekst(double x, double y, int rozmiar, const QString& tekst, int strona = -1) {
        ElementListyPdf e;
        e.x = x;
        e.y = y - rozmiar;
        e.tekst = tekst.trimmed();
        e.czcionka = CzcionkaTekstuPdf(e.tekst, {kTahoma, rozmiar, false});
        (strona < 0 ? Elementy() : m_wynik.strony[static_cast<size_t>(strona)].elementy)
            .push_back(std::move(e));
    }

    void Linia(double x1, double y1, double x2, double y2, double grubosc,
               std::vector<ElementListyPdf>& cel) {
        ElementListyPdf e;
        e.rodzaj = ElementListyPdf::Rodzaj::Linia;
        e.x = x1;
        e.y = y1;
        e.x2 = x2;
        e.y2 = y2;
        e.grubosc = grubosc;
        cel.push_back(std::move(e));
    }

    // A cell's text broken into its lines, with where and in what it is drawn.
    struct KomorkaUlozona {
        double lewa = 0;
        CzcionkaListyPdf czcionka;
        double wysokoscLinii = 0;
        std::vector<LiniaKomorkiPdf> linie;
        double Wysokosc() const { return wysokoscLinii * static_cast<double>(linie.size()); }
    };

    KomorkaUlozona UlozTekst(double lewa, double prawa, int rozmiar, const QString& tekst,
                             int wyrownanie, bool pogrubiona) const {
        KomorkaUlozona k;
        k.lewa = lewa;
        k.czcionka = CzcionkaTekstuPdf(tekst, {kTahoma, rozmiar, pogrubiona});
        k.wysokoscLinii = m_miara.wysokoscLinii(k.czcionka);
        k.linie = LinieKomorkiPdf(tekst, prawa - lewa, wyrownanie, k.czcionka, m_miara);
        return k;
    }

    // The lines from `gora` down; the y below the last one.
    double Rysuj(const KomorkaUlozona& k, double gora) {
        double y = gora;
        for (const LiniaKomorkiPdf& linia : k.linie) {
            ElementListyPdf e;
            e.x = k.lewa + linia.przesuniecie;
            e.y = y;
            e.tekst = linia.tekst;
            e.czcionka = k.czcionka;
            Elementy().push_back(std::move(e));
            y += k.wysokoscLinii;
        }
        return y;
    }

    // The text in the cell from `lewa` to `prawa` starting at `gora`; the y below its last line.
    double TekstWKomorce(double lewa, double gora, double prawa, int rozmiar, const QString& tekst,
                         int wyrownanie, bool pogrubiona) {
        return Rysuj(UlozTekst(lewa, prawa, rozmiar, tekst, wyrownanie, pogrubiona), gora);
    }

    void NaglowekGrupy(const QString& klucz, int j) {
        QString naglowek = klucz.trimmed();
        if (naglowek.isEmpty())
            naglowek = QStringLiteral("?");
        if (j > 0) {
            m_y = Cal(m_y + kOdstepPrzedGrupa);
            if (m_granica < m_y + kMiejsceNaGrupe)
                NowaStrona();
        }
        const double dol =
            TekstWKomorce(kMargines, m_y, kKrawedzTekstuNaglowka, 9, naglowek, 1, true);
        m_y = Cal(dol + kOdstepPoGrupie);
    }

    void WierszNaglowkowKolumn() {
        double x = kMargines;
        double dol = m_y;
        for (const StatystykaItem& k : m_opis.Kolumny) {
            dol = std::max(dol, TekstWKomorce(x, m_y, x + k.Szerokosc, 8, k.Naglowek, 2, false));
            x += k.Szerokosc;
        }
        m_y = dol + kMiejscePodTekstem;
        const double y = Cal(m_y - kUniesienieLinii);
        Linia(kMargines, y, kMargines + m_sumaSzerokosci, y, kGruboscPodNaglowkiem, Elementy());
    }

    void NowaStronaWierszy() {
        NowaStrona();
        WierszNaglowkowKolumn();
    }

    // The row's cells broken once: a row is measured, perhaps measured again on a new page, and
    // drawn, always with the same lines.
    void UlozKomorki(const std::vector<KomorkaListyPdf>& komorki, int m,
                     std::vector<KomorkaUlozona>& wynik) const {
        wynik.clear();
        double x = kMargines;
        size_t indeks = 0;
        for (const StatystykaItem& k : m_opis.Kolumny) {
            KomorkaListyPdf komorka;
            if (k.Kod == -1) {
                komorka = {QString::number(m + 1), 3};
            } else if (indeks < komorki.size()) {
                komorka = komorki[indeks++];
            }
            wynik.push_back(UlozTekst(Cal(x + kWciecieLewe), Cal(x + k.Szerokosc - kWcieciePrawe),
                                      8, komorka.tekst, komorka.wyrownanie, false));
            x += k.Szerokosc;
        }
    }

    // The bottom of the row at the current y: its tallest cell's with the room under the text.
    double DolWiersza(const std::vector<KomorkaUlozona>& komorki) const {
        double wysokosc = 0;
        for (const KomorkaUlozona& k : komorki)
            wysokosc = std::max(wysokosc, k.Wysokosc());
        return m_y + wysokosc + kMiejscePodTekstem;
    }

    void Wiersz(const std::vector<KomorkaListyPdf>& komorki, int m) {
        // A row moves to a new page at most once, so a row taller than a whole page still ends
        // the run: it is drawn past the bottom limit of its fresh page and cut at the page edge.
        bool swiezaStrona = false;
        if (m_y > m_granica) {
            NowaStronaWierszy();
            swiezaStrona = true;
        }
        UlozKomorki(komorki, m, m_komorki);
        double dol = DolWiersza(m_komorki);
        if (dol > m_granica && !swiezaStrona) {
            NowaStronaWierszy();
            dol = DolWiersza(m_komorki);
        }
        if (m_opis.KolorTlaWierszy != -1 && m % 2 == 1) {
            ElementListyPdf e;
            e.rodzaj = ElementListyPdf::Rodzaj::Prostokat;
            e.x = kMargines;
            e.y = Cal(m_y - kUniesienieLinii);
            e.x2 = m_sumaSzerokosci;
            e.y2 = dol - m_y;
            e.grubosc = kGruboscSiatki;
            e.kolor = static_cast<quint32>(m_opis.KolorTlaWierszy);
            Elementy().push_back(std::move(e));
        }
        for (const KomorkaUlozona& k : m_komorki)
            Rysuj(k, m_y);
        const double gora = m_y;
        m_y = dol;
        const double y = Cal(m_y - kUniesienieLinii);
        Linia(kMargines, y, kMargines + m_sumaSzerokosci, y, kGruboscSiatki, Elementy());
        double x = kMargines;
        for (size_t i = 0; i + 1 < m_opis.Kolumny.size(); ++i) {
            x += m_opis.Kolumny[i].Szerokosc;
            Linia(x, Cal(gora - kUniesienieLinii), x, y, kGruboscSiatki, Elementy());
        }
    }

    void StopkiINaglowki(const TekstyStronyListy& teksty) {
        const int stron = static_cast<int>(m_wynik.strony.size());
        const double w = m_wynik.szerokosc;
        const double yStopki = Cal(m_wynik.wysokosc - 25);
        const double yLiniiStopki = Cal(m_wynik.wysokosc - 33);
        const double prawa = Cal(w - kMargines);
        const CzcionkaListyPdf czcionka{kTahoma, 7, false};
        auto dorownajDoPrawej = [&](const QString& tekst) {
            return Cal(w - kMargines -
                       Cal(m_miara.szerokosc(tekst.trimmed(), CzcionkaTekstuPdf(tekst, czcionka))));
        };
        for (int p = 0; p < stron; ++p) {
            auto& elementy = m_wynik.strony[static_cast<size_t>(p)].elementy;
            Tekst(kMargines, yStopki, 7, teksty.stopka, p);
            const QString strona = QStringLiteral("-- Strona %1 z %2 --").arg(p + 1).arg(stron);
            Tekst(dorownajDoPrawej(strona), yStopki, 7, strona, p);
            Linia(kMargines, yLiniiStopki, prawa, yLiniiStopki, kGruboscSiatki, elementy);
            if (!teksty.naglowek.isEmpty()) {
                Tekst(dorownajDoPrawej(teksty.naglowek), 27, 7, teksty.naglowek, p);
                Linia(kMargines, 30, prawa, 30, kGruboscSiatki, elementy);
            }
        }
    }

    const RaportStatystyka& m_opis;
    const MiaraTekstuPdf& m_miara;
    double m_sumaSzerokosci = 0;
    double m_granica = 0;
    double m_y = 0;
    UkladListyPdf m_wynik;
    std::vector<KomorkaUlozona> m_komorki; // the row being placed, kept for its allocations
};

} // namespace

CzcionkaListyPdf CzcionkaTekstuPdf(const QString& tekst, const CzcionkaListyPdf& czcionka) {
    const bool wschodnia = std::any_of(tekst.cbegin(), tekst.cend(), [](QChar z) {
        return z.unicode() >= 0x3000 && z.unicode() <= 0xFEFF;
    });
    if (!wschodnia)
        return czcionka;
    return {QStringLiteral("simsun"), czcionka.rozmiar, czcionka.pogrubiona};
}

std::vector<LiniaKomorkiPdf> LinieKomorkiPdf(const QString& tekst, double szerokosc, int wyrownanie,
                                             const CzcionkaListyPdf& czcionka,
                                             const MiaraTekstuPdf& miara) {
    std::vector<LiniaKomorkiPdf> linie;
    auto zakoncz = [&](const QString& linia) {
        const double dlugosc = Cal(miara.szerokosc(linia, czcionka));
        double przesuniecie = 0;
        if (wyrownanie == 2)
            przesuniecie = Cal((szerokosc - dlugosc) / 2);
        else if (wyrownanie == 3)
            przesuniecie = szerokosc - dlugosc;
        linie.push_back({linia, przesuniecie});
    };
    QString biezaca;
    for (const QString& slowo : PodzielNaSlowa(tekst)) {
        if (slowo == kNowaLinia) {
            zakoncz(biezaca);
            biezaca.clear();
            continue;
        }
        QString kandydat = biezaca + slowo + QLatin1Char(' ');
        if (Cal(miara.szerokosc(kandydat, czcionka)) >= szerokosc) {
            zakoncz(biezaca);
            biezaca = slowo + QLatin1Char(' ');
        } else {
            biezaca = std::move(kandydat);
        }
    }
    if (!biezaca.isEmpty())
        zakoncz(biezaca);
    return linie;
}

UkladListyPdf UlozListePdf(const RaportStatystyka& opis, const ListaGrupRaportu& grupy,
                           bool grupowanie, bool pionowo, const KomorkiWierszaPdf& komorki,
                           const TekstyStronyListy& teksty, const MiaraTekstuPdf& miara) {
    return Uklad(opis, miara).Uloz(grupy, grupowanie, pionowo, komorki, teksty);
}
