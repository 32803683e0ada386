#include "genealogy/Gedcom.h"
#include "genealogy/TekstyGenealogii.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Every occurrence of the pattern, left to right and not overlapping (as QString::replace finds
// them), replaced by a text no longer than it. Searched inline: the patterns are a few letters,
// and a library search built a matcher for each of them on every date.
void Zamien(QString& tekst, QStringView wzor, QStringView na) {
    const qsizetype n = tekst.size();
    const qsizetype m = wzor.size();
    const QChar* z = tekst.constData();
    const auto pasuje = [&](qsizetype i) {
        for (qsizetype k = 0; k < m; ++k)
            if (z[i + k] != wzor[k])
                return false;
        return true;
    };
    qsizetype i = 0;
    while (i + m <= n && !pasuje(i))
        ++i;
    if (i + m > n)
        return;
    QString wynik;
    wynik.reserve(n);
    qsizetype od = 0;
    while (i + m <= n) {
        if (!pasuje(i)) {
            ++i;
            continue;
        }
        wynik.append(z + od, i - od);
        wynik.append(na);
        i += m;
        od = i;
    }
    wynik.append(z + od, n - od);
    tekst = wynik;
}

// " JAN " -> "-01-" ... " DEC " -> "-12-", then "JAN " -> "01-" ... "DEC " -> "12-".
// The text is upper case already (the date was), so the names compare as written.
void ZamienMiesiace(QString& tekst) {
    if (tekst.size() < 4)
        return;
    bool litera = false;
    for (const QChar z : tekst)
        litera = litera || (z >= u'A' && z <= u'Z');
    if (!litera)
        return;
    // The months named in the text, found in one pass: the replacements put in no letters, so
    // a month not named now is never named later, and its two searches are skipped.
    static const char16_t* const dlugie[] = {u" JAN ", u" FEB ", u" MAR ", u" APR ",
                                             u" MAY ", u" JUN ", u" JUL ", u" AUG ",
                                             u" SEP ", u" OCT ", u" NOV ", u" DEC "};
    static const char16_t* const numery[] = {u"-01-", u"-02-", u"-03-", u"-04-",
                                             u"-05-", u"-06-", u"-07-", u"-08-",
                                             u"-09-", u"-10-", u"-11-", u"-12-"};
    unsigned obecne = 0;
    const QChar* z = tekst.constData();
    for (qsizetype i = 0; i + 3 <= tekst.size(); ++i)
        for (unsigned m = 0; m < 12; ++m)
            if (z[i] == dlugie[m][1] && z[i + 1] == dlugie[m][2] && z[i + 2] == dlugie[m][3])
                obecne |= 1u << m;
    for (unsigned m = 0; m < 12; ++m)
        if (obecne & (1u << m))
            Zamien(tekst, QStringView(dlugie[m], 5), QStringView(numery[m], 4));
    for (unsigned m = 0; m < 12; ++m)
        if (obecne & (1u << m))
            Zamien(tekst, QStringView(dlugie[m] + 1, 4), QStringView(numery[m] + 1, 3));
}

// A day of one digit: «1-05-1900» is read as «01-05-1900».
void DopelnijDzien(QString& tekst) {
    if (tekst.size() == 9)
        tekst.prepend(u'0');
}
} // namespace

QString Gedcom::KonwertujDate(QStringView data) {
    // Most records lack most of their dates: an empty one is settled before any work.
    if (data.isEmpty())
        return {};
    const QString d = data.toString().toUpper();
    if (d.size() == 4)
        return CzyLiczba(d) ? d : QString();
    QString q;
    QString a = d;
    QString b;
    const QStringView poczatek = QStringView(d).left(3);
    if (poczatek == u"ABT" || poczatek == u"BEF" || poczatek == u"AFT" || poczatek == u"CAL" ||
        poczatek == u"EST") {
        // The qualifier in words: "CAL" and "EST" are "ABT", about.
        q = poczatek == u"BEF"   ? QStringLiteral("przed ")
            : poczatek == u"AFT" ? QStringLiteral("po ")
                                 : QStringLiteral("około ");
        a = Podtekst(d, 4, 100);
    } else if (d.startsWith(u"TO ")) {
        q = QStringLiteral("do ");
        a = d.mid(3);
    } else if (poczatek == u"FRO") {
        const QString reszta = Podtekst(d, 5, 100);
        const qsizetype p = reszta.indexOf(u"TO");
        if (p >= 0) {
            b = reszta.mid(p + 3);
            a = Podtekst(reszta, 0, p - 1);
        } else {
            q = QStringLiteral("od ");
            a = reszta;
        }
    } else if (poczatek == u"BET") {
        // Positions count from the first date on; without "AND" the first date is empty and the
        // second keeps what stands after the first three characters.
        const QString reszta = Podtekst(d, 4, 100);
        const qsizetype p = reszta.indexOf(u"AND");
        b = reszta.mid(p < 0 ? 3 : p + 4);
        a = Podtekst(reszta, 0, p < 0 ? -2 : p - 1);
    }
    ZamienMiesiace(a);
    if (!b.isEmpty())
        ZamienMiesiace(b);
    DopelnijDzien(a);
    DopelnijDzien(b);
    if (!b.isEmpty())
        return Przytnij(a + QStringLiteral(" - ") + b);
    return Przytnij(q.isEmpty() ? a : QString(q + a));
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
