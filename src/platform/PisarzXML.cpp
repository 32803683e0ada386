#include "platform/PisarzXML.h"

#include "platform/PlikAtomowy.h"

#include <bit>
#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
constexpr qsizetype kRozmiarBufora = 1 << 20;

// Printable ASCII that needs no escape is most of a catalogue's text: it is copied eight code
// units at a time up to the first other one, which is left to the loop of dopiszWartosc.
// Returns where that loop takes over.
const char16_t* kopiujZwykle(char*& cel, const char16_t* z, const char16_t* koniec) {
#if defined(__SSE2__)
    const __m128i gorneBity = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i spacja = _mm_set1_epi16(0x20);
    const __m128i ampersand = _mm_set1_epi16('&');
    const __m128i mniejsze = _mm_set1_epi16('<');
    const __m128i wieksze = _mm_set1_epi16('>');
    const __m128i cudzyslow = _mm_set1_epi16('"');
    while (koniec - z >= 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z));
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(v, gorneBity), _mm_setzero_si128());
        // Signed: code units from 0x8000 up count as below the blank too, and are not ASCII.
        const __m128i inne = _mm_or_si128(
            _mm_or_si128(_mm_cmplt_epi16(v, spacja), _mm_cmpeq_epi16(v, ampersand)),
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, mniejsze), _mm_cmpeq_epi16(v, wieksze)),
                         _mm_cmpeq_epi16(v, cudzyslow)));
        const auto zwykle = static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(inne, ascii)));
        // All eight are stored; only the plain ones before the first other count (the room for
        // six bytes a code unit covers the rest).
        _mm_storel_epi64(reinterpret_cast<__m128i*>(cel), _mm_packus_epi16(v, v));
        const int ile = std::countr_one(zwykle) / 2;
        cel += ile;
        z += ile;
        if (ile < 8)
            break;
    }
#else
    (void)cel;
    (void)koniec;
#endif
    return z;
}

// One UTF-16 text as UTF-8, escaped for an attribute value in double quotes; `cel` has room for
// six bytes per code unit (the longest escape). Characters that XML cannot carry at all, not even
// as a reference (the control characters other than tab, line feed and carriage return, and
// U+FFFE and U+FFFF), are left out: written, they would make the whole file unreadable.
char* dopiszWartosc(char* cel, QStringView tekst) {
    const char16_t* z = reinterpret_cast<const char16_t*>(tekst.data());
    const char16_t* const koniec = z + tekst.size();
    auto dopisz = [&cel](const char* encja, size_t dlugosc) {
        std::memcpy(cel, encja, dlugosc);
        cel += dlugosc;
    };
    while ((z = kopiujZwykle(cel, z, koniec)) < koniec) {
        const char16_t c = *z++;
        if (c < 0x80) {
            switch (c) {
            case u'&':
                dopisz("&amp;", 5);
                break;
            case u'<':
                dopisz("&lt;", 4);
                break;
            case u'>':
                dopisz("&gt;", 4);
                break;
            case u'"':
                dopisz("&quot;", 6);
                break;
            case u'\r':
                dopisz("&#13;", 5);
                break;
            case u'\n':
                dopisz("&#10;", 5);
                break;
            case u'\t':
                dopisz("&#9;", 4);
                break;
            default:
                if (c >= 0x20)
                    *cel++ = static_cast<char>(c);
            }
            continue;
        }
        char32_t punkt = c;
        if (QChar::isHighSurrogate(c) && z < koniec && QChar::isLowSurrogate(*z))
            punkt = QChar::surrogateToUcs4(c, *z++);
        else if (QChar::isSurrogate(c))
            punkt = 0xFFFD; // half a pair is no character
        else if (c == 0xFFFE || c == 0xFFFF)
            continue;
        if (punkt < 0x800) {
            *cel++ = static_cast<char>(0xC0 | (punkt >> 6));
        } else if (punkt < 0x10000) {
            *cel++ = static_cast<char>(0xE0 | (punkt >> 12));
            *cel++ = static_cast<char>(0x80 | ((punkt >> 6) & 0x3F));
        } else {
            *cel++ = static_cast<char>(0xF0 | (punkt >> 18));
            *cel++ = static_cast<char>(0x80 | ((punkt >> 12) & 0x3F));
            *cel++ = static_cast<char>(0x80 | ((punkt >> 6) & 0x3F));
        }
        *cel++ = static_cast<char>(0x80 | (punkt & 0x3F));
    }
    return cel;
}
} // namespace

PisarzXML::PisarzXML(PlikAtomowy& plik) : m_plik(plik) {
    m_bufor.resize(kRozmiarBufora);
    dopisz("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
}

char* PisarzXML::miejsce(qsizetype potrzeba) {
    if (m_dlugosc + potrzeba > m_bufor.size()) {
        oproznij();
        if (potrzeba > m_bufor.size())
            m_bufor.resize(potrzeba);
    }
    return m_bufor.data() + m_dlugosc;
}

void PisarzXML::dopisz(const char* tekst) {
    const auto dlugosc = static_cast<qsizetype>(std::strlen(tekst));
    std::memcpy(miejsce(dlugosc), tekst, static_cast<size_t>(dlugosc));
    m_dlugosc += dlugosc;
}

void PisarzXML::OtworzElement(const char* nazwa) {
    domknijPoczatek();
    dopisz("<");
    dopisz(nazwa);
    m_otwarte.push_back(nazwa);
    m_poczatekOtwarty = true;
}

void PisarzXML::Atrybut(const char* nazwa, QStringView wartosc) {
    Q_ASSERT(m_poczatekOtwarty);
    const auto dlugoscNazwy = static_cast<qsizetype>(std::strlen(nazwa));
    char* cel = miejsce(dlugoscNazwy + 4 + 6 * wartosc.size());
    char* const poczatek = cel;
    *cel++ = ' ';
    std::memcpy(cel, nazwa, static_cast<size_t>(dlugoscNazwy));
    cel += dlugoscNazwy;
    *cel++ = '=';
    *cel++ = '"';
    cel = dopiszWartosc(cel, wartosc);
    *cel++ = '"';
    m_dlugosc += cel - poczatek;
}

void PisarzXML::Atrybut(const char* nazwa, qint64 liczba) {
    Q_ASSERT(m_poczatekOtwarty);
    const auto dlugoscNazwy = static_cast<qsizetype>(std::strlen(nazwa));
    char* cel = miejsce(dlugoscNazwy + 4 + 24);
    char* const poczatek = cel;
    *cel++ = ' ';
    std::memcpy(cel, nazwa, static_cast<size_t>(dlugoscNazwy));
    cel += dlugoscNazwy;
    *cel++ = '=';
    *cel++ = '"';
    cel = std::to_chars(cel, cel + 24, liczba).ptr;
    *cel++ = '"';
    m_dlugosc += cel - poczatek;
}

void PisarzXML::ZamknijElement() {
    Q_ASSERT(!m_otwarte.empty());
    const char* const nazwa = m_otwarte.back();
    m_otwarte.pop_back();
    if (m_poczatekOtwarty) {
        dopisz("/>");
        m_poczatekOtwarty = false;
    } else {
        dopisz("</");
        dopisz(nazwa);
        dopisz(">");
    }
}

bool PisarzXML::Zakoncz() {
    while (!m_otwarte.empty())
        ZamknijElement();
    dopisz("\n");
    oproznij();
    return m_plik.Udany();
}

void PisarzXML::domknijPoczatek() {
    if (m_poczatekOtwarty) {
        dopisz(">");
        m_poczatekOtwarty = false;
    }
}

void PisarzXML::oproznij() {
    if (m_dlugosc > 0)
        m_plik.Zapisz(m_bufor.constData(), m_dlugosc);
    m_dlugosc = 0;
}
