#include "model/Pomoc.h"

#include "model/Zmienneglobalne.h"
#include "platform/Powloka.h"

QStringList WszystkieStronyPomocy() {
    using namespace StronaPomocy;
    QStringList strony;
    for (const char* s : {Glowna, Wpisy, EdytorZbiorow, EdycjaPola, ImportCSV, ImportMonet,
                          ImportBiblioteki, ImportDomowy, Eksport})
        strony << QString::fromLatin1(s);
    return strony;
}

QString SciezkaPomocy(const char* strona) {
    return gFolderProgramu + QStringLiteral("help/") + QString::fromLatin1(strona);
}

void OtworzPomoc(const char* strona) {
    OtworzLubPowiedz(SciezkaPomocy(strona));
}
