#include "fakes/SrodowiskoTestowe.h"

ZainstalowaneSrodowiskoTestowe::ZainstalowaneSrodowiskoTestowe() {
    auto s = std::make_unique<SrodowiskoTestowe>();
    m_srodowisko = s.get();
    UstawSrodowisko(std::move(s));
}

ZainstalowaneSrodowiskoTestowe::~ZainstalowaneSrodowiskoTestowe() { UstawSrodowisko(nullptr); }
