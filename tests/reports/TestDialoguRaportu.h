#pragma once

#include "PomocnicyRaportow.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/PowlokaTestowa.h"
#include "fakes_gui/WykonawcaDialogowTestowy.h"
#include "model/Baza.h"
#include "model/ModulItem.h"
#include "model/Obiekty.h"
#include "model/OpisAtr.h"
#include "reports/TFormCreateWydruk.h"
#include "reports/TFormRaportListaObiektow.h"
#include "reports/TfrmPreview.h"

#include <QComboBox>
#include <QPrinter>
#include <QTreeWidget>

// The report dialog over a database of two types: "MON" with "Nazwa" (1), "[Pochodzenie] Kraj"
// (102) and "Rok" (103), and "KS" with "Nazwa" (1) alone; ".set" files in a settings folder of the
// test's own.
class TestDialoguRaportu : public TestRaportow {
protected:
    void SetUp() override {
        TestRaportow::SetUp();
        gFolderUstawienia = m_folder.path() + QStringLiteral("/Ustawienia/");
        QDir().mkpath(gFolderUstawienia);
        monety = gBaza->DodajModul(std::make_unique<KWModulItem>(
            QStringLiteral("Monety"), QStringLiteral("Moneta"), QStringLiteral("MON")));
        monety->DodajAtrybut(std::make_unique<TOpisAtr>(1, QStringLiteral("Nazwa"), 150));
        auto kraj = std::make_unique<TOpisAtr>(102, QStringLiteral("Kraj"), 120);
        kraj->Group = QStringLiteral("Pochodzenie");
        monety->DodajAtrybut(std::move(kraj));
        monety->DodajAtrybut(std::make_unique<TOpisAtr>(103, QStringLiteral("Rok"), 60));
        ksiazki = gBaza->DodajModul(std::make_unique<KWModulItem>(
            QStringLiteral("Książki"), QStringLiteral("Książka"), QStringLiteral("KS")));
        ksiazki->DodajAtrybut(std::make_unique<TOpisAtr>(1, QStringLiteral("Nazwa"), 200));
        m_wydruk.UstawNazweProgramu();
        QPrinter& d = m_wydruk.Drukarka();
        d.setOutputFormat(QPrinter::PdfFormat);
        d.setPageSize(QPageSize(QPageSize::A4));
        d.setPageOrientation(QPageLayout::Portrait);
        raport.UstawWydruk(&m_wydruk);
    }

    void ZapiszZestawy(const QString& kod, const QByteArray& tresc) {
        ZapiszBajty(PlikUstawienZbioru(kod, QStringLiteral(".set")), tresc);
    }

    // An entry of the type with its name (attribute 1) and country (attribute 102).
    TObiektPX* DodajObiekt(const QString& kod, const QString& nazwa, const QString& kraj = {}) {
        auto obiekt = std::make_unique<TObiektPX>(gBaza->Obiekty.get());
        obiekt->UstawNumer(gBaza->Obiekty->NastepnyNumer(), true);
        obiekt->KOD = kod;
        obiekt->UstawWartosc(1, nazwa, true);
        if (!kraj.isEmpty())
            obiekt->UstawWartosc(102, kraj, true);
        return gBaza->Obiekty->Dodaj(std::move(obiekt));
    }

    QStringList Zestawy() const {
        QStringList wynik;
        for (int i = 0; i < raport.AdvComboBoxSchematLista->count(); ++i)
            wynik << raport.AdvComboBoxSchematLista->itemText(i);
        return wynik;
    }
    // The field list's rows: caption, width, attribute number.
    QList<QStringList> WierszePol() const {
        QList<QStringList> wynik;
        for (int i = 0; i < raport.ListViewPolaLista->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* w = raport.ListViewPolaLista->topLevelItem(i);
            wynik.append({w->text(0), w->text(1), w->text(2)});
        }
        return wynik;
    }
    // The preview is closed at once; its document's headings are recorded.
    void ZamknijPodglad(QStringList* naglowki = nullptr) {
        m_dialogi->Dodaj(QStringLiteral("TfrmPreview"), [this, naglowki](QDialog&) {
            if (naglowki)
                *naglowki << TekstyDokumentu();
            return int(QDialog::Rejected);
        });
    }
    QStringList TekstyDokumentu() const {
        QStringList teksty;
        for (const ElementRaportu& e : m_wydruk.Dokument.Elementy()) {
            const auto* a = std::get_if<AkapitRaportu>(&e.wartosc);
            if (!a)
                continue;
            QString tekst;
            for (const auto& f : a->tresc)
                if (const auto* t = std::get_if<FragmentRaportu>(&f))
                    tekst += t->tekst;
            teksty << tekst;
        }
        return teksty;
    }

    ZainstalowanaInterakcjaTestowa m_interakcja;
    ZainstalowanaPowlokaTestowa m_powloka;
    ZainstalowanyWykonawcaDialogowTestowy m_dialogi;
    TfrmPreview m_podglad;
    TFormCreateWydruk m_wydruk{m_podglad};
    TFormRaportListaObiektow raport;
    KWModulItem* monety = nullptr;
    KWModulItem* ksiazki = nullptr;
};
