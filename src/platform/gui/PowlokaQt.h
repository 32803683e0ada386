#pragma once

#include "platform/Powloka.h"

// The desktop's side of the shell: files and web addresses open in the programs the user chose
// for them.
class PowlokaQt : public Powloka {
public:
    bool Otworz(const QString& plikLubAdres) override;
    bool Uruchom(const QString& program, const QStringList& argumenty) override;
    void Sygnal(int czestotliwoscHz, int czasMs) override;
    void Czekaj(int czasMs) override;
};
