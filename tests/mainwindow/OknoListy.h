#pragma once

#include "editing/Miniaturyunit.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/SrodowiskoTestowe.h"
#include "fakes_gui/WykonawcaDialogowTestowy.h"
#include "mainwindow/ModelListyObiektow.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Kolumny.h"
#include "model/Zmienneglobalne.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

// The environment the main window starts in, over temporary folders: the settings, the documents
// (where the data root is made) and an empty program folder of the general edition; messages and
// dialogs go to the fakes.
class SrodowiskoOkna : public ::testing::Test {
protected:
    void SetUp() override {
        ResetujZmienneGlobalne();
        ASSERT_TRUE(katalog.isValid());
        srodowisko->folderDanychAplikacji = katalog.filePath(QStringLiteral("config/"));
        srodowisko->folderDokumentow = katalog.filePath(QStringLiteral("Dokumenty/"));
        srodowisko->folderProgramu = katalog.filePath(QStringLiteral("program/"));
        srodowisko->nazwaExe = QStringLiteral("Tessaro");
    }
    void TearDown() override { ResetujZmienneGlobalne(); }

    QTemporaryDir katalog;
    ZainstalowaneSrodowiskoTestowe srodowisko;
    ZainstalowanaInterakcjaTestowa interakcja;
    ZainstalowanyWykonawcaDialogowTestowy dialogi;
};

// The main window in that environment, not shown and not started: the tests put types and
// entries into the catalogue and show a type themselves, as the tree does.
class OknoListy : public SrodowiskoOkna {
protected:
    void SetUp() override {
        SrodowiskoOkna::SetUp();
        okno = std::make_unique<TFormSlownikDrzew>();
        gMiniatury.FolderMiniatur = gFolderDanych + QStringLiteral("Miniatury/");
    }
    void TearDown() override {
        okno.reset();
        gMiniatury.FolderMiniatur.clear();
        gMiniatury.WyczyscPamiec();
        SrodowiskoOkna::TearDown();
    }

    // A user type with its built-in attributes; with `grupy` also quantity, valuation, purchase
    // and sale.
    KWModulItem* dodajZbior(const QString& kod, bool grupy = true) {
        auto m = std::make_unique<KWModulItem>(kod + QStringLiteral(" (zbiór)"), kod, kod);
        m->DodajAtrybutySystemowe(grupy);
        return gBaza->DodajModul(std::move(m));
    }
    // A type named as the tree shows it, with every built-in attribute.
    KWModulItem* dodajZbior(const QString& kod, const QString& nazwa) {
        auto m = std::make_unique<KWModulItem>(nazwa, nazwa, kod);
        m->DodajAtrybutySystemowe(true);
        return gBaza->DodajModul(std::move(m));
    }
    TOpisAtr* dodajAtrybut(KWModulItem* m, const QString& nazwa,
                           const QString& typ = QStringLiteral("TEXT")) {
        auto opis = std::make_unique<TOpisAtr>(-1, nazwa, 100);
        opis->Type = typ;
        opis->DomyslneWyrownanie();
        TOpisAtr* o = opis.get();
        m->DodajAtrybut(std::move(opis));
        return o;
    }
    TObiektPX* dodajObiekt(const QString& kod,
                           std::initializer_list<std::pair<int, QString>> wartosci = {}) {
        auto o = std::make_unique<TObiektPX>(gBaza->Obiekty.get());
        o->UstawNumer(gBaza->Obiekty->NastepnyNumer(), true);
        o->KOD = kod;
        for (const auto& [numer, tekst] : wartosci)
            o->UstawWartosc(numer, tekst, true);
        return gBaza->Obiekty->Dodaj(std::move(o));
    }

    // What showing a type does to the list: its columns, its entries, the first row selected.
    void pokaz(const QString& kod) {
        gBaza->PrzeliczObiektyZbiorow();
        okno->KodZbioru = kod;
        gBaza->KodZbioru = kod;
        okno->UstawWidokListy();
        okno->ZastosujUkladKolumn(kod, gKolumny.NazwaZestawu(kod), false);
        okno->OdswiezListeObiektow(-1, false);
    }

    // The names of the entries the list shows, in its order.
    static QStringList widoczneNazwy() {
        QStringList nazwy;
        for (int i = 0; i < gBaza->Obiekty->Liczba(true); ++i)
            nazwy << gBaza->Obiekty->Obiekt(i, true)->WartoscSurowa(1);
        return nazwy;
    }

    // The window shown with its panes, as after start-up, without the start-up work; an invalid
    // size keeps the window's own.
    void pokazOkno(QSize rozmiar = {}) {
        okno->PierwszaAktywacja = false;
        okno->PanelGlowny->show();
        okno->ObszarRoboczy->show();
        if (rozmiar.isValid())
            okno->resize(rozmiar);
        okno->show();
    }
    // The window grabbed as the user sees it after start-up.
    bool zapiszZrzutOkna(const QString& plik) {
        okno->ObrazTla->hide();
        pokazOkno({1100, 650});
        return okno->grab().save(plik);
    }

    QItemSelectionModel* zaznaczenie() const { return okno->ListViewOsoby->selectionModel(); }
    // Selects exactly these rows, as the user does with Ctrl and the mouse.
    void zaznacz(std::initializer_list<int> wiersze) {
        QItemSelection wybrane;
        for (int w : wiersze)
            wybrane.select(okno->ModelListy->index(w, 0), okno->ModelListy->index(w, 0));
        zaznaczenie()->select(wybrane,
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    QList<int> zaznaczoneWiersze() const {
        QList<int> wiersze;
        for (const auto& [pierwszy, ostatni] : ZakresyZaznaczenia(zaznaczenie()))
            for (int w = pierwszy; w <= ostatni; ++w)
                wiersze << w;
        return wiersze;
    }
    QString tekst(int wiersz, int kolumna) const {
        return okno->ModelListy->index(wiersz, kolumna).data().toString();
    }

    std::unique_ptr<TFormSlownikDrzew> okno;
};
