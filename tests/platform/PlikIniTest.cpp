/*
 * Checks an INI reader and writer against real files: a test puts exact bytes into a temporary
 * folder, works on them through PlikIni or PlikIni::Pisarz, then compares the bytes on disk and
 * what is read back. PlikIni holds the contents in memory and saves on each change, unless a
 * Partia guard is open; then the save waits for the outermost guard. Pisarz collects whole
 * sections in order, and its Zapisz puts them in place of the file's old ones, keeping the lines
 * before the first section. Several tests force a save to fail and expect both the file and the
 * object to stay as they were.
 */
#include "platform/PlikIni.h"

#include "fakes/LimitRozmiaruPliku.h"
#include "fakes/PlikiTestowe.h"
#include "platform/Kodowanie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder of its
// own and no test sees another's config.ini. The helpers only form paths and list names; they
// create nothing, which lets a test begin with a missing file.
class PlikIniTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with paths in
    // a folder that could not be made.
    void SetUp() override { ASSERT_TRUE(m_tmp.isValid()); }

    QString Sciezka(const QString& nazwa = QStringLiteral("config.ini")) const {
        return m_tmp.filePath(nazwa);
    }

    // Hidden entries are listed too, so a temporary file left behind by a save shows up even if
    // its name starts with a dot. Comparing the whole list with the one expected name is how the
    // tests prove that nothing was left over.
    QStringList PlikiFolderu() const {
        return QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Owns the folder: its destructor removes the folder and what it holds when the test ends. A
    // test that takes permissions away in there has to give them back first.
    QTemporaryDir m_tmp;
};

// The ó matters: comparing this name without case needs Unicode folding, as a comparison that
// folds only ASCII would not match "Ogólne" with "OGÓLNE".
const QString kOgolne = QStringLiteral("Ogólne");

} // namespace

// Twins are names equal but for case. Here both kinds occur: the keys "Język" and "język" in one
// section, and the sections "[Ogólne]" and "[OGÓLNE]". Lookups stop at the first, so "JĘZYK" gives
// "pl" and not "en".
TEST_F(PlikIniTest, NamesCompareWithoutCaseAndTheFirstOfTwinsCounts) {
    ZapiszBajty(Sciezka(), "[Ogólne]\n"
                           "Język=pl\n"
                           "język=en\n"
                           "[Foldery]\n"
                           "Dane=/home/a\n"
                           "[OGÓLNE]\n"
                           "Motyw=ciemny\n");
    PlikIni ini(Sciezka());
    EXPECT_EQ(ini.CzytajTekst(QStringLiteral("OGÓLNE"), QStringLiteral("JĘZYK")), "pl");
    EXPECT_EQ(ini.CzytajTekst(QStringLiteral("ogólne"), QStringLiteral("język")), "pl");
    // Blanks around the names asked for are dropped as well, so callers need not trim them.
    EXPECT_EQ(ini.CzytajTekst(QStringLiteral(" foldery "), QStringLiteral(" DANE ")), "/home/a");
    EXPECT_TRUE(ini.IstniejeSekcja(QStringLiteral("ogÓlne")));
    EXPECT_TRUE(ini.IstniejeKlucz(QStringLiteral("FOLDERY"), QStringLiteral("dane")));
    // The keys of a second section of the same name are out of reach, as on Windows.
    EXPECT_FALSE(ini.IstniejeKlucz(kOgolne, QStringLiteral("Motyw")));
    EXPECT_EQ(ini.CzytajTekst(kOgolne, QStringLiteral("Motyw"), QStringLiteral("jasny")), "jasny");
    // Only case is ignored, not the accents: "Ogolne" is another name than "Ogólne".
    EXPECT_FALSE(ini.IstniejeSekcja(QStringLiteral("Ogolne")));

    // The lists leave the twins out and use the spelling of the first one, so each name listed can
    // be looked up and leads to the entry it came from.
    EXPECT_EQ(ini.Sekcje(), (QStringList{kOgolne, QStringLiteral("Foldery")}));
    EXPECT_EQ(ini.Klucze(QStringLiteral("OGÓLNE")), QStringList{QStringLiteral("Język")});
    EXPECT_TRUE(ini.Klucze(QStringLiteral("Brak")).isEmpty());

    // A write reaches the first twin too, in the spelling the file has.
    ASSERT_TRUE(ini.ZapiszTekst(QStringLiteral("OGÓLNE"), QStringLiteral("JĘZYK"), "cs"));
    EXPECT_EQ(CzytajBajty(Sciezka()), QByteArray("[Ogólne]\n"
                                                 "Język=cs\n"
                                                 "język=en\n"
                                                 "[Foldery]\n"
                                                 "Dane=/home/a\n"
                                                 "[OGÓLNE]\n"
                                                 "Motyw=ciemny\n"));
}

// The order of the steps shows in "Podwojny": the text is trimmed first and loses its quotes after
// that, so blanks inside the quotes survive. Trimming again afterwards would lose them. Text after
// a section's closing bracket is passed over.
TEST_F(PlikIniTest, NamesAndValuesAreTrimmedAndMatchingQuotesDropped) {
    ZapiszBajty(Sciezka(), "\t[  Raport Detail ]  ; po nagłówku\n"
                           "  Tytuł   =   Moje monety  \n"
                           "Podwojny=\"  z odstępami \"\n"
                           "Pojedynczy='x'\n"
                           "Mieszany=\"x'\n"
                           "Jeden=\"\n"
                           "Pusty=\"\"\n"
                           "Nic=\n"
                           "Wzor=a=b\n"
                           "W srodku=\"a\" i \"b\"\n");
    PlikIni ini(Sciezka());
    const QString s = QStringLiteral("raport detail");
    struct Przypadek {
        const char* klucz;
        const char* wartosc;
    };
    // Quotes go only as a matching pair at both ends. A lone quote is no pair and stays, and so do
    // the two different ones of "Mieszany". In "W srodku" the outer two are dropped although they
    // belong to separate words, which leaves a" i "b. "Wzor" is split at its first equals sign
    // only, giving "a=b".
    const Przypadek przypadki[] = {
        {"Tytuł", "Moje monety"}, {"Podwojny", "  z odstępami "},
        {"Pojedynczy", "x"},      {"Mieszany", "\"x'"},
        {"Jeden", "\""},          {"Pusty", ""},
        {"Wzor", "a=b"},          {"W srodku", "a\" i \"b"},
    };
    // The default "?" is none of the expected values, so a key that was not found cannot pass for
    // one that was read.
    for (const auto& p : przypadki)
        EXPECT_EQ(ini.CzytajTekst(s, QString::fromUtf8(p.klucz), QStringLiteral("?")),
                  QString::fromUtf8(p.wartosc))
            << p.klucz;
    // An empty value is a value: the default is only for a missing key.
    EXPECT_EQ(ini.CzytajTekst(s, QStringLiteral("Nic"), QStringLiteral("?")), QString());
    EXPECT_EQ(ini.Sekcje(), QStringList{QStringLiteral("Raport Detail")});
    // The pairs come in file order and with their values already unquoted: index 1 is the second
    // line of the section, and its value has the same blanks as CzytajTekst gave.
    EXPECT_EQ(
        ini.WartosciSekcji(s).at(1),
        (QPair<QString, QString>{QStringLiteral("Podwojny"), QStringLiteral("  z odstępami ")}));
}

// The whole value has to be a decimal number within the range of int. Anything left over, as in
// "12a", gives the default instead of the part that could be read.
TEST_F(PlikIniTest, IntegersAreDecimalAndBadOnesGiveTheDefault) {
    PlikIni ini(Sciezka());
    struct Przypadek {
        const char* tekst;
        int wynik; // 777 is the default
    };
    // The limits are tried from both sides: 2147483647 is read, 2147483648 is not, and likewise at
    // the negative end. The lowest int is written as a difference because the literal 2147483648
    // does not fit an int. "'42'" counts as a number since the quotes are gone before the text is
    // converted.
    const Przypadek przypadki[] = {
        {" 12 ", 12},
        {"-5", -5},
        {"+7", 7},
        {"-16777201", -16777201}, // a colour
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"'42'", 42},
        {"12a", 777},
        {"", 777},
        {"0x10", 777},
        {"$10", 777},
        {"99999999999", 777},
        {"2147483648", 777},
        {"-2147483649", 777},
        {"1 2", 777},
        {"-", 777},
        {"+-1", 777},
        {"1.0", 777},
        {"١٢", 777}, // digits, but not ours
    };
    const QString s = QStringLiteral("Ustawienia");
    {
        // One guard around the loop makes a single save of all the cases. The results of the
        // separate writes are not looked at; Zakoncz tells whether the save worked.
        PlikIni::Partia partia(ini);
        // The text is part of its key, so each case gets a line of its own: "12a" is stored under
        // "k12a", and the empty text under plain "k".
        for (const auto& p : przypadki)
            ini.ZapiszTekst(s, QStringLiteral("k") + QString::fromUtf8(p.tekst),
                            QString::fromUtf8(p.tekst));
        ASSERT_TRUE(partia.Zakoncz());
    }
    // A new object reads the cases from disk, so the values have gone through writing and parsing
    // and do not come from the memory of the object that wrote them.
    PlikIni zPliku(Sciezka());
    for (const auto& p : przypadki)
        EXPECT_EQ(zPliku.CzytajLiczbe(s, QStringLiteral("k") + QString::fromUtf8(p.tekst), 777),
                  p.wynik)
            << '"' << p.tekst << '"';
    EXPECT_EQ(zPliku.CzytajLiczbe(s, QStringLiteral("brak"), -3), -3);

    ASSERT_TRUE(ini.ZapiszLiczbe(s, QStringLiteral("Kolor"), -16777201));
    EXPECT_EQ(PlikIni(Sciezka()).CzytajTekst(s, QStringLiteral("Kolor")), "-16777201");
}

// Any number other than 0 is true, so -1 and 2 are too. Words such as "tak" and "true" are not
// numbers and give the default.
TEST_F(PlikIniTest, BooleansAreIntegers) {
    ZapiszBajty(Sciezka(), "[Ogolne]\nJeden=1\nZero=0\nMinus=-1\nDwa=2\nTak=tak\nPrawda=true\n");
    PlikIni ini(Sciezka());
    const QString s = QStringLiteral("Ogolne");
    // Each case runs with both defaults. With one alone, a value that was ignored could not be
    // told from one that happened to equal the default.
    for (const bool domyslna : {false, true}) {
        EXPECT_TRUE(ini.CzytajLogiczna(s, QStringLiteral("Jeden"), domyslna));
        EXPECT_FALSE(ini.CzytajLogiczna(s, QStringLiteral("Zero"), domyslna));
        EXPECT_TRUE(ini.CzytajLogiczna(s, QStringLiteral("Minus"), domyslna));
        EXPECT_TRUE(ini.CzytajLogiczna(s, QStringLiteral("Dwa"), domyslna));
        EXPECT_EQ(ini.CzytajLogiczna(s, QStringLiteral("Tak"), domyslna), domyslna);
        EXPECT_EQ(ini.CzytajLogiczna(s, QStringLiteral("Prawda"), domyslna), domyslna);
        EXPECT_EQ(ini.CzytajLogiczna(s, QStringLiteral("Brak"), domyslna), domyslna);
    }
    // The two keys are written in the opposite order to the file's. Both stay on their old lines,
    // and the words that did not read as booleans are still there unchanged.
    ASSERT_TRUE(ini.ZapiszLogiczna(s, QStringLiteral("Zero"), true));
    ASSERT_TRUE(ini.ZapiszLogiczna(s, QStringLiteral("Jeden"), false));
    EXPECT_EQ(CzytajBajty(Sciezka()),
              QByteArray("[Ogolne]\nJeden=0\nZero=1\nMinus=-1\nDwa=2\nTak=tak\nPrawda=true\n"));
}

TEST_F(PlikIniTest, WritesKeepOrderPlacesAndEverythingElseInTheFile) {
    // The input has what a careless rewrite would lose or move: text before the first section,
    // comments, a line without an equals sign, blank lines in a row, a section without keys, and a
    // last line with no line break.
    ZapiszBajty(Sciezka(), "; ustawienia programu\r\n"
                           "wiersz przed sekcjami\r\n"
                           "[Ogolne]\r\n"
                           "  Jezyk = pl  \r\n"
                           "; komentarz w sekcji\r\n"
                           "Motyw=jasny\r\n"
                           "coś bez znaku równości\r\n"
                           "\r\n"
                           "; o folderach\r\n"
                           "[Foldery]\r\n"
                           "Dane=/home/a\r\n"
                           "\r\n"
                           "\r\n"
                           "[Pusta]\r\n"
                           "; tylko komentarz\r\n"
                           "\r\n"
                           "[Baza]\r\n"
                           "Ostatnia=monety.xml");
    PlikIni ini(Sciezka());
    ASSERT_TRUE(ini.OstatniBlad().isEmpty());

    // Only the changed line loses its odd blanks: "  Jezyk = pl  " becomes "Jezyk=en", with the
    // key spelt as in the file and not as in the call.
    ASSERT_TRUE(ini.ZapiszTekst(QStringLiteral("OGOLNE"), QStringLiteral("jezyk"), "en"));
    ASSERT_TRUE(ini.ZapiszTekst(QStringLiteral("Ogolne"), QStringLiteral("Nowy"), "1"));
    ASSERT_TRUE(ini.ZapiszTekst(QStringLiteral("Foldery"), QStringLiteral("Kopie"), "/home/b"));
    // There is no last key to follow in this section. The new one goes after the comment but
    // before the blank line, so the gap in front of the next section remains.
    ASSERT_TRUE(ini.ZapiszTekst(QStringLiteral("Pusta"), QStringLiteral("Pierwszy"), "x"));
    ASSERT_TRUE(ini.ZapiszTekst(QStringLiteral("Tools"), QStringLiteral("Narzedzie"), "gimp"));
    // The line before this key had no line break at its end. It must get one when the file is
    // written, or the new key would be joined to "monety.xml".
    ASSERT_TRUE(ini.ZapiszTekst(QStringLiteral("Baza"), QStringLiteral("Zamknieta"), "0"));

    // The key keeps its place and spelling; a new key follows the section's last key; the new
    // section comes last; lines the reader does not know stay; lines end in "\n".
    EXPECT_EQ(CzytajBajty(Sciezka()), QByteArray("; ustawienia programu\n"
                                                 "wiersz przed sekcjami\n"
                                                 "[Ogolne]\n"
                                                 "Jezyk=en\n"
                                                 "; komentarz w sekcji\n"
                                                 "Motyw=jasny\n"
                                                 "Nowy=1\n"
                                                 "coś bez znaku równości\n"
                                                 "\n"
                                                 "; o folderach\n"
                                                 "[Foldery]\n"
                                                 "Dane=/home/a\n"
                                                 "Kopie=/home/b\n"
                                                 "\n"
                                                 "\n"
                                                 "[Pusta]\n"
                                                 "; tylko komentarz\n"
                                                 "Pierwszy=x\n"
                                                 "\n"
                                                 "[Baza]\n"
                                                 "Ostatnia=monety.xml\n"
                                                 "Zamknieta=0\n"
                                                 "[Tools]\n"
                                                 "Narzedzie=gimp\n"));

    PlikIni zPliku(Sciezka());
    EXPECT_EQ(zPliku.Sekcje(), (QStringList{"Ogolne", "Foldery", "Pusta", "Baza", "Tools"}));
    EXPECT_EQ(zPliku.Klucze(QStringLiteral("Ogolne")), (QStringList{"Jezyk", "Motyw", "Nowy"}));
    EXPECT_EQ(zPliku.CzytajTekst(QStringLiteral("Foldery"), QStringLiteral("Kopie")), "/home/b");
}

// The blanks in "k =  v" are the evidence: a rewritten line would read "k=v", so unchanged bytes
// mean that the value was not set again. Removing what is not there counts as success, since the
// wanted state already holds.
TEST_F(PlikIniTest, WritingTheSameValueAgainWritesNothing) {
    ZapiszBajty(Sciezka(), "[A]\nk =  v\n");
    PlikIni ini(Sciezka());
    EXPECT_TRUE(ini.ZapiszTekst(QStringLiteral("a"), QStringLiteral("K"), "v"));
    EXPECT_TRUE(ini.UsunKlucz(QStringLiteral("a"), QStringLiteral("brak")));
    EXPECT_TRUE(ini.UsunSekcje(QStringLiteral("brak")));
    EXPECT_EQ(CzytajBajty(Sciezka()), QByteArray("[A]\nk =  v\n"));
}

TEST_F(PlikIniTest, LineBreaksInAValueBecomeBlanksAndUnwritableNamesAreRefused) {
    PlikIni ini(Sciezka());
    // Each line break character becomes one blank, so "\r\n" leaves two and "\n" one. Kept as they
    // are, they would split the value, and its rest would be read as lines of their own.
    ASSERT_TRUE(ini.ZapiszTekst(QStringLiteral("S"), QStringLiteral("Opis"), "dwa\r\nwiersze\nok"));
    EXPECT_EQ(ini.CzytajTekst(QStringLiteral("S"), QStringLiteral("Opis")), "dwa  wiersze ok");
    EXPECT_EQ(PlikIni(Sciezka()).Klucze(QStringLiteral("S")), QStringList{"Opis"});

    // Each of these would come back from the file as something else, or not at all.
    const QString zle[] = {QStringLiteral("a=b"), QStringLiteral(""),
                           QStringLiteral("  "),  QStringLiteral(";uwaga"),
                           QStringLiteral("[X]"), QStringLiteral("dwa\nwiersze")};
    for (const QString& klucz : zle) {
        EXPECT_FALSE(ini.ZapiszTekst(QStringLiteral("S"), klucz, "1")) << klucz.toStdString();
        // A refusal also sets the error text, so the caller can report it just like a failed save.
        EXPECT_FALSE(ini.OstatniBlad().isEmpty());
    }
    EXPECT_FALSE(ini.ZapiszTekst(QStringLiteral("A\nB"), QStringLiteral("k"), "1"));
    // None of the refused writes has left a trace, neither a key in "S" nor the section with the
    // broken name.
    EXPECT_EQ(CzytajBajty(Sciezka()), QByteArray("[S]\nOpis=dwa  wiersze ok\n"));

    // Odd but readable names are fine.
    ASSERT_TRUE(ini.ZapiszTekst(QStringLiteral("a]b"), QStringLiteral("[x"), "1"));
    PlikIni zPliku(Sciezka());
    EXPECT_EQ(zPliku.CzytajTekst(QStringLiteral("A]B"), QStringLiteral("[X")), "1");
}

TEST_F(PlikIniTest, CodePage1250FileReadsAndIsWrittenBackAsUtf8) {
    // "Łódź" and "Kraków" in code page 1250: Ł=A3 ó=F3 ź=9F.
    ZapiszBajty(Sciezka(), "[\xA3\xF3"
                           "d\x9F]\r\n"
                           "Nazwa=Krak\xF3w\r\n"
                           "\x8C"
                           "cie\xBF"
                           "ka=\xA3\xF3"
                           "d\x9F\r\n");
    PlikIni ini(Sciezka());
    EXPECT_EQ(ini.Sekcje(), QStringList{QStringLiteral("Łódź")});
    EXPECT_EQ(ini.CzytajTekst(QStringLiteral("ŁÓDŹ"), QStringLiteral("nazwa")), "Kraków");
    EXPECT_EQ(ini.CzytajTekst(QStringLiteral("łódź"), QStringLiteral("ŚCIEŻKA")), "Łódź");

    // A change to one key turns the whole file into UTF-8, also the lines that were not touched.
    // The section is found by its decoded name, so the caller needs to know nothing of the file's
    // encoding.
    ASSERT_TRUE(ini.ZapiszTekst(QStringLiteral("Łódź"), QStringLiteral("Nowy"), "żółw"));
    EXPECT_EQ(CzytajBajty(Sciezka()), QString::fromUtf8("[Łódź]\n"
                                                        "Nazwa=Kraków\n"
                                                        "Ścieżka=Łódź\n"
                                                        "Nowy=żółw\n")
                                          .toUtf8());
}

// A config.ini written in UTF-8 with one line typed in code page 1250, or one stray byte: every
// line keeps its own encoding, so the data root is never garbled and written back garbled.
TEST_F(PlikIniTest, LinesOfMixedEncodingsReadEachInItsOwn) {
    // Three lines are not valid UTF-8: "Miasto", "Znak" and the second header. Decoding the whole
    // file as code page 1250 because of them would spoil the ż in "FolderDanych", and decoding it
    // all as UTF-8 would lose their letters. The stray byte FF is "˙" in code page 1250.
    ZapiszBajty(Sciezka(), "[Ogólne]\n"
                           "FolderDanych=/home/ala/Kolekcja żółw/\n"
                           "Miasto=Krak\xF3w\n"
                           "Znak=a\xFF"
                           "b\n"
                           "[\xA3\xF3"
                           "d\x9F]\n"
                           "Rzeka=Wisła\n");
    PlikIni ini(Sciezka());
    EXPECT_EQ(ini.CzytajTekst(kOgolne, QStringLiteral("FolderDanych")),
              QStringLiteral("/home/ala/Kolekcja żółw/"));
    EXPECT_EQ(ini.CzytajTekst(kOgolne, QStringLiteral("Miasto")), QStringLiteral("Kraków"));
    EXPECT_EQ(ini.CzytajTekst(kOgolne, QStringLiteral("Znak")), QStringLiteral("a˙b"));
    EXPECT_EQ(ini.CzytajTekst(QStringLiteral("Łódź"), QStringLiteral("Rzeka")),
              QStringLiteral("Wisła"));

    // Written back as UTF-8 throughout, the same values come back.
    ASSERT_TRUE(ini.ZapiszLiczbe(kOgolne, QStringLiteral("Licznik"), 1));
    PlikIni ponownie(Sciezka());
    EXPECT_EQ(ponownie.CzytajTekst(kOgolne, QStringLiteral("FolderDanych")),
              QStringLiteral("/home/ala/Kolekcja żółw/"));
    EXPECT_EQ(ponownie.CzytajTekst(kOgolne, QStringLiteral("Miasto")), QStringLiteral("Kraków"));
    // The values alone would not show a line left in its old encoding, as the reader would decode
    // it again. The check of the raw bytes does.
    EXPECT_TRUE(CzyPoprawneUtf8(CzytajBajty(Sciezka())));
}

// The input mixes a byte order mark, a byte that is ż only in code page 1250, and a header behind
// a blank and a no-break space. The mark is dropped, the byte is written as UTF-8, and the
// indented header still ends the part that is kept.
TEST_F(PlikIniTest, ManySectionsAreWrittenInOnePassAfterTheLinesBeforeTheFirst) {
    // The lines before the first section, in whatever encoding, stay; the sections go.
    ZapiszBajty(Sciezka(), "\xEF\xBB\xBF; notatki \xBF\n\n \xC2\xA0[stara]\nx=1\n[inna]\n");
    // The order of calls makes the file: Sekcja opens a section, and each Klucz after it adds a
    // line there. Nothing goes to disk before Zapisz.
    PlikIni::Pisarz pisarz(Sciezka());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(pisarz.Sekcja(QStringLiteral("S%1").arg(i)));
        // The overloads take the key as Latin-1 or as QString, and the value as text or as a
        // number. In the text values line breaks turn into blanks, as in PlikIni::ZapiszTekst.
        ASSERT_TRUE(pisarz.Klucz(QLatin1StringView("Klucz"), QStringLiteral("w%1").arg(i)));
        ASSERT_TRUE(pisarz.Klucz(QLatin1StringView("Liczba"), -i));
        ASSERT_TRUE(pisarz.Klucz(QStringLiteral("Dwie"), QStringLiteral("linie\r\nw jednej")));
    }
    QString blad;
    ASSERT_TRUE(pisarz.Zapisz(&blad)) << blad.toStdString();
    EXPECT_EQ(CzytajBajty(Sciezka()),
              QString::fromUtf8("; notatki ż\n\n"
                                "[S0]\nKlucz=w0\nLiczba=0\nDwie=linie  w jednej\n"
                                "[S1]\nKlucz=w1\nLiczba=-1\nDwie=linie  w jednej\n"
                                "[S2]\nKlucz=w2\nLiczba=-2\nDwie=linie  w jednej\n")
                  .toUtf8());
    PlikIni ini(Sciezka());
    EXPECT_EQ(ini.Sekcje(), (QStringList{"S0", "S1", "S2"}));
    EXPECT_EQ(ini.CzytajLiczbe(QStringLiteral("s2"), QStringLiteral("liczba"), 0), -2);
}

TEST_F(PlikIniTest, ManySectionsReuseTheBytesOfAnEarlierWriter) {
    ZapiszBajty(Sciezka(), "; notatki\n[stara]\n");
    PlikIni::Pisarz pierwszy(Sciezka());
    for (const char* nazwa : {"A", "Bż", "C"}) {
        ASSERT_TRUE(pierwszy.Sekcja(QString::fromUtf8(nazwa)));
        ASSERT_TRUE(pierwszy.Klucz(QLatin1StringView("k"), QString::fromUtf8(nazwa)));
    }
    ASSERT_TRUE(pierwszy.Zapisz());
    // Taking the bytes empties the writer. They hold the sections only, without "; notatki",
    // because that start belongs to the file and is put in front by each Zapisz. The bytes could
    // not be reused without doubling it otherwise.
    const QByteArray bajty = pierwszy.ZabierzBajty();
    ASSERT_EQ(bajty, QByteArray("[A]\nk=A\n[Bż]\nk=Bż\n[C]\nk=C\n"));
    EXPECT_EQ(pierwszy.Dlugosc(), 0);

    // All of them, then a new section: the earlier bytes stay as they were.
    PlikIni::Pisarz drugi(Sciezka());
    // The arguments after the bytes are an offset and a length, both in bytes and not in
    // characters.
    drugi.DopiszGotowe(bajty, 0, bajty.size());
    ASSERT_TRUE(drugi.Sekcja(QStringLiteral("D")));
    ASSERT_TRUE(drugi.Klucz(QLatin1StringView("k"), 4));
    ASSERT_TRUE(drugi.Zapisz());
    EXPECT_EQ(CzytajBajty(Sciezka()),
              QByteArray("; notatki\n[A]\nk=A\n[Bż]\nk=Bż\n[C]\nk=C\n[D]\nk=4\n"));
    EXPECT_EQ(bajty, QByteArray("[A]\nk=A\n[Bż]\nk=Bż\n[C]\nk=C\n"));

    // Parts in another order, between sections written anew.
    PlikIni::Pisarz trzeci(Sciezka());
    ASSERT_TRUE(trzeci.Sekcja(QStringLiteral("N")));
    // "[A]\nk=A\n" takes 8 bytes. "[Bż]\nk=Bż\n" takes 12, as ż is two bytes in UTF-8 and occurs
    // twice. So the third section starts at 8 + 12 = 20.
    trzeci.DopiszGotowe(bajty, 20, 8); // [C]
    trzeci.DopiszGotowe(bajty, 0, 8);  // [A]
    // A key written after a ready piece goes to the last section of that piece. Here "x" lands
    // under [A], not under the [N] that was opened by Sekcja.
    ASSERT_TRUE(trzeci.Klucz(QLatin1StringView("x"), QStringLiteral("y")));
    ASSERT_TRUE(trzeci.Zapisz());
    EXPECT_EQ(CzytajBajty(Sciezka()), QByteArray("; notatki\n[N]\n[C]\nk=C\n[A]\nk=A\nx=y\n"));
    EXPECT_EQ(trzeci.ZabierzBajty(), QByteArray("[N]\n[C]\nk=C\n[A]\nk=A\nx=y\n"));

    // Few pieces and very many, between new sections or not: the file and the bytes taken out
    // afterwards are the pieces in order, and the earlier bytes stay as they were.
    for (const int sekcji : {1, 2, 3, 40, 500}) {
        for (const bool noweMiedzy : {false, true}) {
            PlikIni::Pisarz czwarty(Sciezka());
            QByteArray oczekiwane;
            for (int i = 0; i < sekcji; ++i) {
                // [A], [Bż], [C] in turn
                const qsizetype od = std::array<qsizetype, 3>{0, 8, 20}[i % 3];
                // Only the middle piece has the two-byte letters and needs 12 bytes. With two
                // pieces and new sections between them the result is 8 bytes of [A], 5 of "[N0]\n"
                // and 12 of [Bż], 25 in all.
                const qsizetype dlugosc = i % 3 == 1 ? 12 : 8;
                czwarty.DopiszGotowe(bajty, od, dlugosc);
                oczekiwane += bajty.mid(od, dlugosc);
                if (noweMiedzy && i % 2 == 0) {
                    ASSERT_TRUE(czwarty.Sekcja(QStringLiteral("N%1").arg(i)));
                    oczekiwane += "[N" + QByteArray::number(i) + "]\n";
                }
            }
            // The length is already right before the save, and it counts the pieces taken over as
            // well as the new sections, but not the start kept from the file.
            ASSERT_EQ(czwarty.Dlugosc(), oczekiwane.size());
            ASSERT_TRUE(czwarty.Zapisz());
            EXPECT_EQ(CzytajBajty(Sciezka()), "; notatki\n" + oczekiwane) << sekcji << noweMiedzy;
            EXPECT_EQ(czwarty.ZabierzBajty(), oczekiwane) << sekcji << noweMiedzy;
        }
    }
    EXPECT_EQ(bajty, QByteArray("[A]\nk=A\n[Bż]\nk=Bż\n[C]\nk=C\n"));
}

TEST_F(PlikIniTest, ManySectionsKeepALongStartAndNothingOfALongFileAfterIt) {
    // The lines before the first section run far past what is read of the file at a time, and
    // the sections after them are many; a line is cut nowhere, and no old section stays.
    QByteArray wstep;
    // The number of x's goes from 0 to 96 and round again, so the lines differ in length and a
    // block boundary can fall at many places in them. The ż in each line is two bytes, which a
    // reader working in blocks must not tear apart.
    for (int i = 0; wstep.size() < 200 * 1024; ++i)
        wstep += "; linia " + QByteArray::number(i) + " ż" + QByteArray(i % 97, 'x') + "\r\n";
    QByteArray stare;
    // The old sections come to about 249,000 bytes, against 12 bytes for the new one. A file
    // written over in place and not shortened would keep most of them.
    for (int i = 0; i < 20000; ++i)
        stare += "[s" + QByteArray::number(i) + "]\nk=v\n";
    ZapiszBajty(Sciezka(), wstep + stare);
    PlikIni::Pisarz pisarz(Sciezka());
    ASSERT_TRUE(pisarz.Sekcja(QStringLiteral("Nowa")));
    ASSERT_TRUE(pisarz.Klucz(QLatin1StringView("k"), QStringLiteral("ż")));
    ASSERT_TRUE(pisarz.Zapisz());
    QByteArray oczekiwane = wstep;
    // The kept start is not copied byte for byte: its line ends become "\n", as in the rest of the
    // file.
    oczekiwane.replace("\r\n", "\n");
    EXPECT_EQ(CzytajBajty(Sciezka()), oczekiwane + "[Nowa]\nk=ż\n");
}

// One bad name spoils the whole writer: the good section and key before it are not saved either.
// Zapisz would otherwise replace the file's old sections with an incomplete set.
TEST_F(PlikIniTest, ManySectionsWithANameTheFileCouldNotGiveBackAreNotWrittenAtAll) {
    ZapiszBajty(Sciezka(), "[Cenne]\nx=1\n");
    const struct {
        const char* sekcja;
        // The writer is stricter than PlikIni::ZapiszTekst. It refuses names with blanks at either
        // end instead of dropping them, and any key that begins with a bracket, though ZapiszTekst
        // takes "[x".
        const char* klucz;
    } przypadki[] = {{"A", "a=b"}, {"A", ";k"}, {"A", "[k"},   {"A", ""},
                     {"A", " k"},  {"A", "k "}, {"A\nB", "k"}, {" A", "k"}};
    for (const auto& p : przypadki) {
        // The same names go through both key overloads, since a check made in only one of them
        // would let bad names in by the other.
        for (bool latin1 : {false, true}) {
            PlikIni::Pisarz pisarz(Sciezka());
            // The results are ignored on purpose. The writer remembers the failure, so a caller
            // may make all its calls and look only at what Zapisz returns.
            pisarz.Sekcja(QStringLiteral("Dobra"));
            pisarz.Klucz(QLatin1StringView("x"), 2);
            pisarz.Sekcja(QString::fromUtf8(p.sekcja));
            if (latin1)
                pisarz.Klucz(QLatin1StringView(p.klucz), QStringLiteral("v"));
            else
                pisarz.Klucz(QString::fromUtf8(p.klucz), QStringLiteral("v"));
            QString blad;
            EXPECT_FALSE(pisarz.Zapisz(&blad)) << p.sekcja << " / " << p.klucz;
            EXPECT_FALSE(blad.isEmpty());
        }
    }
    // A key before any section could not be read back either.
    PlikIni::Pisarz pisarz(Sciezka());
    EXPECT_FALSE(pisarz.Klucz(QLatin1StringView("x"), 1));
    EXPECT_FALSE(pisarz.Zapisz());
    EXPECT_EQ(CzytajBajty(Sciezka()), QByteArray("[Cenne]\nx=1\n"));
    EXPECT_EQ(PlikiFolderu(), QStringList{"config.ini"});
}

// The file may be written but not read. The writer has to read it for the lines before the first
// section, and writing without them would lose them unnoticed, so it must give up.
TEST_F(PlikIniTest, ManySectionsAreNeverWrittenOverAFileThatCannotBeRead) {
    // Root is not held back by permissions, so the read would succeed and the case could not be
    // set up.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    ZapiszBajty(Sciezka(), "[Cenne]\nx=1\n");
    ASSERT_TRUE(QFile::setPermissions(Sciezka(), QFileDevice::WriteOwner));
    PlikIni::Pisarz pisarz(Sciezka());
    pisarz.Sekcja(QStringLiteral("Nowa"));
    QString blad;
    EXPECT_FALSE(pisarz.Zapisz(&blad));
    EXPECT_FALSE(blad.isEmpty());
    // Read permission has to come back before the comparison, which opens the file itself.
    QFile::setPermissions(Sciezka(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(CzytajBajty(Sciezka()), QByteArray("[Cenne]\nx=1\n"));
}

// Left in the text, the mark would stand before the bracket and the first header would not be
// recognised. All keys below it would then be out of reach.
TEST_F(PlikIniTest, Utf8ByteOrderMarkIsNotPartOfTheFirstSectionAndIsNotWritten) {
    ZapiszBajty(Sciezka(), "\xEF\xBB\xBF[Ogólne]\r\nMiasto=Łódź\r\n");
    PlikIni ini(Sciezka());
    EXPECT_EQ(ini.CzytajTekst(kOgolne, QStringLiteral("Miasto")), "Łódź");
    ASSERT_TRUE(ini.ZapiszLiczbe(kOgolne, QStringLiteral("Wersja"), 3));
    EXPECT_EQ(CzytajBajty(Sciezka()), QByteArray("[Ogólne]\nMiasto=Łódź\nWersja=3\n"));
}

// There are twins on two levels: "Pole" and "pole" in the first section, and "[filtr a]" between B
// and C. If only the first of each went, the second would come into view and the removed entry
// would seem to be back, with another value.
TEST_F(PlikIniTest, ErasingSectionsAndKeys) {
    ZapiszBajty(Sciezka(), "[Filtr A]\n"
                           "Pole=Rok\n"
                           "Warunek=>1900\n"
                           "pole=Kraj\n"
                           "; koniec A\n"
                           "[Filtr B]\n"
                           "Pole=Cena\n"
                           "[filtr a]\n"
                           "Pole=Waga\n"
                           "[Filtr C]\n"
                           "Pole=Stan\n");
    PlikIni ini(Sciezka());
    // Every occurrence goes, so that no twin takes the removed one's place.
    ASSERT_TRUE(ini.UsunKlucz(QStringLiteral("FILTR A"), QStringLiteral("POLE")));
    EXPECT_FALSE(ini.IstniejeKlucz(QStringLiteral("Filtr A"), QStringLiteral("Pole")));
    EXPECT_EQ(ini.Klucze(QStringLiteral("Filtr A")), QStringList{"Warunek"});
    // The index of the section's keys follows the removal.
    ASSERT_TRUE(ini.ZapiszTekst(QStringLiteral("Filtr A"), QStringLiteral("Warunek"), "<1800"));
    // The removed key can be added again and is then a new one. A lookup still pointing at the old
    // line would change the wrong line or none.
    ASSERT_TRUE(ini.ZapiszTekst(QStringLiteral("Filtr A"), QStringLiteral("Pole"), "Rok"));

    // All that belongs to the section goes with it, the comment "; koniec A" too.
    ASSERT_TRUE(ini.UsunSekcje(QStringLiteral("filtr A")));
    EXPECT_FALSE(ini.IstniejeSekcja(QStringLiteral("Filtr A")));
    EXPECT_EQ(ini.Sekcje(), (QStringList{"Filtr B", "Filtr C"}));
    // The twin removed stood before "Filtr C", so that section has moved up. Writing to it now
    // shows that its position was updated: the key must come after "Pole=Stan".
    ASSERT_TRUE(ini.ZapiszTekst(QStringLiteral("Filtr C"), QStringLiteral("Nowy"), "1"));
    EXPECT_EQ(CzytajBajty(Sciezka()), QByteArray("[Filtr B]\n"
                                                 "Pole=Cena\n"
                                                 "[Filtr C]\n"
                                                 "Pole=Stan\n"
                                                 "Nowy=1\n"));
}

// A missing file is no error but an empty one, and neither opening nor reading creates it. Only
// the first write does.
TEST_F(PlikIniTest, MissingFileIsEmptyAndTheFirstWriteCreatesIt) {
    PlikIni ini(Sciezka(QStringLiteral("all.filters")));
    EXPECT_TRUE(ini.OstatniBlad().isEmpty());
    EXPECT_TRUE(ini.Sekcje().isEmpty());
    EXPECT_EQ(ini.CzytajTekst(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("d")), "d");
    EXPECT_TRUE(PlikiFolderu().isEmpty());
    ASSERT_TRUE(ini.ZapiszTekst(QStringLiteral("Moje"), QStringLiteral("Pole"), "Rok"));
    EXPECT_EQ(CzytajBajty(Sciezka(QStringLiteral("all.filters"))),
              QByteArray("[Moje]\nPole=Rok\n"));

    // Read again after someone else changed the file.
    ZapiszBajty(ini.Sciezka(), "[Inne]\nPole=Kraj\n");
    // The object does not watch the file; it goes on with its memory until Wczytaj is called. That
    // replaces the old contents and does not merge them, so "Moje" is gone.
    EXPECT_TRUE(ini.Wczytaj());
    EXPECT_EQ(ini.Sekcje(), QStringList{"Inne"});
}

TEST_F(PlikIniTest, WriteToAFolderThatCannotHoldTheFileFailsAndLeavesNothing) {
    ZapiszBajty(Sciezka(QStringLiteral("zwykly")), "x");
    // One path leads through a folder that does not exist, the other uses a plain file as a
    // folder. Missing folders are not created by a save.
    const QString sciezki[] = {Sciezka(QStringLiteral("nie ma/config.ini")),
                               Sciezka(QStringLiteral("zwykly/config.ini"))};
    for (const QString& sciezka : sciezki) {
        PlikIni ini(sciezka);
        EXPECT_FALSE(ini.ZapiszTekst(QStringLiteral("Ogolne"), QStringLiteral("A"), "1"));
        EXPECT_TRUE(ini.OstatniBlad().startsWith(QStringLiteral("Nie można zapisać pliku")))
            << ini.OstatniBlad().toStdString();
        EXPECT_TRUE(ini.OstatniBlad().contains(sciezka));
        // The object holds what the file holds.
        EXPECT_FALSE(ini.IstniejeSekcja(QStringLiteral("Ogolne")));
        {
            PlikIni::Partia partia(ini);
            // Inside a guard a write only changes memory, so it succeeds although the file cannot
            // be saved. The failure comes out in Zakoncz, which also takes the change back. Code
            // using a guard must therefore check Zakoncz and not the single writes.
            EXPECT_TRUE(ini.ZapiszTekst(QStringLiteral("Ogolne"), QStringLiteral("B"), "2"));
            EXPECT_FALSE(partia.Zakoncz());
        }
        EXPECT_FALSE(ini.IstniejeSekcja(QStringLiteral("Ogolne")));
        EXPECT_FALSE(ini.OstatniBlad().isEmpty());
    }
    EXPECT_EQ(PlikiFolderu(), QStringList{"zwykly"});
    EXPECT_EQ(CzytajBajty(Sciezka(QStringLiteral("zwykly"))), QByteArray("x"));
}

TEST_F(PlikIniTest, WriteIntoAReadOnlyFolderFailsAndKeepsTheFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const QString folder = Sciezka(QStringLiteral("tylko do odczytu"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString sciezka = folder + QStringLiteral("/config.ini");
    ZapiszBajty(sciezka, "[Ogolne]\nA=1\n");
    // Only the folder loses its write permission, not the file. A save needs to write into the
    // folder, so this is enough to make it fail.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    PlikIni ini(sciezka);
    EXPECT_FALSE(ini.ZapiszTekst(QStringLiteral("Ogolne"), QStringLiteral("A"), "2"));
    EXPECT_EQ(ini.CzytajTekst(QStringLiteral("Ogolne"), QStringLiteral("A")), "1");
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"config.ini"});
    EXPECT_EQ(CzytajBajty(sciezka), QByteArray("[Ogolne]\nA=1\n"));
    // The permissions are given back for the clean-up, as files cannot be deleted from a folder
    // without write permission. The checks above are EXPECT and not ASSERT, so a failed one does
    // not skip this line.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(PlikIniTest, FailedSaveLeavesTheFileAndTheObjectAsTheyWere) {
    const QByteArray tresc = "[Ogolne]\nA=1\n";
    ZapiszBajty(Sciezka(), tresc);
    PlikIni ini(Sciezka());
    // With this value the file would need 212 bytes, far above the limit of 64 below, while the 13
    // bytes of the original fit easily.
    const QString dlugi(200, u'x');
    // Checked after the limit is gone: while it lives, even the test's report could fail.
    bool limitUstawiony = false;
    // Starts as true, so an entry that is never set makes the test fail.
    bool zapisy[3] = {true, true, true};
    {
        LimitRozmiaruPliku limit(64);
        limitUstawiony = limit.Ustawiony();
        zapisy[0] = ini.ZapiszTekst(QStringLiteral("Ogolne"), QStringLiteral("A"), dlugi);
        zapisy[1] = ini.ZapiszTekst(QStringLiteral("Nowa"), QStringLiteral("B"), dlugi);
        // Declared after the limit and so destroyed before it: whatever the guard does at its end
        // still happens under the limit.
        PlikIni::Partia partia(ini);
        // The batch removes an old section and adds a new one, so taking it back has to restore
        // the one as well as drop the other.
        ini.UsunSekcje(QStringLiteral("Ogolne"));
        ini.ZapiszTekst(QStringLiteral("Nowa"), QStringLiteral("B"), dlugi);
        zapisy[2] = partia.Zakoncz();
    }
    ASSERT_TRUE(limitUstawiony);
    EXPECT_FALSE(zapisy[0]);
    EXPECT_FALSE(zapisy[1]);
    EXPECT_FALSE(zapisy[2]);
    EXPECT_TRUE(ini.OstatniBlad().startsWith(QStringLiteral("Nie można zapisać pliku")));
    EXPECT_EQ(CzytajBajty(Sciezka()), tresc);
    EXPECT_EQ(PlikiFolderu(), QStringList{"config.ini"});
    EXPECT_EQ(ini.CzytajTekst(QStringLiteral("Ogolne"), QStringLiteral("A")), "1");
    EXPECT_FALSE(ini.IstniejeSekcja(QStringLiteral("Nowa")));

    // Once the file can be written again, nothing of the failed writes comes back.
    ASSERT_TRUE(ini.ZapiszTekst(QStringLiteral("Ogolne"), QStringLiteral("C"), "3"));
    EXPECT_TRUE(ini.OstatniBlad().isEmpty());
    EXPECT_EQ(CzytajBajty(Sciezka()), QByteArray("[Ogolne]\nA=1\nC=3\n"));
}

TEST_F(PlikIniTest, AFileThatCannotBeReadIsNeverOverwritten) {
    // A folder where the file should be cannot be read; a file without read permission would
    // do as well, but not for root.
    ASSERT_TRUE(QDir().mkdir(Sciezka()));
    PlikIni ini(Sciezka());
    EXPECT_TRUE(ini.OstatniBlad().startsWith(QStringLiteral("Nie można odczytać pliku")));
    // An object that could not read its file looks empty, but saving that emptiness would destroy
    // contents it never saw. So it refuses changes, and the error text gives the failed read as
    // the reason.
    EXPECT_FALSE(ini.ZapiszTekst(QStringLiteral("Ogolne"), QStringLiteral("A"), "1"));
    EXPECT_TRUE(ini.OstatniBlad().contains(QStringLiteral("nie udało się go odczytać")));
    // Removing a missing section succeeds elsewhere. Here it fails, as without having read the
    // file nobody knows whether the section is there.
    EXPECT_FALSE(ini.UsunSekcje(QStringLiteral("Ogolne")));
    PlikIni::Partia partia(ini);
    // The refusal comes at once, even inside a guard. This differs from a file that can be read as
    // empty but not saved, where the write succeeds and only Zakoncz fails.
    EXPECT_FALSE(ini.ZapiszLogiczna(QStringLiteral("Ogolne"), QStringLiteral("A"), true));
    EXPECT_FALSE(partia.Zakoncz());
}

TEST_F(PlikIniTest, BatchWritesTheFileOnceWhenTheOutermostGuardEnds) {
    ZapiszBajty(Sciezka(QStringLiteral("MON.columns")), "[Kolumny]\nKol000=stara\n");
    PlikIni ini(Sciezka(QStringLiteral("MON.columns")));
    const QString s = QStringLiteral("Kolumny");
    {
        PlikIni::Partia partia(ini);
        for (int i = 0; i < 100; ++i) {
            // Padded with zeros to three digits, so 7 gives "Kol007". The first one, "Kol000", is
            // already in the file and is changed; the other 99 are added.
            const QString klucz = QStringLiteral("Kol%1").arg(i, 3, 10, QLatin1Char('0'));
            ASSERT_TRUE(ini.ZapiszLiczbe(s, klucz, i * 10));
            if (i == 50) {
                // An inner guard does not save when it ends, and its Zakoncz reports success
                // because nothing has been tried yet. This lets a function that uses a guard be
                // called from another batch without an extra save.
                PlikIni::Partia wewnetrzna(ini);
                ASSERT_TRUE(ini.ZapiszTekst(QStringLiteral("Ogolne"), QStringLiteral("X"), "y"));
                EXPECT_TRUE(wewnetrzna.Zakoncz());
            }
        }
        // Memory has every write, the file none of them yet.
        EXPECT_EQ(ini.CzytajLiczbe(s, QStringLiteral("Kol099"), -1), 990);
        EXPECT_EQ(CzytajBajty(ini.Sciezka()), QByteArray("[Kolumny]\nKol000=stara\n"));
        EXPECT_TRUE(partia.Zakoncz());
        // A second call is harmless and gives the same result, so ending the guard by hand and
        // then letting it go out of scope is fine.
        EXPECT_TRUE(partia.Zakoncz());
    }
    PlikIni zPliku(ini.Sciezka());
    // The order proves that the new keys were appended one after another behind the old one. The
    // section added halfway through did not break up the row.
    const QStringList klucze = zPliku.Klucze(s);
    ASSERT_EQ(klucze.size(), 100);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(klucze.at(i), QStringLiteral("Kol%1").arg(i, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(zPliku.CzytajLiczbe(s, klucze.at(i), -1), i * 10);
    }
    EXPECT_EQ(zPliku.Sekcje(), (QStringList{"Kolumny", "Ogolne"}));

    // Without a guard, each write goes out at once again.
    ASSERT_TRUE(ini.ZapiszTekst(s, QStringLiteral("Kol000"), "znowu"));
    EXPECT_EQ(PlikIni(ini.Sciezka()).CzytajTekst(s, QStringLiteral("Kol000")), "znowu");
}

// The guard ends here by going out of scope, without Zakoncz. As nothing was changed it must not
// save, or an empty config.ini would appear in the folder.
TEST_F(PlikIniTest, BatchWithoutChangesWritesNothing) {
    PlikIni ini(Sciezka());
    {
        PlikIni::Partia partia(ini);
        EXPECT_TRUE(ini.UsunKlucz(QStringLiteral("A"), QStringLiteral("B")));
    }
    EXPECT_TRUE(ini.OstatniBlad().isEmpty());
    EXPECT_TRUE(PlikiFolderu().isEmpty());
}
