#include "OknoListy.h"
#include "editing/TFormDostosujKolumny.h"
#include "fakes/PlikiTestowe.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class DostosujKolumnyOkna : public OknoListy {
protected:
    QStringList naglowki() const {
        QStringList wynik;
        for (int k = 1; k < okno->ModelListy->columnCount(); ++k)
            wynik << okno->ModelListy->headerData(k, Qt::Horizontal).toString();
        return wynik;
    }
};

TEST_F(DostosujKolumnyOkna, ThePopUpOpensTheDialogAndTheChosenSetIsApplied) {
    dodajZbior(QStringLiteral("MON"));
    dodajObiekt("MON", {{1, "Alfa"}});
    ZapiszBajty(gFolderUstawienia + QStringLiteral("MON.columns"),
                QStringLiteral("[Default]\nSetName=Wąski\n[Wąski]\n1=150,Nazwa\n[Szeroki]\n"
                               "1=150,Tytuł\n3=80,Słowa\n")
                    .toUtf8());
    pokaz("MON");
    EXPECT_EQ(naglowki(), (QStringList{"LP", "Nazwa"}));
    QMenu* menu = okno->PopupMenuListy->findChild<QMenu*>(QStringLiteral("DostosujkolumnyP"));
    ASSERT_NE(menu, nullptr);
    okno->WypelnijMenuUkladow(menu);
    QAction* edycja = menu->findChild<QAction*>(QStringLiteral("Dostosujkolumny1"));
    ASSERT_NE(edycja, nullptr);
    EXPECT_TRUE(edycja->isEnabled());

    dialogi->Dodaj(QStringLiteral("TFormDostosujKolumny"), [](QDialog& d) {
        auto& forma = static_cast<TFormDostosujKolumny&>(d);
        EXPECT_EQ(forma.AdvComboBoxZestawy->currentText(), QStringLiteral("Wąski"));
        forma.AdvComboBoxZestawy->setCurrentText(QStringLiteral("Szeroki"));
        forma.BitBtn2->click();
        return int(QDialog::Accepted);
    });
    edycja->trigger();
    EXPECT_EQ(gKolumny.NazwaZestawu(QStringLiteral("MON")), QStringLiteral("Szeroki"));
    // The chosen set's columns, under the attributes' own names.
    EXPECT_EQ(naglowki(), (QStringList{"LP", "Nazwa", "Opis"}));
}

} // namespace
