#include "genealogy/Ansel.h"

namespace {
// The spacing characters A1-CF. GEDCOM 5.5 adds to ANSEL the empty and black boxes (BE, BF),
// the midline e and o (CD, CE) and the es zet (CF); C7 and C8 are the later MARC-8 es zet and
// euro, which files from library programs carry. The midline letters are the modifier letters,
// so that they stay apart from a plain "e" and "o". A code that the table leaves free reads as
// nothing.
char16_t Znak(unsigned char b) {
    static const char16_t litery[] = {
        0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, 0x00B7, // A1-A8
        0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,      0x02BB, // A9-B0
        0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA, 0x0131, // B1-B8
        0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0x25A1, 0x25A0, 0x00B0, // B9-C0
        0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF, 0x20AC, // C1-C8
        0,      0,      0,      0,      0x1D49, 0x1D52, 0x00DF,         // C9-CF
    };
    if (b >= 0xA1 && b <= 0xCF)
        return litery[b - 0xA1];
    return 0;
}

// The combining marks E0-FE, each the Unicode mark that goes after the letter.
char16_t Laczacy(unsigned char b) {
    static const char16_t znaki[] = {
        0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307, // E0-E7
        0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310, // E8-EF
        0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326, // F0-F7
        0x031C, 0x032E, 0xFE22, 0xFE23, 0,      0,      0x0313,         // F8-FE
    };
    if (b >= 0xE0 && b <= 0xFE)
        return znaki[b - 0xE0];
    return 0;
}

void ZnakiBezLitery(QString& wynik, QString& oczekujace) {
    if (oczekujace.isEmpty())
        return;
    wynik += u' ';
    wynik += oczekujace;
    oczekujace.clear();
}
} // namespace

QString AnselNaTekst(const QByteArray& bajty) {
    QString wynik;
    wynik.reserve(bajty.size());
    QString oczekujace; // combining marks waiting for their letter
    for (const char c : bajty) {
        const auto b = static_cast<unsigned char>(c);
        if (const char16_t z = Laczacy(b)) {
            oczekujace += QChar(z);
            continue;
        }
        const char16_t z = b < 0x80 ? char16_t(b) : Znak(b);
        if (z == 0)
            continue;
        // A mark whose letter never comes (the line or the text ends first) is kept on a blank,
        // as a mark standing alone is written: on the letter before, it would make another
        // letter of it; after the line end, it would join the next line.
        if (z < 0x20)
            ZnakiBezLitery(wynik, oczekujace);
        wynik += QChar(z);
        wynik += oczekujace;
        oczekujace.clear();
    }
    ZnakiBezLitery(wynik, oczekujace);
    return wynik.normalized(QString::NormalizationForm_C);
}
