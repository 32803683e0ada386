/*
 * Takes apart the bodies of HTTP form requests so that tests can check what a client sent.
 * URL-encoded bodies become a list of name and value pairs in the order received. Multipart bodies
 * are cut at the boundary named in the Content-Type header into parts that keep raw headers and
 * raw content; a part's field and file names are read from its headers on demand.
 */
#include "fakes/FormularzeHttp.h"

#include <QUrl>

QList<std::pair<QString, QString>> PolaUrlencoded(const QByteArray& tresc) {
    QList<std::pair<QString, QString>> pola;
    if (tresc.isEmpty())
        return pola;
    // "+" is a blank in this format: a client that left a "+" unencoded loses it here too.
    const auto dekoduj = [](QByteArray b) {
        // Pluses are replaced before percent decoding, so an encoded plus survives: "a+b%2Bc"
        // gives "a b+c".
        return QUrl::fromPercentEncoding(b.replace('+', ' '));
    };
    for (const QByteArray& para : tresc.split('&')) {
        // Splits at the first "=" only, so "a=b=c" gives "a" and "b=c". Without any "=" the whole
        // piece is the name and the value is a null string.
        const qsizetype rowna = para.indexOf('=');
        pola.append({dekoduj(para.left(rowna < 0 ? para.size() : rowna)),
                     rowna < 0 ? QString() : dekoduj(para.mid(rowna + 1))});
    }
    return pola;
}

namespace {

QString Parametr(const QByteArray& dyspozycja, const QByteArray& nazwa) {
    // The leading "; " keeps a search for "name" from matching inside "filename".
    const QByteArray klucz = "; " + nazwa + "=\"";
    const qsizetype i = dyspozycja.indexOf(klucz);
    if (i < 0)
        return QString();
    const qsizetype poczatek = i + klucz.size();
    return QString::fromUtf8(
        dyspozycja.mid(poczatek, dyspozycja.indexOf('"', poczatek) - poczatek));
}

} // namespace

QByteArray CzescOdebrana::Naglowek(const QByteArray& nazwa) const {
    for (const QByteArray& linia : naglowki.split('\n')) {
        const qsizetype dwukropek = linia.indexOf(':');
        if (dwukropek > 0 &&
            linia.left(dwukropek).trimmed().compare(nazwa, Qt::CaseInsensitive) == 0)
            return linia.mid(dwukropek + 1).trimmed();
    }
    return QByteArray();
}

QString CzescOdebrana::Nazwa() const {
    return Parametr(Naglowek("Content-Disposition"), "name");
}

QString CzescOdebrana::NazwaPliku() const {
    return Parametr(Naglowek("Content-Disposition"), "filename");
}

QList<CzescOdebrana> CzesciWieloczesciowe(const OdebraneZadanieHttp& z) {
    QList<CzescOdebrana> czesci;
    const QByteArray typ = z.Naglowek("Content-Type");
    if (!typ.startsWith("multipart/form-data"))
        return czesci;
    QByteArray granica = typ.mid(typ.indexOf("boundary=") + 9);
    if (granica.startsWith('"'))
        granica = granica.mid(1, granica.size() - 2);
    const QByteArray separator = "\r\n--" + granica;
    // The line break before a boundary belongs to the separator, so it never ends up in a part's
    // content. One is put before the body too, so that the first boundary is found the same way.
    const QByteArray tresc = "\r\n" + z.tresc;

    qsizetype i = tresc.indexOf(separator);
    while (i >= 0) {
        i += separator.size();
        // Two dashes after the boundary mark the end of the form.
        if (tresc.mid(i, 2) == "--")
            break;
        const qsizetype poczatek = i + 2; // past the CRLF after the boundary
        const qsizetype koniec = tresc.indexOf(separator, poczatek);
        // A part with no boundary after it was cut short and is left out.
        if (koniec < 0)
            break;
        const QByteArray cala = tresc.mid(poczatek, koniec - poczatek);
        const qsizetype podzial = cala.indexOf("\r\n\r\n");
        czesci.append({cala.left(podzial), cala.mid(podzial + 4)});
        // Continues from the separator that ended this part, since it also opens the next one.
        i = koniec;
    }
    return czesci;
}
