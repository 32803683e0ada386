/*
 * Exercises reading, changing and writing XML through DokumentXML and the WezelXML handles into
 * its tree. A load first settles the encoding, then parses, and leaves either a tree, perhaps with
 * warnings, or an error text and no tree. Tests walk or change the tree through handles, save it
 * to bytes or to a file, and often load the result into a second document, so that nothing left in
 * the first can hide a loss. The tests that load in pieces change settings held outside the
 * document, and set them back to 0 at their end.
 */
#include "platform/DokumentXML.h"

#include "common/PrzypadkiKodowania.h"
#include "fakes/PlikiTestowe.h"
#include "platform/Rownolegle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Holds all nine Polish letters with diacritics in lower case, so a wrong character table shows in
// at least one of them.
const QString kZazolc = QStringLiteral("Zażółć gęślą jaźń");

// The macro must expand to a string literal, since it is joined to "/xml/" at compile time.
QString Fixture(const char* nazwa) {
    return QStringLiteral(TESSARO_FIXTURES "/xml/") + QString::fromUtf8(nazwa);
}

} // namespace

TEST(DokumentXML, AttributeValuesSurviveSaveAndLoadExactly) {
    // Each value is one a careless writer or reader would change. "&amp; &#10;" is plain text
    // here: its ampersands must be escaped once more, or it would come back as an ampersand and a
    // line break. The null QString comes back as an empty value, which compares equal to it.
    const QList<AtrybutXML> wartosci = {
        {QStringLiteral("Polskie"), kZazolc + QStringLiteral(" ŻÓŁĆ")},
        {QStringLiteral("Znaki"), QStringLiteral("\"cudzysłów\" 'apostrof' & < > ]]>")},
        {QStringLiteral("Wiersze"), QStringLiteral("jeden\r\ndwa\r\ntrzy\r\n")},
        {QStringLiteral("Samo_LF"), QStringLiteral("a\nb")},
        {QStringLiteral("Tab"), QStringLiteral("a\tb\t")},
        {QStringLiteral("Odstepy"), QStringLiteral("  dwa  na brzegach  ")},
        {QStringLiteral("Pusty"), QString()},
        {QStringLiteral("Referencje"), QStringLiteral("&amp; &#10;")},
    };
    DokumentXML dok;
    WezelXML element = dok.UtworzKorzen(QStringLiteral("Database")).DodajDziecko("Item");
    for (const auto& a : wartosci)
        ASSERT_TRUE(element.UstawAtrybut(a.nazwa, a.wartosc));

    // Indentation may only go between elements, so both layouts must give back the same values.
    for (const UkladXML uklad : {UkladXML::ZWcieciami, UkladXML::BezWciec}) {
        const QByteArray zapis = dok.ZapiszDoBajtow(uklad);
        EXPECT_TRUE(zapis.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"))
            << zapis.data();
        // Line breaks and tabs inside a value are references, never raw characters (a reader
        // would turn raw ones into blanks).
        EXPECT_TRUE(zapis.contains("jeden&#13;&#10;dwa")) << zapis.data();
        EXPECT_TRUE(zapis.contains("a&#09;b")) << zapis.data();

        DokumentXML wczytany;
        ASSERT_TRUE(wczytany.WczytajBajty(zapis)) << wczytany.Blad().toStdString();
        const WezelXML item = wczytany.Korzen().Dziecko(QStringLiteral("Item"));
        ASSERT_TRUE(item);
        // Compared by index, so the order of the attributes must survive as well. The size is
        // asserted first because the loop indexes both lists.
        const QList<AtrybutXML> odczytane = item.Atrybuty();
        ASSERT_EQ(odczytane.size(), wartosci.size());
        for (qsizetype i = 0; i < wartosci.size(); ++i) {
            EXPECT_EQ(odczytane[i].nazwa, wartosci[i].nazwa);
            EXPECT_EQ(odczytane[i].wartosc, wartosci[i].wartosc) << i;
        }
    }
}

TEST(DokumentXML, TheSameDocumentAlwaysSavesTheSameBytes) {
    DokumentXML dok;
    WezelXML baza = dok.UtworzKorzen(QStringLiteral("Database"));
    baza.UstawAtrybut(QStringLiteral("ID"), QStringLiteral("100000"));
    WezelXML typy = baza.DodajDziecko(QStringLiteral("Types"));
    typy.DodajDziecko(QStringLiteral("Type")).UstawAtrybut(QStringLiteral("Code"), "A1");
    baza.DodajDziecko(QStringLiteral("Opis")).UstawTekst(QStringLiteral("Łódź & okolice"));

    // An element that holds text stays on one line even in the indented layout, as added blanks
    // would become part of its text. An empty element ends in " />" here and in "/>" without
    // indentation. The "d" is written as \x64 because a plain d after \xB3 would be read as one
    // more hex digit of that escape.
    EXPECT_EQ(dok.ZapiszDoBajtow(UkladXML::ZWcieciami).toStdString(),
              std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<Database ID=\"100000\">\n"
                          "\t<Types>\n"
                          "\t\t<Type Code=\"A1\" />\n"
                          "\t</Types>\n"
                          "\t<Opis>\xC5\x81\xC3\xB3\x64\xC5\xBA &amp; okolice</Opis>\n"
                          "</Database>\n"));
    EXPECT_EQ(dok.ZapiszDoBajtow(UkladXML::BezWciec).toStdString(),
              std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<Database ID=\"100000\"><Types><Type Code=\"A1\"/></Types>"
                          "<Opis>\xC5\x81\xC3\xB3\x64\xC5\xBA &amp; okolice</Opis></Database>\n"));
}

TEST(DokumentXML, EncodingsOfFilesFromOtherPrograms) {
    // All the fixtures must give the same two values, whatever their encoding. "ŚĄŹ" tells the two
    // single-byte tables apart: it is 8C A5 8F in windows-1250 and A6 A1 AC in ISO-8859-2.
    const char* pliki[] = {"cp1250_zadeklarowane.xml", "iso8859_2.xml", "utf16le_bom.xml",
                           "cp1250_bez_deklaracji.xml"};
    for (const char* nazwa : pliki) {
        DokumentXML dok;
        ASSERT_TRUE(dok.WczytajPlik(Fixture(nazwa))) << nazwa << dok.Blad().toStdString();
        const WezelXML item = dok.Korzen().Dziecko(QStringLiteral("Item"));
        EXPECT_EQ(item.Atrybut(QStringLiteral("Name")), kZazolc) << nazwa;
        EXPECT_EQ(item.Atrybut(QStringLiteral("Duze")), QStringLiteral("ŚĄŹ")) << nazwa;
        EXPECT_TRUE(dok.Blad().isEmpty());
    }
    // The text of an element must be converted just as attribute values are.
    DokumentXML dok;
    ASSERT_TRUE(dok.WczytajPlik(Fixture("cp1250_zadeklarowane.xml")));
    EXPECT_EQ(dok.Korzen().Dziecko(QStringLiteral("Item")).Tekst(), kZazolc);
}

TEST(DokumentXML, TheMarkOrTheDeclarationOrTheBytesDecide) {
    struct Przypadek {
        QByteArray bajty;
        const char* wartosc; // UTF-8
    };
    // The UTF-16 row gives its length, 22: two bytes of mark and ten characters of two bytes each.
    // Without it the QByteArray would end at the first zero byte. Other rows vary the quotes, the
    // order of the declaration's parts and the spelling of encoding names, none of which may
    // matter. B3 B9 is not UTF-8, so a declaration of UTF-8 does not hold for it and it reads as
    // "łą".
    const Przypadek przypadki[] = {
        // A mark outranks the declaration.
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1250\"?><a x=\"\xC4\x85\"/>", "ą"},
        {QByteArray("\xFE\xFF\0<\0a\0 \0x\0=\0\"\x01\x05\0\"\0/\0>", 22), "ą"},
        // 0xB1 is "ą" in ISO-8859-2 but "±" in windows-1250, which has "ą" at 0xB9.
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><a x=\"\xB1\"/>", "ą"},
        {"<?xml version=\"1.0\" encoding=\"windows-1250\"?><a x=\"\xB1\xB9\"/>", "±ą"},
        {"<?xml version='1.0' encoding='CP1250' standalone='yes'?><a x=\"\xB3\"/>", "ł"},
        {"<?xml version=\"1.0\" encoding=\"latin2\" ?><a x=\"\xB3\"/>", "ł"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a x=\"\xE9\xB3\"/>", "é³"},
        {"<?xml\tencoding = \"iso8859-1\" version=\"1.0\"?><a x=\"\xE9\"/>", "é"},
        // UTF-8 declared or not; bytes that are not UTF-8 are windows-1250.
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?><a x=\"\xC5\x82\"/>", "ł"},
        {"<a x=\"\xC5\x82\"/>", "ł"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a x=\"\xB3\xB9\"/>", "łą"},
        {"<a x=\"\xB3\xB9\"/>", "łą"},
        // References are decoded in every encoding.
        {"<?xml version=\"1.0\" encoding=\"windows-1250\"?><a x=\"&#x17C;&lt;\"/>", "ż<"},
    };
    for (const auto& p : przypadki) {
        DokumentXML dok;
        // The bytes are printed in hex, since the raw ones would be unreadable in a log of another
        // encoding.
        ASSERT_TRUE(dok.WczytajBajty(p.bajty))
            << p.bajty.toHex().constData() << " " << dok.Blad().toStdString();
        EXPECT_EQ(dok.Korzen().Atrybut(QStringLiteral("x")), QString::fromUtf8(p.wartosc))
            << p.bajty.toHex().constData();
    }
}

TEST(DokumentXML, AnUnknownEncodingIsAnErrorAndNothingIsParsed) {
    DokumentXML dok;
    // A good document is loaded first, so the empty root below shows that a failed load also drops
    // the earlier tree.
    ASSERT_TRUE(dok.WczytajBajty("<a/>"));
    EXPECT_FALSE(dok.WczytajBajty("<?xml version=\"1.0\" encoding=\"KOI8-R\"?><a x=\"\xC1\"/>"));
    EXPECT_TRUE(dok.Blad().contains(QStringLiteral("Nieznane kodowanie")))
        << dok.Blad().toStdString();
    EXPECT_TRUE(dok.Blad().contains(QStringLiteral("KOI8-R")));
    EXPECT_TRUE(dok.Korzen().Pusty());
    EXPECT_EQ(dok.WezelDokumentu().LiczbaDzieci(), 0);
}

TEST(DokumentXML, AMalformedFileGivesFalseAndTheLineOfTheError) {
    DokumentXML dok;
    // The error stands on line 7; an earlier value holds line breaks as references, which must
    // not count as lines.
    EXPECT_FALSE(dok.WczytajPlik(Fixture("bledny.xml")));
    // The whole message is compared once here; the rows below check only its beginning, up to the
    // position or a little further.
    EXPECT_EQ(dok.Blad().toStdString(),
              std::string("Błąd w pliku XML (wiersz 7, kolumna 5): znacznik "
                          "zamykający nie pasuje do otwierającego."));
    EXPECT_TRUE(dok.Korzen().Pusty());

    struct Przypadek {
        QByteArray bajty;
        const char* poczatek;
    };
    // Lines and columns count from 1. In "</c>" the column is 3, where the wrong name starts, and
    // in "<b x=1/>" it is 6, where a quote should stand. The comment row is 24 characters long and
    // ends in column 25, just after it. A CR LF pair is one line break. With "żółw" the closing
    // name stands in column 15; counting its seven UTF-8 bytes would give 18.
    const Przypadek przypadki[] = {
        {"", "Błąd w pliku XML (wiersz 1, kolumna 1): brak elementu głównego"},
        {"  \n<!-- tylko komentarz -->\n",
         "Błąd w pliku XML (wiersz 2, kolumna 25): brak elementu głównego"},
        {"<a>\n<b>\n</c></a>", "Błąd w pliku XML (wiersz 3, kolumna 3)"},
        {"<a>\r\n<b x=1/></a>", "Błąd w pliku XML (wiersz 2, kolumna 6)"},
        // Columns count characters: "żółw" is four, whatever its bytes.
        {"<a x=\"\xC5\xBC\xC3\xB3\xC5\x82w\"></b>", "Błąd w pliku XML (wiersz 1, kolumna 15)"},
        {"<a x=\"\xBF\xF3\xB3w\"></b>", "Błąd w pliku XML (wiersz 1, kolumna 15)"},
        {"<a x=\"&#10;&#10;\">\n<b>\n</a>", "Błąd w pliku XML (wiersz 3, kolumna 3)"},
        {"<a>", "Błąd w pliku XML (wiersz 1"},
        {"<a><!-- x </a>", "Błąd w pliku XML (wiersz 1"},
    };
    // One document takes all the failures in turn, so each load must replace the error of the one
    // before.
    for (const auto& p : przypadki) {
        EXPECT_FALSE(dok.WczytajBajty(p.bajty)) << p.bajty.constData();
        EXPECT_TRUE(dok.Blad().startsWith(QString::fromUtf8(p.poczatek)))
            << p.bajty.constData() << " -> " << dok.Blad().toStdString();
        EXPECT_TRUE(dok.Korzen().Pusty());
    }
    // A load that succeeds clears the error left by the last failure.
    EXPECT_TRUE(dok.WczytajBajty("<a/>"));
    EXPECT_TRUE(dok.Blad().isEmpty());
}

TEST(DokumentXML, AMissingFileIsAnErrorNamingIt) {
    DokumentXML dok;
    const QString sciezka = Fixture("nie_ma_takiego.xml");
    EXPECT_FALSE(dok.WczytajPlik(sciezka));
    EXPECT_TRUE(dok.Blad().contains(sciezka)) << dok.Blad().toStdString();
}

TEST(DokumentXML, SettingAnAttributeThatExistsReplacesIt) {
    DokumentXML dok;
    // A repeated attribute does not stop the load, although XML forbids it. Setting ID must then
    // leave a single one, in the place of the first, or a reader could find the old value.
    ASSERT_TRUE(dok.WczytajBajty("<a ID=\"1\" x=\"p\" ID=\"2\" y=\"q\"/>"));
    WezelXML a = dok.Korzen();
    EXPECT_TRUE(a.UstawAtrybut(QStringLiteral("x"), QStringLiteral("nowe")));
    EXPECT_TRUE(a.UstawAtrybut(QStringLiteral("ID"), QStringLiteral("3")));
    // Set a second time, now that the duplicate is gone, to show that an ordinary replacement does
    // not add an entry either.
    EXPECT_TRUE(a.UstawAtrybut(QStringLiteral("ID"), QStringLiteral("4")));
    EXPECT_TRUE(a.UstawAtrybut(QStringLiteral("z"), QStringLiteral("dodane")));

    const QByteArray zapis = dok.ZapiszDoBajtow(UkladXML::BezWciec);
    EXPECT_EQ(zapis.count("ID="), 1) << zapis.data();
    // Replaced attributes keep their places and the new one goes last.
    EXPECT_TRUE(zapis.contains("<a ID=\"4\" x=\"nowe\" y=\"q\" z=\"dodane\"/>")) << zapis.data();

    // The result tells whether there was anything to remove, so the second call gives false.
    EXPECT_TRUE(a.UsunAtrybut(QStringLiteral("x")));
    EXPECT_FALSE(a.UsunAtrybut(QStringLiteral("x")));
    EXPECT_FALSE(a.MaAtrybut(QStringLiteral("x")));
    // A missing attribute reads like an empty one; only MaAtrybut tells them apart.
    EXPECT_EQ(a.Atrybut(QStringLiteral("x")), QString());
    EXPECT_TRUE(a.MaAtrybut(QStringLiteral("y")));
    EXPECT_TRUE(a.UstawAtrybut(QStringLiteral("Żółw"), kZazolc));
    EXPECT_EQ(a.Atrybut(QStringLiteral("Żółw")), kZazolc);
}

TEST(DokumentXML, NodesChildrenAndText) {
    DokumentXML dok;
    // The root mixes elements with a comment and an instruction, so that walking all children and
    // walking elements alone give different results.
    ASSERT_TRUE(dok.WczytajBajty("<?xml version=\"1.0\"?>\n"
                                 "<!-- przed -->\n"
                                 "<Objects Number=\"3\">\n"
                                 "  <!-- nie wpis -->\n"
                                 "  <Item ID=\"1\"/>\n"
                                 "  <?znacznik dane?>\n"
                                 "  <Item ID=\"2\">tekst &amp; <![CDATA[<surowy>]]></Item>\n"
                                 "</Objects>"));
    // The declaration is not a node; the comment before the root is.
    const QList<WezelXML> gora = dok.WezelDokumentu().Dzieci();
    ASSERT_EQ(gora.size(), 2);
    EXPECT_EQ(gora[0].Rodzaj(), RodzajWezlaXML::Komentarz);
    EXPECT_EQ(gora[0].Wartosc(), QStringLiteral(" przed "));
    // Handles are equal when they stand for the same node, so the list and Korzen must lead to one
    // place in the tree.
    EXPECT_EQ(gora[1], dok.Korzen());

    // Indentation is not a child; the comment and the instruction are.
    const WezelXML objects = dok.Korzen();
    EXPECT_EQ(objects.Nazwa(), QStringLiteral("Objects"));
    // The four are the comment, the first Item, the instruction and the second Item.
    EXPECT_EQ(objects.LiczbaDzieci(), 4);
    const QList<WezelXML> dzieci = objects.Dzieci();
    ASSERT_EQ(dzieci.size(), 4);
    EXPECT_EQ(dzieci[0].Rodzaj(), RodzajWezlaXML::Komentarz);
    EXPECT_EQ(dzieci[1].Atrybut(QStringLiteral("ID")), QStringLiteral("1"));
    EXPECT_EQ(dzieci[2].Rodzaj(), RodzajWezlaXML::Instrukcja);
    EXPECT_EQ(dzieci[2].Nazwa(), QStringLiteral("znacznik"));
    EXPECT_EQ(dzieci[2].Wartosc(), QStringLiteral("dane"));
    EXPECT_EQ(objects.PierwszeDziecko(), dzieci[0]);
    EXPECT_EQ(dzieci[2].Nastepny(), dzieci[3]);
    EXPECT_TRUE(dzieci[3].Nastepny().Pusty());

    const QList<WezelXML> elementy = objects.Elementy();
    ASSERT_EQ(elementy.size(), 2);
    EXPECT_EQ(objects.PierwszyElement(), dzieci[1]);
    // The instruction between the two Items is stepped over; Nastepny would have stopped at it.
    EXPECT_EQ(elementy[0].NastepnyElement(), dzieci[3]);
    EXPECT_TRUE(elementy[1].NastepnyElement().Pusty());
    // Of several children with the same name the first is returned.
    EXPECT_EQ(objects.Dziecko(QStringLiteral("Item")), dzieci[1]);
    EXPECT_TRUE(objects.Dziecko(QStringLiteral("item")).Pusty()); // names keep their case
    EXPECT_EQ(dzieci[1].Rodzic(), objects);
    EXPECT_EQ(objects.Rodzic(), dok.WezelDokumentu());
    // The document node is the top of the tree, so going up from it ends in an empty handle.
    EXPECT_TRUE(dok.WezelDokumentu().Rodzic().Pusty());

    // Only the first piece of text is given, with its reference decoded; the CDATA section after
    // it is a child of its own and is not joined on.
    EXPECT_EQ(elementy[1].Tekst(), QStringLiteral("tekst & "));
    EXPECT_EQ(elementy[1].PierwszeDziecko().Rodzaj(), RodzajWezlaXML::Tekst);
    EXPECT_EQ(elementy[1].Dzieci().at(1).Tekst(), QStringLiteral("<surowy>"));
    // A copied handle leads to the same node, so the text set through it is seen through
    // elementy[0].
    WezelXML pierwszy = elementy[0];
    EXPECT_TRUE(pierwszy.UstawTekst(QStringLiteral("nowy")));
    EXPECT_EQ(elementy[0].Tekst(), QStringLiteral("nowy"));

    // The empty handle answers empty and changes nothing.
    WezelXML pusty;
    EXPECT_FALSE(pusty);
    EXPECT_EQ(pusty.Rodzaj(), RodzajWezlaXML::Brak);
    EXPECT_EQ(pusty.Atrybut(QStringLiteral("x")), QString());
    EXPECT_FALSE(pusty.UstawAtrybut(QStringLiteral("x"), QStringLiteral("1")));
    EXPECT_TRUE(pusty.DodajDziecko(QStringLiteral("x")).Pusty());
    EXPECT_TRUE(pusty.Dzieci().isEmpty());
    // Only elements carry attributes, so on a comment the call is refused and the result says so.
    WezelXML komentarz = dzieci[0];
    EXPECT_FALSE(komentarz.UstawAtrybut(QStringLiteral("x"), QStringLiteral("1")));
}

TEST(DokumentXML, CommentsAndInstructionsGoWhereTheyAreAsked) {
    DokumentXML dok;
    WezelXML baza = dok.UtworzKorzen(QStringLiteral("Database"));
    WezelXML typy = baza.DodajDziecko(QStringLiteral("Types"));
    baza.DodajDziecko(QStringLiteral("Objects"));
    // "Before" means directly before the root. The comment goes in first and the instruction then
    // lands between it and the root, so the two stand in the order of the calls.
    ASSERT_TRUE(baza.WstawKomentarz(QStringLiteral("Katalog"), MiejsceWezlaXML::Przed));
    ASSERT_TRUE(baza.WstawInstrukcje(QStringLiteral("xml-stylesheet"),
                                     QStringLiteral("href=\"baza.xsl\""), MiejsceWezlaXML::Przed));
    ASSERT_TRUE(baza.WstawInstrukcje(QStringLiteral("tessaro"), QStringLiteral("wersja=\"1\""),
                                     MiejsceWezlaXML::PierwszeDziecko));
    // Placed after Types but before Objects, which was already there: the new node goes next to
    // its neighbour, not to the end of the parent.
    ASSERT_TRUE(typy.WstawKomentarz(QStringLiteral("po typach"), MiejsceWezlaXML::Po));
    ASSERT_TRUE(typy.WstawKomentarz(QStringLiteral("w środku"), MiejsceWezlaXML::OstatnieDziecko));
    // XML does not allow two hyphens in a row inside a comment, so they are written apart, as "-
    // -".
    ASSERT_TRUE(baza.WstawKomentarz(QStringLiteral("koniec -- pliku"), MiejsceWezlaXML::Po));
    // The document node cannot hold text, so a text cannot be set on it.
    EXPECT_FALSE(dok.WezelDokumentu().UstawTekst(QStringLiteral("x")));
    // A document has one root, so adding a second one gives an empty handle.
    EXPECT_TRUE(dok.WezelDokumentu().DodajDziecko(QStringLiteral("DrugiKorzen")).Pusty());

    const QByteArray zapis = dok.ZapiszDoBajtow(UkladXML::ZWcieciami);
    EXPECT_EQ(zapis.toStdString(), std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                               "<!--Katalog-->\n"
                                               "<?xml-stylesheet href=\"baza.xsl\"?>\n"
                                               "<Database>\n"
                                               "\t<?tessaro wersja=\"1\"?>\n"
                                               "\t<Types>\n"
                                               "\t\t<!--w \xC5\x9Brodku-->\n"
                                               "\t</Types>\n"
                                               "\t<!--po typach-->\n"
                                               "\t<Objects />\n"
                                               "</Database>\n"
                                               "<!--koniec - - pliku-->\n"));

    // Read back, everything stands where it was written.
    DokumentXML wczytany;
    ASSERT_TRUE(wczytany.WczytajBajty(zapis)) << wczytany.Blad().toStdString();
    // The comment, the instruction, the root and the closing comment.
    EXPECT_EQ(wczytany.WezelDokumentu().LiczbaDzieci(), 4);
    EXPECT_EQ(wczytany.Korzen().Nazwa(), QStringLiteral("Database"));
    const QList<WezelXML> dzieci = wczytany.Korzen().Dzieci();
    ASSERT_EQ(dzieci.size(), 4);
    EXPECT_EQ(dzieci[0].Rodzaj(), RodzajWezlaXML::Instrukcja);
    EXPECT_EQ(dzieci[2].Rodzaj(), RodzajWezlaXML::Komentarz);
    EXPECT_EQ(dzieci[2].Wartosc(), QStringLiteral("po typach"));
    // Loading drops the indentation and saving makes it anew, so repeated saves do not add more of
    // it.
    EXPECT_EQ(wczytany.ZapiszDoBajtow(UkladXML::ZWcieciami).toStdString(), zapis.toStdString());
}

TEST(DokumentXML, SavingIntoAMissingFolderFailsAndLeavesNothing) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    DokumentXML dok;
    dok.UtworzKorzen(QStringLiteral("Database"));
    const QString sciezka = tmp.filePath(QStringLiteral("brak/baza.xml"));
    // Saving does not create missing folders; it fails and names the path.
    EXPECT_FALSE(dok.ZapiszPlik(sciezka));
    EXPECT_TRUE(dok.Blad().contains(sciezka)) << dok.Blad().toStdString();
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("brak"))));
    // Hidden entries are listed too, as a temporary file left behind could be one.
    EXPECT_TRUE(QDir(tmp.path())
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());

    // Nor is a document without a root written over a file.
    const QString istniejacy = tmp.filePath(QStringLiteral("baza.xml"));
    // A fatal failure inside a helper returns from the helper alone; this macro makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(ZapiszBajty(istniejacy, "<Database/>"));
    DokumentXML pusty;
    // The refusal must come before the target is touched, which the unchanged bytes below confirm.
    EXPECT_FALSE(pusty.ZapiszPlik(istniejacy));
    EXPECT_FALSE(pusty.Blad().isEmpty());
    EXPECT_EQ(CzytajBajty(istniejacy), QByteArray("<Database/>"));
}

TEST(DokumentXML, SavingOverAFileReplacesItAsAWhole) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString sciezka = tmp.filePath(QStringLiteral("Baza.xml"));
    const QString stara = tmp.filePath(QStringLiteral("stara.xml"));
    const QByteArray poprzednia = "<Database ID=\"100000\"><Objects Number=\"0\"/></Database>";
    ASSERT_NO_FATAL_FAILURE(ZapiszBajty(sciezka, poprzednia));
    // A second name for the old file: a save that wrote into the file in place would change it
    // under this name too; a new file renamed into place leaves it alone.
    ASSERT_EQ(::link(QFile::encodeName(sciezka).constData(), QFile::encodeName(stara).constData()),
              0);

    DokumentXML dok;
    ASSERT_TRUE(dok.WczytajPlik(sciezka));
    // The tree is changed so that the new file differs from the old one and the two names can be
    // told apart.
    dok.Korzen().UstawAtrybut(QStringLiteral("GUID"), QStringLiteral("{ABC}"));
    dok.Korzen().UstawAtrybut(QStringLiteral("Nazwa"), kZazolc);
    ASSERT_TRUE(dok.ZapiszPlik(sciezka, UkladXML::BezWciec)) << dok.Blad().toStdString();
    EXPECT_TRUE(dok.Blad().isEmpty());

    EXPECT_EQ(CzytajBajty(stara), poprzednia);
    // The file must hold exactly what ZapiszDoBajtow gives for the same layout, so tests on the
    // bytes hold for files too.
    EXPECT_EQ(CzytajBajty(sciezka), dok.ZapiszDoBajtow(UkladXML::BezWciec));
    // The full list of names shows that no temporary file stays next to the document.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Baza.xml"), QStringLiteral("stara.xml")}));

    DokumentXML wczytany;
    ASSERT_TRUE(wczytany.WczytajPlik(sciezka));
    EXPECT_EQ(wczytany.Korzen().Atrybut(QStringLiteral("Nazwa")), kZazolc);
    EXPECT_EQ(wczytany.Korzen().Atrybut(QStringLiteral("ID")), QStringLiteral("100000"));
}

TEST(DokumentXML, DeepNestingLoadsAndSavesWithoutExhaustingTheStack) {
    // Deep enough that code calling itself once for each level would be likely to overflow the
    // stack.
    constexpr int kGlebokosc = 100000;
    QByteArray bajty;
    // Each level takes seven bytes, three for "<a>" and four for "</a>"; the 16 leave room for the
    // text.
    bajty.reserve(kGlebokosc * 7 + 16);
    for (int i = 0; i < kGlebokosc; ++i)
        bajty.append("<a>");
    bajty.append("dno");
    for (int i = 0; i < kGlebokosc; ++i)
        bajty.append("</a>");

    DokumentXML dok;
    ASSERT_TRUE(dok.WczytajBajty(bajty)) << dok.Blad().toStdString();
    WezelXML wezel = dok.Korzen();
    // Starts at one because the root is itself a level. The loop ends at the innermost element,
    // whose only child is text.
    int glebokosc = 1;
    while (wezel.PierwszyElement()) {
        wezel = wezel.PierwszyElement();
        ++glebokosc;
    }
    EXPECT_EQ(glebokosc, kGlebokosc);
    EXPECT_EQ(wezel.Tekst(), QStringLiteral("dno"));

    // Without indentation on purpose: with a tab for each level before nearly every tag, this
    // depth would need about ten thousand million tabs.
    const QByteArray zapis = dok.ZapiszDoBajtow(UkladXML::BezWciec);
    EXPECT_EQ(zapis, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + bajty + '\n');
}

TEST(DokumentXML, ClearingAndANewRootStartFromNothing) {
    DokumentXML dok;
    // The comment before the root matters here: a new root must clear it away too, which leaves
    // the document node with one child.
    ASSERT_TRUE(dok.WczytajBajty("<!-- k --><stary/>"));
    const WezelXML nowy = dok.UtworzKorzen(QStringLiteral("Database"));
    EXPECT_EQ(dok.Korzen(), nowy);
    EXPECT_EQ(dok.WezelDokumentu().LiczbaDzieci(), 1);
    dok.Wyczysc();
    EXPECT_TRUE(dok.Korzen().Pusty());
    // An empty document still gives the declaration as bytes, while saving it to a file is
    // refused.
    EXPECT_EQ(dok.ZapiszDoBajtow(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
}

TEST(DokumentXML, CharactersXmlCannotCarryAreLeftOutSoTheFileLoadsAgain) {
    // The string mixes characters that XML 1.0 forbids with the three control characters it
    // allows: tab, LF and CR. U+0000, U+FFFE and U+FFFF are built as QChar values; the allowed
    // ones must come through untouched.
    const QString zle = QStringLiteral("a") + QChar(char16_t(0)) + QStringLiteral("b\x01\x1F") +
                        QChar(char16_t(0xFFFE)) + QStringLiteral("c") + QChar(char16_t(0xFFFF)) +
                        QStringLiteral("\r\n\td");
    const QString dobre = QStringLiteral("abc\r\n\td");
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("szablon.xml"));
    DokumentXML dok;
    WezelXML korzen = dok.UtworzKorzen(QStringLiteral("Template"));
    // The same text goes in by each way of setting an attribute: replacing, appending a QString
    // and appending UTF-8 bytes. Each of them must filter it.
    ASSERT_TRUE(korzen.UstawAtrybut(QStringLiteral("Ustawiony"), zle));
    ASSERT_TRUE(korzen.DopiszAtrybut("Dopisany", zle));
    ASSERT_TRUE(korzen.DopiszAtrybut("Bajty", zle.toUtf8()));
    WezelXML dziecko = korzen.DodajDziecko(QStringLiteral("Tekst"));
    ASSERT_TRUE(dziecko.UstawTekst(QStringLiteral("x\x02y") + QChar(char16_t(0xFFFF)) + u'z'));
    // The comment has no check of its own, but a forbidden character left in it would still be
    // found in the file's bytes below.
    korzen.WstawKomentarz(zle);
    ASSERT_TRUE(dok.ZapiszPlik(sciezka)) << dok.Blad().toStdString();

    DokumentXML wczytany;
    ASSERT_TRUE(wczytany.WczytajPlik(sciezka)) << wczytany.Blad().toStdString();
    const WezelXML w = wczytany.Korzen();
    EXPECT_EQ(w.Atrybut(QStringLiteral("Ustawiony")), dobre);
    EXPECT_EQ(w.Atrybut(QStringLiteral("Dopisany")), dobre);
    EXPECT_EQ(w.Atrybut(QStringLiteral("Bajty")), dobre);
    EXPECT_EQ(w.Dziecko(QStringLiteral("Tekst")).Tekst(), QStringLiteral("xyz"));
    const QByteArray bajty = CzytajBajty(sciezka);
    // A reference such as "&#01;" is as forbidden as the raw character, so escaping instead of
    // leaving out would not do. EF BF BE and EF BF BF are U+FFFE and U+FFFF in UTF-8.
    for (const char* zakazany :
         {"\x01", "\x1F", "\xEF\xBF\xBE", "\xEF\xBF\xBF", "&#00;", "&#01;", "&#31;"})
        EXPECT_FALSE(bajty.contains(zakazany)) << zakazany;
}

// A file that declares UTF-8 (or nothing) and is not UTF-8 throughout: the older programs'
// windows-1250, which keeps being read as such, or UTF-8 with damaged bytes, which is read as
// UTF-8 with each damaged run in place of U+FFFD and its place told, never re-read whole as
// windows-1250 ("eńkanoło" must not come back as "eĹ„kanoĹ‚o").
TEST(DokumentXML, DamagedUtf8IsToldFromWindows1250) {
    // An empty list of warnings means the bytes were read as windows-1250, where nothing had to be
    // replaced.
    struct Przypadek {
        const char* opis;
        QByteArray bajty;
        const char* x; // UTF-8
        QStringList ostrzezenia;
    };
    const QString fffd = QString(QChar(0xFFFD));
    // Named by the element and its attribute: a database is one long line.
    const auto miejsce = [](const char* atrybut) {
        return QStringLiteral("niepoprawne bajty UTF-8 zastąpione znakiem „\uFFFD”: element „a” "
                              "nr 1, atrybut „%1”")
            .arg(QLatin1StringView(atrybut));
    };
    // In the first row the damage is in y, so x must come through whole. In the third, E2 82 AC is
    // "€" and the E2 82 after it is the same character cut short, which gives one U+FFFD and not
    // two. The last rows are windows-1250 and must give no warning, even when UTF-8 is declared.
    const Przypadek przypadki[] = {
        {"UTF-8 z jednym zmienionym bajtem",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a x=\"e\xC5\x84kano\xC5\x82o\"\n"
         " y=\"b\xFF\xFE"
         "d\"/>",
         "eńkanoło",
         {miejsce("y")}},
        {"UTF-8 bez deklaracji, dwa miejsca w jednej wartości: jeden wiersz",
         "<a x=\"\xC5\xBC\xB3\xC3\xB3\xC5\x82w \x80\"/>",
         "ż\xEF\xBF\xBDółw \xEF\xBF\xBD",
         {miejsce("x")}},
        {"obcięty znak na końcu wartości",
         "<a x=\"\xE2\x82\xAC\xE2\x82\"/>",
         "€\xEF\xBF\xBD",
         {miejsce("x")}},
        // Upper-case Polish in windows-1250 makes a well-formed pair by accident ("ÓŁ" is D3 A3),
        // among more bytes that begin nothing: still windows-1250.
        {"windows-1250 z przypadkową parą", "<a x=\"\xAF\xD3\xA3W \xB3\xB9ka\"/>", "ŻÓŁW łąka", {}},
        {"windows-1250 zadeklarowane jako UTF-8",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a x=\"za\xBF\xF3\xB3\xE6 g\xEA\x9C"
         "l\xB9 ja\x9F\xF1\"/>",
         "zażółć gęślą jaźń",
         {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        DokumentXML dok;
        ASSERT_TRUE(dok.WczytajBajty(p.bajty)) << dok.Blad().toStdString();
        EXPECT_EQ(dok.Korzen().Atrybut(QStringLiteral("x")), QString::fromUtf8(p.x));
        // The whole list is compared, so one value with two damaged runs must give one line.
        EXPECT_EQ(dok.Ostrzezenia(), p.ostrzezenia);
    }
    // The damaged value itself.
    DokumentXML dok;
    // FF FE stand side by side and form one run, so a single U+FFFD comes between "b" and "d".
    ASSERT_TRUE(dok.WczytajBajty(przypadki[0].bajty));
    EXPECT_EQ(dok.Korzen().Atrybut(QStringLiteral("y")), u'b' + fffd + u'd');
    // A load after it that reads as it stands has nothing to tell.
    ASSERT_TRUE(dok.WczytajBajty("<a x=\"\xC5\x82\"/>"));
    EXPECT_TRUE(dok.Ostrzezenia().isEmpty());
}

// Many damaged places are told up to a number, then counted; the runs of one value, however
// many, are one place.
TEST(DokumentXML, ManyDamagedPlacesAreCounted) {
    // Both texts open with a sound two-byte character, and a blank follows each bad byte in the
    // loop so that neighbouring ones do not merge into one run.
    QByteArray wJednej = "<a x=\"\xC5\x82";
    QByteArray wRoznych = "<a x=\"\xC5\x82\">";
    for (int i = 0; i < 25; ++i) {
        wJednej += "\xFF ";
        wRoznych += "<b y=\"\xFF \"/>";
    }
    wJednej += "\"/>";
    wRoznych += "<b y=\"\xFF \xFF \xFF\"/>text \xFF \xFF</a>";
    DokumentXML dok;
    ASSERT_TRUE(dok.WczytajBajty(wJednej));
    // The places are kept for each run, 25 here, and are joined by value only when the warnings
    // are worded.
    EXPECT_EQ(dok.MiejscaZastapien().size(), 25);
    EXPECT_EQ(dok.Ostrzezenia(),
              QStringList{QStringLiteral("niepoprawne bajty UTF-8 zastąpione znakiem „\uFFFD”: "
                                         "element „a” nr 1, atrybut „x”")});

    ASSERT_TRUE(dok.WczytajBajty(wRoznych));
    const QStringList ostrzezenia = dok.Ostrzezenia();
    // Twenty-seven values are damaged: 25 elements from the loop, one more element and the root's
    // text. Twenty get a line each and the last line counts the other seven.
    ASSERT_EQ(ostrzezenia.size(), 21);
    EXPECT_EQ(ostrzezenia[19], QStringLiteral("niepoprawne bajty UTF-8 zastąpione znakiem "
                                              "„\uFFFD”: element „b” nr 20, atrybut „y”"));
    // The 26th element's three runs and the root's text are two places more.
    EXPECT_EQ(ostrzezenia.last(),
              QStringLiteral("niepoprawne bajty UTF-8 zastąpione w 7 dalszych miejscach"));
}

// After a load in pieces the run's children parsed on other threads are not linked to their
// parent; the document gives it all the same, and so names each entry by its number among all.
TEST(DokumentXML, TheRunsChildrenReadInPiecesHaveTheirParentAndNumber) {
    // Fixes the number of threads, so that cutting the file does not depend on the machine.
    UstawLiczbeWatkow(4);
    const QByteArray bajty = PlikZNazwami({"Z\xC5\x82oty orze\xC5\x82"});
    for (const bool wKawalkach : {false, true}) {
        SCOPED_TRACE(wKawalkach ? "w kawałkach" : "w całości");
        DokumentXML dok;
        ASSERT_TRUE(WczytajPlikZNazwami(dok, bajty, wKawalkach)) << dok.Blad().toStdString();
        const WezelXML objects = dok.Korzen().Dziecko(QStringLiteral("Objects"));
        // Asked of the document, not of the handle: after a load in pieces a handle may not know
        // its parent, as the count below shows.
        EXPECT_EQ(dok.Rodzic(objects), dok.Korzen());
        EXPECT_EQ(dok.Rodzic(dok.Korzen()), dok.WezelDokumentu());
        int numer = 0;
        int oddzielone = 0;
        for (const WezelXML w : dok.Dzieci(objects)) {
            // Only elements are numbered, so other nodes must not move the count.
            if (w.Rodzaj() != RodzajWezlaXML::Element)
                continue;
            ++numer;
            EXPECT_EQ(dok.Rodzic(w), objects) << numer;
            // Adds one for each child whose own link does not lead to the parent.
            oddzielone += w.Rodzic() != objects;
            const QString opis = dok.OpisMiejsca({w, QStringLiteral("Name")});
            EXPECT_TRUE(opis.startsWith(QStringLiteral("element „Item” nr %1").arg(numer)))
                << opis.toStdString();
        }
        // PlikZNazwami puts 40 entries next to the one name given.
        EXPECT_EQ(numer, 41);
        // Else the file was not cut, and this tells nothing.
        EXPECT_EQ(oddzielone > 0, wKawalkach);
    }
    // These settings outlast the test, so they are set back for the ones that follow.
    UstawNajmniejszyKawalekXML(0);
    UstawLiczbeWatkow(0);
}

// The raw attributes, taken from the parser's records, are what the converting reading gives:
// parsed ones with references and empty values, ones added or changed afterwards, none at all.
TEST(DokumentXML, RawAttributesAreTheParsedAndChangedOnesInOrder) {
    DokumentXML d;
    // The first element has x twice, and both must be listed in their places. The second has no
    // attributes at all.
    ASSERT_TRUE(d.WczytajBajty("<r><a x=\"1\" pusty=\"\" z=\"&lt;&amp;&#x17C;\" x=\"2\"/><b/>"
                               "<c q=\"w\"/></r>"));
    const WezelXML r = d.WezelDokumentu().PierwszyElement();
    WezelXML c = r.PierwszyElement().NastepnyElement().NastepnyElement();
    // The last element mixes the three origins: a parsed attribute with a changed value, one
    // appended and one set anew with a null value, which reads as empty.
    ASSERT_TRUE(c.UstawAtrybut(QStringLiteral("q"), QStringLiteral("zmieniona")));
    ASSERT_TRUE(c.DopiszAtrybut("nowy", QStringLiteral("ż")));
    ASSERT_TRUE(c.UstawAtrybut(QStringLiteral("dalszy"), QString()));
    const struct {
        WezelXML element;
        QStringList oczekiwane;
    } przypadki[] = {
        {r.PierwszyElement(), {"x=1", "pusty=", "z=<&ż", "x=2"}},
        {r.PierwszyElement().NastepnyElement(), {}},
        {c, {"q=zmieniona", "nowy=ż", "dalszy="}},
        {d.WezelDokumentu(), {}},
        {WezelXML(), {}},
    };
    for (const auto& p : przypadki) {
        AtrybutySuroweXML surowe;
        // The list is handed over with an entry already in it, so the test fails if the call
        // appends instead of starting from nothing.
        surowe.append({"stary", "z poprzedniego"});
        p.element.AtrybutySurowe(surowe);
        QStringList pary, zApi;
        // The raw names and values are UTF-8 bytes, so they are converted here before they are
        // compared.
        for (const AtrybutSurowyXML& a : surowe)
            pary << QString::fromUtf8(a.nazwa) + u'=' + QString::fromUtf8(a.wartosc);
        for (const AtrybutXML& a : p.element.Atrybuty())
            zApi << a.nazwa + u'=' + a.wartosc;
        // Checked against the written list and against Atrybuty, so that both readings cannot be
        // wrong in the same way unnoticed. An element without attributes, the document node and an
        // empty handle all give an empty list.
        EXPECT_EQ(pary, p.oczekiwane);
        EXPECT_EQ(pary, zApi);
    }
}

// UTF-8 with damaged bytes among a few multi-byte characters, or among none, is never read as
// complete and silent, whole or in pieces: its one damaged byte must not make the whole file read
// as windows-1250. (How windows-1250 declared as UTF-8 reads is the shared table's, in
// RozstrzyganieKodowaniaTest.)
TEST(DokumentXML, DamagedUtf8AmongFewCharactersIsNeverReadAsCompleteAndSilent) {
    struct Przypadek {
        const char* opis;
        QList<QByteArray> nazwy; // as the file holds them
        QStringList oczekiwane;  // as read; "" where the test does not care
    };
    const QString fffd = QString(QChar(0xFFFD));
    // The foreign-script and symbol rows balance good against bad: five Cyrillic letters with five
    // damaged bytes, six Greek with six, three symbols with three. Counting alone would leave them
    // tied, and they must still read as UTF-8. The last two rows have no multi-byte character at
    // all.
    const Przypadek przypadki[] = {
        {"nasz katalog w UTF-8 z jednym uszkodzonym bajtem",
         {"S\xC5\x82owa kluczowe", "Z\xC5\x82oty orze\xC5\x82",
          "Srebrny \xBC"
          "uraw"},
         {"Słowa kluczowe", "Złoty orzeł", "Srebrny " + fffd + "uraw"}},
        {"UTF-8: kilka liter cyrylicy i tyle samo uszkodzonych bajtów",
         {"\xD0\xA0\xD1\x83\xD0\xB1\xD0\xBB\xD1\x8C 1924", "z\xB3oto", "mo\xBFna", "b\xEA", "\xB9k",
          "gi\xEAt"},
         {"Рубль 1924", "", "", "", "", ""}},
        {"UTF-8: kilka liter greckich i tyle samo uszkodzonych bajtów",
         {"\xCE\x94\xCF\x81\xCE\xB1\xCF\x87\xCE\xBC\xCE\xAE 1976", "z\xB3oto", "mo\xBFna", "b\xEA",
          "\xB9k", "gi\xEAt", "w\x9Cr"},
         {"Δραχμή 1976", "", "", "", "", "", ""}},
        {"UTF-8: same znaki i tyle samo uszkodzonych bajtów",
         {"\xC2\xA7 12, \xC2\xBD \xC2\xA9", "x\xB3y", "\x96", "\xFF"},
         {"§ 12, ½ ©", "", "", ""}},
        {"UTF-8 samym ASCII: bajt po liczbie", {"Florin 1947\xE1"}, {"Florin 1947" + fffd}},
        {"UTF-8 samym ASCII: zabłąkany bajt", {"Florin\x96 1947"}, {""}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // One set of bytes serves both ways of loading, so any difference comes from the cutting.
        const QByteArray bajty = PlikZNazwami(p.nazwy);
        for (const bool wKawalkach : {false, true}) {
            SCOPED_TRACE(wKawalkach ? "w kawałkach" : "w całości");
            DokumentXML dok;
            ASSERT_TRUE(WczytajPlikZNazwami(dok, bajty, wKawalkach)) << dok.Blad().toStdString();
            const QStringList nazwy = NazwyWczytane(dok, p.nazwy.size() + 41);
            // With the first row's three names 43 must be read, the given ones first, so no entry
            // may vanish or be split at a cut.
            ASSERT_EQ(nazwy.size(), p.nazwy.size() + 40);
            for (qsizetype i = 0; i < p.oczekiwane.size(); ++i) {
                if (!p.oczekiwane[i].isEmpty()) {
                    EXPECT_EQ(nazwy[i], p.oczekiwane[i]) << i;
                }
            }
            // Holds also for rows whose names are not all compared: however a damaged byte reads,
            // it must be reported.
            EXPECT_FALSE(dok.Ostrzezenia().isEmpty());
        }
    }
    UstawNajmniejszyKawalekXML(0);
}
