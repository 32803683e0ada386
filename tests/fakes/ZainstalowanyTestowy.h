#pragma once

#include <memory>

// Installs a fresh fake of a platform service for the lifetime of the guard and gives it to the
// test; `Ustaw` is the service's installer (UstawPowloke, UstawSrodowisko...). When the guard
// ends, the installer is given nullptr, which brings the program's own implementation back.
template <typename Testowy, auto Ustaw> class ZainstalowanyTestowy {
public:
    ZainstalowanyTestowy() {
        auto nowy = std::make_unique<Testowy>();
        m_testowy = nowy.get();
        Ustaw(std::move(nowy));
    }
    ~ZainstalowanyTestowy() { Ustaw(nullptr); }
    ZainstalowanyTestowy(const ZainstalowanyTestowy&) = delete;
    ZainstalowanyTestowy& operator=(const ZainstalowanyTestowy&) = delete;

    Testowy& operator*() const { return *m_testowy; }
    Testowy* operator->() const { return m_testowy; }

private:
    Testowy* m_testowy;
};
