/*
 * Holds the process's one scanner, made on first use; installing another destroys it, ending
 * references skaner() gave out earlier.
 */
#include "platform/Skaner.h"

#include "platform/SkanerSane.h"

namespace {
std::unique_ptr<Skaner>& zainstalowany() {
    static std::unique_ptr<Skaner> s;
    return s;
}
} // namespace

Skaner& skaner() {
    auto& s = zainstalowany();
    if (!s)
        s = std::make_unique<SkanerSane>();
    return *s;
}

void UstawSkaner(std::unique_ptr<Skaner> nowy) {
    zainstalowany() = std::move(nowy);
}
