#pragma once

#include "platform/Powloka.h"

#include <QObject>

class QProcess;

// The desktop's side of the shell: files and web addresses open in the programs the user chose
// for them.
class PowlokaQt : public Powloka {
public:
    PowlokaQt();
    ~PowlokaQt() override;

    // Hands the file or address to the desktop's opener ("xdg-open") and learns from its exit
    // status whether anything opened it; the window stays responsive while it runs.
    void Otworz(const QString& plikLubAdres, WynikOtwarcia wynik) override;
    bool Uruchom(const QString& program, const QStringList& argumenty) override;
    void Sygnal(int czestotliwoscHz, int czasMs) override;
    void Czekaj(int czasMs) override;

private:
    // A process of the openers, its input and errors going nowhere; started by the caller.
    QProcess* nowyProces(const QString& program, const QStringList& argumenty);
    // Whether the desktop has a program chosen for the file's type: the opener found none that
    // opened it, and the answer tells a program that failed from none at all.
    void ZapytajOProgram(const QString& plik, const WynikOtwarcia& wynik);

    // Parent of the openers still running.
    QObject m_otwierajace;
};
