/*
 * Makes a fake the program's current Powloka while the guard lives, then removes it.
 */
#include "fakes/PowlokaTestowa.h"

ZainstalowanaPowlokaTestowa::ZainstalowanaPowlokaTestowa() {
    auto p = std::make_unique<PowlokaTestowa>();
    m_powloka = p.get();
    UstawPowloke(std::move(p));
}

ZainstalowanaPowlokaTestowa::~ZainstalowanaPowlokaTestowa() {
    UstawPowloke(nullptr);
}
