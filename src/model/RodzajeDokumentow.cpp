#include "model/RodzajeDokumentow.h"

#include "model/Multimedia.h"
#include "model/Obiekt.h"

namespace {

bool SciezkaDysku(const QString& sciezka) {
    qsizetype dwukropek = sciezka.indexOf(QStringLiteral(":\\"));
    if (dwukropek < 0)
        dwukropek = sciezka.indexOf(QStringLiteral(":/"));
    return dwukropek == 0 || dwukropek == 1;
}

// Outside the store a record's stored path is the path it resolves to, so both tests look at it
// as it is.
bool AdresURL(const QString& sciezka) {
    const QString male = sciezka.toLower();
    return male.startsWith(u"http") || male.startsWith(u"ftp");
}

bool SciezkaBezwzgledna(const QString& sciezka) {
    // A bare "." at the end is no extension.
    if (RozszerzeniePliku(sciezka).size() < 2)
        return false;
    return sciezka.startsWith(QLatin1Char('/')) || sciezka.startsWith(QStringLiteral("\\\\")) ||
           SciezkaDysku(sciezka);
}

} // namespace

QString RodzajDokumentu(const TPlikM& plik) {
    if (CzyPlikWMultimediach(plik.Sciezka))
        return QStringLiteral("L");
    if (!AdresURL(plik.Sciezka) && SciezkaBezwzgledna(plik.Sciezka))
        return QStringLiteral("R");
    return QStringLiteral("W");
}

QString ZnakWydruku(const TPlikM& plik) {
    return plik.Wydruk == u"1" ? QStringLiteral("+") : QString();
}

bool CzyAdresURL(const TPlikM& plik) {
    return !CzyPlikWMultimediach(plik.Sciezka) && AdresURL(plik.Sciezka);
}

bool CzySciezkaBezwzgledna(const TPlikM& plik) {
    return !CzyPlikWMultimediach(plik.Sciezka) && SciezkaBezwzgledna(plik.Sciezka);
}
