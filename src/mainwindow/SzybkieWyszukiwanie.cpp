/*
 * Turns the text of the quick search into search words and wildcard patterns, and brings a mode
 * number from outside back into range.
 */
#include "mainwindow/SzybkieWyszukiwanie.h"

#include "platform/Wzorzec.h"

namespace {

bool oddziela(QChar z) {
    return z.unicode() <= u' ';
}

} // namespace

QStringList SlowaWyszukiwania(const QString& tekst) {
    QStringList slowa;
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && oddziela(tekst[i]))
            ++i;
        // Trailing blanks bring i to the end, where reading tekst[i] below would run past the
        // text.
        if (i >= n)
            break;
        QString slowo;
        if (tekst[i] == u'"')
            slowo = CzytajCytowane(tekst, i);
        // Whatever follows up to the next blank belongs to the same word.
        while (i < n && !oddziela(tekst[i]))
            slowo += tekst[i++];
        if (!slowo.isEmpty())
            slowa << slowo;
    }
    return slowa;
}

int PoprawnyTrybWyszukiwania(int tryb) {
    return tryb >= ZaczynaSieOd && tryb <= DokladneWartosci ? tryb : Zawiera;
}

// "abc" gives "abc*" in mode 0, "*abc*" in mode 1 and "abc" in mode 2; mode 7 acts as 1.
QString WzorzecWyszukiwania(const QString& tekst, int tryb) {
    switch (PoprawnyTrybWyszukiwania(tryb)) {
    case ZaczynaSieOd:
        return tekst + u'*';
    case DokladneWartosci:
        return tekst;
    default:
        return u'*' + tekst + u'*';
    }
}
