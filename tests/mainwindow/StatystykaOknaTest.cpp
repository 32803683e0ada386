/*
 * Checks the statistics command of the entry list in its two places, the "Wydruk" menu and the
 * pop-up, with and without a statistics dialog handed to the window. The fixture fills one type
 * with four entries and shows it; a test then passes its dialog through UstawOkna and triggers the
 * command. A handler registered beforehand copies the state of the opened dialog into locals,
 * which are compared after the command returns.
 */
#include "OknoListy.h"
#include "reports/TFormRaportStatystykaMonety.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

namespace {

class StatystykaOkna : public OknoListy {
protected:
    void SetUp() override {
        OknoListy::SetUp();
        dodajZbior(QStringLiteral("MON"), QStringLiteral("Monety"));
        // Four entries let a selection leave a gap, such as rows 0, 2 and 3 without 1.
        for (const char* nazwa : {"a", "b", "c", "d"})
            dodajObiekt(QStringLiteral("MON"), {{1, QString::fromUtf8(nazwa)}});
        pokaz(QStringLiteral("MON"));
    }
    // Looks the action up by object name and gives null when there is none.
    QAction* polecenie(const char* nazwa) const {
        return okno->findChild<QAction*>(QLatin1String(nazwa));
    }
};

TEST_F(StatystykaOkna, BezOknaStatystykiPolecenieNieczynne) {
    for (const char* nazwa : {"Statystyka1", "StatystykaP"}) {
        QAction* statystyka = polecenie(nazwa);
        ASSERT_NE(statystyka, nullptr) << nazwa;
        EXPECT_FALSE(statystyka->isEnabled()) << nazwa;
    }
    EXPECT_EQ(polecenie("Statystyka1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // Calling the handler directly goes round the disabled action, so the handler itself must cope
    // with having no dialog.
    okno->Statystyka1Click();
    EXPECT_TRUE(dialogi->pokazane.isEmpty());
}

TEST_F(StatystykaOkna, ZaznaczoneNumeryWKolejnosciListy) {
    TFormRaportStatystykaMonety statystyka(nullptr, okno.get());
    OknaProgramu okna;
    okna.statystyka = &statystyka;
    okno->UstawOkna(okna);
    EXPECT_TRUE(polecenie("Statystyka1")->isEnabled());
    EXPECT_TRUE(polecenie("StatystykaP")->isEnabled());
    // The pop-up has the command last in its report submenu, "Wydruk" after the same reports.
    ASSERT_NE(okno->RaportyP, nullptr);
    EXPECT_EQ(okno->RaportyP->actions().last(), polecenie("StatystykaP"));
    const auto* wydruk = okno->findChild<QMenu*>(QStringLiteral("Wydruk1"));
    ASSERT_NE(wydruk, nullptr);
    const QList<QAction*> pozycje = wydruk->actions();
    // Fatal on a mismatch, as the lines below index up to position 7.
    ASSERT_EQ(pozycje.size(), 8);
    for (int i : {0, 1, 2})
        EXPECT_EQ(pozycje[i], okno->RaportyP->actions()[i]);
    EXPECT_TRUE(pozycje[3]->isSeparator());
    EXPECT_EQ(pozycje[7], polecenie("Statystyka1"));

    // Selected as 3, 0, 2 but expected as 0, 2, 3: the order of the list counts, not the order of
    // selecting.
    zaznacz({3, 0, 2});
    std::vector<std::int32_t> oczekiwane;
    for (int wiersz : {0, 2, 3})
        oczekiwane.push_back(okno->ModelListy->NumerWiersza(wiersz));
    // A leftover from an earlier use, which must be replaced and not added to.
    statystyka.WybraneIdentyfikatory = {99};
    std::vector<std::int32_t> przekazane;
    QString zbior;
    dialogi->Dodaj(QStringLiteral("TFormRaportStatystykaMonety"), [&](QDialog& d) {
        auto& okienko = static_cast<TFormRaportStatystykaMonety&>(d);
        przekazane = okienko.WybraneIdentyfikatory;
        zbior = okienko.ComboBoxTypyObiektow->currentText();
        return int(QDialog::Rejected);
    });
    polecenie("Statystyka1")->trigger();
    EXPECT_EQ(przekazane, oczekiwane);
    // The combo box shows the name of the type, "Monety", and not its code "MON".
    EXPECT_EQ(zbior, QStringLiteral("Monety"));
}

} // namespace
