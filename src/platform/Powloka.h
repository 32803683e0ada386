#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// What the program asks of the desktop: open a file or a web address with the program the user
// chose for it, start a program (the restart), beep, wait.
class Powloka {
public:
    // How an opening ended.
    enum class Otwarcie {
        Otwarto,        // a program took the file or address
        BrakProgramu,   // nothing on this system opens it
        ProgramZawiodl, // the program chosen for it was started and could not open it
        BrakPliku,      // the file named is not there
    };
    // Called once with how the opening ended. The desktop's opener answers only when it has
    // finished, so the answer may come later, from the event loop.
    using WynikOtwarcia = std::function<void(Otwarcie)>;

    virtual ~Powloka() = default;
    // A file path or a web address.
    virtual void Otworz(const QString& plikLubAdres, WynikOtwarcia wynik) = 0;
    // Starts the program detached from this one.
    virtual bool Uruchom(const QString& program, const QStringList& argumenty) = 0;
    virtual void Sygnal(int czestotliwoscHz, int czasMs) = 0;
    virtual void Czekaj(int czasMs) = 0;
};

// Opens the file or address, and when it did not open says why in one message: nothing on this
// system opens it (no browser, no viewer for the kind of file), the program chosen for it could
// not (and where the file is), or the file is not there. `dopisek`, when given, ends that
// message: a report that was written but could not be shown says there where it was written.
void OtworzLubPowiedz(const QString& plikLubAdres, const QString& dopisek = {});

// The same for a document or photo of an entry: the message names it as the collector named it,
// with the path of its file after the name (a file in the media store has a made-up name).
void OtworzNazwanyLubPowiedz(const QString& nazwa, const QString& plikLubAdres);

// A file the program has just written for the user (a report, an export), opened as above; when
// nothing opens it, the message says where the file is. `poOtwarciu`, when given, is said once
// the file has opened: one message either way, never a success followed by a failure.
void OtworzZapisanyLubPowiedz(const QString& plik, const QString& poOtwarciu = {});

// The installed implementation; until the window layer installs the desktop's, nothing is opened
// and programs are started with QProcess.
Powloka& powloka();
void UstawPowloke(std::unique_ptr<Powloka> nowa);
