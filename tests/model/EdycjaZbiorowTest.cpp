/*
 * Google Test cases for the collection side of the model: choosing codes for new collections,
 * deleting a collection with its data, saving an attribute from its dialog, cleaning dictionary
 * lines, and reordering rows. Tests that need collections add them to the shared gBaza through the
 * fixture's helpers and then query it, so the order of additions decides the indexes they use. The
 * attribute tests instead fill a WartosciAtrybutu, pass it through ZapiszWartosciAtrybutu into a
 * TOpisAtr and read back what the rules let through. Many tests loop over a table of cases and
 * stream the input into the assertion, so a failure names its row.
 */
#include "TestModelu.h"
#include "model/RegulyAtrybutu.h"
#include "model/RegulyEdytoraZbiorow.h"
#include "model/Slowniki.h"
#include "model/TypyAtrybutow.h"
#include "model/Utilfunction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class EdycjaZbiorowTest : public TestModelu {};

TEST_F(EdycjaZbiorowTest, NowyKodZbioruDopisujeNumerAzDoStu) {
    EXPECT_EQ(gBaza->NowyKodZbioru(QStringLiteral("Książki")), u"c_Książki");
    DodajZbior(QStringLiteral("c_Książki"));
    // Asking for a code doesn't reserve it; the suffix moves on because DodajZbior has registered
    // the previous one. Numbering starts at _2, as the bare code counts as the first.
    EXPECT_EQ(gBaza->NowyKodZbioru(QStringLiteral("Książki")), u"c_Książki_2");
    DodajZbior(QStringLiteral("c_Książki_2"));
    EXPECT_EQ(gBaza->NowyKodZbioru(QStringLiteral("Książki")), u"c_Książki_3");
    EXPECT_EQ(gBaza->NowyKodZbioru(QStringLiteral("a/b:c")),
              QStringLiteral("c_") + BezpiecznaNazwaPliku(QStringLiteral("a/b:c")));
    EXPECT_FALSE(gBaza->NowyKodZbioru(QStringLiteral("a/b:c")).contains(u'/'));
    // Starts at 3 because the bare code and _2 are already taken. After the loop every suffix up
    // to _100 is used, so the search gives up and returns an empty string, which callers must
    // treat as "no code available".
    for (int n = 3; n <= 100; ++n)
        DodajZbior(QStringLiteral("c_Książki_") + QString::number(n));
    EXPECT_EQ(gBaza->NowyKodZbioru(QStringLiteral("Książki")), QString());
}

TEST_F(EdycjaZbiorowTest, NowyKodZbioruOmijaKodyZbiezneJakoNazwaPliku) {
    // "c_a:b" names the same files as "c_a_b", the safe code a type named "a:b" would get.
    DodajZbior(QStringLiteral("c_a:b"));
    const QString kod = gBaza->NowyKodZbioru(QStringLiteral("a:b"));
    EXPECT_FALSE(kod.isEmpty());
    // Both sides are compared as file names, because "c_a_b" and "c_a:b" differ as codes yet would
    // still share files.
    EXPECT_NE(BezpiecznaNazwaPliku(kod), BezpiecznaNazwaPliku(QStringLiteral("c_a:b")));
}

TEST_F(EdycjaZbiorowTest, UsuniecieZbioruZabieraJegoGrupowaniaIWpisy) {
    DodajZbior(QStringLiteral("c_A"));
    DodajZbior(QStringLiteral("c_B"));
    DodajObiekt(QStringLiteral("c_A"));
    DodajObiekt(QStringLiteral("c_B"));
    // The two c_A groupings sit on either side of the c_B one, so removal has to cope with several
    // matches that aren't adjacent.
    for (const char* kod : {"c_A", "c_B", "c_A"}) {
        auto g = std::make_unique<GroupItem>();
        g->Modul = QString::fromLatin1(kod);
        g->Atr_1 = 20;
        // Ownership passes to the database here, so g must not be used afterwards.
        gBaza->DopiszGrupowanie(std::move(g));
    }
    gBaza->UsunModul(gBaza->IndeksModulu(QStringLiteral("c_A")), false);
    ASSERT_EQ(gBaza->LiczbaGrupowan(), 1);
    EXPECT_EQ(gBaza->Grupowanie(0)->Modul, u"c_B");
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 1);
    // Adding a collection again under the deleted code must not bring its old groupings back; the
    // count stays at the single c_B entry.
    DodajZbior(QStringLiteral("c_A"));
    EXPECT_EQ(gBaza->LiczbaGrupowan(), 1);
}

TEST_F(EdycjaZbiorowTest, IndeksyTypuIWyrownania) {
    // The two lookups differ for an unknown type: IndeksTypu falls back to the first entry, while
    // Indeks reports -1.
    EXPECT_EQ(gTypyAtrybutow.IndeksTypu(QStringLiteral("XYZ")), 0);
    EXPECT_EQ(gTypyAtrybutow.Indeks(QStringLiteral("XYZ")), -1);
    EXPECT_EQ(gTypyAtrybutow.IndeksTypu(QStringLiteral("LR")),
              gTypyAtrybutow.Indeks(QStringLiteral("LR")));
    EXPECT_EQ(gTypyAtrybutow.Nazwy().size(), gTypyAtrybutow.Liczba());
    TOpisAtr a;
    // An empty or unrecognised alignment gives -1, meaning no choice, rather than defaulting to
    // left.
    for (auto [tekst, indeks] : {std::pair{"L", 0}, {"R", 1}, {"C", 2}, {"", -1}, {"X", -1}}) {
        a.Align = QString::fromLatin1(tekst);
        EXPECT_EQ(a.IndeksWyrownania(), indeks) << tekst;
    }
}

// --- the attribute dialog's rules ---

WartosciAtrybutu Wartosci(const QString& typ) {
    // Baseline dialog input that tests adjust. The list, the dictionary and a precision of 2 are
    // all requested, so a zero after saving shows that the rules dropped the value. Numbers are
    // text, as typed by the user, and alignment index 1 stands for "R".
    WartosciAtrybutu w;
    w.Nazwa = QStringLiteral("Kolor");
    w.IndeksTypu = gTypyAtrybutow.Indeks(typ);
    w.Szerokosc = QStringLiteral("100");
    w.Dokladnosc = QStringLiteral("2");
    w.LiczbaLinii = QStringLiteral("5");
    w.ListaWyboru = 1;
    w.Slownik = 1;
    w.IndeksWyrownania = 1;
    return w;
}

TEST_F(EdycjaZbiorowTest, ZapisAtrybutuPrzycinaLiczby) {
    struct Przypadek {
        const char* szerokosc;
        const char* linie;
        const char* dokladnosc;
        int szerokoscZapisana, linieZapisane, dokladnoscZapisana;
    };
    // Width is held to 40..200, line count to 2..20 and precision to 0..5. In the first row 20
    // rises to 40, 0 to 2 and 7 drops to 5. Empty or non-numeric text ends up at the lower limit
    // instead of being rejected.
    for (const Przypadek& p : {Przypadek{"20", "0", "7", 40, 2, 5},
                               {"500", "50", "3", 200, 20, 3},
                               {"", "", "", 40, 2, 0},
                               {"abc", "-4", "-2", 40, 2, 0}}) {
        TOpisAtr a(50, QStringLiteral("x"), 100);
        // LR is used because it keeps its precision; with TEXT or LN, for instance, the saved
        // precision would be 0 whatever was typed.
        WartosciAtrybutu w = Wartosci(QStringLiteral("LR"));
        w.Szerokosc = QString::fromLatin1(p.szerokosc);
        w.LiczbaLinii = QString::fromLatin1(p.linie);
        w.Dokladnosc = QString::fromLatin1(p.dokladnosc);
        ZapiszWartosciAtrybutu(w, a);
        EXPECT_EQ(a.Width, p.szerokoscZapisana) << p.szerokosc;
        EXPECT_EQ(a.MemoNumLines, p.linieZapisane) << p.linie;
        EXPECT_EQ(a.Precision, p.dokladnoscZapisana) << p.dokladnosc;
    }
}

TEST_F(EdycjaZbiorowTest, ZapisAtrybutuWedlugTypu) {
    struct Przypadek {
        const char* typ;
        int lista, slownik, dokladnosc;
    };
    for (const Przypadek& p : {Przypadek{"TEXT", 1, 1, 0},
                               {"DATE", 1, 1, 0},
                               {"LN", 0, 1, 0},
                               {"LR", 0, 1, 2},
                               {"TN", 0, 0, 0},
                               {"MEMO", 0, 1, 0}}) {
        TOpisAtr a(50, QStringLiteral("x"), 100);
        a.DictionaryValue = {QStringLiteral("a")};
        ZapiszWartosciAtrybutu(Wartosci(QString::fromLatin1(p.typ)), a);
        EXPECT_EQ(a.Type, QString::fromLatin1(p.typ));
        EXPECT_EQ(a.Lookup, p.lista) << p.typ;
        EXPECT_EQ(a.Dictionary, p.slownik) << p.typ;
        EXPECT_EQ(a.Precision, p.dokladnosc) << p.typ;
        // The stored dictionary values are cleared exactly when the dictionary ends up switched
        // off, which in this table happens for TN.
        EXPECT_EQ(a.DictionaryValue.isEmpty(), p.slownik == 0) << p.typ;
        EXPECT_EQ(a.Align, u"R");
    }
}

TEST_F(EdycjaZbiorowTest, ZlozonyStajeSieTekstemBezListyISlownika) {
    TOpisAtr a(50, QStringLiteral("x"), 100);
    a.DictionaryValue = {QStringLiteral("a")};
    WartosciAtrybutu w = Wartosci(QStringLiteral("DATE"));
    // One filled slot is enough to make the attribute composite; -1 marks an empty slot. The 20 in
    // the second position lands in ComplexAtr2, and the requested DATE is overridden by TEXT.
    w.Czesci = {-1, 20, -1};
    ZapiszWartosciAtrybutu(w, a);
    EXPECT_EQ(a.Type, u"TEXT");
    EXPECT_EQ(a.Lookup, 0);
    EXPECT_EQ(a.Dictionary, 0);
    EXPECT_TRUE(a.DictionaryValue.isEmpty());
    EXPECT_EQ(a.ComplexAtr2, 20);
}

TEST_F(EdycjaZbiorowTest, WbudowanyNieTekstowyNieStajeSieZlozonym) {
    KWModulItem* m = DodajZbior(QStringLiteral("c_A"));
    for (int numer : {5, 21, 31, 41, 10, 3}) {
        TOpisAtr* a = m->ZnajdzAtrybut(numer);
        ASSERT_NE(a, nullptr);
        // Copied before saving, so the later check compares against the type the attribute had
        // originally.
        const QString typ = a->Type;
        EXPECT_FALSE(DostepnoscKontrolekAtrybutu(typ, *a).Zlozone) << numer;
        WartosciAtrybutu w = Wartosci(QStringLiteral("TEXT"));
        // The save asks for both a new type and two parts; for these attributes neither may take
        // effect.
        w.Czesci = {20, 30, -1};
        ZapiszWartosciAtrybutu(w, *a);
        EXPECT_EQ(a->Type, typ) << numer;
        EXPECT_FALSE(a->CzyZlozony()) << numer;
    }
    // Counter-example from the same collection: attribute 20 does allow parts, so the refusal
    // above isn't a blanket rule for collection attributes.
    TOpisAtr* sposob = m->ZnajdzAtrybut(20);
    EXPECT_TRUE(DostepnoscKontrolekAtrybutu(sposob->Type, *sposob).Zlozone);
}

TEST_F(EdycjaZbiorowTest, PodtytulNigdyDlaNazwyAWyrownanieBezWyboruZostaje) {
    TOpisAtr a(1, QStringLiteral("Nazwa"), 100);
    a.Align = QString();
    WartosciAtrybutu w = Wartosci(QStringLiteral("TEXT"));
    w.Podtytul = true;
    // With no alignment selected, saving leaves Align as it was instead of writing a default.
    w.IndeksWyrownania = -1;
    ZapiszWartosciAtrybutu(w, a);
    EXPECT_FALSE(a.SubTitle);
    EXPECT_EQ(a.Align, QString());
}

TEST_F(EdycjaZbiorowTest, DostepnoscKontrolekAtrybutu) {
    struct Przypadek {
        int numer;
        bool wbudowany;
        const char* typ;
        bool dokladnosc, lista, slownik, unikatowe, linie, typZmienny;
    };
    // The two rows for number 8 separate two rules: its list, dictionary and uniqueness stay
    // closed whether or not it is built in, while the type is locked by the Common flag. Number 20
    // shows that a TEXT attribute can still be refused uniqueness.
    for (const Przypadek& p : {
             Przypadek{50, false, "TEXT", false, true, true, true, false, true},
             {50, false, "DATE", false, true, true, false, false, true},
             {50, false, "LR", true, false, true, false, false, true},
             {50, false, "TN", false, false, false, false, false, true},
             {50, false, "MEMO", false, false, true, false, true, true},
             {8, true, "TEXT", false, false, false, false, false, false},
             {8, false, "TEXT", false, false, false, false, false, true},
             {1, true, "TEXT", false, true, true, true, false, false},
             {2, true, "TEXT", false, true, true, true, false, false},
             {20, true, "TEXT", false, true, true, false, false, false},
         }) {
        TOpisAtr a(p.numer, QStringLiteral("x"), 100);
        a.Common = p.wbudowany;
        const DostepnoscAtrybutu d = DostepnoscKontrolekAtrybutu(QString::fromLatin1(p.typ), a);
        const std::string opis = std::to_string(p.numer) + " " + p.typ;
        EXPECT_EQ(d.Dokladnosc, p.dokladnosc) << opis;
        EXPECT_EQ(d.ListaWyboru, p.lista) << opis;
        EXPECT_EQ(d.Slownik, p.slownik) << opis;
        EXPECT_EQ(d.Unikatowe, p.unikatowe) << opis;
        EXPECT_EQ(d.LiczbaLinii, p.linie) << opis;
        EXPECT_EQ(d.Typ, p.typZmienny) << opis;
    }
}

// --- dictionaries ---

TEST_F(EdycjaZbiorowTest, ZapisLiniiSlownika) {
    struct Przypadek {
        QString tekst;
        QStringList wynik;
    };
    // Duplicates are matched ignoring case and trailing blanks, and the first spelling wins. A
    // leading blank does count, so " Złoto" and "Złoto" both stay. Repeated empty lines shrink to
    // one, and a final line break adds no entry.
    for (const Przypadek& p : {
             Przypadek{QStringLiteral("Srebro\nsrebro \nZłoto\nSrebro"),
                       {QStringLiteral("Srebro"), QStringLiteral("Złoto")}},
             {QStringLiteral(" Złoto\nZłoto\nzłoto"),
              {QStringLiteral(" Złoto"), QStringLiteral("Złoto")}},
             {QStringLiteral("a\n\n\nb\n"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
             {QString(), {}},
             {QStringLiteral("a\r\nb\r\n"), {QStringLiteral("a"), QStringLiteral("b")}},
         }) {
        // The old entry proves that saving replaces the dictionary rather than appending to it;
        // empty text therefore leaves it empty.
        QStringList slownik{QStringLiteral("stare")};
        ZapiszLinieSlownika(LinieTekstu(p.tekst), slownik);
        EXPECT_EQ(slownik, p.wynik) << p.tekst.toStdString();
    }
}

TEST_F(EdycjaZbiorowTest, SortowanieLiniiPoPolskuBezDuplikatow) {
    EXPECT_EQ(SortujLinie({QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("a"),
                           QStringLiteral("c")}),
              (QStringList{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")}));
    // Plain code-point order would put "ł" after "m"; Polish collation places it between "l" and
    // "m".
    EXPECT_EQ(SortujLinie({QStringLiteral("m"), QStringLiteral("ł"), QStringLiteral("l"),
                           QStringLiteral("Łza")}),
              (QStringList{QStringLiteral("l"), QStringLiteral("ł"), QStringLiteral("Łza"),
                           QStringLiteral("m")}));
}

// --- the type editor's rules ---

TEST_F(EdycjaZbiorowTest, KolejnoscPoUpuszczeniu) {
    struct Przypadek {
        QList<int> zaznaczone;
        int cel;
        std::vector<int> wynik;
    };
    // Each result lists old row numbers in their new order, and the target refers to a row's
    // position before the move. Moving row 0 onto row 4 thus gives 1, 2, 3, 0, 4.
    for (const Przypadek& p : {
             Przypadek{{0}, 4, {1, 2, 3, 0, 4}}, // onto the last row: before it
             {{0}, -1, {1, 2, 3, 4, 0}},         // below the list: at its end
             {{1, 3}, 0, {1, 3, 0, 2, 4}},       // several rows keep their order
             {{3, 1}, -1, {0, 2, 4, 1, 3}},      // in list order, not selection order
             {{1, 2}, 2, {0, 1, 2, 3, 4}},       // over a selected row: refused
             {{}, 0, {0, 1, 2, 3, 4}},
         }) {
        EXPECT_EQ(KolejnoscPoUpuszczeniu(5, p.zaznaczone, p.cel), p.wynik);
    }
}

TEST_F(EdycjaZbiorowTest, PrzesuwanieZeZbioremWszystkie) {
    DodajZbior(QStringLiteral("c_A"));
    DodajZbior(QStringLiteral("c_B"));
    DodajZbior(QStringLiteral("c_C"));
    struct Przypadek {
        int indeks;
        bool zmiany, gora, dol;
    };
    // Index 0 is held by the collection already present, so c_A at index 1 can't move up. Pending
    // changes, as in the last row, block both directions even for a middle collection.
    for (const Przypadek& p : {Przypadek{1, false, false, true},
                               {2, false, true, true},
                               {3, false, true, false},
                               {2, true, false, false}}) {
        const Przesuwanie w = DostepnoscPrzesuwania(*gBaza, p.indeks, p.zmiany, 3);
        EXPECT_EQ(w.Gora, p.gora) << p.indeks;
        EXPECT_EQ(w.Dol, p.dol) << p.indeks;
    }
    // The limit comes from the last argument, not from the database: with a count of 1, index 1 is
    // already the last, although three collections were added.
    EXPECT_FALSE(DostepnoscPrzesuwania(*gBaza, 1, false, 1).Dol);
}

TEST_F(EdycjaZbiorowTest, PrzesuwanieBezZbioruWszystkie) {
    // Removing the first entry shifts the added collections to indexes 0 to 2. Index 1 may now
    // move up, which the same arguments forbade while that entry was present.
    gBaza->Moduly.Usun(0);
    DodajZbior(QStringLiteral("c_A"));
    DodajZbior(QStringLiteral("c_B"));
    DodajZbior(QStringLiteral("c_C"));
    for (auto [indeks, gora, dol] :
         {std::tuple{0, false, true}, {1, true, true}, {2, true, false}}) {
        const Przesuwanie w = DostepnoscPrzesuwania(*gBaza, indeks, false, 3);
        EXPECT_EQ(w.Gora, gora) << indeks;
        EXPECT_EQ(w.Dol, dol) << indeks;
    }
}

} // namespace
