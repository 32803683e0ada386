#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// What the program asks of the desktop: open a file or a web address with the program the user
// chose for it, start a program (the restart), beep, wait.
class Powloka {
public:
    virtual ~Powloka() = default;
    // A file path or a web address; false when nothing could open it.
    virtual bool Otworz(const QString& plikLubAdres) = 0;
    // Starts the program detached from this one.
    virtual bool Uruchom(const QString& program, const QStringList& argumenty) = 0;
    virtual void Sygnal(int czestotliwoscHz, int czasMs) = 0;
    virtual void Czekaj(int czasMs) = 0;
};

// Opens the file or address, and says so in one message when nothing on this system could open
// it (no browser, no viewer for the kind of file). False then.
bool OtworzLubPowiedz(const QString& plikLubAdres);

// The installed implementation; until the window layer installs the desktop's, nothing is opened
// and programs are started with QProcess.
Powloka& powloka();
void UstawPowloke(std::unique_ptr<Powloka> nowa);
