/*
 * Counts the live guards and tells the installed indicator only of the first and the last.
 */
#include "platform/Klepsydra.h"

namespace {
std::unique_ptr<WskaznikZajetosci>& zainstalowany() {
    static std::unique_ptr<WskaznikZajetosci> w;
    return w;
}
int gGlebokosc = 0;
} // namespace

// Install while no guard lives: otherwise the new indicator gets Ukryj without Pokaz.
void UstawWskaznikZajetosci(std::unique_ptr<WskaznikZajetosci> wskaznik) {
    zainstalowany() = std::move(wskaznik);
}

int LiczbaAktywnychKlepsydr() { return gGlebokosc; }

TWaitCursor::TWaitCursor() {
    if (gGlebokosc++ == 0 && zainstalowany())
        zainstalowany()->Pokaz();
}

TWaitCursor::~TWaitCursor() {
    if (--gGlebokosc == 0 && zainstalowany())
        zainstalowany()->Ukryj();
}
