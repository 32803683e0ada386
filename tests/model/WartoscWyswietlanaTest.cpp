#include "TestModelu.h"
#include "model/KolumnaWyswietlana.h"

#include <QElapsedTimer>

class WartoscWyswietlana : public TestModelu {
protected:
    void SetUp() override {
        TestModelu::SetUp();
        gWaluta = QStringLiteral("PLN");
        modul = DodajZbior(QStringLiteral("MON"), QStringLiteral("Moneta"));
        obiekt = DodajObiekt(QStringLiteral("MON"));
    }

    // The display text of a value of a new attribute of the type.
    QString pokaz(const QString& typ, const QString& tekst, int precyzja = 0, int waluta = 0) {
        TOpisAtr* opis = DodajAtrybut(modul, typ);
        opis->Precision = precyzja;
        obiekt->UstawWartosc(opis->ID, tekst, true, waluta);
        return obiekt->WartoscWyswietlana(opis->ID);
    }

    KWModulItem* modul = nullptr;
    TObiektPX* obiekt = nullptr;
};

TEST_F(WartoscWyswietlana, EveryTypeCode) {
    struct {
        const char* typ;
        const char* tekst;
        int precyzja;
        int waluta;
        const char* wynik;
    } const przypadki[] = {
        {"TEXT", " tekst  ", 0, 0, " tekst  "},
        {"MEMO", "a\r\nb", 0, 0, "a\r\nb"},
        {"DATE", "03-2001", 0, 0, "03-2001"},
        {"XYZ", "inny kod", 0, 0, "inny kod"},
        {"TN", "Y", 0, 0, "tak"},
        {"TN", "N", 0, 0, "nie"},
        {"TN", "y", 0, 0, ""},
        {"TN", "", 0, 0, ""},
        {"LN", "1234567", 0, 0, "1 234 567"},
        {"LN", "-123456", 0, 0, "-123 456"},
        {"LN", "12a", 0, 0, "12a"},
        {"LN", "", 0, 0, ""},
        {"LR", "1234,5", 2, 0, "1 234,50"},
        {"LR", "1234,5", 0, 0, "1 234,5"},
        {"LR", "1234.5", 0, 0, "1 234,5"},
        {"LR", "1 1/2", 3, 0, "1,500"},
        {"LR", "abc", 2, 0, "abc"},
        {"LR", "", 2, 0, ""},
        {"LR", "-0,004", 2, 0, "0,00"},
        // A precision from a file is held to 18 decimals; below 0 it is the free format.
        {"LR", "1234,5", 100000000, 0, "1 234,500000000000000000"},
        {"LR", "0,25", 18, 0, "0,250000000000000000"},
        {"LR", "1234,5", -7, 0, "1 234,5"},
        {"PRICE", "1234,5", 0, 0, "1 234,50 PLN"},
        {"PRICE", "1 234,5", 0, 3, "1 234,50 GBP"},
        {"PRICE", "12 1/2", 0, 1, "12,50 USD"},
        {"PRICE", "abc", 0, 0, "0,00 PLN"},
        {"PRICE", "", 0, 2, ""},
        {"PRICE", "   ", 0, 0, ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(pokaz(QLatin1String(p.typ), QString::fromUtf8(p.tekst), p.precyzja, p.waluta),
                  QString::fromUtf8(p.wynik))
            << p.typ << " " << p.tekst;
}

TEST_F(WartoscWyswietlana, ComputedAndMissingAttributes) {
    EXPECT_EQ(obiekt->WartoscWyswietlana(8), QStringLiteral("Moneta"));
    EXPECT_EQ(obiekt->WartoscWyswietlana(6), QString());
    EXPECT_EQ(obiekt->WartoscWyswietlana(7), QString());
    obiekt->Zdjecia.resize(3);
    obiekt->Dokumenty.resize(12);
    EXPECT_EQ(obiekt->WartoscWyswietlana(6), QStringLiteral("3"));
    EXPECT_EQ(obiekt->WartoscWyswietlana(7), QStringLiteral("12"));
    EXPECT_EQ(obiekt->WartoscSurowa(6), QStringLiteral("3"));
    EXPECT_EQ(obiekt->WartoscSurowa(8), QStringLiteral("Moneta"));
    EXPECT_EQ(obiekt->WartoscWyswietlana(-1), QString());

    // A number the type does not define shows the stored text unchanged.
    obiekt->UstawWartosc(5000, QStringLiteral("1234"), true);
    EXPECT_EQ(obiekt->WartoscWyswietlana(5000), QStringLiteral("1234"));
    // A definition handed in by the caller is used as it is.
    TOpisAtr liczba(5000, QStringLiteral("x"), 10);
    liczba.Type = QStringLiteral("LN");
    EXPECT_EQ(obiekt->WartoscWyswietlana(5000, &liczba), QStringLiteral("1 234"));
    EXPECT_EQ(obiekt->WartoscWyswietlana(1), QString()); // defined, no value

    obiekt->KOD = QStringLiteral("BRAK");
    EXPECT_EQ(obiekt->WartoscWyswietlana(8), QString());
    EXPECT_EQ(obiekt->WartoscWyswietlana(5000), QStringLiteral("1234"));
}

TEST_F(WartoscWyswietlana, CompositesJoinTheirParts) {
    TOpisAtr* a = DodajAtrybut(modul, QStringLiteral("TEXT"));
    TOpisAtr* b = DodajAtrybut(modul, QStringLiteral("TEXT"));
    TOpisAtr* c = DodajAtrybut(modul, QStringLiteral("LN"));
    TOpisAtr* zlozony = DodajAtrybut(modul, QStringLiteral("TEXT"));
    zlozony->ComplexAtr1 = a->ID;
    zlozony->ComplexAtr2 = b->ID;
    zlozony->ComplexAtr3 = c->ID;
    obiekt->UstawWartosc(a->ID, QStringLiteral("Polska"), true);
    obiekt->UstawWartosc(c->ID, QStringLiteral("1995"), true);
    obiekt->UstawWartosc(zlozony->ID, QStringLiteral("własna wartość"), true);
    EXPECT_EQ(obiekt->WartoscWyswietlana(zlozony->ID), QStringLiteral("Polska 1 995"));

    obiekt->UstawWartosc(b->ID, QStringLiteral("Gdańsk"), true);
    EXPECT_EQ(obiekt->WartoscWyswietlana(zlozony->ID), QStringLiteral("Polska Gdańsk 1 995"));

    zlozony->ComplexAtr1 = -1;
    zlozony->ComplexAtr2 = 8; // the type's singular name
    EXPECT_EQ(obiekt->WartoscWyswietlana(zlozony->ID), QStringLiteral("Moneta 1 995"));

    // A composite inside a composite.
    TOpisAtr* zewnetrzny = DodajAtrybut(modul, QStringLiteral("TEXT"));
    zewnetrzny->ComplexAtr1 = zlozony->ID;
    zewnetrzny->ComplexAtr2 = a->ID;
    EXPECT_EQ(obiekt->WartoscWyswietlana(zewnetrzny->ID), QStringLiteral("Moneta 1 995 Polska"));
}

TEST_F(WartoscWyswietlana, CyclesShowTheErrorAndStayCheap) {
    TOpisAtr* a = DodajAtrybut(modul, QStringLiteral("TEXT"));
    obiekt->UstawWartosc(a->ID, QStringLiteral("x"), true);
    TOpisAtr* sam = DodajAtrybut(modul, QStringLiteral("TEXT"));
    sam->ComplexAtr1 = sam->ID;
    sam->ComplexAtr2 = a->ID;
    EXPECT_EQ(obiekt->WartoscWyswietlana(sam->ID), QStringLiteral("ERROR L-120 x"));

    // Two composites naming each other, three times over.
    TOpisAtr* p = DodajAtrybut(modul, QStringLiteral("TEXT"));
    TOpisAtr* q = DodajAtrybut(modul, QStringLiteral("TEXT"));
    p->ComplexAtr1 = p->ComplexAtr2 = p->ComplexAtr3 = q->ID;
    q->ComplexAtr1 = q->ComplexAtr2 = q->ComplexAtr3 = p->ID;
    const QString cykl = obiekt->WartoscWyswietlana(p->ID);
    EXPECT_TRUE(cykl.startsWith(QStringLiteral("ERROR L-120")));
    EXPECT_LT(cykl.size(), 200);

    // A chain of ten composites each naming the next three times: no cycle, but 3^10 parts if
    // expanded blindly. The value stays small.
    QList<TOpisAtr*> lancuch;
    for (int i = 0; i < 10; ++i)
        lancuch << DodajAtrybut(modul, QStringLiteral("TEXT"));
    for (int i = 0; i + 1 < lancuch.size(); ++i)
        lancuch[i]->ComplexAtr1 = lancuch[i]->ComplexAtr2 = lancuch[i]->ComplexAtr3 =
            lancuch[i + 1]->ID;
    lancuch.last()->ComplexAtr1 = a->ID;
    const QString drzewo = obiekt->WartoscWyswietlana(lancuch.first()->ID);
    EXPECT_TRUE(drzewo.contains(QStringLiteral("ERROR L-120")));
    EXPECT_LT(drzewo.size(), 20000);

    // More than ten levels deep without a cycle: the depth bound.
    QList<TOpisAtr*> gleboki;
    for (int i = 0; i < 12; ++i)
        gleboki << DodajAtrybut(modul, QStringLiteral("TEXT"));
    for (int i = 0; i + 1 < gleboki.size(); ++i)
        gleboki[i]->ComplexAtr1 = gleboki[i + 1]->ID;
    gleboki.last()->ComplexAtr1 = a->ID;
    EXPECT_EQ(obiekt->WartoscWyswietlana(gleboki.first()->ID), QStringLiteral("ERROR L-120"));
    EXPECT_EQ(obiekt->WartoscWyswietlana(gleboki[2]->ID), QStringLiteral("x"));
    EXPECT_EQ(obiekt->WartoscWyswietlana(a->ID, nullptr, 0, 11), QStringLiteral("ERROR L-120"));
}

// A column run over entries of several types in turn gives each entry the text of its own type's
// definition: texts of codes equal but not shared, a code no type has, an attribute one type
// lacks, the counted and the type-name columns.
TEST_F(WartoscWyswietlana, AColumnGivesEveryEntryTheTextOfItsOwnType) {
    TOpisAtr* cena = DodajAtrybut(modul, QStringLiteral("PRICE"));
    KWModulItem* drugi = DodajZbior(QStringLiteral("KS"), QStringLiteral("Książka"));
    TOpisAtr* liczba = nullptr;
    while (!liczba || liczba->ID < cena->ID) // the same number, another type code
        liczba = DodajAtrybut(drugi, QStringLiteral("LN"));
    ASSERT_EQ(liczba->ID, cena->ID);
    std::vector<TObiektPX*> obiekty = {obiekt};
    const QStringList kody = {
        QStringLiteral("KS"),   QStringLiteral("MON"),
        QStringLiteral("BRAK"), QString(QStringLiteral("KS")).append(QString()),
        QStringLiteral("ks"),   QStringLiteral("MON")};
    for (const QString& kod : kody)
        obiekty.push_back(DodajObiekt(kod));
    for (size_t i = 0; i < obiekty.size(); ++i) {
        obiekty[i]->UstawWartosc(cena->ID, QStringLiteral("1234%1").arg(i), true, int(i % 3));
        obiekty[i]->UstawWartosc(1, QStringLiteral("tytuł %1").arg(i), true);
    }
    obiekty[1]->Zdjecia.resize(2);
    for (const int numer : {cena->ID, 1, 6, 7, 8, -1, 99999}) {
        SCOPED_TRACE(numer);
        KolumnaWyswietlana kolumna(numer);
        for (const TObiektPX* o : obiekty)
            EXPECT_EQ(kolumna.Tekst(*o), o->WartoscWyswietlana(numer)) << o->KOD.toStdString();
    }
    KolumnaWyswietlana kolumna(cena->ID);
    EXPECT_EQ(kolumna.Tekst(*obiekty[0]), QStringLiteral("12 340,00 PLN"));
    EXPECT_EQ(kolumna.Tekst(*obiekty[1]), QStringLiteral("12 341"));
    EXPECT_EQ(kolumna.Tekst(*obiekty[3]), QStringLiteral("12343"));
}

// A column run takes where the value stood in the entry before as a hint: entries that hold
// their values in other orders, lack the value, or hold its number twice (the first counts) must
// get their own text all the same.
TEST_F(WartoscWyswietlana, AColumnFindsValuesWhereverEachEntryHoldsThem) {
    TOpisAtr* cena = DodajAtrybut(modul, QStringLiteral("PRICE"));
    TOpisAtr* tekst = DodajAtrybut(modul, QStringLiteral("TEXT"));
    TObiektPX* odwrotnie = DodajObiekt(QStringLiteral("MON"));
    TObiektPX* bezCeny = DodajObiekt(QStringLiteral("MON"));
    TObiektPX* dwieCeny = DodajObiekt(QStringLiteral("MON"));
    obiekt->UstawWartosc(tekst->ID, QStringLiteral("t0"), true);
    obiekt->UstawWartosc(cena->ID, QStringLiteral("10"), true);
    odwrotnie->UstawWartosc(cena->ID, QStringLiteral("11"), true);
    odwrotnie->UstawWartosc(tekst->ID, QStringLiteral("t1"), true);
    bezCeny->UstawWartosc(tekst->ID, QStringLiteral("t2"), true);
    dwieCeny->UstawWartosc(tekst->ID, QStringLiteral("t3"), true);
    dwieCeny->UstawWartosc(cena->ID, QStringLiteral("13"), true);
    dwieCeny->UstawWartosc(cena->ID, QStringLiteral("99"), false);
    // Its second price stands where the price stood in the entry before it.
    dwieCeny->Wartosci.UsunGdy([&](const TDaneAtr* w) { return w->Tekst == u"t3"; });
    const std::vector<TObiektPX*> kolejne = {obiekt, dwieCeny, odwrotnie, bezCeny, obiekt};
    KolumnaWyswietlana kolumna(cena->ID);
    QStringList teksty;
    for (const TObiektPX* o : kolejne)
        teksty << kolumna.Tekst(*o);
    EXPECT_EQ(teksty,
              (QStringList{QStringLiteral("10,00 PLN"), QStringLiteral("13,00 PLN"),
                           QStringLiteral("11,00 PLN"), QString(), QStringLiteral("10,00 PLN")}));
}

// A column shows a plain value straight from the entry and tells an empty text without making
// it: over every type code and odd stored texts it must agree with the plain display text, for
// entries of two types mixed in one run, where one attribute number has two definitions.
TEST_F(WartoscWyswietlana, AColumnAgreesWithThePlainTextOverEveryTypeAndOddValue) {
    const char* const typy[] = {"TEXT", "MEMO", "LN", "LR", "TN", "PRICE", "DATE", "XYZ"};
    const char* const teksty[] = {
        "",       " ",   "\t",     "\u00a0", "  12 ", "Y",          "N",     "y",     " Y",
        "abc",    "1/2", "12 1/2", "0",      "-0",    "-0,001",     "1e400", "1E20",  "1234567,891",
        "12 345", "-",   ",",      "E5",     "2/0",   "01-02-1999", "ąę",    "1,5e-3"};
    KWModulItem* drugi = DodajZbior(QStringLiteral("KS"), QStringLiteral("Książka"));
    struct Kolumna {
        int numer;
        TOpisAtr* mon;
        TOpisAtr* ks;
    };
    std::vector<Kolumna> kolumny;
    for (size_t t = 0; t < std::size(typy); ++t) {
        TOpisAtr* mon = DodajAtrybut(modul, QLatin1String(typy[t]));
        // The other type has the same number in the next type code, and no attribute after the
        // last, so that some entries lack a definition.
        TOpisAtr* ks = nullptr;
        while (!ks || ks->ID < mon->ID)
            ks = DodajAtrybut(drugi, QLatin1String(typy[(t + 1) % std::size(typy)]));
        ASSERT_EQ(ks->ID, mon->ID);
        mon->Precision = int(t % 3);
        ks->Precision = int((t + 1) % 3);
        kolumny.push_back({mon->ID, mon, ks});
    }
    std::vector<TObiektPX*> obiekty;
    for (size_t i = 0; i < std::size(teksty); ++i) {
        for (const char* kod : {"MON", "KS", "KS", "BRAK"}) {
            TObiektPX* o = DodajObiekt(QLatin1String(kod));
            // Values in another order in every other entry, and one entry in four without any.
            if (i % 4 != 3)
                for (size_t k = 0; k < kolumny.size(); ++k) {
                    const Kolumna& kol = kolumny[(k + i) % kolumny.size()];
                    o->UstawWartosc(kol.numer,
                                    QString::fromUtf8(teksty[(i + k) % std::size(teksty)]), true,
                                    int(k % 6));
                }
            obiekty.push_back(o);
        }
    }
    std::vector<int> numery = {1, 6, 7, 8, -1, 99999};
    for (const Kolumna& k : kolumny)
        numery.push_back(k.numer);
    for (const int numer : numery) {
        SCOPED_TRACE(numer);
        KolumnaWyswietlana kolumna(numer);
        KolumnaWyswietlana pustosc(numer);
        KolumnaWyswietlana bezKopii(numer);
        QString bufor; // one for the whole run, as the runs over many entries keep it
        for (const TObiektPX* o : obiekty) {
            const QString oczekiwany = o->WartoscWyswietlana(numer);
            const TDaneAtr* w = o->ZnajdzWartosc(numer);
            SCOPED_TRACE((o->KOD + u' ' + (w ? w->Tekst : QStringLiteral("(brak)"))).toStdString());
            EXPECT_EQ(kolumna.Tekst(*o), oczekiwany);
            const QString& widziany = bezKopii.Tekst(*o, bufor);
            EXPECT_EQ(widziany, oczekiwany);
            // A text shown as stored is handed out as it is held, not copied.
            if (w && widziany == w->Tekst && &widziany != &bufor) {
                EXPECT_EQ(&widziany, &w->Tekst);
            }
            EXPECT_EQ(pustosc.Pusty(*o), oczekiwany.isEmpty());
            EXPECT_EQ(kolumna.Definicja(*o), gBaza->AtrybutZbioru(o->KOD, numer));
        }
    }
}

// A composite shown through a column still joins its parts, each by its own type.
TEST_F(WartoscWyswietlana, AColumnShowsCompositesAsThePlainText) {
    TOpisAtr* cena = DodajAtrybut(modul, QStringLiteral("PRICE"));
    TOpisAtr* tn = DodajAtrybut(modul, QStringLiteral("TN"));
    TOpisAtr* zlozony = DodajAtrybut(modul, QStringLiteral("TEXT"));
    zlozony->ComplexAtr1 = cena->ID;
    zlozony->ComplexAtr2 = tn->ID;
    obiekt->UstawWartosc(cena->ID, QStringLiteral("1234,5"), true);
    obiekt->UstawWartosc(tn->ID, QStringLiteral("N"), true);
    TObiektPX* pusty = DodajObiekt(QStringLiteral("MON"));
    pusty->UstawWartosc(tn->ID, QStringLiteral("x"), true);
    KolumnaWyswietlana kolumna(zlozony->ID);
    EXPECT_EQ(kolumna.Tekst(*obiekt), QStringLiteral("1 234,50 PLN nie"));
    EXPECT_FALSE(kolumna.Pusty(*obiekt));
    EXPECT_EQ(kolumna.Tekst(*pusty), QString());
    EXPECT_TRUE(kolumna.Pusty(*pusty));
}
