/*
 * Keeps the one installed progress display and forwards reports to it, doing nothing while none is
 * installed.
 */
#include "platform/PostepWczytywania.h"

namespace {
std::unique_ptr<PostepWczytywania>& zainstalowany() {
    static std::unique_ptr<PostepWczytywania> p;
    return p;
}
} // namespace

PostepWczytywania* postepWczytywania() { return zainstalowany().get(); }

void UstawPostepWczytywania(std::unique_ptr<PostepWczytywania> postep) {
    // The previous display is destroyed here, so a pointer taken earlier from postepWczytywania()
    // must not be kept across this call.
    zainstalowany() = std::move(postep);
}

OknoPostepu::OknoPostepu() {
    if (auto* p = postepWczytywania()) {
        p->Pokaz();
        p->ZerujPostep();
    }
}

OknoPostepu::~OknoPostepu() {
    if (auto* p = postepWczytywania())
        p->Zamknij();
}

void OknoPostepu::Postep(int pasek, int wartosc, int suma) {
    if (auto* p = postepWczytywania())
        p->PokazPostep(pasek, wartosc, suma);
}
