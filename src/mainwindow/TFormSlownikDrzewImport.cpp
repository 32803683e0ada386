// The File menu's "Importuj dane" and the import dialog it opens.

#include "import/ListaMonet.h"
#include "import/TFormDodawanieMonet.h"
#include "import/TFormImportCSV.h"
#include "mainwindow/Edycje.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Obiekty.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"
#include "platform/gui/Dialogi.h"
#include "platform/gui/TFormPytanie.h"

#include <QAction>
#include <QMenu>
#include <utility>

void TFormSlownikDrzew::zbudujMenuImportu(QMenu* plik) {
    QMenu* importuj = plik->addMenu(QStringLiteral("Importuj dane"));
    importuj->setObjectName(QStringLiteral("Importujdane1"));
    // The import dialog's mode (the Tag) and the caption; the CSV file (1) comes after a
    // separator.
    const std::pair<int, QString> pozycje[]{
        {2, QStringLiteral("z programu ") + NazwaProgramuMonet()},
        {3, QStringLiteral("z programu ") + NazwaProgramuBiblioteki()},
        {4, QStringLiteral("z programu ") + NazwaProgramuDomowego()},
        {20, QStringLiteral("z programu z serii Tessaro")},
        {1, QStringLiteral("Import z pliku CSV ...")},
    };
    QList<std::pair<QAction*, int>> akcje;
    for (const auto& [tag, podpis] : pozycje) {
        if (tag == 1)
            importuj->addSeparator();
        QAction* akcja = importuj->addAction(podpis);
        akcja->setObjectName(QStringLiteral("ImportDanych%1").arg(tag));
        connect(akcja, &QAction::triggered, this, [this, t = tag] { ImportDanych(t); });
        akcje.append({akcja, tag});
    }
    // The edition and the dialog are known only after the menus are built: the items follow
    // them when the menu is shown.
    connect(importuj, &QMenu::aboutToShow, this, [this, akcje] {
        for (const auto& [akcja, tag] : akcje) {
            akcja->setVisible(tag == 1 || WidoczneImporty.contains(tag));
            akcja->setEnabled(m_okna.import != nullptr);
        }
    });
    plik->addSeparator();

    // The coin list's command stands in a submenu that no menu shows.
    MemoBazaMonet = LinieListyMonet();
    auto* monety = new QMenu(QStringLiteral("Monety"), this);
    monety->setObjectName(QStringLiteral("Monety1"));
    QAction* zListy = monety->addAction(
        QStringLiteral("Importuj monety z listy monet kolekcjonerskich od 1995 ..."));
    zListy->setObjectName(QStringLiteral("Dodajmonetyzlistymonetkolek1"));
    connect(zListy, &QAction::triggered, this, [this] { Dodajmonetyzlistymonetkolek1Click(true); });
}

TFormDodawanieMonet* TFormSlownikDrzew::DodawanieMonet() {
    if (!m_dodawanieMonet) {
        m_dodawanieMonet = new TFormDodawanieMonet(this);
        m_dodawanieMonet->Odswiez = [this] {
            Dodajmonetyzlistymonetkolek1Click(false);
        };
    }
    return m_dodawanieMonet;
}

void TFormSlownikDrzew::Dodajmonetyzlistymonetkolek1Click(bool zMenu) {
    if (!MoznaDodacMonety(*gBaza)) {
        interakcja().PokazOstrzezenie(KomunikatBrakuZbioruMonet());
        return;
    }
    TFormDodawanieMonet* dialog = DodawanieMonet();
    dialog->Wypelnij(MonetyDoWyboru(MemoBazaMonet, *gBaza->Obiekty));
    if (zMenu && WykonajDialog(*dialog) == QDialog::Accepted)
        Wczytajmonetykolekcjonerskieod19951Click();
}

void TFormSlownikDrzew::Wczytajmonetykolekcjonerskieod19951Click() {
    int dodane = 0;
    bool brakNumeru = false;
    {
        TWaitCursor klepsydra;
        dodane =
            DodajMonetyZListy(*gBaza, MemoBazaMonet, DodawanieMonet()->WybraneMonety, brakNumeru);
    }
    if (dodane > 0) {
        gBaza->OznaczZmiany();
        OdswiezTytul();
        // New entries are visible until the search in force has weighed them.
        OdswiezPoZmianie(Zmiana::Zmienione);
        interakcja().PokazKomunikat(QStringLiteral("Dodano do bazy nowe monety : ") +
                                    QString::number(dodane));
    }
    if (brakNumeru)
        interakcja().PokazOstrzezenie(KomunikatBrakNumeru());
}

void TFormSlownikDrzew::ImportDanych(int tag) {
    TFormImportCSV* dialog = m_okna.import;
    if (!dialog)
        return;
    // The export sends what is saved: the entries' files must be in the store first.
    if (tag == 10 && gBaza->CzyZmodyfikowana()) {
        if (formPytanie().PytanieTakNie(
                QStringLiteral("Przed eksportem należy zapisać dane! Czy zapisać dane?")))
            ZapiszDaneZPytaniem(false, true);
        if (gBaza->CzyZmodyfikowana())
            return;
        OdswiezTytul();
    }
    dialog->UstawTrybOkna(tag, gJednaEdycja);
    WykonajDialog(*dialog);
    if (dialog->LiczbaZaimportowanych < 1 && !dialog->DodanoZbior)
        return;
    gBaza->OznaczZmiany();
    OdswiezTytul();
    // The imported entries join the list only where the search, filter or value in force
    // chooses them.
    OdswiezPoZmianie(Zmiana::Zmienione);
}
