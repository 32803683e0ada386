#include "model/DMModule.h"

#include "model/Baza.h"
#include "model/Multimedia.h"
#include "model/UTILStrStrList.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/PisarzXML.h"
#include "platform/PlikAtomowy.h"
#include "platform/PlikZwykly.h"
#include "platform/PostepWczytywania.h"
#include "platform/Rownolegle.h"
#include "platform/Skroty.h"
#include "platform/Sterta.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>

std::unique_ptr<TDM> gDM = std::make_unique<TDM>();

namespace {
// The line that tells the user's choice of a reading, among the lines about the reading.
QString OpisWybranegoOdczytu(OdczytKodowania odczyt) {
    return QStringLiteral("plik deklaruje kodowanie UTF-8, a nie da się pewnie rozstrzygnąć, jak "
                          "go przeczytać; przeczytano go jako %1, jak wybrano")
        .arg(NazwaOdczytu(odczyt));
}
} // namespace

QString RaportWczytania::Tekst() const {
    QStringList linie;
    if (!Przerwanie.isEmpty())
        linie << QStringLiteral("Wczytywanie zostało przerwane: %1").arg(Przerwanie);
    if (WybranyOdczyt) {
        const QString wybor = OpisWybranegoOdczytu(*WybranyOdczyt);
        linie << wybor.first(1).toUpper() + wybor.sliced(1) + u'.';
    }
    if (!Odczyt.isEmpty()) {
        linie << QStringLiteral("Plik nie został przeczytany wiernie:");
        for (const QString& o : Odczyt)
            linie << QStringLiteral("– ") + o;
    }
    if (!Pominiete.isEmpty()) {
        linie << QStringLiteral("Pominięto:");
        for (const QString& p : Pominiete)
            linie << QStringLiteral("– ") + p;
    }
    return linie.join(u'\n');
}

namespace {

// --- reading values ------------------------------------------------------------------------

// Integers as the file writes them: decimal, an optional sign; blanks around are tolerated.
std::optional<int> liczba(const char* tekst) {
    if (!tekst)
        return std::nullopt;
    const char* poczatek = tekst;
    while (*poczatek == ' ')
        ++poczatek;
    const char* koniec = poczatek + std::strlen(poczatek);
    while (koniec > poczatek && koniec[-1] == ' ')
        --koniec;
    if (poczatek < koniec && *poczatek == '+')
        ++poczatek;
    int wynik = 0;
    const auto [za, blad] = std::from_chars(poczatek, koniec, wynik);
    if (blad != std::errc() || za != koniec || poczatek == koniec)
        return std::nullopt;
    return wynik;
}

// An entry number as the file gives it: a whole number the numbering can still count on from.
// Numbers above the greatest are refused like any value that does not convert, so that the
// next number made after a load or a merge never overflows.
std::optional<int> numerObiektu(const char* tekst) {
    const auto n = liczba(tekst);
    if (!n || *n > TDM::NajwiekszyNumerObiektu)
        return std::nullopt;
    return n;
}

// Truth values: "true"/"false" in any letter case, or a number (0 is false).
std::optional<bool> prawda(const char* tekst) {
    if (!tekst)
        return std::nullopt;
    if (qstricmp(tekst, "true") == 0)
        return true;
    if (qstricmp(tekst, "false") == 0)
        return false;
    if (const auto n = liczba(tekst))
        return *n != 0;
    return std::nullopt;
}

// The number at the end of an attribute name ("F_1005", "ZDJN_3"), written as the writer
// writes it: decimal without leading zeros. Any other spelling is another attribute.
// Read digit by digit: it is done for every attribute of every entry.
std::optional<int> numerWNazwie(const char* tekst) {
    const bool ujemna = *tekst == '-';
    const char* p = tekst + (ujemna ? 1 : 0);
    if (!*p || (*p == '0' && (p[1] || ujemna)))
        return std::nullopt;
    const std::int64_t granica = ujemna ? -std::int64_t{std::numeric_limits<int>::min()}
                                        : std::int64_t{std::numeric_limits<int>::max()};
    std::int64_t wynik = 0;
    for (; *p; ++p) {
        if (*p < '0' || *p > '9')
            return std::nullopt;
        wynik = wynik * 10 + (*p - '0');
        if (wynik > granica)
            return std::nullopt;
    }
    return static_cast<int>(ujemna ? -wynik : wynik);
}

const char* poPrzedrostku(const char* nazwa, const char* przedrostek) {
    const size_t dlugosc = std::strlen(przedrostek);
    return std::strncmp(nazwa, przedrostek, dlugosc) == 0 ? nazwa + dlugosc : nullptr;
}

QString tekst(const char* utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// The attributes of one element, looked up by name: the elements of types and groupings are
// small, and this keeps "missing" and "present but empty" apart.
class Atrybuty {
public:
    explicit Atrybuty(WezelXML element) { element.AtrybutySurowe(m_atrybuty); }
    const char* operator[](const char* nazwa) const {
        for (const AtrybutSurowyXML& a : m_atrybuty)
            if (std::strcmp(a.nazwa, nazwa) == 0)
                return a.wartosc;
        return nullptr;
    }

private:
    AtrybutySuroweXML m_atrybuty;
};

// A required attribute that is missing or does not convert: the element cannot be read.
struct BrakAtrybutu {
    QString opis;
};

const char* wymagany(const Atrybuty& a, const char* nazwa) {
    const char* w = a[nazwa];
    if (!w)
        throw BrakAtrybutu{QStringLiteral("brak atrybutu „%1”").arg(QLatin1String(nazwa))};
    return w;
}

QString wymaganyTekst(const Atrybuty& a, const char* nazwa) {
    return tekst(wymagany(a, nazwa));
}

int wymaganaLiczba(const Atrybuty& a, const char* nazwa) {
    const char* w = wymagany(a, nazwa);
    const auto n = liczba(w);
    if (!n)
        throw BrakAtrybutu{QStringLiteral("atrybut „%1” nie jest liczbą całkowitą („%2”)")
                               .arg(QLatin1String(nazwa), tekst(w))};
    return *n;
}

bool wymaganaPrawda(const Atrybuty& a, const char* nazwa) {
    const char* w = wymagany(a, nazwa);
    const auto p = prawda(w);
    if (!p)
        throw BrakAtrybutu{QStringLiteral("atrybut „%1” nie jest wartością logiczną („%2”)")
                               .arg(QLatin1String(nazwa), tekst(w))};
    return *p;
}

int opcjonalnaLiczba(const Atrybuty& a, const char* nazwa, int domyslna) {
    return a[nazwa] ? wymaganaLiczba(a, nazwa) : domyslna;
}

// The children of a list element at positions 0..liczba-1. A comment or an instruction takes a
// position like an element does; a count larger than the children ends with the last child.
template <class Dzialanie> void dlaPozycji(WezelXML lista, int liczba, Dzialanie dzialanie) {
    int pozycja = 0;
    for (WezelXML dziecko = lista.PierwszeDziecko(); dziecko && pozycja < liczba;
         dziecko = dziecko.Nastepny(), ++pozycja)
        dzialanie(dziecko, pozycja);
}

bool toElement(WezelXML wezel, const char* nazwa) {
    return wezel.Rodzaj() == RodzajWezlaXML::Element && wezel.Nazwa() == QLatin1String(nazwa);
}

// The top-level element of that name, wherever it stands among the comments, instructions and
// any other elements the parser lets stand beside it.
WezelXML elementGlowny(const DokumentXML& dokument, const char* nazwa) {
    for (WezelXML wezel = dokument.WezelDokumentu().PierwszeDziecko(); wezel;
         wezel = wezel.Nastepny())
        if (toElement(wezel, nazwa))
            return wezel;
    return {};
}

// --- one entry ---------------------------------------------------------------------------------

// What the reader needs of a collection type for its entries, made once per load.
struct TypWczytywany {
    explicit TypWczytywany(KWModulItem* m) : modul(m) {
        // The first definition of a number owns it.
        for (int i = 0; i < modul->LiczbaAtrybutow(); ++i) {
            const TOpisAtr* opis = modul->Atrybut(i);
            zWaluta.push_back(opis->MaWalute());
            if (Pozycja(opis->ID) >= 0)
                continue;
            if (opis->ID >= 0 && opis->ID < kTablica) {
                if (opis->ID >= static_cast<int>(poNumerze.size()))
                    poNumerze.resize(static_cast<size_t>(opis->ID) + 1, -1);
                poNumerze[static_cast<size_t>(opis->ID)] = i;
            } else {
                pozaTablica.insert(opis->ID, i);
            }
        }
    }
    // The position among the definitions of the attribute with this number, -1 for none. Asked
    // for every value of every entry, so the usual numbers (the built-in ones and those from
    // 1001 on) are looked up in a table; the table stays small whatever numbers a file gives.
    int Pozycja(int numer) const {
        if (numer >= 0 && numer < static_cast<int>(poNumerze.size()))
            return poNumerze[static_cast<size_t>(numer)];
        return numer >= 0 && numer < kTablica ? -1 : pozaTablica.value(numer, -1);
    }

    static constexpr int kTablica = 4096;
    KWModulItem* modul = nullptr;
    std::vector<int> poNumerze;  // attribute number -> position, for 0..kTablica-1
    QHash<int, int> pozaTablica; // the other numbers a file may give its definitions
    std::vector<bool> zWaluta;   // by position: the definition carries a currency
};

struct PlikSurowy {
    const char* nazwa = nullptr;
    const char* sciezka = nullptr;
    const char* wydruk = nullptr;
    const char* skrot = nullptr;
};

// The file records of one kind ("ZDJ" or "DOK") of an entry element. The count is the file's
// word, not a size to trust: records are only those the element really holds. Each record takes
// at least two attributes of the element, so no record number beyond the element's attribute
// count can be complete, and nothing is ever allocated for one.
class PlikiSurowe {
public:
    PlikiSurowe(int liczba, qsizetype liczbaAtrybutow)
        : m_maksimum(static_cast<int>(std::min<qsizetype>(std::max(0, liczba), liczbaAtrybutow))) {}

    void Przyjmij(const char* reszta, const char* wartosc) {
        // reszta: "N_3", "P_3", "S_3" or "H_3"
        if (!reszta[0] || reszta[1] != '_')
            return;
        const auto i = numerWNazwie(reszta + 2);
        if (!i || *i < 1 || *i > m_maksimum)
            return;
        if (*i > m_rekordy.size()) {
            // QVarLengthArray grows to exactly the size asked: one record more at a time would
            // move the whole array for every record of an entry with many files.
            if (*i > m_rekordy.capacity())
                m_rekordy.reserve(std::max<qsizetype>(*i, 2 * m_rekordy.capacity()));
            m_rekordy.resize(*i);
        }
        PlikSurowy& r = m_rekordy[*i - 1];
        const char** pole = nullptr;
        switch (reszta[0]) {
        case 'N':
            pole = &r.nazwa;
            break;
        case 'P':
            pole = &r.sciezka;
            break;
        case 'S':
            pole = &r.wydruk;
            break;
        case 'H':
            pole = &r.skrot;
            break;
        default:
            return;
        }
        if (!*pole)
            *pole = wartosc;
    }
    const QVarLengthArray<PlikSurowy, 4>& Rekordy() const { return m_rekordy; }

private:
    int m_maksimum;
    QVarLengthArray<PlikSurowy, 4> m_rekordy;
};

} // namespace

// --- collection types ---------------------------------------------------------------------------

int TDM::CzytajDefinicjeZbioru(WezelXML element, KWModulItem& modul) {
    m_powodDefinicji.clear();
    try {
        const Atrybuty a(element);
        modul.Code = wymaganyTekst(a, "Code");
        // A code names the type's files and settings sections: a blank one names none.
        if (modul.Code.trimmed().isEmpty())
            throw BrakAtrybutu{QStringLiteral("pusty kod zbioru („Code”)")};
        modul.Name = wymaganyTekst(a, "Name");
        modul.NameSingle = wymaganyTekst(a, "NameSingle");
        if (a["ModulID"]) {
            modul.ModulID = tekst(a["ModulID"]);
        } else {
            modul.ModulID = NowyGuid(true);
            NoweIdentyfikatory = true;
        }
        modul.Markable = 1;
        modul.Countable = opcjonalnaLiczba(a, "Countable", modul.Countable);
        modul.Buy = opcjonalnaLiczba(a, "Buy", modul.Buy);
        modul.Sell = opcjonalnaLiczba(a, "Sell", modul.Sell);
        modul.Value = opcjonalnaLiczba(a, "Value", modul.Value);
        modul.Markable = opcjonalnaLiczba(a, "Markable", modul.Markable);
        modul.LastZestawAtrybutow =
            a["LastZestawAtrybutow"] ? tekst(a["LastZestawAtrybutow"]) : QStringLiteral("*");
        modul.OstatniNumerAtrybutu = 1000;

        const WezelXML atrybuty = element.Dziecko(QStringLiteral("Attributes"));
        if (!atrybuty)
            return 1;
        const int liczbaDefinicji = wymaganaLiczba(Atrybuty(atrybuty), "Number");
        dlaPozycji(atrybuty, liczbaDefinicji, [&](WezelXML item, int) {
            if (!toElement(item, "Item"))
                return;
            const Atrybuty d(item);
            auto opis = std::make_unique<TOpisAtr>();
            opis->ID = wymaganaLiczba(d, "ID");
            opis->Name = wymaganyTekst(d, "Name");
            opis->Group = wymaganyTekst(d, "Group");
            opis->Type = wymaganyTekst(d, "Type");
            opis->Precision = wymaganaLiczba(d, "Precision");
            opis->Width = wymaganaLiczba(d, "Width");
            opis->OnList = wymaganaLiczba(d, "OnList");
            opis->Align = wymaganyTekst(d, "Align");
            opis->Lookup = wymaganaLiczba(d, "Lookup");
            opis->MemoNumLines = opcjonalnaLiczba(d, "MemoNumLines", opis->MemoNumLines);
            opis->Unique = opcjonalnaLiczba(d, "Unique", opis->Unique);
            opis->Dictionary = wymaganaLiczba(d, "Dictionary");
            if (d["DictionaryValue"])
                opis->UstawTekstSlownika(tekst(d["DictionaryValue"]));
            opis->ComplexAtr1 = opcjonalnaLiczba(d, "ComplexAtr1", -1);
            opis->ComplexAtr2 = opcjonalnaLiczba(d, "ComplexAtr2", -1);
            opis->ComplexAtr3 = opcjonalnaLiczba(d, "ComplexAtr3", -1);
            opis->Common = wymaganaPrawda(d, "Common");
            opis->SubTitle = d["SubTitle"] ? wymaganaPrawda(d, "SubTitle") : false;
            opis->ImportCode = tekst(d["ImportCode"]);
            opis->ImportPrice = tekst(d["ImportPrice"]);
            if (opis->ID > modul.OstatniNumerAtrybutu)
                modul.OstatniNumerAtrybutu = opis->ID;
            modul.Atrybuty.Dodaj(std::move(opis));
        });
        return 1;
    } catch (const BrakAtrybutu& brak) {
        m_powodDefinicji = brak.opis;
        return -10;
    }
}

namespace {

// Where a collection type is written: an element of a document (a template) or the stream of the
// database file. Both take attributes of the current element and open and close children.
class CelXML {
public:
    virtual ~CelXML() = default;
    virtual void Atrybut(const char* nazwa, QStringView wartosc) = 0;
    virtual void Atrybut(const char* nazwa, qint64 liczba) = 0;
    virtual void Otworz(const char* nazwa) = 0;
    virtual void Zamknij() = 0;
};

class CelDokumentu : public CelXML {
public:
    explicit CelDokumentu(WezelXML element) { m_stos.push_back(element); }
    void Atrybut(const char* nazwa, QStringView wartosc) override {
        m_stos.back().DopiszAtrybut(nazwa, wartosc.toUtf8());
    }
    void Atrybut(const char* nazwa, qint64 liczba) override {
        m_stos.back().DopiszAtrybut(nazwa, QByteArray::number(liczba));
    }
    void Otworz(const char* nazwa) override { m_stos.push_back(m_stos.back().DodajDziecko(nazwa)); }
    void Zamknij() override { m_stos.pop_back(); }

private:
    std::vector<WezelXML> m_stos;
};

class CelPisarza : public CelXML {
public:
    explicit CelPisarza(PisarzXML& pisarz) : m_pisarz(pisarz) {}
    void Atrybut(const char* nazwa, QStringView wartosc) override {
        m_pisarz.Atrybut(nazwa, wartosc);
    }
    void Atrybut(const char* nazwa, qint64 liczba) override { m_pisarz.Atrybut(nazwa, liczba); }
    void Otworz(const char* nazwa) override { m_pisarz.OtworzElement(nazwa); }
    void Zamknij() override { m_pisarz.ZamknijElement(); }

private:
    PisarzXML& m_pisarz;
};

// The attributes of a type and its "Attributes" child, in the order the format fixes.
void zapiszDefinicje(CelXML& cel, const KWModulItem& modul) {
    cel.Atrybut("Code", modul.Code);
    cel.Atrybut("Name", modul.Name);
    cel.Atrybut("NameSingle", modul.NameSingle);
    cel.Atrybut("Countable", modul.Countable);
    cel.Atrybut("Markable", modul.Markable);
    cel.Atrybut("Buy", modul.Buy);
    cel.Atrybut("Sell", modul.Sell);
    cel.Atrybut("Value", modul.Value);
    cel.Atrybut("ModulID", modul.ModulID);
    cel.Atrybut("LastZestawAtrybutow", modul.LastZestawAtrybutow);

    cel.Otworz("Attributes");
    cel.Atrybut("Number", modul.LiczbaAtrybutow());
    const QString prawdaTekst = QStringLiteral("true");
    const QString falszTekst = QStringLiteral("false");
    for (const TOpisAtr* opis : modul.Atrybuty) {
        cel.Otworz("Item");
        cel.Atrybut("ID", opis->ID);
        cel.Atrybut("Name", opis->Name);
        cel.Atrybut("Group", opis->Group);
        cel.Atrybut("Type", opis->Type);
        cel.Atrybut("Precision", opis->Precision);
        cel.Atrybut("Width", opis->Width);
        cel.Atrybut("OnList", opis->OnList);
        cel.Atrybut("Align", opis->Align);
        cel.Atrybut("Lookup", opis->Lookup);
        cel.Atrybut("MemoNumLines", opis->MemoNumLines);
        cel.Atrybut("Unique", opis->Unique);
        cel.Atrybut("Dictionary", opis->Dictionary);
        QString slownik;
        for (const QString& wartosc : opis->DictionaryValue)
            slownik += wartosc + QStringLiteral("\r\n");
        cel.Atrybut("DictionaryValue", slownik);
        cel.Atrybut("ComplexAtr1", opis->ComplexAtr1);
        cel.Atrybut("ComplexAtr2", opis->ComplexAtr2);
        cel.Atrybut("ComplexAtr3", opis->ComplexAtr3);
        cel.Atrybut("Common", opis->Common ? prawdaTekst : falszTekst);
        cel.Atrybut("SubTitle", opis->SubTitle ? prawdaTekst : falszTekst);
        cel.Atrybut("ImportCode", opis->ImportCode);
        cel.Atrybut("ImportPrice", opis->ImportPrice);
        cel.Zamknij();
    }
    cel.Zamknij();
}

} // namespace

void TDM::ZapiszDefinicjeZbioru(WezelXML element, const KWModulItem& modul) {
    CelDokumentu cel(element);
    zapiszDefinicje(cel, modul);
}

bool TDM::KodZajety(const KWBaza& baza, const QString& kod) {
    if (baza.ZnajdzModul(kod))
        return true;
    const QString plik = BezpiecznaNazwaPliku(kod);
    for (const KWModulItem* modul : baza.Moduly)
        if (BezpiecznaNazwaPliku(modul->Code) == plik)
            return true;
    return false;
}

QString TDM::NowyPrzyrostekKodu(const KWBaza& baza, const QString& kod) {
    int n = 0;
    QString kandydat = kod;
    while (KodZajety(baza, kandydat))
        kandydat = kod + u'_' + QString::number(++n);
    return u'_' + QString::number(n);
}

// --- the database file --------------------------------------------------------------------------

namespace {

// One entry element read, before it joins the list.
struct ObiektZbudowany {
    std::unique_ptr<TObiektPX> obiekt; // nullptr until the number has been read
    bool bezTypu = false;              // no type has the entry's code: it is left out
    bool noweId = false;               // the entry got an identifier of its own
};

// The scratch space of one reading thread: an element's attributes sorted by kind, and the
// hashes of files read so far.
struct BuforyCzytania {
    struct Wartosc {
        int numer;
        const char* tekst;
    };
    AtrybutySuroweXML atrybuty;
    AtrybutySuroweXML plikiZdj; // "N_1", "P_1"... of the "ZDJ…" attributes
    AtrybutySuroweXML plikiDok;
    QVarLengthArray<Wartosc, 64> wartosci;
    QVarLengthArray<Wartosc, 8> waluty;
    std::vector<const char*> naDefinicje;
    QHash<QString, QString> skroty; // resolved path -> hash, "" for a file that cannot be read
};

// Reads the entry elements of "Objects" into the entry list. One pass over each element's
// attributes; the values are then taken in the order of the type's definitions. Building an
// entry (Zbuduj) touches nothing shared unless merging, so that a load may build on several
// threads; joining it to the list (Dolacz) is done in file order on the calling thread.
class CzytnikObiektow {
public:
    CzytnikObiektow(TDM& dm, TObiektyPX& obiekty, bool scalanie, const UTILStrStrList& mapaKodow,
                    const QString& folderScalanych)
        : m_dm(dm), m_obiekty(obiekty), m_scalanie(scalanie), m_mapaKodow(mapaKodow),
          m_folderScalanych(folderScalanych) {
        // A merge looks for the content of every file it takes in among all records.
        if (scalanie)
            m_sesjaPlikow.emplace(*gBaza);
        for (KWModulItem* modul : gBaza->Moduly) {
            if (m_typy.contains(modul->Code))
                continue; // the first type of a code owns its entries
            m_typy.insert(modul->Code, TypWczytywany(modul));
        }
    }

    bool Scalanie() const { return m_scalanie; }

    // Reads one "Item" on the calling thread and joins it to the list; throws BrakAtrybutu when
    // a required attribute is missing.
    void Czytaj(WezelXML item) {
        ObiektZbudowany zbudowany;
        try {
            Zbuduj(item, m_bufory, zbudowany);
        } catch (const BrakAtrybutu&) {
            DolaczNieudany(zbudowany);
            throw;
        }
        Dolacz(std::move(zbudowany));
    }

    // Reads one "Item" into `wynik`; throws BrakAtrybutu when a required attribute is missing,
    // with `wynik` as far as it came (DolaczNieudany). Without a merge it writes only to `b` and
    // `wynik` and may run on any thread.
    void Zbuduj(WezelXML item, BuforyCzytania& b, ObiektZbudowany& wynik) {
        item.AtrybutySurowe(b.atrybuty);
        const char* id = nullptr;
        const char* objectId = nullptr;
        const char* kod = nullptr;
        const char* kodI = nullptr;
        const char* zdj = nullptr;
        const char* dok = nullptr;
        b.wartosci.clear();
        b.waluty.clear();
        b.plikiZdj.clear();
        b.plikiDok.clear();
        for (const AtrybutSurowyXML& a : b.atrybuty) {
            const char* n = a.nazwa;
            // Values are nearly all of an element: they are told apart by their first letters.
            if (n[0] == 'F' && n[1] == '_') {
                const bool waluta = n[2] == 'W' && n[3] == '_';
                if (const auto numer = numerWNazwie(n + (waluta ? 4 : 2))) {
                    if (waluta)
                        b.waluty.append({*numer, a.wartosc});
                    else
                        b.wartosci.append({*numer, a.wartosc});
                }
            } else if (const char* zdjecie = poPrzedrostku(n, "ZDJ"); zdjecie && *zdjecie) {
                b.plikiZdj.append({zdjecie, a.wartosc});
            } else if (const char* dokument = poPrzedrostku(n, "DOK"); dokument && *dokument) {
                b.plikiDok.append({dokument, a.wartosc});
            } else if (!id && std::strcmp(n, "ID") == 0) {
                id = a.wartosc;
            } else if (!objectId && std::strcmp(n, "ObjectID") == 0) {
                objectId = a.wartosc;
            } else if (!kod && std::strcmp(n, "KOD") == 0) {
                kod = a.wartosc;
            } else if (!kodI && std::strcmp(n, "KOD_I") == 0) {
                kodI = a.wartosc;
            } else if (!zdj && std::strcmp(n, "ZDJ") == 0) {
                zdj = a.wartosc;
            } else if (!dok && std::strcmp(n, "DOK") == 0) {
                dok = a.wartosc;
            }
        }

        if (!id)
            throw BrakAtrybutu{QStringLiteral("obiekt bez atrybutu „ID”")};
        const auto numer = numerObiektu(id);
        if (!numer)
            throw BrakAtrybutu{
                QStringLiteral("„ID” obiektu nie jest poprawnym numerem („%1”)").arg(tekst(id))};

        // Owned by no list until it joins one: building tells the list of no change.
        wynik.obiekt =
            std::make_unique<TObiektPX>(nullptr, objectId ? tekst(objectId) : NowyGuid(true));
        TObiektPX& obiekt = *wynik.obiekt;
        obiekt.ID = *numer;
        wynik.noweId = !objectId;
        if (kodI)
            obiekt.KOD_I = tekst(kodI);
        if (m_scalanie) {
            // Numbered on only as far as a load of the saved file will accept.
            const int nowy = m_obiekty.NastepnyNumer();
            if (nowy == TObiektyPX::BrakNumeru)
                throw BrakAtrybutu{QStringLiteral("brak wolnych numerów obiektów (ostatni: %1)")
                                       .arg(m_obiekty.OstatniNumer)};
            obiekt.ID = nowy;
            obiekt.ObjectID = NowyGuid(true);
            wynik.noweId = true;
        }
        if (kod)
            obiekt.KOD = tekst(kod);
        if (m_scalanie) {
            obiekt.KOD = m_mapaKodow.Wartosc(obiekt.KOD);
            ++m_dm.DodaneObiekty;
        }

        const auto typ = m_typy.constFind(obiekt.KOD);
        if (typ == m_typy.cend()) {
            wynik.bezTypu = true;
            return;
        }
        // The entries of a type share its code's text: one string for all of them, and runs over
        // entries tell the type of the next one at a glance.
        obiekt.KOD = typ.key();
        czytajWartosci(obiekt, *typ, b);

        // The files are read whole before any is taken into the store, so that a record that
        // cannot be read discards the entry without copying anything.
        const auto zdjecia = czytajPliki(zdj, "ZDJ", b.plikiZdj, b);
        const auto dokumenty = czytajPliki(dok, "DOK", b.plikiDok, b);
        obiekt.Zdjecia = przyjmijPliki(zdjecia, b);
        obiekt.Dokumenty = przyjmijPliki(dokumenty, b);

        obiekt.BudujIndeks();
    }

    // Joins an entry built by Zbuduj to the list; on the calling thread, in file order.
    void Dolacz(ObiektZbudowany zbudowany) {
        DolaczNieudany(zbudowany);
        if (zbudowany.bezTypu) {
            ++m_bezTypu[zbudowany.obiekt->KOD];
            return;
        }
        TObiektPX* dodany = m_obiekty.Dodaj(std::move(zbudowany.obiekt));
        if (m_sesjaPlikow)
            m_sesjaPlikow->Dodaj(dodany);
    }

    // What an entry read in part leaves behind, as it did when reading stopped at its error:
    // its number counts for the highest one, a new identifier is noted.
    void DolaczNieudany(const ObiektZbudowany& zbudowany) {
        if (zbudowany.noweId)
            m_dm.NoweIdentyfikatory = true;
        if (!m_scalanie && zbudowany.obiekt && zbudowany.obiekt->ID > m_obiekty.OstatniNumer)
            m_obiekty.OstatniNumer = zbudowany.obiekt->ID;
    }

    // Entries dropped because no type has their code, by code.
    const QHash<QString, int>& BezTypu() const { return m_bezTypu; }
    // The names of the merged database's files that could not be taken in, each once.
    const QStringList& Nieprzejete() const { return m_nieprzejete; }

private:
    using Wartosc = BuforyCzytania::Wartosc;

    void czytajWartosci(TObiektPX& obiekt, const TypWczytywany& typ, BuforyCzytania& b) {
        // Each definition takes the first value of its number; values of numbers the type does
        // not define are not read.
        b.naDefinicje.assign(static_cast<size_t>(typ.modul->LiczbaAtrybutow()), nullptr);
        int liczbaWartosci = 0;
        for (const Wartosc& w : b.wartosci) {
            const int pozycja = typ.Pozycja(w.numer);
            if (pozycja >= 0 && !b.naDefinicje[static_cast<size_t>(pozycja)]) {
                b.naDefinicje[static_cast<size_t>(pozycja)] = w.tekst;
                ++liczbaWartosci;
            }
        }
        obiekt.Wartosci.Rezerwuj(liczbaWartosci);
        for (int i = 0; i < typ.modul->LiczbaAtrybutow(); ++i) {
            const char* t = b.naDefinicje[static_cast<size_t>(i)];
            if (!t)
                continue;
            const TOpisAtr* opis = typ.modul->Atrybut(i);
            int waluta = 0;
            if (typ.zWaluta[static_cast<size_t>(i)]) {
                for (const Wartosc& w : b.waluty)
                    if (w.numer == opis->ID) {
                        waluta = liczba(w.tekst).value_or(0);
                        break;
                    }
            }
            // Made in place: the entry belongs to no list yet, so there is nobody to tell.
            TDaneAtr wartosc;
            wartosc.NumerAtrybutu = opis->ID;
            wartosc.Tekst = tekst(t);
            wartosc.UstawWalute(waluta);
            obiekt.Wartosci.Dodaj(std::move(wartosc));
        }
    }

    // `atrybuty`: the element's attributes named by `rodzaj` and more, with the rest of the name.
    QVarLengthArray<PlikSurowy, 4> czytajPliki(const char* licznik, const char* rodzaj,
                                               const AtrybutySuroweXML& atrybuty,
                                               const BuforyCzytania& b) {
        if (!licznik)
            return {};
        const auto liczbaPlikow = liczba(licznik);
        if (!liczbaPlikow)
            throw BrakAtrybutu{QStringLiteral("„%1” obiektu nie jest liczbą („%2”)")
                                   .arg(QLatin1String(rodzaj), tekst(licznik))};
        PlikiSurowe pliki(*liczbaPlikow, b.atrybuty.size());
        for (const AtrybutSurowyXML& a : atrybuty)
            pliki.Przyjmij(a.nazwa, a.wartosc);
        // Every record up to the count must be there, name and path; the first one missing is
        // the error (so a count far beyond the records costs nothing).
        for (int i = 0; i < *liczbaPlikow; ++i) {
            const PlikSurowy* r = i < pliki.Rekordy().size() ? &pliki.Rekordy()[i] : nullptr;
            if (!r || !r->nazwa || !r->sciezka)
                throw BrakAtrybutu{
                    QStringLiteral("brak atrybutu „%1%2_%3”")
                        .arg(QLatin1String(rodzaj), QLatin1String(!r || !r->nazwa ? "N" : "P"))
                        .arg(i + 1)};
        }
        return pliki.Rekordy();
    }

    std::vector<TPlikM> przyjmijPliki(const QVarLengthArray<PlikSurowy, 4>& surowe,
                                      BuforyCzytania& b) {
        std::vector<TPlikM> pliki;
        pliki.reserve(static_cast<size_t>(surowe.size()));
        for (const PlikSurowy& s : surowe) {
            TPlikM plik{tekst(s.sciezka), tekst(s.nazwa), tekst(s.wydruk), tekst(s.skrot)};
            if (m_scalanie)
                przyjmijScalany(plik);
            else
                uzupelnijSkrot(plik, b);
            pliki.push_back(std::move(plik));
        }
        return pliki;
    }

    // The hash of a file read once per load, however many records without a hash share it.
    static QString skrotPliku(const QString& sciezka, BuforyCzytania& b) {
        auto it = b.skroty.constFind(sciezka);
        if (it == b.skroty.cend())
            it = b.skroty.insert(sciezka, Sha256Pliku(sciezka));
        return *it;
    }

    // As TPlikM::UzupelnijSkrot without force: a file that cannot be read leaves the hash empty.
    static void uzupelnijSkrot(TPlikM& plik, BuforyCzytania& b) {
        if (plik.Skrot.isEmpty())
            plik.Skrot = skrotPliku(PelnaSciezkaPliku(plik, true), b);
    }

    // A record of the merged database: its "#" file lies in that database's media folder and is
    // taken into ours.
    void przyjmijScalany(TPlikM& plik) {
        ++m_dm.DodanePliki;
        if (!CzyPlikWMultimediach(plik.Sciezka)) {
            uzupelnijSkrot(plik, m_bufory);
            return;
        }
        const QString zrodlo = PelnaSciezkaPliku(plik, true, m_folderScalanych);
        if (zrodlo.isEmpty()) {
            nieprzejety(plik); // a name that would lead out of the folder: treated as missing
            return;
        }
        // Taking the file in hashes it and gives the record that hash; only a record left
        // pointing at the source needs one of its own.
        TPlikM przyjety = plik;
        if (DodajPlikDoMultimediow(przyjety, zrodlo, false, true, true)) {
            plik = przyjety;
            return;
        }
        nieprzejety(plik);
        plik.Sciezka = zrodlo;
        if (plik.Skrot.isEmpty())
            plik.Skrot = skrotPliku(zrodlo, m_bufory);
    }

    void nieprzejety(const TPlikM& plik) {
        const QString nazwa = plik.Sciezka.mid(1);
        if (!m_nieprzejeteZbior.contains(nazwa)) {
            m_nieprzejeteZbior.insert(nazwa);
            m_nieprzejete.append(nazwa);
        }
    }

    TDM& m_dm;
    TObiektyPX& m_obiekty;
    bool m_scalanie;
    const UTILStrStrList& m_mapaKodow;
    QString m_folderScalanych;
    QHash<QString, TypWczytywany> m_typy;
    QHash<QString, int> m_bezTypu;
    BuforyCzytania m_bufory; // of the calling thread
    std::optional<SesjaPlikow> m_sesjaPlikow;
    QStringList m_nieprzejete;
    QSet<QString> m_nieprzejeteZbior;
};

BrakAtrybutu naPozycji(const BrakAtrybutu& brak, qsizetype pozycja) {
    return BrakAtrybutu{QStringLiteral("obiekt na pozycji %1: %2").arg(pozycja + 1).arg(brak.opis)};
}

// Entries a thread builds at a time; a file of fewer than two such runs is read on the calling
// thread alone.
constexpr qsizetype kNajmniejszyOdcinek = 512;

// Reads the list's children at positions 0..liczba-1, reporting each position as it is taken.
// Without a merge the entries are built on several threads, going through the
// elements side by side in short runs dealt in turn, while the calling thread joins them to the
// list in file order as they come and keeps the progress shown: the list, the report and the
// progress figures are those of a reading on one thread. Throws BrakAtrybutu (naming the position)
// at the first element that cannot be read, with the entries before it in the list.
void czytajObiekty(CzytnikObiektow& czytnik, DokumentXML& dokument, WezelXML lista, int liczba,
                   OknoPostepu& postep) {
    std::vector<WezelXML> elementy = dokument.Dzieci(lista);
    elementy.resize(std::min(elementy.size(), static_cast<size_t>(std::max(liczba, 0))));
    const qsizetype n = static_cast<qsizetype>(elementy.size());

    const auto naMiejscu = [&] {
        for (qsizetype p = 0; p < n; ++p) {
            postep.Postep(1, static_cast<int>(p + 1), liczba);
            if (!toElement(elementy[static_cast<size_t>(p)], "Item"))
                continue;
            try {
                czytnik.Czytaj(elementy[static_cast<size_t>(p)]);
            } catch (const BrakAtrybutu& brak) {
                throw naPozycji(brak, p);
            }
        }
    };
    // A merge numbers, copies and hashes in file order as it goes.
    if (czytnik.Scalanie()) {
        naMiejscu();
        return;
    }

    struct Miejsce {
        ObiektZbudowany zbudowany;
        std::optional<BrakAtrybutu> brak;
        std::exception_ptr wyjatek;
    };
    std::vector<Miejsce> miejsca(static_cast<size_t>(n));
    // A run of elements is told done once, when it is built to its end or to an element that
    // cannot be read: the calling thread, close behind the threads, waits once per run.
    const qsizetype odcinki = (n + kNajmniejszyOdcinek - 1) / kNajmniejszyOdcinek;
    const auto gotowe =
        std::make_unique<std::atomic<unsigned char>[]>(static_cast<size_t>(odcinki));
    // Elements past the first that cannot be read are not needed: runs stop at it.
    std::atomic<qsizetype> pierwszyBlad{n};

    // Each pool thread keeps its buffers from one run to its next.
    std::vector<BuforyCzytania> buforyWatkow(static_cast<size_t>(LiczbaWatkow()));
    const auto buduj = [&](qsizetype od, qsizetype doKonca, int watek) {
        BuforyCzytania& bufory = buforyWatkow.at(static_cast<size_t>(watek));
        for (qsizetype p = od; p < doKonca && p <= pierwszyBlad.load(std::memory_order_relaxed);
             ++p) {
            Miejsce& miejsce = miejsca[static_cast<size_t>(p)];
            const WezelXML element = elementy[static_cast<size_t>(p)];
            if (toElement(element, "Item")) {
                try {
                    czytnik.Zbuduj(element, bufory, miejsce.zbudowany);
                } catch (const BrakAtrybutu& brak) {
                    miejsce.brak = brak;
                } catch (...) {
                    miejsce.wyjatek = std::current_exception();
                }
            }
            if (miejsce.brak || miejsce.wyjatek) {
                qsizetype pierwszy = pierwszyBlad.load(std::memory_order_relaxed);
                while (p < pierwszy && !pierwszyBlad.compare_exchange_weak(pierwszy, p))
                    ;
                break;
            }
        }
        std::atomic<unsigned char>& odcinek = gotowe[static_cast<size_t>(od / kNajmniejszyOdcinek)];
        odcinek.store(1, std::memory_order_release);
        odcinek.notify_one();
    };
    const auto dolaczaj = [&] {
        for (qsizetype p = 0; p < n; ++p) {
            if (p % kNajmniejszyOdcinek == 0) {
                gotowe[static_cast<size_t>(p / kNajmniejszyOdcinek)].wait(
                    0, std::memory_order_acquire);
                // Every run before this one is built: what the file held of them can go.
                dokument.ZwolnijPrzed(elementy[static_cast<size_t>(p)]);
            }
            postep.Postep(1, static_cast<int>(p + 1), liczba);
            Miejsce& miejsce = miejsca[static_cast<size_t>(p)];
            if (miejsce.wyjatek)
                std::rethrow_exception(miejsce.wyjatek);
            if (miejsce.brak) {
                czytnik.DolaczNieudany(miejsce.zbudowany);
                throw naPozycji(*miejsce.brak, p);
            }
            if (miejsce.zbudowany.obiekt)
                czytnik.Dolacz(std::move(miejsce.zbudowany));
        }
    };
    // The threads' heaps are made for hundreds of megabytes: in steps, not page by page.
    const DuzeKrokiSterty duzeKroki;
    if (RownolegleOdcinkiObok(n, kNajmniejszyOdcinek, buduj, dolaczaj) == 0)
        naMiejscu();
}

} // namespace

bool TDM::WczytajXML(const QString& sciezka, const ListaXML* lista, qint64 najwiecej,
                     const OpisMiejscaXML& opis) {
    OstrzezeniaOdczytu.clear();
    WybranyOdczyt.reset();
    const auto wczytaj = [&](std::optional<OdczytKodowania> odczyt) {
        XMLDocument.UstawOdczyt(odczyt);
        const bool wczytany = lista ? XMLDocument.WczytajPlik(sciezka, *lista, najwiecej)
                                    : XMLDocument.WczytajPlik(sciezka, najwiecej);
        XMLDocument.UstawOdczyt(std::nullopt);
        return wczytany;
    };
    if (!wczytaj(std::nullopt))
        return false;
    OstrzezeniaOdczytu = XMLDocument.Ostrzezenia(opis);
    if (!XMLDocument.OdczytNiepewny())
        return true;
    // The other reading, whole, beside the first: where they first differ is what the user
    // judges by. Where it is no XML or reads the same, there is nothing to choose.
    const RozstrzygniecieKodowania r = *XMLDocument.Odczyt();
    DokumentXML inny;
    inny.UstawOdczyt(r.inny);
    if (!inny.WczytajPlik(sciezka, najwiecej))
        return true;
    const std::optional<RoznicaXML> roznica = DokumentXML::PierwszaRoznica(XMLDocument, inny);
    if (!roznica)
        return true;
    const QString miejsce =
        opis ? opis(roznica->miejsce) : XMLDocument.OpisMiejsca(roznica->miejsce);
    const QString tekst =
        QStringLiteral("Plik [%1] deklaruje kodowanie UTF-8, ale nie da się pewnie rozstrzygnąć, "
                       "jak go przeczytać.\n\n%2:\n– jako %3: „%4”\n– jako %5: „%6”\n\n"
                       "Który odczyt jest właściwy? Plik pozostanie taki, jaki jest, do "
                       "pierwszego zapisu danych.")
            .arg(sciezka, miejsce, NazwaOdczytu(r.odczyt), roznica->wartosc, NazwaOdczytu(r.inny),
                 roznica->inna);
    const int wybor =
        interakcja().PytanieZPrzyciskami(QStringLiteral("Kodowanie pliku"), tekst,
                                         {QStringLiteral("Jako %1").arg(NazwaOdczytu(r.odczyt)),
                                          QStringLiteral("Jako %1").arg(NazwaOdczytu(r.inny))});
    OdczytKodowania wybrany = r.odczyt;
    if (wybor == 1) {
        inny.Wyczysc();
        if (!wczytaj(r.inny))
            return false;
        wybrany = r.inny;
    }
    // The reading is now the user's: its line says so in place of the doubt.
    OstrzezeniaOdczytu = XMLDocument.OstrzezeniaZastapien(opis);
    OstrzezeniaOdczytu << OpisWybranegoOdczytu(wybrany);
    WybranyOdczyt = wybrany;
    return true;
}

namespace {
// A place of the database file as the user knows it: the entry by its number and name, the
// attribute by its caption in the file's type (or the built-in attributes).
QString OpisMiejscaBazy(const DokumentXML& dokument, const MiejsceXML& miejsce) {
    const WezelXML e = miejsce.element;
    // After a load in pieces only the document knows the parent of most entries.
    if (!e || e.Nazwa() != u"Item" || dokument.Rodzic(e).Nazwa() != u"Objects")
        return dokument.OpisMiejsca(miejsce);
    QString opis = QStringLiteral("obiekt nr %1").arg(e.Atrybut(QStringLiteral("ID")));
    if (const QString nazwa = e.Atrybut(QStringLiteral("F_1")); !nazwa.isEmpty())
        opis += QStringLiteral(" „%1”").arg(nazwa);
    if (miejsce.atrybut.isEmpty())
        return opis;
    QString nazwa = miejsce.atrybut;
    bool liczba = false;
    const int numer = miejsce.atrybut.startsWith(u"F_")
                          ? QStringView(miejsce.atrybut).sliced(2).toInt(&liczba)
                          : 0;
    if (liczba) {
        const QString kod = e.Atrybut(QStringLiteral("KOD"));
        const WezelXML typy = elementGlowny(dokument, "Database").Dziecko(QStringLiteral("Types"));
        for (WezelXML t = typy.PierwszyElement(); t; t = t.NastepnyElement())
            if (t.Atrybut(QStringLiteral("Code")) == kod)
                for (WezelXML a = t.Dziecko(QStringLiteral("Attributes")).PierwszyElement(); a;
                     a = a.NastepnyElement())
                    if (a.Atrybut(QStringLiteral("ID")).toInt() == numer)
                        nazwa = a.Atrybut(QStringLiteral("Name"));
        if (nazwa == miejsce.atrybut) {
            KWModulItem wbudowane;
            wbudowane.DodajAtrybutySystemowe(true);
            if (const TOpisAtr* atrybut = wbudowane.ZnajdzAtrybut(numer))
                nazwa = atrybut->Name;
        }
    }
    return opis + QStringLiteral(", atrybut „%1”").arg(nazwa);
}
} // namespace

bool TDM::WczytajBazeXML(const QString& sciezka, TObiektyPX* obiekty, bool scalanie) {
    NoweIdentyfikatory = false;
    DodanePliki = DodaneObiekty = DodaneZbiory = 0;
    Raport = {};

    // What the path names is told before anything is read: a folder, a FIFO (whose opening
    // would wait for a writer) or a device is no database.
    if (!SprawdzPlikZwykly(sciezka, &Raport.Przerwanie))
        return false;
    const QFileInfo plik(sciezka);
    const qint64 rozmiar = plik.size();
    if (rozmiar <= 10) {
        Raport.Przerwanie = rozmiar == 0
                                ? QStringLiteral("plik „%1” jest pusty").arg(sciezka)
                                : QStringLiteral("plik „%1” jest za krótki (%2 B), by zawierał "
                                                 "bazę danych")
                                      .arg(sciezka)
                                      .arg(rozmiar);
        return false;
    }
    // The user's own database has no ceiling (a million entries come to about a gigabyte);
    // another database merged into it has that of the imports, and one larger is refused at
    // once, before a byte of it is read.
    const qint64 najwiecej = scalanie ? kNajwiekszyPlikImportu : kBezLimituPliku;
    // The entries, the bulk of a large file, are parsed on several threads.
    static const ListaXML kObiekty{{"Database", "Objects"}, "Item"};
    const auto opis = [this](const MiejsceXML& m) {
        return OpisMiejscaBazy(XMLDocument, m);
    };
    if (!WczytajXML(sciezka, &kObiekty, najwiecej, opis)) {
        Raport.Przerwanie = XMLDocument.Blad();
        return false;
    }
    // Damaged bytes were replaced, or the reading was not beyond doubt: the load is incomplete.
    // A reading the user chose is told apart: in it the file may be read whole.
    Raport.WybranyOdczyt = WybranyOdczyt;
    Raport.Odczyt = WybranyOdczyt ? XMLDocument.OstrzezeniaZastapien(opis) : OstrzezeniaOdczytu;
    // Nothing reads the document once the load is over, whichever way it ends: the memory of a
    // large file is given back at once rather than held until the next XML file.
    struct Zamkniecie {
        DokumentXML& dokument;
        ~Zamkniecie() { dokument.Wyczysc(); }
    } zamkniecie{XMLDocument};
    const WezelXML baza = elementGlowny(XMLDocument, "Database");
    if (!baza) {
        const QString komunikat = QStringLiteral("Błędna struktura pliku XML [%1]").arg(sciezka);
        interakcja().PokazOstrzezenie(komunikat);
        Raport.Przerwanie = komunikat;
        return false;
    }

    const Atrybuty atrybutyBazy(baza);
    if (!scalanie) {
        gBaza->Wyczysc();
        const char* ostatni = atrybutyBazy["ID"];
        const auto numer = numerObiektu(ostatni);
        obiekty->OstatniNumer = numer.value_or(100000);
        if (ostatni && !numer)
            Raport.Pominiete << QStringLiteral("numer ostatniego obiektu („ID” bazy danych) nie "
                                               "jest poprawnym numerem („%1”); przyjęto 100000")
                                    .arg(tekst(ostatni));
        gBaza->GUID = atrybutyBazy["GUID"] ? tekst(atrybutyBazy["GUID"]) : NowyGuid(false);
    }

    // Collection types.
    UTILStrStrList mapaKodow;
    const WezelXML typy = baza.Dziecko(QStringLiteral("Types"));
    for (WezelXML element = typy.PierwszeDziecko(); element; element = element.Nastepny()) {
        if (!toElement(element, "Type"))
            continue;
        auto modul = std::make_unique<KWModulItem>();
        if (CzytajDefinicjeZbioru(element, *modul) != 1) {
            const QString nazwa = modul->Name.isEmpty() ? modul->Code : modul->Name;
            Raport.Pominiete << QStringLiteral("zbiór „%1” (kod „%2”): %3")
                                    .arg(nazwa, modul->Code, m_powodDefinicji);
            continue;
        }
        modul->DodajAtrybutySystemowe(false);
        const QString kodZPliku = modul->Code;
        if (KodZajety(*gBaza, modul->Code)) {
            const QString przyrostek = NowyPrzyrostekKodu(*gBaza, modul->Code);
            modul->Code += przyrostek;
            modul->Name += przyrostek;
            modul->ModulID = NowyGuid(true);
        }
        mapaKodow.Dodaj(kodZPliku, modul->Code);
        gBaza->DodajModul(std::move(modul));
        ++DodaneZbiory;
    }

    bool udane = true;
    OknoPostepu postep;
    const QString folderScalanych =
        scalanie ? plik.absolutePath() + QStringLiteral("/Multimedia/") : QString();
    CzytnikObiektow czytnik(*this, *obiekty, scalanie, mapaKodow, folderScalanych);
    const WezelXML listaObiektow = baza.Dziecko(QStringLiteral("Objects"));
    if (listaObiektow) {
        const auto liczbaObiektow = liczba(Atrybuty(listaObiektow)["Number"]);
        if (!liczbaObiektow) {
            Raport.Przerwanie = QStringLiteral("element „Objects” bez liczby obiektów („Number”)");
            udane = false;
        } else {
            postep.Postep(1, 0, *liczbaObiektow);
            try {
                czytajObiekty(czytnik, XMLDocument, listaObiektow, *liczbaObiektow, postep);
            } catch (const BrakAtrybutu& brak) {
                Raport.Przerwanie = brak.opis;
                udane = false;
            }
        }
    }
    for (auto it = czytnik.BezTypu().cbegin(); it != czytnik.BezTypu().cend(); ++it)
        Raport.Pominiete << QStringLiteral(
                                "obiekty zbioru o kodzie „%1”, którego nie ma w bazie: %2")
                                .arg(it.key())
                                .arg(it.value());
    // A merge that reads to its end is a success, but records left naming a file it could not
    // take in must not pass unnoticed.
    if (const QStringList& nieprzejete = czytnik.Nieprzejete(); !nieprzejete.isEmpty()) {
        constexpr qsizetype kPokazane = 5;
        QStringList pierwsze;
        for (const QString& nazwa : nieprzejete.first(std::min(kPokazane, nieprzejete.size())))
            pierwsze << u'„' + nazwa + u'”';
        Raport.Pominiete << QStringLiteral("pliki, których nie przejęto do folderu multimediów: "
                                           "%1 (%2%3)")
                                .arg(nieprzejete.size())
                                .arg(pierwsze.join(QStringLiteral(", ")),
                                     nieprzejete.size() > kPokazane ? QStringLiteral(", …")
                                                                    : QString());
    }

    const WezelXML grupy = baza.Dziecko(QStringLiteral("Groups"));
    if (udane && grupy) {
        try {
            const int liczbaGrup = wymaganaLiczba(Atrybuty(grupy), "Number");
            dlaPozycji(grupy, liczbaGrup, [&](WezelXML item, int) {
                if (!toElement(item, "Item"))
                    return;
                const Atrybuty a(item);
                auto grupa = std::make_unique<GroupItem>();
                grupa->Modul = wymaganyTekst(a, "Modul");
                grupa->Atr_1 = wymaganaLiczba(a, "Atr_1");
                grupa->Atr_2 = wymaganaLiczba(a, "Atr_2");
                if (scalanie)
                    grupa->Modul = mapaKodow.Wartosc(grupa->Modul);
                gBaza->DopiszGrupowanie(std::move(grupa));
            });
        } catch (const BrakAtrybutu& brak) {
            Raport.Przerwanie = QStringLiteral("grupowania: %1").arg(brak.opis);
            udane = false;
        }
    }
    return udane;
}

namespace {
// "F_1005", "ZDJN_2": a prefix and a number, built without formatting (it is done for every
// attribute of every entry).
const char* nazwaZNumerem(char (&cel)[32], const char* przedrostek, int numer) {
    const size_t dlugosc = std::strlen(przedrostek);
    std::memcpy(cel, przedrostek, dlugosc);
    *std::to_chars(cel + dlugosc, cel + sizeof cel - 1, numer).ptr = '\0';
    return cel;
}
} // namespace

bool TDM::ZapiszBazeXML(const QString& sciezka, TObiektyPX* obiekty) {
    Blad.clear();
    if (sciezka.isEmpty()) {
        Blad = QStringLiteral("Nie podano pliku bazy danych.");
        return false;
    }
    if (gBaza->GUID.isEmpty())
        gBaza->GUID = NowyGuid(false);
    // The database is written without the document; what it held of an earlier file is let go.
    XMLDocument.Wyczysc();

    // Written as a stream into a file beside the database, which replaces it only when all of it
    // was written: 100 000 entries are never held twice in memory, and a failure leaves the old
    // file whole.
    PlikAtomowy plik(sciezka);
    if (!plik.Otworz()) {
        Blad = QStringLiteral("Nie można zapisać pliku „%1”: %2.").arg(sciezka, plik.Blad());
        return false;
    }
    PisarzXML xml(plik);
    CelPisarza celTypu(xml);
    xml.OtworzElement("Database");
    xml.Atrybut("ID", obiekty->OstatniNumer);
    xml.Atrybut("GUID", gBaza->GUID);

    xml.OtworzElement("Types");
    for (const KWModulItem* modul : gBaza->Moduly)
        if (modul->ZbiorUzytkownika) {
            xml.OtworzElement("Type");
            zapiszDefinicje(celTypu, *modul);
            xml.ZamknijElement();
        }
    xml.ZamknijElement();

    xml.OtworzElement("Objects");
    xml.Atrybut("Number", obiekty->Liczba(false));
    char nazwa[32];
    // The numbers written of the entry, kept only for an entry that may hold a number twice.
    QVarLengthArray<int, 64> zapisane;
    auto zapiszPliki = [&](const char* rodzaj, std::vector<TPlikM>& pliki) {
        xml.Atrybut(rodzaj, static_cast<qint64>(pliki.size()));
        int i = 0;
        for (TPlikM& p : pliki) {
            ++i;
            // Computed once and kept: the next save and load need not read the file again.
            p.UzupelnijSkrot(false);
            const std::pair<const char*, const QString*> pola[] = {
                {"N_", &p.Nazwa}, {"P_", &p.Sciezka}, {"S_", &p.Wydruk}, {"H_", &p.Skrot}};
            for (const auto& [litera, wartosc] : pola) {
                char przedrostek[8];
                std::memcpy(przedrostek, rodzaj, 3);
                std::memcpy(przedrostek + 3, litera, 3);
                xml.Atrybut(nazwaZNumerem(nazwa, przedrostek, i), *wartosc);
            }
        }
    };
    // Entries and their texts lie apart in memory, and writing is so quick that waiting for them
    // would take most of the time: the next entry and the next texts are fetched ahead.
    const int liczbaObiektow = obiekty->Lista.Rozmiar();
    for (int k = 0; k < liczbaObiektow; ++k) {
        TObiektPX* obiekt = obiekty->Lista[k];
        if (k + 1 < liczbaObiektow)
            __builtin_prefetch(obiekty->Lista[k + 1]);
        const int liczbaWartosci = obiekt->Wartosci.Rozmiar();
        for (int i = 0; i < std::min(liczbaWartosci, 2); ++i)
            __builtin_prefetch(obiekt->Wartosci[i]->Tekst.constData());
        xml.OtworzElement("Item");
        xml.Atrybut("ID", obiekt->ID);
        xml.Atrybut("ObjectID", obiekt->ObjectID);
        xml.Atrybut("KOD", obiekt->KOD);
        xml.Atrybut("KOD_I", obiekt->KOD_I);
        zapisane.clear();
        const bool powtorzenia = obiekt->Wartosci.MogaSiePowtarzac();
        for (int i = 0; i < liczbaWartosci; ++i) {
            const TDaneAtr* wartosc = obiekt->Wartosci[i];
            if (i + 2 < liczbaWartosci)
                __builtin_prefetch(obiekt->Wartosci[i + 2]->Tekst.constData());
            // An attribute may appear once in an element: of two values of one number (which
            // the reader would not tell apart anyway) the first is written.
            if (wartosc->Tekst.isEmpty())
                continue;
            if (powtorzenia) {
                if (zapisane.contains(wartosc->NumerAtrybutu))
                    continue;
                zapisane.append(wartosc->NumerAtrybutu);
            }
            xml.Atrybut(nazwaZNumerem(nazwa, "F_", wartosc->NumerAtrybutu), wartosc->Tekst);
            if (wartosc->IndeksWaluty > 0)
                xml.Atrybut(nazwaZNumerem(nazwa, "F_W_", wartosc->NumerAtrybutu),
                            wartosc->IndeksWaluty);
        }
        zapiszPliki("ZDJ", obiekt->Zdjecia);
        zapiszPliki("DOK", obiekt->Dokumenty);
        xml.ZamknijElement();
    }
    xml.ZamknijElement();

    xml.OtworzElement("Groups");
    xml.Atrybut("Number", gBaza->LiczbaGrupowan());
    for (const GroupItem* grupa : gBaza->Grupowania) {
        xml.OtworzElement("Item");
        xml.Atrybut("Modul", grupa->Modul);
        xml.Atrybut("Atr_1", grupa->Atr_1);
        xml.Atrybut("Atr_2", grupa->Atr_2);
        xml.ZamknijElement();
    }
    xml.ZamknijElement();

    if (xml.Zakoncz() && plik.Zatwierdz())
        return true;
    Blad = QStringLiteral("Nie można zapisać pliku „%1”: %2.").arg(sciezka, plik.Blad());
    return false;
}

// --- template files -----------------------------------------------------------------------------

QString TDM::PlikSzablonu(const QString& folder, const QString& kod) {
    // Without a code the name would be ".xml" alone, a hidden file no type owns.
    if (kod.isEmpty())
        return QString();
    return folder + BezpiecznaNazwaPliku(kod) + QStringLiteral(".xml");
}

int TDM::ImportujSzablonZbioru(const QString& sciezka, QString& kod, QString& nazwa, bool kopie) {
    Blad.clear();
    if (!SprawdzPlikZwykly(sciezka, &Blad))
        return -3;
    OstrzezeniaImportu.clear();
    if (!WczytajXML(sciezka, nullptr, kNajwiekszySzablon)) {
        Blad = XMLDocument.Blad();
        return -4;
    }
    OstrzezeniaImportu = OstrzezeniaOdczytu;
    // A type whose texts lost characters, or were read in a guessed encoding, is added, but never
    // as if nothing had happened.
    // The reading the user chose, whose line ends the warnings, is no fault of its own.
    const auto dodany = [&] {
        QStringList niewierne = OstrzezeniaImportu;
        if (WybranyOdczyt && !niewierne.isEmpty())
            niewierne.removeLast();
        const QString wybor = WybranyOdczyt ? QStringLiteral("Szablon przeczytano jako %1, jak "
                                                             "wybrano.")
                                                  .arg(NazwaOdczytu(*WybranyOdczyt))
                                            : QString();
        if (!niewierne.isEmpty())
            interakcja().PokazOstrzezenie(
                QStringLiteral("Szablon [%1] nie został przeczytany wiernie, sprawdź dodany "
                               "zbiór:\n– %2")
                    .arg(sciezka, niewierne.join(QStringLiteral("\n– "))) +
                (wybor.isEmpty() ? QString() : QStringLiteral("\n\n") + wybor));
        else if (WybranyOdczyt)
            interakcja().PokazKomunikat(QStringLiteral("Szablon [%1] został przeczytany w "
                                                       "całości. %2")
                                            .arg(sciezka, wybor));
        return 1;
    };
    const WezelXML szablon = elementGlowny(XMLDocument, "Template");
    if (!szablon) {
        interakcja().PokazOstrzezenie(
            QStringLiteral("Błędna struktura pliku XML [%1]").arg(sciezka));
        return -2;
    }
    const char* kodSzablonu = Atrybuty(szablon)["Code"];
    if (!kodSzablonu) {
        Blad = QStringLiteral("Szablon bez atrybutu „Code” [%1]").arg(sciezka);
        return -10;
    }
    kod = tekst(kodSzablonu);
    bool kopia = false;
    if (const KWModulItem* istniejacy = gBaza->ZnajdzModul(kod)) {
        nazwa = istniejacy->Name;
        if (!kopie)
            return -1;
        kopia = true;
    }
    auto modul = std::make_unique<KWModulItem>();
    const int wynik = CzytajDefinicjeZbioru(szablon, *modul);
    nazwa = modul->Name;
    if (wynik == -10) {
        Blad = m_powodDefinicji;
        return -10;
    }
    // A code equal to another type's only once made safe for a file name would share that
    // type's files: it is given a suffix like a taken code.
    if (kopia || KodZajety(*gBaza, kod)) {
        for (int i = 2; i <= 100; ++i) {
            const QString kandydat = kod + u'_' + QString::number(i);
            if (KodZajety(*gBaza, kandydat))
                continue;
            modul->Code = kandydat;
            modul->Name = nazwa + u' ' + QString::number(i);
            kod = modul->Code;
            nazwa = modul->Name;
            gBaza->DodajModul(std::move(modul));
            return dodany();
        }
        return 5;
    }
    gBaza->DodajModul(std::move(modul));
    return dodany();
}

bool TDM::ZapiszSzablonZbioru(const QString& folder, const QString& kod) {
    Blad.clear();
    const KWModulItem* modul = gBaza->ZnajdzModul(kod);
    if (folder.isEmpty() || !modul)
        return false;
    const QString plik = PlikSzablonu(folder, modul->Code);
    if (plik.isEmpty()) {
        Blad = QStringLiteral("Zbiór bez kodu nie ma pliku szablonu.");
        return false;
    }
    WezelXML szablon = XMLDocument.UtworzKorzen(QStringLiteral("Template"));
    ZapiszDefinicjeZbioru(szablon, *modul);
    if (XMLDocument.ZapiszPlik(plik, UkladXML::ZWcieciami))
        return true;
    Blad = XMLDocument.Blad();
    return false;
}
