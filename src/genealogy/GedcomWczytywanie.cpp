#include "genealogy/Ansel.h"
#include "genealogy/Gedcom.h"
#include "genealogy/KWBaza.h"
#include "genealogy/TekstyGenealogii.h"
#include "platform/Kodowanie.h"
#include "platform/PlikZwykly.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <limits>

namespace {

const QByteArray ZnakUtf8("\xEF\xBB\xBF");

enum class Utf16 { Nie, LE, BE };

// By its mark, or by a first line "0 ..." written in two-byte characters.
Utf16 WykryjUtf16(const QByteArray& b) {
    if (b.startsWith("\xFF\xFE"))
        return Utf16::LE;
    if (b.startsWith("\xFE\xFF"))
        return Utf16::BE;
    if (b.size() >= 4 && b[0] == '0' && b[1] == 0 && b[2] == ' ' && b[3] == 0)
        return Utf16::LE;
    if (b.size() >= 4 && b[0] == 0 && b[1] == '0' && b[2] == 0 && b[3] == ' ')
        return Utf16::BE;
    return Utf16::Nie;
}

// The value of the header's "1 CHAR" line, upper-cased; empty when there is none.
QByteArray ZadeklarowaneKodowanie(const QByteArray& b) {
    const qsizetype i = b.indexOf("1 CHAR ");
    if (i < 0)
        return {};
    qsizetype koniec = i + 7;
    while (koniec < b.size() && b[koniec] != '\r' && b[koniec] != '\n')
        ++koniec;
    return b.mid(i + 7, koniec - i - 7).trimmed().toUpper();
}

// Files in other encodings become UTF-8 before the byte rules, which know only UTF-8. The first
// three bytes, which the rules skip, stay as they are for 8-bit files; a UTF-16 file gets a
// UTF-8 mark in place of its own, so that nothing more of it is skipped.
QByteArray WUtf8(const QByteArray& plik) {
    const Utf16 utf16 = WykryjUtf16(plik);
    if (utf16 != Utf16::Nie) {
        QStringDecoder dekoder(utf16 == Utf16::LE ? QStringDecoder::Utf16LE
                                                  : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::ConvertInitialBom);
        const QString tekst = dekoder.decode(plik);
        const qsizetype znak = !tekst.isEmpty() && tekst.at(0) == QChar(0xFEFF) ? 1 : 0;
        return ZnakUtf8 + tekst.mid(znak).toUtf8();
    }
    // The check reads the bytes where they are: a copy of a file of tens of megabytes cost more
    // than the check.
    if (plik.size() <= 3 ||
        CzyPoprawneUtf8(QByteArray::fromRawData(plik.constData() + 3, plik.size() - 3)))
        return plik;
    const QByteArray kodowanie = ZadeklarowaneKodowanie(plik);
    const QByteArray reszta = plik.mid(3);
    QString tekst;
    if (kodowanie == "ANSEL")
        tekst = AnselNaTekst(reszta);
    else if (kodowanie == "ANSI" || kodowanie == "WINDOWS-1250" || kodowanie == "CP1250")
        tekst = Cp1250NaTekst(reszta);
    else if (kodowanie == "ISO-8859-2")
        tekst = JednobajtoweNaTekst(reszta, StronaKodowa::Iso8859_2);
    else
        return plik;
    return plik.left(3) + tekst.toUtf8();
}

bool Kontynuacja(unsigned char b) {
    return b >= 0x80 && b <= 0xBF;
}

// Length of a well-formed three- or four-byte UTF-8 character at i, else 0.
int DlugiZnakUtf8(const QByteArray& b, qsizetype i) {
    const auto bajt = [&](qsizetype k) {
        return static_cast<unsigned char>(b[k]);
    };
    const unsigned char lead = bajt(i);
    const qsizetype n = b.size();
    if (lead >= 0xE0 && lead <= 0xEF && i + 2 < n && Kontynuacja(bajt(i + 1)) &&
        Kontynuacja(bajt(i + 2))) {
        if ((lead == 0xE0 && bajt(i + 1) < 0xA0) || (lead == 0xED && bajt(i + 1) >= 0xA0))
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4 && i + 3 < n && Kontynuacja(bajt(i + 1)) &&
        Kontynuacja(bajt(i + 2)) && Kontynuacja(bajt(i + 3))) {
        if ((lead == 0xF0 && bajt(i + 1) < 0x90) || (lead == 0xF4 && bajt(i + 1) >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

bool Cyfra(char c) {
    return c >= '0' && c <= '9';
}

// Every one of the eight bytes is within 0x20-0x7E. A byte below 0x20 borrows through its high
// bit when 0x20 is taken from it; one above 0x7E reaches it when 1 is added (one of 0x80 or more
// has it already). Each test is exact for the question whether any byte fails it.
bool TylkoDrukowalneAscii(quint64 x) {
    constexpr quint64 jedynki = 0x0101010101010101ull;
    constexpr quint64 wysokie = 0x8080808080808080ull;
    const quint64 ponizej = (x - jedynki * 0x20) & ~x & wysokie;
    const quint64 powyzej = ((x + jedynki * 0x01) | x) & wysokie;
    return (ponizej | powyzej) == 0;
}

// A character of two bytes as the library decodes it: the leads C0 and C1 begin no character,
// and each of the two bytes is then a replacement character.
void DwaBajty(char16_t*& w, unsigned char lead, unsigned char dalszy) {
    if (lead < 0xC2) {
        *w++ = 0xFFFD;
        *w++ = 0xFFFD;
    } else {
        *w++ = char16_t((lead & 0x1F) << 6 | (dalszy & 0x3F));
    }
}

// The byte rules applied to the file's bytes after its first three, and the result decoded from
// UTF-8 in the same pass: the rules' bytes were a third copy of a file of tens of megabytes,
// and decoding them a pass of its own. What the rules keep is well-formed UTF-8 but for the two
// leads above, and the decoding is the library's (which leaves out a mark at the very start).
// `linie` gets the number of line ends.
QString Normalizuj(const QByteArray& b, qsizetype* linie = nullptr) {
    // Written through a pointer into room for the worst case (every byte two characters):
    // appending a character at a time was a call per byte.
    const qsizetype n = b.size();
    QString wynik(qMax<qsizetype>(n - 3, 0) * 2, Qt::Uninitialized);
    char16_t* const poczatek = reinterpret_cast<char16_t*>(wynik.data());
    char16_t* w = poczatek;
    const auto bajt = [&](qsizetype k) {
        return static_cast<unsigned char>(b[k]);
    };
    qsizetype konceLinii = 0;
    for (qsizetype i = 3; i < n; ++i) {
        // Most of a file is printable ASCII, which the rules keep as it is: eight such bytes are
        // told at once.
        if (i + 8 <= n) {
            quint64 osiem;
            std::memcpy(&osiem, b.constData() + i, 8);
            if (TylkoDrukowalneAscii(osiem)) {
                for (qsizetype k = 0; k < 8; ++k)
                    w[k] = static_cast<unsigned char>(b.constData()[i + k]);
                w += 8;
                i += 7;
                continue;
            }
        }
        const unsigned char u = bajt(i);
        if ((u >= 0x20 && u <= 0x7E) || u == 0x0D) {
            *w++ = u;
        } else if (u == 0x0A) {
            if (b[i - 1] == '\r') {
                *w++ = u'\n';
                ++konceLinii;
            } else if ((i + 2 < n && Cyfra(b[i + 1]) && b[i + 2] == ' ') || i >= n - 2) {
                *w++ = u'\r';
                *w++ = u'\n';
                ++konceLinii;
            }
        } else if (u == 0x09) {
            *w++ = u' ';
        } else if (u < 0x20) {
            *w++ = u'?';
        } else if (u <= 0xBF) {
            // a continuation byte on its own
        } else if (u <= 0xDF) {
            if (i + 1 >= n)
                continue;
            if (Kontynuacja(bajt(i + 1))) {
                DwaBajty(w, u, bajt(i + 1));
                ++i;
                continue;
            }
            // A lead parted from its continuation (by a blank or line end that a writer put in
            // the middle of a letter) gets it back.
            for (qsizetype k = i + 1; k <= i + 10 && k < n - 1; ++k) {
                const unsigned char nastepny = bajt(k);
                if (nastepny >= 0xC0)
                    break;
                if (Kontynuacja(nastepny))
                    DwaBajty(w, u, nastepny);
            }
        } else if (const int dlugosc = DlugiZnakUtf8(b, i)) {
            if (dlugosc == 3) {
                *w++ =
                    char16_t((u & 0x0F) << 12 | (bajt(i + 1) & 0x3F) << 6 | (bajt(i + 2) & 0x3F));
            } else {
                const char32_t znak = char32_t(u & 0x07) << 18 |
                                      char32_t(bajt(i + 1) & 0x3F) << 12 |
                                      char32_t(bajt(i + 2) & 0x3F) << 6 | (bajt(i + 3) & 0x3F);
                *w++ = QChar::highSurrogate(znak);
                *w++ = QChar::lowSurrogate(znak);
            }
            i += dlugosc - 1;
        }
    }
    wynik.truncate(w - poczatek);
    if (!wynik.isEmpty() && wynik.front() == QChar(0xFEFF))
        wynik.remove(0, 1);
    if (linie)
        *linie = konceLinii;
    return wynik;
}

bool KanonicznyPoziom(QStringView tekst) {
    if (tekst.startsWith(u'+') || tekst.startsWith(u"-0"))
        return false;
    return !(tekst.size() > 1 && tekst.startsWith(u'0'));
}

} // namespace

namespace {
// The file's text as lines: split at CR LF, a lone CR and a lone LF, trimmed, empty ones left out.
template <typename Linia> void DlaKazdejLinii(const QString& tekst, Linia&& linia) {
    const qsizetype n = tekst.size();
    qsizetype poczatek = 0;
    const auto dodaj = [&](qsizetype koniec) {
        const QStringView przycieta =
            Przytnij(QStringView(tekst).sliced(poczatek, koniec - poczatek));
        if (!przycieta.isEmpty())
            linia(przycieta);
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar z = tekst.at(i);
        if (z != u'\r' && z != u'\n')
            continue;
        dodaj(i);
        if (z == u'\r' && i + 1 < n && tekst.at(i + 1) == u'\n')
            ++i;
        poczatek = i + 1;
    }
    dodaj(n);
}

} // namespace

QStringList Gedcom::LinieZBajtow(const QByteArray& plik) {
    QStringList linie;
    DlaKazdejLinii(Normalizuj(WUtf8(plik)), [&](QStringView linia) { linie << linia.toString(); });
    return linie;
}

namespace {
// The first blank of a line, sought inline: a library search per token of a million lines cost
// more than the search itself.
qsizetype PierwszyBlank(QStringView tekst) {
    const char16_t* z = tekst.utf16();
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if (z[i] == u' ')
            return i;
    return -1;
}

// The line's tag and value are seen in the line itself, and a wrapped line's tag in the line
// before it (or in the "CONC" below, which lasts): nothing is copied.
LiniaPliku Rozbierz(QStringView linia, StanRozbioru& stan, bool& zAgelongTree) {
    LiniaPliku wynik;
    QStringView poziom;
    const qsizetype blank = PierwszyBlank(linia);
    if (blank >= 0) {
        poziom = Przytnij(linia.left(blank));
        const QStringView reszta = Przytnij(Podtekst(linia, blank, 1024));
        const qsizetype drugi = PierwszyBlank(reszta);
        if (drugi >= 0) {
            wynik.Znacznik = Przytnij(reszta.left(drugi));
            wynik.Wartosc = Przytnij(Podtekst(reszta, drugi, 1024));
        } else {
            wynik.Znacznik = reszta;
        }
    } else {
        poziom = linia;
    }
    if (RowneTeksty(wynik.Znacznik, u"SOUR") && RowneTeksty(wynik.Wartosc, u"AgelongTree"))
        zAgelongTree = true;
    if (CzytajLiczbe(poziom, wynik.Poziom)) {
        wynik.PoziomKanoniczny = KanonicznyPoziom(poziom);
        stan.Poziom = wynik.Poziom;
        stan.PoziomKanoniczny = wynik.PoziomKanoniczny;
        stan.Znacznik = wynik.Znacznik;
        return wynik;
    }
    // A line wrapped by its writer: text of the line before.
    wynik.Wartosc = linia;
    if (RowneTeksty(stan.Znacznik, u"TEXT") || RowneTeksty(stan.Znacznik, u"NOTE")) {
        stan.Poziom =
            stan.Poziom == std::numeric_limits<int>::max() ? stan.Poziom : stan.Poziom + 1;
        stan.PoziomKanoniczny = true;
        stan.Znacznik = u"CONC";
    }
    wynik.Poziom = stan.Poziom;
    wynik.PoziomKanoniczny = stan.PoziomKanoniczny;
    wynik.Znacznik = stan.Znacznik;
    return wynik;
}
} // namespace

LiniaGedcom Gedcom::RozbierzLinie(QStringView linia, StanRozbioru& stan, bool& zAgelongTree) {
    const LiniaPliku l = Rozbierz(linia, stan, zAgelongTree);
    LiniaGedcom wynik{l.Poziom, l.PoziomKanoniczny, l.Znacznik.toString(), l.Wartosc.toString()};
    // The line given may end with this call: the tag the next line may take is kept here (after
    // the copies above, since the tag may be the one kept before).
    stan.ZnacznikWlasny = stan.Znacznik.toString();
    stan.Znacznik = stan.ZnacznikWlasny;
    return wynik;
}

bool Gedcom::WczytajGedcom(const QString& sciezka, QString* blad) {
    Plik = sciezka;
    Calosc = Etap = Pozycja = 0;
    // Only a regular file: a FIFO would never begin to be read, "/dev/zero" never end.
    std::optional<QByteArray> przeczytane =
        CzytajPlikZwykly(sciezka, kNajwiekszyPlikGenealogii, blad);
    if (!przeczytane)
        return false;
    QByteArray bajty = std::move(*przeczytane);
    qsizetype konceLinii = 0;
    QString tekst = Normalizuj(WUtf8(bajty), &konceLinii);
    bajty.clear();
    Linie.clear();
    m_tekst = std::move(tekst);
    Linie.reserve(konceLinii + 1);
    StanRozbioru stan;
    DlaKazdejLinii(m_tekst,
                   [&](QStringView linia) { Linie.append(Rozbierz(linia, stan, ZAgelongTree)); });
    return true;
}
