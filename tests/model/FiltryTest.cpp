#include "model/Filtry.h"

#include "TestModelu.h"
#include "fakes/LimitRozmiaruPliku.h"
#include "platform/PlikIni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>

namespace {

static_assert(std::is_default_constructible_v<KWFiltry> && std::is_move_assignable_v<KWFiltry>,
              "gFiltry is reset by assigning a new list");

class Filtry : public TestModelu {
protected:
    void SetUp() override {
        TestModelu::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        gFolderUstawienia = m_folder.path() + u'/';
        gFiltry = KWFiltry();
        gFiltry.Plik = gFolderUstawienia + QStringLiteral("all.filters");
    }
    void TearDown() override {
        gFiltry = KWFiltry();
        TestModelu::TearDown();
    }

    void ZapiszPlik(const QByteArray& tresc) {
        QFile f(gFiltry.Plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(tresc), tresc.size());
    }
    QByteArray CzytajPlik() const {
        QFile f(gFiltry.Plik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // What a list made afresh of gFiltry's filters writes (into a file of its own).
    QByteArray ZapisanyOdNowa() const {
        KWFiltry swiezy;
        swiezy.Plik = gFolderUstawienia + QStringLiteral("swiezy.filters");
        for (int i = 0; i < gFiltry.Liczba(); ++i)
            swiezy.Dodaj(gFiltry.Filtr(i));
        EXPECT_TRUE(swiezy.Zapisz());
        QFile f(swiezy.Plik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A copy of the first filter, named "Dodany", at the end of the list.
    static void DodajKopiePierwszego() {
        KWFiltr f = gFiltry.Filtr(0);
        f.Nazwa = QStringLiteral("Dodany");
        gFiltry.Dodaj(f);
    }
    static QStringList Nazwy() {
        QStringList nazwy;
        for (int i = 0; i < gFiltry.Liczba(); ++i)
            nazwy << gFiltry.Filtr(i).Nazwa;
        return nazwy;
    }

    QTemporaryDir m_folder;
};

const QStringList kDomyslne{"Zdjęcia - Tak", "Zdjęcia - Nie", "Dokumenty - Tak", "Dokumenty - Nie"};

TEST_F(Filtry, NoFileGivesTheFourDefaultsAndCreatesNothing) {
    gFiltry.Zmieniony = true;
    gFiltry.Wczytaj();
    EXPECT_EQ(Nazwy(), kDomyslne);
    EXPECT_FALSE(gFiltry.Zmieniony);
    EXPECT_FALSE(QFile::exists(gFiltry.Plik));
    const int zdjecia[] = {1, 2, 0, 0};
    const int dokumenty[] = {0, 0, 1, 2};
    for (int i = 0; i < 4; ++i) {
        const KWFiltr f = gFiltry.Filtr(i);
        EXPECT_EQ(f.Modul, "ALL");
        EXPECT_EQ(f.Zdjecia, zdjecia[i]);
        EXPECT_EQ(f.Dokumenty, dokumenty[i]);
        EXPECT_EQ(f.Kol1, -1);
        EXPECT_EQ(f.Oper1, 0);
    }

    // A file without sections, and no file named at all, alike.
    ZapiszPlik("; komentarz\n\n");
    gFiltry.Wczytaj();
    EXPECT_EQ(Nazwy(), kDomyslne);
    gFiltry.Plik.clear();
    gFiltry.Wczytaj();
    EXPECT_EQ(Nazwy(), kDomyslne);
    EXPECT_FALSE(gFiltry.Zapisz());
}

TEST_F(Filtry, SectionsLoadSortedWithoutRegardToCaseAndOnceEach) {
    ZapiszPlik("[b]\nModul=MON\n[A]\nKol1=5\n[c]\nZdjecia=1\n[ł]\n[Z]\n[B]\nModul=KS\n");
    gFiltry.Wczytaj();
    EXPECT_EQ(Nazwy(), (QStringList{"A", "b", "c", "ł", "Z"})); // Polish order: ł after l
    EXPECT_EQ(gFiltry.Filtr(1).Modul, "MON");                   // the first "b" counts
    EXPECT_FALSE(gFiltry.Zmieniony);
}

TEST_F(Filtry, MissingKeysTakeTheirDefaults) {
    ZapiszPlik("[Tylko typ]\nModul=MON\n"
               "[Bez typu]\nKol2=7\nOper2=8\nWar2=x\n"
               "[Złe liczby]\nModul=\nKol1=abc\nOper1=2,5\nZdjecia=tak\nTransakcje=2\n");
    gFiltry.Wczytaj();
    ASSERT_EQ(Nazwy(), (QStringList{"Bez typu", "Tylko typ", "Złe liczby"}));

    const KWFiltr tylkoTyp = gFiltry.Filtr(1);
    EXPECT_EQ(tylkoTyp.Modul, "MON");
    EXPECT_EQ(std::tie(tylkoTyp.Kol1, tylkoTyp.Kol2, tylkoTyp.Kol3, tylkoTyp.Kol4),
              std::make_tuple(-1, -1, -1, -1));
    EXPECT_EQ(std::tie(tylkoTyp.Oper1, tylkoTyp.Oper2, tylkoTyp.Oper3, tylkoTyp.Oper4),
              std::make_tuple(-1, -1, -1, -1));
    EXPECT_EQ(tylkoTyp.Zdjecia, 0);
    EXPECT_EQ(tylkoTyp.Dokumenty, 0);

    const KWFiltr bezTypu = gFiltry.Filtr(0);
    EXPECT_EQ(bezTypu.Modul, "ALL");
    EXPECT_EQ(bezTypu.Kol2, 7);
    EXPECT_EQ(bezTypu.Oper2, 8);
    EXPECT_EQ(bezTypu.War2, "x");

    const KWFiltr zle = gFiltry.Filtr(2);
    EXPECT_EQ(zle.Modul, "ALL");
    EXPECT_EQ(zle.Kol1, -1);
    EXPECT_EQ(zle.Oper1, -1);
    EXPECT_EQ(zle.Zdjecia, 0);
    EXPECT_EQ(zle.Transakcje, 2);

    // Every entry of the type passes a filter without conditions.
    DodajZbior(QStringLiteral("MON"));
    EXPECT_TRUE(SpelniaFiltr(*DodajObiekt(QStringLiteral("MON")), tylkoTyp));
    EXPECT_FALSE(SpelniaFiltr(*DodajObiekt(QStringLiteral("KS")), tylkoTyp));
}

TEST_F(Filtry, ListOperations) {
    gFiltry.Wczytaj();
    KWFiltr nowy;
    nowy.Nazwa = QStringLiteral("Srebro");
    nowy.Modul = QStringLiteral("MON");
    gFiltry.Dodaj(nowy);
    EXPECT_TRUE(gFiltry.Zmieniony);
    KWFiltr* znaleziony = ZnajdzFiltr(gFiltry, QStringLiteral("Srebro"));
    ASSERT_NE(znaleziony, nullptr);
    EXPECT_EQ(znaleziony, gFiltry.FiltrNaPozycji(4));
    EXPECT_EQ(ZnajdzFiltr(gFiltry, QStringLiteral("srebro")), nullptr); // case counts
    EXPECT_EQ(gFiltry.FiltrNaPozycji(5), nullptr);
    EXPECT_EQ(gFiltry.FiltrNaPozycji(-1), nullptr);
    EXPECT_EQ(gFiltry.Filtr(9).Nazwa, QString());

    // Changed in place, and still where it was after more are added.
    znaleziony->Kol1 = 1005;
    for (int i = 0; i < 50; ++i)
        gFiltry.Dodaj(nowy);
    EXPECT_EQ(znaleziony->Kol1, 1005);
    EXPECT_EQ(gFiltry.Filtr(4).Kol1, 1005);
    EXPECT_EQ(gFiltry.Filtr(5).Kol1, -1); // a copy went in

    gFiltry.Zmieniony = false;
    gFiltry.Usun(znaleziony);
    EXPECT_TRUE(gFiltry.Zmieniony);
    EXPECT_EQ(gFiltry.Liczba(), 54);
    EXPECT_EQ(gFiltry.Filtr(3).Nazwa, "Dokumenty - Nie");
    EXPECT_EQ(gFiltry.Filtr(4).Kol1, -1);
    gFiltry.Zmieniony = false;
    gFiltry.Usun(&nowy); // not in the list
    EXPECT_FALSE(gFiltry.Zmieniony);
    EXPECT_EQ(gFiltry.Liczba(), 54);
    gFiltry.Wyczysc();
    EXPECT_EQ(gFiltry.Liczba(), 0);
    EXPECT_FALSE(gFiltry.Zmieniony);
}

TEST_F(Filtry, SavedAndLoadedWithEveryField) {
    ZapiszPlik("; własne notatki\n[stary]\nModul=X\n");
    KWFiltr f;
    f.Nazwa = QStringLiteral("Pełny");
    f.Modul = QStringLiteral("MON");
    f.Kol1 = 1;
    f.Oper1 = 5;
    f.War1 = QStringLiteral("a;b?");
    f.Kol2 = 5;
    f.Oper2 = 0;
    f.War2 = QStringLiteral("3");
    f.Kol3 = -1;
    f.Oper3 = 9;
    f.Kol4 = 1001;
    f.Oper4 = 7;
    f.War4 = QStringLiteral("  ");
    f.Zdjecia = 2;
    f.Dokumenty = 1;
    f.Transakcje = 2;
    f.Aktywny = true;
    gFiltry.Dodaj(f);
    ASSERT_TRUE(gFiltry.Zapisz());
    EXPECT_TRUE(gFiltry.Zmieniony); // saving does not clear it

    const QByteArray tresc = CzytajPlik();
    EXPECT_TRUE(tresc.startsWith("; własne notatki\n[Pełny]\nModul=MON\nKol1=1\nOper1=5\n"
                                 "War1=a;b?\nKol2=5\n"));
    EXPECT_TRUE(tresc.endsWith("Zdjecia=2\nDokumenty=1\nTransakcje=2\n"));
    EXPECT_FALSE(tresc.contains("stary"));
    EXPECT_FALSE(tresc.contains("Aktywny"));

    gFiltry.Wczytaj();
    ASSERT_EQ(gFiltry.Liczba(), 1);
    const KWFiltr g = gFiltry.Filtr(0);
    EXPECT_EQ(g.Nazwa, f.Nazwa);
    EXPECT_EQ(g.Modul, f.Modul);
    EXPECT_EQ(std::tie(g.Kol1, g.Oper1, g.Kol2, g.Oper2, g.Kol3, g.Oper3, g.Kol4, g.Oper4),
              std::tie(f.Kol1, f.Oper1, f.Kol2, f.Oper2, f.Kol3, f.Oper3, f.Kol4, f.Oper4));
    EXPECT_EQ(g.War1, f.War1);
    EXPECT_EQ(g.War2, f.War2);
    EXPECT_EQ(g.War4, QString()); // values are trimmed in INI files
    EXPECT_EQ(std::tie(g.Zdjecia, g.Dokumenty, g.Transakcje),
              std::tie(f.Zdjecia, f.Dokumenty, f.Transakcje));
    EXPECT_FALSE(g.Aktywny);
}

TEST_F(Filtry, NamesDifferingInCaseShareOneSection) {
    KWFiltr f;
    f.Modul = QStringLiteral("ALL");
    // Polish letters fold too; a name of the same letters but for one stays apart.
    const std::pair<const char*, int> dodane[] = {
        {"Srebro", 1}, {"SREBRO", 2}, {"Żółw", 3}, {"żÓŁW", 4}, {"Zółw", 5},
    };
    for (const auto& [nazwa, kolumna] : dodane) {
        f.Nazwa = QString::fromUtf8(nazwa);
        f.Kol1 = kolumna;
        gFiltry.Dodaj(f);
    }
    ASSERT_TRUE(gFiltry.Zapisz());
    gFiltry.Wczytaj();
    ASSERT_EQ(Nazwy(), (QStringList{"Srebro", "Zółw", "Żółw"}));
    EXPECT_EQ(gFiltry.Filtr(0).Kol1, 2);
    EXPECT_EQ(gFiltry.Filtr(1).Kol1, 5);
    EXPECT_EQ(gFiltry.Filtr(2).Kol1, 4);
}

// The file's bytes exactly, for names and values of every kind the writer treats apart: plain
// ASCII, Polish letters, characters of three bytes, a pair of surrogates and a broken one, line
// breaks inside a value, names unsafe as sections and names equal but for case.
TEST_F(Filtry, TheSavedFileHoldsExactlyTheseBytes) {
    ZapiszPlik("\xEF\xBB\xBF; notatki\r\n\r\n[stary]\nModul=X\n");
    const struct {
        QString nazwa;
        QString modul;
        QString wartosc;
        int kolumna;
    } filtry[] = {
        {QStringLiteral("Zwykły"), QStringLiteral("MON"), QStringLiteral("a;b?"), 1},
        {QStringLiteral(" [Nowy] ] "), QStringLiteral("KS"), QStringLiteral("dwie\r\nlinie\n"), 2},
        {QStringLiteral("€ i 😀"), QStringLiteral("ZNA"), QStringLiteral("ż\U0001F600€"), 3},
        {QStringLiteral("Żółw"), QStringLiteral("PLY"), QStringLiteral("pierwszy"), 4},
        {QStringLiteral(";x\ry"), QStringLiteral("ALL"), QString(), 5},
        {QStringLiteral("ŻÓŁW"), QStringLiteral("ALL"), QStringLiteral("ostatni"), 6},
        {QStringLiteral("Zepsuty"), QStringLiteral("PLY"),
         QString(QChar(0xD83D)) + QLatin1Char('x') + QChar(0xDE00) + QChar(0xD83D), 7},
    };
    for (const auto& z : filtry) {
        KWFiltr f;
        f.Nazwa = z.nazwa;
        f.Modul = z.modul;
        f.Kol1 = z.kolumna;
        f.Oper1 = z.kolumna - 1;
        f.War1 = z.wartosc;
        f.Kol4 = -z.kolumna * 1000;
        f.Zdjecia = z.kolumna % 3;
        gFiltry.Dodaj(f);
    }
    ASSERT_TRUE(gFiltry.Zapisz());
    const auto sekcja = [](const char* naglowek, const char* modul, int kolumna,
                           const char* wartosc) {
        return QByteArray("[") + naglowek + "]\nModul=" + modul +
               "\nKol1=" + QByteArray::number(kolumna) +
               "\nOper1=" + QByteArray::number(kolumna - 1) + "\nWar1=" + wartosc +
               "\nKol2=-1\nOper2=0\nWar2=\nKol3=-1\nOper3=0\nWar3=\nKol4=" +
               QByteArray::number(-kolumna * 1000) + "\nOper4=0\nWar4=\nZdjecia=" +
               QByteArray::number(kolumna % 3) + "\nDokumenty=0\nTransakcje=0\n";
    };
    EXPECT_EQ(CzytajPlik(),
              "; notatki\n\n" + sekcja("Zwykły", "MON", 1, "a;b?") +
                  sekcja("_Nowy_ _", "KS", 2, "dwie  linie ") +
                  sekcja("€ i \xF0\x9F\x98\x80", "ZNA", 3, "ż\xF0\x9F\x98\x80€") +
                  sekcja("Żółw", "ALL", 6, "ostatni") + sekcja("_x_y", "ALL", 5, "") +
                  sekcja("Zepsuty", "PLY", 7, "?x??"));
}

// A list saved again after a change writes what a list made afresh of the same filters writes:
// an unchanged filter may reuse the bytes of its last save, a changed one never does. The
// changes are those the filter window makes (every field, in place or by assignment, a whole
// filter written over, filters added and removed) and those that move sections in the file.
TEST_F(Filtry, ASavedAgainListWritesEveryChangeOfItsFilters) {
    for (int i = 0; i < 6; ++i) {
        KWFiltr f;
        f.Nazwa = QStringLiteral("Filtr %1 – ż").arg(i);
        f.Modul = i % 2 ? QStringLiteral("MON") : QString::fromUtf8("KS");
        f.Kol1 = 1000 + i;
        f.Oper1 = i;
        f.War1 = QStringLiteral("wartość %1").arg(i);
        f.Kol2 = 5;
        f.War2 = QStringLiteral("*srebro*"); // a literal: no block of its own
        f.Zdjecia = i % 3;
        gFiltry.Dodaj(f);
    }
    const auto filtr = [](int i) { return gFiltry.FiltrNaPozycji(i); };
    qint32 stara = 0;
    const struct {
        const char* opis;
        std::function<void()> zmiana;
    } zmiany[] = {
        {"name assigned", [&] { filtr(0)->Nazwa = QStringLiteral("Nowa nazwa"); }},
        {"name edited in place", [&] { filtr(0)->Nazwa[0] = u'M'; }},
        {"name appended to", [&] { filtr(1)->Nazwa.append(u'ł'); }},
        {"type", [&] { filtr(2)->Modul = QStringLiteral("ZNA"); }},
        {"column 1", [&] { filtr(3)->Kol1 = 7; }},
        {"operator 1", [&] { filtr(3)->Oper1 = 8; }},
        {"value 1 in place", [&] { filtr(3)->War1[0] = u'W'; }},
        {"column 2", [&] { filtr(4)->Kol2 = 6; }},
        {"operator 2", [&] { filtr(4)->Oper2 = 3; }},
        {"literal value 2 in place", [&] { filtr(4)->War2[1] = u'z'; }},
        {"column 3", [&] { filtr(5)->Kol3 = 1001; }},
        {"operator 3", [&] { filtr(5)->Oper3 = 2; }},
        {"value 3", [&] { filtr(5)->War3 = QStringLiteral("nowa\nlinia"); }},
        {"column 4", [&] { filtr(0)->Kol4 = 1002; }},
        {"operator 4", [&] { filtr(0)->Oper4 = 4; }},
        {"value 4", [&] { filtr(0)->War4 = QStringLiteral("€ 😀"); }},
        {"value cleared", [&] { filtr(3)->War1.clear(); }},
        {"photos", [&] { filtr(1)->Zdjecia = 2; }},
        {"documents", [&] { filtr(1)->Dokumenty = 1; }},
        {"transactions", [&] { filtr(1)->Transakcje = 2; }},
        {"conditions reset", [&] { filtr(5)->Resetuj(); }},
        {"a whole filter written over",
         [&] {
             KWFiltr z = gFiltry.Filtr(2);
             z.Kol1 = 3;
             z.War1 = QStringLiteral("inna");
             *filtr(2) = z;
         }},
        {"a filter copied over another", [&] { *filtr(4) = gFiltry.Filtr(1); }},
        {"a filter removed from the middle", [&] { gFiltry.Usun(filtr(2)); }},
        {"a filter added", [] { DodajKopiePierwszego(); }},
        {"a name made equal but for case to an earlier one",
         [&] { filtr(3)->Nazwa = filtr(0)->Nazwa.toUpper(); }},
        {"the later one's values changed", [&] { stara = std::exchange(filtr(3)->Kol1, 42); }},
        // Its values lent to the earlier one's section, it keeps what it last wrote itself:
        // values changed back to that are still a change of the file.
        {"the later one's values changed back", [&] { filtr(3)->Kol1 = stara; }},
        {"the names made different again", [&] { filtr(3)->Nazwa = QStringLiteral("Osobny"); }},
        {"the first filter removed", [&] { gFiltry.Usun(filtr(0)); }},
    };

    ASSERT_TRUE(gFiltry.Zapisz());
    QByteArray poprzedni = CzytajPlik();
    for (const auto& z : zmiany) {
        z.zmiana();
        ASSERT_TRUE(gFiltry.Zapisz()) << z.opis;
        const QByteArray zapisany = CzytajPlik();
        EXPECT_NE(zapisany, poprzedni) << z.opis;
        EXPECT_EQ(zapisany, ZapisanyOdNowa()) << z.opis;
        // Saved once more without a change: the same bytes.
        ASSERT_TRUE(gFiltry.Zapisz()) << z.opis;
        EXPECT_EQ(CzytajPlik(), zapisany) << z.opis;
        poprzedni = zapisany;
    }
}

// A filter's address stays valid across saves, and the filter can be changed through it at
// any time: a save after such a change writes it, however long ago the address was handed out
// and whatever was added or removed in between.
TEST_F(Filtry, AFilterChangedThroughAnAddressKeptAcrossSavesIsSaved) {
    const struct {
        const char* opis;
        bool przezNazwe;                // handed out by ZnajdzFiltr rather than FiltrNaPozycji
        std::function<void()> pomiedzy; // after the address is handed out, each step saved
    } przypadki[] = {
        {"nothing in between", false,
         [] {
         }},
        {"found by name", true,
         [] {
         }},
        {"an earlier filter removed", true,
         [] {
             gFiltry.Usun(gFiltry.FiltrNaPozycji(0));
         }},
        {"an earlier filter handed out and removed", false,
         [] {
             KWFiltr* inny = ZnajdzFiltr(gFiltry, QStringLiteral("F1"));
             ASSERT_TRUE(gFiltry.Zapisz());
             gFiltry.Usun(inny);
         }},
        {"a later filter removed", false,
         [] {
             gFiltry.Usun(gFiltry.FiltrNaPozycji(4));
         }},
        {"a filter added", true,
         [] {
             KWFiltr f = gFiltry.Filtr(0);
             f.Nazwa = QStringLiteral("Nowy");
             gFiltry.Dodaj(f);
         }},
        {"the list saved again", false,
         [] {
             ASSERT_TRUE(gFiltry.Zapisz());
         }},
    };
    for (const auto& p : przypadki) {
        gFiltry = KWFiltry();
        gFiltry.Plik = gFolderUstawienia + QStringLiteral("all.filters");
        for (int i = 0; i < 5; ++i) {
            KWFiltr f;
            f.Nazwa = QStringLiteral("F%1").arg(i);
            f.Modul = QStringLiteral("MON");
            f.War1 = QStringLiteral("wartość %1").arg(i);
            gFiltry.Dodaj(f);
        }
        ASSERT_TRUE(gFiltry.Zapisz()) << p.opis;
        KWFiltr* trzymany =
            p.przezNazwe ? ZnajdzFiltr(gFiltry, QStringLiteral("F3")) : gFiltry.FiltrNaPozycji(3);
        ASSERT_TRUE(trzymany);
        ASSERT_TRUE(gFiltry.Zapisz()) << p.opis;
        p.pomiedzy();
        ASSERT_TRUE(gFiltry.Zapisz()) << p.opis;
        EXPECT_EQ(CzytajPlik(), ZapisanyOdNowa()) << p.opis;
        ASSERT_TRUE(gFiltry.Zapisz()) << p.opis;
        const QByteArray przed = CzytajPlik();
        EXPECT_EQ(przed, ZapisanyOdNowa()) << p.opis;

        const std::function<void()> zmiany[] = {
            [&] { trzymany->War1[0] = u'W'; },
            [&] { trzymany->Kol2 = 9; },
            // Equal but for case to an earlier name: its values go to that one's section.
            [&] { trzymany->Nazwa = QStringLiteral("f1"); },
            [&] { trzymany->Oper2 = 4; },
            // Back to what its own section held when it last had one.
            [&] { trzymany->Oper2 = 0; },
            [&] { trzymany->Nazwa = QStringLiteral("Inny"); },
        };
        QByteArray poprzedni = przed;
        for (size_t i = 0; i < std::size(zmiany); ++i) {
            zmiany[i]();
            ASSERT_TRUE(gFiltry.Zapisz()) << p.opis << ' ' << i;
            const QByteArray zapisany = CzytajPlik();
            EXPECT_NE(zapisany, poprzedni) << p.opis << ' ' << i;
            EXPECT_EQ(zapisany, ZapisanyOdNowa()) << p.opis << ' ' << i;
            poprzedni = zapisany;
        }
    }
}

// The first save after a load writes the list as a list made afresh of the same filters would,
// however the file was written: by hand, by an older program, in another order or letter case,
// with keys doubled, quoted or unknown, with names no section may hold as they are. Each case is
// loaded anew, changed once through an address (or not at all), and saved.
TEST_F(Filtry, TheFirstSaveAfterALoadWritesWhatAFreshListWould) {
    const QByteArray plik =
        "; notatki\n"
        "[b]\nModul=MON\nKol1=5\nOper1=2\nWar1=\"  w cudzysłowie \"\n"
        "[A]\nwar1=mała\nKOL1=7\nkol1=8\nNieznany=1\nZdjecia=1\n"
        "[c]\nDokumenty=2\r\nTransakcje=x\r\n"
        "[B]\nModul=KS\n"
        "[a]b]\nModul=ZNA\n"
        "[a_b]\nModul=PLY\n"
        "[\xa3\xf3" "d\xbc]\nWar2=\xbf\xf3\xb3w\n" // "Łódź", "żółw" in code page 1250
        "[Pusty]\n";
    const auto filtr = [](int i) { return gFiltry.FiltrNaPozycji(i); };
    const struct {
        const char* opis;
        std::function<void()> zmiana;
    } zmiany[] = {
        {"nothing", [] {}},
        {"a value", [&] { filtr(1)->War1 = QStringLiteral("inna"); }},
        {"a number", [&] { filtr(0)->Kol1 = 3; }},
        {"the type of the last", [&] { filtr(gFiltry.Liczba() - 1)->Modul = "MON"; }},
        {"a name", [&] { filtr(2)->Nazwa = QStringLiteral("Nowa"); }},
        {"a name made equal but for case to another",
         [&] { filtr(2)->Nazwa = filtr(0)->Nazwa.toUpper(); }},
        {"a filter removed", [&] { gFiltry.Usun(filtr(1)); }},
        {"a filter added", [] { DodajKopiePierwszego(); }},
    };
    for (const auto& z : zmiany) {
        ZapiszPlik(plik);
        gFiltry.Wczytaj();
        ASSERT_EQ(gFiltry.Liczba(), 7) << z.opis;
        z.zmiana();
        ASSERT_TRUE(gFiltry.Zapisz()) << z.opis;
        const QByteArray zapisany = CzytajPlik();
        EXPECT_TRUE(zapisany.startsWith("; notatki\n[")) << z.opis;
        EXPECT_EQ(zapisany.mid(zapisany.indexOf('[')), ZapisanyOdNowa()) << z.opis;
    }
}

// Lines someone put before the first section since the last save stay, also when no filter
// changed.
TEST_F(Filtry, AnUnchangedListKeepsWhatWasWrittenBeforeItsSections) {
    gFiltry.Wczytaj();
    ASSERT_TRUE(gFiltry.Zapisz());
    const QByteArray sekcje = CzytajPlik();
    ASSERT_TRUE(sekcje.startsWith('['));
    for (const QByteArray& wstep : {QByteArray("; dopisane ręcznie\n"), QByteArray(),
                                    QByteArray("\xEF\xBB\xBF; z BOM\r\n\r\n")}) {
        ZapiszPlik(wstep + sekcje);
        ASSERT_TRUE(gFiltry.Zapisz());
        EXPECT_EQ(CzytajPlik(),
                  QByteArray(wstep).replace("\xEF\xBB\xBF", "").replace('\r', "") + sekcje)
            << wstep.constData();
    }
}

TEST_F(Filtry, AnEmptyListSavesNoSectionsAndLoadsTheDefaultsAgain) {
    gFiltry.Wczytaj();
    ASSERT_TRUE(gFiltry.Zapisz());
    gFiltry.Wyczysc();
    ASSERT_TRUE(gFiltry.Zapisz());
    EXPECT_TRUE(PlikIni(gFiltry.Plik).Sekcje().isEmpty());
    gFiltry.Wczytaj();
    EXPECT_EQ(Nazwy(), kDomyslne);
}

TEST_F(Filtry, UnsafeNamesAreSavedAsSafeSectionNames) {
    const struct {
        const char* nazwa;
        const char* zapisana;
    } przypadki[] = {
        {"a]b", "a_b"},
        {";komentarz", "_komentarz"},
        {"[x", "_x"},
        {"dwie\nlinie", "dwie_linie"},
        {"  z odstępami  ", "z odstępami"},
        {"zwykła", "zwykła"},
    };
    for (const auto& p : przypadki) {
        KWFiltr f;
        f.Nazwa = QString::fromUtf8(p.nazwa);
        f.Modul = QStringLiteral("MON");
        f.Kol1 = 7;
        gFiltry.Dodaj(f);
    }
    ASSERT_TRUE(gFiltry.Zapisz());
    QStringList zapisane;
    for (const auto& p : przypadki)
        zapisane << QString::fromUtf8(p.zapisana);
    EXPECT_EQ(PlikIni(gFiltry.Plik).Sekcje(), zapisane);
    gFiltry.Wczytaj();
    EXPECT_EQ(Nazwy(),
              (QStringList{"_komentarz", "_x", "a_b", "dwie_linie", "z odstępami", "zwykła"}));
    for (int i = 0; i < gFiltry.Liczba(); ++i) {
        EXPECT_EQ(gFiltry.Filtr(i).Modul, "MON");
        EXPECT_EQ(gFiltry.Filtr(i).Kol1, 7);
    }
    EXPECT_EQ(CzytajPlik().count('['), 6);
}

TEST_F(Filtry, AFailedSaveKeepsTheOldFile) {
    // Written one section at a time, the file would lose "Stary" before the new filter fails.
    ZapiszPlik("; notatki\n[Stary]\nModul=MON\n");
    const QByteArray przed = CzytajPlik();
    KWFiltr f;
    f.Nazwa = QStringLiteral("Nowy z długą nazwą, która nie zmieści się w limicie");
    f.Modul = QStringLiteral("ALL");
    f.War1 = QString(200, u'x');
    gFiltry.Dodaj(f);
    bool zapisano = true;
    bool limitUstawiony = false;
    {
        LimitRozmiaruPliku limit(static_cast<rlim_t>(przed.size()));
        limitUstawiony = limit.Ustawiony();
        zapisano = gFiltry.Zapisz();
    }
    ASSERT_TRUE(limitUstawiony);
    EXPECT_FALSE(zapisano);
    EXPECT_EQ(CzytajPlik(), przed);
    EXPECT_EQ(QDir(gFolderUstawienia).entryList(QDir::Files), QStringList{"all.filters"});
    ASSERT_TRUE(gFiltry.Zapisz());
    EXPECT_NE(CzytajPlik(), przed);
}

// --- evaluation -----------------------------------------------------------------------------

class FiltryWarunki : public Filtry {
protected:
    void SetUp() override {
        Filtry::SetUp();
        KWModulItem* modul = DodajZbior(QStringLiteral("MON"));
        m_ln = DodajAtrybut(modul, QStringLiteral("LN"))->ID;
        m_tekst = DodajAtrybut(modul, QStringLiteral("TEXT"))->ID;
        m_obiekt = DodajObiekt(QStringLiteral("MON"));
        m_obiekt->UstawWartosc(1, QStringLiteral("Moneta Złota"), true);
        m_obiekt->UstawWartosc(m_ln, QStringLiteral("12"), true);
        m_pusty = DodajObiekt(QStringLiteral("MON"));
    }
    static KWFiltr Warunek(int kol, int oper, const QString& war) {
        KWFiltr f;
        f.Modul = QStringLiteral("ALL");
        f.Kol1 = kol;
        f.Oper1 = oper;
        f.War1 = war;
        return f;
    }

    int m_ln = 0;
    int m_tekst = 0;
    TObiektPX* m_obiekt = nullptr;
    TObiektPX* m_pusty = nullptr;
};

TEST_F(FiltryWarunki, OperatorTruthTable) {
    const struct {
        int kolumna; // 0: the LN attribute, 1: the name, -2: an attribute the type lacks
        int oper;
        const char* wartosc;
        bool obiekt; // the entry with 12 and a name
        bool pusty;  // the entry without values
    } przypadki[] = {
        {0, 0, "5", true, false}, // the missing value reads as 0
        {0, 1, "5", false, true},
        {0, 2, "12", true, false},
        {0, 3, "12", true, false},
        {0, 3, "13", false, false},
        {0, 4, "12", true, true},
        {0, 4, "11", false, true},
        {1, 5, "ZŁOT", true, false},        // any case, Polish letters too
        {1, 5, "m?neta", true, false},      // "?" is one character
        {1, 5, "ta;xyz", true, false},      // alternatives: "*ta*" or "*xyz*"
        {1, 5, "xyz;eta z", true, false},   // each alternative anywhere in the text
        {1, 5, "xyz; ZŁ;abc", true, false}, // leading blanks of an alternative skipped
        {1, 5, "xyz;", false, false},       // an empty alternative matches nothing
        {1, 6, "xyz;neta", false, true},
        {1, 5, "", true, true}, // "**"
        {1, 6, "złot", false, true},
        {1, 7, "", false, true},
        {1, 8, "", true, false},
        {1, 9, "", true, true},
        {1, -1, "", true, true},
        {1, 100, "x", true, true},
        // Typed operators on an attribute the type does not define compare equal.
        {-2, 0, "5", false, false},
        {-2, 1, "5", false, false},
        {-2, 2, "5", true, true},
        {-2, 3, "5", true, true},
        {-2, 4, "5", true, true},
        {-2, 7, "", true, true},
    };
    for (const auto& p : przypadki) {
        const int numer = p.kolumna == 0 ? m_ln : p.kolumna == 1 ? 1 : 4242;
        SCOPED_TRACE(std::to_string(numer) + " op " + std::to_string(p.oper) + " " + p.wartosc);
        const KWFiltr f = Warunek(numer, p.oper, QString::fromUtf8(p.wartosc));
        EXPECT_EQ(SpelniaFiltr(*m_obiekt, f), p.obiekt);
        EXPECT_EQ(SpelniaFiltr(*m_pusty, f), p.pusty);
    }
}

TEST_F(FiltryWarunki, ConditionsChainAndSkipUnsetOnes) {
    KWFiltr f = Warunek(-1, 2, QStringLiteral("nic"));
    f.Kol2 = m_ln;
    f.Oper2 = 0;
    f.War2 = QStringLiteral("5");
    EXPECT_TRUE(SpelniaFiltr(*m_obiekt, f));
    EXPECT_FALSE(SpelniaFiltr(*m_pusty, f));
    f.Kol4 = 1;
    f.Oper4 = 7; // the name is not empty
    EXPECT_FALSE(SpelniaFiltr(*m_obiekt, f));
    f.Kol4 = -1;
    f.Kol3 = 1;
    f.Oper3 = 5;
    f.War3 = QStringLiteral("moneta*");
    EXPECT_TRUE(SpelniaFiltr(*m_obiekt, f));
}

TEST_F(FiltryWarunki, TypeAndPresenceOfFiles) {
    TObiektPX* zdjecie = DodajObiekt(QStringLiteral("MON"));
    zdjecie->Zdjecia.push_back({QStringLiteral("#a.jpg"), {}, {}, {}});
    TObiektPX* dokument = DodajObiekt(QStringLiteral("MON"));
    dokument->Dokumenty.push_back({QStringLiteral("https://example.org/x.pdf"), {}, {}, {}});
    TObiektPX* oba = DodajObiekt(QStringLiteral("MON"));
    oba->Zdjecia.push_back({QStringLiteral("/home/a.png"), {}, {}, {}});
    oba->Dokumenty.push_back({QStringLiteral("#b.pdf"), {}, {}, {}});
    TObiektPX* ksiazka = DodajObiekt(QStringLiteral("KS"));
    TObiektPX* const wszystkie[] = {m_obiekt, m_pusty, zdjecie, dokument, oba, ksiazka};

    const struct {
        const char* modul;
        int zdjecia, dokumenty, transakcje;
        std::vector<TObiektPX*> przechodza;
    } przypadki[] = {
        {"ALL", 0, 0, 0, {m_obiekt, m_pusty, zdjecie, dokument, oba, ksiazka}},
        {"MON", 1, 0, 0, {zdjecie, oba}},
        {"ALL", 2, 1, 0, {dokument}},
        {"ALL", 0, 2, 0, {m_obiekt, m_pusty, zdjecie, ksiazka}},
        {"ALL", 0, 0, 1, {m_obiekt, m_pusty, zdjecie, dokument, oba, ksiazka}}, // never tested
        {"KS", 0, 0, 2, {ksiazka}},
        {"mon", 0, 0, 0, {}}, // codes compare exactly
        {"NIE_MA", 0, 0, 0, {}},
        {"ALL", 3, -1, 0, {m_obiekt, m_pusty, zdjecie, dokument, oba, ksiazka}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.modul) + " " + std::to_string(p.zdjecia) + " " +
                     std::to_string(p.dokumenty));
        KWFiltr f = Warunek(-1, 0, QString());
        f.Modul = QLatin1String(p.modul);
        f.Zdjecia = p.zdjecia;
        f.Dokumenty = p.dokumenty;
        f.Transakcje = p.transakcje;
        for (TObiektPX* obiekt : wszystkie) {
            const bool przechodzi =
                std::find(p.przechodza.begin(), p.przechodza.end(), obiekt) != p.przechodza.end();
            EXPECT_EQ(SpelniaFiltr(*obiekt, f), przechodzi) << obiekt->ID;
        }
    }
}

TEST_F(FiltryWarunki, AFilterReplacesTheVisibilityOfASearch) {
    TObiektPX* ksiazka = DodajObiekt(QStringLiteral("KS"));
    gBaza->KodZbioru = QStringLiteral("MON");
    TObiektyPX& lista = *gBaza->Obiekty;
    lista.Szukaj(1, QStringLiteral("xyz*"), true, false, 0);
    ASSERT_FALSE(m_obiekt->Widocznosc);
    ASSERT_FALSE(m_pusty->Widocznosc);
    ksiazka->UstawWidoczny(false);
    ASSERT_EQ(lista.Liczba(true), 0);

    lista.Filtr = Warunek(1, 6, QStringLiteral("złota"));
    lista.ZastosujFiltr();
    EXPECT_FALSE(m_obiekt->Widocznosc);
    EXPECT_TRUE(m_pusty->Widocznosc);
    EXPECT_TRUE(ksiazka->Widocznosc); // every type's entries
    EXPECT_EQ(lista.Liczba(true), 1);
    EXPECT_EQ(lista.Obiekt(0, true), m_pusty);
}

// One attribute number is a whole number in one type and a text in another; a run over a list
// whose types alternate must compare each entry by its own type's definition.
TEST_F(FiltryWarunki, AListRunComparesEachEntryByItsOwnType) {
    KWModulItem* ksiazki = DodajZbior(QStringLiteral("KS"));
    ASSERT_EQ(DodajAtrybut(ksiazki, QStringLiteral("TEXT"))->ID, m_ln);
    TObiektyPX& lista = *gBaza->Obiekty;
    const struct {
        const char* kod;
        const char* wartosc;
        bool widoczny;
    } przypadki[] = {
        {"MON", "12", true},   // 12 > 5
        {"KS", "abc", true},   // a letter sorts after a digit
        {"MON", "abc", false}, // no number: 0
        {"KS", "12", false},   // "1" before "5"
    };
    std::vector<TObiektPX*> obiekty;
    for (const auto& p : przypadki) {
        TObiektPX* obiekt = DodajObiekt(QLatin1String(p.kod));
        obiekt->UstawWartosc(m_ln, QLatin1String(p.wartosc), true);
        obiekty.push_back(obiekt);
    }
    lista.Filtr = Warunek(m_ln, 0, QStringLiteral("5"));
    lista.ZastosujFiltr();
    for (size_t i = 0; i < obiekty.size(); ++i) {
        SCOPED_TRACE(std::string(przypadki[i].kod) + " " + przypadki[i].wartosc);
        EXPECT_EQ(obiekty[i]->Widocznosc, przypadki[i].widoczny);
        EXPECT_EQ(SpelniaFiltr(*obiekty[i], lista.Filtr), przypadki[i].widoczny);
    }
}

// The emptiness and pattern conditions of a list run take each entry's text by its own type,
// as one entry tested alone does: a yes/no value other than Y or N and a blank price show
// nothing, a whole number shows grouped.
TEST_F(FiltryWarunki, TextConditionsOfAListRunFollowEachEntrysType) {
    KWModulItem* ksiazki = DodajZbior(QStringLiteral("KS"));
    KWModulItem* znaczki = DodajZbior(QStringLiteral("ZN"));
    ASSERT_EQ(DodajAtrybut(ksiazki, QStringLiteral("TN"))->ID, m_ln);
    ASSERT_EQ(DodajAtrybut(znaczki, QStringLiteral("PRICE"))->ID, m_ln);
    TObiektyPX& lista = *gBaza->Obiekty;
    const struct {
        const char* kod;
        const char* wartosc;
        bool niepusty; // operator 8
        bool zawiera;  // operator 5 with "2 3"
    } przypadki[] = {
        {"MON", "12345", true, true}, {"KS", "x", false, false},   {"ZN", "  ", false, false},
        {"KS", "Y", true, false},     {"MON", "", false, false},   {"ZN", "2 3", true, false},
        {"MON", "abc", true, false},  {"ZN", "12,3", true, false}, {"KS", "N", true, false},
    };
    std::vector<TObiektPX*> obiekty;
    for (const auto& p : przypadki) {
        TObiektPX* obiekt = DodajObiekt(QLatin1String(p.kod));
        obiekt->UstawWartosc(m_tekst, QStringLiteral("t"), true);
        obiekt->UstawWartosc(m_ln, QLatin1String(p.wartosc), true);
        obiekty.push_back(obiekt);
    }
    for (const int oper : {8, 7, 5, 6}) {
        lista.Filtr = Warunek(m_ln, oper, QStringLiteral("2 3"));
        lista.ZastosujFiltr();
        for (size_t i = 0; i < obiekty.size(); ++i) {
            SCOPED_TRACE(std::to_string(oper) + " " + przypadki[i].kod + " '" +
                         przypadki[i].wartosc + "'");
            const bool oczekiwany = oper == 8   ? przypadki[i].niepusty
                                    : oper == 7 ? !przypadki[i].niepusty
                                    : oper == 5 ? przypadki[i].zawiera
                                                : !przypadki[i].zawiera;
            EXPECT_EQ(obiekty[i]->Widocznosc, oczekiwany);
            EXPECT_EQ(SpelniaFiltr(*obiekty[i], lista.Filtr), oczekiwany);
        }
    }
}

} // namespace
