#pragma once

#include <memory>

// The hourglass shown while a long operation runs. The catalogue only says when it is busy; the
// window layer installs what makes that visible (the wait cursor). Guards nest: the cursor stays
// until the outermost guard ends.
class WskaznikZajetosci {
public:
    virtual ~WskaznikZajetosci() = default;
    virtual void Pokaz() = 0;
    virtual void Ukryj() = 0;
};

// Installs the indicator (nothing installed: the guards show nothing, as in the tests).
void UstawWskaznikZajetosci(std::unique_ptr<WskaznikZajetosci> wskaznik);
// How many guards live now; tests check that a long operation holds one.
int LiczbaAktywnychKlepsydr();

// Shows the hourglass for the guard's lifetime.
class TWaitCursor {
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// The three guards of the program were always the same thing under three names.
using UTILfunTWaitCursor = TWaitCursor;
using TWaitCursorLok = TWaitCursor;
