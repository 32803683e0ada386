#pragma once

#include "model/Baza.h"
#include "model/ModulItem.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "reports/DokumentRaportu.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <tuple>

// A catalogue for the statistics: a type with the built-in attributes (quantity and the three
// prices among them), a text field and a user PRICE attribute, and entries built value by value.
class KatalogZestawienia {
public:
    // `resetuj`: the globals as before start-up first (a fixture that has reset them already
    // passes false).
    explicit KatalogZestawienia(bool resetuj = true) {
        if (resetuj)
            ResetujZmienneGlobalne();
        gWalutaEUR = QStringLiteral("4,25");
        auto m = std::make_unique<KWModulItem>(QStringLiteral("Monety"), QStringLiteral("Moneta"),
                                               QStringLiteral("MON"));
        m->DodajAtrybutySystemowe(true);
        zbior = gBaza->DodajModul(std::move(m));
        kraj = dodajAtrybut(QStringLiteral("Kraj"), QStringLiteral("TEXT"));
        cenaKatalogowa = dodajAtrybut(QStringLiteral("Cena katalogowa"), QStringLiteral("PRICE"));
        gBaza->KodZbioru = zbior->Code;
    }
    ~KatalogZestawienia() { ResetujZmienneGlobalne(); }

    int dodajAtrybut(const QString& nazwa, const QString& typ) {
        auto opis = std::make_unique<TOpisAtr>(-1, nazwa, 100);
        opis->Type = typ;
        opis->DomyslneWyrownanie();
        TOpisAtr* o = opis.get();
        zbior->DodajAtrybut(std::move(opis));
        return o->ID;
    }

    // Values as (attribute, text, currency index).
    TObiektPX* dodaj(std::initializer_list<std::tuple<int, QString, int>> wartosci,
                     const QString& kod = QString()) {
        auto o = std::make_unique<TObiektPX>(gBaza->Obiekty.get());
        o->UstawNumer(gBaza->Obiekty->NastepnyNumer(), true);
        o->KOD = kod.isEmpty() ? zbior->Code : kod;
        for (const auto& [numer, tekst, waluta] : wartosci)
            o->UstawWartosc(numer, tekst, true, waluta);
        return gBaza->Obiekty->Dodaj(std::move(o));
    }

    KWModulItem* zbior = nullptr;
    int kraj = -1;
    int cenaKatalogowa = -1;
};

// The text of a table cell's first paragraph ("" for a cell without one).
inline QString TekstKomorki(const TabelaRaportu& tabela, int wiersz, int kolumna) {
    const TrescRaportu& tresc = tabela.Komorka(wiersz, kolumna).tresc;
    if (tresc.Pusta())
        return {};
    const auto* akapit = std::get_if<AkapitRaportu>(&tresc.Element(0).wartosc);
    if (!akapit || akapit->tresc.empty())
        return {};
    const auto* fragment = std::get_if<FragmentRaportu>(&akapit->tresc.front());
    return fragment ? fragment->tekst : QString();
}

// The style of that cell's first paragraph and of its text.
inline std::pair<int, int> StyleKomorki(const TabelaRaportu& tabela, int wiersz, int kolumna) {
    const auto& akapit =
        std::get<AkapitRaportu>(tabela.Komorka(wiersz, kolumna).tresc.Element(0).wartosc);
    return {akapit.styl, std::get<FragmentRaportu>(akapit.tresc.front()).styl};
}

// The one table of a statistics document (its third block).
inline const TabelaRaportu& TabelaZestawienia(const DokumentRaportu& dokument) {
    return std::get<TabelaRaportu>(dokument.Element(2).wartosc);
}
