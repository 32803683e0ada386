#include "platform/PisarzXML.h"

#include "platform/PlikAtomowy.h"

#include <charconv>
#include <cstring>

namespace {
constexpr qsizetype kRozmiarBufora = 1 << 20;

// One UTF-16 text as UTF-8, escaped for an attribute value in double quotes; `cel` has room for
// six bytes per code unit (the longest escape). Characters that XML cannot carry at all, not even
// as a reference (the control characters other than tab, line feed and carriage return, and
// U+FFFE and U+FFFF), are left out: written, they would make the whole file unreadable.
char* dopiszWartosc(char* cel, QStringView tekst) {
    const qsizetype n = tekst.size();
    const char16_t* z = reinterpret_cast<const char16_t*>(tekst.data());
    auto dopisz = [&cel](const char* encja, size_t dlugosc) {
        std::memcpy(cel, encja, dlugosc);
        cel += dlugosc;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = z[i];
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
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(z[i + 1]))
            punkt = QChar::surrogateToUcs4(c, z[++i]);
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
