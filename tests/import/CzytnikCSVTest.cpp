/*
 * Checks the CSV reader in its two steps: a file's bytes are first turned into text whatever their
 * encoding, then the text is split into a header and records handed one by one to a callback.
 * Fixture files cover encodings and the program's own export, while a table of short texts covers
 * quotes, line breaks and wrong field counts. Further tests cover stopping early, paths that are
 * no regular file and bytes that are no text.
 */
#include "import/CzytnikCSV.h"

#include "fakes/PlikiTestowe.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct Rekordy {
    QList<QStringList> lista;
    WynikParsowaniaCSV wynik;
};

// Collects the records and keeps the parser's summary beside them. Returning true asks for the
// next record, so the whole text is read. The header line is not among the records, and the
// callback's second argument is not used here.
Rekordy Parsuj(const QString& tekst, int kolumny, QChar separator = u';') {
    Rekordy r;
    r.wynik = ParsujRekordyCSV(tekst, separator, kolumny, [&r](const QStringList& pola, qsizetype) {
        r.lista.append(pola);
        return true;
    });
    return r;
}

const QString kFixtures = QStringLiteral(TESSARO_FIXTURES "/import/");

} // namespace

// The same Polish content in every encoding and line-break style gives the same header and
// records.
class KodowaniaCSV : public ::testing::TestWithParam<const char*> {};

// The records hold Polish letters, a separator inside quotes and doubled quotes, so a wrongly
// guessed encoding or a badly split line shows up in the comparison. Reading must succeed before
// anything else is checked, as the rest works on its text.
TEST_P(KodowaniaCSV, DajaTeSameRekordy) {
    const TekstPliku plik = CzytajTekstCSV(kFixtures + QLatin1String(GetParam()));
    ASSERT_TRUE(plik.Ok) << plik.Blad.toStdString();
    EXPECT_EQ(
        KolumnyNaglowka(plik.Tekst, u';'),
        (QStringList{QStringLiteral("Nazwa"), QStringLiteral("Opis"), QStringLiteral("Cena")}));
    const Rekordy r = Parsuj(plik.Tekst, 3);
    ASSERT_EQ(r.lista.size(), 2);
    EXPECT_EQ(r.lista[0], (QStringList{QStringLiteral("Żółć gęślą"), QStringLiteral("jaźń; ąę"),
                                       QStringLiteral("12,50")}));
    EXPECT_EQ(r.lista[1], (QStringList{QStringLiteral("Łódź"), QStringLiteral("wiersz \"cytat\""),
                                       QStringLiteral("3")}));
    EXPECT_EQ(r.wynik.Pominiete, 0);
    EXPECT_EQ(r.wynik.LiniaOtwartegoCudzyslowu, 0);
}

// Each file is a test of its own. A further encoding or line-break style needs a file with the
// same content and its name in this list.
INSTANTIATE_TEST_SUITE_P(Pliki, KodowaniaCSV,
                         ::testing::Values("polskie_utf8.csv", "polskie_utf8_bom.csv",
                                           "polskie_cp1250.csv", "polskie_utf16le.csv",
                                           "polskie_utf16be.csv", "polskie_lf.csv",
                                           "polskie_cr.csv", "polskie_mieszane.csv"));

// A text with the outcome expected from it. The count of skipped records covers lines with a wrong
// number of fields. The quote line is the line, counted from 1 with the header, where a quote was
// opened and never closed, or 0 if there is none.
struct PrzypadekCiala {
    const char* opis;
    QString tekst;
    int kolumny;
    QList<QStringList> rekordy;
    int pominiete;
    int liniaCudzyslowu;
    QChar separator = u';';
};

class CialoCSV : public ::testing::TestWithParam<PrzypadekCiala> {};

// All three results are compared in each case, so a record that is dropped must also appear in the
// summary in the expected way.
TEST_P(CialoCSV, Rekordy) {
    const PrzypadekCiala& p = GetParam();
    const Rekordy r = Parsuj(p.tekst, p.kolumny, p.separator);
    EXPECT_EQ(r.lista, p.rekordy) << p.opis;
    EXPECT_EQ(r.wynik.Pominiete, p.pominiete) << p.opis;
    EXPECT_EQ(r.wynik.LiniaOtwartegoCudzyslowu, p.liniaCudzyslowu) << p.opis;
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, CialoCSV,
    ::testing::Values(
        PrzypadekCiala{"tylko naglowek", QStringLiteral("a;b;c\r\n"), 3, {}, 0, 0},
        PrzypadekCiala{"pusty plik", QString(), 3, {}, 0, 0},
        PrzypadekCiala{
            "cudzyslowy i separator w polu",
            QStringLiteral("h1;h2;h3\r\nabc;\"x; y\";\"a \"\"b\"\" c\"\r\n"),
            3,
            {{QStringLiteral("abc"), QStringLiteral("x; y"), QStringLiteral("a \"b\" c")}},
            0,
            0},
        PrzypadekCiala{"pole przez dwie linie",
                       QStringLiteral("h1;h2\r\n\"a\r\nb\";c\r\n"),
                       2,
                       {{QStringLiteral("a\r\nb"), QStringLiteral("c")}},
                       0,
                       0},
        PrzypadekCiala{"LF w cudzyslowie staje sie CR LF",
                       QStringLiteral("h1;h2\n\"a\nb\";c\n"),
                       2,
                       {{QStringLiteral("a\r\nb"), QStringLiteral("c")}},
                       0,
                       0},
        PrzypadekCiala{"cudzyslow w srodku pola",
                       QStringLiteral("h\r\nab\"c;d\"e\r\n"),
                       1,
                       {{QStringLiteral("abc;de")}},
                       0,
                       0},
        PrzypadekCiala{"puste linie i zle liczby pol",
                       QStringLiteral("a;b;c\r\n\r\n1;2\r\n1;2;3\r\n\r\n1;2;3;4\r\n   \r\n"),
                       3,
                       {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
                       2,
                       0},
        PrzypadekCiala{"spacje obciete",
                       QStringLiteral("a;b\r\n  x ; \" y \" \r\n"),
                       2,
                       {{QStringLiteral("x"), QStringLiteral("y")}},
                       0,
                       0},
        PrzypadekCiala{"separator przecinek",
                       QStringLiteral("a,b,c\n1,\"2,5\",3\n"),
                       3,
                       {{QStringLiteral("1"), QStringLiteral("2,5"), QStringLiteral("3")}},
                       0,
                       0,
                       u','},
        PrzypadekCiala{"ostatni rekord bez konca linii",
                       QStringLiteral("a;b\r\n1;2\r\n3;4"),
                       2,
                       {{QStringLiteral("1"), QStringLiteral("2")},
                        {QStringLiteral("3"), QStringLiteral("4")}},
                       0,
                       0},
        PrzypadekCiala{"niezamkniety cudzyslow",
                       QStringLiteral("a;b\r\n1;2\r\n3;\"4\r\n5;6\r\n"),
                       2,
                       {{QStringLiteral("1"), QStringLiteral("2")}},
                       0,
                       3},
        PrzypadekCiala{"cudzyslow na samym koncu zamyka",
                       QStringLiteral("a;b\r\n1;\"2\""),
                       2,
                       {{QStringLiteral("1"), QStringLiteral("2")}},
                       0,
                       0}));

TEST(CzytnikCSV, ZatrzymujeSieNaZadanie) {
    int ile = 0;
    // The header "a" does not reach the callback. "1" gives 1 < 2 and goes on, "2" gives 2 < 2 and
    // stops, so "3" is never handed over and the result is marked as interrupted.
    const WynikParsowaniaCSV wynik =
        ParsujRekordyCSV(QStringLiteral("a\n1\n2\n3\n"), u';', 1,
                         [&ile](const QStringList&, qsizetype) { return ++ile < 2; });
    EXPECT_EQ(ile, 2);
    EXPECT_TRUE(wynik.Przerwano);
}

TEST(CzytnikCSV, NaglowekZKoncowymSeparatorem) {
    // A separator at the end of the header gives one more column with an empty name, so the count
    // of three fits the records below it. The quoted separator does not split "b;c".
    EXPECT_EQ(KolumnyNaglowka(QStringLiteral("a;\"b;c\";\r\n1;2;3"), u';'),
              (QStringList{QStringLiteral("a"), QStringLiteral("b;c"), QString()}));
}

// Only a regular file is read: a pipe, a device or a folder is refused at once, not waited on.
TEST(CzytnikCSV, CzytaTylkoZwyklePliki) {
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString fifo = katalog.filePath(QStringLiteral("potok.csv"));
    // Opening a pipe that nobody writes to would normally block, and "/dev/zero" has no end, so a
    // reader that did not look at the kind of file first would hang this test.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    for (const QString& sciezka : {fifo, QStringLiteral("/dev/zero"), katalog.path(),
                                   katalog.filePath(QStringLiteral("brak.csv"))}) {
        const TekstPliku plik = CzytajTekstCSV(sciezka);
        EXPECT_FALSE(plik.Ok) << sciezka.toStdString();
        // Each refusal, including that of a missing file, must come with a text for the user.
        EXPECT_FALSE(plik.Blad.isEmpty());
    }
}

// Bytes that are no text at all still give some text and never stop the reading.
TEST(CzytnikCSV, ZnieksztalconyPlikNieZawiesza) {
    QTemporaryDir katalog;
    // The text starts inside an open quote. As 37 is odd, the loop runs through all 256 byte
    // values again and again, so zero bytes, quotes and both line-break characters turn up in
    // changing surroundings.
    QByteArray bajty("a;b\r\n\"");
    for (int i = 0; i < 100000; ++i)
        bajty.append(static_cast<char>(i * 37 % 256));
    const QString sciezka = katalog.filePath(QStringLiteral("zly.csv"));
    ZapiszBajty(sciezka, bajty);
    const TekstPliku plik = CzytajTekstCSV(sciezka);
    ASSERT_TRUE(plik.Ok);
    const Rekordy r = Parsuj(plik.Tekst, 2);
    // How many records come out is left open. What must hold is that the callback never gets one
    // whose field count differs from the count asked for.
    for (const QStringList& rekord : r.lista)
        EXPECT_EQ(rekord.size(), 2);
}

// The program's own CSV export, in both its encodings, gives back the values it wrote.
TEST(CzytnikCSV, WlasnyEksportWracaBezZmian) {
    // Both exports hold the same two records, so one expectation serves for both encodings.
    for (const char* nazwa : {"eksport_utf8.csv", "eksport_cp1250.csv"}) {
        const TekstPliku plik = CzytajTekstCSV(kFixtures + QLatin1String(nazwa));
        ASSERT_TRUE(plik.Ok) << nazwa;
        EXPECT_EQ(KolumnyNaglowka(plik.Tekst, u';'),
                  (QStringList{QStringLiteral("Nazwa"), QStringLiteral("Opis"),
                               QStringLiteral("Miejsce")}))
            << nazwa;
        const Rekordy r = Parsuj(plik.Tekst, 3);
        // The fields were picked for what an export has to quote: a separator, quotes and a line
        // break inside a value. The empty field must come back as an empty text in its own place
        // and not shift the one after it.
        EXPECT_EQ(r.lista, (QList<QStringList>{
                               {QStringLiteral("Złoty dukat"), QStringLiteral("moneta; \"rzadka\""),
                                QStringLiteral("Kraków\r\nul. Długa")},
                               {QStringLiteral("Grosz"), QString(), QStringLiteral("Łódź")}}))
            << nazwa;
    }
}
