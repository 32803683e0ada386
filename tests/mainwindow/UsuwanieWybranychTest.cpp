// Deleting entries that a search, a saved filter or a value of a grouping chose: the choice stays
// in force, the list shows what is left of it (empty, with nothing selected, once nothing is),
// and the controls that show the choice stay as they were.
#include "OknoSzukania.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <string>

namespace {

// The ways the window chooses entries.
enum class Sposob { Nazwa, WszystkiePola, NazwaIPola, ZapisanyFiltr, WartoscGrupowania };

struct Wybor {
    const char* opis;
    Sposob sposob;
    int tryb; // of the search bar
    const char* nazwa;
    const char* pola;
    QStringList wybrane;
};

class UsuwanieWybranych : public OknoSzukania, public ::testing::WithParamInterface<Wybor> {
protected:
    void SetUp() override {
        OknoSzukania::SetUp();
        for (const char* nazwa : {"Grosz, 1924", "Grosz, 1925"})
            dodajObiekt(QStringLiteral("MON"), {{1, QString::fromUtf8(nazwa)},
                                                {metal, QString::fromUtf8("miedź")},
                                                {rok, QStringLiteral("1924")}})
                ->BudujIndeks();
        auto g = std::make_unique<GroupItem>();
        g->Modul = QStringLiteral("MON");
        g->Atr_1 = metal;
        gBaza->DopiszGrupowanie(std::move(g));
        okno->PokazModul(QStringLiteral("MON"));
        okno->OdswiezNaglowek();
    }
    // The choice made in the window as the user makes it.
    void wybierz(const Wybor& w) {
        switch (w.sposob) {
        case Sposob::Nazwa:
        case Sposob::WszystkiePola:
        case Sposob::NazwaIPola:
            okno->ComboBoxWyszukajSposob->setCurrentIndex(w.tryb);
            okno->ButtonedEditFiltrNazwa->setText(QString::fromUtf8(w.nazwa));
            okno->ButtonedEditFiltrOpis->setText(QString::fromUtf8(w.pola));
            okno->WyszukajOsoby();
            break;
        case Sposob::ZapisanyFiltr:
            zapiszFiltry({filtr(QStringLiteral("srebrne"), QStringLiteral("MON"), metal, 2,
                                QStringLiteral("srebro"))});
            okno->WykonajSzybkiFiltr(0);
            break;
        case Sposob::WartoscGrupowania: {
            QTreeWidgetItem* grupa = okno->WezelZbioru(QStringLiteral("MON"))->child(0);
            okno->TreeViewStruktura->setCurrentItem(grupa);
            for (int i = 0; i < grupa->childCount(); ++i)
                if (grupa->child(i)->text(0).startsWith(QString::fromUtf8(w.pola)))
                    okno->TreeViewStruktura->setCurrentItem(grupa->child(i));
            break;
        }
        }
    }
    void odpowiedzTak() {
        dialogi->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) {
            Kliknij(d, QStringLiteral("ButtonTak"));
            return d.result();
        });
    }
    // What shows the choice: the fields, the mode, the filter button's mark and the tree's node.
    struct Kontrolki {
        QString nazwa, opis;
        int tryb;
        bool zaznaczonyFiltr;
        QString wezel;
    };
    Kontrolki kontrolki() const {
        const QTreeWidgetItem* w = okno->TreeViewStruktura->currentItem();
        return {okno->ButtonedEditFiltrNazwa->text(), okno->ButtonedEditFiltrOpis->text(),
                okno->ComboBoxWyszukajSposob->currentIndex(), okno->ButtonUsunFiltr->font().bold(),
                w ? w->text(0).section(u' ', 0, 0) : QString()};
    }
    QString liczba() const { return okno->LabelLiczba->text(); }
    // The first entry of the result has left the list: the rest of the result stays, chosen as
    // it was.
    void pierwszyOdszedl(const Wybor& w, const Kontrolki& przed, int wszystkie) const {
        const auto n = w.wybrane.size();
        EXPECT_EQ(widoczneNazwy(), w.wybrane.mid(1));
        EXPECT_EQ(liczba(),
                  QStringLiteral("Liczba wpisów: %1 z %2").arg(n - 1).arg(wszystkie - 1));
        const Kontrolki po = kontrolki();
        EXPECT_EQ(po.nazwa, przed.nazwa);
        EXPECT_EQ(po.opis, przed.opis);
        EXPECT_EQ(po.tryb, przed.tryb);
        EXPECT_TRUE(po.zaznaczonyFiltr);
    }
};

} // namespace

TEST_P(UsuwanieWybranych, TheChoiceStaysInForceAfterADelete) {
    const Wybor& w = GetParam();
    wybierz(w);
    ASSERT_EQ(widoczneNazwy(), w.wybrane);
    const Kontrolki przed = kontrolki();
    ASSERT_TRUE(przed.zaznaczonyFiltr);
    const int wszystkie = monety->LiczbaObiektow;
    const int n = static_cast<int>(w.wybrane.size());

    // One entry of the result...
    zaznacz({0});
    odpowiedzTak();
    okno->BitBtnUsunOsobeClick();
    pierwszyOdszedl(w, przed, wszystkie);
    const Kontrolki po = kontrolki();
    EXPECT_EQ(po.wezel, przed.wezel);
    EXPECT_EQ(okno->ZaznaczoneNumery().size(), n > 1 ? 1 : 0);

    // ...then every entry left of it: Ctrl+A takes only those.
    if (n > 1) {
        okno->Zaznaczwszystkiepozycjenalicie1Click();
        EXPECT_EQ(okno->ZaznaczoneNumery().size(), n - 1);
        odpowiedzTak();
        okno->BitBtnUsunOsobeClick();
    }
    EXPECT_TRUE(widoczneNazwy().isEmpty());
    EXPECT_TRUE(okno->ZaznaczoneNumery().isEmpty());
    EXPECT_EQ(liczba(), QStringLiteral("Liczba wpisów: 0 z %1").arg(wszystkie - n));
    EXPECT_EQ(okno->ButtonedEditFiltrNazwa->text(), przed.nazwa);
    EXPECT_EQ(okno->ButtonedEditFiltrOpis->text(), przed.opis);
    EXPECT_TRUE(okno->ButtonUsunFiltr->font().bold());
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 9 - n);
    // A value none of whose entries is left: its grouping's node stands for it.
    if (w.sposob == Sposob::WartoscGrupowania)
        EXPECT_EQ(okno->TreeViewStruktura->currentItem(),
                  okno->WezelZbioru(QStringLiteral("MON"))->child(0));
    else
        EXPECT_EQ(kontrolki().wezel, przed.wezel);
}

// Moving entries of the result to another type takes them out of the list the same way.
TEST_P(UsuwanieWybranych, TheChoiceStaysInForceAfterAMove) {
    const Wybor& w = GetParam();
    wybierz(w);
    ASSERT_EQ(widoczneNazwy(), w.wybrane);
    const Kontrolki przed = kontrolki();
    const int wszystkie = monety->LiczbaObiektow;
    const int n = static_cast<int>(w.wybrane.size());

    zaznacz({0});
    odpowiedzTak();
    okno->PrzeniescDoZbioru(gBaza->IndeksModulu(QStringLiteral("KS")));
    pierwszyOdszedl(w, przed, wszystkie);
    const Kontrolki po = kontrolki();
    if (n > 1) {
        EXPECT_EQ(po.wezel, przed.wezel);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , UsuwanieWybranych,
    ::testing::Values(
        Wybor{"NazwaZaczynaSieOd", Sposob::Nazwa, 0, "Grosz, ", "", {"Grosz, 1924", "Grosz, 1925"}},
        Wybor{
            "NazwaZawiera", Sposob::Nazwa, 1, "rosz", "", {"Grosz", "Grosz, 1924", "Grosz, 1925"}},
        Wybor{
            "NazwaDokladnie", Sposob::Nazwa, 2, "Grosz, 192?", "", {"Grosz, 1924", "Grosz, 1925"}},
        Wybor{"WszystkiePola", Sposob::WszystkiePola, 1, "", "srebro 16", {"Talar"}},
        Wybor{"NazwaIWszystkiePola",
              Sposob::NazwaIPola,
              1,
              "o",
              "miedź",
              {"Grosz, 1924", "Grosz, 1925"}},
        Wybor{"ZapisanyFiltr", Sposob::ZapisanyFiltr, 0, "", "", {"Talar", "Złotówka"}},
        Wybor{"WartoscGrupowania",
              Sposob::WartoscGrupowania,
              0,
              "",
              "miedź",
              {"Grosz, 1924", "Grosz, 1925"}}),
    [](const ::testing::TestParamInfo<Wybor>& info) { return std::string(info.param.opis); });

namespace {

// How the list was chosen before a move: the type shown and, when given, the name beginning in
// the search bar or the saved filter of silver coins.
struct Przeniesienie {
    const char* opis;
    const char* zbior;
    const char* nazwa; // nullptr: no search
    bool filtrSrebra;
    QStringList przed;
    QList<int> przenoszone; // the rows moved to the books
    QStringList po;
    const char* wybrany; // the name selected after the move
};

class ZaznaczeniePoPrzeniesieniu : public OknoSzukania,
                                   public ::testing::WithParamInterface<Przeniesienie> {
protected:
    void SetUp() override {
        OknoSzukania::SetUp();
        for (const auto& [nazwa, kruszec] : {std::pair{"Grosz, 1923", "miedź"},
                                             {"Grosz, 1924", "srebro"},
                                             {"Grosz, 1925", "miedź"},
                                             {"Grosz, 1927", "srebro"}})
            dodajObiekt(QStringLiteral("MON"),
                        {{1, QString::fromUtf8(nazwa)}, {metal, QString::fromUtf8(kruszec)}})
                ->BudujIndeks();
    }
};

} // namespace

// An entry moved to another type stays selected while the list still shows it; one that the
// search, the filter or the type shown no longer shows gives way to the list's last row, as for
// any selected entry the list no longer shows, and the list is what the choice says.
TEST_P(ZaznaczeniePoPrzeniesieniu, TheMovedEntryOrTheLastRowIsSelected) {
    const Przeniesienie& p = GetParam();
    okno->PokazModul(QString::fromUtf8(p.zbior));
    okno->OdswiezNaglowek();
    if (p.nazwa) {
        okno->ComboBoxWyszukajSposob->setCurrentIndex(0); // the name begins with
        okno->ButtonedEditFiltrNazwa->setText(QString::fromUtf8(p.nazwa));
        okno->WyszukajOsoby();
    }
    if (p.filtrSrebra) {
        zapiszFiltry({filtr(QStringLiteral("srebrne"), QStringLiteral("MON"), metal, 2,
                            QStringLiteral("srebro"))});
        okno->WykonajSzybkiFiltr(0);
    }
    ASSERT_EQ(widoczneNazwy(), p.przed);
    QItemSelection wybrane;
    QList<int> numery;
    for (int w : p.przenoszone) {
        wybrane.select(okno->ModelListy->index(w, 0), okno->ModelListy->index(w, 0));
        numery << gBaza->Obiekty->Obiekt(w, true)->ID;
    }
    zaznaczenie()->select(wybrane, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) {
        Kliknij(d, QStringLiteral("ButtonTak"));
        return d.result();
    });

    okno->PrzeniescDoZbioru(gBaza->IndeksModulu(QStringLiteral("KS")));

    for (int numer : numery)
        EXPECT_EQ(gBaza->Obiekty->ZnajdzObiekt(numer)->KOD, QStringLiteral("KS"));
    EXPECT_EQ(widoczneNazwy(), p.po);
    EXPECT_EQ(okno->ButtonedEditFiltrNazwa->text(), QString::fromUtf8(p.nazwa ? p.nazwa : ""));
    const int wiersz = static_cast<int>(p.po.indexOf(QString::fromUtf8(p.wybrany)));
    ASSERT_GE(wiersz, 0);
    EXPECT_EQ(zaznaczoneWiersze(), QList<int>{wiersz});
    EXPECT_EQ(zaznaczenie()->currentIndex().row(), wiersz);
    EXPECT_EQ(okno->ZaznaczoneNumery(), QList<int>{gBaza->Obiekty->Obiekt(wiersz, true)->ID});
}

INSTANTIATE_TEST_SUITE_P(
    , ZaznaczeniePoPrzeniesieniu,
    ::testing::Values(
        // The search keeps "Grosz, 1923", the row before the moved coin, in the list: the last
        // row is selected all the same.
        Przeniesienie{"SzukanieJednej",
                      "MON",
                      "Grosz",
                      false,
                      {"Grosz", "Grosz, 1923", "Grosz, 1924", "Grosz, 1925", "Grosz, 1927"},
                      {2},
                      {"Grosz", "Grosz, 1923", "Grosz, 1925", "Grosz, 1927"},
                      "Grosz, 1927"},
        Przeniesienie{"SzukaniePierwszej",
                      "MON",
                      "Grosz",
                      false,
                      {"Grosz", "Grosz, 1923", "Grosz, 1924", "Grosz, 1925", "Grosz, 1927"},
                      {0},
                      {"Grosz, 1923", "Grosz, 1924", "Grosz, 1925", "Grosz, 1927"},
                      "Grosz, 1927"},
        Przeniesienie{"SzukanieKilku",
                      "MON",
                      "Grosz",
                      false,
                      {"Grosz", "Grosz, 1923", "Grosz, 1924", "Grosz, 1925", "Grosz, 1927"},
                      {1, 3},
                      {"Grosz", "Grosz, 1924", "Grosz, 1927"},
                      "Grosz, 1927"},
        Przeniesienie{"ZapisanyFiltr",
                      "MON",
                      nullptr,
                      true,
                      {"Talar", "Złotówka", "Grosz, 1924", "Grosz, 1927"},
                      {1},
                      {"Talar", "Grosz, 1924", "Grosz, 1927"},
                      "Grosz, 1927"},
        Przeniesienie{
            "CalyZbior",
            "MON",
            nullptr,
            false,
            {"Dukat", "Talar", "Grosz", "Złotówka", "Grosz, 1923", "Grosz, 1924", "Grosz, 1925",
             "Grosz, 1927"},
            {4},
            {"Dukat", "Talar", "Grosz", "Złotówka", "Grosz, 1924", "Grosz, 1925", "Grosz, 1927"},
            "Grosz, 1927"},
        // "Wszystkie" shows every type: the moved coin stays in the list and stays selected.
        Przeniesienie{"WszystkieZSzukaniem",
                      "ALL",
                      "Grosz",
                      false,
                      {"Grosz", "Grosz, 1923", "Grosz, 1924", "Grosz, 1925", "Grosz, 1927"},
                      {2},
                      {"Grosz", "Grosz, 1923", "Grosz, 1924", "Grosz, 1925", "Grosz, 1927"},
                      "Grosz, 1924"},
        Przeniesienie{"Wszystkie",
                      "ALL",
                      nullptr,
                      false,
                      {"Dukat", "Talar", "Grosz", "Złotówka", "Lalka", "Faraon", "Potop",
                       "Grosz, 1923", "Grosz, 1924", "Grosz, 1925", "Grosz, 1927"},
                      {8},
                      {"Dukat", "Talar", "Grosz", "Złotówka", "Lalka", "Faraon", "Potop",
                       "Grosz, 1923", "Grosz, 1924", "Grosz, 1925", "Grosz, 1927"},
                      "Grosz, 1924"}),
    [](const ::testing::TestParamInfo<Przeniesienie>& info) {
        return std::string(info.param.opis);
    });
