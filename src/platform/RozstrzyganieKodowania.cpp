#include "platform/RozstrzyganieKodowania.h"

#include "platform/Kodowanie.h"
#include "platform/Rownolegle.h"

#include <QChar>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>

namespace {

// What a place of the file stands for in the UTF-8 reading: the character of `dlugosc` bytes
// that begins there; for a byte that begins none (`dlugosc` 0), what it is in windows-1250, the
// other reading; 0 past the end.
char32_t ZnakPod(const unsigned char* p, const unsigned char* koniec, int dlugosc) {
    if (p >= koniec)
        return 0;
    if (dlugosc == 0)
        return ZnakCp1250(*p);
    if (dlugosc == 1)
        return *p;
    char32_t c = *p & (0xFF >> (dlugosc + 1));
    for (int i = 1; i < dlugosc; ++i)
        c = (c << 6) | (p[i] & 0x3F);
    return c;
}

bool LiteraPisma(char32_t c, QChar::Script& pismo) {
    if (!QChar::isLetter(c) && QChar::category(c) != QChar::Mark_NonSpacing)
        return false;
    pismo = QChar::script(c);
    return pismo != QChar::Script_Common && pismo != QChar::Script_Inherited;
}

bool LiteraLacinska(char32_t c) {
    QChar::Script pismo{};
    return LiteraPisma(c, pismo) && pismo == QChar::Script_Latin;
}

// Blocks that no catalogue in a Latin script holds beside its letters: phonetic letters,
// modifier and tone letters, combining marks, the rarer Latin extensions, NKo. Windows-1250
// capitals and signs make them ("ĘŚ" is CA 8C, U+028C; "ęś…" EA 9C 85, U+A705; "ß…" DF 85, an
// NKo digit).
bool ObcyKatalogowi(char32_t c) {
    static constexpr std::pair<char32_t, char32_t> kBloki[] = {
        {0x0250, 0x036F}, // IPA, spacing modifier letters, combining diacritical marks
        {0x07C0, 0x07FF}, // NKo
        {0x1AB0, 0x1AFF}, // combining diacritical marks extended
        {0x1D00, 0x1DFF}, // phonetic extensions, combining marks supplement
        {0x20D0, 0x20FF}, // combining marks for symbols
        {0x2C60, 0x2C7F}, // Latin Extended-C
        {0xA700, 0xA7FF}, // modifier tone letters, Latin Extended-D
        {0xAB30, 0xAB6F}, // Latin Extended-E
        {0xFE20, 0xFE2F}, // combining half marks
    };
    return std::ranges::any_of(kBloki,
                               [c](const auto& b) { return c >= b.first && c <= b.second; });
}

bool LiteraCp1250(unsigned char b) {
    return QChar::isLetter(char32_t(ZnakCp1250(b)));
}

// A byte outside the natural UTF-8 characters, read as windows-1250 among its neighbours.
void OcenBajtCp1250(const unsigned char* p, const unsigned char* poczatek,
                    const unsigned char* koniec, SwiadectwaKodowania& s) {
    const char16_t znak = ZnakCp1250(*p);
    const unsigned char przed = p > poczatek ? p[-1] : ' ';
    const unsigned char po = p + 1 < koniec ? p[1] : ' ';
    if (QChar::isLetter(char32_t(znak))) {
        // "Â", "Ă", "Ä", "Ĺ": the lead bytes of the Latin letters in UTF-8, cut off from the rest;
        // a capital after a small letter ("zĹ") is no word either.
        const bool wyrazem =
            (LiteraCp1250(przed) || LiteraCp1250(po)) && (*p < 0xC2 || *p > 0xC5) &&
            !(QChar::isUpper(char32_t(znak)) && QChar::isLower(char32_t(ZnakCp1250(przed))));
        ++(wyrazem ? s.literyCp1250 : s.obce);
        return;
    }
    static constexpr char16_t kZnakiPisarskie[] = {
        0x00A0, 0x2013, 0x2014, 0x201E, 0x201D, 0x201C, 0x201A, 0x2018, 0x2019, 0x2026, 0x00AB,
        0x00BB, 0x00B0, 0x00A7, 0x20AC, 0x00A9, 0x00AE, 0x00B1, 0x00B7, 0x2022, 0x00D7};
    ++(std::ranges::find(kZnakiPisarskie, znak) != std::end(kZnakiPisarskie) ? s.znakiCp1250
                                                                             : s.obce);
}

// A character made by accident stands next to letters of another script ("by栖", "P\uD69Dala",
// "ŻÓŁW" as "\uFFFDӣW", "pominąć\u00a0–" as "pomin\uFFFD栖"), or is one that no Latin catalogue
// holds glued to a Latin letter ("SZCZʌCIE") whose bytes read as windows-1250 letters in a word;
// one that was written is a letter among letters of its own script, a sign, a letter between
// blanks or signs.
bool NaturalnyZnakUtf8(char32_t c, char32_t przed, char32_t po, const unsigned char* p, int dlugosc,
                       const unsigned char* poczatek, const unsigned char* koniec) {
    // Latin-1 and Latin Extended-A letters among Latin letters, blanks and signs: the bulk of
    // Polish, German and Czech text, told without asking the tables.
    if (c >= 0xA0 && c <= 0x17F && przed < 0x250 && po < 0x250)
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Other_Surrogate:
        return false;
    default:
        break;
    }
    if (ObcyKatalogowi(c) && (LiteraLacinska(przed) || LiteraLacinska(po))) {
        // Only where windows-1250 makes a word of it: "Hawaiʻi" (CB BB, "Ë»" after a small
        // letter) is no windows-1250.
        SwiadectwaKodowania bajty;
        for (int i = 0; i < dlugosc; ++i)
            OcenBajtCp1250(p + i, poczatek, koniec, bajty);
        if (bajty.literyCp1250 > 0 && bajty.obce == 0)
            return false;
    }
    QChar::Script pismo{};
    if (!LiteraPisma(c, pismo))
        return true;
    for (const char32_t sasiad : {przed, po}) {
        QChar::Script pismoSasiada{};
        if (LiteraPisma(sasiad, pismoSasiada) && pismoSasiada != pismo)
            return false;
    }
    return true;
}

// Goes through the bytes as the weighing sees them: `znak(p, dlugosc)` for each ASCII byte
// (dlugosc 1) and each natural multi-byte character, `bajt(p)` for every other byte.
template <typename Znak, typename Bajt>
void Przejdz(const QByteArray& bajty, Znak znak, Bajt bajt) {
    const auto* const poczatek = reinterpret_cast<const unsigned char*>(bajty.constData());
    const auto* const koniec = poczatek + bajty.size();
    char32_t przed = 0;
    const unsigned char* p = poczatek;
    int dlugosc = p < koniec ? DlugoscZnakuUtf8(p, koniec) : 0;
    while (p < koniec) {
        if (dlugosc == 1) {
            znak(p, 1);
            przed = *p++;
            dlugosc = p < koniec ? DlugoscZnakuUtf8(p, koniec) : 0;
            continue;
        }
        const unsigned char* const nastepny = p + std::max(dlugosc, 1);
        const int dlugoscNastepnego = nastepny < koniec ? DlugoscZnakuUtf8(nastepny, koniec) : 0;
        const char32_t c = ZnakPod(p, koniec, dlugosc);
        if (dlugosc > 1 && NaturalnyZnakUtf8(c, przed, ZnakPod(nastepny, koniec, dlugoscNastepnego),
                                             p, dlugosc, poczatek, koniec)) {
            znak(p, dlugosc);
        } else {
            for (const unsigned char* b = p; b < nastepny; ++b)
                bajt(b);
        }
        przed = c;
        p = nastepny;
        dlugosc = dlugoscNastepnego;
    }
}

QByteArray Cp1250NaUtf8(const char* dane, qsizetype ile) {
    return Cp1250NaTekst(QByteArray::fromRawData(dane, ile)).toUtf8();
}

} // namespace

QString NazwaOdczytu(OdczytKodowania odczyt) {
    switch (odczyt) {
    case OdczytKodowania::Utf8:
        return QStringLiteral("UTF-8");
    case OdczytKodowania::Cp1250:
        return QStringLiteral("windows-1250");
    case OdczytKodowania::Mieszany:
        return QStringLiteral("UTF-8 z fragmentami w windows-1250");
    }
    return {};
}

SwiadectwaKodowania ZbierzSwiadectwa(const QByteArray& bajty) {
    SwiadectwaKodowania s;
    const auto* const poczatek = reinterpret_cast<const unsigned char*>(bajty.constData());
    const auto* const koniec = poczatek + bajty.size();
    Przejdz(
        bajty,
        [&](const unsigned char*, int dlugosc) {
            if (dlugosc > 1)
                ++s.znakiUtf8;
        },
        [&](const unsigned char* b) { OcenBajtCp1250(b, poczatek, koniec, s); });
    return s;
}

// UTF-8 when its natural characters are at least as many as what windows-1250 makes sense of,
// or nothing reads as windows-1250; windows-1250 beyond doubt only with more than one letter in
// words and next to nothing against it; both kinds together are a mixed file, never beyond doubt.
RozstrzygniecieKodowania RozstrzygnijKodowanie(const QByteArray& bajty,
                                               std::optional<bool> poprawneUtf8) {
    RozstrzygniecieKodowania r;
    r.poprawneUtf8 = poprawneUtf8 ? *poprawneUtf8 : CzyPoprawneUtf8(bajty);
    if (r.poprawneUtf8 && !MozliweCp1250(bajty))
        return r;
    const SwiadectwaKodowania s = ZbierzSwiadectwa(bajty);
    r.swiadectwa = s;
    const qsizetype cp1250 = s.literyCp1250 + s.znakiCp1250;
    const auto cp1250Samo = [&] {
        r.odczyt = OdczytKodowania::Cp1250;
        // One letter alone never decides.
        r.pewne = s.literyCp1250 >= 2 && 10 * s.obce <= s.literyCp1250;
        r.inny = OdczytKodowania::Utf8;
    };
    if (r.poprawneUtf8) {
        // Well-formed: UTF-8 unless what reads as windows-1250 outweighs it.
        if (s.literyCp1250 == 0 || s.znakiUtf8 >= cp1250)
            return r;
        if (s.znakiUtf8 == 0) {
            cp1250Samo();
        } else {
            r.odczyt = OdczytKodowania::Mieszany;
            r.pewne = false;
            r.inny = OdczytKodowania::Utf8;
        }
        return r;
    }
    if (cp1250 == 0)
        return r; // damaged UTF-8: bytes replaced, nothing to choose from
    if (s.znakiUtf8 == 0) {
        cp1250Samo();
        return r;
    }
    if (s.literyCp1250 >= 2) {
        r.odczyt = OdczytKodowania::Mieszany;
        r.pewne = false;
        r.inny = s.znakiUtf8 >= cp1250 ? OdczytKodowania::Utf8 : OdczytKodowania::Cp1250;
        return r;
    }
    // A letter or a sign among UTF-8: damaged UTF-8, its bytes replaced and told.
    return r;
}

bool MozliweCp1250(const QByteArray& bajty) {
    const auto* const poczatek = reinterpret_cast<const unsigned char*>(bajty.constData());
    const auto* const koniec = poczatek + bajty.size();
    std::atomic<bool> mozliwe{false};
    constexpr qsizetype kOdcinek = qsizetype{1} << 20;
    RownolegleOdcinki(bajty.size(), kOdcinek, [&](qsizetype od, qsizetype doKonca) {
        const unsigned char* p = poczatek + od;
        // A run begins at the first byte that is no continuation byte.
        while (p < poczatek + doKonca && (*p & 0xC0) == 0x80)
            ++p;
        const unsigned char* const kres = poczatek + doKonca;
        while (p < kres) {
            // Eight ASCII bytes at a time.
            if (kres - p >= 8) {
                quint64 slowo;
                std::memcpy(&slowo, p, 8);
                if ((slowo & 0x8080808080808080ULL) == 0) {
                    p += 8;
                    continue;
                }
            }
            if (*p < 0x80) {
                ++p;
                continue;
            }
            const int dlugosc = DlugoscZnakuUtf8(p, koniec);
            if (dlugosc == 0) {
                ++p;
                continue;
            }
            const char32_t c = ZnakPod(p, koniec, dlugosc);
            if (!((c >= 0xA0 && c <= 0x17F) || (c >= 0x2000 && c <= 0x20CF))) {
                mozliwe.store(true, std::memory_order_relaxed);
                return;
            }
            p += dlugosc;
        }
    });
    return mozliwe.load(std::memory_order_relaxed);
}

QByteArray TekstWOdczycie(const QByteArray& bajty, OdczytKodowania odczyt,
                          std::vector<qsizetype>* zastapione) {
    switch (odczyt) {
    case OdczytKodowania::Cp1250: {
        // In pieces, so that a large file never exists as a whole in UTF-16 as well.
        constexpr qsizetype kKawalek = 64 * 1024;
        QByteArray wynik;
        wynik.reserve(bajty.size() + bajty.size() / 8);
        for (qsizetype i = 0; i < bajty.size(); i += kKawalek)
            wynik.append(Cp1250NaUtf8(bajty.constData() + i, std::min(kKawalek, bajty.size() - i)));
        return wynik;
    }
    case OdczytKodowania::Mieszany: {
        QByteArray wynik;
        wynik.reserve(bajty.size() + bajty.size() / 8);
        Przejdz(
            bajty,
            [&](const unsigned char* p, int dlugosc) {
                wynik.append(reinterpret_cast<const char*>(p), dlugosc);
            },
            [&](const unsigned char* b) {
                wynik.append(Cp1250NaUtf8(reinterpret_cast<const char*>(b), 1));
            });
        return wynik;
    }
    case OdczytKodowania::Utf8:
        break;
    }
    if (CzyPoprawneUtf8(bajty))
        return bajty;
    const auto* const poczatek = reinterpret_cast<const unsigned char*>(bajty.constData());
    const auto* const koniec = poczatek + bajty.size();
    QByteArray wynik;
    wynik.reserve(bajty.size() + 64);
    for (const unsigned char* p = poczatek; p < koniec;) {
        const int dlugosc = DlugoscZnakuUtf8(p, koniec);
        if (dlugosc > 0) {
            wynik.append(reinterpret_cast<const char*>(p), dlugosc);
            p += dlugosc;
            continue;
        }
        while (p < koniec && DlugoscZnakuUtf8(p, koniec) == 0)
            ++p;
        if (zastapione)
            zastapione->push_back(wynik.size());
        wynik.append("\xEF\xBF\xBD");
    }
    return wynik;
}
