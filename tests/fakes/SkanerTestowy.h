#pragma once

#include "fakes/ZainstalowanyTestowy.h"
#include "platform/Skaner.h"

#include <QFile>
#include <QImage>
#include <QList>

// A scan as the program asked for it.
struct SkanTestowy {
    QString urzadzenie;
    int dpi;
    QString plik;
};

// A scanner without hardware: lists the devices the test gives and "scans" by writing the
// test's picture (as PNM) to the file asked for.
class SkanerTestowy : public Skaner {
public:
    bool Urzadzenia(QList<UrzadzenieSkanera>& lista, QString* blad = nullptr) override {
        lista = urzadzenia;
        if (!dziala && blad)
            *blad = QStringLiteral("brak systemu skanerów");
        return dziala;
    }
    WynikSkanu Skanuj(const QString& urzadzenie, int dpi, const QString& plik,
                      QString* powod = nullptr) override {
        skany << SkanTestowy{urzadzenie, dpi, plik};
        if (wynik != WynikSkanu::Zeskanowano) {
            if (powod)
                *powod = QStringLiteral("błąd urządzenia");
            return wynik;
        }
        // Without a picture the "scan" is a file no reader takes.
        if (obraz.isNull()) {
            QFile f(plik);
            return f.open(QIODevice::WriteOnly) && f.write("P6\nzepsuty\n") > 0
                       ? WynikSkanu::Zeskanowano
                       : WynikSkanu::Blad;
        }
        return obraz.save(plik, "PPM") ? WynikSkanu::Zeskanowano : WynikSkanu::Blad;
    }

    QList<UrzadzenieSkanera> urzadzenia{{QStringLiteral("test:0"),
                                         QStringLiteral("Noname"),
                                         QStringLiteral("frontend-tester"),
                                         {75, 150, 300, 600}}};
    bool dziala = true;
    WynikSkanu wynik = WynikSkanu::Zeskanowano;
    QImage obraz;
    QList<SkanTestowy> skany;
};

using ZainstalowanySkanerTestowy = ZainstalowanyTestowy<SkanerTestowy, UstawSkaner>;
