#include "genealogy/Gedcom.h"
#include "genealogy/TekstyGenealogii.h"

#include <QDir>
#include <QFileInfo>

namespace {
struct Zamiana {
    QString Wzor;
    QString Na;
};

// " JAN " -> "-01-" ... " DEC " -> "-12-", then "JAN " -> "01-" ... "DEC " -> "12-".
const QList<Zamiana>& ZamianyMiesiecy() {
    static const QList<Zamiana> zamiany = [] {
        static const char* const miesiace[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        QList<Zamiana> wynik;
        for (int m = 0; m < 12; ++m) {
            const QString numer = QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0'));
            wynik.append({u' ' + QLatin1String(miesiace[m]) + u' ', u'-' + numer + u'-'});
        }
        for (int m = 0; m < 12; ++m) {
            const QString numer = QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0'));
            wynik.append({QLatin1String(miesiace[m]) + u' ', numer + u'-'});
        }
        return wynik;
    }();
    return zamiany;
}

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
    static const char16_t* const nazwy[] = {u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                            u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};
    unsigned obecne = 0;
    const QChar* z = tekst.constData();
    for (qsizetype i = 0; i + 3 <= tekst.size(); ++i)
        for (unsigned m = 0; m < 12; ++m)
            if (z[i] == nazwy[m][0] && z[i + 1] == nazwy[m][1] && z[i + 2] == nazwy[m][2])
                obecne |= 1u << m;
    const QList<Zamiana>& zamiany = ZamianyMiesiecy();
    for (qsizetype k = 0; k < zamiany.size(); ++k)
        if (obecne & (1u << (k % 12)))
            if (tekst.contains(zamiany[k].Wzor))
                tekst.replace(zamiany[k].Wzor, zamiany[k].Na);
}

// A day of one digit: «1-05-1900» is read as «01-05-1900».
void DopelnijDzien(QString& tekst) {
    if (tekst.size() == 9)
        tekst.prepend(u'0');
}
} // namespace

QString Gedcom::KonwertujDate(const QString& data) {
    const QString d = data.toUpper();
    if (d.isEmpty())
        return {};
    if (d.size() == 4)
        return CzyLiczba(d) ? d : QString();
    QString q;
    QString a = d;
    QString b;
    const QStringView poczatek = QStringView(d).left(3);
    if (poczatek == u"ABT" || poczatek == u"BEF" || poczatek == u"AFT" || poczatek == u"CAL" ||
        poczatek == u"EST") {
        q = poczatek.toString() + u' ';
        a = Podtekst(d, 4, 100);
    } else if (d.startsWith(u"TO ")) {
        q = QStringLiteral("TO ");
        a = d.mid(3);
    } else if (poczatek == u"FRO") {
        const QString reszta = Podtekst(d, 5, 100);
        const qsizetype p = reszta.indexOf(u"TO");
        if (p >= 0) {
            b = reszta.mid(p + 3);
            a = Podtekst(reszta, 0, p - 1);
        } else {
            q = QStringLiteral("FROM ");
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
    // Most dates have no qualifier: nothing to replace in it, and nothing to put before them.
    if (!q.isEmpty()) {
        q.replace(QStringLiteral("FROM"), QStringLiteral("od"));
        q.replace(QStringLiteral("TO"), QStringLiteral("do"));
        q.replace(QStringLiteral("CAL"), QStringLiteral("ABT"));
        q.replace(QStringLiteral("EST"), QStringLiteral("ABT"));
        q.replace(QStringLiteral("ABT"), QStringLiteral("około"));
        q.replace(QStringLiteral("BEF"), QStringLiteral("przed"));
        q.replace(QStringLiteral("AFT"), QStringLiteral("po"));
    }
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
