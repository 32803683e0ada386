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
    if (!QChar::isLetter(c))
        return false;
    pismo = QChar::script(c);
    return pismo != QChar::Script_Common && pismo != QChar::Script_Inherited;
}

// The signs typists put among words, as windows-1250 has them.
bool ZnakPisarski(char16_t znak) {
    static constexpr char16_t kZnakiPisarskie[] = {
        0x00A0, 0x2013, 0x2014, 0x201E, 0x201D, 0x201C, 0x201A, 0x2018, 0x2019, 0x2026, 0x00AB,
        0x00BB, 0x00B0, 0x00A7, 0x20AC, 0x00A9, 0x00AE, 0x00B1, 0x00B7, 0x2022, 0x00D7};
    return std::ranges::find(kZnakiPisarskie, znak) != std::end(kZnakiPisarskie);
}

bool LiteraCp1250(unsigned char b) {
    return QChar::isLetter(char32_t(ZnakCp1250(b)));
}

// What a byte outside the natural UTF-8 characters is, read as windows-1250 among its neighbours.
enum class BajtCp1250 {
    Litera, // a letter in a word
    // "Â", "Ă", "Ä", "Ĺ" in a word, begining no character: a Romanian or German capital, or the
    // lead byte of a Latin letter in UTF-8 whose rest was lost
    Wiodacy,
    Znak, // a sign typists use
    Obcy, // what neither reading makes sense of
};

BajtCp1250 OcenBajtCp1250(const unsigned char* p, const unsigned char* poczatek,
                          const unsigned char* koniec, bool wZnaku) {
    const char16_t znak = ZnakCp1250(*p);
    const unsigned char przed = p > poczatek ? p[-1] : ' ';
    const unsigned char po = p + 1 < koniec ? p[1] : ' ';
    if (QChar::isLetter(char32_t(znak))) {
        // A capital after a small letter ("zĹ") is no word.
        if (!(LiteraCp1250(przed) || LiteraCp1250(po)) ||
            (QChar::isUpper(char32_t(znak)) && QChar::isLower(char32_t(ZnakCp1250(przed)))))
            return BajtCp1250::Obcy;
        return !wZnaku && *p >= 0xC2 && *p <= 0xC5 ? BajtCp1250::Wiodacy : BajtCp1250::Litera;
    }
    return ZnakPisarski(znak) ? BajtCp1250::Znak : BajtCp1250::Obcy;
}

// Counts what the bytes read as in windows-1250.
struct LicznikCp1250 {
    qsizetype litery = 0;
    qsizetype wiodace = 0;
    qsizetype znaki = 0;
    qsizetype obce = 0;

    void Dodaj(BajtCp1250 b) {
        switch (b) {
        case BajtCp1250::Litera:
            ++litery;
            return;
        case BajtCp1250::Wiodacy:
            ++wiodace;
            return;
        case BajtCp1250::Znak:
            ++znaki;
            return;
        case BajtCp1250::Obcy:
            ++obce;
            return;
        }
    }
    void Dodaj(const LicznikCp1250& l) {
        litery += l.litery;
        wiodace += l.wiodace;
        znaki += l.znaki;
        obce += l.obce;
    }
};

// Closing signs, which follow a word in windows-1250: "…", "”", "“", "»", "’", and the no-break
// space and dashes that come after a word and before the next.
bool ZnakZamykajacy(unsigned char b) {
    switch (b) {
    case 0x85:
    case 0x94:
    case 0x93:
    case 0xBB:
    case 0x92:
    case 0xA0:
    case 0x96:
    case 0x97:
        return true;
    default:
        return false;
    }
}

// "ŢARĂ…" as "ŢARÅ", "BYĆ\u00a0–" as "BYƠ–" beside "KOŠ": a letter ending a word whose last byte
// is a sign that follows a word in windows-1250.
bool KoniecWyrazuZeZnakiem(const unsigned char* p, int dlugosc, char32_t po) {
    return dlugosc == 2 && ZnakZamykajacy(p[1]) && !QChar::isLetter(po);
}

// The signs a catalogue holds anywhere: those of Latin-1, punctuation and the currencies.
bool ZnakKatalogu(char32_t c) {
    return (c >= 0xA0 && c <= 0xBF) || c == 0xD7 || c == 0xF7 ||
           (c >= 0x2000 && c <= 0x20CF && QChar::category(c) != QChar::Other_NotAssigned);
}

// The bytes of a character read as windows-1250 letters and typists' signs, a letter among them,
// and the character stands in a word: what ordinary windows-1250 text makes by accident.
bool SlowoCp1250(const unsigned char* p, int dlugosc, unsigned char bajtPrzed, char32_t przed,
                 char32_t po) {
    if (!QChar::isLetter(przed) && !QChar::isLetter(po))
        return false;
    // "są" is "sÄ…" in windows-1250: a capital after a small letter is no word.
    if (QChar::isUpper(char32_t(ZnakCp1250(p[0]))) &&
        QChar::isLower(char32_t(ZnakCp1250(bajtPrzed))))
        return false;
    bool litera = false;
    for (int i = 0; i < dlugosc; ++i) {
        const char16_t znak = ZnakCp1250(p[i]);
        if (QChar::isLetter(char32_t(znak)))
            litera = true;
        else if (!ZnakPisarski(znak))
            return false;
    }
    return litera;
}

// The Latin letters a catalogue holds: Latin-1 and Latin Extended-A, the letters of living
// orthographies in Latin Extended-B (Romanian ș ț, the Croatian digraphs, Pinyin's tone vowels,
// Vietnamese ơ ư, Azerbaijani ə), Latin Extended Additional.
bool LiteraKatalogu(char32_t c) {
    static constexpr std::pair<char32_t, char32_t> kZakresy[] = {
        {0x00C0, 0x017F}, // Latin-1 letters, Latin Extended-A
        {0x018F, 0x018F}, // Ə
        {0x01A0, 0x01A1}, // Ơ ơ
        {0x01AF, 0x01B0}, // Ư ư
        {0x01C4, 0x01DC}, // DŽ … nj, Ǎ … ǜ
        {0x01F1, 0x01F3}, // DZ Dz dz
        {0x0218, 0x021B}, // Ș ș Ț ț
        {0x0259, 0x0259}, // ə
        {0x1E00, 0x1EFF}, // Latin Extended Additional
    };
    return QChar::isLetter(c) && std::ranges::any_of(kZakresy, [c](const auto& z) {
               return c >= z.first && c <= z.second;
           });
}

// How a Latin letter's case sits in its word.
enum class WielkoscLitery { Pasuje, Niejasna, Obca };

WielkoscLitery DopasowanieWielkosci(char32_t przedPrzed, char32_t przed, char32_t c, char32_t po) {
    const auto wielka = [](char32_t z) {
        return QChar::isUpper(z);
    };
    const auto mala = [](char32_t z) {
        return QChar::isLower(z);
    };
    if (mala(c) && wielka(przed)) {
        // "PčDESIAT", "PêUNE": a small letter between capitals; "DEVč": one after capitals.
        if (wielka(po) || (wielka(przedPrzed) && !mala(po)))
            return WielkoscLitery::Obca;
        // "Aż" or "PÄŤ" read as "Pč": a word of a capital and a small letter.
        if (!QChar::isLetter(przedPrzed) && !QChar::isLetter(po))
            return WielkoscLitery::Niejasna;
    }
    if (wielka(c) && mala(przed) && mala(po))
        return WielkoscLitery::Obca;
    return WielkoscLitery::Pasuje;
}

enum class RodzajZnakuUtf8 {
    Naturalny,
    Niejasny,        // natural unless the file holds nothing natural beside windows-1250 text
    NiejasnyNaKoncu, // the same, and in doubt where nothing else tells
    Przypadkowy,
};

// A character windows-1250 makes by accident has bytes that read as its letters and signs within
// a word, and is none that a catalogue holds there: a Latin letter of a catalogue in a case that
// fits the word, a sign of punctuation or a currency, a letter of another script among letters of
// its own. Digits, signs and marks of other scripts, phonetic and modifier letters and the rarer
// Latin extensions glued to a letter are accidents ("WNIOSKOWAĆ…" makes U+0185, "RŮŽE" an Arabic
// mark, "Plecháčová\u00a0–" a Mongolian digit, "SZCZĘŚCIE" an IPA letter), in a well-formed file
// too. A word of a capital and a small letter ("Aż", or "PÄŤ" as "Pč") cannot be told alone.
RodzajZnakuUtf8 KlasyfikujZnak(char32_t c, char32_t przedPrzed, char32_t przed, char32_t po,
                               const unsigned char* p, int dlugosc, unsigned char bajtPrzed) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Other_Surrogate:
        return RodzajZnakuUtf8::Przypadkowy;
    default:
        break;
    }
    if (!SlowoCp1250(p, dlugosc, bajtPrzed, przed, po))
        return RodzajZnakuUtf8::Naturalny;
    if (ZnakKatalogu(c))
        return RodzajZnakuUtf8::Naturalny;
    if (LiteraKatalogu(c)) {
        switch (DopasowanieWielkosci(przedPrzed, przed, c, po)) {
        case WielkoscLitery::Pasuje:
            return KoniecWyrazuZeZnakiem(p, dlugosc, po) ? RodzajZnakuUtf8::NiejasnyNaKoncu
                                                         : RodzajZnakuUtf8::Naturalny;
        case WielkoscLitery::Niejasna:
            return RodzajZnakuUtf8::Niejasny;
        case WielkoscLitery::Obca:
            return RodzajZnakuUtf8::Przypadkowy;
        }
    }
    QChar::Script pismo{};
    if (!LiteraPisma(c, pismo) || pismo == QChar::Script_Latin)
        return RodzajZnakuUtf8::Przypadkowy;
    bool wsrodSwoich = false;
    for (const char32_t sasiad : {przed, po}) {
        QChar::Script pismoSasiada{};
        if (!LiteraPisma(sasiad, pismoSasiada))
            continue;
        if (pismoSasiada != pismo)
            return RodzajZnakuUtf8::Przypadkowy;
        wsrodSwoich = true;
    }
    return wsrodSwoich ? RodzajZnakuUtf8::Naturalny : RodzajZnakuUtf8::Przypadkowy;
}

// Goes through the bytes as the weighing sees them: `znak(p, dlugosc, rodzaj)` for each ASCII
// byte (dlugosc 1, natural) and each well-formed multi-byte character, `bajt(p)` for every byte
// that begins no character.
template <typename Znak, typename Bajt>
void Przejdz(const QByteArray& bajty, Znak znak, Bajt bajt) {
    const auto* const poczatek = reinterpret_cast<const unsigned char*>(bajty.constData());
    const auto* const koniec = poczatek + bajty.size();
    char32_t przedPrzed = 0;
    char32_t przed = 0;
    const unsigned char* p = poczatek;
    int dlugosc = p < koniec ? DlugoscZnakuUtf8(p, koniec) : 0;
    while (p < koniec) {
        if (dlugosc == 1) {
            znak(p, 1, RodzajZnakuUtf8::Naturalny);
            przedPrzed = przed;
            przed = *p++;
            dlugosc = p < koniec ? DlugoscZnakuUtf8(p, koniec) : 0;
            continue;
        }
        const unsigned char* const nastepny = p + std::max(dlugosc, 1);
        const int dlugoscNastepnego = nastepny < koniec ? DlugoscZnakuUtf8(nastepny, koniec) : 0;
        const char32_t c = ZnakPod(p, koniec, dlugosc);
        if (dlugosc > 1) {
            znak(p, dlugosc,
                 KlasyfikujZnak(c, przedPrzed, przed, ZnakPod(nastepny, koniec, dlugoscNastepnego),
                                p, dlugosc, p > poczatek ? p[-1] : ' '));
        } else {
            bajt(p);
        }
        przedPrzed = przed;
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
    qsizetype naturalne = 0;
    qsizetype niejasne = 0;
    qsizetype naKoncu = 0;
    LicznikCp1250 cp1250;
    LicznikCp1250 zNiejasnych;
    const auto* const poczatek = reinterpret_cast<const unsigned char*>(bajty.constData());
    const auto* const koniec = poczatek + bajty.size();
    Przejdz(
        bajty,
        [&](const unsigned char* p, int dlugosc, RodzajZnakuUtf8 rodzaj) {
            if (dlugosc == 1)
                return;
            switch (rodzaj) {
            case RodzajZnakuUtf8::Naturalny:
                ++naturalne;
                return;
            case RodzajZnakuUtf8::NiejasnyNaKoncu:
                ++naKoncu;
                [[fallthrough]];
            case RodzajZnakuUtf8::Niejasny:
                ++niejasne;
                for (int i = 0; i < dlugosc; ++i)
                    zNiejasnych.Dodaj(OcenBajtCp1250(p + i, poczatek, koniec, true));
                return;
            case RodzajZnakuUtf8::Przypadkowy:
                for (int i = 0; i < dlugosc; ++i)
                    cp1250.Dodaj(OcenBajtCp1250(p + i, poczatek, koniec, true));
                return;
            }
        },
        [&](const unsigned char* b) { cp1250.Dodaj(OcenBajtCp1250(b, poczatek, koniec, false)); });
    // Beside nothing natural and windows-1250 letters, what may be either is windows-1250 ("PÄŤ
    // KORÚN" read as "Pč KOR\uFFFDN", "MĂNĂSTIRE" with "Ă" beginning no character); beside natural
    // characters, it is UTF-8 as written ("Aż") or damaged. Alone, a word's end with a sign
    // ("MONEDĂ…" as "MONEDÅ") is windows-1250 in doubt, a word like "Aż" UTF-8.
    SwiadectwaKodowania s;
    if (naturalne == 0 && (cp1250.litery + cp1250.wiodace > 0 || naKoncu > 0)) {
        cp1250.Dodaj(zNiejasnych);
        s.literyCp1250 = cp1250.litery + cp1250.wiodace;
    } else {
        naturalne += niejasne;
        s.literyCp1250 = cp1250.litery;
        cp1250.obce += cp1250.wiodace;
    }
    s.znakiUtf8 = naturalne;
    s.znakiCp1250 = cp1250.znaki;
    s.obce = cp1250.obce;
    return s;
}

namespace {

// Windows-1250 letters beside nothing natural are windows-1250, beyond doubt with two letters in
// words or two typists' signs and next to nothing against them: one byte or one sequence never
// decides. Natural UTF-8 characters beside windows-1250 letters are a mixed file,
// never beyond doubt. Without windows-1250 letters the file is UTF-8, damaged where its bytes
// begin no character.
RozstrzygniecieKodowania Rozstrzygnij(const QByteArray& bajty, bool poprawneUtf8,
                                      std::optional<bool> mozliweCp1250) {
    RozstrzygniecieKodowania r;
    r.poprawneUtf8 = poprawneUtf8;
    if (r.poprawneUtf8 && !(mozliweCp1250 ? *mozliweCp1250 : MozliweCp1250(bajty)))
        return r;
    const SwiadectwaKodowania s = ZbierzSwiadectwa(bajty);
    r.swiadectwa = s;
    const qsizetype cp1250 = s.literyCp1250 + s.znakiCp1250;
    // Well-formed bytes are windows-1250 only by its letters; other bytes by its signs too.
    if (r.poprawneUtf8 ? s.literyCp1250 == 0 : cp1250 == 0)
        return r;
    if (s.znakiUtf8 == 0) {
        r.odczyt = OdczytKodowania::Cp1250;
        r.pewne = (s.literyCp1250 >= 2 || s.znakiCp1250 >= 2) && 10 * s.obce <= cp1250;
        r.inny = OdczytKodowania::Utf8;
        return r;
    }
    // A letter pasted among UTF-8 is damage rather than a paste: its bytes replaced and told.
    if (!r.poprawneUtf8 && s.literyCp1250 < 2)
        return r;
    // The other answer reads the file one way throughout: the way most of it reads.
    r.odczyt = OdczytKodowania::Mieszany;
    r.pewne = false;
    r.inny = s.znakiUtf8 >= cp1250 ? OdczytKodowania::Utf8 : OdczytKodowania::Cp1250;
    return r;
}

} // namespace

RozstrzygniecieKodowania RozstrzygnijKodowanie(const QByteArray& bajty,
                                               std::optional<bool> poprawneUtf8) {
    return Rozstrzygnij(bajty, poprawneUtf8 ? *poprawneUtf8 : CzyPoprawneUtf8(bajty), std::nullopt);
}

TekstJakoUtf8 CzytajJakoUtf8(QByteArray bajty, std::optional<bool> poprawneUtf8,
                             std::optional<OdczytKodowania> wymuszony, bool odlozSprawdzenie) {
    TekstJakoUtf8 wynik;
    RozstrzygniecieKodowania r;
    if (wymuszony) {
        r.odczyt = *wymuszony;
        if (r.odczyt == OdczytKodowania::Utf8)
            r.poprawneUtf8 = poprawneUtf8 ? *poprawneUtf8 : CzyPoprawneUtf8(bajty);
    } else {
        std::optional<bool> mozliwe;
        if (!poprawneUtf8 && odlozSprawdzenie) {
            mozliwe = MozliweCp1250(bajty);
            if (!*mozliwe) {
                wynik.tekst = std::move(bajty);
                return wynik;
            }
        }
        r = Rozstrzygnij(bajty, poprawneUtf8 ? *poprawneUtf8 : CzyPoprawneUtf8(bajty), mozliwe);
    }
    wynik.rozstrzygniecie = r;
    if (r.odczyt == OdczytKodowania::Utf8 && r.poprawneUtf8)
        wynik.tekst = std::move(bajty);
    else
        wynik.tekst = TekstWOdczycie(bajty, r.odczyt, &wynik.zastapione, r.poprawneUtf8);
    return wynik;
}

namespace {

// Where the character that ends just before `p` begins: a well-formed one at its first byte,
// else the byte before, which the weighing reads alone.
const unsigned char* PoczatekZnakuPrzed(const unsigned char* p, const unsigned char* poczatek) {
    const unsigned char* q = p - 1;
    while (q > poczatek && (*q & 0xC0) == 0x80 && p - q < 4)
        --q;
    return DlugoscZnakuUtf8(q, p) == p - q ? q : p - 1;
}

// What a run of the bytes holds, for the quick look.
struct WOdcinku {
    bool mozliwe = false;   // a character windows-1250 may have made
    bool naKoncu = false;   // a letter ending a word with a sign's byte, in doubt alone
    bool naturalne = false; // a natural character beyond ASCII, which settles that doubt
};

// What a run from `p` to `kres` holds (the bytes up to `koniec` are readable beyond it). A word
// like "Aż" is left out: beside natural characters it is natural, alone UTF-8, and beside
// accidents the accidents are found.
WOdcinku MozliweWOdcinku(const unsigned char* poczatek, const unsigned char* p,
                         const unsigned char* kres, const unsigned char* koniec) {
    WOdcinku w;
    // The two characters before the run, as the weighing sees them.
    char32_t przed = 0;
    char32_t przedPrzed = 0;
    if (p > poczatek) {
        const unsigned char* const q = PoczatekZnakuPrzed(p, poczatek);
        przed = ZnakPod(q, p, DlugoscZnakuUtf8(q, p));
        if (q > poczatek) {
            const unsigned char* const r = PoczatekZnakuPrzed(q, poczatek);
            przedPrzed = ZnakPod(r, q, DlugoscZnakuUtf8(r, q));
        }
    }
    while (p < kres) {
        // Eight ASCII bytes at a time.
        if (kres - p >= 8) {
            quint64 slowo;
            std::memcpy(&slowo, p, 8);
            if ((slowo & 0x8080808080808080ULL) == 0) {
                p += 8;
                przedPrzed = p[-2];
                przed = p[-1];
                continue;
            }
        }
        const int dlugosc = DlugoscZnakuUtf8(p, koniec);
        // A byte that begins no character is passed by: the UTF-8 check finds it.
        const char32_t c = ZnakPod(p, koniec, dlugosc);
        if (dlugosc > 1) {
            if (c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7) {
                const unsigned char* const nastepny = p + dlugosc;
                const char32_t po = ZnakPod(
                    nastepny, koniec, nastepny < koniec ? DlugoscZnakuUtf8(nastepny, koniec) : 0);
                switch (DopasowanieWielkosci(przedPrzed, przed, c, po)) {
                case WielkoscLitery::Obca:
                    w.mozliwe = true;
                    return w;
                case WielkoscLitery::Niejasna:
                    break;
                case WielkoscLitery::Pasuje:
                    (KoniecWyrazuZeZnakiem(p, dlugosc, po) ? w.naKoncu : w.naturalne) = true;
                    break;
                }
            } else if (ZnakKatalogu(c)) {
                w.naturalne = true;
            } else {
                w.mozliwe = true;
                return w;
            }
        }
        przedPrzed = przed;
        przed = c;
        p += std::max(dlugosc, 1);
    }
    return w;
}

} // namespace

bool MozliweCp1250(const QByteArray& bajty) {
    const auto* const poczatek = reinterpret_cast<const unsigned char*>(bajty.constData());
    const auto* const koniec = poczatek + bajty.size();
    std::atomic<bool> mozliwe{false};
    std::atomic<bool> naKoncu{false};
    std::atomic<bool> naturalne{false};
    constexpr qsizetype kOdcinek = qsizetype{1} << 20;
    RownolegleOdcinki(bajty.size(), kOdcinek, [&](qsizetype od, qsizetype doKonca) {
        const unsigned char* p = poczatek + od;
        // A run begins at the first byte that is no continuation byte.
        while (p < poczatek + doKonca && (*p & 0xC0) == 0x80)
            ++p;
        if (mozliwe.load(std::memory_order_relaxed))
            return;
        const WOdcinku w = MozliweWOdcinku(poczatek, p, poczatek + doKonca, koniec);
        if (w.mozliwe)
            mozliwe.store(true, std::memory_order_relaxed);
        if (w.naKoncu)
            naKoncu.store(true, std::memory_order_relaxed);
        if (w.naturalne)
            naturalne.store(true, std::memory_order_relaxed);
    });
    return mozliwe.load(std::memory_order_relaxed) ||
           (naKoncu.load(std::memory_order_relaxed) && !naturalne.load(std::memory_order_relaxed));
}

QByteArray TekstWOdczycie(const QByteArray& bajty, OdczytKodowania odczyt,
                          std::vector<qsizetype>* zastapione, std::optional<bool> poprawneUtf8) {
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
            [&](const unsigned char* p, int dlugosc, RodzajZnakuUtf8 rodzaj) {
                if (rodzaj != RodzajZnakuUtf8::Przypadkowy)
                    wynik.append(reinterpret_cast<const char*>(p), dlugosc);
                else
                    wynik.append(Cp1250NaUtf8(reinterpret_cast<const char*>(p), dlugosc));
            },
            [&](const unsigned char* b) {
                wynik.append(Cp1250NaUtf8(reinterpret_cast<const char*>(b), 1));
            });
        return wynik;
    }
    case OdczytKodowania::Utf8:
        break;
    }
    if (poprawneUtf8 ? *poprawneUtf8 : CzyPoprawneUtf8(bajty))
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
