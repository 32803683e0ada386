/*
 * Builds the rows of a statistics report and puts them in order. ZbierzZestawienie turns each
 * entry in scope into a group text and key, finds or creates that group and adds the entry's
 * amounts to it. SortujZestawienie then ranks the chosen column once and lets PorownajGrupy
 * compare groups by their positions in the list. Ranks are tied to those positions, so a
 * PorzadekZestawienia is valid only while its list keeps its order and amounts.
 */
#include "reports/Zestawienie.h"

#include "model/KolumnaWyswietlana.h"
#include "model/Liczby.h"
#include "model/Obiekt.h"
#include "model/Utilfunction.h"
#include "platform/Lokalizacja.h"
#include "reports/RaportStatystyka.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Zero padding makes the order of the texts the order of the years: 987 becomes "0987" and stays
// before "2020".
QString Rok(const QDate& data) {
    return QString::number(data.year()).rightJustified(4, u'0');
}

QString Miesiac(const QDate& data) {
    return QString::number(data.month()).rightJustified(2, u'0');
}

// The nominative ("maj"), as a month stands alone in a row; the genitive would read "maja".
// Asked of the locale once: a grouping asks for a name per entry.
QString NazwaMiesiaca(const QDate& data) {
    static const std::array<QString, 12> nazwy = [] {
        std::array<QString, 12> wynik;
        for (int m = 1; m <= 12; ++m)
            wynik[size_t(m - 1)] = PolskaLokalizacja().standaloneMonthName(m, QLocale::LongFormat);
        return wynik;
    }();
    return nazwy.at(size_t(data.month() - 1));
}

void DodajObiekt(TObStat& grupa, const TObiektPX& obiekt, const RaportStatystyka& opis) {
    ++grupa.Liczba;
    grupa.Ilosc += obiekt.IloscSztuk;
    grupa.Wartosc += obiekt.WartoscBiezaca;
    grupa.Zakup += obiekt.KwotaZakupu;
    grupa.Sprzedaz += obiekt.KwotaSprzedazy;
    grupa.Zysk += obiekt.Zysk;
    // The rate is worked out anew from the running totals, as the rates of single entries cannot
    // be added up. A purchase total of 200, sales of 50 and a present value of 180 give (50 + 180
    // - 200) / 200, so 15 percent.
    grupa.StopaZysku =
        grupa.Zakup > 0 ? (grupa.Sprzedaz + grupa.Wartosc - grupa.Zakup) / grupa.Zakup * 100 : 0.0;
    for (int i = 2; i < opis.LiczbaKolumnZestawienia(); ++i) {
        const qint32 kod = opis.KodKolumny(i);
        // Built-in columns have their totals added above; only user price columns are summed here,
        // and an entry without the attribute adds nothing.
        if (kod < KodPierwszejCenyUzytkownika)
            continue;
        if (const TDaneAtr* wartosc = obiekt.ZnajdzWartosc(kod))
            grupa.DodajDoSumy(kod, KwotaWgKursu(wartosc->Tekst, wartosc->IndeksWaluty));
    }
    grupa.DodajObiekt(obiekt.ID);
}

int Znak(qint64 a, qint64 b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

int PorownajKlucze(const GrupaZestawienia& a, const GrupaZestawienia& b) {
    // Collation may find two different texts equal, and a date key may equal a text that is no
    // date: the code units and then the display texts give every group a place of its own.
    int wynik = PorownajTeksty(a.Stat.Nazwa, b.Stat.Nazwa);
    if (wynik == 0)
        wynik = a.Stat.Nazwa.compare(b.Stat.Nazwa);
    if (wynik == 0)
        wynik = a.Tekst.compare(b.Tekst);
    // QString::compare promises only the sign of its result, so it is reduced to -1, 0 or 1.
    return wynik < 0 ? -1 : (wynik > 0 ? 1 : 0);
}

// Must name the same codes as KwotaKolumny: a money column left out here would get no ranks, and
// PorownajGrupy would order it by the keys alone.
bool KolumnaKwot(qint32 kod) {
    return kod == KodZysk || kod == KodStopaZysku || kod == KodWycena || kod == KodZakup ||
           kod == KodSprzedaz || kod >= KodPierwszejCenyUzytkownika;
}

} // namespace

TekstGrupy GrupaWartosci(const QString& wartosc, const GrupowanieZestawienia& grupowanie) {
    if (!grupowanie.daty || (!grupowanie.rok && !grupowanie.miesiac))
        return {wartosc, wartosc};
    const int dzien = DataCzesciowaNaDzien(wartosc);
    if (!PoprawnyDzien(dzien))
        return {wartosc, wartosc};
    // Day numbers count from 30 December 1899, so day 2 is 1 January 1900 and day 43831 is 1
    // January 2020.
    const QDate data = QDate(1899, 12, 30).addDays(dzien);
    if (grupowanie.rok && grupowanie.miesiac)
        return {Rok(data) + u' ' + NazwaMiesiaca(data), Rok(data) + u'-' + Miesiac(data)};
    if (grupowanie.rok)
        return {Rok(data), Rok(data)};
    return {NazwaMiesiaca(data), Miesiac(data)};
}

ListaZestawienia ZbierzZestawienie(const TObiektyPX& obiekty, const KWModulItem& zbior,
                                   const RaportStatystyka& opis,
                                   const GrupowanieZestawienia& grupowanie) {
    ListaZestawienia lista;
    QHash<QString, size_t> poTekscie;
    KolumnaWyswietlana kolumna(grupowanie.atrybut);
    QString bufor;
    DlaObiektowWZakresie(obiekty, zbior, opis, [&](const TObiektPX& staly) {
        // The scope hands the entries out read-only; their money fields are a cache that every
        // reader brings up to date first.
        auto& obiekt = const_cast<TObiektPX&>(staly);
        obiekt.PrzeliczKwoty();
        TekstGrupy grupa = GrupaWartosci(kolumna.Tekst(obiekt, bufor), grupowanie);
        auto it = poTekscie.constFind(grupa.tekst);
        if (it == poTekscie.cend()) {
            // The map holds positions rather than pointers, since the list may move its groups as
            // it grows. The size before push_back is the position the new group will get: texts
            // "2020", "2021", "2020" lead to 0, 1 and 0 again. The insertion must also come before
            // the text is moved into the group.
            it = poTekscie.insert(grupa.tekst, lista.size());
            GrupaZestawienia nowa;
            nowa.Tekst = std::move(grupa.tekst);
            nowa.Stat.Nazwa = std::move(grupa.klucz);
            lista.push_back(std::move(nowa));
        }
        DodajObiekt(lista[*it].Stat, obiekt, opis);
    });
    // Sorting invalidates the positions in poTekscie, so it waits until the last entry is added.
    // No two groups share a text, so the order is fully determined.
    std::sort(lista.begin(), lista.end(), [](const GrupaZestawienia& a, const GrupaZestawienia& b) {
        return a.Tekst < b.Tekst;
    });
    return lista;
}

double KwotaKolumny(const TObStat& grupa, qint32 kod) {
    switch (kod) {
    case KodZysk:
        return grupa.Zysk;
    case KodStopaZysku:
        return grupa.StopaZysku;
    case KodWycena:
        return grupa.Wartosc;
    case KodZakup:
        return grupa.Zakup;
    case KodSprzedaz:
        return grupa.Sprzedaz;
    default:
        return kod >= KodPierwszejCenyUzytkownika ? grupa.SumaAtrybutu(kod) : 0.0;
    }
}

PorzadekZestawienia::PorzadekZestawienia(const ListaZestawienia& lista, qint32 kod, int kierunek)
    : m_kod(kod), m_kierunek(kierunek) {
    // For the name and the counts the ranks stay empty, which PorownajGrupy tests before it
    // indexes them.
    if (!KolumnaKwot(kod))
        return;
    std::vector<double> kwoty;
    kwoty.reserve(lista.size());
    for (const GrupaZestawienia& grupa : lista)
        kwoty.push_back(KwotaKolumny(grupa.Stat, kod));
    m_rangi = RangiLiczb(kwoty);
}

int PorownajGrupy(const ListaZestawienia& lista, const PorzadekZestawienia& porzadek, int a,
                  int b) {
    const GrupaZestawienia& ga = lista.at(size_t(a));
    const GrupaZestawienia& gb = lista.at(size_t(b));
    int wynik = 0;
    if (porzadek.Kod() == KodNazwa)
        wynik = PorownajKlucze(ga, gb);
    else if (porzadek.Kod() == KodLiczbaWpisow)
        wynik = Znak(ga.Stat.Liczba, gb.Stat.Liczba);
    else if (porzadek.Kod() == KodLiczbaEgzemplarzy)
        wynik = Znak(ga.Stat.Ilosc, gb.Stat.Ilosc);
    else if (!porzadek.Rangi().empty())
        wynik = Znak(porzadek.Rangi()[size_t(a)], porzadek.Rangi()[size_t(b)]);
    // Ties leave before the direction is applied, so groups with equal amounts keep ascending keys
    // in a descending run too. Column code 0 asks for no order: every pair compares as equal.
    if (wynik == 0)
        return porzadek.Kod() != 0 ? PorownajKlucze(ga, gb) : 0;
    return porzadek.Kierunek() == 1 ? -wynik : wynik;
}

void SortujZestawienie(ListaZestawienia& lista, qint32 kod, int kierunek) {
    const PorzadekZestawienia porzadek(lista, kod, kierunek);
    // Positions are sorted instead of the groups, because moving a group during the sort would
    // part it from its rank.
    std::vector<int> indeksy(lista.size());
    std::iota(indeksy.begin(), indeksy.end(), 0);
    std::sort(indeksy.begin(), indeksy.end(),
              [&](int a, int b) { return PorownajGrupy(lista, porzadek, a, b) < 0; });
    ListaZestawienia posortowana;
    posortowana.reserve(lista.size());
    // Each position occurs once, so each group is moved out exactly once; the emptied list is then
    // replaced as a whole.
    for (const int i : indeksy)
        posortowana.push_back(std::move(lista[size_t(i)]));
    lista = std::move(posortowana);
}
