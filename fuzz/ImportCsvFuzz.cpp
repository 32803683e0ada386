// Feeds arbitrary bytes to the CSV import: the header gives the columns, the first column is
// taken as a photo and the next ones as attributes, and the body becomes entries of a type in a
// temporary media store. Built as a libFuzzer target with clang (TESSARO_LIBFUZZER), and
// otherwise as a small program that imports each file named on its command line, which the test
// suite runs over the fixtures.
#include "Fuzz.h"
#include "import/ImportCSV.h"
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"

namespace {

void importujBajty(const QByteArray& bajty) {
    const QString plik = fuzz::ZapiszWejscie(QStringLiteral("dane.csv"), bajty);
    if (plik.isEmpty())
        return;
    ResetujZmienneGlobalne();
    gFolderMultimedia = fuzz::PustyFolder(QStringLiteral("Multimedia"));
    auto modul = std::make_unique<KWModulItem>(QStringLiteral("Zbiór"), QString(),
                                               QStringLiteral("c_zbior"));
    modul->DodajAtrybutySystemowe(true);
    gBaza->DodajModul(std::move(modul));

    const TekstPliku tekst = CzytajTekstCSV(plik);
    for (const QChar separator : {u';', u','}) {
        ZadanieImportuCSV zadanie;
        zadanie.Plik = plik;
        zadanie.Separator = separator;
        zadanie.KodZbioru = QStringLiteral("c_zbior");
        const QStringList kolumny = KolumnyNaglowka(tekst.Tekst, separator);
        const int cele[] = {kCelZdjecie, 1, 3, kCelDokument, 4, kCelStronaWWW};
        for (qsizetype i = 0; i < kolumny.size(); ++i)
            zadanie.Cele << (i < 6 ? cele[i] : kCelBrak);
        ImportujCSV(*gBaza, zadanie);
    }
}

void przygotuj() {
    fuzz::UstawCichaInterakcje();
}

} // namespace

TESSARO_CEL_FUZZ(przygotuj, importujBajty)
