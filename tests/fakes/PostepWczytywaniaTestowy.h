#pragma once

#include "fakes/ZainstalowanyTestowy.h"
#include "platform/PostepWczytywania.h"

#include <QString>
#include <QStringList>
#include <memory>

// Records what the reader asks of the progress window, one line per call in call order:
// "Pokaz", "ZerujPostep", "PokazPostep 1 5 10" (bar, value, total), "Zamknij".
class PostepWczytywaniaTestowy : public PostepWczytywania {
public:
    void Pokaz() override { zdarzenia << QStringLiteral("Pokaz"); }
    void ZerujPostep() override { zdarzenia << QStringLiteral("ZerujPostep"); }
    void PokazPostep(int pasek, int wartosc, int suma) override {
        zdarzenia << QStringLiteral("PokazPostep %1 %2 %3").arg(pasek).arg(wartosc).arg(suma);
    }
    void Zamknij() override { zdarzenia << QStringLiteral("Zamknij"); }

    QStringList zdarzenia;
};

using ZainstalowanyPostepTestowy =
    ZainstalowanyTestowy<PostepWczytywaniaTestowy, UstawPostepWczytywania>;
