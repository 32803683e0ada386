// The "ISBN" button: the found book becomes an entry of the book type shown.
#include "OknoListy.h"
#include "fakes/SerwerHttpTestowy.h"
#include "model/Obiekty.h"
#include "model/OpisAtr.h"
#include "model/Utilfunction.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

class IsbnOkna : public OknoListy {
protected:
    void SetUp() override {
        OknoListy::SetUp();
        QDir().mkpath(gFolderMultimedia);
        OknaProgramu okna;
        okna.wyszukajKsiazke = [this]() -> std::optional<ZnalezionaKsiazka> {
            ++wyszukania;
            return znaleziona;
        };
        okno->UstawOkna(okna);
    }
    void TearDown() override {
        okno->UstawOkna(OknaProgramu());
        OknoListy::TearDown();
    }

    static ZnalezionaKsiazka ksiazka(const QString& isbn) {
        ZnalezionaKsiazka k;
        k.isbn = isbn;
        k.pola = {{1005, QStringLiteral("ISBN"), isbn},
                  {1, QStringLiteral("Tytul"), QStringLiteral("Przedwiośnie")},
                  {1004, QStringLiteral("Autor"), QStringLiteral("Żeromski")},
                  {1001, QStringLiteral("Podtytul"), QString()},
                  {1015, QStringLiteral("Jezyk"), QStringLiteral("polski")},
                  {1020, QStringLiteral("SeriaNumer"), QStringLiteral("7")}};
        return k;
    }

    std::optional<ZnalezionaKsiazka> znaleziona;
    int wyszukania = 0;
};

TEST_F(IsbnOkna, TylkoDoZbioruKsiazek) {
    dodajZbior(QStringLiteral("MON"));
    pokaz(QStringLiteral("MON"));
    EXPECT_TRUE(okno->ButtonISBN->isEnabled());
    znaleziona = ksiazka(QStringLiteral("978-83-01"));
    okno->ButtonISBN->click();
    EXPECT_EQ(interakcja->ostrzezenia,
              QStringList({"Dodawanie pozycji z systemu e-ISBN możliwe jest tylko do modułu "
                           "Książki!"}));
    EXPECT_EQ(wyszukania, 0);
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 0);

    // Without the lookup the button stands disabled and does nothing.
    okno->UstawOkna(OknaProgramu());
    EXPECT_FALSE(okno->ButtonISBN->isEnabled());
    okno->SpeedButtonISBNClick();
    EXPECT_EQ(interakcja->komunikaty.size(), 1);
}

TEST_F(IsbnOkna, NowyWpisZOkladkamiZnajdujeSzybkieSzukanie) {
    dodajZbior(QStringLiteral("book"), QStringLiteral("Książki"));
    pokaz(QStringLiteral("book"));
    SerwerHttpTestowy serwer;
    serwer.UstawOdpowiedz("/przod.jpg", {.tresc = QByteArray("\xFF\xD8 okladka", 10)});
    serwer.UstawOdpowiedz("/tyl.jpg", {.status = 404, .tresc = "Not found"});
    znaleziona = ksiazka(QStringLiteral("978-83-01 12345"));
    znaleziona->okladkaPrzod = serwer.Adres("/przod.jpg");
    znaleziona->okladkaTyl = serwer.Adres("/tyl.jpg");

    okno->SpeedButtonISBNClick();
    ASSERT_EQ(gBaza->Obiekty->Liczba(false), 1);
    const TObiektPX* nowy = gBaza->Obiekty->Obiekt(0, false);
    EXPECT_EQ(nowy->KOD, u"book");
    EXPECT_EQ(nowy->WartoscSurowa(2), QString::number(nowy->ID));
    EXPECT_FALSE(nowy->WartoscSurowa(10).isEmpty());
    EXPECT_EQ(nowy->WartoscSurowa(1), u"Przedwiośnie");
    EXPECT_EQ(nowy->WartoscSurowa(1005), u"978-83-01 12345");
    EXPECT_EQ(nowy->WartoscSurowa(1004), u"Żeromski");
    EXPECT_EQ(nowy->ZnajdzWartosc(1001), nullptr); // an empty field is not written
    ASSERT_EQ(nowy->Zdjecia.size(), 1u);           // the missing back cover adds nothing
    EXPECT_EQ(nowy->Zdjecia[0].Nazwa, u"Okładka (przód)");
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    EXPECT_EQ(okno->NumerWybranegoWiersza(), nowy->ID);
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());

    // Found at once by the quick search over all fields.
    okno->ButtonedEditFiltrOpis->setText(QStringLiteral("Przedwiośnie"));
    okno->WyszukajOsoby();
    EXPECT_EQ(widoczneNazwy(), QStringList({"Przedwiośnie"}));
}

TEST_F(IsbnOkna, DuplikatWybranyNicNowego) {
    dodajZbior(QStringLiteral("BOOK_x"), QStringLiteral("Książki"));
    dodajObiekt(QStringLiteral("BOOK_x"), {{1, QStringLiteral("Inna")}});
    TObiektPX* jest =
        dodajObiekt(QStringLiteral("BOOK_x"),
                    {{1, QStringLiteral("Stara")}, {1005, QStringLiteral(" 9788301-12345 ")}});
    pokaz(QStringLiteral("BOOK_x"));
    znaleziona = ksiazka(QStringLiteral("978 83 01 12345"));
    okno->SpeedButtonISBNClick();
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 2);
    EXPECT_EQ(interakcja->ostrzezenia,
              QStringList({"W wybranym module jest już pozycja o podanym numerze ISBN!"}));
    EXPECT_EQ(okno->NumerWybranegoWiersza(), jest->ID);
}

TEST_F(IsbnOkna, NumeryWyczerpaneNicNieTworzy) {
    dodajZbior(QStringLiteral("im_book"), QStringLiteral("Książki"));
    pokaz(QStringLiteral("im_book"));
    gBaza->Obiekty->OstatniNumer = gBaza->Obiekty->NajwiekszyNumer;
    znaleziona = ksiazka(QStringLiteral("978"));
    okno->SpeedButtonISBNClick();
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 0);
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_EQ(interakcja->komunikaty[0], KomunikatBrakNumeru());
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());
}

TEST_F(IsbnOkna, ZbiorZProgramuDomowegoWedlugKodowImportu) {
    // Numbered as the household program numbers its book type: ISBN at 1003, language 1006.
    KWModulItem* ks = dodajZbior(QStringLiteral("im_ksiazki"), QStringLiteral("Książki (PX)"));
    for (const auto& [nazwa, kod] : {std::pair{"Tytuł oryginalny", "TytulOrg"},
                                     {"Autor", "Autor"},
                                     {"ISBN", "ISBN"},
                                     {"Kategoria", "Kategoria"},
                                     {"Podkategoria", "podkategoria"},
                                     {"Język", "Jezyk"}})
        dodajAtrybut(ks, QString::fromUtf8(nazwa))->ImportCode = QLatin1String(kod);
    ks->ZnajdzAtrybut(1)->ImportCode = QStringLiteral("Tytul");
    const int isbn = ks->Atrybut(ks->LiczbaAtrybutow() - 4)->ID;
    const int autor = ks->Atrybut(ks->LiczbaAtrybutow() - 5)->ID;
    const int kategoria = ks->Atrybut(ks->LiczbaAtrybutow() - 3)->ID;
    const int jezyk = ks->Atrybut(ks->LiczbaAtrybutow() - 1)->ID;
    pokaz(QStringLiteral("im_ksiazki"));
    znaleziona = ksiazka(QStringLiteral("83-01-5"));
    okno->SpeedButtonISBNClick();
    ASSERT_EQ(gBaza->Obiekty->Liczba(false), 1);
    const TObiektPX* nowy = gBaza->Obiekty->Obiekt(0, false);
    EXPECT_EQ(nowy->WartoscSurowa(1), u"Przedwiośnie");
    EXPECT_EQ(nowy->WartoscSurowa(isbn), u"83-01-5");
    EXPECT_EQ(nowy->WartoscSurowa(autor), u"Żeromski");
    EXPECT_EQ(nowy->WartoscSurowa(jezyk), u"polski");
    EXPECT_EQ(nowy->ZnajdzWartosc(kategoria), nullptr);
    // No attribute with the series number's key: not written, nor under its own number.
    EXPECT_EQ(nowy->ZnajdzWartosc(1020), nullptr);
    EXPECT_EQ(nowy->ZnajdzWartosc(1005), nullptr);

    // The same ISBN again is found through the attribute of the ISBN key.
    znaleziona = ksiazka(QStringLiteral("830 15"));
    okno->SpeedButtonISBNClick();
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 1);
    EXPECT_EQ(interakcja->ostrzezenia,
              QStringList({"W wybranym module jest już pozycja o podanym numerze ISBN!"}));
}

TEST_F(IsbnOkna, AnulowaneWyszukanieNicNieZmienia) {
    dodajZbior(QStringLiteral("book"), QStringLiteral("Książki"));
    pokaz(QStringLiteral("book"));
    okno->SpeedButtonISBNClick();
    EXPECT_EQ(wyszukania, 1);
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 0);
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
}

struct PrzypadekZbioru {
    const char* kod;
    bool ksiazki;
};

TEST(CzyZbiorKsiazek, KodyZbiorow) {
    const PrzypadekZbioru przypadki[] = {{"book", true},   {"Book", false},    {"book_x", true},
                                         {"BOOK_x", true}, {"im_book", true},  {"im_ksiazki", true},
                                         {"x", false},     {"im_Book", false}, {"bookx", false}};
    for (const auto& p : przypadki) {
        KWModulItem modul(QStringLiteral("n"), QStringLiteral("n"), QLatin1String(p.kod));
        EXPECT_EQ(CzyZbiorKsiazek(modul), p.ksiazki) << p.kod;
    }
}

} // namespace
