// The statistics document: the title and one table of the groups with a "Razem" row.
#include "reports/RaportZestawienie.h"

#include "model/Liczby.h"
#include "reports/GeometriaStrony.h"
#include "reports/RaportStatystyka.h"
#include "reports/StyleRaportu.h"
#include "reports/TFormCreateWydruk.h"
#include "reports/UkladRaportu.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr int kSzerokoscTabeli = 600;
constexpr int kMinSzerokoscNazwy = 100;
constexpr int kDopelnienie = 2;
constexpr int kKrawedz = 1;

// The totals of the "Razem" row.
struct SumyZestawienia {
    qint64 liczba = 0;
    qint64 ilosc = 0;
    TObStat kwoty;
};

QString Kwota(double kwota) {
    return FormatujLiczbe(kwota, 2);
}

const QString kRazem = QStringLiteral("Razem  ");

// A cell of a group row or of the "Razem" row; nothing for a code the statistics do not compute.
bool TekstKomorki(qint32 kod, qint64 liczba, qint64 ilosc, const TObStat& kwoty, QString& tekst) {
    switch (kod) {
    case KodLiczbaWpisow:
        tekst = QString::number(liczba);
        return true;
    case KodLiczbaEgzemplarzy:
        tekst = QString::number(ilosc);
        return true;
    case KodStopaZysku:
        tekst = TekstStopyZysku(kwoty.Sprzedaz, kwoty.Wartosc, kwoty.Zakup);
        return true;
    case KodZysk:
    case KodWycena:
    case KodZakup:
    case KodSprzedaz:
        tekst = Kwota(KwotaKolumny(kwoty, kod));
        return true;
    default:
        if (kod < KodPierwszejCenyUzytkownika)
            return false;
        tekst = Kwota(kwoty.SumaAtrybutu(kod));
        return true;
    }
}

} // namespace

int SzerokoscKolumnyZestawienia(qint32 kod) {
    switch (kod) {
    case KodLP:
        return 20;
    case KodLiczbaWpisow:
    case KodLiczbaEgzemplarzy:
        return 42;
    case KodStopaZysku:
        return 50;
    case KodNazwa:
        return 0;
    default:
        return 68;
    }
}

QString TekstStopyZysku(double sprzedaz, double wartosc, double zakup) {
    if (!(zakup > 0))
        return QStringLiteral("n/d");
    return Kwota((sprzedaz + wartosc - zakup) / zakup * 100);
}

namespace {

// The table's text sizes step down by half a point of the normal text, the others alike, to no
// less than 6 points, still easy to read: a spreadsheet's "fit to page". Only a page too narrow
// for one column beside the name goes lower, to 4 points.
constexpr int kPolpunktyNormalne = 20;
constexpr int kNajwiecejZmniejszenia = 8;
constexpr int kOstatecznieNajmniejPolpunktow = 8;

int PolpunktyStylu(int styl, int zmniejszenie) {
    if (zmniejszenie <= 0)
        return 0;
    const int wlasne = StylTekstuWg(styl).punkty * 2;
    return std::max(1, int(std::lround(double(wlasne) * (kPolpunktyNormalne - zmniejszenie) /
                                       kPolpunktyNormalne)));
}

// Per column the texts that must stand whole on one line: a caption's words, a name's words, and
// every other cell entire (an amount such as "1 629,50" is one unit, its thousands space
// included). Of each text style only the widest is kept: without hinting, glyph advances grow
// in proportion to the size, so it stays the widest at every smaller size.
struct NajszerszeWKolumnie {
    QString tekst[3];
    double szerokosc[3] = {-1, -1, -1};
};

constexpr int kStyleTabeli[3] = {StylNormalny, StylNormalBold, StylNaglowekBold};

class Miary {
public:
    Miary() {
        for (int i = 0; i < 3; ++i)
            m_miary.emplace_back(CzcionkaStylu(StylTekstuWg(kStyleTabeli[i])), &UrzadzenieUkladu());
    }
    void Dodaj(NajszerszeWKolumnie& kolumna, int i, const QString& tekst) {
        if (tekst.isEmpty())
            return;
        const double szerokosc = m_miary[size_t(i)].horizontalAdvance(tekst);
        if (szerokosc > kolumna.szerokosc[i]) {
            kolumna.szerokosc[i] = szerokosc;
            kolumna.tekst[i] = tekst;
        }
    }

private:
    std::vector<QFontMetricsF> m_miary;
};

int ZTekstem(double tekst) {
    return int(std::ceil(tekst)) + 2 * kDopelnienie + 2 * kKrawedz + 2;
}

// The narrowest column that holds each of its texts on one line, at that reduction of the sizes.
int Potrzebna(const NajszerszeWKolumnie& kolumna, int zmniejszenie) {
    double najszerszy = 0;
    for (int i = 0; i < 3; ++i) {
        if (kolumna.tekst[i].isEmpty())
            continue;
        if (zmniejszenie == 0) {
            najszerszy = std::max(najszerszy, kolumna.szerokosc[i]);
            continue;
        }
        const QFontMetricsF miara(CzcionkaStylu(StylTekstuWg(kStyleTabeli[i]),
                                                PolpunktyStylu(kStyleTabeli[i], zmniejszenie)),
                                  &UrzadzenieUkladu());
        najszerszy = std::max(najszerszy, miara.horizontalAdvance(kolumna.tekst[i]));
    }
    return ZTekstem(najszerszy);
}

int Suma(const std::vector<int>& szerokosci) {
    return std::accumulate(szerokosci.begin(), szerokosci.end(), 0);
}

// The border and the frame around it on either side, as the report layout draws a table of
// border 1: the table is that much wider than its columns.
constexpr int kRamka = 2 * kKrawedz + 2 * 1;

} // namespace

int SzerokoscRamkiZestawienia() {
    return kRamka;
}

UkladZestawienia UkladKolumnZestawienia(const RaportStatystyka& opis,
                                        const std::vector<std::vector<QString>>& teksty,
                                        int szerokoscStrony) {
    const int kolumn = opis.LiczbaKolumnZestawienia();
    Miary miary;
    std::vector<NajszerszeWKolumnie> najszersze(static_cast<size_t>(kolumn));
    int nazwa = -1;
    for (int k = 0; k < kolumn; ++k) {
        NajszerszeWKolumnie& kolumna = najszersze[size_t(k)];
        for (const QString& slowo :
             opis.NaglowekKolumny(k).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            miary.Dodaj(kolumna, 1, slowo);
        if (opis.KodKolumny(k) != KodNazwa) {
            // Digits are all of one width: of a column's numbers only the longest few can be
            // the widest.
            qsizetype najdluzszy = 0;
            for (const std::vector<QString>& wiersz : teksty)
                if (size_t(k) < wiersz.size())
                    najdluzszy = std::max(najdluzszy, wiersz[size_t(k)].size());
            for (const std::vector<QString>& wiersz : teksty)
                if (size_t(k) < wiersz.size() && wiersz[size_t(k)].size() + 1 >= najdluzszy)
                    miary.Dodaj(kolumna, 0, wiersz[size_t(k)]);
            continue;
        }
        if (nazwa < 0)
            nazwa = k;
        const QRegularExpression odstepy(QStringLiteral("\\s+"));
        QSet<QString> slowa;
        for (const std::vector<QString>& wiersz : teksty)
            if (size_t(k) < wiersz.size())
                for (const QString& slowo : wiersz[size_t(k)].split(odstepy, Qt::SkipEmptyParts))
                    if (!slowa.contains(slowo)) {
                        slowa.insert(slowo);
                        miary.Dodaj(kolumna, 0, slowo);
                    }
        miary.Dodaj(kolumna, 2, kRazem.trimmed());
    }

    const auto potrzebne = [&](int zmniejszenie) {
        std::vector<int> wynik(static_cast<size_t>(kolumn));
        for (int k = 0; k < kolumn; ++k)
            wynik[size_t(k)] = Potrzebna(najszersze[size_t(k)], zmniejszenie);
        return wynik;
    };
    const std::vector<int> bezZmian = potrzebne(0);

    // The widths of the codes, a column widened to its texts, the name taking what the others
    // leave of 600 (at least 100) and at least its longest word.
    UkladZestawienia wynik;
    CzescZestawienia calosc;
    calosc.kolumny.resize(size_t(kolumn));
    std::iota(calosc.kolumny.begin(), calosc.kolumny.end(), 0);
    std::vector<int>& szerokosci = calosc.szerokosci;
    szerokosci.resize(size_t(kolumn));
    int inne = 0;
    for (int k = 0; k < kolumn; ++k)
        if (k != nazwa) {
            szerokosci[size_t(k)] =
                std::max(SzerokoscKolumnyZestawienia(opis.KodKolumny(k)), bezZmian[size_t(k)]);
            inne += szerokosci[size_t(k)];
        }
    if (nazwa >= 0)
        szerokosci[size_t(nazwa)] =
            std::max({kMinSzerokoscNazwy, kSzerokoscTabeli - inne, bezZmian[size_t(nazwa)]});
    const int dostepne = std::max(1, szerokoscStrony - kRamka);
    const auto jednaCzesc = [&] {
        wynik.czesci.push_back(std::move(calosc));
        return wynik;
    };
    if (szerokoscStrony <= 0 || Suma(szerokosci) <= dostepne)
        return jednaCzesc();

    // Too wide for the page: no text may break inside a word or an amount. The name gives way
    // first, down to its longest word; then the others, down to their texts; the rest of the
    // page goes to the name.
    const auto doStrony = [&](std::vector<int> w) {
        if (nazwa >= 0)
            w[size_t(nazwa)] += dostepne - Suma(w);
        return w;
    };
    if (nazwa >= 0) {
        const int nadmiar = Suma(szerokosci) - dostepne;
        int& n = szerokosci[size_t(nazwa)];
        n = std::max(bezZmian[size_t(nazwa)], n - nadmiar);
        if (Suma(szerokosci) <= dostepne)
            return jednaCzesc();
    }
    if (Suma(bezZmian) <= dostepne) {
        szerokosci = doStrony(bezZmian);
        return jednaCzesc();
    }
    // Then the table's text gets smaller, while it stays easy to read.
    for (int zmniejszenie = 1; zmniejszenie <= kNajwiecejZmniejszenia; ++zmniejszenie) {
        std::vector<int> w = potrzebne(zmniejszenie);
        if (Suma(w) <= dostepne) {
            szerokosci = doStrony(std::move(w));
            wynik.zmniejszenie = zmniejszenie;
            return jednaCzesc();
        }
    }

    // Past that the columns go on over more parts, "LP" and the name in each: in the order
    // they were chosen, each part taking as many as fit beside them.
    std::vector<int> stale, ruchome;
    for (int k = 0; k < kolumn; ++k)
        (k == nazwa || opis.KodKolumny(k) == KodLP ? stale : ruchome).push_back(k);
    const auto podziel = [&](int zmniejszenie) {
        const std::vector<int> w = potrzebne(zmniejszenie);
        int naStale = 0;
        for (int k : stale)
            naStale += w[size_t(k)];
        std::vector<CzescZestawienia> czesci;
        int zajete = 0;
        for (int k : ruchome) {
            if (czesci.empty() ||
                (czesci.back().kolumny.size() > stale.size() && zajete + w[size_t(k)] > dostepne)) {
                czesci.emplace_back();
                for (int s : stale) {
                    czesci.back().kolumny.push_back(s);
                    czesci.back().szerokosci.push_back(w[size_t(s)]);
                }
                zajete = naStale;
            }
            czesci.back().kolumny.push_back(k);
            czesci.back().szerokosci.push_back(w[size_t(k)]);
            zajete += w[size_t(k)];
        }
        if (czesci.empty()) {
            czesci.emplace_back();
            for (int s : stale) {
                czesci.back().kolumny.push_back(s);
                czesci.back().szerokosci.push_back(w[size_t(s)]);
            }
        }
        return czesci;
    };
    const auto miesciSie = [&](const std::vector<CzescZestawienia>& czesci) {
        for (const CzescZestawienia& c : czesci)
            if (Suma(c.szerokosci) > dostepne)
                return false;
        return true;
    };
    std::vector<CzescZestawienia> czesci = podziel(kNajwiecejZmniejszenia);
    wynik.zmniejszenie = kNajwiecejZmniejszenia;
    if (miesciSie(czesci)) {
        // The fewest parts, in the largest text that needs no more of them.
        for (int zmniejszenie = 0; zmniejszenie < kNajwiecejZmniejszenia; ++zmniejszenie) {
            std::vector<CzescZestawienia> c = podziel(zmniejszenie);
            if (c.size() <= czesci.size() && miesciSie(c)) {
                czesci = std::move(c);
                wynik.zmniejszenie = zmniejszenie;
                break;
            }
        }
    } else {
        // A page too narrow for even one column beside "LP" and the name at 6 points (margins
        // that leave a few centimetres): smaller text, and at the very last the columns shrink
        // alike, cut words being better than columns cut off at the page's edge.
        for (int zmniejszenie = kNajwiecejZmniejszenia + 1;
             kPolpunktyNormalne - zmniejszenie >= kOstatecznieNajmniejPolpunktow; ++zmniejszenie) {
            czesci = podziel(zmniejszenie);
            wynik.zmniejszenie = zmniejszenie;
            if (miesciSie(czesci))
                break;
        }
        for (CzescZestawienia& c : czesci) {
            const int razem = Suma(c.szerokosci);
            if (razem > dostepne)
                for (int& s : c.szerokosci)
                    s = std::max(1, int(qint64(s) * dostepne / razem));
        }
    }

    // The name is as wide in every part, the most the fullest part leaves it, so that a row
    // keeps its height and its page in each part.
    const auto it = std::find(stale.begin(), stale.end(), nazwa);
    if (it != stale.end() && miesciSie(czesci)) {
        const size_t i = size_t(it - stale.begin());
        int szerokoscNazwy = dostepne;
        for (const CzescZestawienia& c : czesci)
            szerokoscNazwy =
                std::min(szerokoscNazwy, dostepne - Suma(c.szerokosci) + c.szerokosci[i]);
        for (CzescZestawienia& c : czesci)
            c.szerokosci[i] = std::max(c.szerokosci[i], szerokoscNazwy);
    }
    wynik.czesci = std::move(czesci);
    return wynik;
}

void ZbudujZestawienie(DokumentRaportu& dokument, const RaportStatystyka& opis,
                       const ListaZestawienia& grupy, int szerokoscStrony) {
    dokument.DodajAkapit(opis.Tytul, StylNazwa, AkapitLeft);
    dokument.DodajAkapit(QString(), StylNaglowek, AkapitLeft);

    const int kolumn = opis.LiczbaKolumnZestawienia();
    const int wierszy = int(grupy.size()) + 2;
    // The texts first, so that the widths can follow the widest of them: per row one text per
    // column, a null text where the cell stays empty.
    std::vector<std::vector<QString>> teksty(size_t(wierszy) - 1,
                                             std::vector<QString>(size_t(kolumn)));
    SumyZestawienia sumy;
    for (size_t g = 0; g < grupy.size(); ++g) {
        const TObStat& grupa = grupy[g].Stat;
        std::vector<QString>& wiersz = teksty[g];
        for (int k = 0; k < kolumn; ++k) {
            const qint32 kod = opis.KodKolumny(k);
            if (kod == KodLP)
                wiersz[size_t(k)] = QString::number(g + 1);
            else if (kod == KodNazwa)
                wiersz[size_t(k)] = grupy[g].Tekst;
            else
                TekstKomorki(kod, grupa.Liczba, grupa.Ilosc, grupa, wiersz[size_t(k)]);
        }
        sumy.liczba += grupa.Liczba;
        sumy.ilosc += grupa.Ilosc;
        sumy.kwoty.Wartosc += grupa.Wartosc;
        sumy.kwoty.Zakup += grupa.Zakup;
        sumy.kwoty.Sprzedaz += grupa.Sprzedaz;
        sumy.kwoty.Zysk += grupa.Zysk;
        for (size_t a = 0; a < grupa.AtrybutyCen.size(); ++a)
            sumy.kwoty.DodajDoSumy(grupa.AtrybutyCen[a], grupa.SumyCen[a]);
    }
    std::vector<QString>& wierszRazem = teksty.back();
    for (int k = 2; k < kolumn; ++k)
        TekstKomorki(opis.KodKolumny(k), sumy.liczba, sumy.ilosc, sumy.kwoty,
                     wierszRazem[size_t(k)]);

    const UkladZestawienia uklad = UkladKolumnZestawienia(opis, teksty, szerokoscStrony);
    for (size_t c = 0; c < uklad.czesci.size(); ++c) {
        const CzescZestawienia& czesc = uklad.czesci[c];
        if (c > 0) {
            dokument.DodajAkapit(opis.Tytul, StylNazwa, AkapitLeft, true);
            dokument.DodajAkapit(QString(), StylNaglowek, AkapitLeft);
        }
        TabelaRaportu& tabela = dokument.DodajTabele(czesc.szerokosci, wierszy);
        tabela.dopelnienie = kDopelnienie;
        tabela.krawedz = kKrawedz;
        tabela.kolorKrawedzi = Qt::black;
        const auto Komorka = [&](int wiersz, int kolumna, const QString& tekst, int stylTekstu,
                                 int stylAkapitu) {
            TrescRaportu& tresc = tabela.Komorka(wiersz, kolumna).tresc;
            tresc.DodajAkapit(tekst, stylTekstu, stylAkapitu);
            if (uklad.zmniejszenie > 0)
                tresc.UstawPolpunkty(PolpunktyStylu(stylTekstu, uklad.zmniejszenie));
        };

        const int razem = wierszy - 1;
        for (int i = 0; i < int(czesc.kolumny.size()); ++i) {
            const int k = czesc.kolumny[size_t(i)];
            const bool jestNazwa = opis.KodKolumny(k) == KodNazwa;
            Komorka(0, i, opis.NaglowekKolumny(k), StylNormalBold, AkapitCentered);
            for (size_t g = 0; g < grupy.size(); ++g) {
                const QString& tekst = teksty[g][size_t(k)];
                if (!tekst.isNull())
                    Komorka(int(g) + 1, i, tekst, StylNormalny,
                            jestNazwa ? AkapitLeft : AkapitRight);
            }
            if (k == 1)
                Komorka(razem, i, kRazem, StylNaglowekBold, AkapitRight);
            else if (!wierszRazem[size_t(k)].isNull())
                Komorka(razem, i, wierszRazem[size_t(k)], StylNormalny, AkapitRight);
            if (k < 2)
                tabela.Komorka(razem, i).krawedzie = KrawedzieKomorki{false, false, false, false};
        }
    }
}

void TFormCreateWydruk::RaportZestawienie(const RaportStatystyka& opis,
                                          const std::vector<GrupaZestawienia>& grupy) {
    Dokument.Wyczysc();
    UstawMarginesy();
    // The same document goes to the printer and to the preview's PDF export, whose page is A4
    // in the printer's orientation: the table fits the narrower of the two.
    const MarginesyMm marginesy = MarginesyZUstawien();
    const int naDrukarce = GeometriaDrukarki(Drukarka(), marginesy).ObszarDruku().width();
    const bool pozioma = Drukarka().pageLayout().orientation() == QPageLayout::Landscape;
    const int wPdf = GeometriaEksportuPdf(marginesy, 0, pozioma).piksele.ObszarDruku().width();
    ZbudujZestawienie(Dokument, opis, grupy, std::min(naDrukarce, wPdf));
}
