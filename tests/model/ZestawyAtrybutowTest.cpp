#include "model/ZestawyAtrybutow.h"

#include "TestModelu.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/LimitRozmiaruPliku.h"
#include "fakes/PlikiTestowe.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

class ZestawyAtrybutowPlik : public TestModelu {
protected:
    // The base set-up runs first and the global is replaced after it. The path ends with a slash
    // because the file name is simply appended to it.
    void SetUp() override {
        TestModelu::SetUp();
        ASSERT_TRUE(m_tmp.isValid());
        gFolderUstawienia = m_tmp.path() + QStringLiteral("/Ustawienia/");
        ASSERT_TRUE(QDir().mkpath(gFolderUstawienia));
    }
    // Reads the global at the time of the call, so the path is right only once SetUp has run.
    static QString Plik() { return gFolderUstawienia + QStringLiteral("MON.set"); }
    QTemporaryDir m_tmp;
};

TEST_F(ZestawyAtrybutowPlik, WritesASetAndTheListInTheirKeyOrderWithPolishNames) {
    ZainstalowanaInterakcjaTestowa rozmowa;
    ZestawyAtrybutow zestawy(QStringLiteral("MON"));
    EXPECT_TRUE(zestawy.NazwyZestawow().isEmpty());
    const QList<WpisZestawuAtrybutow> wpisy{{QStringLiteral("Średnica"), "120", "1001"},
                                            {QStringLiteral("Żeton/Łączna"), "80", "1002"}};
    // The second argument becomes the set's own section, the third the complete list of names for
    // [Dataset]. "*" goes into the list although no section is written for it.
    ASSERT_TRUE(zestawy.ZapiszZestaw(QStringLiteral("Podgląd"), wpisy,
                                     {QStringLiteral("*"), QStringLiteral("Podgląd")}));
    // Entries are numbered from 1 and each writes Name, Width, Code in that order. The slash and
    // the Polish letters stay unescaped in UTF-8.
    EXPECT_EQ(QString::fromUtf8(CzytajBajty(Plik())),
              QStringLiteral("[Podgląd]\nCount=2\nName_1=Średnica\nWidth_1=120\nCode_1=1001\n"
                             "Name_2=Żeton/Łączna\nWidth_2=80\nCode_2=1002\n"
                             "[Dataset]\nCount=2\nSet_1=*\nSet_2=Podgląd\n"));

    // A fresh object has to parse the file, so these checks do not rest on what the writing object
    // remembers.
    const ZestawyAtrybutow odczyt(QStringLiteral("MON"));
    EXPECT_EQ(odczyt.NazwyZestawow(), (QStringList{"*", QStringLiteral("Podgląd")}));
    // Sections are found whatever the case of the name.
    EXPECT_TRUE(odczyt.MaSekcje(QStringLiteral("PODGLĄD")));
    EXPECT_EQ(odczyt.Wpisy(QStringLiteral("Podgląd")), wpisy);
    EXPECT_TRUE(rozmowa->bledy.isEmpty());
}

TEST_F(ZestawyAtrybutowPlik, ReadersGoByCountWithTheirDefaults) {
    // The list has holes on purpose: Set_2 is empty, Set_3 is absent and Set_5 lies past Count=4,
    // which leaves A and C.
    ZapiszBajty(Plik(), "[Dataset]\nCount=4\nSet_1=A\nSet_2=\nSet_4=C\nSet_5=Ukryty\n"
                        "[A]\nCount=2\nCode_1=7\nName_3=stary\nCode_3=9\n"
                        "[C]\nCode_1=7\n");
    const ZestawyAtrybutow zestawy(QStringLiteral("MON"));
    // Empty and missing names are skipped; what lies beyond "Count" is not listed.
    EXPECT_EQ(zestawy.NazwyZestawow(), (QStringList{"A", "C"}));
    // Count=2 gives two entries even though the second has no keys at all. A missing width reads
    // as "100", a missing name or code as empty, and the keys numbered 3 are ignored.
    EXPECT_EQ(
        zestawy.Wpisy(QStringLiteral("A")),
        (QList<WpisZestawuAtrybutow>{{QString(), "100", "7"}, {QString(), "100", QString()}}));
    // A section without "Count" is an empty set; a missing one has no entries either.
    EXPECT_TRUE(zestawy.MaSekcje(QStringLiteral("C")));
    EXPECT_TRUE(zestawy.Wpisy(QStringLiteral("C")).isEmpty());
    EXPECT_FALSE(zestawy.MaSekcje(QStringLiteral("B")));
}

TEST_F(ZestawyAtrybutowPlik, CreatingAddsAnEmptySetOnceAtTheEndOfTheList) {
    ZapiszBajty(Plik(), "[Dataset]\nCount=1\nSet_1=A\n[A]\nCount=1\nCode_1=7\n");
    ZestawyAtrybutow zestawy(QStringLiteral("MON"));
    // The name is appended inside the existing [Dataset], where Count goes from 1 to 2, while the
    // new section goes to the end of the file with Count=0.
    ASSERT_TRUE(zestawy.UtworzZestaw(QStringLiteral("Podgląd")));
    const QByteArray poUtworzeniu = CzytajBajty(Plik());
    EXPECT_EQ(QString::fromUtf8(poUtworzeniu),
              QStringLiteral("[Dataset]\nCount=2\nSet_1=A\nSet_2=Podgląd\n[A]\nCount=1\nCode_1=7\n"
                             "[Podgląd]\nCount=0\n"));
    // A name that exists already, in whatever case, counts as success and must not change a byte;
    // otherwise the list would gain a duplicate.
    EXPECT_TRUE(zestawy.UtworzZestaw(QStringLiteral("podgląd")));
    EXPECT_TRUE(zestawy.UtworzZestaw(QStringLiteral("A")));
    EXPECT_EQ(CzytajBajty(Plik()), poUtworzeniu);
}

TEST_F(ZestawyAtrybutowPlik, DeletingClosesUpTheListAndSparesASetWithoutSection) {
    ZapiszBajty(Plik(), "[Dataset]\nCount=4\nSet_1=*\nSet_2=A\nSet_3=B\nSet_4=C\n"
                        "[A]\nCount=0\n[B]\nCount=0\n[C]\nCount=0\n");
    ZestawyAtrybutow zestawy(QStringLiteral("MON"));
    const QStringList lista{"*", "A", "B", "C"};
    // The caller supplies the current list. The lower-case "b" must remove both the section [B]
    // and the entry "B".
    ASSERT_TRUE(zestawy.UsunZestaw(QStringLiteral("b"), lista));
    // C moves from place 3+1 to place 3 and Count drops to 3. The old Set_4=C stays in the file
    // but lies beyond Count, so readers do not list it.
    EXPECT_EQ(CzytajBajty(Plik()), QByteArray("[Dataset]\nCount=3\nSet_1=*\nSet_2=A\nSet_3=C\n"
                                              "Set_4=C\n[A]\nCount=0\n[C]\nCount=0\n"));
    EXPECT_EQ(ZestawyAtrybutow(QStringLiteral("MON")).NazwyZestawow(),
              (QStringList{"*", "A", "C"}));
    // "*" is listed but has no section: the file stays as it is.
    const QByteArray przed = CzytajBajty(Plik());
    EXPECT_TRUE(zestawy.UsunZestaw(QStringLiteral("*"), {"*", "A", "C"}));
    EXPECT_EQ(CzytajBajty(Plik()), przed);
}

TEST_F(ZestawyAtrybutowPlik, AFailedWriteIsShownAndLeavesTheFileAsItWas) {
    ZapiszBajty(Plik(), "[Dataset]\nCount=1\nSet_1=A\n[A]\nCount=0\n");
    const QByteArray przed = CzytajBajty(Plik());
    ZainstalowanaInterakcjaTestowa rozmowa;
    ZestawyAtrybutow zestawy(QStringLiteral("MON"));
    // Both results are carried out of the block so that they are judged after the size limit has
    // gone out of scope.
    bool limitUstawiony = false;
    bool zapisano = true;
    {
        // The limit equals the present size, and the content with one more entry is longer, so the
        // write cannot complete.
        LimitRozmiaruPliku limit(static_cast<rlim_t>(przed.size()));
        limitUstawiony = limit.Ustawiony();
        zapisano = zestawy.ZapiszZestaw(QStringLiteral("A"),
                                        {{QStringLiteral("Średnica"), "120", "1001"}}, {"A"});
    }
    ASSERT_TRUE(limitUstawiony);
    EXPECT_FALSE(zapisano);
    ASSERT_EQ(rozmowa->bledy.size(), 1);
    EXPECT_EQ(rozmowa->bledy[0].tytul, QStringLiteral("Zestawy atrybutów"));
    EXPECT_TRUE(rozmowa->bledy[0].tekst.contains(Plik()));
    EXPECT_EQ(CzytajBajty(Plik()), przed);
    // Memory follows the file, not the refused write.
    EXPECT_TRUE(zestawy.Wpisy(QStringLiteral("A")).isEmpty());
}

struct PrzypadekNazwy {
    const char* opis;
    QString nazwa;
    bool poprawna;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Failures then show the description instead of raw bytes.
void PrintTo(const PrzypadekNazwy& p, std::ostream* os) {
    *os << p.opis;
}

class NazwaZestawuAtrybutow : public ::testing::TestWithParam<PrzypadekNazwy> {};

TEST_P(NazwaZestawuAtrybutow, OnlyNamesThatReadBackAsTheyAreAreAccepted) {
    EXPECT_EQ(ZestawyAtrybutow::PoprawnaNazwa(GetParam().nazwa), GetParam().poprawna);
}

// "Dataset" is refused in any case because that section holds the list of names. The descriptions
// become test names, so they must be unique and made of ASCII letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Nazwy, NazwaZestawuAtrybutow,
    ::testing::Values(PrzypadekNazwy{"Polska", QStringLiteral("Podgląd źródeł"), true},
                      PrzypadekNazwy{"Gwiazdka", QStringLiteral("*"), true},
                      PrzypadekNazwy{"Pusta", QString(), false},
                      PrzypadekNazwy{"ListaNazw", QStringLiteral("Dataset"), false},
                      PrzypadekNazwy{"ListaNazwMalymi", QStringLiteral("dataSET"), false},
                      PrzypadekNazwy{"Nawias", QStringLiteral("a]b"), false},
                      PrzypadekNazwy{"KoniecWiersza", QStringLiteral("a\nb"), false},
                      PrzypadekNazwy{"Srednik", QStringLiteral(";a"), false},
                      PrzypadekNazwy{"NawiasNaPoczatku", QStringLiteral("[a"), false},
                      PrzypadekNazwy{"Odstep", QStringLiteral(" a"), false}),
    [](const auto& info) { return std::string(info.param.opis); });

} // namespace
