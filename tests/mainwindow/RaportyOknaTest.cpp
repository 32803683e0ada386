// The report items of the entry list's pop-up: which entries, which type and which mode the
// report dialog is opened with.
#include "OknoListy.h"
#include "reports/TFormRaportListaObiektow.h"

#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

class RaportyOkna : public OknoListy {};

// One row of the test table: the selection made in the list and what the dialog must hold when it
// opens. The first number in wiersze also becomes the current row, so its order matters: {2, 0}
// makes row 2 current.
struct PrzypadekRaportu {
    int tag;
    QList<int> wiersze; // selected rows of the list showing "ALL"
    bool lista;
    const char* kod;
    // These index numery rather than hold IDs, because the IDs are known only once dodajObiekt has
    // returned the entries.
    std::vector<int> wybrane; // positions of the entries in the catalogue
    bool zaznaczone;
};

TEST_F(RaportyOkna, PozycjeMenuOtwierajaDialogDlaZaznaczenia) {
    TFormRaportListaObiektow raport;
    okno->UstawOkna(OknaProgramu{&raport});
    dodajZbior(QStringLiteral("MON"));
    dodajZbior(QStringLiteral("KS"));
    std::vector<int> numery;
    for (const char* kod : {"MON", "KS", "MON"})
        numery.push_back(dodajObiekt(QLatin1String(kod))->ID);
    pokaz(QStringLiteral("ALL"));

    // The pop-up holds the five items with their tags, then the statistics.
    const QMenu* menu = okno->RaportyP;
    ASSERT_NE(menu, nullptr);
    QList<int> tagi;
    for (const QAction* a : menu->actions())
        tagi << a->data().toInt();
    // An action without a number in its data reads as 0 here, which is how the last item appears
    // in this list.
    EXPECT_EQ(tagi, (QList<int>{5, 6, 7, 3, 2, 0}));

    // Rows 1 and 2 are a KS and a MON entry with the KS row current. Tag 5 then expects entry 1
    // alone, while tag 6 expects both entries, still under KS.
    const PrzypadekRaportu przypadki[] = {
        {5, {1, 2}, false, "KS", {1}, true},
        {6, {1, 2}, false, "KS", {1, 2}, false},
        {7, {1}, false, "ALL", {1}, false},
        {3, {2, 0}, true, "MON", {0, 2}, false},
        {2, {0}, true, "ALL", {0}, false},
        // Nothing selected: the type shown.
        {6, {}, false, "ALL", {}, false},
        {5, {}, false, "ALL", {}, true},
    };
    for (const PrzypadekRaportu& p : przypadki) {
        SCOPED_TRACE(p.tag);
        QItemSelection wybor;
        for (int w : p.wiersze)
            wybor.select(okno->ModelListy->index(w, 0), okno->ModelListy->index(w, 0));
        // An empty selection with ClearAndSelect clears what the case before had selected. The
        // loop leaves the current row alone in that case, so a current row without a selection
        // must not count as a chosen entry.
        zaznaczenie()->select(wybor,
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // NoUpdate moves the current row without touching the selection just made.
        if (!p.wiersze.isEmpty())
            zaznaczenie()->setCurrentIndex(okno->ModelListy->index(p.wiersze.first(), 0),
                                           QItemSelectionModel::NoUpdate);
        // Registered before the click that opens the dialog. It holds p by reference, so it has to
        // run within the same turn of the loop.
        dialogi->Dodaj(QStringLiteral("TFormRaportListaObiektow"), [&](QDialog&) {
            EXPECT_EQ(raport.TrybListy, p.lista);
            EXPECT_EQ(raport.Zbior ? raport.Zbior->Code : QString(), QLatin1String(p.kod));
            std::vector<std::int32_t> oczekiwane;
            for (int i : p.wybrane)
                oczekiwane.push_back(numery[size_t(i)]);
            // Both lists are sorted, so this test does not fix the order in which the entries are
            // passed.
            std::sort(oczekiwane.begin(), oczekiwane.end());
            std::vector<std::int32_t> wybrane = raport.WybraneIdentyfikatory;
            std::sort(wybrane.begin(), wybrane.end());
            EXPECT_EQ(wybrane, oczekiwane);
            EXPECT_EQ(raport.RadioButtonZaznaczone->isChecked(), p.zaznaczone);
            EXPECT_EQ(raport.RadioButtonZbiorczyWszystko->isEnabled(), !p.zaznaczone);
            return int(QDialog::Rejected);
        });
        okno->Raportszczegowywybranapozycja1MClick(p.tag);
    }
    // The checks above sit inside the handlers, so a click that opened nothing would pass
    // unnoticed without this count.
    EXPECT_EQ(dialogi->pokazane.size(), qsizetype(std::size(przypadki)));
}

TEST_F(RaportyOkna, PodgladJestWlaczonyZDialogiemRaportu) {
    TFormRaportListaObiektow raport;
    okno->UstawOkna(OknaProgramu{&raport});
    dodajZbior(QStringLiteral("MON"));
    dodajObiekt(QStringLiteral("MON"));
    pokaz(QStringLiteral("MON"));
    zaznacz({0});
    EXPECT_TRUE(okno->ButtonPodglad->isEnabled());
    EXPECT_TRUE(okno->PodgladP->isEnabled());
}

} // namespace
