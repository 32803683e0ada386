#include "model/RodzajeDokumentow.h"

#include "model/Multimedia.h"
#include "model/Obiekt.h"

#include <algorithm>

namespace {

// The extension is looked for after the last folder separator of either system: a path from a
// Windows database is not split by QFileInfo on Linux.
bool MaRozszerzenie(const QString& sciezka) {
    const qsizetype ukosnik =
        std::max(sciezka.lastIndexOf(QLatin1Char('/')), sciezka.lastIndexOf(QLatin1Char('\\')));
    const qsizetype kropka = sciezka.lastIndexOf(QLatin1Char('.'));
    return kropka > ukosnik && kropka < sciezka.size() - 1;
}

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

bool CzyAdresURL(const TPlikM& plik) {
    if (CzyPlikWMultimediach(plik.Sciezka))
        return false;
    const QString sciezka = PelnaSciezkaPliku(plik, true).toLower();
    return sciezka.startsWith(u"http") || sciezka.startsWith(u"ftp");
}

bool CzySciezkaBezwzgledna(const TPlikM& plik) {
    if (CzyPlikWMultimediach(plik.Sciezka))
        return false;
    const QString sciezka = PelnaSciezkaPliku(plik, true);
    if (sciezka.isEmpty() || !MaRozszerzenie(sciezka))
        return false;
    return sciezka.startsWith(QLatin1Char('/')) || sciezka.startsWith(QStringLiteral("\\\\")) ||
           SciezkaDysku(sciezka);
}
