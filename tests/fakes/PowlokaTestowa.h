#pragma once

#include "platform/Powloka.h"

#include <QList>
#include <QStringList>

// A program the program started, with its arguments.
struct UruchomienieTestowe {
    QString program;
    QStringList argumenty;
};

// A beep as the program asked for it.
struct SygnalTestowy {
    int czestotliwoscHz;
    int czasMs;
};

// Records what the program asked of the desktop; nothing is opened, started, sounded or waited
// for. Opening and starting succeed unless the test says otherwise.
class PowlokaTestowa : public Powloka {
public:
    bool Otworz(const QString& plikLubAdres) override {
        otwarte << plikLubAdres;
        return wynikOtwierania;
    }
    bool Uruchom(const QString& program, const QStringList& argumenty) override {
        uruchomione << UruchomienieTestowe{program, argumenty};
        return wynikUruchamiania;
    }
    void Sygnal(int czestotliwoscHz, int czasMs) override {
        sygnaly << SygnalTestowy{czestotliwoscHz, czasMs};
    }
    void Czekaj(int czasMs) override { oczekiwania << czasMs; }

    QStringList otwarte;
    QList<UruchomienieTestowe> uruchomione;
    QList<SygnalTestowy> sygnaly;
    QList<int> oczekiwania;

    bool wynikOtwierania = true;
    bool wynikUruchamiania = true;
};

// Installs a fresh fake for the lifetime of the guard; the program's default shell returns when
// the guard ends.
class ZainstalowanaPowlokaTestowa {
public:
    ZainstalowanaPowlokaTestowa();
    ~ZainstalowanaPowlokaTestowa();
    ZainstalowanaPowlokaTestowa(const ZainstalowanaPowlokaTestowa&) = delete;
    ZainstalowanaPowlokaTestowa& operator=(const ZainstalowanaPowlokaTestowa&) = delete;
    PowlokaTestowa& operator*() const { return *m_powloka; }
    PowlokaTestowa* operator->() const { return m_powloka; }

private:
    PowlokaTestowa* m_powloka;
};
