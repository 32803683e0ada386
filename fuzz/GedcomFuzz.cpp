// Feeds arbitrary bytes to the GEDCOM reader through the genealogy database's load, then asks
// every date read for its texts and sort key. Built as a libFuzzer target with clang
// (TESSARO_LIBFUZZER), and otherwise as a program that loads each file named on its command line
// and prints what it read (-v: one line per person), which the test suite runs over the fixtures.
#include "genealogy/KWBaza.h"
#include "platform/Interakcja.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

class InterakcjaCicha : public Interakcja {
public:
    void PokazKomunikat(const QString&) override { ++komunikaty; }
    int komunikaty = 0;
};

InterakcjaCicha* gCicha = nullptr;

QTemporaryDir& katalog() {
    static QTemporaryDir k;
    return k;
}

volatile double gSuma = 0;

void Przegladaj(const KWData& d) {
    gSuma = gSuma + d.KluczSortowania() + d.Tekst(false, true).size() + d.Tekst(true, false).size();
}

bool wczytajBajty(const QByteArray& bajty) {
    const QString plik = katalog().filePath(QStringLiteral("plik.ged"));
    {
        QFile f(plik);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(bajty);
    }
    if (!gBazaKW->WczytajBazeZGedcom(plik))
        return false;
    for (const KW_Osoba& o : gBazaKW->Osoby) {
        Przegladaj(o.DataUr);
        Przegladaj(o.DataZg);
    }
    for (const KW_Rodzina& r : gBazaKW->Rodziny) {
        Przegladaj(r.SK_D);
        Przegladaj(r.END_D);
    }
    return true;
}

void przygotuj() {
    auto cicha = std::make_unique<InterakcjaCicha>();
    gCicha = cicha.get();
    UstawInterakcje(std::move(cicha));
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
    bool szczegoly = false;
    int wczytane = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-v") == 0) {
            szczegoly = true;
            continue;
        }
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "nie można otworzyć %s\n", argv[i]);
            return 1;
        }
        const int komunikatyPrzed = gCicha->komunikaty;
        if (!wczytajBajty(f.readAll())) {
            std::fprintf(stderr, "nie wczytano %s\n", argv[i]);
            return 1;
        }
        ++wczytane;
        std::printf("%s: osoby %lld, rodziny %lld, zdjęcia %lld, komunikaty %d\n", argv[i],
                    static_cast<long long>(gBazaKW->Osoby.size()),
                    static_cast<long long>(gBazaKW->Rodziny.size()),
                    static_cast<long long>(gBazaKW->Zdjecia.size()),
                    gCicha->komunikaty - komunikatyPrzed);
        if (!szczegoly)
            continue;
        for (const KW_Osoba& o : gBazaKW->Osoby)
            std::printf("  %d %s | %s | %s | płeć %d | ur. %s | zm. %s\n", o.ID,
                        qPrintable(o.IdTekst), qPrintable(o.Imiona), qPrintable(o.Nazwisko), o.Plec,
                        qPrintable(o.DataUr.Tekst(false, true)),
                        qPrintable(o.DataZg.Tekst(false, true)));
    }
    std::printf("wczytano %d plików\n", wczytane);
    return 0;
}
#endif
