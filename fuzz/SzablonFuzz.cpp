// Feeds arbitrary bytes to the template reader: imported once, once more as a copy of a taken
// code, then written back as a template and imported from what was written.
#include "Fuzz.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/Zmienneglobalne.h"

#include <QDir>

namespace {

void wczytajBajty(const QByteArray& bajty) {
    const QString plik = fuzz::ZapiszWejscie(QStringLiteral("szablon.xml"), bajty);
    if (plik.isEmpty())
        return;
    ResetujZmienneGlobalne();
    QString kod;
    QString nazwa;
    if (gDM->ImportujSzablonZbioru(plik, kod, nazwa, true) != 1)
        return;
    QString kodKopii;
    gDM->ImportujSzablonZbioru(plik, kodKopii, nazwa, true);
    const QString folder = fuzz::Katalog().filePath(QStringLiteral("Zapis/"));
    if (gDM->ZapiszSzablonZbioru(folder, kod))
        gDM->ImportujSzablonZbioru(TDM::PlikSzablonu(folder, kod), kod, nazwa, true);
}

void przygotuj() {
    fuzz::UstawCichaInterakcje();
    QDir().mkpath(fuzz::Katalog().filePath(QStringLiteral("Zapis")));
}

} // namespace

TESSARO_CEL_FUZZ(przygotuj, wczytajBajty)
