// Every command that changes the catalogue under a search, a saved filter or a value of a
// grouping: afterwards the list shows exactly what that choice takes of the entries as they are
// now, and the search bar, the "Usuń filtr (F10)" mark, the tree's node and the count say so. A
// new entry that the choice does not take shows the whole type, with the bar emptied. Either
// way a "select all" and a delete take only the rows shown.
#include "OknoSzukania.h"
#include "editing/TEdytorObiektowForm.h"
#include "editing/TFormDMonety.h"
#include "fakes/PlikiTestowe.h"
#include "import/PoleNazwyPliku.h"
#include "import/TFormImportCSV.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <optional>
#include <string>
#include <tuple>

namespace {

// What the tests read of a book to know whether a choice takes it.
struct Ksiazka {
    QString nazwa, autor, gatunek;
};
using Warunek = bool (*)(const Ksiazka&);

enum class Sposob { Nazwa, WszystkiePola, ZapisanyFiltr, Wartosc, WartoscDrugiegoPoziomu };

struct Wybor {
    const char* opis;
    Sposob sposob;
    int tryb; // of the search bar
    const char* tekst;
    Warunek bierze; // what the choice takes, written apart from the program's search
};

enum class Polecenie {
    Usun,
    Przenies,
    WstawJakoNowy,
    EdytujZapisz,
    EdytujWyprowadza, // the saved values no longer match the choice
    DodajPasujacy,
    DodajNiepasujacy,
    DodajInnegoZbioru,
    IsbnNowa,
    IsbnIstniejaca,
    ImportCsv,
    EdytorZbiorow,
    OdswiezWszystkieGrupy,
};

const char* nazwa(Polecenie p) {
    switch (p) {
    case Polecenie::Usun:
        return "Usun";
    case Polecenie::Przenies:
        return "Przenies";
    case Polecenie::WstawJakoNowy:
        return "WstawJakoNowy";
    case Polecenie::EdytujZapisz:
        return "EdytujZapisz";
    case Polecenie::EdytujWyprowadza:
        return "EdytujWyprowadza";
    case Polecenie::DodajPasujacy:
        return "DodajPasujacy";
    case Polecenie::DodajNiepasujacy:
        return "DodajNiepasujacy";
    case Polecenie::DodajInnegoZbioru:
        return "DodajInnegoZbioru";
    case Polecenie::IsbnNowa:
        return "IsbnNowa";
    case Polecenie::IsbnIstniejaca:
        return "IsbnIstniejaca";
    case Polecenie::ImportCsv:
        return "ImportCsv";
    case Polecenie::EdytorZbiorow:
        return "EdytorZbiorow";
    case Polecenie::OdswiezWszystkieGrupy:
        return "OdswiezWszystkieGrupy";
    }
    return "";
}

// The commands after which the list shows the whole type: the new entry is not chosen.
bool pokazujeCalyZbior(Polecenie p) {
    return p == Polecenie::DodajNiepasujacy || p == Polecenie::DodajInnegoZbioru ||
           p == Polecenie::IsbnNowa;
}

class ListaWybranych : public OknoSzukania,
                       public ::testing::WithParamInterface<std::tuple<Wybor, Polecenie>> {
protected:
    void SetUp() override {
        OknoSzukania::SetUp();
        QDir().mkpath(gFolderMultimedia);
        zbior = dodajZbior(QStringLiteral("book"), QStringLiteral("Książki"));
        autorKsiazki = dodajAtrybut(zbior, QStringLiteral("Autor"))->ID;
        gatunek = dodajAtrybut(zbior, QStringLiteral("Gatunek"))->ID;
        const char* const dane[][4] = {{"Lalka", "Prus", "powieść", "978-1"},
                                       {"Faraon", "Prus", "powieść", "978-2"},
                                       {"Placówka", "Prus", "nowela", "978-3"},
                                       {"Potop", "Sienkiewicz", "powieść", "978-4"},
                                       {"Latarnik", "Sienkiewicz", "nowela", "978-5"},
                                       {"Przedwiośnie", "Żeromski", "powieść", "978-6"}};
        for (const auto& d : dane)
            dodajObiekt(QStringLiteral("book"), {{1, QString::fromUtf8(d[0])},
                                                 {autorKsiazki, QString::fromUtf8(d[1])},
                                                 {gatunek, QString::fromUtf8(d[2])},
                                                 {1005, QString::fromUtf8(d[3])}})
                ->BudujIndeks();
        for (const auto& [a1, a2] : {std::pair{autorKsiazki, -1}, {autorKsiazki, gatunek}}) {
            auto g = std::make_unique<GroupItem>();
            g->Modul = QStringLiteral("book");
            g->Atr_1 = a1;
            g->Atr_2 = a2;
            gBaza->DopiszGrupowanie(std::move(g));
        }

        edytor = std::make_unique<TFormDMonety>();
        edytor->UstawOknoGlowne(okno.get());
        edytorZbiorow = std::make_unique<TEdytorObiektowForm>();
        import = std::make_unique<TFormImportCSV>();
        OknaProgramu okna;
        okna.szukaj = szukaj.get();
        okna.sortuj = sortuj.get();
        okna.edytor = edytor.get();
        okna.edytorZbiorow = edytorZbiorow.get();
        okna.import = import.get();
        okna.wyszukajKsiazke = [this] {
            return znaleziona;
        };
        okno->UstawOkna(okna);
        okno->PokazModul(QStringLiteral("book"));
        okno->OdswiezNaglowek();
    }
    void TearDown() override {
        okno->UstawOkna(OknaProgramu());
        okno.reset();
        import.reset();
        edytorZbiorow.reset();
        edytor.reset();
        OknoSzukania::TearDown();
    }

    Ksiazka ksiazka(const TObiektPX& o) const {
        return {o.WartoscSurowa(1), o.WartoscSurowa(autorKsiazki), o.WartoscSurowa(gatunek)};
    }
    // The names of the books a condition takes, in list order.
    QStringList bierze(Warunek warunek) const {
        QStringList nazwy;
        for (const TObiektPX* o : gBaza->Obiekty->Lista)
            if (o->KOD == u"book" && (!warunek || warunek(ksiazka(*o))))
                nazwy << o->WartoscSurowa(1);
        return nazwy;
    }
    QList<int> numeryWidocznych() const {
        QList<int> numery;
        for (int i = 0; i < gBaza->Obiekty->Liczba(true); ++i)
            numery << gBaza->Obiekty->Obiekt(i, true)->ID;
        return numery;
    }
    QTreeWidgetItem* dziecko(QTreeWidgetItem* rodzic, const QString& poczatek) const {
        for (int i = 0; rodzic && i < rodzic->childCount(); ++i)
            if (rodzic->child(i)->text(0).startsWith(poczatek + u' '))
                return rodzic->child(i);
        return nullptr;
    }

    // The choice made in the window as the user makes it.
    void wybierz(const Wybor& w) {
        QTreeWidgetItem* typ = okno->WezelZbioru(QStringLiteral("book"));
        switch (w.sposob) {
        case Sposob::Nazwa:
        case Sposob::WszystkiePola:
            okno->ComboBoxWyszukajSposob->setCurrentIndex(w.tryb);
            (w.sposob == Sposob::Nazwa ? okno->ButtonedEditFiltrNazwa : okno->ButtonedEditFiltrOpis)
                ->setText(QString::fromUtf8(w.tekst));
            okno->WyszukajOsoby();
            break;
        case Sposob::ZapisanyFiltr:
            zapiszFiltry({filtr(QStringLiteral("Sienkiewicz"), QStringLiteral("book"), autorKsiazki,
                                2, QString::fromUtf8(w.tekst))});
            okno->WykonajSzybkiFiltr(0);
            break;
        case Sposob::Wartosc:
        case Sposob::WartoscDrugiegoPoziomu: {
            const bool drugi = w.sposob == Sposob::WartoscDrugiegoPoziomu;
            QTreeWidgetItem* grupa = typ->child(drugi ? 1 : 0);
            okno->TreeViewStruktura->setCurrentItem(grupa);
            const QStringList sciezka = QString::fromUtf8(w.tekst).split(u'/');
            QTreeWidgetItem* wezel = grupa;
            for (const QString& wartosc : sciezka)
                wezel = dziecko(wezel, wartosc);
            ASSERT_NE(wezel, nullptr);
            okno->TreeViewStruktura->setCurrentItem(wezel);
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
    // The entry editor saved; `wartosci` as the user typed them before "Zapisz".
    void edytorZapisze(const std::optional<Ksiazka>& wartosci = std::nullopt) {
        dialogi->Dodaj(QStringLiteral("TFormDMonety"), [this, wartosci](QDialog& d) {
            auto& e = static_cast<TFormDMonety&>(d);
            e.UstawZmiany(true);
            e.ZapiszDane();
            if (wartosci) {
                TObiektPX* o = e.EdytowanyWpis;
                o->UstawWartosc(1, wartosci->nazwa, true);
                o->UstawWartosc(autorKsiazki, wartosci->autor, true);
                o->UstawWartosc(gatunek, wartosci->gatunek, true);
                o->BudujIndeks();
            }
            return int(QDialog::Accepted);
        });
    }
    static ZnalezionaKsiazka znalezionaKsiazka(const QString& isbn, const QString& tytul) {
        ZnalezionaKsiazka k;
        k.isbn = isbn;
        k.pola = {{1005, QStringLiteral("ISBN"), isbn}, {1, QStringLiteral("Tytul"), tytul}};
        return k;
    }

    void wykonaj(Polecenie p) {
        const TObiektPX* pierwszy = gBaza->Obiekty->Obiekt(0, true);
        const Ksiazka wzor = ksiazka(*pierwszy);
        switch (p) {
        case Polecenie::Usun:
            zaznacz({0});
            odpowiedzTak();
            okno->BitBtnUsunOsobeClick();
            break;
        case Polecenie::Przenies:
            zaznacz({0});
            odpowiedzTak();
            okno->PrzeniescDoZbioru(gBaza->IndeksModulu(QStringLiteral("MON")));
            break;
        case Polecenie::WstawJakoNowy:
            zaznacz({0});
            odpowiedzTak();
            edytorZapisze();
            okno->Wstawjakonowy1Click();
            nowy = gBaza->Obiekty->OstatniNumer;
            break;
        case Polecenie::EdytujZapisz:
            zaznacz({0});
            edytorZapisze();
            okno->BitBtnEdytujDaneOsobyClick();
            break;
        case Polecenie::EdytujWyprowadza:
            zaznacz({0});
            edytorZapisze(Ksiazka{QStringLiteral("Wesele"), QStringLiteral("Wyspiański"),
                                  QStringLiteral("dramat")});
            okno->BitBtnEdytujDaneOsobyClick();
            break;
        case Polecenie::DodajPasujacy:
            edytorZapisze(wzor);
            okno->SpeedButtonDodajClick();
            nowy = gBaza->Obiekty->OstatniNumer;
            break;
        case Polecenie::DodajNiepasujacy:
            edytorZapisze();
            okno->SpeedButtonDodajClick();
            nowy = gBaza->Obiekty->OstatniNumer;
            break;
        case Polecenie::DodajInnegoZbioru:
            edytorZapisze();
            okno->BitBtnNowaOsobaClick(gBaza->IndeksModulu(QStringLiteral("MON")));
            break;
        case Polecenie::IsbnNowa:
            znaleziona = znalezionaKsiazka(QStringLiteral("978-7"), QStringLiteral("Chłopi"));
            okno->SpeedButtonISBNClick();
            nowy = gBaza->Obiekty->OstatniNumer;
            break;
        case Polecenie::IsbnIstniejaca: {
            const TObiektPX* ostatni =
                gBaza->Obiekty->Obiekt(gBaza->Obiekty->Liczba(true) - 1, true);
            nowy = ostatni->ID;
            znaleziona = znalezionaKsiazka(ostatni->WartoscSurowa(1005), ostatni->WartoscSurowa(1));
            okno->SpeedButtonISBNClick();
            break;
        }
        case Polecenie::ImportCsv: {
            const QString plik = katalog.filePath(QStringLiteral("k.csv"));
            ZapiszBajty(plik, "Nazwa;Opis;Słowa kluczowe\nLatarka;;\nChłopi;;\n");
            dialogi->Dodaj(QStringLiteral("TFormImportCSV"), [&](QDialog&) {
                import->CSVFileName->UstawTekst(plik);
                import->Button2->click();
                import->Button1->click();
                import->BitBtnImportuj->click();
                return int(QDialog::Rejected);
            });
            okno->ImportDanych(1);
            break;
        }
        case Polecenie::EdytorZbiorow:
            dialogi->Dodaj(QStringLiteral("TEdytorObiektowForm"), [](QDialog& d) {
                static_cast<TEdytorObiektowForm&>(d).Zapisano = true;
                return int(QDialog::Accepted);
            });
            okno->Edytujtypyobiektw1Click();
            break;
        case Polecenie::OdswiezWszystkieGrupy:
            okno->Odwiewszystkiegrupy1Click();
            break;
        }
    }

    // The node's text up to its count.
    QString wezel() const {
        const QTreeWidgetItem* w = okno->TreeViewStruktura->currentItem();
        return w ? w->text(0).section(u' ', 0, 0) : QString();
    }
    QString liczba() const { return okno->LabelLiczba->text(); }

    KWModulItem* zbior = nullptr;
    int autorKsiazki = -1;
    int gatunek = -1;
    int nowy = -1; // the entry the command made or found
    std::optional<ZnalezionaKsiazka> znaleziona;
    std::unique_ptr<TFormDMonety> edytor;
    std::unique_ptr<TEdytorObiektowForm> edytorZbiorow;
    std::unique_ptr<TFormImportCSV> import;
};

} // namespace

TEST_P(ListaWybranych, TheListShowsWhatItsControlsSay) {
    const auto& [w, polecenie] = GetParam();
    wybierz(w);
    ASSERT_EQ(widoczneNazwy(), bierze(w.bierze));
    ASSERT_TRUE(okno->ButtonUsunFiltr->font().bold());
    const QString nazwaPrzed = okno->ButtonedEditFiltrNazwa->text();
    const QString opisPrzed = okno->ButtonedEditFiltrOpis->text();
    const int trybPrzed = okno->ComboBoxWyszukajSposob->currentIndex();
    const QString wezelPrzed = wezel();

    wykonaj(polecenie);
    SCOPED_TRACE(nazwa(polecenie));
    const int wszystkie = zbior->LiczbaObiektow;
    ASSERT_EQ(wszystkie, bierze(nullptr).size());
    if (pokazujeCalyZbior(polecenie)) {
        EXPECT_EQ(widoczneNazwy(), bierze(nullptr));
        EXPECT_TRUE(okno->ButtonedEditFiltrNazwa->text().isEmpty());
        EXPECT_TRUE(okno->ButtonedEditFiltrOpis->text().isEmpty());
        EXPECT_FALSE(okno->ButtonUsunFiltr->font().bold());
        EXPECT_EQ(okno->TreeViewStruktura->currentItem(),
                  okno->WezelZbioru(QStringLiteral("book")));
    } else {
        EXPECT_EQ(widoczneNazwy(), bierze(w.bierze));
        EXPECT_EQ(okno->ButtonedEditFiltrNazwa->text(), nazwaPrzed);
        EXPECT_EQ(okno->ButtonedEditFiltrOpis->text(), opisPrzed);
        EXPECT_EQ(okno->ComboBoxWyszukajSposob->currentIndex(), trybPrzed);
        EXPECT_TRUE(okno->ButtonUsunFiltr->font().bold());
        EXPECT_EQ(wezel(), wezelPrzed);
    }
    const QList<int> pokazane = numeryWidocznych();
    EXPECT_EQ(liczba(),
              QStringLiteral("Liczba wpisów: %1 z %2").arg(pokazane.size()).arg(wszystkie));
    // What the command made or found is selected in sight.
    if (nowy != -1) {
        EXPECT_EQ(okno->NumerWybranegoWiersza(), nowy);
    }

    // Ctrl+A and "Usuń" take the rows shown and nothing else.
    const int razem = gBaza->Obiekty->Liczba(false);
    okno->Zaznaczwszystkiepozycjenalicie1Click();
    EXPECT_EQ(okno->ZaznaczoneNumery(), pokazane);
    if (!pokazane.isEmpty()) {
        odpowiedzTak();
        okno->BitBtnUsunOsobeClick();
    }
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), razem - pokazane.size());
    for (const int numer : pokazane)
        EXPECT_EQ(gBaza->Obiekty->ZnajdzObiekt(numer), nullptr) << numer;
    EXPECT_TRUE(widoczneNazwy().isEmpty());
    EXPECT_EQ(liczba(), QStringLiteral("Liczba wpisów: 0 z %1").arg(wszystkie - pokazane.size()));
}

// An edited entry that the search no longer takes leaves the list, and the row that stood before
// it is selected, not the last row as for an entry moved to another type.
class WybranyPoEdycji : public ListaWybranych {};

TEST_F(WybranyPoEdycji, TheRowBeforeAnEditedEntryThatLeftIsSelected) {
    okno->ComboBoxWyszukajSposob->setCurrentIndex(0); // the name begins with
    okno->ButtonedEditFiltrNazwa->setText(QStringLiteral("p"));
    okno->WyszukajOsoby();
    ASSERT_EQ(widoczneNazwy(), (QStringList{"Placówka", "Potop", "Przedwiośnie"}));
    zaznacz({1});
    edytorZapisze(
        Ksiazka{QStringLiteral("Wesele"), QStringLiteral("Wyspiański"), QStringLiteral("dramat")});
    okno->BitBtnEdytujDaneOsobyClick();
    EXPECT_EQ(widoczneNazwy(), (QStringList{"Placówka", "Przedwiośnie"}));
    EXPECT_EQ(zaznaczoneWiersze(), QList<int>{0});
    EXPECT_EQ(okno->NumerWybranegoWiersza(), gBaza->Obiekty->Obiekt(0, true)->ID);
}

INSTANTIATE_TEST_SUITE_P(
    , ListaWybranych,
    ::testing::
        Combine(
            ::testing::Values(Wybor{"NazwaZaczynaSieOd", Sposob::Nazwa, 0, "la",
                                    [](const Ksiazka& k) {
                                        return k.nazwa.startsWith(u"La");
                                    }},
                              Wybor{"NazwaZawiera", Sposob::Nazwa, 1, "KA",
                                    [](const Ksiazka& k) {
                                        return k.nazwa.contains(u"ka");
                                    }},
                              Wybor{"NazwaDokladnie", Sposob::Nazwa, 2, "lalka",
                                    [](const Ksiazka& k) {
                                        return k.nazwa == u"Lalka";
                                    }},
                              Wybor{"WszystkiePola", Sposob::WszystkiePola, 1, "prus",
                                    [](const Ksiazka& k) {
                                        return k.autor == u"Prus";
                                    }},
                              Wybor{"ZapisanyFiltr", Sposob::ZapisanyFiltr, 0, "Sienkiewicz",
                                    [](const Ksiazka& k) {
                                        return k.autor == u"Sienkiewicz";
                                    }},
                              Wybor{"WartoscGrupowania", Sposob::Wartosc, 0, "Prus",
                                    [](const Ksiazka& k) {
                                        return k.autor == u"Prus";
                                    }},
                              Wybor{"WartoscDrugiegoPoziomu",
                                    Sposob::WartoscDrugiegoPoziomu, 0, "Prus/powieść",
                                    [](const Ksiazka& k) {
                                        return k.autor == u"Prus" &&
                                               k.gatunek == QString::fromUtf8("powieść");
                                    }}),
            ::testing::Values(Polecenie::Usun, Polecenie::Przenies, Polecenie::WstawJakoNowy,
                              Polecenie::EdytujZapisz, Polecenie::EdytujWyprowadza,
                              Polecenie::DodajPasujacy, Polecenie::DodajNiepasujacy,
                              Polecenie::DodajInnegoZbioru, Polecenie::IsbnNowa,
                              Polecenie::IsbnIstniejaca, Polecenie::ImportCsv,
                              Polecenie::EdytorZbiorow, Polecenie::OdswiezWszystkieGrupy)),
    [](const ::testing::TestParamInfo<std::tuple<Wybor, Polecenie>>& info) {
        return std::string(std::get<0>(info.param).opis) + '_' + nazwa(std::get<1>(info.param));
    });
