#pragma once

#include <QString>
#include <QStringView>
#include <cstring>

// Two texts equal, compared inline: the texts compared while a large file is read (tags,
// cross-references) are short and mostly differ in length or in the first character, which
// settles it without a call into a library.
inline bool RowneTeksty(QStringView a, QStringView b) {
    const qsizetype n = a.size();
    if (n != b.size())
        return false;
    if (n == 0)
        return true;
    const char16_t* x = a.utf16();
    const char16_t* y = b.utf16();
    // Tags are mostly four letters: a comparison of known size is a few instructions.
    switch (n) {
    case 1:
        return x[0] == y[0];
    case 2:
        return std::memcmp(x, y, 4) == 0;
    case 3:
        return std::memcmp(x, y, 6) == 0;
    case 4:
        return std::memcmp(x, y, 8) == 0;
    default:
        return x[0] == y[0] && std::memcmp(x + 1, y + 1, static_cast<size_t>(n - 1) * 2) == 0;
    }
}

// The same, for tags compared with many others in turn: those mostly have the same length and
// another first letter, which is settled here without a call.
inline bool TenSamZnacznik(QStringView a, QStringView b) {
    return a.size() == b.size() && (a.isEmpty() || a.front() == b.front()) && RowneTeksty(a, b);
}
