// The File menu's "Importuj dane" and the import dialog it opens.

#include "import/TFormImportCSV.h"
#include "mainwindow/Edycje.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"
#include "platform/gui/Dialogi.h"

#include <QAction>
#include <QMenu>

namespace {
struct PozycjaImportu {
    int tag;
    QString podpis;
    // The page's reader is part of the program; the others stay disabled.
    bool dostepna;
};
} // namespace

void TFormSlownikDrzew::zbudujMenuImportu(QMenu* plik) {
    QMenu* importuj = plik->addMenu(QStringLiteral("Importuj dane"));
    importuj->setObjectName(QStringLiteral("Importujdane1"));
    const QList<PozycjaImportu> pozycje{
        {2, QStringLiteral("z programu ") + NazwaProgramuMonet(), false},
        {3, QStringLiteral("z programu ") + NazwaProgramuBiblioteki(), false},
        {4, QStringLiteral("z programu ") + NazwaProgramuDomowego(), false},
        {20, QStringLiteral("z programu z serii Tessaro"), true},
    };
    struct Akcja {
        QAction* akcja;
        int tag;
        bool dostepna;
    };
    QList<Akcja> akcje;
    for (const PozycjaImportu& p : pozycje) {
        QAction* akcja = importuj->addAction(p.podpis);
        akcja->setObjectName(QStringLiteral("ImportDanych%1").arg(p.tag));
        connect(akcja, &QAction::triggered, this, [this, tag = p.tag] { ImportDanych(tag); });
        akcje.append({akcja, p.tag, p.dostepna});
    }
    importuj->addSeparator();
    QAction* csv = importuj->addAction(QStringLiteral("Import z pliku CSV ..."));
    csv->setObjectName(QStringLiteral("ImportDanych1"));
    connect(csv, &QAction::triggered, this, [this] { ImportDanych(1); });
    akcje.append({csv, 1, true});
    // The edition and the dialog are known only after the menus are built: the items follow
    // them when the menu is shown.
    connect(importuj, &QMenu::aboutToShow, this, [this, akcje] {
        for (const Akcja& a : akcje) {
            a.akcja->setVisible(a.tag == 1 || WidoczneImporty.contains(a.tag));
            a.akcja->setEnabled(a.dostepna && m_okna.import != nullptr);
        }
    });
    plik->addSeparator();
}

void TFormSlownikDrzew::ImportDanych(int tag) {
    TFormImportCSV* dialog = m_okna.import;
    if (!dialog)
        return;
    dialog->UstawTrybOkna(tag, gJednaEdycja);
    WykonajDialog(*dialog);
    if (dialog->LiczbaZaimportowanych < 1 && !dialog->DodanoZbior)
        return;
    gBaza->OznaczZmiany();
    gBaza->PrzeliczObiektyZbiorow();
    OdswiezTytul();
    OdswiezNaglowek();
    OdswiezListeObiektow(-1, false);
}
