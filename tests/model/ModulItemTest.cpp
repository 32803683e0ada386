/*
 * Checks the definition of a collection type and of its attributes: numbering, adding, composing
 * attributes out of others, the lists offered for choice, copying, and the table of attribute
 * types. Most tests build a KWModulItem, fill it with built-in attributes through
 * DodajAtrybutySystemowe or with small ones made by atrybut(), and then ask it questions by
 * attribute number. The type takes over the definitions it is given, so the tests look them up
 * again or keep plain pointers to them. A composite refers to its parts by number, with -1 for an
 * empty slot, which is why cycles and stale references need tests of their own.
 */
#include "TestModelu.h"
#include "model/TypyAtrybutow.h"

namespace {
// Makes a definition named after its number, "A1001" for 1001, with up to three parts. Parts are
// plain numbers and need not exist yet, which lets a test build a cycle. The caller owns the
// result until it is moved into a type.
std::unique_ptr<TOpisAtr> atrybut(int numer, int c1 = -1, int c2 = -1, int c3 = -1) {
    auto opis = std::make_unique<TOpisAtr>(numer, QStringLiteral("A%1").arg(numer), 100);
    opis->ComplexAtr1 = c1;
    opis->ComplexAtr2 = c2;
    opis->ComplexAtr3 = c3;
    return opis;
}
} // namespace

using ModulItem = TestModelu;

TEST_F(ModulItem, ConstructorsGiveTheDefaults) {
    const KWModulItem pusty;
    // 36 characters is the length of a GUID text with its hyphens but without braces.
    EXPECT_EQ(pusty.ModulID.size(), 36);
    EXPECT_TRUE(pusty.ZbiorUzytkownika);
    EXPECT_EQ(pusty.LastZestawAtrybutow, QStringLiteral("*"));
    EXPECT_EQ(pusty.Countable, 2);
    EXPECT_EQ(pusty.Markable + pusty.Value + pusty.Buy + pusty.Sell, 4);
    EXPECT_EQ(pusty.OstatniNumerAtrybutu, 1);
    EXPECT_EQ(pusty.LiczbaAtrybutow(), 0);

    const KWModulItem monety(QStringLiteral("Monety"), QStringLiteral("Moneta"),
                             QStringLiteral("MON"));
    EXPECT_TRUE(monety.ZbiorUzytkownika);
    EXPECT_NE(monety.ModulID, pusty.ModulID);
    // The code "ALL" marks a type that is not the user's own, and the comparison is exact: "all"
    // is an ordinary code.
    EXPECT_FALSE(
        KWModulItem(QStringLiteral("W"), QString(), QStringLiteral("ALL")).ZbiorUzytkownika);
    EXPECT_TRUE(
        KWModulItem(QStringLiteral("W"), QString(), QStringLiteral("all")).ZbiorUzytkownika);
}

TEST_F(ModulItem, UserAttributesAreNumberedFrom1001AndNeverReused) {
    KWModulItem modul;
    // Adding the built-in attributes also lifts the last used number from 1 to 1000, so the first
    // user attribute gets 1001. Without this call the numbering would not start there.
    modul.DodajAtrybutySystemowe(false);
    EXPECT_EQ(modul.OstatniNumerAtrybutu, 1000);
    TOpisAtr* pierwszy = DodajAtrybut(&modul, QStringLiteral("TEXT"));
    TOpisAtr* drugi = DodajAtrybut(&modul, QStringLiteral("TEXT"));
    EXPECT_EQ(pierwszy->ID, 1001);
    EXPECT_EQ(drugi->ID, 1002);
    // Removing the highest number does not lower the counter. Taking the highest number present
    // plus one would give 1002 again; the next one must be 1003.
    modul.Atrybuty.Usun(modul.Atrybuty.Indeks(drugi));
    EXPECT_EQ(DodajAtrybut(&modul, QStringLiteral("TEXT"))->ID, 1003);
    EXPECT_EQ(modul.ZnajdzAtrybut(1002), nullptr);
    EXPECT_EQ(modul.ZnajdzAtrybut(1001), pierwszy);
}

TEST_F(ModulItem, AddingAnExistingNumberOnlyTakesTheImportKeys) {
    KWModulItem modul;
    modul.DodajAtrybutySystemowe(true);
    const int przed = modul.LiczbaAtrybutow();
    auto nowy = std::make_unique<TOpisAtr>(31, QStringLiteral("Inna nazwa"), 50);
    nowy->ImportCode = QStringLiteral("CENA_Z");
    nowy->ImportPrice = QString();
    // Gives the existing definition an import price first, so that the empty one arriving with the
    // new definition is seen to replace it.
    modul.ZnajdzAtrybut(31)->ImportPrice = QStringLiteral("stara");
    // Number 31 is taken, so the new definition is not added. Its two import keys are copied to
    // the existing one, whose name and width of 150 stay, in spite of the 50 given above.
    modul.DodajAtrybut(std::move(nowy));
    EXPECT_EQ(modul.LiczbaAtrybutow(), przed);
    const TOpisAtr* cena = modul.ZnajdzAtrybut(31);
    EXPECT_EQ(cena->Name, QStringLiteral("Cena"));
    EXPECT_EQ(cena->Width, 150);
    EXPECT_EQ(cena->ImportCode, QStringLiteral("CENA_Z"));
    EXPECT_EQ(cena->ImportPrice, QString()); // copied even when empty

    // The second argument is the position to insert at; 0 puts the new attribute in front of the
    // built-in ones.
    modul.DodajAtrybut(atrybut(2000), 0);
    EXPECT_EQ(modul.Atrybut(0)->ID, 2000);

    // A number given in place is one the type has: the definition is not added twice.
    TOpisAtr* przenumerowany = DodajAtrybut(&modul, QStringLiteral("TEXT"));
    // This lookup comes before the number is changed on purpose of the check: if the type
    // remembered numbers from it, 3000 would be missed below and the definition added a second
    // time.
    EXPECT_EQ(modul.ZnajdzAtrybut(przenumerowany->ID), przenumerowany);
    przenumerowany->ID = 3000;
    const int liczba = modul.LiczbaAtrybutow();
    auto zTymNumerem = atrybut(3000);
    zTymNumerem->ImportCode = QStringLiteral("K3");
    modul.DodajAtrybut(std::move(zTymNumerem));
    EXPECT_EQ(modul.LiczbaAtrybutow(), liczba);
    EXPECT_EQ(przenumerowany->ImportCode, QStringLiteral("K3"));
}

TEST_F(ModulItem, CompositesNeverFormACycle) {
    KWModulItem modul;
    modul.DodajAtrybut(atrybut(1001));
    modul.DodajAtrybut(atrybut(1002));
    modul.DodajAtrybut(atrybut(1003, 1001, 1002));
    modul.DodajAtrybut(atrybut(1004));
    // The first argument is the attribute being composed, the second the part proposed for it.
    // Making 1001 out of 1003 would close the loop 1001, 1003, 1001.
    EXPECT_FALSE(modul.MoznaZlozyc(1001, 1003)); // 1001 is inside 1003
    EXPECT_TRUE(modul.MoznaZlozyc(1004, 1003));
    EXPECT_TRUE(modul.MoznaZlozyc(1003, 1001)); // the current choice stays allowed
    EXPECT_TRUE(modul.MoznaZlozyc(5555, 1001)); // no definition of p
    // Nests the composites: 1004 is now made of 1003, which is made of 1001 and 1002. The
    // questions below must follow both levels.
    modul.ZnajdzAtrybut(1004)->ComplexAtr1 = 1003;
    EXPECT_FALSE(modul.MoznaZlozyc(1004, 1001)); // already inside 1004 through 1003
    // The two questions take their arguments in opposite order: CzescZlozonego has the part first,
    // ZawieraCzesc the whole first.
    EXPECT_TRUE(modul.CzescZlozonego(1001, 1004));
    EXPECT_TRUE(modul.ZawieraCzesc(1004, 1002));
    EXPECT_FALSE(modul.ZawieraCzesc(1001, 1004));
    // -1 fills the unused slots of 1004, yet it must not count as one of its parts.
    EXPECT_FALSE(modul.CzescZlozonego(-1, 1004));
    EXPECT_FALSE(modul.ZawieraCzesc(1004, -1));

    // Clears the references to 1003 held by other attributes. It was the sole part of 1004, which
    // therefore stops being a composite.
    modul.UsunOdwolaniaZlozone(1003);
    EXPECT_EQ(modul.ZnajdzAtrybut(1004)->ComplexAtr1, -1);
    EXPECT_FALSE(modul.ZnajdzAtrybut(1004)->CzyZlozony());
}

// Adding definitions does not refuse a cycle, so the walks must end by themselves. There are two
// shapes here: 1001 and 1002 made of each other, and 1003 made of itself. A search for a number
// that is not in the loop is the case that would run forever.
TEST_F(ModulItem, CyclesReadFromAFileDoNotHangTheWalks) {
    KWModulItem modul;
    modul.DodajAtrybut(atrybut(1001, 1002));
    modul.DodajAtrybut(atrybut(1002, 1001));
    modul.DodajAtrybut(atrybut(1003, 1003));
    EXPECT_TRUE(modul.CzescZlozonego(1001, 1002));
    EXPECT_FALSE(modul.CzescZlozonego(1001, 1003));
    EXPECT_FALSE(modul.ZawieraCzesc(1001, 1003));
    EXPECT_TRUE(modul.ZawieraCzesc(1003, 1003));
    EXPECT_FALSE(modul.MoznaZlozyc(1003, 1001) && modul.MoznaZlozyc(1001, 1003) &&
                 modul.CzescZlozonego(1003, 1001));
}

TEST_F(ModulItem, ChoiceListsOfAttributes) {
    KWModulItem modul;
    modul.DodajAtrybutySystemowe(false);
    modul.DodajAtrybut(atrybut(1001));
    modul.DodajAtrybut(atrybut(1002, 1001));

    ListaPozycji lista{{QStringLiteral("stare"), 7}};
    // The result is the position of the wanted number. 9999 does not exist, so with the prompt row
    // on top the answer is 0, that row; without it, as checked below, the answer is -1. The old
    // content of the list is replaced.
    EXPECT_EQ(modul.WypelnijListeAtrybutow(lista, true, true, true, -1, 9999, false), 0);
    EXPECT_EQ(lista.first(), (PozycjaListy{QStringLiteral("Wybierz atrybut ->"), -1}));
    EXPECT_EQ(lista.size(), 1 + modul.LiczbaAtrybutow());
    EXPECT_EQ(modul.WypelnijListeAtrybutow(lista, true, true, false, -1, 9999, false), -1);

    // Only built-in ones, 1 left out: the position of 13 among them.
    const int poz = modul.WypelnijListeAtrybutow(lista, true, false, false, 1, 13, false);
    // An ASSERT, because a position of -1 must not reach the at() below.
    ASSERT_GE(poz, 0);
    EXPECT_EQ(lista.at(poz).Numer, 13);
    for (const PozycjaListy& p : lista)
        EXPECT_FALSE(p.Numer == 1 || p.Numer > 1000) << p.Numer;

    // With the cycle check for 1001: 1002 is made of 1001, so it is not offered.
    modul.WypelnijListeAtrybutow(lista, true, true, false, 1001, -1, true);
    for (const PozycjaListy& p : lista)
        EXPECT_NE(p.Numer, 1002);

    // The old row goes, and the first row of the new table is not an attribute: the attributes
    // start at row 1.
    QList<QStringList> wiersze{{"stary"}};
    modul.WypelnijListView(wiersze, false);
    EXPECT_EQ(wiersze.size(), 1 + modul.LiczbaAtrybutow());
    EXPECT_EQ(wiersze.at(1), (QStringList{"ID", "100", "2", "1"}));
}

TEST_F(ModulItem, NamesWithGroupsAndTheGroupList) {
    TOpisAtr cena(31, QStringLiteral("Cena"), 100);
    cena.Group = QStringLiteral("Zakup");
    EXPECT_EQ(cena.NazwaZGrupa(), QStringLiteral("[Zakup] Cena"));
    cena.Group.clear();
    EXPECT_EQ(cena.NazwaZGrupa(), QStringLiteral("Cena"));

    KWModulItem modul;
    modul.DodajAtrybutySystemowe(true);
    for (const char* grupa : {"zakup", "Łańcuch", "lampa"}) {
        // The three definitions share the number -1, yet none is taken for a repeat of another. If
        // they were, just the import keys would be copied and the later groups would be lost.
        auto opis = atrybut(-1);
        opis->Group = QString::fromUtf8(grupa);
        modul.DodajAtrybut(std::move(opis));
    }
    QStringList grupy{"stare"};
    modul.ListaGrupAtrybutow(grupy);
    // Groups are listed once, letter case aside, so "zakup" joins the built-in "Zakup". The empty
    // text stands for attributes with no group. The order is alphabetical in the Polish way: by
    // character codes "Łańcuch" would come after "Zakup".
    EXPECT_EQ(grupy, (QStringList{"", "lampa", "Łańcuch", "Sprzedaż", "Wycena", "Zakup"}));
}

TEST_F(ModulItem, CopyIsDeepWithANewIdentifier) {
    KWModulItem zrodlo(QStringLiteral("Monety"), QStringLiteral("Moneta"), QStringLiteral("MON"));
    zrodlo.DodajAtrybutySystemowe(true);
    zrodlo.ZnajdzAtrybut(1)->DictionaryValue = {"a", "b"};
    zrodlo.LiczbaObiektow = 12;
    zrodlo.Nowy = true;
    const auto kopia = KopiujModul(zrodlo);
    EXPECT_NE(kopia->ModulID, zrodlo.ModulID);
    EXPECT_EQ(kopia->Code, zrodlo.Code);
    EXPECT_EQ(kopia->LiczbaObiektow, 12);
    EXPECT_TRUE(kopia->Nowy);
    EXPECT_EQ(NumeryAtrybutow(*kopia), NumeryAtrybutow(zrodlo));
    // Different addresses show that the definitions were copied, not shared. The append below then
    // confirms that the dictionary of the source keeps its two entries.
    EXPECT_NE(kopia->ZnajdzAtrybut(1), zrodlo.ZnajdzAtrybut(1));
    kopia->ZnajdzAtrybut(1)->DictionaryValue << "c";
    EXPECT_EQ(zrodlo.ZnajdzAtrybut(1)->DictionaryValue.size(), 2);
}

TEST_F(ModulItem, DefinitionCopyAndTypeTests) {
    TOpisAtr z(1005, QStringLiteral("Metal"), 80);
    z.Type = QStringLiteral("PRICE");
    z.DictionaryValue = {"złoto", "srebro"};
    z.ComplexAtr2 = 4;
    z.Unique = 1;
    TOpisAtr kopia;
    kopia.Kopiuj(z);
    EXPECT_EQ(kopia.ID, 1005);
    EXPECT_EQ(kopia.DictionaryValue, z.DictionaryValue);
    EXPECT_TRUE(kopia.CzyZlozony());
    EXPECT_TRUE(kopia.CzyUnikalny());
    EXPECT_TRUE(kopia.MaWalute());
    EXPECT_TRUE(kopia.CzyLiczbowy());
    // Copying a definition onto itself must leave it whole, not clear the fields before reading
    // them.
    kopia.Kopiuj(kopia);
    EXPECT_EQ(kopia.Name, QStringLiteral("Metal"));

    TOpisAtr tekst;
    EXPECT_EQ(tekst.Type, QStringLiteral("TEXT"));
    EXPECT_EQ(tekst.Align, QString());
    EXPECT_FALSE(tekst.MaWalute());
    // Attribute 41 has a currency because of its number, although its type is still TEXT.
    tekst.ID = 41;
    EXPECT_TRUE(tekst.MaWalute());
    tekst.Type = QStringLiteral("price");
    EXPECT_FALSE(tekst.CzyPRICE()); // codes compare exactly

    tekst.UstawWyrownanie(2);
    EXPECT_EQ(tekst.Align, QStringLiteral("C"));
    // An index outside the known alignments is ignored and the previous "C" stays.
    tekst.UstawWyrownanie(5);
    EXPECT_EQ(tekst.Align, QStringLiteral("C"));

    // Both kinds of line end are accepted, and the final one does not produce an empty entry.
    // Writing back uses a plain line feed after every entry, so the text returned differs from the
    // one given where that had "\r\n".
    tekst.UstawTekstSlownika(QStringLiteral("a\r\nb\nc\n"));
    EXPECT_EQ(tekst.DictionaryValue, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(tekst.TekstSlownika(), QStringLiteral("a\nb\nc\n"));
}

TEST_F(ModulItem, ImportTemplateDefinition) {
    const auto opis =
        TOpisAtr::ZSzablonuImportu(1010, QStringLiteral("DATE"), QStringLiteral("DATA_W"),
                                   QStringLiteral("Wydano"), QStringLiteral("Druk"), 1);
    // The template gives no width or alignment. Dates come out 120 wide and aligned right, the
    // same alignment the last test expects for DATE.
    EXPECT_EQ(opis->Width, 120);
    EXPECT_EQ(opis->Align, QStringLiteral("R"));
    EXPECT_EQ(opis->ImportCode, QStringLiteral("DATA_W"));
    EXPECT_EQ(opis->ImportPrice, QString());
    EXPECT_EQ(opis->OnList, 1);
    EXPECT_FALSE(opis->Common);
    EXPECT_EQ(opis->ComplexAtr1, -1);
}

TEST(TypyAtrybutow, TheTableAndItsTests) {
    const QStringList kody{"TEXT", "MEMO", "LN", "LR", "TN", "PRICE", "DATE"};
    // An ASSERT, since the loop below relies on there being seven rows.
    ASSERT_EQ(gTypyAtrybutow.Liczba(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(gTypyAtrybutow.Kod(i), kody.at(i));
        // A row stores its own position, so code, row and index must agree both ways; moving a row
        // without changing its stored index fails here.
        EXPECT_EQ(gTypyAtrybutow.Wiersz(i).Indeks, i);
        EXPECT_EQ(gTypyAtrybutow.Indeks(kody.at(i)), i);
    }
    EXPECT_EQ(gTypyAtrybutow.Wiersz(2).Nazwa, QStringLiteral("L. całkowita"));
    // One past the end gives an empty code instead of a failure, and an unknown code has the index
    // -1.
    EXPECT_EQ(gTypyAtrybutow.Kod(7), QString());
    EXPECT_EQ(gTypyAtrybutow.Indeks(QStringLiteral("XYZ")), -1);

    // What the rest of the program may assume about a type. LR alone has decimal places, TN alone
    // has no dictionary, and a choice list belongs to TEXT and DATE. The row OTHER fixes what an
    // unknown code gets: a dictionary and left alignment, with the other properties off.
    struct {
        const char* kod;
        bool tekstowy, memo, dziesietne, listaWyboru, slownik;
        const char* wyrownanie;
    } const przypadki[] = {
        {"TEXT", true, false, false, true, true, "L"},
        {"MEMO", false, true, false, false, true, "L"},
        {"LN", false, false, false, false, true, "R"},
        {"LR", false, false, true, false, true, "R"},
        {"TN", false, false, false, false, false, "C"},
        {"PRICE", false, false, false, false, true, "R"},
        {"DATE", false, false, false, true, true, "R"},
        {"OTHER", false, false, false, false, true, "L"},
    };
    for (const auto& p : przypadki) {
        const QString kod = QLatin1String(p.kod);
        EXPECT_EQ(TypTekstowy(kod), p.tekstowy) << p.kod;
        EXPECT_EQ(TypMemo(kod), p.memo) << p.kod;
        EXPECT_EQ(TypMaMiejscaDziesietne(kod), p.dziesietne) << p.kod;
        EXPECT_EQ(TypMaListeWyboru(kod), p.listaWyboru) << p.kod;
        EXPECT_EQ(TypMaSlownik(kod), p.slownik) << p.kod;
        EXPECT_EQ(TOpisAtr::DomyslneWyrownanie(kod), QLatin1String(p.wyrownanie)) << p.kod;
    }
}
