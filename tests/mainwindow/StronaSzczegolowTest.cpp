/*
 * Tests the HTML page that describes one entry, from filling the template to showing it in the
 * browser pane and understanding a clicked link. The main fixture builds a type with attributes
 * and one entry in the global database, and Dane() bundles them with a small template whose
 * markers stand between bars, so that Miedzy can cut out what replaced a marker. Further tests
 * cover the attribute sets offered by the pane, the way paths survive being put in links, and the
 * width of the pane. The last one compares a page made from the real template with a golden file.
 * The tests share global state and one attribute set, so the order of loading the set and building
 * the page matters.
 */
#include "mainwindow/StronaSzczegolow.h"

#include "fakes/PlikiTestowe.h"
#include "mainwindow/PrzegladarkaSzczegolow.h"
#include "mainwindow/ZestawyPanelu.h"
#include "model/Baza.h"
#include "model/Obiekty.h"
#include "model/UTILStrStrList.h"
#include "model/Zmienneglobalne.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Every marker of the page, each between bars so that a test sees exactly what replaced it.
const QString kSzablon = QStringLiteral(
    "T|<#TITLE>|S|<#subtitle>|P|<#PAGETITLE>|B|<#BACK_COLOR>|W|<#WEBPAGE>|Z|<#PICTURES>|"
    "G|<#GRADE>|A|<#ATTRIBUTES>|D|<#DOCUMENTS>|E|<#EMPTY_TEXT>|T2|<#Title>|");

// Returns what stands between the first przed and the next po after it. For "T|x|S|y|" with "T|"
// and "|S|", a is 0 and b is 3, so one character from position 2 is taken: "x". A missing start
// gives a "<brak ...>" text, which shows up in the failure message and cannot be taken for an
// empty value.
QString Miedzy(const QString& strona, const QString& przed, const QString& po) {
    const qsizetype a = strona.indexOf(przed);
    if (a < 0)
        return QStringLiteral("<brak %1>").arg(przed);
    const qsizetype b = strona.indexOf(po, a + przed.size());
    return strona.mid(a + przed.size(), b - a - przed.size());
}

// The entry's values are chosen for their edge cases: markup characters, text that looks like a
// marker, zeros in several spellings, a line break and a double space. Several tests depend on
// these exact values.
class StronaSzczegolowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The database and the settings folder are globals, so they are reset before and after a
        // test to keep one test's data out of the next.
        ResetujZmienneGlobalne();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its folder.
        ASSERT_TRUE(m_tmp.isValid());
        // Both folder paths end in a slash because file names are appended to them by plain
        // concatenation.
        gFolderUstawienia = m_tmp.filePath(QStringLiteral("Ustawienia/"));
        m_raporty = m_tmp.filePath(QStringLiteral("Raporty/"));
        QDir().mkpath(gFolderUstawienia);
        QDir().mkpath(m_raporty);
        auto m = std::make_unique<KWModulItem>(QStringLiteral("Monety"), QStringLiteral("Moneta"),
                                               QStringLiteral("MON"));
        m->DodajAtrybutySystemowe(true);
        modul = gBaza->DodajModul(std::move(m));
        kraj = Atrybut(QStringLiteral("Kraj"));
        // Sends the value to the subtitle marker, where the first test looks for "Polska &amp;
        // Gdańsk".
        kraj->SubTitle = true;
        waga = Atrybut(QStringLiteral("Waga"));
        cena = Atrybut(QStringLiteral("Cena <netto>"));
        srednica = Atrybut(QStringLiteral("Średnica"));
        opis = Atrybut(QStringLiteral("Opis"));

        auto o = std::make_unique<TObiektPX>(gBaza->Obiekty.get());
        o->UstawNumer(gBaza->Obiekty->NastepnyNumer(), true);
        o->KOD = QStringLiteral("MON");
        obiekt = gBaza->Obiekty->Dodaj(std::move(o));
        // Attribute 1 becomes the title. The marker inside the value shows whether inserted text
        // is scanned again: if it were, the rows of the page would turn up in the title.
        obiekt->UstawWartosc(1, QStringLiteral("Grosz <1923> <#ATTRIBUTES>"), true);
        // Attribute 13 is the rating. The spaces around the digit must not matter: the page still
        // has to show 3 of 10.
        obiekt->UstawWartosc(13, QStringLiteral(" 3 "), true);
        obiekt->UstawWartosc(kraj->ID, QStringLiteral("Polska & Gdańsk"), true);
        obiekt->UstawWartosc(waga->ID, QStringLiteral("0"), true);
        obiekt->UstawWartosc(cena->ID, QStringLiteral("0,00"), true);
        obiekt->UstawWartosc(srednica->ID, QStringLiteral("0.00"), true);
        obiekt->UstawWartosc(opis->ID, QStringLiteral("a < b & c\nx  y"), true);
    }
    void TearDown() override { ResetujZmienneGlobalne(); }

    // The raw pointer is taken before the move, since o no longer owns the attribute afterwards.
    // The attribute starts with -1 as its ID, so callers read ID only after this method has added
    // it to the type.
    TOpisAtr* Atrybut(const QString& nazwa) {
        auto o = std::make_unique<TOpisAtr>(-1, nazwa, 100);
        o->Type = QStringLiteral("TEXT");
        TOpisAtr* wynik = o.get();
        modul->DodajAtrybut(std::move(o));
        return wynik;
    }
    // The size matters to the photo test, which expects the 400 x 300 picture at 200 x 150 in the
    // reports folder. The check is an EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    QString Zdjecie(const QString& nazwa, QColor kolor) {
        const QString sciezka = m_tmp.filePath(nazwa);
        QImage obraz(400, 300, QImage::Format_RGB32);
        obraz.fill(kolor);
        EXPECT_TRUE(obraz.save(sciezka, "JPEG"));
        return sciezka;
    }
    // Loads the "*" set into the fixture's zestaw on each call, overwriting whatever a test had
    // loaded there. The result only points to zestaw, so a set loaded after this call is the one
    // the page uses. Changes to the type have to be made before the call to be seen by the set.
    DaneStronySzczegolow Dane() {
        WczytajZestawAtrybutow(QStringLiteral("*"), *modul, zestaw);
        DaneStronySzczegolow dane;
        dane.szablon = kSzablon;
        dane.obiekt = obiekt;
        dane.modul = modul;
        dane.zestaw = &zestaw;
        dane.folderRaporty = m_raporty;
        dane.folderProgramu = QStringLiteral("/program/");
        dane.kolorTla = 0x00C08040; // blue C0, green 80, red 40
        dane.adresSklepu = QStringLiteral("https://tessaro.example/?a=1&b=2");
        return dane;
    }

    // Deletes the folder and the files in it when the fixture is destroyed, so the tests need no
    // clean-up of their own.
    QTemporaryDir m_tmp;
    QString m_raporty;
    // This and the pointers below are borrowed: the objects were moved into the database or the
    // type, which own them.
    KWModulItem* modul = nullptr;
    TOpisAtr* kraj = nullptr;
    TOpisAtr* waga = nullptr;
    TOpisAtr* cena = nullptr;
    TOpisAtr* srednica = nullptr;
    TOpisAtr* opis = nullptr;
    TObiektPX* obiekt = nullptr;
    // Has to outlive the DaneStronySzczegolow objects that point to it.
    UTILStrStrList zestaw;
};

TEST_F(StronaSzczegolowTest, TextsOfTheEntryAreEscapedAndNeverReadAsMarkers) {
    const QString strona = StronaSzczegolow(Dane());
    EXPECT_EQ(Miedzy(strona, "T|", "|S|"),
              QStringLiteral("Grosz &lt;1923&gt; &lt;#ATTRIBUTES&gt;"));
    // Markers are found whatever their case.
    EXPECT_EQ(Miedzy(strona, "T2|", "|"), Miedzy(strona, "T|", "|S|"));
    EXPECT_EQ(Miedzy(strona, "S|", "|P|"), QStringLiteral("Polska &amp; Gdańsk"));
    EXPECT_EQ(Miedzy(strona, "P|", "|B|"), QString());
    // The lowest byte of the number is red, so 0x00C08040 is turned round to 40, 80, C0 for HTML.
    EXPECT_EQ(Miedzy(strona, "B|", "|W|"), QStringLiteral("#4080C0"));
    EXPECT_EQ(Miedzy(strona, "W|", "|Z|"), QStringLiteral("https://tessaro.example/?a=1&amp;b=2"));
    EXPECT_EQ(Miedzy(strona, "D|", "|E|"), QString());
    // The empty text is the page's without an entry only.
    EXPECT_EQ(Miedzy(strona, "E|", "|T2|"), QStringLiteral("<#EMPTY_TEXT>"));

    const QString wiersze = Miedzy(strona, "A|", "|D|");
    // Traces "a < b & c\nx  y": the markup characters are escaped, the line break becomes <BR>,
    // and the two spaces become a single &nbsp;.
    EXPECT_TRUE(wiersze.contains(
        QStringLiteral("<td class=\"AttributeValue\">a &lt; b &amp; c<BR>x&nbsp;y</td>")))
        << wiersze.toStdString();
    // "0" and "0,00" give no row, "0.00" does; the name never has a row of its own.
    EXPECT_FALSE(wiersze.contains(QStringLiteral(">Waga:<")));
    EXPECT_FALSE(wiersze.contains(QStringLiteral("Cena")));
    EXPECT_TRUE(wiersze.contains(QStringLiteral(
        "<td class=\"AttributeName\" width=\"150\">Średnica:</td><td class=\"AttributeValue\">"
        "0.00</td>")));
    EXPECT_FALSE(wiersze.contains(QStringLiteral("Grosz")));
    // Rows alternate, the first odd.
    EXPECT_TRUE(wiersze.startsWith(QStringLiteral("<tr class=\"row_odd\">")));
    // With alternation from an odd start, the surplus of odd rows is the parity of the total: 3
    // rows give 2 - 1 = 1, and 4 rows give 2 - 2 = 0. The check thus holds however many rows the
    // entry has.
    EXPECT_EQ(wiersze.count(QStringLiteral("row_odd")) - wiersze.count(QStringLiteral("row_even")),
              wiersze.count(QStringLiteral("<tr ")) % 2);
}

TEST_F(StronaSzczegolowTest, PhotosGoTwoToARowAndTheRestToTheTable) {
    // The space, "#", "ż" and "%" in these names all need encoding in a URL, so the photo links
    // are compared through LinkSzczegolow.
    const QString czerwone = Zdjecie(QStringLiteral("czerwone #1.jpg"), Qt::red);
    const QString zielone = Zdjecie(QStringLiteral("zielone ż%.jpg"), Qt::green);
    const QString niebieskie = Zdjecie(QStringLiteral("niebieskie.jpg"), Qt::blue);
    obiekt->Zdjecia = {{czerwone, QStringLiteral("Awers \"A\""), {}, {}},
                       {zielone, QStringLiteral("Rewers"), {}, {}},
                       {niebieskie, QStringLiteral("Rant"), {}, {}}};
    const QString strona = StronaSzczegolow(Dane());
    const QString zdjecia = Miedzy(strona, "Z|", "|G|");
    // Three photos, but two cells: the third is expected among the attribute rows further down.
    EXPECT_EQ(zdjecia.count(QStringLiteral("<td class=\"pictureTD\">")), 2);
    EXPECT_TRUE(zdjecia.contains(QStringLiteral("SRC=\"img_1.jpeg\" ALT=\"Awers &quot;A&quot;\"")));
    EXPECT_TRUE(zdjecia.contains(LinkSzczegolow(QStringLiteral("zw_"), czerwone)));
    const QString wiersze = Miedzy(strona, "A|", "|D|");
    EXPECT_TRUE(wiersze.contains(QStringLiteral(">Zdjęcia:</td>")));
    EXPECT_TRUE(wiersze.contains(
        QStringLiteral("<div class=\"pictureTD\" style=\"margin-bottom:3px\"><A href=\"%1\"><IMG "
                       "class=\"pictureIMG\" SRC=\"img_3.jpeg\" ALT=\"Rant\"></A></div>")
            .arg(LinkSzczegolow(QStringLiteral("zw_"), niebieskie))));
    // Building the page is what writes these files, so they can be read only after it. All three
    // photos get one, including the one shown in the table.
    for (int n = 1; n <= 3; ++n) {
        QImageReader czytnik(m_raporty + QStringLiteral("img_%1.jpeg").arg(n));
        EXPECT_EQ(czytnik.size(), QSize(200, 150)) << n;
    }
    // One column: the second photo moves into the table.
    DaneStronySzczegolow jednaKolumna = Dane();
    // The default is two columns, as the count of 2 above shows, so only this case has to set the
    // field.
    jednaKolumna.dwieKolumny = false;
    EXPECT_EQ(Miedzy(StronaSzczegolow(jednaKolumna), "Z|", "|G|")
                  .count(QStringLiteral("<td class=\"pictureTD\">")),
              1);
}

TEST_F(StronaSzczegolowTest, DocumentsLinkWhatCanBeOpenedAndNameWhatIsGone) {
    const QString istniejacy = m_tmp.filePath(QStringLiteral("Opis monety.pdf"));
    // The page treats a document by whether its file is there, so this one is really written and
    // brakujacy is left uncreated.
    ZapiszBajty(istniejacy, "%PDF");
    const QString brakujacy = m_tmp.filePath(QStringLiteral("brak<1>.pdf"));
    obiekt->Dokumenty = {
        {istniejacy, QStringLiteral("Opis"), {}, {}},
        {brakujacy, QStringLiteral("Stary & zgubiony"), {}, {}},
        {QStringLiteral("https://tessaro.example/m?x=1&y=2"), QStringLiteral("Strona"), {}, {}}};
    const QString wiersze = Miedzy(StronaSzczegolow(Dane()), "A|", "|D|");
    EXPECT_TRUE(wiersze.contains(QStringLiteral(">Linki:</td>")));
    EXPECT_TRUE(wiersze.contains(QStringLiteral("<A href=\"%1\">Opis</a>")
                                     .arg(LinkSzczegolow(QStringLiteral("lf_"), istniejacy))));
    // A missing file keeps its caption and path as plain text without a link. Both are escaped, so
    // "brak<1>.pdf" reads "brak&lt;1&gt;.pdf" in the source.
    EXPECT_TRUE(wiersze.contains(QStringLiteral("Stary &amp; zgubiony<BR><span class=\"Documents\">"
                                                "%1</span>")
                                     .arg(brakujacy.toHtmlEscaped())))
        << wiersze.toStdString();
    // The "&" of the address is escaped within the attribute; a browser turns it back before
    // following the link.
    EXPECT_TRUE(wiersze.contains(
        QStringLiteral("<a href=\"https://tessaro.example/m?x=1&amp;y=2\">Strona</a>")));
}

TEST_F(StronaSzczegolowTest, TheRatingShowsOnlyForAMarkableType) {
    const QString ocena = Miedzy(StronaSzczegolow(Dane()), "G|", "|A|");
    EXPECT_TRUE(ocena.startsWith(QStringLiteral("<HR class=\"GradeHR\">")));
    // The value " 3 " gives 3 lit and 7 unlit images, 10 in all, with paths built on
    // folderProgramu.
    EXPECT_EQ(ocena.count(QStringLiteral("/program/IMG/on.png")), 3);
    EXPECT_EQ(ocena.count(QStringLiteral("/program/IMG/off.png")), 7);
    EXPECT_TRUE(ocena.contains(QStringLiteral("<img width=\"20\" border=\"0\"")));

    // Set before Dane() so that the set is loaded for a type that is no longer markable. The
    // rating must then vanish from its own marker and must not come back as an ordinary row.
    modul->Markable = 0;
    const QString strona = StronaSzczegolow(Dane());
    EXPECT_EQ(Miedzy(strona, "G|", "|A|"), QString());
    EXPECT_FALSE(Miedzy(strona, "A|", "|D|").contains(QStringLiteral("Ocena")));
}

TEST_F(StronaSzczegolowTest, WithoutAnEntryThePageInvitesAChoice) {
    DaneStronySzczegolow dane = Dane();
    dane.obiekt = nullptr;
    const QString strona = StronaSzczegolow(dane);
    EXPECT_EQ(Miedzy(strona, "T|", "|S|"), QStringLiteral("&nbsp;"));
    EXPECT_EQ(Miedzy(strona, "S|", "|P|"), QStringLiteral("&nbsp;"));
    EXPECT_EQ(Miedzy(strona, "E|", "|T2|"), QStringLiteral("Wybierz element do podglądu."));
    // The counterpart of the page with an entry: there <#EMPTY_TEXT> is left as it stands, here
    // <#ATTRIBUTES> is.
    EXPECT_EQ(Miedzy(strona, "A|", "|D|"), QStringLiteral("<#ATTRIBUTES>"));
    EXPECT_EQ(Miedzy(strona, "B|", "|W|"), QStringLiteral("#4080C0"));
}

TEST_F(StronaSzczegolowTest, TheSetDecidesTheRowsAndTheirOrder) {
    // Count says 4, but position 2 has the code -1 and position 3 has a name without a code. Both
    // are dropped, which leaves Opis and Średnica.
    ZapiszBajty(gFolderUstawienia + QStringLiteral("MON.set"),
                QStringLiteral("[Dataset]\nCount=1\nSet_1=Krótki\n[Krótki]\nCount=4\n"
                               "Code_1=%1\nCode_2=-1\nName_3=x\nCode_4=%2\n")
                    .arg(opis->ID)
                    .arg(srednica->ID)
                    .toUtf8());
    WczytajZestawAtrybutow(QStringLiteral("Krótki"), *modul, zestaw);
    ASSERT_EQ(zestaw.Liczba(), 2);
    EXPECT_EQ(zestaw.Klucz(0), QStringLiteral("1000_%1").arg(opis->ID));
    // The number before the underscore counts the entries kept and not the positions in the file:
    // Średnica stands fourth there but gets 1001, right after 1000.
    EXPECT_EQ(zestaw.Klucz(1), QStringLiteral("1001_%1").arg(srednica->ID));
    DaneStronySzczegolow dane = Dane();
    // Dane() has just put the "*" set back into zestaw, so the short set is loaded again. It
    // reaches the page because dane holds a pointer to zestaw.
    WczytajZestawAtrybutow(QStringLiteral("Krótki"), *modul, zestaw);
    const QString wiersze = Miedzy(StronaSzczegolow(dane), "A|", "|D|");
    // SetUp adds Średnica before Opis, so this order can come only from the set.
    EXPECT_LT(wiersze.indexOf(QStringLiteral("Opis:")),
              wiersze.indexOf(QStringLiteral("Średnica:")));
    EXPECT_FALSE(wiersze.contains(QStringLiteral("Kraj")));
}

struct PrzypadekZestawow {
    // Also serves as the name of the test instance, where gtest accepts only letters, digits and
    // underscores.
    const char* opis;
    QByteArray plik;
    QString wybrany;
    QStringList nazwy;
    int indeks;
};
// Found by gtest through the argument's type, which is why it stands in the same namespace;
// failures then show the short name of the case.
void PrintTo(const PrzypadekZestawow& p, std::ostream* os) {
    *os << p.opis;
}

// The base is a plain fixture, so the parameter comes in through WithParamInterface. The inherited
// SetUp supplies the settings folder that the set file is written to.
class ZestawyPaneluTest : public StronaSzczegolowTest,
                          public ::testing::WithParamInterface<PrzypadekZestawow> {};

TEST_P(ZestawyPaneluTest, TheComboListsTheFileWithTheDefault) {
    const PrzypadekZestawow& p = GetParam();
    // An empty plik means that no file is written at all, which is the "BezPliku" case.
    if (!p.plik.isEmpty())
        ZapiszBajty(gFolderUstawienia + QStringLiteral("MON.set"), p.plik);
    // No case expects -5, so a function that left the index untouched would fail.
    int indeks = -5;
    EXPECT_EQ(ZestawyPanelu(QStringLiteral("MON"), p.wybrany, indeks), p.nazwy);
    EXPECT_EQ(indeks, p.indeks);
}

// A "*" missing from the file is put in front, and one already listed keeps its place. With
// Set_1=A and Set_2=B the list is "*", A, B, so choosing B gives 2. A name that is not found gives
// 0, whatever stands there: for "Z" that is "A", as "*" comes second in that file.
INSTANTIATE_TEST_SUITE_P(
    Pliki, ZestawyPaneluTest,
    ::testing::Values(
        PrzypadekZestawow{"BezPliku", {}, "*", {"*"}, 0},
        PrzypadekZestawow{
            "BezGwiazdki", "[Dataset]\nCount=2\nSet_1=A\nSet_2=B\n", "B", {"*", "A", "B"}, 2},
        PrzypadekZestawow{"GwiazdkaNaLiscie",
                          "[Dataset]\nCount=3\nSet_1=A\nSet_2=*\nSet_3=B\n",
                          "*",
                          {"A", "*", "B"},
                          1},
        // Names compare exactly here.
        PrzypadekZestawow{"InnaWielkoscLiter", "[Dataset]\nCount=1\nSet_1=A\n", "a", {"*", "A"}, 0},
        PrzypadekZestawow{
            "NieznanyZestaw", "[Dataset]\nCount=2\nSet_1=A\nSet_2=*\n", "Z", {"A", "*"}, 0}),
    [](const auto& info) { return std::string(info.param.opis); });

struct PrzypadekLinku {
    const char* opis;
    QString sciezka;
};
void PrintTo(const PrzypadekLinku& p, std::ostream* os) {
    *os << p.opis;
}

class LinkSzczegolowTest : public ::testing::TestWithParam<PrzypadekLinku> {};

TEST_P(LinkSzczegolowTest, APathComesBackFromTheClickedAddressAsItWas) {
    const QString sciezka = GetParam().sciezka;
    // The prefix is what tells a document from a photo when the link is read back.
    for (const QString& przedrostek : {QStringLiteral("lf_"), QStringLiteral("zw_")}) {
        const QString link = LinkSzczegolow(przedrostek, sciezka);
        // The browser hands the link over resolved against the page's folder.
        const QUrl klikniety =
            QUrl::fromLocalFile(QStringLiteral("/dane/Raporty/")).resolved(QUrl(link));
        const CelLinku cel = RozpoznajLink(klikniety, QStringLiteral("/dane/Raporty/"));
        EXPECT_EQ(cel.rodzaj, przedrostek == u"lf_" ? CelLinku::Dokument : CelLinku::Zdjecie);
        EXPECT_EQ(cel.cel, sciezka) << link.toStdString();
        // The bare link must be understood too, without having been resolved and without a reports
        // folder to compare with.
        EXPECT_EQ(RozpoznajLink(QUrl(link), QString()).cel, sciezka);
    }
}

// Each path has something that a URL could distort: "#" starts a fragment, "%25" looks like an
// escape and must not be decoded once too often, and "D:" looks like a scheme. The long one, 703
// characters, checks that nothing is cut off.
INSTANTIATE_TEST_SUITE_P(
    Sciezki, LinkSzczegolowTest,
    ::testing::Values(PrzypadekLinku{"Odstepy", QStringLiteral("/home/ala/Moje dokumenty/a b.pdf")},
                      PrzypadekLinku{"Krzyzyk", QStringLiteral("/dane/#1/plik#2.pdf")},
                      PrzypadekLinku{"Procent", QStringLiteral("/dane/100%25/50%.jpg")},
                      PrzypadekLinku{"Dwukropek", QStringLiteral("D:/Kolekcja/plik.pdf")},
                      PrzypadekLinku{"PolskieLitery", QStringLiteral("/dane/żółć/źdźbło ŻAR.jpg")},
                      PrzypadekLinku{"Dlugi", QStringLiteral("/d/") + QString(700, u'x')}),
    [](const auto& info) { return std::string(info.param.opis); });

TEST(RozpoznajLinkTest, OtherAddressesAreSortedOut) {
    const QString raporty = QStringLiteral("/dane/Raporty/");
    const QUrl strona = QUrl::fromLocalFile(raporty);
    struct Przypadek {
        QUrl adres;
        CelLinku cel;
    };
    // QUrl lowers the case of the scheme, hence "http" for "HTTP". The page's own details.html and
    // an empty address lead nowhere and give a default CelLinku. Another file in the reports
    // folder comes back as a decoded path, with "%20" turned into a space.
    const QList<Przypadek> przypadki{
        {QUrl("https://tessaro.example/a?b=1#c"),
         {CelLinku::Adres, "https://tessaro.example/a?b=1#c"}},
        {QUrl("HTTP://tessaro.example/"), {CelLinku::Adres, "http://tessaro.example/"}},
        {QUrl("ftp://tessaro.example/x"), {CelLinku::Adres, "ftp://tessaro.example/x"}},
        {QUrl("mailto:ala@tessaro.example"), {CelLinku::Adres, "mailto:ala@tessaro.example"}},
        {strona.resolved(QUrl("details.html")), {}},
        {QUrl("details.html"), {}},
        {QUrl(), {}},
        {strona.resolved(QUrl("raport%201.html")),
         {CelLinku::PlikRaportow, raporty + "raport 1.html"}},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(RozpoznajLink(p.adres, raporty), p.cel) << p.adres.toString().toStdString();
}

// Where a text of the page stands in the browser's viewport, looked for from `od` on: the cursor
// rectangles before its first and after its last letter.
std::pair<QRect, QRect> Polozenie(QTextBrowser& przegladarka, const QString& tekst, int od = 0) {
    // Starting from od lets a caller skip earlier places where the same text occurs.
    const QTextCursor znaleziony = przegladarka.document()->find(tekst, od);
    EXPECT_FALSE(znaleziony.isNull()) << tekst.toStdString();
    // cursorRect ignores the selection and describes only the cursor's position, so two cursors
    // are needed for the two ends.
    QTextCursor poczatek(przegladarka.document());
    poczatek.setPosition(znaleziony.selectionStart());
    QTextCursor koniec(przegladarka.document());
    koniec.setPosition(znaleziony.selectionEnd());
    return {przegladarka.cursorRect(poczatek), przegladarka.cursorRect(koniec)};
}

} // namespace

// Laid out at every width the pane can be left at (a width kept from a run at a scale of 2 is
// 171), each value of the entry is whole on one line and in sight, beside its name or under it:
// a date, an amount with its currency and a number with its thousands are never cut.
TEST_F(StronaSzczegolowTest, EveryValueStaysWholeAndInSightBesideOrUnderItsName) {
    // The new attributes have to exist before Dane() loads the set, or the page would have no rows
    // for them.
    TOpisAtr* data = Atrybut(QStringLiteral("Data zakupu"));
    TOpisAtr* cenaZakupu = Atrybut(QStringLiteral("Cena zakupu"));
    TOpisAtr* naklad = Atrybut(QStringLiteral("Nakład"));
    obiekt->UstawWartosc(data->ID, QStringLiteral("14-12-2026"), true);
    obiekt->UstawWartosc(cenaZakupu->ID, QStringLiteral("12,50 PLN"), true);
    obiekt->UstawWartosc(naklad->ID, QStringLiteral("87 654"), true);
    DaneStronySzczegolow dane = Dane();
    // The real template is used because the layout under test depends on its markup and styles,
    // which kSzablon lacks.
    dane.szablon =
        CzytajSzablon(QStringLiteral(TESSARO_FIXTURES "/../../resources/Reports/detail.html"));
    ASSERT_FALSE(dane.szablon.isEmpty());
    const QString strona = StronaSzczegolow(dane);

    PrzegladarkaSzczegolow panel;
    panel.resize(500, 600);
    // A hidden widget gets its resize event only once it is shown, so the panel is shown before
    // the loop starts changing its width.
    panel.show();
    panel.PokazStrone(strona, m_raporty);
    QTextBrowser& p = *panel.CppWebBrowser1;
    // Parts of a value that must stay on one line, each after its name.
    const QList<std::tuple<QString, QString, QString>> wartosci{
        {QStringLiteral("Data zakupu:"), QStringLiteral("14-12-2026"),
         QStringLiteral("14-12-2026")},
        {QStringLiteral("Cena zakupu:"), QStringLiteral("12,50"), QStringLiteral("PLN")},
        {QStringLiteral("Nakład:"), QStringLiteral("87"), QStringLiteral("654")},
    };
    const int minimum = panel.MinimalnaSzerokosc();
    struct Przypadek {
        int szerokosc;
        std::optional<bool> podNazwami; // the values under their names; none: either will do
    };
    // The narrow width comes back at the end, after 900, to check that the layout also returns to
    // values under their names. At 260 either layout will do, so only the position checks apply.
    for (const Przypadek& przypadek :
         {Przypadek{171, true}, Przypadek{225, true}, Przypadek{260, {}}, Przypadek{minimum, false},
          Przypadek{500, false}, Przypadek{900, false}, Przypadek{171, true}}) {
        SCOPED_TRACE(przypadek.szerokosc);
        panel.resize(przypadek.szerokosc, 600);
        // This asks whether an expectation is given and not what it is: an optional holding false
        // still enters the branch.
        if (przypadek.podNazwami) {
            EXPECT_EQ(panel.WartosciPodNazwami(), *przypadek.podNazwami);
        }
        EXPECT_EQ(p.horizontalScrollBar()->maximum(), 0) << "nothing is hidden to the right";
        // Read after the resize; the viewport leaves out the vertical scroll bar, so a value under
        // that bar would count as hidden.
        const int prawa = p.viewport()->width();
        for (const auto& [nazwa, pierwsza, ostatnia] : wartosci) {
            SCOPED_TRACE(nazwa.toStdString());
            const QRect etykieta = Polozenie(p, nazwa).first;
            // The search for the value starts behind its name, as short parts such as "87" could
            // also occur earlier on the page.
            const int zaEtykieta = p.document()->find(nazwa).selectionEnd();
            const QRect poczatek = Polozenie(p, pierwsza, zaEtykieta).first;
            const QRect koniec = Polozenie(p, ostatnia, zaEtykieta).second;
            // Equal vertical centres for the first and the last letter mean that the value was not
            // wrapped.
            EXPECT_EQ(poczatek.center().y(), koniec.center().y()) << "the value is cut";
            EXPECT_GE(poczatek.left(), 0);
            EXPECT_LE(koniec.right(), prawa);
            if (panel.WartosciPodNazwami()) {
                EXPECT_GT(poczatek.top(), etykieta.top());
            } else {
                EXPECT_EQ(poczatek.center().y(), etykieta.center().y());
                EXPECT_GT(poczatek.left(), etykieta.left());
            }
        }
    }
}

TEST(SzerokoscPaneluSzczegolowTest, AKeptWidthIsBroughtBackWithinWhatShowsANameAndAValue) {
    struct Przypadek {
        int zapisana;
        int razem;
        // The width is raised to the pane's minimum, then capped by what the list leaves, razem -
        // 200, and that cap wins over the minimum. So 1700 of 1000 becomes 800, 171 of 450 becomes
        // 250, and a total of 150 gives 0 and not -50.
        int wynik;
    };
    // Minimum of the pane 320, of the list 200.
    for (const Przypadek& p : {
             Przypadek{171, 1000, 320},  // kept at a scale of 2 on a small screen
             Przypadek{500, 1000, 500},  // as the user left it
             Przypadek{1700, 1000, 800}, // kept at a scale of 1 on a wide screen
             Przypadek{320, 1000, 320},
             Przypadek{0, 1000, 320},
             Przypadek{171, 450, 250}, // too little room for both: the list keeps its own
             Przypadek{500, 150, 0},
         })
        EXPECT_EQ(SzerokoscPaneluSzczegolow(p.zapisana, p.razem, 320, 200), p.wynik)
            << p.zapisana << " " << p.razem;
}

// The whole page of a markable entry from the program's own template, as "details.html" holds
// it. The golden file has the temporary folder as "@TMP@" (and "@TMP_URL@" where percent-encoded
// in a link) and LF line ends; the file written has a byte order mark and CR LF.
TEST_F(StronaSzczegolowTest, TheWholePageOfAMarkableEntryMatchesItsGoldenFile) {
    // The entry covers the page's main branches: photos in the picture area and one in the table,
    // and documents that exist, are missing or are web addresses.
    obiekt->Zdjecia = {
        {Zdjecie(QStringLiteral("awers.jpg"), Qt::red), QStringLiteral("Awers"), {}, {}},
        {Zdjecie(QStringLiteral("rewers #2.jpg"), Qt::green), QStringLiteral("Rewers <2>"), {}, {}},
        {Zdjecie(QStringLiteral("rant.jpg"), Qt::blue), QStringLiteral("Rant"), {}, {}}};
    const QString istniejacy = m_tmp.filePath(QStringLiteral("Opis monety.pdf"));
    ZapiszBajty(istniejacy, "%PDF");
    obiekt->Dokumenty = {
        {istniejacy, QStringLiteral("Opis"), {}, {}},
        {m_tmp.filePath(QStringLiteral("zgubiony.pdf")), QStringLiteral("Zgubiony"), {}, {}},
        {QStringLiteral("https://tessaro.example/m?x=1&y=2"), QStringLiteral("Strona"), {}, {}}};
    DaneStronySzczegolow dane = Dane();
    dane.szablon =
        CzytajSzablon(QStringLiteral(TESSARO_FIXTURES "/../../resources/Reports/detail.html"));
    ASSERT_FALSE(dane.szablon.isEmpty());
    const QString plik = m_raporty + QStringLiteral("details.html");
    ASSERT_TRUE(ZapiszStroneSzczegolow(plik, StronaSzczegolow(dane)));

    QByteArray bajty = CzytajBajty(plik);
    ASSERT_TRUE(bajty.startsWith("\xEF\xBB\xBF"));
    // The first count takes in every line feed and the second only those after a carriage return,
    // so equal counts mean that no line ends in a bare LF.
    EXPECT_EQ(bajty.count("\n"), bajty.count("\r\n"));
    QString strona =
        QString::fromUtf8(bajty.mid(3)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The folder has another name on each run and occurs in two spellings: a path like /tmp/ab is
    // written %2Ftmp%2Fab inside links, which the plain replacement below would not match.
    strona.replace(QString::fromLatin1(QUrl::toPercentEncoding(m_tmp.path())),
                   QStringLiteral("@TMP_URL@"));
    strona.replace(m_tmp.path(), QStringLiteral("@TMP@"));
    const QString wzorzec =
        QString::fromUtf8(CzytajBajty(QStringLiteral(TESSARO_FIXTURES "/szczegoly/details.html")));
    // Compared by hand, so that a failure names a file and does not print two whole pages.
    if (strona != wzorzec) {
        // Left where the author of the golden file can compare it.
        const QString obok = QDir::temp().filePath(QStringLiteral("tessaro-details-actual.html"));
        // What is saved already has the placeholders and LF line ends, so it can be compared with
        // the golden file directly.
        ZapiszBajty(obok, strona.toUtf8());
        ADD_FAILURE() << "details.html differs from its golden file; the page is in "
                      << obok.toStdString();
    }
}
