#pragma once

#include "fakes/ZainstalowanyTestowy.h"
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
    void Otworz(const QString& plikLubAdres, WynikOtwarcia wynik) override {
        otwarte << plikLubAdres;
        if (wynik)
            wynik(wynikOtwierania ? Otwarcie::Otwarto : porazka);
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
    // How an opening fails when wynikOtwierania is false.
    Otwarcie porazka = Otwarcie::BrakProgramu;
    bool wynikUruchamiania = true;
};

using ZainstalowanaPowlokaTestowa = ZainstalowanyTestowy<PowlokaTestowa, UstawPowloke>;
