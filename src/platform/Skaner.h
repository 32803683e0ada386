#pragma once

#include <QList>
#include <QString>
#include <memory>

// A scanner the system can drive.
struct UrzadzenieSkanera {
    QString Nazwa;     // the name the scanner is opened by
    QString Producent; // for the user only
    QString Model;
    // The resolutions (dpi) the user may choose from, ascending; empty when the device does not
    // say (the scan then runs at the device's own resolution).
    QList<int> Rozdzielczosci;
};

enum class WynikSkanu { Zeskanowano, Anulowano, Blad };

// Where pictures come from: one scan of one device into one picture file. The program installs
// SANE's at start-up; tests install a fake.
class Skaner {
public:
    virtual ~Skaner() = default;
    // The devices found now. False (with the reason) when the scanner system itself cannot be
    // used; an empty list is no failure.
    virtual bool Urzadzenia(QList<UrzadzenieSkanera>& lista, QString* blad = nullptr) = 0;
    // Scans one page of `urzadzenie` at `dpi` (0: the device's own) into `plik` (PNM); the file
    // is put in place only after a complete scan.
    virtual WynikSkanu Skanuj(const QString& urzadzenie, int dpi, const QString& plik,
                              QString* powod = nullptr) = 0;
};

// The installed scanner; until one is installed, SANE's.
Skaner& skaner();
void UstawSkaner(std::unique_ptr<Skaner> nowy);
