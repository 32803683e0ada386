#pragma once

#include "PomocnicyRaportow.h"
#include "model/Baza.h"
#include "model/ModulItem.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/OpisAtr.h"
#include "reports/RaportStatystyka.h"

#include <memory>

// A catalogue of one type with two text attributes ("Nazwa", "Opis"), for the list outputs.
class TestListy : public TestRaportow {
protected:
    void SetUp() override {
        TestRaportow::SetUp();
        auto modul = std::make_unique<KWModulItem>(
            QStringLiteral("Monety"), QStringLiteral("Moneta"), QStringLiteral("c_Monety"));
        modul->DodajAtrybutySystemowe(true);
        m_zbior = gBaza->DodajModul(std::move(modul));
        m_nazwa = DodajAtrybut(QStringLiteral("Nazwa"));
        m_opis = DodajAtrybut(QStringLiteral("Opis"));
        m_raport.ZakresWszystkie = true;
        m_raport.ZakresFiltr = false;
    }

    TOpisAtr* DodajAtrybut(const QString& nazwa) {
        auto opis = std::make_unique<TOpisAtr>(-1, nazwa, 100);
        opis->Type = QStringLiteral("TEXT");
        TOpisAtr* wynik = opis.get();
        m_zbior->DodajAtrybut(std::move(opis));
        return wynik;
    }

    TObiektPX* DodajObiekt(const QString& nazwa, const QString& opis = {}) {
        auto obiekt = std::make_unique<TObiektPX>(gBaza->Obiekty.get());
        obiekt->UstawNumer(gBaza->Obiekty->NastepnyNumer(), true);
        obiekt->KOD = m_zbior->Code;
        obiekt->UstawWartosc(m_nazwa->ID, nazwa, true);
        if (!opis.isEmpty())
            obiekt->UstawWartosc(m_opis->ID, opis, true);
        return gBaza->Obiekty->Dodaj(std::move(obiekt));
    }

    KWModulItem* m_zbior = nullptr;
    TOpisAtr* m_nazwa = nullptr;
    TOpisAtr* m_opis = nullptr;
    RaportStatystyka m_raport;
};
