// Comparing entries, sorting the entry list, the sort keys kept per collection type and the text
// that describes the sort.
#include "model/Baza.h"
#include "model/KolejnoscStabilna.h"
#include "model/KolumnaWyswietlana.h"
#include "model/Liczby.h"
#include "model/PamiecKluczy.h"
#include "model/RangiTekstow.h"
#include "model/RejestrUstawien.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/Lokalizacja.h"
#include "platform/PlikIni.h"
#include "platform/Rownolegle.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A number that cannot be read sorts below every number, an empty value below that.
constexpr int kNieczytelna = -99999999;
constexpr int kPusta = -999999999;

// The whole-number reading of the sort: an optional sign and decimal digits that fit an int.
// Blanks are not removed, so "1 000" is no number here, unlike in the values' own reading.
bool czytajCalkowita(const QString& tekst, int& wynik) {
    qsizetype i = 0;
    const bool ujemna = tekst.startsWith(u'-');
    if (ujemna || tekst.startsWith(u'+'))
        ++i;
    if (i == tekst.size())
        return false;
    long long liczba = 0;
    for (; i < tekst.size(); ++i) {
        const char16_t z = tekst.at(i).unicode();
        if (z < u'0' || z > u'9')
            return false;
        liczba = liczba * 10 + (z - u'0');
        if (liczba > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (ujemna)
        liczba = -liczba;
    if (liczba > std::numeric_limits<int>::max())
        return false;
    wynik = static_cast<int>(liczba);
    return true;
}

enum class Rodzaj { Rzeczywista, Calkowita, Tekst };

Rodzaj rodzajKlucza(const TOpisAtr& opis) {
    if (opis.CzyLR() || opis.CzyPRICE())
        return Rodzaj::Rzeczywista;
    if (opis.CzyLN() || opis.CzyTN() || opis.CzyDATE())
        return Rodzaj::Calkowita;
    return Rodzaj::Tekst;
}

// The stored text as WartoscSurowa gives it; `wskazowka` as in WartosciObiektu::Znajdz.
QString surowa(const TObiektPX& obiekt, int numer, int& wskazowka) {
    if (numer == 6 || numer == 7 || numer == 8)
        return obiekt.WartoscSurowa(numer);
    const TDaneAtr* wartosc = obiekt.Wartosci.Znajdz(numer, wskazowka);
    return wartosc ? wartosc->Tekst : QString();
}

// The exchange rates read once for a run over many prices (each rate is a text to read).
struct Kursy {
    Kursy() {
        for (int i = 0; i < 6; ++i)
            kurs[i] = KursWaluty(i);
    }
    double operator[](int waluta) const { return waluta >= 0 && waluta < 6 ? kurs[waluta] : 1.0; }
    double kurs[6];
};

// The key of a stored text for a sort by a real number.
double kluczTekstuRzeczywisty(const QString& tekst) {
    if (tekst.isEmpty())
        return kPusta;
    double liczba = 0.0;
    return TekstNaLiczbe(tekst, liczba, true) ? liczba : kNieczytelna;
}

// The key of a value for a sort by an amount or a real number; `wartosc` nullptr when the entry
// has none.
double kluczWartosciRzeczywistej(const TDaneAtr* wartosc, const TOpisAtr& opis,
                                 const Kursy& kursy) {
    if (opis.CzyPRICE()) {
        // In the home currency, so that 3 in a currency worth 4 sorts as 12: as KwotaWgKursu.
        double kwota = 0.0;
        if (!wartosc || !TekstNaLiczbe(wartosc->Tekst, kwota, true))
            return kNieczytelna;
        return kwota * kursy[wartosc->IndeksWaluty];
    }
    return wartosc ? kluczTekstuRzeczywisty(wartosc->Tekst) : kPusta;
}

double kluczRzeczywisty(const TObiektPX& obiekt, const TOpisAtr& opis, int numer, int& wskazowka,
                        const Kursy& kursy) {
    if (opis.CzyPRICE() || !(numer == 6 || numer == 7 || numer == 8))
        return kluczWartosciRzeczywistej(obiekt.Wartosci.Znajdz(numer, wskazowka), opis, kursy);
    return kluczTekstuRzeczywisty(surowa(obiekt, numer, wskazowka));
}

// The key of a stored text for a sort by a whole number, a date or a yes/no attribute.
qint64 kluczTekstuCalkowity(const QString& tekst, const TOpisAtr& opis) {
    if (opis.CzyTN()) // "Y" and "N" alike: set or not
        return tekst.isEmpty() ? 0 : 1;
    if (opis.CzyDATE())
        return DataCzesciowaNaDzien(tekst);
    if (tekst.isEmpty())
        return kPusta;
    int liczba = 0;
    return czytajCalkowita(tekst, liczba) ? liczba : kNieczytelna;
}

qint64 kluczCalkowity(const TObiektPX& obiekt, const TOpisAtr& opis, int numer, int& wskazowka) {
    return kluczTekstuCalkowity(surowa(obiekt, numer, wskazowka), opis);
}

// Entries a thread reads at a time: few enough that a thread slowed by other work holds up the
// end little, many enough that asking for memory ahead pays.
constexpr qsizetype kKawalek = 2048;

// Runs `praca(i, wartosc)` for every entry with its value of the number (nullptr: none), on
// several threads, each taking the next run of entries as it becomes free. The entries, their
// blocks of values and the texts lie scattered in memory and each is needed only once: they are
// asked for a few entries ahead, so that the waits for memory overlap rather than add up. Not
// for 6, 7, 8, whose texts are no stored values. `kody`, when given, gets where each entry's
// code lies, read while the entry is at hand.
template <class Praca>
void kazdaWartosc(const std::vector<const TObiektPX*>& obiekty, int numer, const Praca& praca,
                  PamiecKluczy::AdresyKodow* kody) {
    if (kody)
        kody->resize(obiekty.size());
    RownolegleKawalki(
        static_cast<qsizetype>(obiekty.size()), kKawalek, [&](qsizetype od, qsizetype doKonca) {
            constexpr qsizetype kObiekt = 24, kBlok = 12, kTekst = 6;
            const auto poczatek = static_cast<size_t>(od);
            const auto koniec = static_cast<size_t>(doKonca);
            int wskazowka = 0;
            int wskazowkaNaprzod = 0;
            for (size_t i = poczatek; i < koniec; ++i) {
                if (i + kObiekt < koniec) {
                    __builtin_prefetch(&obiekty[i + kObiekt]->Wartosci);
                    if (kody)
                        __builtin_prefetch(&obiekty[i + kObiekt]->KOD);
                }
                if (i + kBlok < koniec) {
                    const WartosciObiektu& w = obiekty[i + kBlok]->Wartosci;
                    if (wskazowka < w.Rozmiar())
                        __builtin_prefetch(w[wskazowka]);
                }
                if (i + kTekst < koniec)
                    if (const TDaneAtr* w =
                            obiekty[i + kTekst]->Wartosci.Znajdz(numer, wskazowkaNaprzod))
                        __builtin_prefetch(w->Tekst.constData());
                praca(i, obiekty[i]->Wartosci.Znajdz(numer, wskazowka));
                if (kody)
                    (*kody)[i] = PamiecKluczy::Adres(obiekty[i]->KOD);
            }
        });
}

int znak(qint64 a, qint64 b) {
    return (a > b) - (a < b);
}

// The definition that decides a key for the whole list: the one of the type shown, so that
// every entry gets its key by one rule. "ALL" holds only the built-in attributes: a user
// attribute sorted there takes the definition of the first type that has its number (types
// number their attributes on their own, so another type may mean something else by it; one
// rule for all still keeps the order consistent).
const TOpisAtr* definicjaKlucza(const KWBaza& baza, int numer) {
    if (numer == -1)
        return nullptr;
    const KWModulItem* modul = baza.ZnajdzModul(baza.KodZbioru);
    if (!modul)
        return nullptr;
    if (const TOpisAtr* opis = modul->ZnajdzAtrybut(numer))
        return opis;
    if (baza.KodZbioru != u"ALL")
        return nullptr;
    for (const KWModulItem* inny : baza.Moduly)
        if (const TOpisAtr* opis = inny->ZnajdzAtrybut(numer))
            return opis;
    return nullptr;
}

// What the keys of an attribute are made from besides the values: the type shown, every type's
// definition of the attribute (an entry's display text follows its own type's) and the exchange
// rates. Empty when the keys must be made at every sort: the counts of files and the type's name
// (6, 7, 8) and composites change with no value of their own changing.
QString podpisKluczy(const KWBaza& baza, int numer) {
    if (numer == 6 || numer == 7 || numer == 8)
        return QString();
    QString podpis = baza.KodZbioru;
    for (const QString* kurs :
         {&gWaluta, &gWalutaUSD, &gWalutaEUR, &gWalutaGBP, &gWalutaCHF, &gWalutaJPY})
        podpis += u'\n' + *kurs;
    for (const KWModulItem* modul : baza.Moduly) {
        podpis += u'\n' + modul->Code;
        const TOpisAtr* opis = modul->ZnajdzAtrybut(numer);
        if (!opis)
            continue;
        if (opis->CzyZlozony())
            return QString();
        podpis += u'\t' + QString::number(reinterpret_cast<quintptr>(opis), 16) + u'\t' +
                  opis->Type + u'\t' + QString::number(opis->Precision);
    }
    return podpis;
}

struct KluczSortowania {
    int numer;
    bool malejaco;
};

// Key 1 always (-1 compares all equal), key 2 when set, key 3 only after a set key 2.
std::vector<KluczSortowania> kluczeSortowania(const KryteriaSortowania& k) {
    std::vector<KluczSortowania> klucze{{k.Atrybut1, k.Kierunek1 != 0}};
    if (k.Atrybut2 != -1) {
        klucze.push_back({k.Atrybut2, k.Kierunek2 != 0});
        if (k.Atrybut3 != -1)
            klucze.push_back({k.Atrybut3, k.Kierunek3 != 0});
    }
    return klucze;
}

// One rank per entry on one key: a lower rank comes first, equal ranks compare equal. A rank
// depends on its entry alone, so ranks order the list consistently however many types it mixes.
// `rownolegle`: the keys may be read on several threads, which holds where nothing but the
// entries' own values, the given definitions and the exchange rates is read (not for 6, 7, 8 or
// composites, which look up types and definitions through indexes that fill themselves).
// `rosnaco`, when given, may be filled with the positions in the stable ascending order of the
// ranks, where making the ranks gave that order for nothing; it is left empty otherwise. `kody`
// likewise with where each entry's code lies, where the entries were read on threads.
std::vector<qint64> rangi(const std::vector<const TObiektPX*>& obiekty, const TOpisAtr& opis,
                          int numer, bool rownolegle, std::vector<int>* rosnaco = nullptr,
                          PamiecKluczy::AdresyKodow* kody = nullptr) {
    const size_t n = obiekty.size();
    std::vector<qint64> wynik;
    // Each run keeps its own hint where the value stood in the entry before.
    const auto kazdy = [&](const std::function<void(size_t, int&)>& praca) {
        const auto odcinek = [&](qsizetype od, qsizetype doKonca) {
            int wskazowka = 0;
            for (auto i = static_cast<size_t>(od); i < static_cast<size_t>(doKonca); ++i)
                praca(i, wskazowka);
        };
        if (rownolegle)
            RownolegleKawalki(static_cast<qsizetype>(n), kKawalek, odcinek);
        else
            odcinek(0, static_cast<qsizetype>(n));
    };
    switch (rodzajKlucza(opis)) {
    case Rodzaj::Calkowita:
        wynik.resize(n);
        if (rownolegle) {
            static const QString brak;
            kazdaWartosc(
                obiekty, numer,
                [&](size_t i, const TDaneAtr* wartosc) {
                    wynik[i] = kluczTekstuCalkowity(wartosc ? wartosc->Tekst : brak, opis);
                },
                kody);
            break;
        }
        kazdy([&](size_t i, int& wskazowka) {
            wynik[i] = kluczCalkowity(*obiekty[i], opis, numer, wskazowka);
        });
        break;
    case Rodzaj::Rzeczywista: {
        WektorNiezerowany<double> wartosci(n); // every one written below
        const Kursy kursy;
        // An odd exchange rate may make a NaN; "<" must stay an order.
        const auto zapisz = [&](size_t i, double wartosc) {
            wartosci[i] = std::isnan(wartosc) ? kNieczytelna : wartosc;
        };
        if (rownolegle)
            kazdaWartosc(
                obiekty, numer,
                [&](size_t i, const TDaneAtr* wartosc) {
                    zapisz(i, kluczWartosciRzeczywistej(wartosc, opis, kursy));
                },
                kody);
        else
            kazdy([&](size_t i, int& wskazowka) {
                zapisz(i, kluczRzeczywisty(*obiekty[i], opis, numer, wskazowka, kursy));
            });
        wynik = RangiLiczb(wartosci, rosnaco);
        break;
    }
    case Rodzaj::Tekst: {
        std::vector<QString> wyswietlane(n);
        if (rownolegle) {
            // Each entry's own type decides its display text; the types are looked up here, once
            // per type (entries of a type share its code's text), and the texts made on threads.
            // The codes' addresses are read on threads (reading 100 000 entries is mostly waiting
            // for memory), and handed on to the check of the kept keys, which needs them too.
            PamiecKluczy::AdresyKodow adresy = PamiecKluczy::Adresy(obiekty);
            std::vector<const TOpisAtr*> definicje(n);
            QHash<const QChar*, const TOpisAtr*> poKodzie;
            for (size_t i = 0; i < n; ++i) {
                if (i > 0 && adresy[i] == adresy[i - 1]) {
                    definicje[i] = definicje[i - 1];
                    continue;
                }
                auto it = poKodzie.constFind(adresy[i].dane);
                if (it == poKodzie.cend())
                    it = poKodzie.insert(adresy[i].dane,
                                         gBaza->AtrybutZbioru(obiekty[i]->KOD, numer));
                definicje[i] = it.value();
            }
            if (kody)
                *kody = std::move(adresy);
            kazdy([&](size_t i, int& wskazowka) {
                const TDaneAtr* wartosc = obiekty[i]->Wartosci.Znajdz(numer, wskazowka);
                if (!wartosc)
                    return;
                wyswietlane[i] = TekstWartosci(*wartosc, definicje[i]);
            });
        } else {
            KolumnaWyswietlana kolumna(numer);
            for (size_t i = 0; i < n; ++i)
                wyswietlane[i] = kolumna.Tekst(*obiekty[i]);
        }
        wynik = RangiTekstow(wyswietlane);
        // Letting go of the texts one by one costs about as much as making them: on threads too.
        kazdy([&](size_t i, int&) { wyswietlane[i] = QString(); });
        break;
    }
    }
    return wynik;
}

} // namespace

// --- comparing two entries ------------------------------------------------------------------

int TObiektPX::Porownaj(const TObiektPX& inny, int numer, bool malejaco) const {
    const TOpisAtr* opis = gBaza->AtrybutZbioru(inny.KOD, numer);
    if (!opis)
        opis = gBaza->AtrybutZbioru(KOD, numer);
    if (!opis)
        return 0;
    int wynik = 0;
    int wskazowka = 0;
    switch (rodzajKlucza(*opis)) {
    case Rodzaj::Rzeczywista: {
        const Kursy kursy;
        wynik = PorownajRzeczywiste(kluczRzeczywisty(*this, *opis, numer, wskazowka, kursy),
                                    kluczRzeczywisty(inny, *opis, numer, wskazowka, kursy));
        break;
    }
    case Rodzaj::Calkowita:
        wynik = znak(kluczCalkowity(*this, *opis, numer, wskazowka),
                     kluczCalkowity(inny, *opis, numer, wskazowka));
        break;
    case Rodzaj::Tekst:
        wynik = PorownajTeksty(WartoscWyswietlana(numer), inny.WartoscWyswietlana(numer));
        break;
    }
    return malejaco ? -wynik : wynik;
}

StalaPorownania::StalaPorownania(const QString& tekst) : Tekst(tekst) {
    // A text that is no number counts as 0 (the reading leaves 0 behind).
    TekstNaLiczbe(tekst, Rzeczywista, true);
    TekstNaLiczbeCalkowita(tekst, Calkowita, 0);
    Dzien = DataCzesciowaNaDzien(tekst);
}

int TObiektPX::PorownajZWartoscia(int numer, const QString& stala) const {
    return PorownajZWartoscia(numer, gBaza->AtrybutZbioru(KOD, numer), StalaPorownania(stala));
}

int TObiektPX::PorownajZWartoscia(int numer, const TOpisAtr* opis,
                                  const StalaPorownania& stala) const {
    if (!opis)
        return 0;
    if (opis->CzyMEMO() || opis->CzyTEXT() || opis->CzyTN())
        return PorownajTeksty(WartoscWyswietlana(numer, opis), stala.Tekst);
    if (opis->CzyLR() || opis->CzyPRICE()) {
        // No currency conversion: the user compares the amount as typed. A text that is no
        // number counts as 0 (the reading leaves 0 behind).
        double wartosc = 0.0;
        TekstNaLiczbe(WartoscSurowa(numer), wartosc, true);
        return PorownajRzeczywiste(wartosc, stala.Rzeczywista);
    }
    if (opis->CzyLN()) {
        int wartosc = 0;
        TekstNaLiczbeCalkowita(WartoscSurowa(numer), wartosc, 0);
        return znak(wartosc, stala.Calkowita);
    }
    if (opis->CzyDATE())
        return znak(DataCzesciowaNaDzien(WartoscSurowa(numer)), stala.Dzien);
    return 0;
}

int PorownajObiekty(const TObiektPX& a, const TObiektPX& b) {
    for (const KluczSortowania& klucz : kluczeSortowania(gBaza->Obiekty->Sortowanie))
        if (const int wynik = a.Porownaj(b, klucz.numer, klucz.malejaco); wynik != 0)
            return wynik;
    return 0;
}

// --- sorting the list ---------------------------------------------------------------------

void TObiektyPX::Sortuj() {
    const QString kodZbioru = gBaza->KodZbioru;
    if (Sortowanie.Wlaczone) {
        // Pairwise comparison takes its definition from the second entry's type, which is no
        // consistent order for a list of several types. Each entry gets its keys once, by the
        // definitions of the type shown, and the sort compares those; a stable sort keeps
        // entries with equal keys in the order they had.
        struct Aktywny {
            const TOpisAtr* opis;
            int numer;
            bool malejaco;
        };
        std::vector<Aktywny> aktywne;
        for (const KluczSortowania& klucz : kluczeSortowania(Sortowanie))
            if (const TOpisAtr* opis = definicjaKlucza(*gBaza, klucz.numer))
                aktywne.push_back({opis, klucz.numer, klucz.malejaco});

        if (!aktywne.empty() && Lista.Rozmiar() > 1) {
            std::vector<const TObiektPX*> obiekty(Lista.begin(), Lista.end());
            std::vector<QString> podpisy(aktywne.size());
            for (size_t k = 0; k < aktywne.size(); ++k)
                podpisy[k] = podpisKluczy(*gBaza, aktywne[k].numer);
            std::vector<std::vector<qint64>> nowe(aktywne.size());
            // The stable ascending order of new ranks where making them gave it.
            std::vector<std::vector<int>> rosnace(aktywne.size());
            const auto zrob = [&](size_t k, PamiecKluczy::AdresyKodow* kody) {
                nowe[k] = rangi(obiekty, *aktywne[k].opis, aktywne[k].numer, !podpisy[k].isEmpty(),
                                &rosnace[k], kody);
            };
            // A list changed since the keys were kept has each entry's type read anew: the first
            // key, made anew then anyway, reads the types in its own pass over the entries.
            PamiecKluczy::AdresyKodow kody;
            const bool pierwszyZrobiony =
                !m_kluczeSortowania->TejWersji(Lista.Wersja(), obiekty.size());
            if (pierwszyZrobiony)
                zrob(0, &kody);
            m_kluczeSortowania->Sprawdz(Lista.Wersja(), obiekty, m_sprawdzTypy, kody);
            m_sprawdzTypy = false;
            // The ranks kept from an earlier sort are read in place; new ones are kept after
            // the sort, as keeping them may move the kept ones.
            std::vector<const std::vector<qint64>*> klucze(aktywne.size());
            for (size_t k = 0; k < aktywne.size(); ++k) {
                if (k == 0 && pierwszyZrobiony) {
                    klucze[k] = &nowe[k];
                    continue;
                }
                if (!podpisy[k].isEmpty())
                    klucze[k] = m_kluczeSortowania->Rangi(aktywne[k].numer, podpisy[k]);
                if (!klucze[k]) {
                    zrob(k, nullptr);
                    klucze[k] = &nowe[k];
                }
            }
            // A stable sort by each key in turn, the last key first, orders by all of them with
            // ties left in list order: the same order as one stable sort comparing the keys.
            std::vector<int> kolejnosc;
            for (size_t k = aktywne.size(); k-- > 0;) {
                if (kolejnosc.empty()) {
                    if (rosnace[k].empty())
                        kolejnosc = KolejnoscStabilna(*klucze[k], aktywne[k].malejaco);
                    else if (aktywne[k].malejaco)
                        kolejnosc = OdwroconaStabilnie(rosnace[k], *klucze[k]);
                    else
                        kolejnosc = std::move(rosnace[k]);
                    continue;
                }
                std::vector<qint64> wedlugKolejnosci(kolejnosc.size());
                for (size_t i = 0; i < kolejnosc.size(); ++i)
                    wedlugKolejnosci[i] = (*klucze[k])[static_cast<size_t>(kolejnosc[i])];
                const std::vector<int> dalsza =
                    KolejnoscStabilna(wedlugKolejnosci, aktywne[k].malejaco);
                std::vector<int> zlozona(dalsza.size());
                for (size_t i = 0; i < dalsza.size(); ++i)
                    zlozona[i] = kolejnosc[static_cast<size_t>(dalsza[i])];
                kolejnosc = std::move(zlozona);
            }
            for (size_t k = 0; k < aktywne.size(); ++k)
                if (klucze[k] == &nowe[k] && !podpisy[k].isEmpty())
                    m_kluczeSortowania->Zapamietaj(aktywne[k].numer, podpisy[k],
                                                   std::move(nowe[k]));
            Lista.UlozWedlug(kolejnosc);
            m_kluczeSortowania->Przestaw(kolejnosc, Lista.Wersja());
        }
    }
    ZapiszSortowanie(kodZbioru);
}

// --- the sort keys per collection type ---------------------------------------------------

namespace {
const char* const kNazwyKluczy[] = {"Kol1", "Kol2", "Kol3", "Kol1K", "Kol2K", "Kol3K"};
} // namespace

bool KryteriaSortowania::ZapiszDoRejestru(PlikIni& plik, const QString& sekcja) const {
    const int wartosci[] = {Atrybut1, Atrybut2, Atrybut3, Kierunek1, Kierunek2, Kierunek3};
    // The batch answers for every write refused in it as well.
    PlikIni::Partia partia(plik);
    for (int i = 0; i < 6; ++i)
        plik.ZapiszLiczbe(sekcja, QLatin1String(kNazwyKluczy[i]), wartosci[i]);
    return partia.Zakoncz();
}

void KryteriaSortowania::WczytajZRejestru(const PlikIni& plik, const QString& sekcja) {
    int* const cele[] = {&Atrybut1, &Atrybut2, &Atrybut3, &Kierunek1, &Kierunek2, &Kierunek3};
    for (int i = 0; i < 6; ++i) {
        const QString klucz = QLatin1String(kNazwyKluczy[i]);
        // Two different defaults tell a stored integer from a missing or unreadable value.
        const int odczyt = plik.CzytajLiczbe(sekcja, klucz, std::numeric_limits<int>::min());
        if (odczyt != plik.CzytajLiczbe(sekcja, klucz, std::numeric_limits<int>::max()))
            return;
        *cele[i] = odczyt;
    }
}

// The keys only spare the user sorting again; a store that cannot be read or written costs no
// more than that, so its failures are not shown.
void TObiektyPX::ZapiszSortowanie(const QString& kodZbioru) {
    if (const auto rejestr = OtworzRejestr())
        Sortowanie.ZapiszDoRejestru(*rejestr, SekcjaSortowania(kodZbioru));
}

void TObiektyPX::WczytajSortowanie(const QString& kodZbioru) {
    if (const auto rejestr = OtworzRejestr())
        Sortowanie.WczytajZRejestru(*rejestr, SekcjaSortowania(kodZbioru));
}

// --- the description ----------------------------------------------------------------------

QString KWBaza::OpisSortowania() const {
    if (!ZnajdzModul(KodZbioru))
        return KodZbioru;
    const KryteriaSortowania& k = Obiekty->Sortowanie;
    const std::pair<int, int> klucze[] = {
        {k.Atrybut1, k.Kierunek1}, {k.Atrybut2, k.Kierunek2}, {k.Atrybut3, k.Kierunek3}};
    QString opis;
    for (const auto& [numer, kierunek] : klucze) {
        // The definition the sort itself uses, so that the text names what decides the order.
        const TOpisAtr* definicja = definicjaKlucza(*this, numer);
        if (!definicja)
            continue;
        const QString czesc = definicja->Name + QStringLiteral(" [") +
                              NazwyKierunkow[kierunek != 0 ? 1 : 0] + QStringLiteral("]");
        opis = PolaczZSeparatorem(opis, czesc, QStringLiteral(", "));
    }
    return opis;
}
