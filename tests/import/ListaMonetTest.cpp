#include "import/ListaMonet.h"

#include "fakes/InterakcjaTestowa.h"
#include "fakes/PlikiTestowe.h"
#include "import/SzablonImportu.h"
#include "import/SzablonyProgramowSiostrzanych.h"
#include "import/TFormDodawanieMonet.h"
#include "model/Baza.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QStringList LinieFixtury() {
    return QString::fromUtf8(CzytajBajty(QStringLiteral(TESSARO_FIXTURES "/cz/lista_monet.txt")))
        .split(u'\n');
}

QStringList Kolumna(const QTreeWidget& lista, int kolumna) {
    QStringList wynik;
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        wynik << lista.topLevelItem(i)->text(kolumna);
    return wynik;
}

} // namespace

TEST(PodzielLinieMonety, Tabela) {
    const std::pair<const char*, QStringList> przypadki[] = {
        {"a;b;c", {"a", "b", "c"}},
        {"a;;c", {"a", "", "c"}},
        {";a", {"", "a"}},
        {"a;", {"a", ""}},
        {"", {}},
        {R"("Miasta w Polsce";2)", {"Miasta w Polsce", "2"}},
        {R"("a;b";c)", {"a;b", "c"}},
        {R"("powiedział ""tak""";x)", {"powiedział \"tak\"", "x"}},
        {"Miasta w Polsce;2", {"Miasta", "w", "Polsce", "2"}},
        {"  a ; b ", {"a", "b"}},
        {"a\tb", {"a", "b"}},
        {R"("niezamknięty;x)", {"niezamknięty;x"}},
    };
    for (const auto& [linia, pola] : przypadki)
        EXPECT_EQ(PodzielLinieMonety(QString::fromUtf8(linia)), pola) << linia;
}

// The embedded list holds one coin, the sample of its format, with 17 fields.
TEST(PodzielLinieMonety, ListaWbudowana) {
    const QStringList linie = LinieListyMonet();
    ASSERT_FALSE(linie.isEmpty());
    const QStringList pola = PodzielLinieMonety(linie.first());
    ASSERT_EQ(pola.size(), 17);
    EXPECT_EQ(pola.at(0), QStringLiteral("432"));
    EXPECT_EQ(pola.at(1), QStringLiteral("Trzebnica"));
    EXPECT_EQ(pola.at(2), QStringLiteral("Miasta w Polsce"));
    EXPECT_EQ(pola.at(7), QStringLiteral("(zestaw 4 monet)"));
    EXPECT_EQ(pola.at(11), QStringLiteral("09-12-2009"));
    EXPECT_EQ(pola.at(12), QStringLiteral("zwykły"));
    int monety = 0;
    for (const QString& linia : linie)
        monety += PodzielLinieMonety(linia).size() >= kMinimumPolMonety;
    EXPECT_EQ(monety, 1);
}

class ListaMonet : public ::testing::Test {
protected:
    void SetUp() override { ResetujZmienneGlobalne(); }
    void TearDown() override { ResetujZmienneGlobalne(); }

    void DodajZbiorMonet() {
        bool dodano = false;
        ZbiorImportu(*gBaza, SzablonMonet(), dodano);
    }

    ZainstalowanaInterakcjaTestowa m_interakcja;
};

// The command needs the coin program's type, and refuses beside a collection "coin".
TEST_F(ListaMonet, WarunekZbioru) {
    EXPECT_FALSE(MoznaDodacMonety(*gBaza));
    DodajZbiorMonet();
    EXPECT_TRUE(MoznaDodacMonety(*gBaza));
    gBaza->DodajModul(std::make_unique<KWModulItem>(QStringLiteral("Monety obce"), QString(),
                                                    QStringLiteral("coin")));
    EXPECT_FALSE(MoznaDodacMonety(*gBaza));
    EXPECT_TRUE(KomunikatBrakuZbioruMonet().contains(QStringLiteral("Mennica Domowa")));
}

// Lines of fewer than 14 fields are no coins; coins already carried by an entry are not offered.
TEST_F(ListaMonet, MonetyDoWyboru) {
    DodajZbiorMonet();
    auto obiekt = std::make_unique<TObiektPX>(gBaza->Obiekty.get());
    obiekt->KOD_I = QStringLiteral("9003");
    gBaza->Obiekty->Dodaj(std::move(obiekt));
    const QList<MonetaListy> monety = MonetyDoWyboru(LinieFixtury(), *gBaza->Obiekty);
    QStringList numery;
    for (const MonetaListy& m : monety)
        numery << m.Numer;
    EXPECT_EQ(numery, (QStringList{"9001", "9002", "9004", "9005", "9007"}));
    EXPECT_EQ(monety.at(0).Rok, QStringLiteral("1998"));
    EXPECT_EQ(monety.at(0).Nazwa, QStringLiteral("Żubr w puszczy"));
    EXPECT_EQ(monety.at(0).Seria, QStringLiteral("Zwierzęta świata"));
    EXPECT_EQ(monety.at(1).Seria, QString());
    EXPECT_EQ(monety.at(4).Nominal, QStringLiteral("1/2"));
}

// An added coin: its values in the list's order, the links description, reverse, obverse (each
// only when longer than 5 characters), its number as ID, its external code and its index.
TEST_F(ListaMonet, DodanaMoneta) {
    DodajZbiorMonet();
    bool brakNumeru = true;
    const int dodane =
        DodajMonetyZListy(*gBaza, LinieFixtury(), {9001, 9003, 9005, 9006, 4242}, brakNumeru);
    EXPECT_FALSE(brakNumeru);
    EXPECT_EQ(dodane, 3);
    ASSERT_EQ(gBaza->Obiekty->Liczba(false), 3);
    const TObiektPX& zubr = *gBaza->Obiekty->Obiekt(0, false);
    EXPECT_EQ(zubr.KOD, QStringLiteral("im_coin"));
    EXPECT_EQ(zubr.KOD_I, QStringLiteral("9001"));
    QStringList wartosci;
    for (int i = 0; i < zubr.LiczbaWartosci(); ++i)
        wartosci << QString::number(zubr.Wartosc(i)->NumerAtrybutu) + u'=' + zubr.Wartosc(i)->Tekst;
    EXPECT_EQ(wartosci,
              (QStringList{"1005=RP po denominacji", "1=Żubr w puszczy", "1006=Zwierzęta świata",
                           "1008=20", "1009=PLN", "1016=Ag", "1017=925", "1011=38,61", "1010=28,28",
                           "1002=50000", "1001=15-03-1998", "1013=lustrzany", "1004=57",
                           "2=" + QString::number(zubr.ID)}));
    QStringList linki;
    for (const TPlikM& d : zubr.Dokumenty) {
        linki << d.Nazwa + u'=' + d.Sciezka;
        EXPECT_TRUE(d.Wydruk.isEmpty());
        EXPECT_TRUE(d.Skrot.isEmpty());
    }
    EXPECT_EQ(linki, (QStringList{"Opis monety ze strony NBP=https://example.invalid/9001.pdf",
                                  "Rewers=https://example.invalid/9001r.jpg",
                                  "Awers=https://example.invalid/9001a.jpg"}));
    EXPECT_TRUE(zubr.IndeksPelnotekstowy.contains(QStringLiteral("Żubr w puszczy")));

    // A description of 5 characters is no link; fields 15 and 16 missing from a line of 15
    // fields are empty; dimensions that are no number go to Wymiary.
    const TObiektPX& miasto = *gBaza->Obiekty->Obiekt(1, false);
    EXPECT_EQ(miasto.Dokumenty.size(), 2u);
    EXPECT_EQ(miasto.Dokumenty.front().Nazwa, QStringLiteral("Rewers"));
    const TObiektPX& pamiatka = *gBaza->Obiekty->Obiekt(2, false);
    ASSERT_EQ(pamiatka.Dokumenty.size(), 1u);
    EXPECT_EQ(pamiatka.Dokumenty.front().Nazwa, QStringLiteral("Awers"));
    EXPECT_EQ(pamiatka.WartoscSurowa(1012), QStringLiteral("40x28"));
    EXPECT_TRUE(pamiatka.WartoscSurowa(1011).isEmpty());

    // Running it again adds nothing: the coins are there.
    EXPECT_EQ(DodajMonetyZListy(*gBaza, LinieFixtury(), {9001, 9003}, brakNumeru), 0);
    EXPECT_EQ(MonetyDoWyboru(LinieFixtury(), *gBaza->Obiekty).size(), 3);
}

class DialogMonet : public ListaMonet {
protected:
    void Wypelnij() {
        DodajZbiorMonet();
        m_dialog.Wypelnij(MonetyDoWyboru(LinieFixtury(), *gBaza->Obiekty));
    }
    TFormDodawanieMonet m_dialog;
};

// The filters (the rows in the first order, the year descending): year and nominal exactly, name
// and series as "contains", any letter case, in Polish letters too.
TEST_F(DialogMonet, Filtry) {
    struct Przypadek {
        const char* rok;
        const char* nominal;
        const char* nazwa;
        const char* seria;
        QStringList nazwy;
    };
    const Przypadek przypadki[] = {
        {"",
         "",
         "",
         "",
         {"Setna rocznica", "ŁÓDŹ", "75. rocznica bitwy", "Miasto nad rzeką",
          "Prostokątna pamiątka", "Żubr w puszczy"}},
        {"2009", "", "", "", {"75. rocznica bitwy", "Miasto nad rzeką"}},
        {"200", "", "", "", {}},
        {"", "2", "", "", {"ŁÓDŹ", "75. rocznica bitwy", "Miasto nad rzeką"}},
        {"", "", "ROCZNICA", "", {"Setna rocznica", "75. rocznica bitwy"}},
        {"", "", "łódź", "", {"ŁÓDŹ"}},
        {"", "", "", "miasta", {"ŁÓDŹ", "Miasto nad rzeką"}},
        {"", "", "", "ŚWIATA", {"Żubr w puszczy"}},
        {"", "", "?ubr*", "", {"Żubr w puszczy"}},
    };
    Wypelnij();
    for (const Przypadek& p : przypadki) {
        m_dialog.AdvEditRok->setText(QString::fromUtf8(p.rok));
        m_dialog.AdvEditNominal->setText(QString::fromUtf8(p.nominal));
        m_dialog.AdvEditNazwa->setText(QString::fromUtf8(p.nazwa));
        m_dialog.AdvEditSeria->setText(QString::fromUtf8(p.seria));
        m_dialog.Wypelnij(MonetyDoWyboru(LinieFixtury(), *gBaza->Obiekty));
        EXPECT_EQ(Kolumna(*m_dialog.ListViewOsoby, 3), p.nazwy) << p.rok << p.nazwa << p.seria;
        EXPECT_EQ(m_dialog.LabelLiczba->text(),
                  QStringLiteral("Wybrano 0 z %1").arg(p.nazwy.size()));
    }
}

// A change of a filter field asks the owner to refill.
TEST_F(DialogMonet, ZmianaFiltraOdswieza) {
    int odswiezenia = 0;
    m_dialog.Odswiez = [&] {
        ++odswiezenia;
    };
    m_dialog.AdvEditNazwa->setText(QStringLiteral("a"));
    m_dialog.AdvEditSeria->setText(QStringLiteral("b"));
    EXPECT_EQ(odswiezenia, 2);
}

// The first order is the year, descending; a click on another column sorts it ascending, a
// second click on it reverses; years and nominals as numbers, names by Polish collation.
TEST_F(DialogMonet, Sortowanie) {
    Wypelnij();
    EXPECT_EQ(Kolumna(*m_dialog.ListViewOsoby, 1),
              (QStringList{"2012", "2010", "2009", "2009", "2004", "1998"}));
    m_dialog.ListViewOsobyColumnClick(2);
    EXPECT_EQ(Kolumna(*m_dialog.ListViewOsoby, 2), (QStringList{"1/2", "2", "2", "2", "10", "20"}));
    m_dialog.ListViewOsobyColumnClick(2);
    EXPECT_EQ(Kolumna(*m_dialog.ListViewOsoby, 2), (QStringList{"20", "10", "2", "2", "2", "1/2"}));
    EXPECT_EQ(m_dialog.ListViewOsoby->header()->sortIndicatorSection(), 2);
    EXPECT_EQ(m_dialog.ListViewOsoby->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    m_dialog.ListViewOsobyColumnClick(3);
    EXPECT_EQ(Kolumna(*m_dialog.ListViewOsoby, 3),
              (QStringList{"75. rocznica bitwy", "ŁÓDŹ", "Miasto nad rzeką", "Prostokątna pamiątka",
                           "Setna rocznica", "Żubr w puszczy"}));
    // A refill keeps the order the user chose.
    m_dialog.Wypelnij(MonetyDoWyboru(LinieFixtury(), *gBaza->Obiekty));
    EXPECT_EQ(Kolumna(*m_dialog.ListViewOsoby, 3).first(), QStringLiteral("75. rocznica bitwy"));
    EXPECT_EQ(m_dialog.KolumnaSortowania, 3);
    EXPECT_FALSE(m_dialog.Malejaco);
}

// "Wstaw wybrane monety": nothing selected keeps the dialog open with the message; the
// selected numbers go to WybraneMonety in list order.
TEST_F(DialogMonet, WstawWybrane) {
    Wypelnij();
    m_dialog.BitBtnZapiszClick();
    EXPECT_EQ(m_interakcja->komunikaty,
              QStringList{QStringLiteral("Nie wybrano monet do dodania do bazy danych!")});
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(m_dialog.WybraneMonety.isEmpty());
    m_dialog.ListViewOsoby->topLevelItem(5)->setSelected(true);
    m_dialog.ListViewOsoby->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(m_dialog.LabelLiczba->text(), QStringLiteral("Wybrano 2 z 6"));
    m_dialog.BitBtnZapiszClick();
    EXPECT_EQ(m_dialog.WybraneMonety, (QList<int>{9007, 9001}));
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
}

// Every coin of the list in the database: an empty list.
TEST_F(DialogMonet, WszystkieJuzWBazie) {
    DodajZbiorMonet();
    bool brak = false;
    DodajMonetyZListy(*gBaza, LinieFixtury(), {9001, 9002, 9003, 9004, 9005, 9006, 9007}, brak);
    m_dialog.Wypelnij(MonetyDoWyboru(LinieFixtury(), *gBaza->Obiekty));
    EXPECT_EQ(m_dialog.ListViewOsoby->topLevelItemCount(), 0);
    EXPECT_EQ(m_dialog.LabelLiczba->text(), QStringLiteral("Wybrano 0 z 0"));
}
