// Feeds arbitrary bytes to the CSV import: the header gives the columns, the first column is
// taken as a photo and the next ones as attributes, and the body becomes entries of a type in a
// temporary media store. Built as a libFuzzer target with clang (TESSARO_LIBFUZZER), and
// otherwise as a small program that imports each file named on its command line, which the test
// suite runs over the fixtures.
#include "import/ImportCSV.h"
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>

namespace {

class InterakcjaCicha : public Interakcja {
public:
    void PokazKomunikat(const QString&) override {}
};

QTemporaryDir& katalog() {
    static QTemporaryDir k;
    return k;
}

void importujBajty(const QByteArray& bajty) {
    const QString plik = katalog().filePath(QStringLiteral("dane.csv"));
    {
        QFile f(plik);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write(bajty);
    }
    ResetujZmienneGlobalne();
    gFolderMultimedia = katalog().filePath(QStringLiteral("Multimedia/"));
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
    QDir(gFolderMultimedia).removeRecursively();
    QDir().mkpath(gFolderMultimedia);
}

void przygotuj() {
    UstawInterakcje(std::make_unique<InterakcjaCicha>());
    QDir().mkpath(katalog().filePath(QStringLiteral("Multimedia")));
}

} // namespace

#ifdef TESSARO_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    static bool gotowe = (przygotuj(), true);
    (void)gotowe;
    importujBajty(QByteArray(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar)));
    return 0;
}
#else
int main(int argc, char** argv) {
    QCoreApplication aplikacja(argc, argv);
    przygotuj();
    int wczytane = 0;
    for (int i = 1; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "nie można otworzyć %s\n", argv[i]);
            return 1;
        }
        importujBajty(f.readAll());
        ++wczytane;
    }
    std::printf("zaimportowano %d plików\n", wczytane);
    return 0;
}
#endif
