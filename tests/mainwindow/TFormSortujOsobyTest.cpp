/*
 * Checks the dialog that sets up to three sort keys, each an attribute with a direction. Criteria
 * are put into the form and read back, the rows are operated as a user would, and the dialog is
 * run from the window to see the list change order. A row is usable only when the row above it has
 * a key, so keys are filled from the top. Cases that run the dialog register a handler first,
 * which then acts while the dialog is shown.
 */
#include "OknoSzukania.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

class Sortowanie : public OknoSzukania {
protected:
    void SetUp() override {
        OknoSzukania::SetUp();
        okno->PokazModul(QStringLiteral("MON"));
    }
    // The second and third keys default to -1, which means no key, so a case names only the keys
    // it needs.
    static KryteriaSortowania kryteria(int a1, int k1, int a2 = -1, int k2 = 0, int a3 = -1,
                                       int k3 = 0) {
        KryteriaSortowania k;
        k.Atrybut1 = a1;
        k.Kierunek1 = k1;
        k.Atrybut2 = a2;
        k.Kierunek2 = k2;
        k.Atrybut3 = a3;
        k.Kierunek3 = k3;
        return k;
    }
    // The user chooses the key of row i (0..2) by attribute (-1: none) and its direction.
    static void klucz(TFormSortujOsoby& d, int i, int atrybut, int kierunek = 0) {
        // Index 0 is the entry for no key. Setting the index is enough for the form to update its
        // rows, so no signal is emitted here. The key is set before the direction, so the
        // direction given is the one left in the row.
        d.Klucze[i]->setCurrentIndex(atrybut == -1 ? 0 : d.Klucze[i]->findData(atrybut));
        d.Kierunki[i]->setCurrentIndex(kierunek);
    }
    QList<bool> wlaczone() const {
        QList<bool> w;
        // A row counts as enabled only when both its key and its direction can be used.
        for (int i = 0; i < 3; ++i)
            w << (sortuj->Klucze[i]->isEnabled() && sortuj->Kierunki[i]->isEnabled());
        return w;
    }
};

TEST_F(Sortowanie, KeysShownAndReadBack) {
    // A key the type does not have acts like a missing one: it is not shown, and the rows below it
    // lose their keys too. With rok first, brak second and metal third, only the first row keeps
    // its key.
    const int brak = 4242; // no attribute of coins
    const struct {
        const char* opis;
        KryteriaSortowania wejscie;
        QList<int> indeksyNiepuste; // rows showing a key
        QList<bool> wlaczone;
        KryteriaSortowania wynik;
    } przypadki[] = {
        {"no first key",
         kryteria(-1, 1, metal, 1),
         {},
         {true, false, false},
         kryteria(-1, 0, -1, 1, -1, 1)},
        {"three keys",
         kryteria(metal, 0, rok, 1, 1, 1),
         {0, 1, 2},
         {true, true, true},
         kryteria(metal, 0, rok, 1, 1, 1)},
        {"first key unknown",
         kryteria(brak, 1, rok, 1),
         {},
         {true, false, false},
         kryteria(-1, 1, -1, 1, -1, 1)},
        {"second key unknown",
         kryteria(rok, 1, brak, 1, metal, 1),
         {0},
         {true, true, false},
         kryteria(rok, 1, -1, 1, -1, 1)},
    };
    for (const auto& p : przypadki) {
        sortuj->UstawKryteria(p.wejscie);
        QList<int> niepuste;
        for (int i = 0; i < 3; ++i)
            if (sortuj->Klucze[i]->currentIndex() > 0)
                niepuste << i;
        EXPECT_EQ(niepuste, p.indeksyNiepuste) << p.opis;
        EXPECT_EQ(wlaczone(), p.wlaczone) << p.opis;
        // The direction of a key is shown even when its attribute is not; without a key none.
        EXPECT_EQ(sortuj->Kierunki[0]->currentIndex(),
                  p.wejscie.Atrybut1 == -1 ? 0 : p.wejscie.Kierunek1)
            << p.opis;

        // The result starts with attribute 7 everywhere, so a key the form fails to write would
        // show up. A second or third row without a key is expected to give attribute -1 and
        // direction 1, the direction preset here.
        KryteriaSortowania wynik = kryteria(7, 0, 7, 1, 7, 1);
        sortuj->PobierzKryteria(wynik);
        EXPECT_EQ(wynik.Wlaczone, p.wynik.Atrybut1 != -1) << p.opis;
        EXPECT_EQ(wynik.Atrybut1, p.wynik.Atrybut1) << p.opis;
        // Without a first key sorting is off and its direction has no meaning, so it is not
        // compared.
        if (wynik.Wlaczone) {
            EXPECT_EQ(wynik.Kierunek1, p.wynik.Kierunek1) << p.opis;
        }
        EXPECT_EQ(wynik.Atrybut2, p.wynik.Atrybut2) << p.opis;
        EXPECT_EQ(wynik.Kierunek2, p.wynik.Kierunek2) << p.opis;
        EXPECT_EQ(wynik.Atrybut3, p.wynik.Atrybut3) << p.opis;
        EXPECT_EQ(wynik.Kierunek3, p.wynik.Kierunek3) << p.opis;
    }
    EXPECT_EQ(sortuj->Klucze[0]->itemText(0), QStringLiteral("- niezdefiniowane -"));
    EXPECT_EQ(sortuj->Kierunki[0]->itemText(1), QStringLiteral("Malejąco"));
    EXPECT_EQ(gBaza->NazwyKierunkow[1], QStringLiteral("Malejąco"));
}

TEST_F(Sortowanie, TheRowsChain) {
    sortuj->UstawKryteria(kryteria(-1, 0));
    EXPECT_EQ(wlaczone(), QList<bool>({true, false, false}));
    klucz(*sortuj, 0, rok, 1);
    EXPECT_EQ(wlaczone(), QList<bool>({true, true, false}));
    klucz(*sortuj, 1, metal, 1);
    EXPECT_EQ(wlaczone(), QList<bool>({true, true, true}));
    klucz(*sortuj, 2, 1, 1);
    // Taking away the first key empties both rows below, although they were filled, and puts their
    // directions back to ascending.
    klucz(*sortuj, 0, -1, 1);
    EXPECT_EQ(wlaczone(), QList<bool>({true, false, false}));
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(sortuj->Klucze[i]->currentIndex(), 0);
        EXPECT_EQ(sortuj->Kierunki[i]->currentText(), QStringLiteral("Rosnąco"));
    }
    EXPECT_EQ(sortuj->Kierunki[0]->currentIndex(), 1); // row 1's direction stays
}

TEST_F(Sortowanie, TwoAppliesInOneShowingSortEachTimeAndResetSwitchesSortingOff) {
    QStringList kolejnosci;
    bool wylaczone = false;
    int odswiezenia = 0;
    // The handler captures the locals by reference and only collects results. They are checked
    // after the dialog closes, so a handler that never ran would fail on the empty list.
    dialogi->Dodaj(QStringLiteral("TFormSortujOsoby"), [&](QDialog& d) {
        auto& s = static_cast<TFormSortujOsoby&>(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Sortowanie danych"));
        klucz(s, 0, rok, 1);
        klucz(s, 1, 1, 0);
        Kliknij(d, QStringLiteral("BitBtn1"));
        kolejnosci << widoczneNazwy().join(u',');
        // The second key is still attribute 1 from before; now the first is the same attribute,
        // which gives the names in alphabetical order.
        klucz(s, 0, 1, 0);
        Kliknij(d, QStringLiteral("BitBtn1"));
        kolejnosci << widoczneNazwy().join(u',');
        // The spy starts after the two sorts, so it counts only what follows: the reset button and
        // the apply together refresh the list once.
        QSignalSpy reset(okno->ModelListy, &QAbstractItemModel::modelReset);
        Kliknij(d, QStringLiteral("BitBtn3"));
        Kliknij(d, QStringLiteral("BitBtn1"));
        wylaczone = !gBaza->Obiekty->Sortowanie.Wlaczone;
        odswiezenia = static_cast<int>(reset.count());
        Kliknij(d, QStringLiteral("BitBtn2"));
        return QDialog::Rejected;
    });
    okno->SortujOsoby();
    EXPECT_EQ(kolejnosci,
              QStringList({"Grosz,Złotówka,Dukat,Talar", "Dukat,Grosz,Talar,Złotówka"}));
    EXPECT_TRUE(wylaczone);
    EXPECT_EQ(odswiezenia, 1);
    // Switching sorting off also clears the stored first key to -1.
    EXPECT_EQ(gBaza->Obiekty->Sortowanie.Atrybut1, -1);
    // The order applied last stays.
    EXPECT_EQ(widoczneNazwy().join(u','), QStringLiteral("Dukat,Grosz,Talar,Złotówka"));
}

TEST_F(Sortowanie, TheDialogOpensOnTheListsKeys) {
    // The criteria are set directly on the list, so whatever the dialog shows must have been read
    // from there on opening.
    gBaza->Obiekty->Sortowanie = kryteria(metal, 1, rok, 0);
    dialogi->Dodaj(QStringLiteral("TFormSortujOsoby"), [&](QDialog& d) {
        auto& s = static_cast<TFormSortujOsoby&>(d);
        EXPECT_EQ(s.Klucze[0]->currentData().toInt(), metal);
        EXPECT_EQ(s.Kierunki[0]->currentIndex(), 1);
        EXPECT_EQ(s.Klucze[1]->currentData().toInt(), rok);
        EXPECT_FALSE(s.Klucze[2]->currentIndex() > 0);
        return QDialog::Rejected;
    });
    okno->SortujOsoby();
    // The checks sit inside the handler; this one proves that the dialog was shown and that they
    // ran.
    EXPECT_EQ(dialogi->pokazane, QStringList({"TFormSortujOsoby"}));
}
