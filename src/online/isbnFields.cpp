#include "online/isbnFields.h"

#include "model/Utilfunction.h"

#include <QUrl>

namespace {

QString NazwaJezyka(const QString& kod) {
    // "eng" stays as it is: the services' lists never mapped it, and stored entries hold it so.
    static const std::pair<const char16_t*, const char16_t*> kJezyki[] = {
        {u"pol", u"polski"},    {u"ang", u"angielski"}, {u"ger", u"niemiecki"},
        {u"deu", u"niemiecki"}, {u"fra", u"francuski"}, {u"fre", u"francuski"},
        {u"rus", u"rosyjski"},
    };
    for (const auto& [k, nazwa] : kJezyki)
        if (kod == QStringView(k))
            return QString::fromUtf16(nazwa);
    return kod;
}

} // namespace

isbnFields::isbnFields() {
    DodajPole(QStringLiteral("1005"), QStringLiteral("ISBN"), QStringLiteral("ISBN"));
    DodajPole(QStringLiteral("1"), QStringLiteral("Tytul"), QStringLiteral("Tytuł"));
    DodajPole(QStringLiteral("1001"), QStringLiteral("Podtytul"), QStringLiteral("Podtytuł"));
    DodajPole(QStringLiteral("1002"), QStringLiteral("TytulOrg"),
              QStringLiteral("Tytuł oryginalny"));
    DodajPole(QStringLiteral("1004"), QStringLiteral("Autor"), QStringLiteral("Autor"));
    DodajPole(QStringLiteral("1026"), QStringLiteral("Tlumacz"), QStringLiteral("Autor przekładu"));
    DodajPole(QStringLiteral("1025"), QStringLiteral("TlumaczJezyk"),
              QStringLiteral("Język przekładu"));
    DodajPole(QStringLiteral("1018"), QStringLiteral("Seria"), QStringLiteral("Seria"));
    DodajPole(QStringLiteral("1020"), QStringLiteral("SeriaNumer"), QStringLiteral("Numer Serii"));
    DodajPole(QStringLiteral("1010"), QStringLiteral("Wydawca"), QStringLiteral("Wydawca"));
    DodajPole(QStringLiteral("1012"), QStringLiteral("MiejsceWydania"),
              QStringLiteral("Miejsce wydania"));
    DodajPole(QStringLiteral("1011"), QStringLiteral("RokWydania"), QStringLiteral("Data wydania"));
    DodajPole(QStringLiteral("1013"), QStringLiteral("NrWydania"), QStringLiteral("Numer wydania"));
    DodajPole(QStringLiteral("1014"), QStringLiteral("LiczbaStron"),
              QStringLiteral("Liczba stron"));
    DodajPole(QStringLiteral("1015"), QStringLiteral("Jezyk"), QStringLiteral("Język"));
}

void isbnFields::DodajPole(const QString& atrybut, const QString& klucz, const QString& etykieta) {
    m_pola.append(isbnItem{atrybut, klucz, etykieta, QString()});
}

void isbnFields::Wyczysc() {
    for (isbnItem& pole : m_pola)
        pole.Wartosc.clear();
    Znaleziono = false;
    ISBN.clear();
    TekstBledu.clear();
    OkladkaPrzod.clear();
    OkladkaTyl.clear();
}

void isbnFields::DodajWartosc(bool tylkoPierwsza, const QString& klucz, const QString& wartosc) {
    QString w = PrzytnijSterujace(wartosc);
    if (w.isEmpty())
        return;
    while (w.endsWith(u',') || w.endsWith(u':') || w.endsWith(u';')) {
        w.chop(1);
        w = PrzytnijSterujace(w);
    }
    // Nothing but punctuation (",,,") would only add a stray "; " to a filled field.
    if (w.isEmpty())
        return;
    if (klucz == u"Jezyk")
        w = NazwaJezyka(w);
    w.replace(QLatin1String("<br />"), QLatin1String(" "));
    for (isbnItem& pole : m_pola) {
        if (pole.Klucz != klucz)
            continue;
        if (tylkoPierwsza && !pole.Wartosc.isEmpty())
            return;
        pole.Wartosc = pole.Wartosc.isEmpty() ? w : pole.Wartosc + QStringLiteral("; ") + w;
    }
}

QString isbnFields::Wartosc(const QString& klucz) const {
    for (const isbnItem& pole : m_pola)
        if (pole.Klucz == klucz)
            return pole.Wartosc;
    return QString();
}

QString isbnFields::TabelaHTML() const {
    QString html =
        QStringLiteral("<table width=\"100%\" style=\"font-family:tahoma;font-size:10pt\">");
    for (int i = 0; i < m_pola.size(); ++i) {
        html += QStringLiteral("<tr><td width=\"150px\" style=\"text-align:right;\"  >") +
                TekstNaHTML(m_pola[i].Etykieta) + QStringLiteral(":</td><td>") +
                TekstNaHTML(m_pola[i].Wartosc) + QStringLiteral("</td>");
        // A back cover alone would only show an empty frame.
        if (i == 0 && AdresOkladki(OkladkaPrzod))
            html += QStringLiteral("<td rowspan=\"") + QString::number(m_pola.size()) +
                    QStringLiteral("\" width=\"150px\" style=\"text-align:center;vertical-align: "
                                   "top;\"  ><img style=\"max-width:145px;width:145px;\" src=\"") +
                    OkladkaPrzod.toHtmlEscaped() + QStringLiteral("\"></td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

ZnalezionaKsiazka isbnFields::Ksiazka() const {
    ZnalezionaKsiazka k;
    k.isbn = ISBN;
    for (const isbnItem& pole : m_pola)
        k.pola.append(PoleKsiazki{pole.Atrybut.toInt(), pole.Klucz, pole.Wartosc});
    if (AdresOkladki(OkladkaPrzod))
        k.okladkaPrzod = OkladkaPrzod;
    if (AdresOkladki(OkladkaTyl))
        k.okladkaTyl = OkladkaTyl;
    k.atrybutIsbn = AtrybutISBN;
    return k;
}

isbnFields& DaneKsiazkiIsbn() {
    static isbnFields dane;
    return dane;
}

QString OdwrocImieNazwisko(bool imiePierwsze, const QString& osoba) {
    QString nazwa = PrzytnijSterujace(osoba);
    if (!imiePierwsze)
        return nazwa.remove(u',');
    const qsizetype przecinek = nazwa.indexOf(u',');
    if (przecinek < 1)
        return nazwa;
    return PrzytnijSterujace(nazwa.mid(przecinek + 1)) + u' ' +
           PrzytnijSterujace(nazwa.left(przecinek + 1));
}

QString OsobaZHaselBN(const QString& hasla) {
    QString haslo = PrzytnijSterujace(hasla);
    // The headings follow one another with nothing between them. A person's heading ends at the
    // first bracket (the life dates, or the full form of the initials before them); one without
    // brackets at the comma that inverts the next heading.
    const qsizetype nawias = haslo.indexOf(u'(');
    const qsizetype przecinek = haslo.indexOf(u',');
    qsizetype koniec = nawias;
    if (przecinek >= 0 && (nawias < 0 || przecinek < nawias)) {
        const qsizetype drugi = haslo.indexOf(u',', przecinek + 1);
        if (drugi >= 0 && (koniec < 0 || drugi < koniec))
            koniec = drugi;
    }
    if (koniec >= 0)
        haslo = PrzytnijSterujace(haslo.left(koniec));
    // The full stop that closes the headings, not the one of an initial ("J. R. R.").
    const qsizetype slowo = haslo.lastIndexOf(u' ') + 1;
    if (haslo.endsWith(u'.') && haslo.size() - slowo > 2)
        haslo = PrzytnijSterujace(haslo.chopped(1));
    QString osoba = OdwrocImieNazwisko(true, haslo);
    if (osoba.endsWith(u','))
        osoba = PrzytnijSterujace(osoba.chopped(1));
    return osoba;
}

bool AdresOkladki(const QString& adres) {
    const QUrl url(adres);
    const QString schemat = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (schemat == u"http" || schemat == u"https");
}
