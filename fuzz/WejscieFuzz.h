#pragma once

// What every fuzz target shares: a silent Interakcja, one temporary folder for the run, and the
// two ways in (libFuzzer's entry point, or a small program over the files named on its command
// line). A target defines wejscieFuzz(bytes) and przygotujFuzz(), then uses TESSARO_CEL_FUZZ.

#include "platform/Interakcja.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace fuzz {

class InterakcjaCicha : public Interakcja {
public:
    void PokazKomunikat(const QString&) override {}
};

inline QTemporaryDir& katalog() {
    static QTemporaryDir k;
    return k;
}

// Writes the bytes to the file in the run's folder; false when it cannot.
inline bool ZapiszWejscie(const QString& plik, const QByteArray& bajty) {
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(bajty) == bajty.size();
}

inline int UruchomNaPlikach(int argc, char** argv, void (*przygotuj)(),
                            void (*wejscie)(const QByteArray&)) {
    QCoreApplication aplikacja(argc, argv);
    UstawInterakcje(std::make_unique<InterakcjaCicha>());
    przygotuj();
    int wczytane = 0;
    for (int i = 1; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "nie można otworzyć %s\n", argv[i]);
            return 1;
        }
        wejscie(f.readAll());
        ++wczytane;
    }
    std::printf("wczytano %d plików\n", wczytane);
    return 0;
}

inline void JednoWejscie(const uint8_t* dane, size_t rozmiar, void (*przygotuj)(),
                         void (*wejscie)(const QByteArray&)) {
    static bool gotowe = (UstawInterakcje(std::make_unique<InterakcjaCicha>()), przygotuj(), true);
    (void)gotowe;
    wejscie(QByteArray(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar)));
}

} // namespace fuzz

#ifdef TESSARO_LIBFUZZER
#define TESSARO_CEL_FUZZ(przygotuj, wejscie)                                                       \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {                   \
        fuzz::JednoWejscie(dane, rozmiar, przygotuj, wejscie);                                     \
        return 0;                                                                                  \
    }
#else
#define TESSARO_CEL_FUZZ(przygotuj, wejscie)                                                       \
    int main(int argc, char** argv) {                                                              \
        return fuzz::UruchomNaPlikach(argc, argv, przygotuj, wejscie);                             \
    }
#endif
