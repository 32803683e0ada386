#include "model/Filtry.h"

#include "model/Baza.h"
#include "model/KolumnaWyswietlana.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/RejestrUstawien.h"
#include "model/Zmienneglobalne.h"
#include "platform/Lokalizacja.h"
#include "platform/PlikIni.h"
#include "platform/Wzorzec.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>
#include <utility>

KWFiltry gFiltry;

KWFiltr KWFiltry::Filtr(int pozycja) const {
    // A copy: the filter is not handed out.
    if (pozycja < 0 || pozycja >= Liczba())
        return KWFiltr();
    return *m_filtry[static_cast<size_t>(pozycja)].filtr;
}

KWFiltr* KWFiltry::FiltrNaPozycji(int pozycja) const {
    if (pozycja < 0 || pozycja >= Liczba())
        return nullptr;
    const Pozycja& p = m_filtry[static_cast<size_t>(pozycja)];
    p.wydany = true;
    return p.filtr.get();
}

void KWFiltry::Dodaj(const KWFiltr& filtr) {
    m_filtry.push_back({std::make_unique<KWFiltr>(filtr), {}});
    m_miejsca.emplace_back();
    m_zapisaneAktualne = false;
    Zmieniony = true;
}

void KWFiltry::Usun(const KWFiltr* filtr) {
    const auto it =
        std::find_if(m_filtry.begin(), m_filtry.end(),
                     [&](const Pozycja& p) { return p.filtr.get() == filtr; });
    if (it == m_filtry.end())
        return;
    m_miejsca.erase(m_miejsca.begin() + (it - m_filtry.begin()));
    m_filtry.erase(it);
    m_zapisaneAktualne = false;
    Zmieniony = true;
}

namespace {

using namespace Qt::StringLiterals;
constexpr QLatin1StringView kKol[] = {"Kol1"_L1, "Kol2"_L1, "Kol3"_L1, "Kol4"_L1};
constexpr QLatin1StringView kOper[] = {"Oper1"_L1, "Oper2"_L1, "Oper3"_L1, "Oper4"_L1};
constexpr QLatin1StringView kWar[] = {"War1"_L1, "War2"_L1, "War3"_L1, "War4"_L1};

KWFiltr domyslny(const QString& nazwa, qint32 zdjecia, qint32 dokumenty) {
    KWFiltr filtr;
    filtr.Nazwa = nazwa;
    filtr.Modul = QStringLiteral("ALL");
    filtr.Zdjecia = zdjecia;
    filtr.Dokumenty = dokumenty;
    return filtr;
}

} // namespace

void KWFiltry::Wczytaj() {
    Wyczysc();
    if (!Plik.isEmpty()) {
        const PlikIni plik(Plik);
        // A file that cannot be read gives no sections, so the defaults below.
        QStringList nazwy = plik.Sekcje();
        std::stable_sort(nazwy.begin(), nazwy.end(), [](const QString& a, const QString& b) {
            return PorownajBezWielkosciLiter(a, b) < 0;
        });
        nazwy.erase(std::unique(nazwy.begin(), nazwy.end(),
                                [](const QString& a, const QString& b) {
                                    return PorownajBezWielkosciLiter(a, b) == 0;
                                }),
                    nazwy.end());
        for (const QString& nazwa : std::as_const(nazwy)) {
            KWFiltr filtr;
            filtr.Nazwa = nazwa;
            // An operator missing from the file is -1, not Resetuj's 0 (">"): a condition
            // without one has no effect. The rest of a new filter is what a missing key gives.
            const auto lista = filtr.Warunki();
            for (const auto& w : lista)
                w.operacja = -1;
            // The section read once, each key as the file's first of that name gives it.
            for (const auto& para : plik.WartosciSekcji(nazwa)) {
                // Plain references, not a structured binding: clang before 16 cannot capture one.
                const auto& klucz = para.first;
                const auto& wartosc = para.second;
                const auto jest = [&klucz](QLatin1StringView nazwaKlucza) {
                    return klucz.compare(nazwaKlucza, Qt::CaseInsensitive) == 0;
                };
                const auto liczba = [&wartosc](qint32& pole) {
                    pole = PlikIni::Liczba(wartosc, pole);
                };
                if (jest(QLatin1StringView("Modul")))
                    filtr.Modul = wartosc;
                else if (jest(QLatin1StringView("Zdjecia")))
                    liczba(filtr.Zdjecia);
                else if (jest(QLatin1StringView("Dokumenty")))
                    liczba(filtr.Dokumenty);
                else if (jest(QLatin1StringView("Transakcje")))
                    liczba(filtr.Transakcje);
                else
                    for (int i = 0; i < 4; ++i) {
                        if (jest(kKol[i])) {
                            liczba(lista[i].kolumna);
                            break;
                        }
                        if (jest(kOper[i])) {
                            liczba(lista[i].operacja);
                            break;
                        }
                        if (jest(kWar[i])) {
                            lista[i].wartosc = wartosc;
                            break;
                        }
                    }
            }
            if (filtr.Modul.isEmpty())
                filtr.Modul = QStringLiteral("ALL");
            Dodaj(filtr);
        }
    }
    if (m_filtry.empty()) {
        Dodaj(domyslny(QStringLiteral("Zdjęcia - Tak"), 1, 0));
        Dodaj(domyslny(QStringLiteral("Zdjęcia - Nie"), 2, 0));
        Dodaj(domyslny(QStringLiteral("Dokumenty - Tak"), 0, 1));
        Dodaj(domyslny(QStringLiteral("Dokumenty - Nie"), 0, 2));
    }
    Zmieniony = false;
    // What a save of the list as loaded writes, section by section, made while the filters are
    // at hand: the first save after start-up then encodes only the filters changed since, as
    // later saves do. Nothing is written here.
    PlikIni::Pisarz pisarz(Plik);
    Zakodowane zakodowane;
    Zakoduj(pisarz, zakodowane);
    if (!pisarz.Odmowiono())
        Zapamietaj(pisarz.ZabierzBajty(), std::move(zakodowane));
}

namespace {

// A section name's hash without regard to case, as the INI reader compares names, made without
// a folded copy of the name.
size_t HashBezWielkosci(QStringView nazwa) {
    size_t hash = 1469598103934665603ULL;
    for (const QChar z : nazwa) {
        char16_t k = z.unicode();
        if (k >= u'A' && k <= u'Z')
            k += u'a' - u'A';
        else if (k >= 0x80)
            k = z.toCaseFolded().unicode();
        hash = (hash ^ k) * 1099511628211ULL;
    }
    return hash;
}

bool RowneBezWielkosci(QStringView a, QStringView b) {
    // Folding keeps the length of a name, so names of other lengths differ; of thousands of
    // names nearly all differ, and the one a look-up meets is mostly itself.
    return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
}

// The filter writes the same section as it did: every stored field the same. `Aktywny` is not
// stored.
bool TenSamFiltr(const KWFiltr& teraz, const KWFiltr& wtedy) {
    return teraz.Kol1 == wtedy.Kol1 && teraz.Oper1 == wtedy.Oper1 && teraz.Kol2 == wtedy.Kol2 &&
           teraz.Oper2 == wtedy.Oper2 && teraz.Kol3 == wtedy.Kol3 && teraz.Oper3 == wtedy.Oper3 &&
           teraz.Kol4 == wtedy.Kol4 && teraz.Oper4 == wtedy.Oper4 &&
           teraz.Zdjecia == wtedy.Zdjecia && teraz.Dokumenty == wtedy.Dokumenty &&
           teraz.Transakcje == wtedy.Transakcje && teraz.Nazwa == wtedy.Nazwa &&
           teraz.Modul == wtedy.Modul && teraz.War1 == wtedy.War1 &&
           teraz.War2 == wtedy.War2 && teraz.War3 == wtedy.War3 &&
           teraz.War4 == wtedy.War4;
}

} // namespace

bool KWFiltry::Zapisz() const {
    if (Plik.isEmpty())
        return false;
    // Nothing added or removed, and none of the filters that could be changed in place was:
    // the last save's sections are written again as they are, without reading the filters
    // never handed out. The remembered states are those written, so the last save must have
    // written each filter's own section (a later name equal but for case lends its values to an
    // earlier section and keeps an older state).
    if (m_zapisaneAktualne && std::all_of(m_filtry.begin(), m_filtry.end(), [](const Pozycja& p) {
            return !p.wydany || TenSamFiltr(*p.filtr, p.zapis.stan);
        })) {
        PlikIni::Pisarz pisarz(Plik);
        pisarz.DopiszGotowe(m_zapisane, 0, m_zapisane.size());
        return pisarz.Zapisz();
    }
    PlikIni::Pisarz pisarz(Plik);
    Zakodowane zakodowane;
    Zakoduj(pisarz, zakodowane);
    if (!pisarz.Zapisz())
        return false;
    // Only what was written is remembered: a refused name leaves the last save's bytes.
    Zapamietaj(pisarz.ZabierzBajty(), std::move(zakodowane));
    return true;
}

void KWFiltry::Zakoduj(PlikIni::Pisarz& pisarz, Zakodowane& wynik) const {
    // No filter added or removed since the sections were last made, each of its own name, and
    // none of those handed out renamed: the names are still each a section of their own, and
    // only the filters handed out can have changed.
    const bool nazwyJakBylo =
        m_zapisaneAktualne && std::all_of(m_filtry.begin(), m_filtry.end(), [](const Pozycja& p) {
            return !p.wydany || p.filtr->Nazwa == p.zapis.stan.Nazwa;
        });
    // From here on the records change as the list is gone through; they match the bytes again
    // only once the bytes are kept (Zapamietaj).
    m_zapisaneAktualne = false;
    const auto liczba = m_filtry.size();
    std::vector<int> wartosciZ(liczba); // the filter whose values the section holds, -1: none
    bool wspolne = false;               // some section holds another filter's values
    if (nazwyJakBylo) {
        for (size_t i = 0; i < liczba; ++i)
            wartosciZ[i] = int(i);
    } else {
        // Names equal but for case share one section, in the first one's place and spelling,
        // with the values of the last: what writing the filters one by one into the file gave.
        // One look-up per name, made while the name is at hand, finds both.
        // A name not changed since the last save keeps its section name and hash.
        const auto skrot = [this](size_t i) { return m_filtry[i].zapis.hash; };
        const auto rowne = [this](size_t a, size_t b) {
            const ZapisSekcji& x = m_filtry[a].zapis;
            const ZapisSekcji& y = m_filtry[b].zapis;
            return x.hash == y.hash && RowneBezWielkosci(x.sekcja, y.sekcja);
        };
        // The first filter of each section name.
        std::unordered_set<size_t, decltype(skrot), decltype(rowne)> pierwsze(liczba, skrot,
                                                                              rowne);
        for (size_t i = 0; i < liczba; ++i) {
            ZapisSekcji& zapis = m_filtry[i].zapis;
            const QString& nazwa = m_filtry[i].filtr->Nazwa;
            if (zapis.sekcja.isNull() || nazwa != zapis.stan.Nazwa) {
                zapis.stan.Nazwa = nazwa;
                zapis.sekcja = BezpiecznaNazwaSekcji(nazwa);
                zapis.hash = HashBezWielkosci(zapis.sekcja);
                m_miejsca[i].dlugosc = -1;
            }
            wartosciZ[i] = int(i);
            const auto [pierwszy, nowy] = pierwsze.insert(i);
            if (!nowy) {
                wartosciZ[*pierwszy] = int(i);
                wartosciZ[i] = -1;
                wspolne = true;
            }
        }
    }

    // The whole list in one pass and one write: thousands of filters must not cost a search of
    // the file per key. A filter unchanged since the last save copies the bytes of its section.
    std::vector<Miejsce>& miejsca = wynik.miejsca;
    miejsca.resize(liczba);
    std::vector<size_t>& odnowione = wynik.odnowione;
    // Unchanged sections that follow each other in the last save's bytes are copied at once,
    // and a list saved again as it was hands the writer those bytes whole.
    qsizetype gotoweOd = 0, gotoweDo = 0;
    const auto dopiszGotowe = [&] {
        pisarz.DopiszGotowe(m_zapisane, gotoweOd, gotoweDo - gotoweOd);
        gotoweOd = gotoweDo = 0;
    };
    for (size_t i = 0; i < liczba; ++i) {
        if (wartosciZ[i] < 0)
            continue; // written already, under its first spelling
        const ZapisSekcji& zapis = m_filtry[i].zapis;
        const KWFiltr& filtr = *m_filtry[static_cast<size_t>(wartosciZ[i])].filtr;
        const bool wlasny = wartosciZ[i] == int(i);
        const qsizetype od = pisarz.Dlugosc() + (gotoweDo - gotoweOd);
        const Miejsce bylo = m_miejsca[i];
        // A filter never handed out is as it was when its section was made.
        const bool gotowy =
            wlasny && bylo.dlugosc >= 0 && (!m_filtry[i].wydany || TenSamFiltr(filtr, zapis.stan));
        if (gotowy) {
            if (bylo.od != gotoweDo)
                dopiszGotowe();
            if (gotoweOd == gotoweDo)
                gotoweOd = bylo.od;
            gotoweDo = bylo.od + bylo.dlugosc;
        } else {
            dopiszGotowe();
            pisarz.Sekcja(zapis.sekcja);
            pisarz.Klucz(QLatin1StringView("Modul"), filtr.Modul);
            const auto lista = filtr.Warunki();
            for (int j = 0; j < 4; ++j) {
                pisarz.Klucz(kKol[j], lista[j].kolumna);
                pisarz.Klucz(kOper[j], lista[j].operacja);
                pisarz.Klucz(kWar[j], lista[j].wartosc);
            }
            pisarz.Klucz(QLatin1StringView("Zdjecia"), filtr.Zdjecia);
            pisarz.Klucz(QLatin1StringView("Dokumenty"), filtr.Dokumenty);
            pisarz.Klucz(QLatin1StringView("Transakcje"), filtr.Transakcje);
        }
        if (wlasny) {
            miejsca[i] = {od, pisarz.Dlugosc() + (gotoweDo - gotoweOd) - od};
            if (!gotowy)
                odnowione.push_back(i);
        }
    }
    dopiszGotowe();
    wynik.wspolne = wspolne;
}

void KWFiltry::Zapamietaj(QByteArray bajty, Zakodowane&& zakodowane) const {
    m_zapisane = std::move(bajty);
    m_miejsca = std::move(zakodowane.miejsca);
    for (const size_t i : zakodowane.odnowione)
        m_filtry[i].zapis.stan = *m_filtry[i].filtr;
    m_zapisaneAktualne = !zakodowane.wspolne;
}

KWFiltr* ZnajdzFiltr(const KWFiltry& lista, const QString& nazwa) {
    // Only the filter found is handed out; the names are read without handing out the rest.
    for (int i = 0; i < lista.Liczba(); ++i)
        if (lista.m_filtry[static_cast<size_t>(i)].filtr->Nazwa == nazwa)
            return lista.FiltrNaPozycji(i);
    return nullptr;
}

namespace {

bool obecnosc(qint32 warunek, size_t liczba) {
    switch (warunek) {
    case 1:
        return liczba > 0;
    case 2:
        return liczba == 0;
    default:
        return true;
    }
}

// A filter read once for a run over many entries: the constants and the patterns of its
// conditions are read when it is made, and the definitions of their attributes once for each
// type met, not again for every entry.
class FiltrGotowy {
public:
    explicit FiltrGotowy(const KWFiltr& filtr)
        : m_modul(filtr.Modul), m_wszystkieTypy(filtr.Modul == u"ALL"), m_zdjecia(filtr.Zdjecia),
          m_dokumenty(filtr.Dokumenty) {
        for (const auto& w : filtr.Warunki()) {
            if (w.kolumna == -1)
                continue;
            const bool wzorzec = w.operacja == 5 || w.operacja == 6;
            m_warunki.push_back(
                {w.operacja, StalaPorownania(w.wartosc),
                 wzorzec ? std::optional<WzorzecGotowy>(WzorzecGotowy(WzorzecZawiera(w.wartosc)))
                         : std::nullopt,
                 KolumnaWyswietlana(w.kolumna)});
        }
    }

    bool Spelnia(const TObiektPX& obiekt) {
        if (!m_wszystkieTypy && m_modul != obiekt.KOD)
            return false;
        if (!obecnosc(m_zdjecia, obiekt.Zdjecia.size()) ||
            !obecnosc(m_dokumenty, obiekt.Dokumenty.size()))
            return false;
        for (Warunek& w : m_warunki)
            if (!spelnia(obiekt, w))
                return false;
        return true;
    }

private:
    struct Warunek {
        qint32 operacja;
        StalaPorownania stala;
        std::optional<WzorzecGotowy> wzorzec;
        KolumnaWyswietlana kolumna; // the display texts, and the definitions for each type
    };

    static bool spelnia(const TObiektPX& obiekt, Warunek& w) {
        const auto porownanie = [&] {
            return obiekt.PorownajZWartoscia(w.kolumna.Numer(), w.kolumna.Definicja(obiekt),
                                             w.stala);
        };
        switch (w.operacja) {
        case 0:
            return porownanie() > 0;
        case 1:
            return porownanie() < 0;
        case 2:
            return porownanie() == 0;
        case 3:
            return porownanie() >= 0;
        case 4:
            return porownanie() <= 0;
        case 5:
            return w.wzorzec->Pasuje(w.kolumna.Tekst(obiekt));
        case 6:
            return !w.wzorzec->Pasuje(w.kolumna.Tekst(obiekt));
        case 7:
            return w.kolumna.Pusty(obiekt);
        case 8:
            return !w.kolumna.Pusty(obiekt);
        default:
            return true;
        }
    }

    QString m_modul;
    bool m_wszystkieTypy;
    qint32 m_zdjecia;
    qint32 m_dokumenty;
    std::vector<Warunek> m_warunki;
};

} // namespace

bool SpelniaFiltr(const TObiektPX& obiekt, const KWFiltr& filtr) {
    return FiltrGotowy(filtr).Spelnia(obiekt);
}

void TObiektyPX::ZastosujFiltr() {
    // Replaces whatever a search or another filter had hidden; every type's entries alike. The
    // filter is read once for the whole run.
    FiltrGotowy filtr(Filtr);
    for (TObiektPX* obiekt : Lista)
        obiekt->Widocznosc = filtr.Spelnia(*obiekt);
    ZmienionoWidocznosc();
}
