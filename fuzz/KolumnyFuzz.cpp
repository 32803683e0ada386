// Feeds arbitrary bytes to the reader of a type's column sets (".columns"): the default set,
// then every set the file names, and writes one set back.
#include "Fuzz.h"
#include "model/Kolumny.h"
#include "model/Zmienneglobalne.h"

namespace {

const QString kKod = QStringLiteral("FUZZ");

void wczytajBajty(const QByteArray& bajty) {
    ResetujZmienneGlobalne();
    gFolderUstawienia = fuzz::Katalog().path() + u'/';
    if (fuzz::ZapiszWejscie(kKod + QStringLiteral(".columns"), bajty).isEmpty())
        return;
    gKolumny.Wczytaj(kKod, QStringLiteral("*"), true);
    gKolumny.WczytajNazwyZestawow(kKod);
    const QStringList zestawy = gKolumny.Zestawy;
    for (const QString& zestaw : zestawy)
        gKolumny.Wczytaj(kKod, zestaw, false);
    gKolumny.Zapisz(kKod, QStringLiteral("Zapisany"));
    gKolumny.Wczytaj(kKod, QStringLiteral("Zapisany"), true);
}

void przygotuj() {
    fuzz::UstawCichaInterakcje();
}

} // namespace

TESSARO_CEL_FUZZ(przygotuj, wczytajBajty)
