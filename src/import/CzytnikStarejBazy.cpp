#include "import/CzytnikStarejBazy.h"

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
#include "platform/Sterta.h"

#include <QFileInfo>
#include <array>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

QString BezOdstepow(QString tekst) {
    tekst.remove(u' ');
    tekst.remove(QChar(0x00A0));
    return tekst;
}

QString Utf8(const char* tekst) {
    return QString::fromUtf8(tekst);
}

// A whole number of the file: absent (nullptr) gives the default; a text that is no whole
// number breaks the file's structure.
bool Calkowita(const char* tekst, int domyslna, int& wynik) {
    if (!tekst) {
        wynik = domyslna;
        return true;
    }
    return CalkowitaSurowa(tekst, wynik, domyslna);
}

// One definition the file may fill, read once for the whole file.
struct Pole {
    enum class Rodzaj { Tekst, Cena, Nominal, Wymiary, NaStanie };
    int numer;
    QByteArray kod;
    Rodzaj rodzaj;
};

std::vector<Pole> PolaZbioru(const KWModulItem& modul, bool monety, int opcja) {
    std::vector<Pole> pola;
    for (const TOpisAtr* opis : modul.Atrybuty) {
        if (opis->ImportCode.isEmpty())
            continue;
        Pole pole{opis->ID, opis->ImportCode.toUtf8(), Pole::Rodzaj::Tekst};
        if (opis->ImportPrice == u"TAK")
            pole.rodzaj = monety && opis->ImportCode == u"Nominal_F" ? Pole::Rodzaj::Nominal
                                                                     : Pole::Rodzaj::Cena;
        else if (!opis->ImportPrice.isEmpty())
            continue;
        else if (!monety && opcja == 1 && opis->ImportCode == u"nastanie")
            pole.rodzaj = Pole::Rodzaj::NaStanie;
        else if (monety && opis->ImportCode == u"Wymiary")
            pole.rodzaj = Pole::Rodzaj::Wymiary;
        pola.push_back(std::move(pole));
    }
    return pola;
}

// A number of grosze written as plain digits (at most twelve, an optional minus, not zero) as
// the price CenaZGroszy makes of it, written directly: reading it as a real and formatting it
// again gives these same digits, as a hundredth of such a number lies far from any rounding.
// An empty text for anything else.
QString CenaZCyfr(const char* tekst) {
    const bool ujemna = *tekst == '-';
    const char* c = tekst + (ujemna ? 1 : 0);
    qint64 groszy = 0;
    int cyfry = 0;
    for (; *c >= '0' && *c <= '9'; ++c) {
        if (++cyfry > 12)
            return {};
        groszy = groszy * 10 + (*c - '0');
    }
    if (*c || groszy == 0)
        return {};
    // Written straight into the text, sized first: the digits of the whole part, the comma and
    // two digits of grosze.
    const auto cyfra = [](qint64 c) {
        return QChar(static_cast<char16_t>(u'0' + c % 10));
    };
    qsizetype dlugosc = (ujemna ? 1 : 0) + 4;
    for (qint64 calosc = groszy / 100; calosc >= 10; calosc /= 10)
        ++dlugosc;
    QString cena(dlugosc, Qt::Uninitialized);
    QChar* k = cena.data() + dlugosc;
    *--k = cyfra(groszy);
    *--k = cyfra(groszy / 10);
    *--k = u',';
    qint64 calosc = groszy / 100;
    do {
        *--k = cyfra(calosc);
        calosc /= 10;
    } while (calosc > 0);
    if (ujemna)
        *--k = u'-';
    return cena;
}

// The price of a number of grosze: from plain digits directly, else as CenaZGroszy reads the
// text; empty when it gives none.
QString Cena(const char* groszy) {
    QString cena = CenaZCyfr(groszy);
    if (cena.isEmpty())
        cena = CenaZGroszy(Utf8(groszy).trimmed());
    return cena;
}

// Sets the price when there is one; true when a value was set.
bool UstawCene(TObiektPX& obiekt, int numer, const QString& cena) {
    if (cena.isEmpty())
        return false;
    obiekt.UstawWartosc(numer, cena, true, 0);
    return true;
}

// Photos ("ZDJ") or documents ("DOK"), `liczba` the record's count of them. The count never
// sizes anything: a file may claim any number, and the loop ends at the first record that is
// not there, which breaks the structure.
bool CzytajPliki(std::vector<TPlikM>& cel, const AtrybutySuroweXML& atrybuty, const char* liczba,
                 const char* rdzen, const QString& folder) {
    int ile = 0;
    if (!Calkowita(liczba, 0, ile))
        return false;
    for (int i = 1; i <= ile; ++i) {
        const QByteArray numer = QByteArray::number(i);
        const char* nazwa =
            ZnajdzAtrybutSurowy(atrybuty, QByteArray(rdzen).append("N_").append(numer));
        const char* sciezka =
            ZnajdzAtrybutSurowy(atrybuty, QByteArray(rdzen).append("P_").append(numer));
        if (!nazwa || !sciezka)
            return false;
        TPlikM plik;
        plik.Nazwa = Utf8(nazwa);
        const QString zrodlo = Utf8(sciezka);
        // A file that cannot be read or copied keeps the path the record gave.
        if (!DodajPlikDoMultimediow(plik, SciezkaZPlikuImportu(zrodlo, folder), false, true, false))
            plik.Sciezka = zrodlo;
        if (const char* wydruk =
                ZnajdzAtrybutSurowy(atrybuty, QByteArray(rdzen).append("S_").append(numer)))
            plik.Wydruk = Utf8(wydruk);
        plik.UzupelnijSkrot(true);
        cel.push_back(std::move(plik));
    }
    return true;
}

// Why reading stopped before the end of the file.
enum class Przerwa { Brak, Struktura, BrakNumeru };

// The attributes of a record besides its definitions', and of an event, by their place in the
// values NazwyAtrybutow gives.
enum AtrybutRekordu { KodRekordu, ZdjRekordu, DokRekordu, Wycena1, LiczbaAtrybutowRekordu = Wycena1 + 5 };
enum AtrybutZdarzenia {
    Status,
    Stan,
    LiczbaSztuk,
    Lokalizacja,
    Opis,
    ZakupData,
    ZakupMiejsce,
    ZakupCena,
    SprzedazCena,
    SprzedazData,
    SprzedazMiejsce,
    LiczbaAtrybutowZdarzenia
};
constexpr const char* kAtrybutyRekordu[] = {"KOD",     "ZDJ",     "DOK",     "W_Stan1",
                                            "W_Stan2", "W_Stan3", "W_Stan4", "W_Stan5"};
constexpr const char* kAtrybutyZdarzenia[] = {
    "Status",    "Stan",      "LiczbaSztuk",  "Lokalizacja",  "Opis",           "ZakupData",
    "ZakupMiejsce", "ZakupCena", "SprzedazCena", "SprzedazData", "SprzedazMiejsce"};
static_assert(std::size(kAtrybutyRekordu) == LiczbaAtrybutowRekordu);
static_assert(std::size(kAtrybutyZdarzenia) == LiczbaAtrybutowZdarzenia);
// The values a coin without events adds to its entry (zbudujZdarzenia).
constexpr int kWartosciBezZdarzen = 4;

// The records are built on several threads, side by side, and taken in file order on the calling
// thread, which numbers the entries, copies the records' photos and documents into the store,
// appends the entries and shows the progress: the catalogue, the store and the messages are those
// of a reading on one thread.
class Czytnik {
public:
    Czytnik(TDM& dm, KWBaza& baza, const KWModulItem& modul, const QString& plik, bool monety,
            int opcja)
        : m_dm(dm), m_obiekty(*baza.Obiekty), m_kod(modul.Code), m_monety(monety), m_opcja(opcja),
          m_folder(QFileInfo(plik).absolutePath()), m_pola(PolaZbioru(modul, monety, opcja)),
          m_dzis(DataDzisiejsza()), m_sesja(baza) {
        // Each attribute of a record is looked up once, by name, for the definitions and the
        // record's own attributes alike.
        for (const Pole& pole : m_pola)
            m_nazwy.Dodaj(pole.kod.constData());
        for (const char* nazwa : kAtrybutyRekordu)
            m_nazwy.Dodaj(nazwa);
        for (const char* nazwa : kAtrybutyZdarzenia)
            m_nazwyZdarzen.Dodaj(nazwa);
    }

    // Reads the elements among the children given (`suma` of them); the reason it stopped
    // early, if any.
    Przerwa CzytajRekordy(const std::vector<WezelXML>& elementy, int suma, OknoPostepu& postep) {
        Przerwa przerwa = Przerwa::Brak;
        int pozycja = 0;
        // The threads' heaps grow in large steps, not page by page, as for the load.
        const DuzeKrokiSterty duzeKroki;
        ElementyWKolejnosci<Zbudowany>(
            elementy, 512, Bufory{m_nazwy, m_nazwyZdarzen, {}, {}, {}, {}, {}, {}, {}},
            [this](WezelXML rekord, Bufory& b, Zbudowany& wynik) {
                zbuduj(rekord, b, wynik);
                // The index is built here, while the values are at hand, with room for the
                // number's text, which only the calling thread knows.
                for (const std::unique_ptr<TObiektPX>& wpis : wynik.wpisy)
                    if (wynik.numerZPola)
                        wpis->BudujIndeks();
                    else
                        wpis->BudujIndeksBezNumeru();
            },
            [&](WezelXML rekord, Zbudowany& zbudowany) {
                if (++pozycja % 256 == 0)
                    postep.Postep(1, pozycja, suma);
                Zbudowany z = std::move(zbudowany);
                if (!z.rekord)
                    return true;
                przerwa = dolacz(rekord, z);
                return przerwa == Przerwa::Brak;
            });
        return przerwa;
    }

private:
    // One event that makes an entry, as read from its element.
    struct Zdarzenie {
        int status;
        int stopien;
        std::array<const char*, LiczbaAtrybutowZdarzenia> wartosci;
    };
    // What a thread keeps from one record to the next.
    struct Bufory {
        NazwyAtrybutow nazwy;        // the definitions' codes, then AtrybutRekordu
        NazwyAtrybutow nazwyZdarzen; // AtrybutZdarzenia
        AtrybutySuroweXML atrybuty;  // of the record being read
        AtrybutySuroweXML atrybutyZdarzenia;
        std::vector<const char*> wartosci;
        std::vector<const char*> wartosciZdarzenia;
        std::vector<Zdarzenie> zdarzenia;
        // The definitions' texts and prices by the definition's place, the record's valuations
        // after them by AtrybutRekordu; the events' by AtrybutZdarzenia.
        TekstyPowtarzane teksty;
        TekstyPowtarzane tekstyZdarzen;
    };
    // A record's entries before they are numbered and given the record's files.
    struct Zbudowany {
        bool rekord = false;     // the element is a record
        bool numerZPola = false; // a definition filled attribute 2: the number leaves it
        bool zdarzen = false;    // the entries are events': each takes a number after the record's
        Przerwa koniec = Przerwa::Brak; // the events break the structure after these entries
        const char* zdjecia = nullptr;  // the record's counts of photos and documents
        const char* dokumenty = nullptr;
        std::vector<std::unique_ptr<TObiektPX>> wpisy;
    };

    // Builds the entries of an element; touches nothing but `b` and `wynik`, so that it may run
    // on any thread. The values stand in the order a reading on one thread sets them: the
    // number's first (its text is given when the record is numbered).
    void zbuduj(WezelXML rekord, Bufory& b, Zbudowany& wynik) const {
        if (std::strcmp(rekord.NazwaSurowa(), "Obiekt") != 0)
            return;
        wynik.rekord = true;
        b.atrybuty.clear();
        rekord.AtrybutySurowe(b.atrybuty);
        b.nazwy.Czytaj(b.atrybuty, b.wartosci);
        // A coin's events are read first: the record's block of values is then sized for the
        // values the record gives and those its own entry takes from its event, no more (the
        // values blocks are most of an import's memory, all of it new).
        int zapas = 0;
        if (m_monety) {
            czytajZdarzenia(rekord, b, wynik);
            zapas = b.zdarzenia.empty() ? kWartosciBezZdarzen
                                        : WartosciZdarzenia(b.zdarzenia.back());
        }
        // Besides: the number, the quantity and the entry date.
        const int wartosci = LiczbaPodanych(b.wartosci, m_pola.size()) + 3;
        // Owned by no list until it is complete: setting its values tells nobody.
        auto obiekt = std::make_unique<TObiektPX>(nullptr);
        obiekt->Wartosci.Rezerwuj(wartosci + zapas);
        obiekt->KOD = m_kod;
        TDaneAtr numer;
        numer.NumerAtrybutu = 2;
        obiekt->Wartosci.Dodaj(std::move(numer));
        if (const char* kod = wlasny(b, KodRekordu))
            obiekt->KOD_I = Utf8(kod);
        wynik.numerZPola = ustawWartosci(*obiekt, b);
        wynik.zdjecia = wlasny(b, ZdjRekordu);
        wynik.dokumenty = wlasny(b, DokRekordu);
        if (!m_monety && m_opcja == 0)
            obiekt->UstawWartosc(5, QStringLiteral("1"), true, 0);
        if (!obiekt->ZnajdzWartosc(10))
            obiekt->UstawWartosc(10, m_dzis, false, 0);
        if (!m_monety) {
            wynik.wpisy.push_back(std::move(obiekt));
            return;
        }
        zbudujZdarzenia(b, std::move(obiekt), wynik);
    }

    const char* wlasny(const Bufory& b, AtrybutRekordu a) const {
        return b.wartosci[m_pola.size() + static_cast<size_t>(a)];
    }

    // The price of a raw value at a place of the texts.
    static const QString& cena(TekstyPowtarzane& teksty, size_t miejsce, const char* surowa) {
        return teksty.Tekst(miejsce, surowa, Cena);
    }

    // True when a definition set attribute 2.
    bool ustawWartosci(TObiektPX& obiekt, Bufory& b) const {
        bool numer = false;
        const auto ustaw = [&](int n, const QString& tekst) {
            obiekt.UstawWartosc(n, tekst, true, 0);
            numer = numer || n == 2;
        };
        for (size_t i = 0; i < m_pola.size(); ++i) {
            const Pole& pole = m_pola[i];
            const char* surowa = b.wartosci[i];
            if (!surowa)
                continue;
            switch (pole.rodzaj) {
            case Pole::Rodzaj::Nominal:
                if (std::strcmp(surowa, "25") == 0 || std::strcmp(surowa, "50") == 0 ||
                    std::strcmp(surowa, "75") == 0) {
                    ustaw(pole.numer, surowa[0] == '2'   ? QStringLiteral("1/4")
                                      : surowa[0] == '5' ? QStringLiteral("1/2")
                                                         : QStringLiteral("3/4"));
                    break;
                }
                [[fallthrough]];
            case Pole::Rodzaj::Cena:
                if (UstawCene(obiekt, pole.numer, cena(b.teksty, i, surowa)))
                    numer = numer || pole.numer == 2;
                break;
            case Pole::Rodzaj::NaStanie:
                ustaw(5, QStringLiteral("1"));
                break;
            case Pole::Rodzaj::Wymiary: {
                const QString v = Utf8(surowa);
                double liczba = 0.0;
                if (TekstNaLiczbe(v, liczba, true)) {
                    ustaw(1011, BezOdstepow(v));
                    break;
                }
                ustaw(pole.numer, v);
                break;
            }
            case Pole::Rodzaj::Tekst:
                ustaw(pole.numer, b.teksty.Tekst(i, surowa));
                break;
            }
        }
        return numer;
    }

    // Reads a record's events, up to the first that breaks the structure; the entries of those
    // before it are made all the same, as they were when each was made on reading it.
    static void czytajZdarzenia(WezelXML rekord, Bufory& b, Zbudowany& wynik) {
        b.zdarzenia.clear();
        for (WezelXML z = rekord.Dziecko(QStringLiteral("Zdarzenia")).PierwszyElement(); z;
             z = z.NastepnyElement()) {
            b.atrybutyZdarzenia.clear();
            z.AtrybutySurowe(b.atrybutyZdarzenia);
            b.nazwyZdarzen.Czytaj(b.atrybutyZdarzenia, b.wartosciZdarzenia);
            Zdarzenie zdarzenie{};
            if (!Calkowita(b.wartosciZdarzenia[Status], -1, zdarzenie.status)) {
                wynik.koniec = Przerwa::Struktura;
                break;
            }
            if (zdarzenie.status == -1 || zdarzenie.status == 4)
                continue;
            if (!Calkowita(b.wartosciZdarzenia[Stan], -1, zdarzenie.stopien)) {
                wynik.koniec = Przerwa::Struktura;
                break;
            }
            std::copy(b.wartosciZdarzenia.begin(), b.wartosciZdarzenia.end(),
                      zdarzenie.wartosci.begin());
            b.zdarzenia.push_back(zdarzenie);
        }
    }

    // The most values an event adds to an entry (ustawZdarzenie): those of its attributes given,
    // the valuation, the grade and the mark of a coin given away.
    static int WartosciZdarzenia(const Zdarzenie& z) {
        int liczba = 3;
        for (const AtrybutZdarzenia a :
             {LiczbaSztuk, Lokalizacja, Opis, ZakupData, ZakupMiejsce, ZakupCena})
            liczba += z.wartosci[a] ? 1 : 0;
        if (z.status == 2)
            for (const AtrybutZdarzenia a : {SprzedazCena, SprzedazData, SprzedazMiejsce})
                liczba += z.wartosci[a] ? 1 : 0;
        return liczba;
    }

    void zbudujZdarzenia(Bufory& b, std::unique_ptr<TObiektPX> obiekt, Zbudowany& wynik) const {
        if (!b.zdarzenia.empty()) {
            // Every entry of the record starts from the record's values with its amounts; the
            // last takes the record's own entry instead of a copy.
            wynik.zdarzen = true;
            obiekt->PrzeliczKwoty();
            for (size_t i = 0; i < b.zdarzenia.size(); ++i) {
                std::unique_ptr<TObiektPX> wpis =
                    i + 1 < b.zdarzenia.size() ? obiekt->Kopia(WartosciZdarzenia(b.zdarzenia[i]))
                                               : std::move(obiekt);
                ustawZdarzenie(*wpis, b, b.zdarzenia[i]);
                wynik.wpisy.push_back(std::move(wpis));
            }
            return;
        }
        if (wynik.koniec != Przerwa::Brak || m_opcja < 1 || m_opcja > 3)
            return;
        obiekt->UstawWartosc(5, m_opcja == 1 ? QStringLiteral("0") : QStringLiteral("1"), true, 0);
        if (m_opcja == 3) {
            obiekt->UstawWartosc(31, obiekt->WartoscSurowa(1004), true, 0);
            obiekt->UstawWartosc(32, obiekt->WartoscSurowa(1001), true, 0);
        }
        obiekt->UstawWartosc(1019, QStringLiteral("I"), true, 0);
        wynik.wpisy.push_back(std::move(obiekt));
    }

    void ustawZdarzenie(TObiektPX& wpis, Bufory& b, const Zdarzenie& z) const {
        const auto& w = z.wartosci;
        const auto tekst = [&](int numer, AtrybutZdarzenia a) {
            if (w[a])
                wpis.UstawWartosc(numer, b.tekstyZdarzen.Tekst(a, w[a]), true, 0);
        };
        const auto cenaZdarzenia = [&](int numer, AtrybutZdarzenia a) {
            if (w[a])
                UstawCene(wpis, numer, cena(b.tekstyZdarzen, a, w[a]));
        };
        tekst(5, LiczbaSztuk);
        tekst(1018, Lokalizacja);
        tekst(1021, Opis);
        tekst(32, ZakupData);
        tekst(33, ZakupMiejsce);
        cenaZdarzenia(31, ZakupCena);
        if (z.status == 2) {
            cenaZdarzenia(41, SprzedazCena);
            tekst(42, SprzedazData);
            tekst(43, SprzedazMiejsce);
        }
        if (z.status == 3)
            wpis.UstawWartosc(1020, QStringLiteral("Y"), true, 0);
        const int stopien = z.stopien < 0 || z.stopien > 4 ? 0 : z.stopien;
        const auto wycena = static_cast<AtrybutRekordu>(Wycena1 + stopien);
        if (const char* surowa = wlasny(b, wycena))
            UstawCene(wpis, 21, cena(b.teksty, m_pola.size() + wycena, surowa));
        wpis.UstawWartosc(1019, StopienRzymski(stopien), true, 0);
    }

    // Numbers a built record's entries, gives them the record's files and appends them, in the
    // order a reading on one thread takes these steps: the record's number, its files, then
    // each event's number.
    Przerwa dolacz(WezelXML rekord, Zbudowany& z) {
        const int numer = m_obiekty.NastepnyNumer();
        if (numer == TObiektyPX::BrakNumeru)
            return Przerwa::BrakNumeru;
        std::vector<TPlikM> zdjecia;
        std::vector<TPlikM> dokumenty;
        if (z.zdjecia || z.dokumenty) {
            m_atrybuty.clear();
            rekord.AtrybutySurowe(m_atrybuty);
            if (!CzytajPliki(zdjecia, m_atrybuty, z.zdjecia, "ZDJ", m_folder) ||
                !CzytajPliki(dokumenty, m_atrybuty, z.dokumenty, "DOK", m_folder))
                return Przerwa::Struktura;
        }
        const QString tekstNumeru = z.numerZPola ? QString() : QString::number(numer);
        for (std::unique_ptr<TObiektPX>& wpis : z.wpisy) {
            int numerWpisu = numer;
            if (z.zdarzen) {
                numerWpisu = m_obiekty.NastepnyNumer();
                if (numerWpisu == TObiektyPX::BrakNumeru)
                    return Przerwa::BrakNumeru;
            }
            wpis->UstawNumer(numerWpisu, false);
            if (!z.numerZPola) {
                wpis->ZnajdzWartosc(2)->Tekst = tekstNumeru;
                wpis->UzupelnijIndeksONumer();
            }
            if (!zdjecia.empty())
                wpis->Zdjecia = zdjecia;
            if (!dokumenty.empty())
                wpis->Dokumenty = dokumenty;
            m_sesja.Dodaj(m_obiekty.Dodaj(std::move(wpis)));
            ++m_dm.LiczbaDodanych;
        }
        return z.koniec;
    }

    TDM& m_dm;
    TObiektyPX& m_obiekty;
    QString m_kod;
    bool m_monety;
    int m_opcja;
    QString m_folder;
    std::vector<Pole> m_pola;
    QString m_dzis; // the entry date of every entry without one: the day of the import
    SesjaPlikow m_sesja;
    NazwyAtrybutow m_nazwy;         // the definitions' codes, then AtrybutRekordu
    NazwyAtrybutow m_nazwyZdarzen;  // AtrybutZdarzenia
    AtrybutySuroweXML m_atrybuty;   // of the record whose files are read
};

WezelXML Korzen(const DokumentXML& dokument, const QString& nazwa) {
    for (WezelXML w = dokument.WezelDokumentu().PierwszyElement(); w; w = w.NastepnyElement())
        if (w.Nazwa() == nazwa)
            return w;
    return {};
}

} // namespace

QString CenaZGroszy(const QString& tekst) {
    if (tekst == u"0")
        return {};
    double liczba = 0.0;
    if (!TekstNaLiczbe(tekst, liczba, true))
        return {};
    return BezOdstepow(FormatujLiczbe(liczba * 0.01, 2).trimmed());
}

QString DopiskOstrzezenImportu(QStringList ostrzezenia, std::optional<OdczytKodowania> wybrany) {
    QString dopisek;
    // The reading the user chose ends the lines: told as what it is, not as a fault.
    if (wybrany && !ostrzezenia.isEmpty()) {
        ostrzezenia.removeLast();
        dopisek = QStringLiteral("\n\nPlik przeczytano jako %1, jak wybrano.")
                      .arg(NazwaOdczytu(*wybrany));
    }
    if (ostrzezenia.isEmpty())
        return dopisek;
    dopisek += QStringLiteral("\n\nUwaga: plik nie został przeczytany wiernie, sprawdź "
                              "zaimportowane wpisy:");
    for (const QString& o : ostrzezenia)
        dopisek += QStringLiteral("\n– ") + o;
    return dopisek;
}

QString StopienRzymski(int stopien) {
    // Literals: every entry of an event takes one, and a literal's copy allocates nothing.
    static const QString kStopnie[] = {QStringLiteral("I"), QStringLiteral("II"),
                                       QStringLiteral("III"), QStringLiteral("IV"),
                                       QStringLiteral("V")};
    if (stopien < 0 || stopien > 4)
        return {};
    return kStopnie[stopien];
}

bool ImportujStaraBaze(TDM& dm, KWBaza& baza, const KWModulItem& modul, const QString& plik,
                       const QString& slowo, bool monety, int opcja) {
    TWaitCursor klepsydra;
    dm.LiczbaDodanych = 0;
    dm.OstrzezeniaImportu.clear();
    struct Sprzatanie {
        DokumentXML& d;
        ~Sprzatanie() { d.Wyczysc(); }
    } sprzatanie{dm.XMLDocument};
    const QString blad = QStringLiteral("Błędna struktura pliku XML [") + plik + u']';

    // The records, the bulk of a large file, are parsed on several threads.
    const QString nazwaKorzenia = QStringLiteral("Baza") + slowo;
    const ListaXML rekordy{{nazwaKorzenia.toUtf8(), "Obiekty"}, "Obiekt"};
    WezelXML korzen;
    if (dm.WczytajXML(plik, &rekordy, kNajwiekszyPlikStarejBazy)) {
        korzen = Korzen(dm.XMLDocument, nazwaKorzenia);
        dm.OstrzezeniaImportu = dm.OstrzezeniaOdczytu;
    }
    if (!korzen) {
        // A FIFO, a device or a file far too large is not blamed on its structure.
        interakcja().PokazOstrzezenie(dm.XMLDocument.PlikOdrzucony() ? dm.XMLDocument.Blad()
                                                                     : blad);
        return false;
    }
    const WezelXML obiekty = korzen.Dziecko(QStringLiteral("Obiekty"));
    if (!obiekty)
        return true;

    OknoPostepu postep;
    // After a load in pieces only the document knows every child of the records' parent.
    std::vector<WezelXML> dzieci = dm.XMLDocument.Dzieci(obiekty);
    const int suma = static_cast<int>(dzieci.size());
    std::erase_if(dzieci, [](WezelXML w) { return w.Rodzaj() != RodzajWezlaXML::Element; });
    Czytnik czytnik(dm, baza, modul, plik, monety, opcja);
    switch (czytnik.CzytajRekordy(dzieci, suma, postep)) {
    case Przerwa::Brak:
        break;
    case Przerwa::Struktura:
        interakcja().PokazOstrzezenie(blad);
        return false;
    case Przerwa::BrakNumeru:
        interakcja().PokazOstrzezenie(KomunikatBrakNumeru());
        return false;
    }
    return true;
}
