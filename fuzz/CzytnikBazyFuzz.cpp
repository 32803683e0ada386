// Feeds arbitrary bytes to the database reader, as a full load and as a merge, and writes back
// what was read.
#include "Fuzz.h"
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"

#include <QDir>

namespace {

void wczytajBajty(const QByteArray& bajty) {
    const QString plik = fuzz::ZapiszWejscie(QStringLiteral("baza.xml"), bajty);
    if (plik.isEmpty())
        return;
    ResetujZmienneGlobalne();
    gFolderMultimedia = fuzz::Katalog().filePath(QStringLiteral("Multimedia/"));
    gFolderArchiwum = fuzz::Katalog().filePath(QStringLiteral("Archiwum/"));
    gBaza->UstawPlik(plik);
    gBaza->Wczytaj(plik, false);
    // What was read must write and read back without harm; then the same bytes as a merge.
    gBaza->UstawPlik(fuzz::Katalog().filePath(QStringLiteral("zapis.xml")));
    gBaza->Zapisz();
    gBaza->Wczytaj(gBaza->Plik, false);
    gBaza->Wczytaj(plik, true);
    QDir(gFolderArchiwum).removeRecursively();
}

void przygotuj() {
    fuzz::UstawCichaInterakcje();
    QDir().mkpath(fuzz::Katalog().filePath(QStringLiteral("Multimedia")));
}

} // namespace

TESSARO_CEL_FUZZ(przygotuj, wczytajBajty)
