#pragma once

// What every fuzz target shares. Each target is built as a libFuzzer target with clang
// (TESSARO_LIBFUZZER), and otherwise as a small program that reads each file named on its
// command line, which the test suite runs over the fixtures and the kept corpus so that the
// source always builds and runs. A target gives two functions: one that readies the run once,
// one that reads one input.
#include "platform/Interakcja.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace fuzz {

// Messages of the readers go nowhere; questions get the fake's default answers.
class InterakcjaCicha : public Interakcja {
public:
    void PokazKomunikat(const QString&) override {}
};

// The folder every input is written to and read from, for the whole run.
inline QTemporaryDir& Katalog() {
    static QTemporaryDir k;
    return k;
}

// Writes the input under that name in Katalog(); the full path, or "" when it could not.
inline QString ZapiszWejscie(const QString& nazwa, const QByteArray& bajty) {
    const QString sciezka = Katalog().filePath(nazwa);
    QFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly) || f.write(bajty) != bajty.size())
        return {};
    return sciezka;
}

// An empty folder of that name in Katalog(), with its trailing slash: what one input copies
// into a media store is gone before the next input reads.
inline QString PustyFolder(const QString& nazwa) {
    const QString sciezka = Katalog().filePath(nazwa) + u'/';
    QDir(sciezka).removeRecursively();
    QDir().mkpath(sciezka);
    return sciezka;
}

inline void UstawCichaInterakcje() {
    UstawInterakcje(std::make_unique<InterakcjaCicha>());
}

inline int CzytajPliki(int argc, char** argv, void (*przygotuj)(),
                       void (*czytaj)(const QByteArray&)) {
    QCoreApplication aplikacja(argc, argv);
    przygotuj();
    int wczytane = 0;
    for (int i = 1; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "nie można otworzyć %s\n", argv[i]);
            return 1;
        }
        czytaj(f.readAll());
        ++wczytane;
    }
    std::printf("wczytano %d plików\n", wczytane);
    return 0;
}

} // namespace fuzz

#ifdef TESSARO_LIBFUZZER
#define TESSARO_CEL_FUZZ(przygotuj, czytaj)                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {                   \
        static const bool gotowe = (przygotuj(), true);                                            \
        (void)gotowe;                                                                              \
        czytaj(QByteArray(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar)));  \
        return 0;                                                                                  \
    }
#else
#define TESSARO_CEL_FUZZ(przygotuj, czytaj)                                                        \
    int main(int argc, char** argv) {                                                              \
        return fuzz::CzytajPliki(argc, argv, przygotuj, czytaj);                                   \
    }
#endif
