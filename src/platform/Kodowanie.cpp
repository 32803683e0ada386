#include "platform/Kodowanie.h"

#include "platform/Rownolegle.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// Unicode of the bytes 0x80..0xFF of a single-byte code page; the lower half is ASCII in all.
using GornaPolowa = std::array<char16_t, 128>;

constexpr GornaPolowa kTablicaCp1250 = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Below 0xA0 the C1 controls, as in every ISO 8859 page.
constexpr GornaPolowa kTablicaIso8859_2 = {
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087, 0x0088, 0x0089, 0x008A, 0x008B,
    0x008C, 0x008D, 0x008E, 0x008F, 0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F, 0x00A0, 0x0104, 0x02D8, 0x0141,
    0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F, 0x0165,
    0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

QString ZTablicy(const QByteArray& bajty, const GornaPolowa& tablica) {
    QString wynik(bajty.size(), Qt::Uninitialized);
    QChar* cel = wynik.data();
    for (const char znak : bajty) {
        const auto b = static_cast<unsigned char>(znak);
        *cel++ = QChar(b < 0x80 ? char16_t(b) : tablica[b - 0x80]);
    }
    return wynik;
}

const QHash<char16_t, char>& tablicaOdwrotna() {
    static const QHash<char16_t, char> odwrotna = [] {
        QHash<char16_t, char> h;
        for (int i = 0; i < 128; ++i)
            h.insert(kTablicaCp1250[i], static_cast<char>(0x80 + i));
        return h;
    }();
    return odwrotna;
}

} // namespace

RodzajBOM WykryjBOM(const QByteArray& bajty) {
    if (bajty.startsWith("\xEF\xBB\xBF"))
        return RodzajBOM::Utf8;
    if (bajty.startsWith("\xFF\xFE"))
        return RodzajBOM::Utf16LE;
    if (bajty.startsWith("\xFE\xFF"))
        return RodzajBOM::Utf16BE;
    return RodzajBOM::Brak;
}

int DlugoscBOM(RodzajBOM bom) {
    switch (bom) {
    case RodzajBOM::Utf8:
        return 3;
    case RodzajBOM::Utf16LE:
    case RodzajBOM::Utf16BE:
        return 2;
    case RodzajBOM::Brak:
        break;
    }
    return 0;
}

int DlugoscZnakuUtf8(const unsigned char* p, const unsigned char* koniec) {
    if (p >= koniec)
        return 0;
    const unsigned char c = *p;
    if (c < 0x80)
        return 1;
    int dalsze;
    char32_t kod;
    char32_t minimum;
    if ((c & 0xE0) == 0xC0) {
        dalsze = 1, kod = c & 0x1F, minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        dalsze = 2, kod = c & 0x0F, minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        dalsze = 3, kod = c & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (koniec - p <= dalsze)
        return 0;
    for (int i = 1; i <= dalsze; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        kod = (kod << 6) | (p[i] & 0x3F);
    }
    if (kod < minimum || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF))
        return 0;
    return dalsze + 1;
}

namespace {

bool poprawneUtf8(const unsigned char* p, const unsigned char* koniec) {
    while (p < koniec) {
        // Most of a catalogue is ASCII: eight such bytes at a time.
        if (koniec - p >= 8) {
            std::uint64_t osiem;
            std::memcpy(&osiem, p, sizeof osiem);
            const std::uint64_t wysokie = osiem & 0x8080808080808080ULL;
            if (wysokie == 0) {
                p += 8;
                continue;
            }
            // Straight to the first byte that is not ASCII (little-endian: the lowest bit set).
            if constexpr (std::endian::native == std::endian::little)
                p += std::countr_zero(wysokie) / 8;
        }
        // A character of two bytes (the Polish letters) inline: C2-DF and a continuation byte
        // are always well-formed.
        if (*p >= 0xC2 && *p <= 0xDF && koniec - p >= 2 && (p[1] & 0xC0) == 0x80) {
            p += 2;
            continue;
        }
        const int dlugosc = DlugoscZnakuUtf8(p, koniec);
        if (dlugosc == 0)
            return false;
        p += dlugosc;
    }
    return true;
}

// Where a run that would begin at `i` begins: at the first byte that is no continuation byte, so
// that no character is split between two runs. Four continuation bytes in a row belong to no
// character: nullopt, the text is not UTF-8.
std::optional<qsizetype> poczatekZnaku(const unsigned char* dane, qsizetype rozmiar, qsizetype i) {
    for (const qsizetype granica = i + 4; i < rozmiar; ++i) {
        if ((dane[i] & 0xC0) != 0x80)
            return i;
        if (i + 1 == granica)
            return std::nullopt;
    }
    return rozmiar;
}

} // namespace

bool CzyPoprawneUtf8(const QByteArray& bajty, qsizetype najmniejszyOdcinek) {
    const auto* dane = reinterpret_cast<const unsigned char*>(bajty.constData());
    const qsizetype rozmiar = bajty.size();
    // A whole database file is checked before it is parsed: its runs are checked on several
    // threads, each from the start of a character to the start of the next run's first one.
    // Valid runs joined end to end are valid, and a valid text splits into valid runs at the
    // starts of its characters, so the answer is that of one pass.
    std::atomic<bool> poprawne{true};
    RownolegleOdcinki(
        rozmiar, std::max<qsizetype>(1, najmniejszyOdcinek), [&](qsizetype od, qsizetype doKonca) {
            const std::optional<qsizetype> p = od == 0 ? 0 : poczatekZnaku(dane, rozmiar, od);
            const std::optional<qsizetype> k =
                doKonca == rozmiar ? rozmiar : poczatekZnaku(dane, rozmiar, doKonca);
            if (!p || !k || !poprawneUtf8(dane + *p, dane + *k))
                poprawne.store(false, std::memory_order_relaxed);
        });
    return poprawne.load(std::memory_order_relaxed);
}

// A text split where a character begins is well-formed when both parts are, and a well-formed
// text splits so at any byte that is no continuation byte: a piece is checked up to such a byte
// among its final four, since the next piece may still complete the character they begin.
void SprawdzanieUtf8::Dalej(const char* dane, qsizetype dostepne) {
    if (!m_poprawne || dostepne - m_sprawdzone < 8)
        return;
    const auto* d = reinterpret_cast<const unsigned char*>(dane);
    const std::optional<qsizetype> granica =
        poczatekZnaku(d, dostepne, std::max(m_sprawdzone, dostepne - 4));
    if (!granica) {
        m_poprawne = false;
        return;
    }
    if (*granica == dostepne)
        return;
    m_poprawne = poprawneUtf8(d + m_sprawdzone, d + *granica);
    m_sprawdzone = *granica;
}

bool SprawdzanieUtf8::Koniec(const char* dane, qsizetype rozmiar) {
    if (m_poprawne && rozmiar > m_sprawdzone)
        m_poprawne =
            CzyPoprawneUtf8(QByteArray::fromRawData(dane + m_sprawdzone, rozmiar - m_sprawdzone));
    m_sprawdzone = rozmiar;
    return m_poprawne;
}

char16_t ZnakCp1250(unsigned char bajt) {
    return bajt < 0x80 ? char16_t(bajt) : kTablicaCp1250[bajt - 0x80];
}

QString Cp1250NaTekst(const QByteArray& bajty) {
    return ZTablicy(bajty, kTablicaCp1250);
}

QByteArray TekstNaCp1250(const QString& tekst, char zastepczy) {
    QByteArray wynik;
    wynik.reserve(tekst.size());
    const auto& odwrotna = tablicaOdwrotna();
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t z = tekst.at(i).unicode();
        if (z < 0x80) {
            wynik.append(static_cast<char>(z));
            continue;
        }
        // A surrogate pair is one character and gets one replacement.
        if (QChar::isHighSurrogate(z) && i + 1 < tekst.size() &&
            QChar::isLowSurrogate(tekst.at(i + 1).unicode()))
            ++i;
        wynik.append(odwrotna.value(z, zastepczy));
    }
    return wynik;
}

bool CzyMoznaWCp1250(const QString& tekst) {
    const auto& odwrotna = tablicaOdwrotna();
    for (const QChar z : tekst)
        if (z.unicode() >= 0x80 && !odwrotna.contains(z.unicode()))
            return false;
    return true;
}

QString JednobajtoweNaTekst(const QByteArray& bajty, StronaKodowa strona) {
    switch (strona) {
    case StronaKodowa::Iso8859_2:
        return ZTablicy(bajty, kTablicaIso8859_2);
    case StronaKodowa::Iso8859_1:
        return QString::fromLatin1(bajty); // every byte is its own code point
    case StronaKodowa::Cp1250:
        break;
    }
    return Cp1250NaTekst(bajty);
}

namespace {

// Files edited by hand mix encodings: one line typed in code page 1250 into a UTF-8 file must not
// turn every other line into code page 1250 too. A file with NUL bytes is no text edited that
// way and keeps the decision for the whole file.
QString Utf8LubCp1250(QByteArrayView tresc) {
    const QByteArray bajty = tresc.toByteArray();
    if (CzyPoprawneUtf8(bajty))
        return QString::fromUtf8(bajty);
    if (bajty.contains('\0'))
        return Cp1250NaTekst(bajty);
    QString wynik;
    wynik.reserve(bajty.size());
    qsizetype poczatek = 0;
    while (poczatek <= bajty.size()) {
        qsizetype koniec = bajty.indexOf('\n', poczatek);
        if (koniec < 0)
            koniec = bajty.size();
        const QByteArray linia = bajty.sliced(poczatek, koniec - poczatek);
        wynik += CzyPoprawneUtf8(linia) ? QString::fromUtf8(linia) : Cp1250NaTekst(linia);
        if (koniec < bajty.size())
            wynik += u'\n';
        poczatek = koniec + 1;
    }
    return wynik;
}

} // namespace

QString DekodujTekst(const QByteArray& bajty) {
    const RodzajBOM bom = WykryjBOM(bajty);
    const QByteArrayView tresc = QByteArrayView(bajty).sliced(DlugoscBOM(bom));
    switch (bom) {
    case RodzajBOM::Utf16LE:
        return QStringDecoder(QStringDecoder::Utf16LE).decode(tresc);
    case RodzajBOM::Utf16BE:
        return QStringDecoder(QStringDecoder::Utf16BE).decode(tresc);
    case RodzajBOM::Utf8:
    case RodzajBOM::Brak:
        break;
    }
    return Utf8LubCp1250(tresc);
}
