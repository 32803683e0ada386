// Feeds arbitrary bytes to the database reader, as a full load and as a merge, and writes back
// what was read. Built as a libFuzzer target with clang (TESSARO_LIBFUZZER), and otherwise as a
// small program that loads each file named on its command line, which the test suite runs over
// the fixtures so that this source always builds and runs.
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

void wczytajBajty(const QByteArray& bajty) {
    const QString plik = katalog().filePath(QStringLiteral("baza.xml"));
    {
        QFile f(plik);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write(bajty);
    }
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
    UstawInterakcje(std::make_unique<InterakcjaCicha>());
    QDir().mkpath(katalog().filePath(QStringLiteral("Multimedia")));
}

} // namespace

#ifdef TESSARO_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    static bool gotowe = (przygotuj(), true);
    (void)gotowe;
    wczytajBajty(QByteArray(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar)));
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
        wczytajBajty(f.readAll());
        ++wczytane;
    }
    std::printf("wczytano %d plików\n", wczytane);
    return 0;
}
#endif
