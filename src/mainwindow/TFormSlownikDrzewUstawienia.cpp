// The main window's commands of the program settings, the data root and the external tools.
#include "editing/TFormDMonety.h"
#include "mainwindow/TFormKonfiguratorNarzedzi.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "mainwindow/TFormUstawieniaProgramu.h"
#include "model/Zmienneglobalne.h"
#include "platform/gui/Dialogi.h"

#include <QDir>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTreeWidget>

void TFormSlownikDrzew::UstawCzcionkeListy() {
    if (gListyCzcionka.isEmpty())
        return;
    for (QWidget* widok : QList<QWidget*>{ListViewOsoby, ListViewKafelki, TreeViewStruktura}) {
        QFont czcionka = widok->font();
        czcionka.setFamily(gListyCzcionka);
        widok->setFont(czcionka);
    }
}

void TFormSlownikDrzew::Opcjeprogramu1Click() {
    if (!m_okna.ustawienia)
        return;
    TFormUstawieniaProgramu& dialog = *m_okna.ustawienia;
    const QString czcionka = gListyCzcionka;
    const bool edycjaID = gAllowEditID;
    const bool edycjaDatWpr = gAllowEditDatWpr;
    const bool edycjaDataMod = gAllowEditDataMod;
    dialog.PokazUstawienia(1);
    WykonajDialog(dialog);

    if (dialog.ZmianaWygladu) {
        UstawWidokListy();
        if (gListViewAsKafelki == 1 || gListViewAsKafelki == 2)
            ListViewOsobySelectItem();
    }
    if (gListyCzcionka != czcionka)
        UstawCzcionkeListy();
    // The entry editor builds its controls anew for the next entry: the permissions decide
    // which fields it lets the user type in.
    if ((gAllowEditID != edycjaID || gAllowEditDatWpr != edycjaDatWpr ||
         gAllowEditDataMod != edycjaDataMod) &&
        m_okna.edytor)
        m_okna.edytor->KluczUkladu.clear();
    // The tiles paint their band and colours from the settings whatever changed.
    for (QAbstractItemView* widok : {static_cast<QAbstractItemView*>(ListViewOsoby),
                                     static_cast<QAbstractItemView*>(ListViewKafelki)})
        if (widok)
            widok->viewport()->update();
}

void TFormSlownikDrzew::Zmiefolder1Click() {
    if (!m_okna.ustawienia)
        return;
    TFormUstawieniaProgramu& dialog = *m_okna.ustawienia;
    dialog.PokazUstawienia(10);
    WykonajDialog(dialog);
    // Exactly: on a case-sensitive file system roots differing in case are two folders.
    if (!dialog.NowyFolderDanych.isEmpty() &&
        QDir::cleanPath(dialog.NowyFolderDanych) != QDir::cleanPath(gFolderDanych))
        ZmienFolderDanych(dialog.NowyFolderDanych);
}

void TFormSlownikDrzew::Konfiguruj1Click() {
    if (!m_okna.narzedzia)
        return;
    WykonajDialog(*m_okna.narzedzia);
    ZbudujMenuNarzedzi();
}

void TFormSlownikDrzew::ZbudujMenuNarzedzi() {
    QMenu* menu = findChild<QMenu*>(QStringLiteral("Narzdzia2"));
    if (!menu || !m_okna.narzedzia)
        return;
    m_okna.narzedzia->ZbudujMenuNarzedzi(menu);
}
