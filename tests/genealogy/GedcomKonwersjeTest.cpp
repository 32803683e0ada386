#include "PomocGedcom.h"

#include <QDir>

namespace {

using GedcomKonwersjeTest = GenealogiaTest;

TEST_F(GedcomKonwersjeTest, DatyGedcomStajaSieTekstemPolskim) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"12 MAY 1900", "12-05-1900"},
        {"1 may 1900", "01-05-1900"},
        {"MAY 1900", "05-1900"},
        {"ABT 1900", "około 1900"},
        {"CAL 1900", "około 1900"},
        {"EST 1900", "około 1900"},
        {"BEF 1 JAN 1900", "przed 01-01-1900"},
        {"AFT 1900", "po 1900"},
        {"FROM 1900", "od 1900"},
        {"TO 1910", "do 1910"},
        {"FROM 1 JAN 1900 TO 31 DEC 1910", "01-01-1900 - 31-12-1910"},
        {"BET 1900 AND 1910", "1900 - 1910"},
        {"INT 1900 (ok)", "INT 1900 (OK)"},
        {"ABT", "około"},
        {"abc1", ""},
        {"1900", "1900"},
        {"", ""},
        {"1900-1910", "01900-1910"},
        {"bet 3 feb 1900 and 4 mar 1901", "03-02-1900 - 04-03-1901"},
        {"BET 1900", "- 0"}, // no AND: no first date, and what stands after it is no date
        {"Tuesday, 9th November 1841", "TUESDAY, 9TH NOVEMBER 1841"},
    };
    for (const auto& [gedcom, tekst] : przypadki)
        EXPECT_EQ(Gedcom::KonwertujDate(QString::fromUtf8(gedcom)), QString::fromUtf8(tekst))
            << gedcom;
}

TEST_F(GedcomKonwersjeTest, NazwyMiesiecyObokSiebieIWSrodkuSlow) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"5 JAN FEB 1900", "5-01-02-1900"},
        {"JANFEB 1900", "JAN02-1900"},
        {"1 DEC DEC 1900", "1-12-12-1900"},
        {"XMAR 1900", "X03-1900"},
        {"NOVEMBER 1900", "NOVEMBER 1900"},
        {"SEPT 12 OCT", "SEPT 12 OCT"},
        {"ABT 3 jun 1900", "około 03-06-1900"},
        {"FROM AUG 1900 TO SEP 1901", "08-1900 - 09-1901"},
        {"1 JAN JAN JAN 1900", "1-01-JAN-01-1900"},
        {"JAN JAN 1900", "JAN-01-1900"},
        {"JAN  FEB 1900", "01--02-1900"},
        {"2 MAR MAR", "2-03-MAR"},
        {"FROM 1 JAN 1900", "od 01-01-1900"},
        {"TO JAN 1900", "do 01-1900"},
        {"EST JAN 1900", "około 01-1900"},
        {"CAL 7 DEC 1900", "około 07-12-1900"},
        {"AFT JUL JUL 1900", "po JUL-07-1900"},
        {"BEF OCT 1900", "przed 10-1900"},
        {"AFTER 1900", "po R 1900"},
        {"BETWEEN 1900 AND 1910", "EEN 1900 - 1910"},
        {"FROMAGE 1900 TO 1910", "GE 1900 - 1910"},
    };
    for (const auto& [gedcom, tekst] : przypadki)
        EXPECT_EQ(Gedcom::KonwertujDate(QString::fromUtf8(gedcom)), QString::fromUtf8(tekst))
            << gedcom;
}

// Dates beyond the letters of ASCII, cut short, or longer than a date is: the results are those
// the conversion gave when it worked on texts of its own at each step.
TEST_F(GedcomKonwersjeTest, DatyNieAsciiDlugieIUciete) {
    const QString iksy(120, u'X');
    QString styczenRazy30, wynikRazy30;
    for (int i = 0; i < 30; ++i) {
        styczenRazy30 += QStringLiteral("1 JAN ");
        wynikRazy30 += QStringLiteral("1-01-");
    }
    const std::pair<QString, QString> przypadki[] = {
        {QString::fromUtf8("abt 3 żółw 1900"), QString::fromUtf8("około 3 ŻÓŁW 1900")},
        {QString::fromUtf8("straße 1 mar 1900"), QStringLiteral("STRASSE 1-03-1900")},
        {QString::fromUtf8("Ł 1 MAR 1900"), QString::fromUtf8("Ł 1-03-1900")},
        {QStringLiteral("FROM 1900 TO"), QStringLiteral("1900")},
        {QStringLiteral("FROM 1900 T"), QStringLiteral("od 1900 T")},
        {QStringLiteral("from 2 feb 1900 to"), QStringLiteral("02-02-1900")},
        {QStringLiteral("BET AND 1900"), QStringLiteral("- 1900")},
        {QStringLiteral("bet 1 jan 1900 and"), QStringLiteral("01-01-1900")},
        {QStringLiteral("ABT ") + iksy + QStringLiteral(" 1900"),
         QString::fromUtf8("około ") + iksy.left(100)},
        {QStringLiteral("TO ") + styczenRazy30 + QStringLiteral("1900"),
         QStringLiteral("do ") + wynikRazy30 + QStringLiteral("1900")},
        {QStringLiteral("  "), QString()},
        {QStringLiteral("1 jan  1900"), QStringLiteral("1-01- 1900")},
        {QStringLiteral("9 JAN 1900"), QStringLiteral("09-01-1900")},
    };
    for (const auto& [gedcom, tekst] : przypadki)
        EXPECT_EQ(Gedcom::KonwertujDate(gedcom), tekst) << gedcom.toStdString();
}

TEST_F(GedcomKonwersjeTest, DatyPrzekonwertowaneCzytaKWData) {
    const std::pair<const char*, char> przypadki[] = {
        {"12 MAY 1900", '1'}, {"BEF 1900", '2'}, {"AFT 1900", '3'},          {"FROM 1900", '4'},
        {"TO 1900", '5'},     {"ABT 1900", '7'}, {"BET 1900 AND 1910", '4'},
    };
    for (const auto& [gedcom, rodzaj] : przypadki) {
        KWData d;
        d.ZTekstu(Gedcom::KonwertujDate(QString::fromUtf8(gedcom)));
        EXPECT_EQ(d.Rodzaj, rodzaj) << gedcom;
        EXPECT_EQ(d.Pierwsza.Rok, 1900) << gedcom;
    }
    KWData d;
    d.ZTekstu(Gedcom::KonwertujDate(QStringLiteral("BET 1900")));
    EXPECT_TRUE(d.CzyPusta());
    d.ZTekstu(Gedcom::KonwertujDate(QStringLiteral("Tuesday, 9th November 1841")));
    EXPECT_TRUE(d.CzyPusta());
}

struct PrzypadekNazwiska {
    const char* nazwa;
    const char* imiona;   // read from GIVN
    const char* nazwisko; // read from SURN
    const char* rodowe;   // read before
    bool agelong;
    const char* oImiona;
    const char* oNazwisko;
    const char* oSufiks;
    const char* oRodowe;
};

TEST_F(GedcomKonwersjeTest, RozdzielNazwiskoRazIDrugiRaz) {
    const PrzypadekNazwiska przypadki[] = {
        {"Jan Maria /Nowak/ Jr.", "", "", "", false, "Jan Maria", "Nowak", "Jr.", "Nowak"},
        {"/Nowak/", "", "", "", false, "", "Nowak", "", "Nowak"},
        {"Jan Nowak", "Jan", "", "", false, "Jan", "", "", ""},
        {"Jan /Nowak", "", "", "", false, "Jan", "Nowak", "", "Nowak"},
        {"Jan /Nowak/", "", "", "Lis", false, "Jan", "Nowak", "", "Lis"},
        // Without "/" the surname is unknown and the text is the given names.
        {" John  Smith ", "", "", "", false, "John  Smith", "", "", ""},
        {"John Smith", "", "Smith", "", false, "John", "Smith", "", "Smith"},
        {"Smith", "", "Smith", "", false, "", "Smith", "", "Smith"},
        {"John Smithson", "", "Smith", "", false, "John Smithson", "Smith", "", "Smith"},
        {"Anna /Kowal (Lis)/", "", "", "", true, "Anna", "Kowal", "", "Lis"},
        {"Anna /Kowal (Lis", "", "", "", true, "Anna", "Kowal", "", ""},
        {"Jan", "Jan", "", "", true, "Jan", "", "", ""},
        {"Jan Nowak", "", "Nowak", "", true, "Jan Nowak", "", "", ""},
        {"//", "Jan", "", "", true, "Jan", "", "", ""},
        {"//", "", "", "", true, "", "", "", ""},
        {"Ola /Nowak/", "", "", "", true, "Ola", "Nowak", "", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Osoba o;
        o.Nazwa = QString::fromUtf8(p.nazwa);
        o.Imiona = QString::fromUtf8(p.imiona);
        o.Nazwisko = QString::fromUtf8(p.nazwisko);
        o.NazwiskoRodowe = QString::fromUtf8(p.rodowe);
        for (int raz = 0; raz < 2; ++raz) {
            o.RozdzielNazwisko(p.agelong);
            EXPECT_EQ(o.Imiona, QString::fromUtf8(p.oImiona));
            EXPECT_EQ(o.Nazwisko, QString::fromUtf8(p.oNazwisko));
            EXPECT_EQ(o.SufiksNazwy, QString::fromUtf8(p.oSufiks));
            EXPECT_EQ(o.NazwiskoRodowe, QString::fromUtf8(p.oRodowe));
        }
    }
}

TEST_F(GedcomKonwersjeTest, SciezkaMediowLiczySieOdFolderuPliku) {
    QDir(m_katalog.path()).mkpath(QStringLiteral("rodzina/zdjecia"));
    const QString plik = Zapisz("0 HEAD\r\n", QStringLiteral("rodzina/drzewo.ged"));
    Zapisz("x", QStringLiteral("rodzina/zdjecia/a.jpg"));
    Zapisz("x", QStringLiteral("b.jpg"));
    gGedcom->Plik = plik;
    const QString folder = m_katalog.filePath(QStringLiteral("rodzina"));
    EXPECT_EQ(gGedcom->SciezkaPliku(QString()), QString());
    EXPECT_EQ(gGedcom->SciezkaPliku(QStringLiteral("zdjecia\\a.jpg")), folder + "/zdjecia/a.jpg");
    EXPECT_EQ(gGedcom->SciezkaPliku(QStringLiteral("./zdjecia/../zdjecia/a.jpg")),
              folder + "/zdjecia/a.jpg");
    EXPECT_EQ(gGedcom->SciezkaPliku(QStringLiteral("zdjecia/brak.jpg")),
              QStringLiteral("zdjecia/brak.jpg"));
    const QString bezwzgledna = m_katalog.filePath(QStringLiteral("b.jpg"));
    EXPECT_EQ(gGedcom->SciezkaPliku(bezwzgledna), bezwzgledna);
    // A file of that name in the working folder is no picture of this GEDCOM file.
    const QString roboczy = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_katalog.path()));
    EXPECT_EQ(gGedcom->SciezkaPliku(QStringLiteral("b.jpg")), QStringLiteral("b.jpg"));
    EXPECT_EQ(gGedcom->SciezkaPliku(QStringLiteral("../b.jpg")), m_katalog.filePath("b.jpg"));
    QDir::setCurrent(roboczy);
}

} // namespace
