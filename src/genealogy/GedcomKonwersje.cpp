#include "genealogy/Gedcom.h"
#include "genealogy/TekstyGenealogii.h"

#include <QDir>
#include <QFileInfo>
#include <QVarLengthArray>
#include <algorithm>

namespace {
// A date's characters while they are worked on: a date is a few characters, and each step of the
// conversion making a text of its own cost more than the conversion.
using Znaki = QVarLengthArray<char16_t, 128>;

void Dopisz(Znaki& znaki, QStringView tekst) {
    znaki.append(tekst.utf16(), tekst.size());
}

// Every occurrence of the pattern, left to right and not overlapping (as QString::replace finds
// them), replaced by a shorter text in place.
void Zamien(Znaki& tekst, QStringView wzor, QStringView na) {
    const qsizetype n = tekst.size();
    const qsizetype m = wzor.size();
    char16_t* z = tekst.data();
    const auto pasuje = [&](qsizetype i) {
        for (qsizetype k = 0; k < m; ++k)
            if (z[i + k] != wzor[k])
                return false;
        return true;
    };
    qsizetype czytany = 0;
    qsizetype pisany = 0;
    while (czytany < n) {
        if (czytany + m <= n && pasuje(czytany)) {
            for (qsizetype k = 0; k < na.size(); ++k)
                z[pisany + k] = na[k].unicode();
            pisany += na.size();
            czytany += m;
        } else {
            z[pisany++] = z[czytany++];
        }
    }
    tekst.resize(pisany);
}

// " JAN " -> "-01-" ... " DEC " -> "-12-", then "JAN " -> "01-" ... "DEC " -> "12-", each
// pattern over the whole text in turn. The text is upper case already (the date was), so the
// names compare as written.
void ZamienMiesiace(Znaki& tekst) {
    if (tekst.size() < 4)
        return;
    static const char16_t* const dlugie[] = {u" JAN ", u" FEB ", u" MAR ", u" APR ",
                                             u" MAY ", u" JUN ", u" JUL ", u" AUG ",
                                             u" SEP ", u" OCT ", u" NOV ", u" DEC "};
    static const char16_t* const numery[] = {u"-01-", u"-02-", u"-03-", u"-04-", u"-05-", u"-06-",
                                             u"-07-", u"-08-", u"-09-", u"-10-", u"-11-", u"-12-"};
    // The months named in the text, found in one pass: the replacements put in no letters, so
    // a month not named now is never named later, and its two passes are skipped.
    unsigned obecne = 0;
    const char16_t* z = tekst.constData();
    for (qsizetype i = 0; i + 3 <= tekst.size(); ++i) {
        if (z[i] < u'A' || z[i] > u'Z')
            continue;
        for (unsigned m = 0; m < 12; ++m)
            if (z[i] == dlugie[m][1] && z[i + 1] == dlugie[m][2] && z[i + 2] == dlugie[m][3])
                obecne |= 1u << m;
    }
    for (unsigned m = 0; m < 12; ++m)
        if (obecne & (1u << m))
            Zamien(tekst, QStringView(dlugie[m], 5), QStringView(numery[m], 4));
    for (unsigned m = 0; m < 12; ++m)
        if (obecne & (1u << m))
            Zamien(tekst, QStringView(dlugie[m] + 1, 4), QStringView(numery[m] + 1, 3));
}

// A part of the date, months by number and a day of one digit made two: «1-05-1900» is read as
// «01-05-1900».
Znaki Czesc(QStringView tekst) {
    Znaki wynik;
    Dopisz(wynik, tekst);
    ZamienMiesiace(wynik);
    if (wynik.size() == 9)
        wynik.insert(wynik.begin(), u'0');
    return wynik;
}

// Without its first `od` characters; nothing when it has no more.
QStringView Od(QStringView tekst, qsizetype od) {
    return od < tekst.size() ? tekst.sliced(od) : QStringView();
}
} // namespace

QString Gedcom::KonwertujDate(QStringView data) {
    // Most records lack most of their dates: an empty one is settled before any work.
    if (data.isEmpty())
        return {};
    // Upper case: letters of ASCII here, any other text by the library's rules.
    QString nieAscii;
    Znaki duze;
    QStringView d;
    if (std::all_of(data.begin(), data.end(), [](QChar z) { return z.unicode() < 0x80; })) {
        for (const QChar z : data)
            duze.append(z >= u'a' && z <= u'z' ? char16_t(z.unicode() - 32) : z.unicode());
        d = QStringView(duze.constData(), duze.size());
    } else {
        nieAscii = data.toString().toUpper();
        d = nieAscii;
    }
    if (d.size() == 4)
        return CzyLiczba(d) ? d.toString() : QString();
    QStringView q;
    QStringView a = d;
    QStringView b;
    const QStringView poczatek = d.left(3);
    if (poczatek == u"ABT" || poczatek == u"BEF" || poczatek == u"AFT" || poczatek == u"CAL" ||
        poczatek == u"EST") {
        // The qualifier in words: "CAL" and "EST" are "ABT", about.
        q = poczatek == u"BEF"   ? QStringView(u"przed ")
            : poczatek == u"AFT" ? QStringView(u"po ")
                                 : QStringView(u"około ");
        a = Podtekst(d, 4, 100);
    } else if (d.startsWith(u"TO ")) {
        q = u"do ";
        a = d.sliced(3);
    } else if (poczatek == u"FRO") {
        const QStringView reszta = Podtekst(d, 5, 100);
        const qsizetype p = reszta.indexOf(u"TO");
        if (p >= 0) {
            b = Od(reszta, p + 3);
            a = Podtekst(reszta, 0, p - 1);
        } else {
            q = u"od ";
            a = reszta;
        }
    } else if (poczatek == u"BET") {
        // Positions count from the first date on; without "AND" the first date is empty and the
        // second keeps what stands after the first three characters.
        const QStringView reszta = Podtekst(d, 4, 100);
        const qsizetype p = reszta.indexOf(u"AND");
        b = Od(reszta, p < 0 ? 3 : p + 4);
        a = Podtekst(reszta, 0, p < 0 ? -2 : p - 1);
    }
    Znaki wynik;
    if (b.isEmpty())
        Dopisz(wynik, q);
    const Znaki pierwsza = Czesc(a);
    wynik.append(pierwsza.constData(), pierwsza.size());
    if (!b.isEmpty()) {
        const Znaki druga = Czesc(b);
        Dopisz(wynik, u" - ");
        wynik.append(druga.constData(), druga.size());
    }
    const QStringView przyciety = Przytnij(QStringView(wynik.constData(), wynik.size()));
    return przyciety.isEmpty() ? QString() : przyciety.toString();
}

QString Gedcom::SciezkaPliku(const QString& sciezka) const {
    if (sciezka.isEmpty())
        return {};
    // A relative path counts from the GEDCOM file's folder only: what happens to lie in the
    // program's working folder is no picture of this file.
    if (QDir::isAbsolutePath(sciezka) && QFileInfo(sciezka).isFile())
        return sciezka;
    QString wzgledna = sciezka;
    wzgledna.replace(u'\\', u'/');
    const QString kandydat =
        QDir::isAbsolutePath(wzgledna)
            ? QDir::cleanPath(wzgledna)
            : QDir::cleanPath(QFileInfo(Plik).absolutePath() + u'/' + wzgledna);
    if (QFileInfo(kandydat).isFile())
        return kandydat;
    return sciezka;
}
