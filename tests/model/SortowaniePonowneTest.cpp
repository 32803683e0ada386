// Sorting again reuses the keys of the previous sort; every change that alters a key must make
// the next sort see it.
#include "TestModelu.h"

#include <QTemporaryDir>
#include <functional>

namespace {

class SortowaniePonowne : public TestModelu {
protected:
    void SetUp() override {
        TestModelu::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        gFolderProducenta = m_folder.path() + u'/';
    }

    TObiektPX* Wpis(const QString& kod, const QString& nazwa, int numer, const QString& tekst) {
        TObiektPX* obiekt = DodajObiekt(kod);
        obiekt->UstawWartosc(1, nazwa, true);
        obiekt->UstawWartosc(numer, tekst, true);
        return obiekt;
    }

    static QStringList Kolejnosc() {
        QStringList nazwy;
        for (const TObiektPX* obiekt : gBaza->Obiekty->Lista)
            nazwy << obiekt->WartoscSurowa(1);
        return nazwy;
    }

    static QStringList SortujWedlug(int numer, int kierunek) {
        KryteriaSortowania& k = gBaza->Obiekty->Sortowanie;
        k = KryteriaSortowania();
        k.Atrybut1 = numer;
        k.Kierunek1 = kierunek;
        gBaza->Obiekty->Sortuj();
        return Kolejnosc();
    }

    QTemporaryDir m_folder;
};

struct Scena {
    KWModulItem* inny; // a second type, numbering its attributes as the first
    int tekst;         // a TEXT attribute of the first type, "TN" in the second
    TObiektPX* a;
    TObiektPX* b;
    TObiektPX* c;
};

struct Zmiana {
    const char* nazwa;
    std::function<void(Scena&)> zmien;
    QStringList poZmianie; // ascending by the attribute after the change
};

TEST_F(SortowaniePonowne, EveryChangeOfAKeyReachesTheNextSort) {
    const Zmiana zmiany[] = {
        {"no change: the other direction", [](Scena&) {}, {"a", "b", "c"}},
        {"a value edited",
         [](Scena& s) { s.a->UstawWartosc(s.tekst, QStringLiteral("w"), true); },
         {"b", "c", "a"}},
        {"a value of another attribute edited",
         [](Scena& s) { s.a->UstawWartosc(1, QStringLiteral("a"), true); },
         {"a", "b", "c"}},
        {"values removed",
         [](Scena& s) {
             s.c->UsunWartosci();
             s.c->UstawWartosc(1, QStringLiteral("c"), true);
         },
         {"c", "a", "b"}},
        {"an entry added",
         [](Scena& s) {
             TObiektPX* d =
                 gBaza->Obiekty->Dodaj(std::make_unique<TObiektPX>(gBaza->Obiekty.get()));
             d->KOD = QStringLiteral("MON");
             d->UstawWartosc(1, QStringLiteral("d"), true);
             d->UstawWartosc(s.tekst, QStringLiteral("b"), true);
         },
         {"d", "a", "b", "c"}},
        {"an entry deleted", [](Scena& s) { gBaza->Obiekty->Usun(s.b); }, {"a", "c"}},
        {"an entry moved to a type that shows the value otherwise",
         [](Scena& s) {
             s.a->UstawWartosc(s.tekst, QStringLiteral("Y"), true); // "Y" in MON, "tak" in TYP
             gBaza->Obiekty->Sortuj();
             s.a->KOD = s.inny->Code;
             gBaza->Obiekty->ZmienionoWidocznosc();
         },
         {"b", "a", "c"}},
        {"the definition changed in place",
         [](Scena& s) {
             for (auto [obiekt, liczba] : {std::pair{s.a, "10"}, {s.b, "9"}, {s.c, "100"}})
                 obiekt->UstawWartosc(s.tekst, QString::fromLatin1(liczba), true);
             gBaza->Obiekty->Sortuj(); // as texts: 10, 100, 9
             for (KWModulItem* modul : gBaza->Moduly)
                 if (TOpisAtr* opis = modul->ZnajdzAtrybut(s.tekst))
                     opis->Type = QStringLiteral("LN");
         },
         {"b", "a", "c"}},
    };
    for (const Zmiana& zmiana : zmiany) {
        SCOPED_TRACE(zmiana.nazwa);
        ResetujZmienneGlobalne();
        gFolderProducenta = m_folder.path() + u'/';
        Scena s{};
        const int tekst =
            DodajAtrybut(DodajZbior(QStringLiteral("MON")), QStringLiteral("TEXT"))->ID;
        s.inny = DodajZbior(QStringLiteral("TYP"));
        ASSERT_EQ(DodajAtrybut(s.inny, QStringLiteral("TN"))->ID, tekst);
        s.tekst = tekst;
        gBaza->KodZbioru = QStringLiteral("ALL");
        s.c = Wpis(QStringLiteral("MON"), QStringLiteral("c"), tekst, QStringLiteral("u"));
        s.a = Wpis(QStringLiteral("MON"), QStringLiteral("a"), tekst, QStringLiteral("m"));
        s.b = Wpis(QStringLiteral("MON"), QStringLiteral("b"), tekst, QStringLiteral("p"));
        ASSERT_EQ(SortujWedlug(tekst, 1), (QStringList{"c", "b", "a"}));
        zmiana.zmien(s);
        EXPECT_EQ(SortujWedlug(tekst, 0), zmiana.poZmianie);
    }
}

TEST_F(SortowaniePonowne, ANewNumberReachesTheSortByNumber) {
    DodajZbior(QStringLiteral("MON"));
    gBaza->KodZbioru = QStringLiteral("MON");
    TObiektPX* a = Wpis(QStringLiteral("MON"), QStringLiteral("a"), 3, QStringLiteral("x"));
    Wpis(QStringLiteral("MON"), QStringLiteral("b"), 3, QStringLiteral("x"));
    ASSERT_EQ(SortujWedlug(2, 0), (QStringList{"a", "b"}));
    a->UstawNumer(gBaza->Obiekty->NastepnyNumer(), true);
    EXPECT_EQ(SortujWedlug(2, 0), (QStringList{"b", "a"}));
}

TEST_F(SortowaniePonowne, AnotherExchangeRateReachesTheSortByPrice) {
    DodajZbior(QStringLiteral("MON"));
    gBaza->KodZbioru = QStringLiteral("MON");
    gWalutaGBP = QStringLiteral("4,0");
    TObiektPX* funty =
        Wpis(QStringLiteral("MON"), QStringLiteral("funty"), 1, QStringLiteral("funty"));
    funty->UstawWartosc(31, QStringLiteral("3"), true, 3);
    Wpis(QStringLiteral("MON"), QStringLiteral("dziesięć"), 31, QStringLiteral("10"));
    ASSERT_EQ(SortujWedlug(31, 0), (QStringList{"dziesięć", "funty"}));
    gWalutaGBP = QStringLiteral("2,0");
    EXPECT_EQ(SortujWedlug(31, 0), (QStringList{"funty", "dziesięć"}));
}

} // namespace
