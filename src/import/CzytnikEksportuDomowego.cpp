#include "import/CzytnikEksportuDomowego.h"

#include "import/AtrybutySurowe.h"
#include "import/SciezkiImportu.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/Liczby.h"
#include "model/ModulItem.h"
#include "model/Multimedia.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/Utilfunction.h"
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"
#include "platform/PostepWczytywania.h"
#include "platform/Rownolegle.h"
#include "platform/Sterta.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Which root attribute fills the dictionary of which definition (by import code), per module.
struct RegulaSlownika {
    const char* slowo;
    const char* kod;
    const char* atrybutKorzenia;
};
constexpr RegulaSlownika kSlowniki[] = {
    {"ksiazki", "Kategoria", "KAT"},    {"ksiazki", "oprawaksiazki", "OPR"},
    {"kontakty", "TYTUL", "TYT"},       {"kontakty", "GRUPA", "GRU"},
    {"sprzet", "GRUPASPRZETU", "KAT"},  {"muzyka", "Kategoria", "KAT"},
    {"filmy", "Kategoria", "KAT"},      {"programy", "kategoria", "KAT"},
    {"programy", "typlicencji", "LIC"},
};

QString Utf8(const char* tekst) {
    return QString::fromUtf8(tekst);
}

// A record identifier of the file; false when absent (nullptr) or not a whole number.
bool Identyfikator(const char* tekst, int& id) {
    return tekst && CalkowitaSurowa(tekst, id, 0);
}

// One definition the records may fill, looked up once for the whole file.
struct Pole {
    int numer;
    QByteArray kod;
    bool tn;
};

std::vector<Pole> PolaZbioru(const KWModulItem& modul) {
    std::vector<Pole> pola;
    for (const TOpisAtr* opis : modul.Atrybuty)
        if (!opis->ImportCode.isEmpty())
            pola.push_back({opis->ID, opis->ImportCode.toUtf8(), opis->CzyTN()});
    return pola;
}

void UstawSlowniki(KWModulItem& modul, const QString& slowo, WezelXML korzen) {
    for (const RegulaSlownika& r : kSlowniki) {
        if (slowo != QLatin1String(r.slowo))
            continue;
        // A root without the attribute leaves the list as the template made it.
        if (!korzen.MaAtrybut(QLatin1String(r.atrybutKorzenia)))
            continue;
        for (TOpisAtr* opis : modul.Atrybuty)
            if (opis->ImportCode == QLatin1String(r.kod)) {
                opis->UstawTekstSlownika(korzen.Atrybut(QLatin1String(r.atrybutKorzenia)));
                break;
            }
    }
}

enum class Wynik { Dobrze, Odrzucony, Struktura, BrakNumeru };

// The entry of each record identifier (the first record that gave it), looked up for every
// picture and document. The identifiers are noted in file order as the records are appended and
// made searchable once, before the first item: those of an export mostly run from 1 without
// gaps, and then an item finds its entry at its identifier's place in one array, one read where
// a hash table took several. Scattered identifiers are sorted and searched instead.
class WpisyPoId {
public:
    void Dodaj(int id, TObiektPX* obiekt) {
        m_pary.push_back({id, obiekt});
        m_gotowe = false;
    }

    void Przygotuj() {
        if (m_gotowe)
            return;
        m_gotowe = true;
        m_wprost.clear();
        if (m_pary.empty())
            return;
        const auto [najmniejszy, najwiekszy] = std::minmax_element(
            m_pary.begin(), m_pary.end(), [](const Para& a, const Para& b) { return a.id < b.id; });
        const qint64 rozpietosc = qint64{najwiekszy->id} - najmniejszy->id + 1;
        m_od = najmniejszy->id;
        if (rozpietosc <= 4 * static_cast<qint64>(m_pary.size()) + 1024) {
            m_wprost.assign(static_cast<size_t>(rozpietosc), nullptr);
            for (const Para& p : m_pary) {
                TObiektPX*& miejsce = m_wprost[static_cast<size_t>(p.id - m_od)];
                if (!miejsce)
                    miejsce = p.obiekt;
            }
            return;
        }
        // Stable: the first record of an identifier stays first among its equals.
        std::stable_sort(m_pary.begin(), m_pary.end(),
                         [](const Para& a, const Para& b) { return a.id < b.id; });
    }

    // The entry of the identifier, nullptr when no record gave it. Only after Przygotuj.
    TObiektPX* Znajdz(int id) const {
        if (!m_wprost.empty()) {
            const qint64 miejsce = qint64{id} - m_od;
            return miejsce >= 0 && miejsce < static_cast<qint64>(m_wprost.size())
                       ? m_wprost[static_cast<size_t>(miejsce)]
                       : nullptr;
        }
        const auto it = std::lower_bound(m_pary.begin(), m_pary.end(), id,
                                         [](const Para& p, int szukany) { return p.id < szukany; });
        return it != m_pary.end() && it->id == id ? it->obiekt : nullptr;
    }

private:
    struct Para {
        int id;
        TObiektPX* obiekt;
    };
    std::vector<Para> m_pary;
    std::vector<TObiektPX*> m_wprost; // by identifier less m_od, when they lie close together
    qint64 m_od = 0;
    bool m_gotowe = true;
};

class Czytnik {
public:
    Czytnik(TDM& dm, KWBaza& baza, const KWModulItem& modul, const QString& plik,
            const QString& poleId)
        : m_dm(dm), m_obiekty(*baza.Obiekty), m_kod(modul.Code), m_policzalny(modul.Countable > 0),
          m_folder(QFileInfo(plik).absolutePath()), m_poleId(poleId.toUtf8()),
          m_pola(PolaZbioru(modul)), m_dzis(DataDzisiejsza()), m_baza(baza) {
        // A record names its values by code: one look-up per attribute of the record instead of
        // a search of the record for every definition; the stock mark and the identifier are
        // found in the same pass.
        for (const Pole& pole : m_pola)
            m_nazwy.Dodaj(pole.kod.constData());
        m_naStanie = m_nazwy.Dodaj("nastanie");
        m_id = m_nazwy.Dodaj(m_poleId.constData());
    }

    // The records are built on several threads, side by side, and joined to the list in file
    // order on this one: numbers, the list, the table of identifiers and the progress are those
    // of a reading on one thread.
    Wynik CzytajRekordy(const std::vector<WezelXML>& rekordy) {
        bool brakNumeru = false;
        // The threads' heaps grow in large steps, not page by page, as for the load.
        const DuzeKrokiSterty duzeKroki;
        ElementyWKolejnosci<Zbudowany>(
            rekordy, 512, Bufory{m_nazwy, {}, {}, {}},
            [this](WezelXML rekord, Bufory& b, Zbudowany& wynik) { zbuduj(rekord, b, wynik); },
            [&](WezelXML, Zbudowany& z) {
                if (!z.element)
                    return true;
                if (++m_pozycja % 256 == 0)
                    m_postep.Postep(1, m_pozycja, m_suma);
                if (!z.obiekt) // not a record
                    return true;
                if (!dolacz(z)) {
                    brakNumeru = true;
                    return false;
                }
                return true;
            });
        return brakNumeru ? Wynik::BrakNumeru : Wynik::Dobrze;
    }

    // Pictures (or documents) after all records: a file may list them before their records.
    // Each item's name, path and entry are read on several threads and taken in file order on
    // this one. Items that copy no file into the store are attached in batches, each entry's by
    // one thread in file order; from the first file to copy on, every item is attached here in
    // order, as the index of the store's files by content must see them.
    void CzytajPliki(const std::vector<WezelXML>& lista, bool zdjecia) {
        m_poId.Przygotuj();
        std::vector<Plik*> odlozone;
        // The items stay where they are until the last batch is attached.
        std::vector<Plik> pliki = ElementyWKolejnosci<Plik>(
            lista, 2048, AtrybutySuroweXML{},
            [this](WezelXML w, AtrybutySuroweXML& atrybuty, Plik& wynik) {
                przeczytajPlik(w, atrybuty, wynik);
            },
            [&](WezelXML, Plik& plik) {
                if (++m_pozycja % 256 == 0)
                    m_postep.Postep(1, m_pozycja, m_suma);
                if (!m_sesja && !plik.kopiowany) {
                    if (plik.obiekt)
                        odlozone.push_back(&plik);
                    return true;
                }
                if (!odlozone.empty()) {
                    dolaczWPaczce(odlozone, zdjecia);
                    odlozone.clear();
                }
                dolaczPlik(plik, zdjecia);
                return true;
            });
        dolaczWPaczce(odlozone, zdjecia);
    }

    void UstawSume(qsizetype suma) { m_suma = static_cast<int>(suma); }

private:
    // What a thread keeps from one record to the next.
    struct Bufory {
        NazwyAtrybutow nazwy;
        AtrybutySuroweXML atrybuty;
        std::vector<const char*> wartosci;
        TekstyPowtarzane teksty; // by the definition's place
    };
    // A record's entry before it is numbered.
    struct Zbudowany {
        bool element = false;              // the node is an element (a comment is passed by)
        std::unique_ptr<TObiektPX> obiekt; // nullptr for an element that is no record
        bool numerZPola = false;           // a definition of the record fills attribute 2
        bool maId = false;                 // the record has a usable identifier (IdZrodla)
    };

    // Builds the entry of an element; touches nothing but `b` and `wynik`, so that it may run on
    // any thread.
    void zbuduj(WezelXML rekord, Bufory& b, Zbudowany& wynik) const {
        // The kind is told here, beside the record's own reading, rather than in a pass of its
        // own over all the nodes on the calling thread, each of them a miss of the cache.
        wynik.element = rekord.Rodzaj() == RodzajWezlaXML::Element;
        if (!wynik.element || std::strcmp(rekord.NazwaSurowa(), "Item") != 0)
            return;
        rekord.AtrybutySurowe(b.atrybuty);
        b.nazwy.Czytaj(b.atrybuty, b.wartosci);
        auto obiekt = std::make_unique<TObiektPX>(nullptr);
        // Room for the values the record gives, not for every definition: a type defines many
        // more than a record fills, and the block's unused tail was memory faulted in for
        // nothing, as the next entry's blocks follow it. Besides: the number, the stock, the
        // entry date.
        obiekt->Wartosci.Rezerwuj(LiczbaPodanych(b.wartosci, m_pola.size()) + 3);
        obiekt->KOD = m_kod;
        // The number's value stands first, as the number is given before the values are set;
        // it gets its text when the entry is numbered, unless a definition fills it.
        TDaneAtr numer;
        numer.NumerAtrybutu = 2;
        obiekt->Wartosci.Dodaj(std::move(numer));
        // In the order of the definitions, as the type lists them.
        for (size_t i = 0; i < m_pola.size(); ++i) {
            const Pole& pole = m_pola[i];
            const char* surowa = b.wartosci[i];
            if (!surowa)
                continue;
            const QString& tekst = b.teksty.Tekst(i, surowa, [&pole](const char* t) {
                if (pole.tn && std::strcmp(t, "+") == 0)
                    return QStringLiteral("Y");
                if (pole.tn && std::strcmp(t, "-") == 0)
                    return QStringLiteral("N");
                return Utf8(t);
            });
            obiekt->UstawWartosc(pole.numer, tekst, true, 0);
            wynik.numerZPola = wynik.numerZPola || pole.numer == 2;
        }
        if (m_policzalny) {
            const char* naStanie = b.wartosci[static_cast<size_t>(m_naStanie)];
            const bool brak = naStanie && std::strcmp(naStanie, "-") == 0;
            obiekt->UstawWartosc(5, brak ? QStringLiteral("0") : QStringLiteral("1"), true, 0);
        }
        if (!obiekt->ZnajdzWartosc(10))
            obiekt->UstawWartosc(10, m_dzis, false, 0);
        int id = 0;
        wynik.maId = Identyfikator(b.wartosci[static_cast<size_t>(m_id)], id);
        if (wynik.maId)
            obiekt->IdZrodla = id;
        // The index is built here, while the values are at hand, with room for the number's
        // text, which only the calling thread knows.
        if (wynik.numerZPola)
            obiekt->BudujIndeks();
        else
            obiekt->BudujIndeksBezNumeru();
        wynik.obiekt = std::move(obiekt);
    }

    // A picture or document item as read, before its file is taken in and it is attached.
    struct Plik {
        bool element = false;   // the element is an item
        bool kopiowany = false; // a file to copy into the store (not a web address)
        TObiektPX* obiekt = nullptr;   // the entry of the item's identifier, if any
        const char* sciezka = nullptr; // the item's path, as the document holds it
        TPlikM plik;
    };

    // Reads an item; touches nothing but `atrybuty` and `wynik`, so that it may run on any
    // thread (the table of identifiers is complete and only read). A web address is kept as it
    // stands; a file to copy is left to dolaczPlik.
    void przeczytajPlik(WezelXML w, AtrybutySuroweXML& atrybuty, Plik& wynik) const {
        if (std::strcmp(w.NazwaSurowa(), "Item") != 0)
            return;
        wynik.element = true;
        atrybuty.clear();
        w.AtrybutySurowe(atrybuty);
        if (const char* nazwa = ZnajdzAtrybutSurowy(atrybuty, "Name"))
            wynik.plik.Nazwa = Utf8(nazwa);
        if (const char* sciezka = ZnajdzAtrybutSurowy(atrybuty, "File")) {
            const QString zrodlo = Utf8(sciezka);
            wynik.kopiowany = !CzySciezkaURL(zrodlo);
            if (wynik.kopiowany)
                wynik.sciezka = sciezka;
            else
                wynik.plik.Sciezka = zrodlo;
        }
        int id = 0;
        if (Identyfikator(ZnajdzAtrybutSurowy(atrybuty, "ID"), id))
            wynik.obiekt = m_poId.Znajdz(id);
    }

    // Attaches items that copy no file, in file order for each entry; the entries are split
    // among the threads, so that no two touch one entry.
    static void dolaczWPaczce(const std::vector<Plik*>& pliki, bool zdjecia) {
        if (pliki.empty())
            return;
        const qsizetype czesci = pliki.size() < 4096 ? 1 : std::max(1, LiczbaWatkow());
        const auto czescObiektu = [czesci](const TObiektPX* obiekt) {
            return static_cast<qsizetype>(reinterpret_cast<quintptr>(obiekt) / 64 %
                                          static_cast<quintptr>(czesci));
        };
        RownolegleKawalki(czesci, 1, [&](qsizetype od, qsizetype doKonca) {
            // The items' entries lie anywhere in memory: the list of an entry some items ahead
            // is fetched while this one is attached, instead of waiting for each in turn.
            constexpr size_t kNaprzod = 8;
            for (qsizetype czesc = od; czesc < doKonca; ++czesc)
                for (size_t i = 0; i < pliki.size(); ++i) {
                    if (i + kNaprzod < pliki.size()) {
                        const TObiektPX* dalszy = pliki[i + kNaprzod]->obiekt;
                        if (czescObiektu(dalszy) == czesc)
                            __builtin_prefetch(zdjecia ? &dalszy->Zdjecia : &dalszy->Dokumenty, 1);
                    }
                    Plik* p = pliki[i];
                    if (czescObiektu(p->obiekt) == czesc)
                        (zdjecia ? p->obiekt->Zdjecia : p->obiekt->Dokumenty)
                            .push_back(std::move(p->plik));
                }
        });
    }

    void dolaczPlik(Plik& p, bool zdjecia) {
        if (!p.element)
            return;
        if (p.kopiowany) {
            const QString zrodlo = Utf8(p.sciezka);
            // Only a file to copy needs the index of the database's files by content: an
            // export of web addresses alone does not pay for it.
            if (!m_sesja)
                m_sesja = std::make_unique<SesjaPlikow>(m_baza);
            // A file that cannot be read keeps the path the export gave.
            if (!DodajPlikDoMultimediow(p.plik, SciezkaZPlikuImportu(zrodlo, m_folder), false,
                                        true, false))
                p.plik.Sciezka = zrodlo;
        }
        TObiektPX* obiekt = p.obiekt;
        if (!obiekt)
            return;
        (zdjecia ? obiekt->Zdjecia : obiekt->Dokumenty).push_back(std::move(p.plik));
        // A later picture of the same content shares this file instead of another copy.
        if (m_sesja)
            m_sesja->DodajOstatniPlik(obiekt, zdjecia);
    }

    // Numbers a built entry and appends it; false, adding nothing, when no number is left.
    bool dolacz(Zbudowany& z) {
        const int numer = m_obiekty.NastepnyNumer();
        if (numer == TObiektyPX::BrakNumeru)
            return false;
        z.obiekt->UstawNumer(numer, !z.numerZPola);
        if (!z.numerZPola)
            z.obiekt->UzupelnijIndeksONumer();
        const int id = z.obiekt->IdZrodla;
        TObiektPX* dodany = m_obiekty.Dodaj(std::move(z.obiekt));
        ++m_dm.LiczbaDodanych;
        // The first record of an identifier takes its pictures and documents; a record without
        // a usable identifier takes none.
        if (z.maId)
            m_poId.Dodaj(id, dodany);
        return true;
    }

    TDM& m_dm;
    TObiektyPX& m_obiekty;
    QString m_kod;
    bool m_policzalny;
    QString m_folder;
    QByteArray m_poleId;
    std::vector<Pole> m_pola;
    QString m_dzis; // the entry date of every entry without one: the day of the import
    NazwyAtrybutow m_nazwy; // the definitions' codes, then the stock mark and the identifier
    int m_naStanie = 0;
    int m_id = 0;
    KWBaza& m_baza;
    // Made at the first file to copy, after every record is in the list, so it holds them all.
    std::unique_ptr<SesjaPlikow> m_sesja;
    WpisyPoId m_poId;
    OknoPostepu m_postep;
    int m_pozycja = 0;
    int m_suma = 0;
};

// The element children of a list and the number of its children of every kind, which the
// progress counts.
struct ElementyListy {
    std::vector<WezelXML> elementy;
    qsizetype dzieci = 0;
};

ElementyListy Elementy(WezelXML lista) {
    ElementyListy wynik;
    for (WezelXML w = lista.PierwszeDziecko(); w; w = w.Nastepny()) {
        ++wynik.dzieci;
        if (w.Rodzaj() == RodzajWezlaXML::Element)
            wynik.elementy.push_back(w);
    }
    return wynik;
}

WezelXML Korzen(const DokumentXML& dokument) {
    for (WezelXML w = dokument.WezelDokumentu().PierwszyElement(); w; w = w.NastepnyElement())
        if (w.Nazwa() == u"DatabasePX")
            return w;
    return {};
}

Wynik Czytaj(TDM& dm, KWBaza& baza, KWModulItem& modul, const QString& plik, const QString& slowo,
             const QString& poleId) {
    TWaitCursor klepsydra;
    // The records, the bulk of a large file, are parsed on several threads.
    static const ListaXML kRekordy{{"DatabasePX", "Records"}, "Item"};
    if (!dm.WczytajXML(plik, &kRekordy, kNajwiekszyEksportDomowy))
        return dm.XMLDocument.PlikOdrzucony() ? Wynik::Odrzucony : Wynik::Struktura;
    dm.OstrzezeniaImportu = dm.OstrzezeniaOdczytu;
    const WezelXML korzen = Korzen(dm.XMLDocument);
    if (!korzen)
        return Wynik::Struktura;
    if (korzen.MaAtrybut(QStringLiteral("ID")) && korzen.Atrybut(QStringLiteral("ID")) != slowo)
        return Wynik::Struktura;
    UstawSlowniki(modul, slowo, korzen);

    const WezelXML rekordy = korzen.Dziecko(QStringLiteral("Records"));
    const WezelXML zdjecia = korzen.Dziecko(QStringLiteral("Pictures"));
    const WezelXML dokumenty = korzen.Dziecko(QStringLiteral("Documents"));
    Czytnik czytnik(dm, baza, modul, plik, poleId);
    // After a load in pieces only the document knows every child of the records' parent.
    std::vector<WezelXML> elementy = dm.XMLDocument.Dzieci(rekordy);
    // The items' children are counted and their elements gathered in one walk.
    const ElementyListy elementyZdjec = Elementy(zdjecia);
    const ElementyListy elementyDokumentow = Elementy(dokumenty);
    czytnik.UstawSume(static_cast<qsizetype>(elementy.size()) + elementyZdjec.dzieci +
                      elementyDokumentow.dzieci);
    if (rekordy && czytnik.CzytajRekordy(elementy) == Wynik::BrakNumeru)
        return Wynik::BrakNumeru;
    if (zdjecia)
        czytnik.CzytajPliki(elementyZdjec.elementy, true);
    if (dokumenty)
        czytnik.CzytajPliki(elementyDokumentow.elementy, false);
    return Wynik::Dobrze;
}

} // namespace

bool ImportujBazeZewnetrzna(TDM& dm, KWBaza& baza, KWModulItem& modul, const QString& plik,
                            const QString& slowo, const QString& poleId) {
    dm.LiczbaDodanych = 0;
    dm.OstrzezeniaImportu.clear();
    Wynik wynik = Wynik::Dobrze;
    QString bladOdczytu;
    {
        struct Sprzatanie {
            DokumentXML& d;
            ~Sprzatanie() { d.Wyczysc(); }
        } sprzatanie{dm.XMLDocument};
        wynik = Czytaj(dm, baza, modul, plik, slowo, poleId);
        bladOdczytu = dm.XMLDocument.Blad();
    }
    // The hourglass and the progress are gone before a message comes up.
    switch (wynik) {
    case Wynik::Dobrze:
        return true;
    case Wynik::Odrzucony:
        interakcja().PokazOstrzezenie(bladOdczytu);
        return false;
    case Wynik::Struktura:
        interakcja().PokazOstrzezenie(QStringLiteral("Błędna struktura pliku XML [") + plik + u']');
        return false;
    case Wynik::BrakNumeru:
        interakcja().PokazOstrzezenie(KomunikatBrakNumeru());
        return false;
    }
    return false;
}
