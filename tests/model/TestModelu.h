#pragma once

#include "fakes/DrukQt.h"
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"

#include <gtest/gtest.h>
#include <initializer_list>

// Every test of the catalogue starts from the program's state before start-up: default
// settings and an empty database holding only the built-in type "ALL".
class TestModelu : public ::testing::Test {
protected:
    void SetUp() override { ResetujZmienneGlobalne(); }
    void TearDown() override { ResetujZmienneGlobalne(); }

    // A user type with its system attributes and every optional group, added to the database.
    KWModulItem* DodajZbior(const QString& kod, const QString& nazwaPojedyncza = QString()) {
        auto modul =
            std::make_unique<KWModulItem>(kod + QStringLiteral(" (zbiór)"), nazwaPojedyncza, kod);
        modul->DodajAtrybutySystemowe(true);
        return gBaza->DodajModul(std::move(modul));
    }

    // A user attribute of the given type, numbered by the type.
    TOpisAtr* DodajAtrybut(KWModulItem* modul, const QString& typ, const QString& nazwa = {}) {
        auto opis = std::make_unique<TOpisAtr>(-1, nazwa, 100);
        opis->Type = typ;
        TOpisAtr* wynik = opis.get();
        modul->DodajAtrybut(std::move(opis));
        return wynik;
    }

    // The numbers of the type's definitions in their order.
    static QList<int> NumeryAtrybutow(const KWModulItem& modul) {
        QList<int> wynik;
        for (const TOpisAtr* opis : modul.Atrybuty)
            wynik << opis->ID;
        return wynik;
    }

    // New entries of the types, in that order.
    QList<TObiektPX*> DodajObiekty(std::initializer_list<const char*> kody) {
        QList<TObiektPX*> wynik;
        for (const char* kod : kody)
            wynik << DodajObiekt(QLatin1String(kod));
        return wynik;
    }

    // A new entry of the type in gBaza's list.
    TObiektPX* DodajObiekt(const QString& kod) {
        auto obiekt = std::make_unique<TObiektPX>(gBaza->Obiekty.get());
        obiekt->UstawNumer(gBaza->Obiekty->NastepnyNumer(), true);
        obiekt->KOD = kod;
        return gBaza->Obiekty->Dodaj(std::move(obiekt));
    }
};
