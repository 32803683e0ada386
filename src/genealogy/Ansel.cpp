#include "genealogy/Ansel.h"

namespace {
char16_t Znak(unsigned char b) {
    static const char16_t litery[] = {
        0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, 0x00B7, // A1-A8
        0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,      0x02BB, // A9-B0
        0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA, 0x0131, // B1-B8
        0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0x25A1, 0x25A0, 0x00B0, // B9-C0
        0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF, 0x20AC, // C1-C8
    };
    if (b >= 0xA1 && b <= 0xC8)
        return litery[b - 0xA1];
    return 0;
}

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
        char16_t z = b < 0x80 ? char16_t(b) : Znak(b);
        if (z == 0)
            continue;
        wynik += QChar(z);
        wynik += oczekujace;
        oczekujace.clear();
    }
    wynik += oczekujace;
    return wynik.normalized(QString::NormalizationForm_C);
}
