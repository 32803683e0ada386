#include "platform/DokumentXML.h"

#include "platform/Kodowanie.h"
#include "platform/PlikAtomowy.h"
#include "platform/PlikZwykly.h"
#include "platform/Rownolegle.h"
#include "platform/RozstrzyganieKodowania.h"

#include <QFile>
#include <QSet>
#include <QVarLengthArray>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <optional>
#include <pugixml.hpp>
#include <sys/mman.h>
#include <system_error>
#include <thread>
#include <unistd.h>

// The middle of a run read in pieces: documents of their own, parsed in place from `tekst`, the
// whole file's text.
struct KawalkiXML {
    std::vector<std::unique_ptr<pugi::xml_document>> dokumenty;
    // The top-level nodes of each piece, in file order, gathered by the thread that parsed it.
    std::vector<std::vector<pugi::xml_node_struct*>> dzieci;
    QByteArray tekst;
    // Piece k was parsed from [ciecia[k], ciecia[k + 1]) of `tekst`. The pieces before
    // `zwolnione` and the text's pages before `oddaneDo` were let go (ZwolnijPrzed).
    std::vector<qsizetype> ciecia;
    size_t zwolnione = 0;
    qsizetype oddaneDo = 0;
    // The main document's child of the run's parent before which the pieces stand.
    pugi::xml_node szew;
};

// How the bytes of a load that declare UTF-8 (or nothing) were read: asked for by the caller
// (`wymuszony`), weighed, and where bytes were replaced.
struct OdczytWczytania {
    std::optional<OdczytKodowania> wymuszony;
    std::optional<RozstrzygniecieKodowania> rozstrzygniecie;
    std::vector<qsizetype> zastapione; // places of U+FFFD put for damaged bytes, in the text

    // What a load found goes; how the caller asked to read stays.
    void Zapomnij() {
        rozstrzygniecie.reset();
        zastapione.clear();
    }
};

struct DaneDokumentuXML {
    pugi::xml_document dokument;
    // The text the document was parsed from. Parsing happens in place and the document's
    // strings point into this buffer, so a large file is held in memory once, not twice. After
    // a load in pieces it is a copy of the file's head and tail, the file less the run's middle.
    QByteArray tekst;
    QString blad;
    // How the last load read bytes declared UTF-8, and where it replaced damaged ones.
    OdczytWczytania odczyt;
    std::vector<std::pair<pugi::xml_node_struct*, QString>> miejscaZastapien;
    // The last load refused the file before reading it: no regular file, or over its ceiling.
    bool odrzucony = false;
    KawalkiXML kawalki;

    bool WKawalkach() const { return !kawalki.dokumenty.empty(); }
};

namespace {

// Comments and instructions are kept: the readers count them among an element's children.
// Attribute values are normalised only as XML itself requires (a tab or line break written
// literally reads as a blank); our writer writes those characters as references, which come back
// exact. References are decoded; a DOCTYPE is skipped, so no entity is ever defined or expanded.
constexpr unsigned kOpcjeParsowania = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;

constexpr char kDeklaracja[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

pugi::xml_node Wezel(pugi::xml_node_struct* wezel) {
    return pugi::xml_node(wezel);
}

// A name for pugixml: UTF-8 with a terminating zero, on the stack for the usual short ASCII
// names, because the readers look up attributes by name for every entry of a large file.
class NazwaUtf8 {
public:
    explicit NazwaUtf8(const QString& nazwa) {
        const bool ascii =
            std::all_of(nazwa.cbegin(), nazwa.cend(), [](QChar z) { return z.unicode() < 0x80; });
        if (ascii) {
            bajty_.resize(nazwa.size() + 1);
            for (qsizetype i = 0; i < nazwa.size(); ++i)
                bajty_[i] = static_cast<char>(nazwa.at(i).unicode());
            bajty_[nazwa.size()] = '\0';
        } else {
            const QByteArray utf8 = nazwa.toUtf8();
            bajty_.append(utf8.constData(), utf8.size() + 1);
        }
    }
    const char* c_str() const { return bajty_.constData(); }

private:
    QVarLengthArray<char, 64> bajty_;
};

// XML cannot carry the control characters other than tab, line feed and carriage return, nor
// U+FFFE and U+FFFF, not even as references: one of them in a value would make the saved file
// unreadable as a whole. They are left out of every text put into a document. In UTF-8 the bytes
// EF BF BE and EF BF BF can only be those two characters.
QByteArray BezNiedozwolonych(const QByteArray& utf8) {
    const auto niedozwolony = [&utf8](qsizetype i) -> int {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x20)
            return b == '\t' || b == '\n' || b == '\r' ? 0 : 1;
        if (b == 0xEF && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0xBF &&
            (static_cast<unsigned char>(utf8[i + 2]) & 0xFE) == 0xBE)
            return 3;
        return 0;
    };
    qsizetype i = 0;
    while (i < utf8.size() && niedozwolony(i) == 0)
        ++i;
    if (i == utf8.size())
        return utf8;
    QByteArray wynik;
    wynik.reserve(utf8.size());
    wynik.append(utf8.constData(), i);
    while (i < utf8.size()) {
        if (const int pomin = niedozwolony(i)) {
            i += pomin;
            continue;
        }
        wynik.append(utf8[i++]);
    }
    return wynik;
}

bool UstawWartosc(pugi::xml_node wezel, const QString& wartosc) {
    const QByteArray utf8 = BezNiedozwolonych(wartosc.toUtf8());
    return wezel.set_value(utf8.constData(), static_cast<size_t>(utf8.size()));
}

bool UstawWartosc(pugi::xml_attribute atrybut, const QString& wartosc) {
    const QByteArray utf8 = BezNiedozwolonych(wartosc.toUtf8());
    return atrybut.set_value(utf8.constData(), static_cast<size_t>(utf8.size()));
}

pugi::xml_node Wstaw(pugi::xml_node wezel, pugi::xml_node_type typ, MiejsceWezlaXML miejsce) {
    switch (miejsce) {
    case MiejsceWezlaXML::PierwszeDziecko:
        return wezel.prepend_child(typ);
    case MiejsceWezlaXML::OstatnieDziecko:
        return wezel.append_child(typ);
    case MiejsceWezlaXML::Przed:
        return wezel.parent().insert_child_before(typ, wezel);
    case MiejsceWezlaXML::Po:
        return wezel.parent().insert_child_after(typ, wezel);
    }
    return {};
}

// ---- Encodings of the files we read

// A single-byte encoding to UTF-8, piece by piece, so that a large file never exists as a whole
// in UTF-16 as well.
QByteArray JednobajtoweNaUtf8(const QByteArray& bajty, StronaKodowa strona) {
    constexpr qsizetype kKawalek = 64 * 1024;
    QByteArray wynik;
    wynik.reserve(bajty.size() + bajty.size() / 8);
    for (qsizetype i = 0; i < bajty.size(); i += kKawalek) {
        const qsizetype ile = std::min(kKawalek, bajty.size() - i);
        wynik.append(
            JednobajtoweNaTekst(QByteArray::fromRawData(bajty.constData() + i, ile), strona)
                .toUtf8());
    }
    return wynik;
}

bool Bialy(char z) {
    return z == ' ' || z == '\t' || z == '\r' || z == '\n';
}

// The value of "encoding" in the XML declaration at the very start of the bytes; empty when
// there is no declaration or it names no encoding.
QByteArray ZadeklarowaneKodowanie(const QByteArray& bajty) {
    const QByteArrayView poczatek =
        QByteArrayView(bajty).first(std::min<qsizetype>(bajty.size(), 1024));
    if (!poczatek.startsWith("<?xml") || poczatek.size() < 6 || !Bialy(poczatek[5]))
        return {};
    const qsizetype koniec = poczatek.indexOf("?>");
    if (koniec < 0)
        return {};
    const QByteArrayView d = poczatek.sliced(5, koniec - 5);
    qsizetype i = 0;
    for (;;) {
        while (i < d.size() && Bialy(d[i]))
            ++i;
        const qsizetype poczatekNazwy = i;
        while (i < d.size() && !Bialy(d[i]) && d[i] != '=')
            ++i;
        const QByteArrayView nazwa = d.sliced(poczatekNazwy, i - poczatekNazwy);
        while (i < d.size() && Bialy(d[i]))
            ++i;
        if (nazwa.isEmpty() || i >= d.size() || d[i] != '=')
            return {};
        ++i;
        while (i < d.size() && Bialy(d[i]))
            ++i;
        if (i >= d.size() || (d[i] != '"' && d[i] != '\''))
            return {};
        const char cudzyslow = d[i++];
        const qsizetype poczatekWartosci = i;
        while (i < d.size() && d[i] != cudzyslow)
            ++i;
        if (i >= d.size())
            return {};
        if (nazwa == "encoding")
            return d.sliced(poczatekWartosci, i - poczatekWartosci).toByteArray();
        ++i;
    }
}

// Encoding names as a declaration gives them, trimmed and lower-cased. A file that declares no
// encoding is UTF-8.
bool OznaczaUtf8(const QByteArray& n) {
    return n.isEmpty() || n == "utf-8" || n == "utf8" || n == "us-ascii" || n == "ascii";
}

std::optional<StronaKodowa> StronaONazwie(const QByteArray& n) {
    if (n == "windows-1250" || n == "cp1250" || n == "x-cp1250")
        return StronaKodowa::Cp1250;
    if (n == "iso-8859-2" || n == "iso8859-2" || n == "iso_8859-2" || n == "latin2")
        return StronaKodowa::Iso8859_2;
    if (n == "iso-8859-1" || n == "iso8859-1" || n == "iso_8859-1" || n == "latin1")
        return StronaKodowa::Iso8859_1;
    return std::nullopt;
}

// The file's text as UTF-8 without a byte order mark: what the parser is given. The parser is
// told the text is UTF-8 and does not look at the declaration, so a declared encoding that we
// transcoded from needs no rewriting. How bytes declared UTF-8 were read goes to `odczyt`.
// With `nieSprawdzone` given, bytes that declare UTF-8 (or nothing), were not checked yet and
// hold nothing windows-1250 could have made are given back as they are, and it is set: the
// caller checks them piece by piece as it parses, and asks again, without it, when they are not
// UTF-8 throughout.
std::optional<QByteArray> TekstDoParsowania(QByteArray bajty, QString& blad,
                                            std::optional<bool> znaneUtf8 = std::nullopt,
                                            OdczytWczytania* odczyt = nullptr,
                                            bool* nieSprawdzone = nullptr) {
    switch (WykryjBOM(bajty)) {
    case RodzajBOM::Utf8:
        bajty.remove(0, DlugoscBOM(RodzajBOM::Utf8));
        return bajty;
    case RodzajBOM::Utf16LE:
    case RodzajBOM::Utf16BE: {
        const QString tekst = DekodujTekst(bajty);
        bajty = QByteArray();
        return tekst.toUtf8();
    }
    case RodzajBOM::Brak:
        break;
    }
    const QByteArray nazwa = ZadeklarowaneKodowanie(bajty);
    const QByteArray n = nazwa.trimmed().toLower(); // ASCII only: no locale involved
    if (OznaczaUtf8(n)) {
        // Older programs, ours among them, declared UTF-8 or nothing and wrote windows-1250; a
        // UTF-8 file may have damaged bytes, or windows-1250 pasted into it. The whole file is
        // weighed (RozstrzyganieKodowania), unless the caller says how to read it.
        const std::optional<OdczytKodowania> wymuszony = odczyt ? odczyt->wymuszony : std::nullopt;
        TekstJakoUtf8 tekst =
            CzytajJakoUtf8(std::move(bajty), znaneUtf8, wymuszony, nieSprawdzone != nullptr);
        if (!tekst.rozstrzygniecie) {
            *nieSprawdzone = true;
            return std::move(tekst.tekst);
        }
        if (odczyt) {
            odczyt->rozstrzygniecie = tekst.rozstrzygniecie;
            odczyt->zastapione = std::move(tekst.zastapione);
        }
        return std::move(tekst.tekst);
    }
    const std::optional<StronaKodowa> strona = StronaONazwie(n);
    if (!strona) {
        blad =
            QStringLiteral("Nieznane kodowanie pliku XML: „%1”.").arg(QString::fromLatin1(nazwa));
        return std::nullopt;
    }
    return JednobajtoweNaUtf8(bajty, *strona);
}

QString OpisStatusu(pugi::xml_parse_status status) {
    switch (status) {
    case pugi::status_out_of_memory:
        return QStringLiteral("brak pamięci");
    case pugi::status_unrecognized_tag:
        return QStringLiteral("nierozpoznany znacznik");
    case pugi::status_bad_pi:
        return QStringLiteral("błędna deklaracja lub instrukcja przetwarzania");
    case pugi::status_bad_comment:
        return QStringLiteral("błędny komentarz");
    case pugi::status_bad_cdata:
        return QStringLiteral("błędna sekcja CDATA");
    case pugi::status_bad_doctype:
        return QStringLiteral("błędna deklaracja typu dokumentu");
    case pugi::status_bad_pcdata:
        return QStringLiteral("błędny tekst");
    case pugi::status_bad_start_element:
        return QStringLiteral("błędny znacznik otwierający");
    case pugi::status_bad_attribute:
        return QStringLiteral("błędny atrybut");
    case pugi::status_bad_end_element:
        return QStringLiteral("błędny znacznik zamykający");
    case pugi::status_end_element_mismatch:
        return QStringLiteral("znacznik zamykający nie pasuje do otwierającego");
    case pugi::status_no_document_element:
        return QStringLiteral("brak elementu głównego");
    default:
        break;
    }
    return QStringLiteral("dokument jest niepoprawny");
}

// Lines are counted by line feeds, columns in characters, both from 1.
QString OpisBledu(const QByteArray& tekst, ptrdiff_t miejsce, pugi::xml_parse_status status) {
    const qsizetype koniec = std::clamp<qsizetype>(miejsce, 0, tekst.size());
    qsizetype wiersz = 1;
    qsizetype kolumna = 1;
    for (qsizetype i = 0; i < koniec; ++i) {
        const auto b = static_cast<unsigned char>(tekst.at(i));
        if (b == '\n') {
            ++wiersz;
            kolumna = 1;
        } else if ((b & 0xC0) != 0x80) {
            ++kolumna;
        }
    }
    return QStringLiteral("Błąd w pliku XML (wiersz %1, kolumna %2): %3.")
        .arg(wiersz)
        .arg(kolumna)
        .arg(OpisStatusu(status));
}

// ---- parsing in pieces
//
// A piece of the run's middle parsed on its own holds what the whole file's parse puts there
// when the file's parse reaches the piece's start between two children of the run's parent, and
// the piece is a sequence of whole nodes. The first is shown by the document made of the file's
// head and tail, whose parse finds an element of that parent just where the middle was cut out;
// the second, for each piece in turn, by its own parse: it fails on a tag left open, a closing
// tag it did not open, and an unfinished comment, section, instruction or attribute. Two things
// the parser accepts in a piece but not inside an element are looked for besides: a DOCTYPE,
// and text at the piece's end (whose last character a parser stopping there may lose).

constexpr qsizetype kNajmniejszyKawalek = qsizetype{1} << 20;
// Pieces a thread's share of the run is cut into.
constexpr int kCzesciNaWatek = 4;
std::atomic<qsizetype> gNajmniejszyKawalek{0};

enum class Kawalkami {
    Wczytany,
    NieDzielony, // the text is as it was
    Niezgodny,   // the text was parsed in place and must be had again
    NieUtf8,     // the same, and the text, read unchecked, is not UTF-8 throughout
};

// Where a piece may begin: at a tag "<element" that ends the element's name and follows a '>',
// directly or after white space (files written with one element a line), so that the piece
// before ends with a tag and at most white space, which is not kept, never with text.
bool MoznaCiac(QByteArrayView tekst, QByteArrayView znacznik, qsizetype i) {
    const qsizetype za = i + znacznik.size();
    if (za >= tekst.size() || !(Bialy(tekst[za]) || tekst[za] == '/' || tekst[za] == '>'))
        return false;
    qsizetype przed = i - 1;
    while (przed >= 0 && Bialy(tekst[przed]))
        --przed;
    return przed >= 0 && tekst[przed] == '>';
}

// The first place to cut in [od, doKonca), the last before `przed`; -1 when there is none.
qsizetype PierwszeCiecie(QByteArrayView tekst, QByteArrayView znacznik, qsizetype od,
                         qsizetype doKonca) {
    const QByteArrayView obszar = tekst.first(std::min(doKonca, tekst.size()));
    for (qsizetype i = obszar.indexOf(znacznik, od); i >= 0; i = obszar.indexOf(znacznik, i + 1))
        if (MoznaCiac(tekst, znacznik, i))
            return i;
    return -1;
}

// What QByteArrayView::lastIndexOf gives for a needle that is not empty, found from the needle's
// first byte by memrchr: the library's search goes back byte by byte, some milliseconds over the
// megabytes after a large file's run, before the pieces can be parsed.
qsizetype OstatniIndeks(QByteArrayView tekst, QByteArrayView igla) {
    const auto* const poczatek = reinterpret_cast<const unsigned char*>(tekst.data());
    const auto pierwszy = static_cast<unsigned char>(igla.front());
    for (qsizetype n = tekst.size() - igla.size() + 1; n > 0;) {
        const void* z = memrchr(poczatek, pierwszy, static_cast<size_t>(n));
        if (!z)
            return -1;
        const qsizetype i = static_cast<const unsigned char*>(z) - poczatek;
        if (std::memcmp(poczatek + i, igla.data(), static_cast<size_t>(igla.size())) == 0)
            return i;
        n = i;
    }
    return -1;
}

qsizetype OstatnieCiecie(QByteArrayView tekst, QByteArrayView znacznik, qsizetype przed) {
    for (qsizetype i = OstatniIndeks(tekst.first(przed), znacznik); i >= 0;
         i = OstatniIndeks(tekst.first(i), znacznik))
        if (MoznaCiac(tekst, znacznik, i))
            return i;
    return -1;
}

// A piece's top-level nodes; false when it does not parse as it does within the file.
bool CzytajKawalek(pugi::xml_document& dokument, char* tekst, qsizetype rozmiar,
                   std::vector<pugi::xml_node_struct*>& dzieci) {
    constexpr unsigned kOpcje = kOpcjeParsowania | pugi::parse_fragment | pugi::parse_doctype;
    if (!dokument.load_buffer_inplace(tekst, static_cast<size_t>(rozmiar), kOpcje,
                                      pugi::encoding_utf8))
        return false;
    for (pugi::xml_node wezel = dokument.first_child(); wezel; wezel = wezel.next_sibling()) {
        if (wezel.type() == pugi::node_doctype)
            return false;
        dzieci.push_back(wezel.internal_object());
    }
    return !dzieci.empty() && dokument.last_child().type() != pugi::node_pcdata;
}

pugi::xml_node PierwszyElement(pugi::xml_node rodzic, const char* nazwa) {
    for (pugi::xml_node wezel = rodzic.first_child(); wezel; wezel = wezel.next_sibling())
        if (wezel.type() == pugi::node_element && std::strcmp(wezel.name(), nazwa) == 0)
            return wezel;
    return {};
}

// The head and tail of `tekst` around the middle cut out, parsed into `dokument`; the element
// that follows the cut when it is a child of the run's parent, else nothing.
pugi::xml_node CzytajGlowny(pugi::xml_document& dokument, QByteArray& glowny,
                            const QByteArray& tekst, qsizetype poczatekSrodka,
                            qsizetype koniecSrodka, const ListaXML& lista) {
    glowny.reserve(poczatekSrodka + tekst.size() - koniecSrodka);
    glowny.append(tekst.constData(), poczatekSrodka);
    glowny.append(tekst.constData() + koniecSrodka, tekst.size() - koniecSrodka);
    if (!dokument.load_buffer_inplace(glowny.data(), static_cast<size_t>(glowny.size()),
                                      kOpcjeParsowania, pugi::encoding_utf8))
        return {};
    pugi::xml_node rodzic = dokument;
    for (const QByteArray& nazwa : lista.rodzic)
        rodzic = PierwszyElement(rodzic, nazwa.constData());
    // Parsed in place: an element's name is where its tag is in the text.
    const char* const nazwaZaCieciem = glowny.constData() + poczatekSrodka + 1;
    for (pugi::xml_node wezel = rodzic.first_child(); wezel; wezel = wezel.next_sibling())
        if (wezel.name() == nazwaZaCieciem)
            return wezel.type() == pugi::node_element ? wezel : pugi::xml_node();
    return {};
}

qsizetype NajmniejszyKawalek() {
    const qsizetype ustawiony = gNajmniejszyKawalek.load(std::memory_order_relaxed);
    return ustawiony > 0 ? ustawiony : kNajmniejszyKawalek;
}

// The main document is the file without the run's middle: what comes before the run's first
// element and from its last one on. The middle is cut into a few pieces for each thread.
//
// With `sprawdzajUtf8` the text has not been checked for UTF-8 yet: each part's bytes are checked
// by the thread that parses them, just before, which then finds them in its cache. The parts end
// and begin at a '<', which no character of several bytes holds, so the text is UTF-8 when each
// part is.
Kawalkami WczytajWKawalkach(DaneDokumentuXML& d, QByteArray& tekst, const ListaXML& lista,
                            bool sprawdzajUtf8 = false) {
    if (lista.element.isEmpty() || lista.rodzic.isEmpty())
        return Kawalkami::NieDzielony;
    const QByteArray znacznik = '<' + lista.element;
    const qsizetype rodzic = PierwszeCiecie(tekst, '<' + lista.rodzic.last(), 0, tekst.size());
    const qsizetype poczatek =
        rodzic < 0 ? -1 : PierwszeCiecie(tekst, znacznik, rodzic + 1, tekst.size());
    const qsizetype zamkniecie = OstatniIndeks(tekst, "</" + lista.rodzic.last() + '>');
    const qsizetype koniec = zamkniecie < 0 ? -1 : OstatnieCiecie(tekst, znacznik, zamkniecie);
    if (poczatek < 0 || koniec <= poczatek)
        return Kawalkami::NieDzielony;
    // More pieces than threads, claimed as threads become free, and the main document a part
    // of its own: what lies outside the run (a household export's pictures) may take as long as
    // a piece, and on a busy machine a thread that gets its core late takes fewer pieces.
    const qsizetype najwiecejCzesci = (koniec - poczatek) / NajmniejszyKawalek();
    if (std::min<qsizetype>(LiczbaWatkow(), najwiecejCzesci) < 2)
        return Kawalkami::NieDzielony;
    const int czesci = static_cast<int>(
        std::min<qsizetype>(qsizetype{kCzesciNaWatek} * LiczbaWatkow(), najwiecejCzesci));
    KawalkiXML wynik;
    std::vector<qsizetype>& ciecia = wynik.ciecia;
    ciecia.push_back(poczatek);
    for (int k = 1; k < czesci; ++k) {
        const qsizetype cel = poczatek + (koniec - poczatek) * k / czesci;
        const qsizetype nastepny = poczatek + (koniec - poczatek) * (k + 1) / czesci;
        const qsizetype ciecie = PierwszeCiecie(tekst, znacznik, cel, nastepny);
        if (ciecie < 0)
            return Kawalkami::NieDzielony;
        ciecia.push_back(ciecie);
    }
    ciecia.push_back(koniec);

    char* const dane = tekst.data();
    QByteArray glowny;
    wynik.dokumenty.resize(static_cast<size_t>(czesci));
    wynik.dzieci.resize(static_cast<size_t>(czesci));
    std::atomic<bool> zgodne{true};
    std::atomic<bool> nieUtf8{false};
    // Checked on the thread that parses the part, alone: each part is one thread's work already.
    const auto utf8 = [&](qsizetype od, qsizetype doKonca) {
        if (!sprawdzajUtf8 || CzyPoprawneUtf8(QByteArray::fromRawData(dane + od, doKonca - od),
                                              std::numeric_limits<qsizetype>::max()))
            return true;
        nieUtf8.store(true, std::memory_order_relaxed);
        return false;
    };
    // Part 0 is the main document, taken first; part k + 1 is piece k.
    RownolegleKawalki(czesci + 1, 1, [&](qsizetype od, qsizetype doKonca) {
        for (qsizetype i = od; i < doKonca; ++i) {
            // Once a part has failed the file is read whole: the parts left are not parsed.
            if (!zgodne.load(std::memory_order_relaxed))
                return;
            bool dobrze = false;
            try {
                if (i == 0) {
                    // The head and the tail, before the main document copies them.
                    dobrze = utf8(0, poczatek) && utf8(koniec, tekst.size());
                    if (dobrze) {
                        wynik.szew =
                            CzytajGlowny(d.dokument, glowny, tekst, poczatek, koniec, lista);
                        dobrze = !wynik.szew.empty();
                    }
                } else {
                    const size_t k = static_cast<size_t>(i - 1);
                    wynik.dokumenty[k] = std::make_unique<pugi::xml_document>();
                    dobrze = utf8(ciecia[k], ciecia[k + 1]) &&
                             CzytajKawalek(*wynik.dokumenty[k], dane + ciecia[k],
                                           ciecia[k + 1] - ciecia[k], wynik.dzieci[k]);
                }
            } catch (const std::bad_alloc&) {
            }
            if (!dobrze)
                zgodne.store(false, std::memory_order_relaxed);
        }
    });
    if (!zgodne.load(std::memory_order_relaxed)) {
        d.dokument.reset();
        return nieUtf8.load(std::memory_order_relaxed) ? Kawalkami::NieUtf8 : Kawalkami::Niezgodny;
    }
    // Moved, the texts stay where they are: the documents' strings point into them.
    d.tekst = std::move(glowny);
    wynik.tekst = std::move(tekst);
    d.kawalki = std::move(wynik);
    return Kawalkami::Wczytany;
}

// The places of the replaced bytes, in the parsed document: the attribute or text whose value
// begins last before each. Parsing in place leaves each value where it began in the text.
void ZnajdzMiejscaZastapien(DaneDokumentuXML& d) {
    d.miejscaZastapien.clear();
    if (d.odczyt.zastapione.empty())
        return;
    struct Poczatek {
        const char* wartosc;
        pugi::xml_node element;
        const char* atrybut; // nullptr: the element's text
    };
    // The values that lie in the text, by where they begin (an empty one lies elsewhere).
    struct Zbieracz : pugi::xml_tree_walker {
        const char* od;
        const char* doKonca;
        std::vector<Poczatek> poczatki;
        bool wTekscie(const char* p) const { return p >= od && p < doKonca; }
        bool for_each(pugi::xml_node& wezel) override {
            if (wezel.type() == pugi::node_element) {
                for (pugi::xml_attribute a : wezel.attributes())
                    if (wTekscie(a.value()))
                        poczatki.push_back({a.value(), wezel, a.name()});
            } else if ((wezel.type() == pugi::node_pcdata || wezel.type() == pugi::node_cdata) &&
                       wTekscie(wezel.value())) {
                poczatki.push_back({wezel.value(), wezel.parent(), nullptr});
            }
            return true;
        }
    } zbieracz;
    zbieracz.od = d.tekst.constData();
    zbieracz.doKonca = zbieracz.od + d.tekst.size();
    d.dokument.traverse(zbieracz);
    std::vector<Poczatek>& poczatki = zbieracz.poczatki;
    std::ranges::sort(poczatki, {}, &Poczatek::wartosc);
    for (const qsizetype miejsce : d.odczyt.zastapione) {
        const char* const p = zbieracz.od + miejsce;
        auto it = std::ranges::upper_bound(poczatki, p, {}, &Poczatek::wartosc);
        if (it == poczatki.begin()) {
            d.miejscaZastapien.emplace_back(nullptr, QString());
            continue;
        }
        --it;
        d.miejscaZastapien.emplace_back(it->element.internal_object(),
                                        it->atrybut ? QString::fromUtf8(it->atrybut) : QString());
    }
}

// `pierwotne(blad)` gives the same bytes again, or nothing having said why in `blad`; it is asked
// only when parsing fails, or when pieces did not parse as the whole file does.
template <typename Pierwotne>
bool Wczytaj(DaneDokumentuXML& d, QByteArray bajty, Pierwotne pierwotne,
             std::optional<bool> znaneUtf8 = std::nullopt, const ListaXML* lista = nullptr) {
    // A file read in pieces is checked for UTF-8 by the threads that parse it, unless its reading
    // has checked it already.
    bool nieSprawdzone = false;
    std::optional<QByteArray> tekst = TekstDoParsowania(
        std::move(bajty), d.blad, znaneUtf8, &d.odczyt, lista ? &nieSprawdzone : nullptr);
    if (!tekst)
        return false;
    // Replaced bytes are told by the element that held them, found in a document parsed whole:
    // such files are rare.
    if (lista && d.odczyt.zastapione.empty()) {
        // The bytes had again, after parsing in place has rewritten them, read as before: what
        // is known of them already is not checked again.
        const auto znowu = [&](std::optional<bool> utf8) -> std::optional<QByteArray> {
            std::optional<QByteArray> bajty = pierwotne(d.blad);
            if (!bajty)
                return std::nullopt;
            return TekstDoParsowania(std::move(*bajty), d.blad, utf8, &d.odczyt);
        };
        const auto znaneUtf8Tekstu = [&]() -> std::optional<bool> {
            if (d.odczyt.wymuszony || !d.odczyt.rozstrzygniecie)
                return std::nullopt;
            return d.odczyt.rozstrzygniecie->poprawneUtf8;
        };
        Kawalkami kawalkami = WczytajWKawalkach(d, *tekst, *lista, nieSprawdzone);
        if (kawalkami == Kawalkami::NieUtf8 ||
            (nieSprawdzone && kawalkami == Kawalkami::NieDzielony)) {
            // Not UTF-8 throughout, or not cut: the text is checked and read as it always was.
            tekst = kawalkami == Kawalkami::NieUtf8
                        ? znowu(false)
                        : TekstDoParsowania(std::move(*tekst), d.blad, std::nullopt, &d.odczyt);
            if (!tekst)
                return false;
            kawalkami = d.odczyt.zastapione.empty() ? WczytajWKawalkach(d, *tekst, *lista)
                                                    : Kawalkami::NieDzielony;
        }
        switch (kawalkami) {
        case Kawalkami::Wczytany:
            return true;
        case Kawalkami::NieDzielony:
            break;
        case Kawalkami::NieUtf8:
        case Kawalkami::Niezgodny:
            tekst = znowu(kawalkami == Kawalkami::NieUtf8 ? std::optional<bool>(false)
                                                          : znaneUtf8Tekstu());
            if (!tekst)
                return false;
            break;
        }
    }
    d.tekst = std::move(*tekst);
    const pugi::xml_parse_result wynik = d.dokument.load_buffer_inplace(
        d.tekst.isEmpty() ? nullptr : d.tekst.data(), static_cast<size_t>(d.tekst.size()),
        kOpcjeParsowania, pugi::encoding_utf8);
    if (wynik) {
        ZnajdzMiejscaZastapien(d);
        return true;
    }
    d.dokument.reset();
    d.tekst = QByteArray();
    // Parsing in place has rewritten the text before the error (references decoded, strings
    // moved), so the line of the error is counted in a fresh copy read the same way.
    QString pominiety;
    OdczytWczytania takSamo{d.odczyt.wymuszony, {}, {}};
    const QByteArray czysty = TekstDoParsowania(pierwotne(pominiety).value_or(QByteArray()),
                                                pominiety, std::nullopt, &takSamo)
                                  .value_or(QByteArray());
    d.odczyt.Zapomnij();
    d.blad = OpisBledu(czysty, wynik.offset, wynik.status);
    return false;
}

struct PlikPrzeczytany {
    QByteArray bajty;
    std::optional<bool> utf8; // whether the bytes are UTF-8, when that was checked on the way
};

// Reads the whole file. A large one is read in pieces while another thread checks whether the
// pieces read so far are UTF-8 (what most files must be asked before they are parsed), so that
// the check takes hardly any time beyond the reading.
std::optional<PlikPrzeczytany> CzytajPlikSprawdzajac(const QString& sciezka, QString& blad,
                                                     bool sprawdzaj,
                                                     qint64 najwiecej = kBezLimituPliku,
                                                     bool* odrzucony = nullptr) {
    // A FIFO, a device or a link to one would never end (or never begin) to be read.
    QFile plik(sciezka);
    if (!OtworzPlikZwyklyDo(plik, najwiecej, &blad, odrzucony)) {
        blad += u'.';
        return std::nullopt;
    }
    const qint64 rozmiar = plik.size();
    PlikPrzeczytany wynik{QByteArray(rozmiar, Qt::Uninitialized), std::nullopt};
    char* const dane = wynik.bajty.data();
    std::atomic<qint64> gotowe{0};
    std::atomic<bool> koniec{false};
    SprawdzanieUtf8 sprawdzanie;
    std::optional<std::thread> sprawdzajacy;
    // Without a thread to spare the bytes are checked after the reading, as small files are.
    if (sprawdzaj && rozmiar >= 2 * kOdcinekUtf8)
        try {
            sprawdzajacy.emplace([&] {
                // Bytes below `gotowe` are never written again. A run at a time, so that the
                // reading's end is noticed soon: what is left then is checked on all threads.
                for (qint64 widziane = 0;;) {
                    if (koniec.load(std::memory_order_acquire))
                        return;
                    const qsizetype przed = sprawdzanie.Sprawdzone();
                    sprawdzanie.Dalej(dane, std::min<qint64>(widziane, przed + kOdcinekUtf8));
                    if (sprawdzanie.Sprawdzone() == przed) {
                        gotowe.wait(widziane, std::memory_order_acquire);
                        widziane = gotowe.load(std::memory_order_acquire);
                    }
                }
            });
        } catch (const std::system_error&) {
        }
    qint64 przeczytane = 0;
    while (przeczytane < rozmiar) {
        const qint64 ile =
            plik.read(dane + przeczytane, std::min<qint64>(rozmiar - przeczytane, kOdcinekUtf8));
        if (ile <= 0)
            break;
        przeczytane += ile;
        gotowe.store(przeczytane, std::memory_order_release);
        gotowe.notify_one();
    }
    if (sprawdzajacy) {
        koniec.store(true, std::memory_order_release);
        gotowe.store(-1, std::memory_order_release);
        gotowe.notify_one();
        sprawdzajacy->join();
    }
    if (przeczytane != rozmiar) {
        blad = QStringLiteral("Nie można odczytać pliku XML „%1”: %2.")
                   .arg(sciezka, plik.errorString());
        return std::nullopt;
    }
    if (sprawdzajacy)
        wynik.utf8 = sprawdzanie.Koniec(dane, rozmiar);
    return wynik;
}

std::optional<QByteArray> CzytajPlik(const QString& sciezka, QString& blad) {
    std::optional<PlikPrzeczytany> plik = CzytajPlikSprawdzajac(sciezka, blad, false);
    if (!plik)
        return std::nullopt;
    return std::move(plik->bajty);
}

class PisarzDoBajtow : public pugi::xml_writer {
public:
    explicit PisarzDoBajtow(QByteArray& cel) : cel_(cel) {}
    void write(const void* dane, size_t rozmiar) override {
        cel_.append(static_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    }

private:
    QByteArray& cel_;
};

// Streams straight into the file, so a large document is not also held as bytes; the first
// failed write is remembered and the file is then never committed.
class PisarzDoPliku : public pugi::xml_writer {
public:
    explicit PisarzDoPliku(PlikAtomowy& plik) : plik_(plik) {}
    void write(const void* dane, size_t rozmiar) override {
        plik_.Zapisz(static_cast<const char*>(dane), static_cast<qint64>(rozmiar));
    }

private:
    PlikAtomowy& plik_;
};

void Zapisz(const pugi::xml_document& dokument, pugi::xml_writer& pisarz, UkladXML uklad) {
    pisarz.write(kDeklaracja, sizeof(kDeklaracja) - 1);
    const unsigned format =
        pugi::format_no_declaration |
        (uklad == UkladXML::ZWcieciami ? pugi::format_indent : pugi::format_raw);
    dokument.save(pisarz, "\t", format, pugi::encoding_utf8);
    if (uklad == UkladXML::BezWciec)
        pisarz.write("\n", 1);
}

} // namespace

// ---- WezelXML

RodzajWezlaXML WezelXML::Rodzaj() const {
    switch (Wezel(wezel_).type()) {
    case pugi::node_null:
        return RodzajWezlaXML::Brak;
    case pugi::node_document:
        return RodzajWezlaXML::Dokument;
    case pugi::node_element:
        return RodzajWezlaXML::Element;
    case pugi::node_pcdata:
    case pugi::node_cdata:
        return RodzajWezlaXML::Tekst;
    case pugi::node_comment:
        return RodzajWezlaXML::Komentarz;
    case pugi::node_pi:
        return RodzajWezlaXML::Instrukcja;
    default:
        break;
    }
    return RodzajWezlaXML::Inny;
}

QString WezelXML::Nazwa() const {
    return QString::fromUtf8(Wezel(wezel_).name());
}

const char* WezelXML::NazwaSurowa() const {
    return Wezel(wezel_).name();
}

QString WezelXML::Wartosc() const {
    return QString::fromUtf8(Wezel(wezel_).value());
}

WezelXML WezelXML::Rodzic() const {
    return WezelXML(Wezel(wezel_).parent().internal_object());
}

WezelXML WezelXML::PierwszeDziecko() const {
    return WezelXML(Wezel(wezel_).first_child().internal_object());
}

WezelXML WezelXML::Nastepny() const {
    return WezelXML(Wezel(wezel_).next_sibling().internal_object());
}

QList<WezelXML> WezelXML::Dzieci() const {
    QList<WezelXML> dzieci;
    for (pugi::xml_node dziecko : Wezel(wezel_).children())
        dzieci.append(WezelXML(dziecko.internal_object()));
    return dzieci;
}

qsizetype WezelXML::LiczbaDzieci() const {
    qsizetype liczba = 0;
    for (pugi::xml_node dziecko = Wezel(wezel_).first_child(); dziecko;
         dziecko = dziecko.next_sibling())
        ++liczba;
    return liczba;
}

WezelXML WezelXML::PierwszyElement() const {
    pugi::xml_node dziecko = Wezel(wezel_).first_child();
    while (dziecko && dziecko.type() != pugi::node_element)
        dziecko = dziecko.next_sibling();
    return WezelXML(dziecko.internal_object());
}

WezelXML WezelXML::NastepnyElement() const {
    pugi::xml_node brat = Wezel(wezel_).next_sibling();
    while (brat && brat.type() != pugi::node_element)
        brat = brat.next_sibling();
    return WezelXML(brat.internal_object());
}

QList<WezelXML> WezelXML::Elementy() const {
    QList<WezelXML> elementy;
    for (WezelXML e = PierwszyElement(); e; e = e.NastepnyElement())
        elementy.append(e);
    return elementy;
}

WezelXML WezelXML::Dziecko(const QString& nazwa) const {
    return WezelXML(Wezel(wezel_).child(NazwaUtf8(nazwa).c_str()).internal_object());
}

QString WezelXML::Atrybut(const QString& nazwa) const {
    return QString::fromUtf8(Wezel(wezel_).attribute(NazwaUtf8(nazwa).c_str()).value());
}

bool WezelXML::MaAtrybut(const QString& nazwa) const {
    return !Wezel(wezel_).attribute(NazwaUtf8(nazwa).c_str()).empty();
}

QList<AtrybutXML> WezelXML::Atrybuty() const {
    QList<AtrybutXML> atrybuty;
    for (pugi::xml_attribute a : Wezel(wezel_).attributes())
        atrybuty.append({QString::fromUtf8(a.name()), QString::fromUtf8(a.value())});
    return atrybuty;
}

bool WezelXML::UstawAtrybut(const QString& nazwa, const QString& wartosc) {
    pugi::xml_node wezel = Wezel(wezel_);
    if (wezel.type() != pugi::node_element)
        return false;
    const NazwaUtf8 n(nazwa);
    pugi::xml_attribute atrybut = wezel.attribute(n.c_str());
    if (!atrybut)
        atrybut = wezel.append_attribute(n.c_str());
    if (!UstawWartosc(atrybut, wartosc))
        return false;
    // A file from elsewhere may repeat a name; after a set the element holds it once.
    for (pugi::xml_attribute dalszy = atrybut.next_attribute(); dalszy;) {
        const pugi::xml_attribute nastepny = dalszy.next_attribute();
        if (std::strcmp(dalszy.name(), n.c_str()) == 0)
            wezel.remove_attribute(dalszy);
        dalszy = nastepny;
    }
    return true;
}

namespace {

// How pugixml lays out an attribute and an element (its default, non-compact build): the
// readers of large files take every attribute of every element, and three library calls for
// each attribute cost more than the reading. The layout is checked once against the library's
// own answers; where it differs, the calls are used.
struct AtrybutPugi {
    uintptr_t naglowek;
    char* nazwa;
    char* wartosc;
    AtrybutPugi* poprzedni;
    AtrybutPugi* nastepny;
};
struct WezelPugi {
    uintptr_t naglowek;
    char* nazwa;
    char* wartosc;
    WezelPugi* rodzic;
    WezelPugi* pierwszeDziecko;
    WezelPugi* poprzedni;
    WezelPugi* nastepny;
    AtrybutPugi* pierwszyAtrybut;
};

bool UkladPugiZgodny() {
    static const bool zgodny = [] {
        pugi::xml_document d;
        static const char tekst[] = "<e a=\"1\" bb=\"\" c=\"x\"/>";
        if (!d.load_buffer(tekst, sizeof tekst - 1))
            return false;
        const pugi::xml_node e = d.first_child();
        const auto* w = reinterpret_cast<const WezelPugi*>(e.internal_object());
        const AtrybutPugi* r = w->pierwszyAtrybut;
        for (pugi::xml_attribute a = e.first_attribute(); a;
             a = a.next_attribute(), r = r->nastepny)
            if (!r || reinterpret_cast<const AtrybutPugi*>(a.internal_object()) != r ||
                r->nazwa != a.name() || r->wartosc != a.value())
                return false;
        return r == nullptr;
    }();
    return zgodny;
}

} // namespace

void WezelXML::AtrybutySurowe(AtrybutySuroweXML& cel) const {
    cel.clear();
    if (wezel_ && UkladPugiZgodny()) {
        // A name or value never set is null in the record, "" through the library.
        for (const AtrybutPugi* a = reinterpret_cast<const WezelPugi*>(wezel_)->pierwszyAtrybut; a;
             a = a->nastepny)
            cel.append({a->nazwa ? a->nazwa : "", a->wartosc ? a->wartosc : ""});
        return;
    }
    for (pugi::xml_attribute a = Wezel(wezel_).first_attribute(); a; a = a.next_attribute())
        cel.append({a.name(), a.value()});
}

bool WezelXML::DopiszAtrybut(const char* nazwa, const QString& wartosc) {
    return DopiszAtrybut(nazwa, wartosc.toUtf8());
}

bool WezelXML::DopiszAtrybut(const char* nazwa, const QByteArray& wartoscUtf8) {
    pugi::xml_node wezel = Wezel(wezel_);
    if (wezel.type() != pugi::node_element)
        return false;
    const QByteArray utf8 = BezNiedozwolonych(wartoscUtf8);
    return wezel.append_attribute(nazwa).set_value(utf8.constData(),
                                                   static_cast<size_t>(utf8.size()));
}

bool WezelXML::UsunAtrybut(const QString& nazwa) {
    pugi::xml_node wezel = Wezel(wezel_);
    const NazwaUtf8 n(nazwa);
    bool usuniety = false;
    while (wezel.remove_attribute(n.c_str()))
        usuniety = true;
    return usuniety;
}

QString WezelXML::Tekst() const {
    return QString::fromUtf8(Wezel(wezel_).text().get());
}

bool WezelXML::UstawTekst(const QString& tekst) {
    // Text at the top of a document would make it malformed.
    const pugi::xml_node wezel = Wezel(wezel_);
    if (wezel.type() != pugi::node_element && wezel.type() != pugi::node_pcdata &&
        wezel.type() != pugi::node_cdata)
        return false;
    const QByteArray utf8 = BezNiedozwolonych(tekst.toUtf8());
    return wezel.text().set(utf8.constData(), static_cast<size_t>(utf8.size()));
}

WezelXML WezelXML::DodajDziecko(const QString& nazwa) {
    return DodajDziecko(NazwaUtf8(nazwa).c_str());
}

WezelXML WezelXML::DodajDziecko(const char* nazwaAscii) {
    // A document has one root element.
    pugi::xml_node wezel = Wezel(wezel_);
    if (wezel.type() == pugi::node_document &&
        wezel.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; }))
        return {};
    return WezelXML(wezel.append_child(nazwaAscii).internal_object());
}

WezelXML WezelXML::WstawKomentarz(const QString& tekst, MiejsceWezlaXML miejsce) {
    pugi::xml_node komentarz = Wstaw(Wezel(wezel_), pugi::node_comment, miejsce);
    if (komentarz)
        UstawWartosc(komentarz, tekst);
    return WezelXML(komentarz.internal_object());
}

WezelXML WezelXML::WstawInstrukcje(const QString& cel, const QString& tresc,
                                   MiejsceWezlaXML miejsce) {
    pugi::xml_node instrukcja = Wstaw(Wezel(wezel_), pugi::node_pi, miejsce);
    if (instrukcja) {
        instrukcja.set_name(NazwaUtf8(cel).c_str());
        UstawWartosc(instrukcja, tresc);
    }
    return WezelXML(instrukcja.internal_object());
}

// ---- DokumentXML

void UstawNajmniejszyKawalekXML(qsizetype bajty) {
    gNajmniejszyKawalek.store(std::max<qsizetype>(0, bajty), std::memory_order_relaxed);
}

DokumentXML::DokumentXML() : d_(std::make_unique<DaneDokumentuXML>()) {}

DokumentXML::~DokumentXML() = default;

bool DokumentXML::WczytajBajty(const QByteArray& bajty) {
    return WczytajBajty(bajty, ListaXML{});
}

bool DokumentXML::WczytajPlik(const QString& sciezka, qint64 najwiekszyRozmiar) {
    return WczytajPlik(sciezka, ListaXML{}, najwiekszyRozmiar);
}

bool DokumentXML::WczytajPlik(const QString& sciezka, const ListaXML& lista,
                              qint64 najwiekszyRozmiar) {
    Wyczysc();
    std::optional<PlikPrzeczytany> plik =
        CzytajPlikSprawdzajac(sciezka, d_->blad, true, najwiekszyRozmiar, &d_->odrzucony);
    if (!plik)
        return false;
    return Wczytaj(
        *d_, std::move(plik->bajty),
        [&sciezka](QString& blad) { return CzytajPlik(sciezka, blad); }, plik->utf8, &lista);
}

bool DokumentXML::WczytajBajty(const QByteArray& bajty, const ListaXML& lista) {
    Wyczysc();
    return Wczytaj(
        *d_, bajty, [&bajty](QString&) { return std::optional<QByteArray>(bajty); }, std::nullopt,
        &lista);
}

std::vector<WezelXML> DokumentXML::Dzieci(WezelXML wezel) const {
    const pugi::xml_node rodzic = Wezel(wezel.wezel_);
    const KawalkiXML& kawalki = d_->kawalki;
    const bool zKawalkami = d_->WKawalkach() && rodzic == kawalki.szew.parent();
    std::vector<WezelXML> dzieci;
    if (zKawalkami) {
        size_t wKawalkach = 0;
        for (const auto& kawalek : kawalki.dzieci)
            wKawalkach += kawalek.size();
        dzieci.reserve(wKawalkach + 64);
    }
    for (pugi::xml_node dziecko = rodzic.first_child(); dziecko; dziecko = dziecko.next_sibling()) {
        if (zKawalkami && dziecko == kawalki.szew)
            for (const auto& kawalek : kawalki.dzieci)
                for (pugi::xml_node_struct* wKawalku : kawalek)
                    dzieci.push_back(WezelXML(wKawalku));
        dzieci.push_back(WezelXML(dziecko.internal_object()));
    }
    return dzieci;
}

WezelXML DokumentXML::Rodzic(WezelXML wezel) const {
    const pugi::xml_node rodzic = Wezel(wezel.wezel_).parent();
    // A top-level node of a piece has the piece's own document for its parent.
    if (d_->WKawalkach() && rodzic.type() == pugi::node_document && rodzic != d_->dokument)
        return WezelXML(d_->kawalki.szew.parent().internal_object());
    return WezelXML(rodzic.internal_object());
}

void DokumentXML::ZwolnijPrzed(WezelXML element) {
    if (!d_->WKawalkach() || !element)
        return;
    KawalkiXML& kawalki = d_->kawalki;
    // Parsed in place: an element's name is where its tag is in the text. The pieces stand
    // before the main document's element that follows the cut; the others are not the run's.
    const auto poczatek = reinterpret_cast<quintptr>(kawalki.tekst.constData());
    const auto nazwa = reinterpret_cast<quintptr>(Wezel(element.wezel_).name());
    qsizetype miejsce = kawalki.tekst.size();
    if (nazwa > poczatek && nazwa <= poczatek + static_cast<quintptr>(kawalki.tekst.size()))
        miejsce = static_cast<qsizetype>(nazwa - poczatek - 1);
    else if (Wezel(element.wezel_) != kawalki.szew)
        return;
    while (kawalki.zwolnione < kawalki.dokumenty.size() &&
           kawalki.ciecia[kawalki.zwolnione + 1] <= miejsce) {
        kawalki.dokumenty[kawalki.zwolnione].reset();
        std::vector<pugi::xml_node_struct*>().swap(kawalki.dzieci[kawalki.zwolnione]);
        ++kawalki.zwolnione;
    }
    // Whole pages only: their contents are dropped, and read as zeros if ever touched again.
    static const auto strona = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const quintptr od =
        (poczatek + static_cast<quintptr>(kawalki.oddaneDo) + strona - 1) & ~(strona - 1);
    const quintptr doKonca = (poczatek + static_cast<quintptr>(miejsce)) & ~(strona - 1);
    if (doKonca > od && madvise(reinterpret_cast<void*>(od), doKonca - od, MADV_DONTNEED) == 0)
        kawalki.oddaneDo = static_cast<qsizetype>(doKonca - poczatek);
}

namespace {
// What a load in pieces leaves is the file without its run's middle: saved, the run would be
// lost. True, with the reason told, for such a document.
bool OdmowaZapisu(DaneDokumentuXML& d) {
    if (d.WKawalkach())
        d.blad = QStringLiteral("Dokument wczytany w częściach służy tylko do odczytu: nie "
                                "zapisano go.");
    return d.WKawalkach();
}
} // namespace

bool DokumentXML::ZapiszPlik(const QString& sciezka, UkladXML uklad) {
    d_->blad.clear();
    if (OdmowaZapisu(*d_))
        return false;
    if (!d_->dokument.document_element()) {
        d_->blad = QStringLiteral("Dokument XML bez elementu głównego: nie zapisano pliku „%1”.")
                       .arg(sciezka);
        return false;
    }
    PlikAtomowy plik(sciezka);
    if (plik.Otworz()) {
        PisarzDoPliku pisarz(plik);
        Zapisz(d_->dokument, pisarz, uklad);
        if (plik.Zatwierdz())
            return true;
    }
    d_->blad = QStringLiteral("Nie można zapisać pliku XML „%1”: %2.").arg(sciezka, plik.Blad());
    return false;
}

QByteArray DokumentXML::ZapiszDoBajtow(UkladXML uklad) const {
    QByteArray bajty;
    if (OdmowaZapisu(*d_))
        return bajty;
    PisarzDoBajtow pisarz(bajty);
    Zapisz(d_->dokument, pisarz, uklad);
    return bajty;
}

void DokumentXML::Wyczysc() {
    d_->dokument.reset();
    d_->tekst = QByteArray();
    d_->kawalki = {};
    d_->blad.clear();
    d_->odczyt.Zapomnij();
    d_->miejscaZastapien.clear();
    d_->odrzucony = false;
}

WezelXML DokumentXML::Korzen() const {
    return WezelXML(d_->dokument.document_element().internal_object());
}

WezelXML DokumentXML::UtworzKorzen(const QString& nazwa) {
    Wyczysc();
    return WezelXML(d_->dokument.append_child(NazwaUtf8(nazwa).c_str()).internal_object());
}

WezelXML DokumentXML::WezelDokumentu() const {
    return WezelXML(d_->dokument.internal_object());
}

QString DokumentXML::Blad() const {
    return d_->blad;
}

bool DokumentXML::PlikOdrzucony() const {
    return d_->odrzucony;
}

QString DokumentXML::OpisMiejsca(const MiejsceXML& miejsce) const {
    const WezelXML e = miejsce.element;
    if (!e)
        return QStringLiteral("początek pliku");
    // Which of its kind the element is among its siblings: the entry's number in the file.
    qsizetype numer = 0;
    for (const WezelXML brat : Dzieci(Rodzic(e))) {
        if (brat.Rodzaj() == RodzajWezlaXML::Element && brat.Nazwa() == e.Nazwa())
            ++numer;
        if (brat == e)
            break;
    }
    QString opis = QStringLiteral("element „%1” nr %2").arg(e.Nazwa()).arg(numer);
    QStringList cechy;
    for (const char* nazwa : {"ID", "KOD", "Name", "Nazwa"})
        if (e.MaAtrybut(QString::fromLatin1(nazwa)))
            cechy << QStringLiteral("%1 „%2”").arg(QString::fromLatin1(nazwa),
                                                   e.Atrybut(QString::fromLatin1(nazwa)));
    if (!cechy.isEmpty())
        opis += QStringLiteral(" (%1)").arg(cechy.join(QStringLiteral(", ")));
    opis += miejsce.atrybut.isEmpty() ? QStringLiteral(", tekst")
                                      : QStringLiteral(", atrybut „%1”").arg(miejsce.atrybut);
    return opis;
}

QStringList DokumentXML::Ostrzezenia(const OpisMiejscaXML& opis) const {
    QStringList ostrzezenia = OstrzezeniaZastapien(opis);
    if (OdczytNiepewny())
        ostrzezenia << QStringLiteral(
                           "plik deklaruje kodowanie UTF-8, a nie da się pewnie rozstrzygnąć, jak "
                           "go przeczytać; przeczytano go jako %1: część liter może być błędna")
                           .arg(NazwaOdczytu(d_->odczyt.rozstrzygniecie->odczyt));
    return ostrzezenia;
}

QStringList DokumentXML::OstrzezeniaZastapien(const OpisMiejscaXML& opis) const {
    constexpr qsizetype kNajwiecejMiejsc = 20;
    QStringList ostrzezenia;
    // A value with several damaged runs is one place to look at: told once.
    QList<MiejsceXML> miejsca;
    QSet<std::pair<pugi::xml_node_struct*, QString>> wartosci;
    for (const auto& [element, atrybut] : d_->miejscaZastapien)
        if (!wartosci.contains({element, atrybut})) {
            wartosci.insert({element, atrybut});
            miejsca.append({WezelXML(element), atrybut});
        }
    for (qsizetype i = 0; i < std::min(kNajwiecejMiejsc, miejsca.size()); ++i)
        ostrzezenia << QStringLiteral("niepoprawne bajty UTF-8 zastąpione znakiem „\uFFFD”: %1")
                           .arg(opis ? opis(miejsca[i]) : OpisMiejsca(miejsca[i]));
    if (miejsca.size() > kNajwiecejMiejsc)
        ostrzezenia << QStringLiteral("niepoprawne bajty UTF-8 zastąpione w %1 dalszych miejscach")
                           .arg(miejsca.size() - kNajwiecejMiejsc);
    return ostrzezenia;
}

void DokumentXML::UstawOdczyt(std::optional<OdczytKodowania> odczyt) {
    d_->odczyt.wymuszony = odczyt;
}

std::optional<RozstrzygniecieKodowania> DokumentXML::Odczyt() const {
    return d_->odczyt.rozstrzygniecie;
}

bool DokumentXML::OdczytNiepewny() const {
    return d_->odczyt.rozstrzygniecie && !d_->odczyt.rozstrzygniecie->pewne;
}

QList<MiejsceXML> DokumentXML::MiejscaZastapien() const {
    QList<MiejsceXML> miejsca;
    for (const auto& [element, atrybut] : d_->miejscaZastapien)
        miejsca.append({WezelXML(element), atrybut});
    return miejsca;
}

std::optional<RoznicaXML> DokumentXML::PierwszaRoznica(const DokumentXML& a, const DokumentXML& b) {
    // Both documents side by side, depth first, each through Dzieci() (either may have been read
    // in pieces).
    std::vector<std::pair<WezelXML, WezelXML>> stos{{a.WezelDokumentu(), b.WezelDokumentu()}};
    while (!stos.empty()) {
        const auto [x, y] = stos.back();
        stos.pop_back();
        if (x.Rodzaj() == RodzajWezlaXML::Element) {
            AtrybutySuroweXML ax, ay;
            x.AtrybutySurowe(ax);
            y.AtrybutySurowe(ay);
            for (qsizetype i = 0; i < ax.size(); ++i) {
                const char* inna = i < ay.size() ? ay[i].wartosc : "";
                if (std::strcmp(ax[i].wartosc, inna) != 0)
                    return RoznicaXML{{x, QString::fromUtf8(ax[i].nazwa)},
                                      QString::fromUtf8(ax[i].wartosc),
                                      QString::fromUtf8(inna)};
            }
        }
        if (x.Rodzaj() == RodzajWezlaXML::Tekst && x.Wartosc() != y.Wartosc())
            return RoznicaXML{{x.Rodzic(), QString()}, x.Wartosc(), y.Wartosc()};
        const std::vector<WezelXML> dx = a.Dzieci(x);
        const std::vector<WezelXML> dy = b.Dzieci(y);
        for (size_t i = dx.size(); i-- > 0;)
            stos.emplace_back(dx[i], i < dy.size() ? dy[i] : WezelXML());
    }
    return std::nullopt;
}
