// Feeds arbitrary bytes to the database reader, as a full load and as a merge, and writes back
// what was read. Built as a libFuzzer target with clang (TESSARO_LIBFUZZER), and otherwise as a
// small program that loads each file named on its command line, which the test suite runs over
// the fixtures so that this source always builds and runs.
#include "WejscieFuzz.h"
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"

#include <QDir>

namespace {

using fuzz::katalog;

void wczytajBajty(const QByteArray& bajty) {
    const QString plik = katalog().filePath(QStringLiteral("baza.xml"));
    if (!fuzz::ZapiszWejscie(plik, bajty))
        return;
    ResetujZmienneGlobalne();
    gFolderMultimedia = katalog().filePath(QStringLiteral("Multimedia/"));
    gFolderArchiwum = katalog().filePath(QStringLiteral("Archiwum/"));
    gBaza->UstawPlik(plik);
    gBaza->Wczytaj(plik, false);
    // What was read must write and read back without harm; then the same bytes as a merge.
    gBaza->UstawPlik(katalog().filePath(QStringLiteral("zapis.xml")));
    gBaza->Zapisz();
    gBaza->Wczytaj(gBaza->Plik, false);
    gBaza->Wczytaj(plik, true);
    QDir(gFolderArchiwum).removeRecursively();
}

void przygotuj() {
    QDir().mkpath(katalog().filePath(QStringLiteral("Multimedia")));
}

} // namespace

TESSARO_CEL_FUZZ(przygotuj, wczytajBajty)
