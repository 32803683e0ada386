#pragma once

#include "platform/Interakcja.h"

#include <QStringList>

// Records every text the program shows, for the test to read.
class InterakcjaTestowa : public Interakcja {
public:
    void PokazKomunikat(const QString& tekst) override { komunikaty << tekst; }

    QStringList komunikaty;
};

// Installs a fresh fake for the lifetime of the guard.
class ZainstalowanaInterakcjaTestowa {
public:
    ZainstalowanaInterakcjaTestowa() {
        auto nowa = std::make_unique<InterakcjaTestowa>();
        m_interakcja = nowa.get();
        UstawInterakcje(std::move(nowa));
    }
    ~ZainstalowanaInterakcjaTestowa() { UstawInterakcje(nullptr); }
    InterakcjaTestowa* operator->() const { return m_interakcja; }
    InterakcjaTestowa& operator*() const { return *m_interakcja; }

private:
    InterakcjaTestowa* m_interakcja;
};
