/*
 * Drives the global gKolumny through reading, writing and listing the column sets kept in one
 * ".columns" file for a type code. A typical test puts text in the file or columns in
 * gKolumny.Kolumny, calls Wczytaj or Zapisz, then compares the columns, the error text in Blad and
 * the raw bytes of the file. Wczytaj and Zapisz find the file through gFolderUstawienia, so the
 * folder has to be set before they are called. The later tests leave the file aside and check the
 * state held in memory for a type code: its current set and its map from column to attribute.
 */
#include "model/Kolumny.h"

#include "TestModelu.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/LimitRozmiaruPliku.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <limits>
#include <ostream>

// Readable failures; internal, so that no other test file's printer can clash with it.
static std::ostream& operator<<(std::ostream& os, const KWColumnItem& k) {
    // Attribute, caption, width is also the order of the braces in the expected values below, so a
    // printed difference can be held against a table row directly.
    return os << "{" << k.Atrybut << ", " << k.Naglowek.toStdString() << ", " << k.Szerokosc << "}";
}

namespace {

using Kolumna = KWColumnItem;

// Gives a test its own temporary settings folder, an empty gKolumny and one type, "MON", with four
// attributes.
class Kolumny : public TestModelu {
protected:
    void SetUp() override {
        TestModelu::SetUp();
        // A fatal failure here ends SetUp and GoogleTest then skips the test body, so no test goes
        // on to write into a folder that does not exist.
        ASSERT_TRUE(m_tmp.isValid());
        // The slash at the end is needed: Plik() joins folder, code and extension by plain
        // concatenation.
        gFolderUstawienia = m_tmp.path() + QStringLiteral("/Ustawienia/");
        ASSERT_TRUE(QDir().mkpath(gFolderUstawienia));
        // gKolumny is global, so columns, current sets and errors would otherwise carry over from
        // one test to the next.
        gKolumny = KW_ColumnsSettings();

        // Definition order differs from number order, and OnList other than 1 counts too.
        auto modul = std::make_unique<KWModulItem>(QStringLiteral("Monety"),
                                                   QStringLiteral("Moneta"), QStringLiteral("MON"));
        // The last argument is OnList. Attributes 1, 1005 and 1002 have it set and make up the
        // default set in that order; 1001 has 0 and appears only when a file names it.
        dodajOpis(*modul, 1, "Nazwa", 200, 1);
        dodajOpis(*modul, 1001, "Kraj", 120, 0);
        dodajOpis(*modul, 1005, "Rok", 80, 1);
        dodajOpis(*modul, 1002, "Stop", 90, 2);
        // Ownership passes to gBaza here; m_modul is kept so that a test can add attributes to the
        // type later.
        m_modul = gBaza->DodajModul(std::move(modul));
    }
    void TearDown() override {
        // Cleared before the base class tears down its part, the reverse of the order in SetUp.
        gKolumny = KW_ColumnsSettings();
        TestModelu::TearDown();
    }

    // Only naLiscie decides whether the attribute belongs to the default set; the width and name
    // given here are what a stored column with an empty caption falls back to.
    static void dodajOpis(KWModulItem& modul, int numer, const char* nazwa, int szerokosc,
                          int naLiscie) {
        auto opis = std::make_unique<TOpisAtr>(numer, QString::fromUtf8(nazwa), szerokosc);
        opis->OnList = naLiscie;
        modul.Atrybuty.Dodaj(std::move(opis));
    }

    // Reads gFolderUstawienia at the time of the call, so it follows a test that changes the
    // folder. The code goes into the name unchanged, so this fits plain codes such as "MON" but
    // not one with a slash in it.
    static QString Plik(const QString& kod = QStringLiteral("MON")) {
        return gFolderUstawienia + kod + QStringLiteral(".columns");
    }


    // Copies the columns out in index order, so that one comparison checks their number, order and
    // content together.
    static QList<KWColumnItem> Wczytane() {
        QList<KWColumnItem> wynik;
        for (int i = 0; i < gKolumny.Kolumny.Liczba(); ++i)
            wynik.append(gKolumny.Kolumny.Element(i));
        return wynik;
    }

    // Dodaj takes the caption first and the attribute second, unlike the braces of KWColumnItem.
    // The old columns are cleared first, because Dodaj appends.
    static void UstawKolumny(const QList<KWColumnItem>& kolumny) {
        gKolumny.Kolumny.Wyczysc();
        for (const KWColumnItem& k : kolumny)
            gKolumny.Kolumny.Dodaj(k.Naglowek, k.Atrybut, k.Szerokosc);
    }

    // Hidden entries are listed too, so a temporary file left behind by a save would show up in
    // the comparison.
    static QStringList PlikiFolderu(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Removes the folder and its content when the fixture is destroyed, which is after TearDown.
    QTemporaryDir m_tmp;
    // Not owned; valid as long as gBaza keeps the type.
    KWModulItem* m_modul = nullptr;
};

// The leading column belongs to no attribute, hence -1. It is put in front when a set is loaded
// and left out when one is saved, so it does not appear in the file texts below.
const Kolumna kLP{-1, QStringLiteral("LP"), 50};
const Kolumna kNazwa{1, QStringLiteral("Nazwa"), 200};
const Kolumna kRok{1005, QStringLiteral("Rok"), 80};
const Kolumna kStop{1002, QStringLiteral("Stop"), 90};
// Definition order, not number order: 1005 stands before 1002.
const QList<Kolumna> kDomyslne{kLP, kNazwa, kRok, kStop};

TEST_F(Kolumny, LoadingFollowsTheFileOrFallsBackToTheDefaultSet) {
    // A line reads attribute=width,caption and is split at the first comma, so "1001=60,Kraj,
    // region" gives width 60 and the caption "Kraj, region". Attribute 2000 is not among those of
    // the type.
    const QByteArray plikRobocze = "[Default]\nSetName=Robocze\n"
                                   "[Robocze]\n1005=70,Rok bicia\n1=300,\n2000=75,Stary\n"
                                   "1001=60,Kraj, region\n"
                                   "[*]\n1001=110,Kraj\n";
    // The set "Robocze" of that file as it is read.
    const QList<Kolumna> robocze{kLP,
                                 {1005, QStringLiteral("Rok bicia"), 70},
                                 kNazwa,
                                 {2000, QStringLiteral("Stary"), 75},
                                 {1001, QStringLiteral("Kraj, region"), 60}};
    struct Przypadek {
        const char* opis;
        const char* plik; // nullptr: no file
        const char* zestaw;
        // When true, the set named in the [Default] section is loaded instead of zestaw: asking
        // for "*" on the file above gives "Robocze".
        bool domyslny;
        bool wynik;
        // For a failing row these are the columns read before the bad line. With "1=200",
        // "abc=80", "1005=80" only LP and 1 remain, and 1005 is not reached.
        QList<Kolumna> kolumny;
        // Loading a set by name leaves it at "*", even when that set was found; it changes only
        // when the default was asked for.
        const char* biezacy; // the type's current set afterwards
    };
    const Przypadek przypadki[] = {
        {"no file: LP and the OnList attributes in definition order", nullptr, "*", false, true,
         kDomyslne, "*"},
        {"a set is read in key order; an empty caption takes the definition's name and width, "
         "an attribute the type lost keeps what was stored, a caption may hold commas",
         plikRobocze.constData(), "Robocze", false, true, robocze, "*"},
        {"set names ignore letter case", plikRobocze.constData(), "ROBOCZE", false, true, robocze,
         "*"},
        {"a set the file does not hold: \"*\" from the file, and \"*\" becomes current",
         plikRobocze.constData(),
         "Inne",
         false,
         true,
         {kLP, {1001, QStringLiteral("Kraj"), 110}},
         "*"},
        {"the file's default set becomes current", plikRobocze.constData(), "*", true, true,
         robocze, "Robocze"},
        {"no default named: \"*\"",
         "[*]\n1=150,N\n",
         "Robocze",
         true,
         true,
         {kLP, {1, QStringLiteral("N"), 150}},
         "*"},
        {"a default naming a missing set: \"*\"", "[Default]\nSetName=Brak\n", "", true, true,
         kDomyslne, "*"},
        {"a set without keys: the OnList attributes", "[Puste]\n; nic\n", "Puste", false, true,
         kDomyslne, "*"},
        {"blanks around numbers are read",
         "[A]\n 1 = 210 ,Nazwa \n+1005=-5,Rok\n",
         "A",
         false,
         true,
         {kLP, {1, QStringLiteral("Nazwa"), 210}, {1005, QStringLiteral("Rok"), -5}},
         "*"},
        {"a key that is no number stops the loading; what came before stays",
         "[A]\n1=200,Nazwa\nabc=80,Rok\n1005=80,Rok\n",
         "A",
         false,
         false,
         {kLP, kNazwa},
         "*"},
        {"a hexadecimal key is no number either",
         "[A]\n0x10=80,Rok\n",
         "A",
         false,
         false,
         {kLP},
         "*"},
        {"a width that is no number",
         "[A]\n1005=80,Rok\n1=szeroka,Nazwa\n",
         "A",
         false,
         false,
         {kLP, {1005, QStringLiteral("Rok"), 80}},
         "*"},
        {"a value without a comma has no width", "[A]\n1=200\n", "A", false, false, {kLP}, "*"},
        {"a width beyond int", "[A]\n1=99999999999,Nazwa\n", "A", false, false, {kLP}, "*"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The result is ignored, since there may be no file to remove. Without this, a row that
        // expects no file would read the one of the row before.
        QFile::remove(Plik());
        if (p.plik)
            ZapiszBajty(Plik(), p.plik);
        // Puts the current set back to "*"; otherwise "Robocze" from an earlier row could stay and
        // hide a wrong result.
        gKolumny = KW_ColumnsSettings();

        EXPECT_EQ(gKolumny.Wczytaj(QStringLiteral("MON"), QString::fromUtf8(p.zestaw), p.domyslny),
                  p.wynik);
        EXPECT_EQ(Wczytane(), p.kolumny);
        EXPECT_EQ(gKolumny.NazwaZestawu(QStringLiteral("MON")), QString::fromUtf8(p.biezacy));
        // Blad is empty exactly when the loading succeeded.
        EXPECT_EQ(gKolumny.Blad().isEmpty(), p.wynik) << gKolumny.Blad().toStdString();
        if (!p.wynik) {
            EXPECT_TRUE(gKolumny.Blad().contains(u"uszkodzony")) << gKolumny.Blad().toStdString();
        }
        // Loading never writes.
        EXPECT_EQ(CzytajBajty(Plik()), p.plik ? QByteArray(p.plik) : QByteArray("<brak pliku>"));
    }
}

TEST_F(Kolumny, SavingWritesTheSetInColumnOrderAndMakesItTheDefault) {
    UstawKolumny({kLP, kNazwa, kRok});
    ASSERT_TRUE(gKolumny.Zapisz(QStringLiteral("MON"), QStringLiteral("Robocze")))
        << gKolumny.Blad().toStdString();
    EXPECT_TRUE(gKolumny.Blad().isEmpty());
    // LP is missing from the text, and [Default] follows the set because the file was new.
    EXPECT_EQ(CzytajBajty(Plik()),
              QByteArray("[Robocze]\n1=200,Nazwa\n1005=80,Rok\n[Default]\nSetName=Robocze\n"));

    // Saving again replaces the whole set, not key by key; other sets and comments stay, and
    // the caption's commas and Polish letters come back as they went.
    ZapiszBajty(Plik(), "; ręcznie\n[*]\n1001=110,Kraj\n" + CzytajBajty(Plik()));
    // The last column has no caption and width 10. It is written as "1=10," but comes back below
    // as "Nazwa" with 200, since an empty caption takes both from the definition.
    UstawKolumny({kLP, {1002, QStringLiteral("Stop, próba"), 95}, {1, QString(), 10}});
    ASSERT_TRUE(gKolumny.Zapisz(QStringLiteral("MON"), QStringLiteral("Robocze")));
    UstawKolumny({kLP, {1001, QStringLiteral("Kraj"), 60}});
    ASSERT_TRUE(gKolumny.Zapisz(QStringLiteral("MON"), QStringLiteral("Drugi")));
    // [Default] stays in place with only its value changed, while a replaced set moves to the end:
    // [Robocze] now stands after [Default], without its old keys 1=200 and 1005=80.
    EXPECT_EQ(CzytajBajty(Plik()), QByteArray("; ręcznie\n[*]\n1001=110,Kraj\n"
                                              "[Default]\nSetName=Drugi\n"
                                              "[Robocze]\n1002=95,Stop, próba\n1=10,\n"
                                              "[Drugi]\n1001=60,Kraj\n"));

    // A fresh state, so what is compared next can only come from the file.
    gKolumny = KW_ColumnsSettings();
    ASSERT_TRUE(gKolumny.Wczytaj(QStringLiteral("MON"), QStringLiteral("Robocze"), false));
    EXPECT_EQ(Wczytane(), (QList<Kolumna>{kLP, {1002, QStringLiteral("Stop, próba"), 95}, kNazwa}));
    // The name may be empty when the default is asked for. The last save was "Drugi", so that is
    // the default, although "Robocze" was loaded in between.
    ASSERT_TRUE(gKolumny.Wczytaj(QStringLiteral("MON"), QString(), true));
    EXPECT_EQ(gKolumny.NazwaZestawu(QStringLiteral("MON")), "Drugi");
}

TEST_F(Kolumny, AFailedSaveKeepsTheOldFileAndSaysSo) {
    UstawKolumny({kLP, kNazwa});
    ASSERT_TRUE(gKolumny.Zapisz(QStringLiteral("MON"), QStringLiteral("Robocze")));
    // This is 48 bytes, and its size becomes the limit below; the new set has a caption of 300
    // letters alone and cannot fit.
    const QByteArray przed = CzytajBajty(Plik());

    // Room for a file of the old size: one write of the whole set fails, while a set written
    // key by key would leave the file with the old set gone and part of the new one.
    UstawKolumny({kLP, {1001, QString(300, u'x'), 120}, kRok});
    // Both start with the value that fails the test. They are checked after the block, so no
    // assertion is reported while the limit object exists.
    bool limitUstawiony = false;
    bool zapisano = true;
    {
        LimitRozmiaruPliku limit(static_cast<rlim_t>(przed.size()));
        limitUstawiony = limit.Ustawiony();
        zapisano = gKolumny.Zapisz(QStringLiteral("MON"), QStringLiteral("Robocze"));
    }
    ASSERT_TRUE(limitUstawiony);
    EXPECT_FALSE(zapisano);
    EXPECT_TRUE(gKolumny.Blad().startsWith(u"Nie można zapisać pliku"))
        << gKolumny.Blad().toStdString();
    EXPECT_EQ(CzytajBajty(Plik()), przed);
    // Nothing but the old file remains, so a failed save leaves no partial file beside it.
    EXPECT_EQ(PlikiFolderu(gFolderUstawienia), QStringList{"MON.columns"});

    // A folder that is not there is a failure too, not a silent success.
    gFolderUstawienia = m_tmp.path() + QStringLiteral("/Brak/");
    EXPECT_FALSE(gKolumny.Zapisz(QStringLiteral("MON"), QStringLiteral("Robocze")));
    EXPECT_FALSE(gKolumny.Blad().isEmpty());
    // Saving does not create the settings folder.
    EXPECT_FALSE(QFileInfo::exists(gFolderUstawienia));
}

TEST_F(Kolumny, AFileThatCannotBeReadIsReportedAndNeverOverwritten) {
    // A folder in the file's place cannot be read, even by root.
    ASSERT_TRUE(QDir().mkpath(Plik()));
    EXPECT_FALSE(gKolumny.Wczytaj(QStringLiteral("MON"), QStringLiteral("*"), true));
    // The default set is still filled in, so there are columns to show despite the error. A
    // damaged file differs: there the columns read so far are kept.
    EXPECT_EQ(Wczytane(), kDomyslne);
    EXPECT_FALSE(gKolumny.Blad().isEmpty());

    UstawKolumny({kLP, kNazwa});
    EXPECT_FALSE(gKolumny.Zapisz(QStringLiteral("MON"), QStringLiteral("Robocze")));
    EXPECT_FALSE(gKolumny.Blad().isEmpty());
    EXPECT_TRUE(QFileInfo(Plik()).isDir());
}

TEST_F(Kolumny, SetNamesThatWouldNotComeBackFromTheFileAreRefused) {
    const QByteArray przed = "[Default]\nSetName=Robocze\n[Robocze]\n1=200,Nazwa\n";
    UstawKolumny({kLP, kRok});
    // Blanks at either end, "]" anywhere, a line break, or ";" or "[" at the start are refused. So
    // is "Default" in any letter case, because it would meet the section that holds the default's
    // name.
    const char* const zle[] = {"",     " Robocze", "Robocze ", "a]b",     "[x]",    "a\nb",
                               "a\rb", ";x",       "[x",       "Default", "dEFAULT"};
    for (const char* nazwa : zle) {
        SCOPED_TRACE(nazwa);
        // Written anew for each name, so a file spoiled by one of them cannot affect the check of
        // the next.
        ZapiszBajty(Plik(), przed);
        EXPECT_FALSE(KW_ColumnsSettings::PoprawnaNazwaZestawu(QString::fromUtf8(nazwa)));
        EXPECT_FALSE(gKolumny.Zapisz(QStringLiteral("MON"), QString::fromUtf8(nazwa)));
        EXPECT_TRUE(gKolumny.Blad().contains(u"nazwie")) << gKolumny.Blad().toStdString();
        EXPECT_EQ(CzytajBajty(Plik()), przed);
    }

    // Names that look odd but survive the file are kept as given.
    const char* const dobre[] = {"*", "Moje; kolumny", "a[b", "Zestaw=1", "Żółte (2)", "x;"};
    for (const char* nazwa : dobre) {
        SCOPED_TRACE(nazwa);
        const QString n = QString::fromUtf8(nazwa);
        ASSERT_TRUE(gKolumny.Zapisz(QStringLiteral("MON"), n)) << gKolumny.Blad().toStdString();
        // Emptied so that the columns compared below are those read from the file, not the ones
        // just saved.
        gKolumny.Kolumny.Wyczysc();
        ASSERT_TRUE(gKolumny.Wczytaj(QStringLiteral("MON"), QString(), true));
        EXPECT_EQ(gKolumny.NazwaZestawu(QStringLiteral("MON")), n);
        EXPECT_EQ(Wczytane(), (QList<Kolumna>{kLP, kRok}));
        gKolumny.WczytajNazwyZestawow(QStringLiteral("MON"));
        EXPECT_TRUE(gKolumny.Zestawy.contains(n));
    }
}

TEST_F(Kolumny, ATypeCodeNeverLeadsOutOfTheSettingsFolder) {
    const QString kod = QStringLiteral("../x");
    UstawKolumny({kLP, kNazwa});
    ASSERT_TRUE(gKolumny.Zapisz(kod, QStringLiteral("A"))) << gKolumny.Blad().toStdString();
    // The parent folder must still hold nothing but the settings folder; a file "x.columns" here
    // would mean that ".." was followed.
    EXPECT_EQ(PlikiFolderu(m_tmp.path()), QStringList{"Ustawienia"});
    EXPECT_EQ(PlikiFolderu(gFolderUstawienia), QStringList{".._x.columns"});

    gKolumny.Kolumny.Wyczysc();
    ASSERT_TRUE(gKolumny.Wczytaj(kod, QString(), true));
    EXPECT_EQ(gKolumny.NazwaZestawu(kod), "A");
    EXPECT_EQ(Wczytane(), (QList<Kolumna>{kLP, kNazwa}));
    // Only the file name is altered, the slash becoming "_"; the state in memory is kept under the
    // code as given.
    EXPECT_EQ(gKolumny.ZestawZbioru(kod).Kod, kod);
}

TEST_F(Kolumny, NoMoreColumnsThanTheColumnMapHolds) {
    QByteArray plik = "[Duzy]\n";
    for (int i = 0; i < 150; ++i)
        plik += QByteArray::number(2000 + i) + "=40,K" + QByteArray::number(i) + "\n";
    plik += "zle=1,x\n"; // past the limit: never read, so no error either
    ZapiszBajty(Plik(), plik);
    ASSERT_TRUE(gKolumny.Wczytaj(QStringLiteral("MON"), QStringLiteral("Duzy"), false))
        << gKolumny.Blad().toStdString();
    // The limit counts LP. Of the 150 keys, 2000 to 2149, only the first 98 are taken, so the last
    // column, index 98, is 2097.
    ASSERT_EQ(gKolumny.Kolumny.Liczba(), KW_ColumnsSettings::MaksKolumn);
    EXPECT_EQ(KW_ColumnsSettings::MaksKolumn, 99);
    EXPECT_EQ(gKolumny.Kolumny.Element(0), kLP);
    EXPECT_EQ(gKolumny.Kolumny.Element(98), (Kolumna{2097, QStringLiteral("K97"), 40}));
    // An index outside the list gives an empty item instead of an error.
    EXPECT_EQ(gKolumny.Kolumny.Element(99), Kolumna{});
    EXPECT_EQ(gKolumny.Kolumny.Element(-1), Kolumna{});

    // The default set of a type with very many OnList attributes is held to the same limit.
    for (int i = 0; i < 120; ++i)
        dodajOpis(*m_modul, 3000 + i, "A", 30, 1);
    // LP, the three attributes from SetUp and these 120 would make 124 columns.
    ASSERT_TRUE(gKolumny.Wczytaj(QStringLiteral("MON"), QStringLiteral("*"), false));
    EXPECT_EQ(gKolumny.Kolumny.Liczba(), KW_ColumnsSettings::MaksKolumn);

    // The map: 0..99 are kept, anything outside is ignored on writing and -1 on reading.
    const QString kod = QStringLiteral("MON");
    // Positions not written yet read as -1, the same answer as for a position outside the map.
    for (int k : {0, 1, 99})
        EXPECT_EQ(gKolumny.AtrybutKolumny(kod, k), -1);
    gKolumny.UstawAtrybutKolumny(kod, 1, 1005);
    gKolumny.UstawAtrybutKolumny(kod, 99, 1002);
    for (int k : {-1, 100, 150, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
        gKolumny.UstawAtrybutKolumny(kod, k, 7);
    EXPECT_EQ(gKolumny.AtrybutKolumny(kod, 1), 1005);
    EXPECT_EQ(gKolumny.AtrybutKolumny(kod, 99), 1002);
    for (int k : {-1, 100, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
        EXPECT_EQ(gKolumny.AtrybutKolumny(kod, k), -1);
    // 7 is written only by the calls outside the range, so finding it anywhere would mean that one
    // of them reached a real position.
    const auto& mapa = gKolumny.ZestawZbioru(kod).AtrybutyKolumn;
    EXPECT_EQ(std::count(mapa.begin(), mapa.end(), 7), 0);
}

TEST_F(Kolumny, SetNamesOfAFile) {
    struct Przypadek {
        const char* plik; // nullptr: no file
        QStringList nazwy;
    };
    // "*" comes first even when the file lacks it or is missing, and the [Default] section is left
    // out in any letter case. Polish order puts "Łódź" after "Lato" and before "zeta".
    const Przypadek przypadki[] = {
        {"[Default]\nSetName=*\n[Robocze]\n1=1,a\n[*]\n", {"*", "Robocze"}},
        {"[Default]\nSetName=Robocze\n[Robocze]\n1=1,a\n", {"*", "Robocze"}},
        {nullptr, {"*"}},
        // Polish order, letter case ignored, each name once (its first spelling).
        {"[zeta]\n[Łódź]\n[Alfa]\n[default]\n[ALFA]\n[Lato]\n[*]\n",
         {"*", "Alfa", "Lato", "Łódź", "zeta"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.plik ? p.plik : "no file");
        QFile::remove(Plik());
        if (p.plik)
            ZapiszBajty(Plik(), p.plik);
        // An old entry that must vanish: the list is replaced, not added to.
        gKolumny.Zestawy = QStringList{"stare"};
        gKolumny.WczytajNazwyZestawow(QStringLiteral("MON"));
        EXPECT_EQ(gKolumny.Zestawy, p.nazwy);
    }
}

TEST_F(Kolumny, EachTypeCodeHasOneStateOfItsOwn) {
    // Asking for an unknown code creates its item, with "*" as the current set and 100 map
    // positions at -1.
    KWZestawItem& mon = gKolumny.ZestawZbioru(QStringLiteral("MON"));
    EXPECT_EQ(mon.Kod, "MON");
    EXPECT_EQ(mon.Zestaw, "*");
    EXPECT_EQ(std::count(mon.AtrybutyKolumn.begin(), mon.AtrybutyKolumn.end(), -1), 100);
    // The same address shows that a second request finds the item instead of adding another.
    EXPECT_EQ(&gKolumny.ZestawZbioru(QStringLiteral("MON")), &mon);

    // Letter case counts in codes; items are never moved while others are added.
    gKolumny.UstawZestaw(QStringLiteral("mon"), QStringLiteral("Małe"));
    for (int i = 0; i < 50; ++i)
        gKolumny.ZestawZbioru(QString::number(i));
    EXPECT_EQ(gKolumny.NazwaZestawu(QStringLiteral("MON")), "*");
    EXPECT_EQ(gKolumny.NazwaZestawu(QStringLiteral("mon")), "Małe");
    // "MON", "mon" and the fifty numbers make 52.
    EXPECT_EQ(gKolumny.ZestawyZbiorow.size(), 52u);
    EXPECT_EQ(gKolumny.ZestawyZbiorow.front().get(), &mon);
    EXPECT_EQ(gKolumny.ZestawyZbiorow[1]->Kod, "mon");

    // Reading the map of an unknown type adds nothing.
    EXPECT_EQ(gKolumny.AtrybutKolumny(QStringLiteral("NOWY"), 3), -1);
    EXPECT_EQ(gKolumny.ZestawyZbiorow.size(), 52u);

    // Moved whole (as a reset does): the moved state still finds its own items.
    KW_ColumnsSettings inne;
    inne.UstawAtrybutKolumny(QStringLiteral("KS"), 3, 7);
    // The old items are replaced here, so the reference mon is not used any more.
    gKolumny = std::move(inne);
    EXPECT_EQ(gKolumny.ZestawyZbiorow.size(), 1u);
    EXPECT_EQ(gKolumny.AtrybutKolumny(QStringLiteral("KS"), 3), 7);
    EXPECT_EQ(gKolumny.AtrybutKolumny(QStringLiteral("MON"), 3), -1);
    // Writing must find the moved item by its code; if the lookup missed it, a second "KS" would
    // appear and the size would be 2.
    gKolumny.UstawAtrybutKolumny(QStringLiteral("KS"), 4, 8);
    EXPECT_EQ(gKolumny.ZestawyZbiorow.size(), 1u);
    EXPECT_EQ(gKolumny.ZestawyZbiorow.front()->AtrybutyKolumn[4], 8);
}

} // namespace
