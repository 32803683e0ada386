#pragma once

#include "platform/Skaner.h"

// Scanners driven by SANE. Every call initialises SANE and ends it again, so a scanner plugged in
// while the program runs is found at the next call and nothing stays open between scans.
//
// The picture is written as PNM: P4 for black and white, P5 for grey, P6 for colour, with 16-bit
// samples big-endian as the format wants them.
class SkanerSane : public Skaner {
public:
    // `tryb`: the scan mode asked for where the device offers it ("Color": the user scans
    // photos); empty keeps the device's own mode.
    explicit SkanerSane(QString tryb = QStringLiteral("Color")) : m_tryb(std::move(tryb)) {}

    bool Urzadzenia(QList<UrzadzenieSkanera>& lista, QString* blad = nullptr) override;
    WynikSkanu Skanuj(const QString& urzadzenie, int dpi, const QString& plik,
                      QString* powod = nullptr) override;

private:
    QString m_tryb;
};
