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

} // namespace

QString RodzajDokumentu(const TPlikM& plik) {
    if (CzyPlikWMultimediach(plik.Sciezka))
        return QStringLiteral("L");
    if (CzyAdresURL(plik))
        return QStringLiteral("W");
    if (CzySciezkaBezwzgledna(plik))
        return QStringLiteral("R");
    return QStringLiteral("W");
}

QString ZnakWydruku(const TPlikM& plik) {
    return plik.Wydruk == u"1" ? QStringLiteral("+") : QString();
}

// Both look at the stored path itself: outside the store it is the path the record resolves to.
bool CzyAdresURL(const TPlikM& plik) {
    if (CzyPlikWMultimediach(plik.Sciezka))
        return false;
    const QString sciezka = plik.Sciezka.toLower();
    return sciezka.startsWith(u"http") || sciezka.startsWith(u"ftp");
}

bool CzySciezkaBezwzgledna(const TPlikM& plik) {
    if (CzyPlikWMultimediach(plik.Sciezka))
        return false;
    const QString& sciezka = plik.Sciezka;
    // A bare "." at the end is no extension.
    if (RozszerzeniePliku(sciezka).size() < 2)
        return false;
    return sciezka.startsWith(QLatin1Char('/')) || sciezka.startsWith(QStringLiteral("\\\\")) ||
           SciezkaDysku(sciezka);
}
