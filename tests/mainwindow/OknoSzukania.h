#pragma once

#include "OknoListy.h"
#include "mainwindow/TFormSzukajOsoby.h"
#include "model/Filtry.h"
#include "reports/TFormSortujOsoby.h"

#include <QStringList>

// The main window over two types with their search and sort dialogs: coins (a metal and a
// year) and books (an author), shown as after start-up.
class OknoSzukania : public OknoListy {
protected:
    void SetUp() override {
        OknoListy::SetUp();
        monety = dodajZbior(QStringLiteral("MON"), QStringLiteral("Monety"));
        metal = dodajAtrybut(monety, QStringLiteral("Metal"))->ID;
        rok = dodajAtrybut(monety, QStringLiteral("Rok"))->ID;
        ksiazki = dodajZbior(QStringLiteral("KS"), QStringLiteral("Książki"));
        autor = dodajAtrybut(ksiazki, QStringLiteral("Autor"))->ID;
        const char* const dane[][3] = {{"Dukat", "złoto", "1600"},
                                       {"Talar", "srebro", "1600"},
                                       {"Grosz", "biały metal", "1923"},
                                       {"Złotówka", "srebro", "1923"}};
        for (const auto& d : dane)
            dodajObiekt(QStringLiteral("MON"), {{1, d[0]}, {metal, d[1]}, {rok, d[2]}});
        for (const auto& [tytul, kto] :
             {std::pair{"Lalka", "Prus"}, {"Faraon", "Prus"}, {"Potop", "Sienkiewicz"}})
            dodajObiekt(QStringLiteral("KS"), {{1, tytul}, {autor, kto}});
        // As loading does: the full-text index of every entry.
        for (TObiektPX* o : gBaza->Obiekty->Lista)
            o->BudujIndeks();
        szukaj = std::make_unique<TFormSzukajOsoby>();
        sortuj = std::make_unique<TFormSortujOsoby>();
        OknaProgramu okna;
        okna.szukaj = szukaj.get();
        okna.sortuj = sortuj.get();
        okno->UstawOkna(okna);
        okno->FormActivate();
    }
    void TearDown() override {
        OknoListy::TearDown();
        szukaj.reset();
        sortuj.reset();
    }

    // A saved filter of a type with one condition, added to the list and saved.
    static KWFiltr filtr(const QString& nazwa, const QString& modul, int kol = -1, int oper = 0,
                         const QString& war = QString()) {
        KWFiltr f;
        f.Nazwa = nazwa;
        f.Modul = modul;
        f.Kol1 = kol;
        f.Oper1 = oper;
        f.War1 = war;
        return f;
    }
    void zapiszFiltry(std::initializer_list<KWFiltr> filtry) {
        gFiltry.Wyczysc();
        for (const KWFiltr& f : filtry)
            gFiltry.Dodaj(f);
        okno->ZapiszFiltry();
    }

    KWModulItem* monety = nullptr;
    KWModulItem* ksiazki = nullptr;
    int metal = -1;
    int rok = -1;
    int autor = -1;
    std::unique_ptr<TFormSzukajOsoby> szukaj;
    std::unique_ptr<TFormSortujOsoby> sortuj;
};
