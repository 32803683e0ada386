// Feeds arbitrary bytes to the reader of the household program's export files. The first byte
// picks the module (byte % 8, in the import's order); the rest is the file, read into a type
// freshly built from the module's template, with a temporary media store.
#include "Fuzz.h"
#include "import/CzytnikEksportuDomowego.h"
#include "import/SzablonyProgramuDomowego.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/ModulItem.h"
#include "model/Zmienneglobalne.h"

namespace {

void czytajBajty(const QByteArray& bajty) {
    if (bajty.isEmpty())
        return;
    const auto moduly = ModulyProgramuDomowego();
    const ModulProgramuDomowego& m =
        moduly[static_cast<unsigned char>(bajty.at(0)) % moduly.size()];
    const QString plik = fuzz::ZapiszWejscie(QStringLiteral("eksport.xts"), bajty.mid(1));
    if (plik.isEmpty())
        return;
    ResetujZmienneGlobalne();
    gFolderMultimedia = fuzz::PustyFolder(QStringLiteral("Multimedia"));
    KWModulItem* modul = gBaza->DodajModul(ZbudujZbiorZSzablonu(m.Szablon));
    ImportujBazeZewnetrzna(*gDM, *gBaza, *modul, plik, QString::fromLatin1(m.Slowo),
                           QString::fromLatin1(m.PoleId));
}

void przygotuj() {
    fuzz::UstawCichaInterakcje();
}

} // namespace

TESSARO_CEL_FUZZ(przygotuj, czytajBajty)
