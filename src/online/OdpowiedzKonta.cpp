#include "online/OdpowiedzKonta.h"

#include "platform/SciezkaJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <thread>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kCyfrDokladnie = 15; // below 2^53: every integer exact in a double

// Plain digits, the form sizes come in, read without the locale's conversion of every other form.
template <typename Z> bool CyfryRozmiaru(std::basic_string_view<Z> tekst, double* wartosc) {
    if (tekst.empty() || qsizetype(tekst.size()) > kCyfrDokladnie)
        return false;
    qint64 w = 0;
    for (const Z z : tekst) {
        if (z < Z('0') || z > Z('9'))
            return false;
        w = w * 10 + (z - Z('0'));
    }
    *wartosc = double(w);
    return true;
}

// The text of plain bytes (each below 0x80, or read as Latin-1).
QString TekstBajtow(std::string_view bajty) {
    return QString::fromLatin1(bajty.data(), qsizetype(bajty.size()));
}

// A size as QString::toDouble reads it; 0 when it is no number.
double RozmiarElementuKonta(const QString& tekst) {
    double wartosc = 0;
    if (CyfryRozmiaru(std::u16string_view(QStringView(tekst).utf16(), size_t(tekst.size())),
                      &wartosc))
        return wartosc;
    bool ok = false;
    wartosc = tekst.toDouble(&ok);
    return ok ? wartosc : 0;
}

BackupFileInfo InfoElementu(const QString& rozmiar, const QString& hash, const QString& czas) {
    // The hash the copy was sent with, when the service lists it: a restore checks the plain
    // bytes against it.
    return BackupFileInfo(hash.toLower(), RozmiarElementuKonta(rozmiar), czas, 0, nullptr);
}

// One value of the reply: a string of characters below 0x80 as its bytes, anything else as
// QJsonDocument reads it. A value not given, an object or an array is the empty text.
struct Wartosc {
    bool ascii = true;
    bool wBuforze = false; // the bytes are the reader's decoded copy, valid until the next string
    std::string_view bajty;
    QJsonValue json;

    // Plain bytes; no QJsonValue is made or assigned for them, the most common value of all.
    void UstawBajty(std::string_view b, bool zBufora) {
        ascii = true;
        wBuforze = zBufora;
        bajty = b;
        if (json.type() != QJsonValue::Null)
            json = QJsonValue();
    }

    static Wartosc ZJson(QJsonValue j) {
        Wartosc w;
        w.ascii = false;
        w.json = std::move(j);
        return w;
    }

    QString Tekst() const {
        return ascii ? TekstBajtow(bajty)
                     : TekstJson(json, QString());
    }
};

// The first byte from `p` that ends a string's plain run: the quote, a backslash, a control
// character or one outside printable ASCII; `koniec` when there is none. Names and times are
// most of a large reply's bytes, so they are looked through 16 at a time.
const char* DoZnakuNapisu(const char* p, const char* koniec) {
#if defined(__SSE2__)
    const __m128i cudzyslow = _mm_set1_epi8('"');
    const __m128i ukosnik = _mm_set1_epi8('\\');
    const __m128i usun = _mm_set1_epi8(0x7f);
    const __m128i spacja = _mm_set1_epi8(0x20);
    for (; koniec - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Signed bytes: those from 0x80 are below the space as well as the control characters.
        const __m128i koniecRunu = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(v, cudzyslow), _mm_cmpeq_epi8(v, ukosnik)),
            _mm_or_si128(_mm_cmpeq_epi8(v, usun), _mm_cmplt_epi8(v, spacja)));
        if (const int maska = _mm_movemask_epi8(koniecRunu))
            return p + std::countr_zero(unsigned(maska));
    }
#endif
    for (; p < koniec; ++p) {
        const auto z = static_cast<unsigned char>(*p);
        if (z == '"' || z == '\\' || z < 0x20 || z >= 0x7f)
            return p;
    }
    return koniec;
}

// A strict reader of exactly the JSON grammar; whatever is not plainly valid makes it give up
// (false), and forms whose reading it does not repeat itself (\u escapes, characters from 0x80,
// numbers other than short integers) are handed token by token to QJsonDocument, so a token is
// read as QJsonDocument reads it.
class Czytnik {
public:
    explicit Czytnik(const QByteArray& tresc)
        : m_p(tresc.constData()), m_koniec(tresc.constData() + tresc.size()) {}

    bool Czytaj(OdczytKonta& odczyt) {
        if (!Znak('{'))
            return false;
        unsigned widziane = 0;
        const bool ok = Czlonki([&](const Wartosc& klucz) {
            const int pole = Pole(klucz, {"status", "msg", "account"});
            if (pole < 0)
                return Pomin(1);
            if (widziane & (1u << pole))
                return false; // which one counts is QJsonDocument's matter
            widziane |= 1u << pole;
            if (pole == 2)
                return Nastepny() == '{' ? Konto(odczyt) : Pomin(1);
            Wartosc w;
            if (!Skalar(w, 1))
                return false;
            (pole == 0 ? odczyt.status : odczyt.msg) = w.Tekst();
            return true;
        });
        Spacje();
        return ok && m_p == m_koniec;
    }

private:
    static constexpr int kGlebokosc = 200;

    const char* m_p;
    const char* m_koniec;
    std::string m_bufor;

    void Spacje() {
        while (m_p < m_koniec && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }
    char Nastepny() {
        Spacje();
        return m_p < m_koniec ? *m_p : '\0';
    }
    bool Znak(char z) {
        if (Nastepny() != z)
            return false;
        ++m_p;
        return true;
    }

    // The index of the key among `nazwy`, -1 when it is none of them.
    static int Pole(const Wartosc& klucz, std::initializer_list<std::string_view> nazwy) {
        int i = 0;
        for (const std::string_view n : nazwy) {
            if (klucz.ascii ? klucz.bajty == n
                            : klucz.json.toString() == QLatin1StringView(n.data(), n.size()))
                return i;
            ++i;
        }
        return -1;
    }

    // The members of an object whose '{' is read: `czlonek` reads each value after its key.
    template <typename F> bool Czlonki(F&& czlonek) {
        if (Znak('}'))
            return true;
        Wartosc klucz; // every key read sets it whole
        do {
            if (Nastepny() != '"' || !Napis(klucz) || !Znak(':') || !czlonek(klucz))
                return false;
        } while (Znak(','));
        return Znak('}');
    }

    // The elements of an array whose '[' is read.
    template <typename F> bool Elementy(F&& element) {
        if (Znak(']'))
            return true;
        do {
            if (!element())
                return false;
        } while (Znak(','));
        return Znak(']');
    }

    bool Konto(OdczytKonta& odczyt) {
        ++m_p;
        BackupApiAccountInfo& k = odczyt.konto;
        QString* const pola[] = {&k.account_maxsize, &k.account_filelimit, &k.account_create,
                                 &k.count,           &k.size,              &k.account_max_db_files_num};
        unsigned widziane = 0;
        return Czlonki([&](const Wartosc& klucz) {
            const int pole =
                Pole(klucz, {"account_maxsize", "account_filelimit", "account_create", "count",
                             "size", "account_max_db_files_num", "items"});
            if (pole < 0)
                return Pomin(2);
            if (widziane & (1u << pole))
                return false;
            widziane |= 1u << pole;
            if (pole == 6) {
                if (Nastepny() != '[')
                    return Pomin(2);
                ++m_p;
                odczyt.kluczeBajtowe = true;
                return Elementy([&] { return Element(odczyt); });
            }
            Wartosc w;
            if (!Skalar(w, 2))
                return false;
            *pola[pole] = w.Tekst();
            return true;
        });
    }

    bool Element(OdczytKonta& odczyt) {
        OdczytKonta::Pozycja& poz = odczyt.pozycje.emplace_back();
        if (Nastepny() != '{') {
            // Not an object: an item of no name, as QJsonValue::toObject makes it.
            poz.info = InfoElementu(QString(), QString(), QString());
            return Pomin(3);
        }
        ++m_p;
        // Each field is taken as soon as it is read: the next string may reuse the buffer.
        Wartosc nazwa;
        Wartosc w; // every value read sets it whole
        unsigned widziane = 0;
        const bool ok = Czlonki([&](const Wartosc& klucz) {
            const int pole = Pole(klucz, {"name", "size", "modifytime", "filehash"});
            if (pole < 0)
                return Pomin(4);
            if (widziane & (1u << pole))
                return false;
            widziane |= 1u << pole;
            if (!Skalar(w, 4))
                return false;
            switch (pole) {
            case 0:
                nazwa = std::move(w);
                if (nazwa.wBuforze)
                    nazwa.bajty = odczyt.zdekodowane.emplace_back(nazwa.bajty);
                break;
            case 1:
                if (!w.ascii || !CyfryRozmiaru(w.bajty, &poz.info.size))
                    poz.info.size = RozmiarElementuKonta(w.Tekst());
                break;
            case 2:
                // Plain bytes of the reply are made into the text with the map, where the
                // last account's text can take them.
                poz.czasZBajtow = w.ascii && !w.wBuforze;
                if (poz.czasZBajtow)
                    poz.czas = w.bajty;
                else
                    poz.info.modifytime = w.Tekst();
                break;
            default:
                if (!w.ascii || !w.bajty.empty())
                    poz.info.hash = w.Tekst().toLower();
                break;
            }
            return true;
        });
        if (!ok)
            return false;
        // A name of plain bytes is made when the items are sorted, so that the names lie in
        // memory in the order in which the map and the list go through them.
        if (nazwa.ascii)
            poz.klucz = nazwa.bajty;
        else
            poz.nazwa = nazwa.Tekst(), odczyt.kluczeBajtowe = false;
        return true;
    }

    // A value read for its text; an object or an array is read through and has none.
    bool Skalar(Wartosc& w, int glebokosc) {
        const char z = Nastepny();
        if (z == '{' || z == '[') {
            w = Wartosc();
            return Pomin(glebokosc);
        }
        return Prosta(w);
    }

    // Any value, read through and checked.
    bool Pomin(int glebokosc) {
        if (glebokosc > kGlebokosc)
            return false;
        const char z = Nastepny();
        if (z == '{') {
            ++m_p;
            return Czlonki([&](const Wartosc&) { return Pomin(glebokosc + 1); });
        }
        if (z == '[') {
            ++m_p;
            return Elementy([&] { return Pomin(glebokosc + 1); });
        }
        Wartosc w;
        return Prosta(w);
    }

    // A string, a number or a literal.
    bool Prosta(Wartosc& w) {
        const char z = Nastepny();
        if (z == '"')
            return Napis(w);
        if (z == '-' || (z >= '0' && z <= '9'))
            return Liczba(w);
        for (const auto& [slowo, wartosc] :
             {std::pair{"true"_L1, QJsonValue(true)}, std::pair{"false"_L1, QJsonValue(false)},
              std::pair{"null"_L1, QJsonValue(QJsonValue::Null)}}) {
            if (m_koniec - m_p >= slowo.size() &&
                std::memcmp(m_p, slowo.data(), size_t(slowo.size())) == 0) {
                m_p += slowo.size();
                w = Wartosc::ZJson(wartosc);
                return true;
            }
        }
        return false;
    }

    // A token as QJsonDocument reads it, alone in an array.
    static bool PrzezQJson(const char* poczatek, const char* koniec, Wartosc& w) {
        QByteArray tablica;
        tablica.reserve(koniec - poczatek + 2);
        tablica.append('[').append(poczatek, koniec - poczatek).append(']');
        const QJsonDocument d = QJsonDocument::fromJson(tablica);
        if (!d.isArray() || d.array().size() != 1)
            return false;
        w = Wartosc::ZJson(d.array().at(0));
        return true;
    }

    bool Liczba(Wartosc& w) {
        const char* const poczatek = m_p;
        while (m_p < m_koniec && ((*m_p >= '0' && *m_p <= '9') || *m_p == '-' || *m_p == '+' ||
                                  *m_p == '.' || *m_p == 'e' || *m_p == 'E'))
            ++m_p;
        // A short integer is what QJsonDocument keeps as that integer; the rest it reads itself.
        const bool minus = *poczatek == '-';
        const std::string_view cyfry(poczatek + minus, size_t(m_p - poczatek - minus));
        double wartosc = 0;
        if (CyfryRozmiaru(cyfry, &wartosc) && (cyfry[0] != '0' || cyfry.size() == 1)) {
            w = Wartosc::ZJson(QJsonValue(qint64(minus ? -wartosc : wartosc)));
            return true;
        }
        return PrzezQJson(poczatek, m_p, w) && w.json.isDouble();
    }

    bool Napis(Wartosc& w) {
        const char* const poczatek = m_p++;
        const char* const tresc = m_p;
        m_p = DoZnakuNapisu(m_p, m_koniec);
        if (m_p < m_koniec && *m_p == '"') {
            w.UstawBajty(std::string_view(tresc, size_t(m_p++ - tresc)), false);
            return true;
        }
        // Escapes of one character are decoded here; \u escapes and characters outside plain
        // ASCII go to QJsonDocument.
        m_bufor.assign(tresc, m_p);
        while (m_p < m_koniec) {
            const auto z = static_cast<unsigned char>(*m_p);
            if (z == '"') {
                ++m_p;
                w.UstawBajty(m_bufor, true);
                return true;
            }
            if (z < 0x20 || z >= 0x7f)
                return NapisPrzezQJson(poczatek, w);
            if (z == '\\') {
                if (m_koniec - m_p < 2)
                    return false;
                char znak = 0;
                switch (m_p[1]) {
                case '"': znak = '"'; break;
                case '\\': znak = '\\'; break;
                case '/': znak = '/'; break;
                case 'b': znak = '\b'; break;
                case 'f': znak = '\f'; break;
                case 'n': znak = '\n'; break;
                case 'r': znak = '\r'; break;
                case 't': znak = '\t'; break;
                case 'u': return NapisPrzezQJson(poczatek, w);
                default: return false;
                }
                m_bufor.push_back(znak);
                m_p += 2;
                continue;
            }
            m_bufor.push_back(char(z));
            ++m_p;
        }
        return false;
    }

    // The string from its opening quote, its end found by skipping what follows each backslash.
    bool NapisPrzezQJson(const char* poczatek, Wartosc& w) {
        const char* p = poczatek + 1;
        while (p < m_koniec && *p != '"')
            p += *p == '\\' ? 2 : 1;
        if (p >= m_koniec)
            return false;
        m_p = p + 1;
        return PrzezQJson(poczatek, m_p, w) && w.json.isString();
    }
};

} // namespace

bool OdczytajKontoZJson(const QByteArray& tresc, OdczytKonta& odczyt) {
    odczyt = OdczytKonta();
    const QJsonDocument d = QJsonDocument::fromJson(tresc);
    if (!d.isObject())
        return false;
    const QJsonValue json(d.object());
    odczyt.status = TekstJson(json, QStringLiteral("status"));
    odczyt.msg = TekstJson(json, QStringLiteral("msg"));
    const auto tekst = [&json](const QString& sciezka) {
        return TekstJson(json, QStringLiteral("account.") + sciezka);
    };
    BackupApiAccountInfo& k = odczyt.konto;
    k.account_maxsize = tekst(QStringLiteral("account_maxsize"));
    k.account_filelimit = tekst(QStringLiteral("account_filelimit"));
    k.account_create = tekst(QStringLiteral("account_create"));
    k.count = tekst(QStringLiteral("count"));
    k.size = tekst(QStringLiteral("size"));
    k.account_max_db_files_num = tekst(QStringLiteral("account_max_db_files_num"));
    // The array is taken once: tens of thousands of items must not each walk the reply anew,
    // nor each field of an item its path.
    const QJsonArray elementy = WartoscJson(json, QStringLiteral("account.items")).toArray();
    odczyt.pozycje.reserve(size_t(elementy.size()));
    for (const QJsonValue& e : elementy) {
        const QJsonObject element = e.toObject();
        const auto pole = [&element](QLatin1StringView nazwa) {
            return TekstJson(element.value(nazwa), QString());
        };
        OdczytKonta::Pozycja pozycja;
        pozycja.nazwa = pole("name"_L1);
        pozycja.info = InfoElementu(pole("size"_L1), pole("filehash"_L1), pole("modifytime"_L1));
        odczyt.pozycje.push_back(std::move(pozycja));
    }
    return true;
}

bool CzytajOdpowiedzKonta(const QByteArray& tresc, OdczytKonta& odczyt) {
    odczyt = OdczytKonta();
    // About 130 bytes an item; a guess too large costs only untouched memory, and a reply of
    // anything but items is not let reserve more than a large account takes.
    odczyt.pozycje.reserve(size_t(std::min<qsizetype>(tresc.size() / 100, 200000)));
    if (Czytnik(tresc).Czytaj(odczyt))
        return true;
    odczyt = OdczytKonta();
    return false;
}

namespace {

// Plain bytes into a text of the last account (a name the map no longer orders by, or a time):
// its own buffer is written over when nothing else shares it and it is large enough, else a new
// one is made.
void WpiszBajty(QString& nazwa, std::string_view bajty) {
    const auto n = qsizetype(bajty.size());
    // The same text stays, shared with whatever holds it (a row of the copies list).
    if (n > 0 && nazwa.size() == n && QStringView(nazwa) == QLatin1StringView(bajty.data(), n))
        return;
    if (n == 0 || !nazwa.isDetached() || nazwa.capacity() < n) {
        nazwa = TekstBajtow(bajty);
        return;
    }
    nazwa.resize(n);
    char16_t* znaki = reinterpret_cast<char16_t*>(nazwa.data());
    for (qsizetype i = 0; i < n; ++i)
        znaki[i] = static_cast<unsigned char>(bajty[size_t(i)]);
}

// The item's values with their time made.
BackupFileInfo&& InfoZCzasem(OdczytKonta::Pozycja& poz) {
    if (poz.czasZBajtow)
        poz.info.modifytime = TekstBajtow(poz.czas);
    return std::move(poz.info);
}

// The same into a node of the last account, whose time text is written over.
void WpiszInfo(OdczytKonta::Pozycja& poz, BackupFileInfo& cel) {
    QString czas = std::move(cel.modifytime);
    cel = std::move(poz.info);
    if (poz.czasZBajtow) {
        WpiszBajty(czas, poz.czas);
        cel.modifytime = std::move(czas);
    }
}

// An item's name by its bytes (below 0x80, which order as the UTF-16 of the same characters)
// and its place in the reply.
struct KluczPozycji {
    std::string_view bajty;
    quint32 i;
};

// The order of a text against plain bytes (each below 0x80) as QString orders the text made of
// those bytes: by UTF-16 code units, then the shorter first. Names of an account often share long
// beginnings, so they are compared 16 characters at a time.
int PorownajZBajtami(QStringView tekst, std::string_view bajty) {
    const char16_t* a = tekst.utf16();
    const auto* b = reinterpret_cast<const unsigned char*>(bajty.data());
    const size_t n = std::min(size_t(tekst.size()), bajty.size());
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i + 8));
        const auto rowne =
            unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_unpacklo_epi8(v, zero), a0))) |
            unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_unpackhi_epi8(v, zero), a1))) << 16;
        if (rowne != 0xffffffffu) {
            i += size_t(std::countr_one(rowne)) / 2; // the first character that differs
            break;
        }
    }
#endif
    for (; i < n; ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return tekst.size() < qsizetype(bajty.size()) ? -1 : (tekst.size() > qsizetype(bajty.size()));
}

// The last account's map made into the new one where it stands, the names sorted and without
// repeats: most of a refresh's names were there before, and their nodes stay as they are, with
// only the values written anew. Nodes of names gone serve names that came; the rest are freed.
// The result is the map a first reading makes; an empty map is simply filled in order.
void UaktualnijMape(const std::vector<KluczPozycji>& klucze,
                    std::vector<OdczytKonta::Pozycja>& p, ListaPlikowSerwera& mapa) {
    std::vector<ListaPlikowSerwera::node_type> wolne;
    auto it = mapa.begin();
    for (size_t j = 0; j < klucze.size(); ++j) {
        if (j > 0 && klucze[j].bajty == klucze[j - 1].bajty)
            continue; // the first of a name stays
        const KluczPozycji& k = klucze[j];
        int r = -1;
        while (it != mapa.end() && (r = PorownajZBajtami(it->first, k.bajty)) < 0)
            wolne.push_back(mapa.extract(it++));
        if (it != mapa.end() && r == 0) {
            WpiszInfo(p[k.i], it->second);
            ++it;
        } else if (!wolne.empty()) {
            ListaPlikowSerwera::node_type wezel = std::move(wolne.back());
            wolne.pop_back();
            WpiszBajty(wezel.key(), k.bajty);
            WpiszInfo(p[k.i], wezel.mapped());
            mapa.insert(it, std::move(wezel));
        } else {
            mapa.emplace_hint(it, TekstBajtow(k.bajty), InfoZCzasem(p[k.i]));
        }
    }
    mapa.erase(it, mapa.end());
}

} // namespace

void UlozPozycjeKonta(OdczytKonta& odczyt, ListaPlikowSerwera& lista, ListaPlikowSerwera* stare) {
    // Sorted once and put in the map in order, each insertion then constant; of items of one
    // name the first in the reply stays: the index breaks ties.
    std::vector<OdczytKonta::Pozycja>& p = odczyt.pozycje;
    if (!odczyt.kluczeBajtowe) {
        for (OdczytKonta::Pozycja& poz : p)
            if (!poz.klucz.empty())
                poz.nazwa = TekstBajtow(poz.klucz);
        std::vector<quint32> kolejnosc(p.size());
        for (quint32 i = 0; i < p.size(); ++i)
            kolejnosc[i] = i;
        std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                         [&p](quint32 a, quint32 b) { return p[a].nazwa < p[b].nazwa; });
        for (const quint32 i : kolejnosc)
            lista.emplace_hint(lista.end(), std::move(p[i].nazwa), InfoZCzasem(p[i]));
        return;
    }
    std::vector<KluczPozycji> klucze;
    klucze.reserve(p.size());
    for (quint32 i = 0; i < p.size(); ++i)
        klucze.push_back({p[i].klucz, i});
    const auto przed = [](const KluczPozycji& a, const KluczPozycji& b) {
        const int r = a.bajty.compare(b.bajty);
        return r != 0 ? r < 0 : a.i < b.i;
    };
    // Ties go by position, so the order is one and the same however it is reached: a large
    // account's two halves are sorted side by side and merged.
    const auto polowa = klucze.begin() + std::ptrdiff_t(klucze.size() / 2);
    if (klucze.size() >= 8192) {
        std::jthread druga([&] { std::sort(polowa, klucze.end(), przed); });
        std::sort(klucze.begin(), polowa, przed);
        druga.join();
        std::inplace_merge(klucze.begin(), polowa, klucze.end(), przed);
    } else {
        std::sort(klucze.begin(), klucze.end(), przed);
    }
    UaktualnijMape(klucze, p, stare ? *stare : lista);
    if (stare)
        lista.swap(*stare);
}
