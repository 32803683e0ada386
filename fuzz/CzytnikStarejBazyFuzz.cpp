// Feeds arbitrary bytes to the reader of the coin and home-library programs' files. The first
// byte picks the program and the quantity option (even: coins, option (byte / 2) % 4; odd: books,
// option (byte / 2) % 2); the rest is the file, read into a type freshly built from the program's
// template, with a temporary media store.
#include "Fuzz.h"
#include "import/CzytnikStarejBazy.h"
#include "import/SzablonImportu.h"
#include "import/SzablonyProgramowSiostrzanych.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/Zmienneglobalne.h"

namespace {

void czytajBajty(const QByteArray& bajty) {
    if (bajty.isEmpty())
        return;
    const auto wybor = static_cast<unsigned char>(bajty.at(0));
    const bool monety = wybor % 2 == 0;
    const int opcja = (wybor / 2) % (monety ? 4 : 2);
    const QString plik = fuzz::ZapiszWejscie(QStringLiteral("dane.cz"), bajty.mid(1));
    if (plik.isEmpty())
        return;
    ResetujZmienneGlobalne();
    gFolderMultimedia = fuzz::PustyFolder(QStringLiteral("Multimedia"));
    bool dodano = false;
    KWModulItem* modul = ZbiorImportu(*gBaza, monety ? SzablonMonet() : SzablonKsiazek(), dodano);
    ImportujStaraBaze(*gDM, *gBaza, *modul, plik,
                      monety ? QStringLiteral("Monety") : QStringLiteral("Ksiazki"), monety, opcja);
}

void przygotuj() {
    fuzz::UstawCichaInterakcje();
}

} // namespace

TESSARO_CEL_FUZZ(przygotuj, czytajBajty)
