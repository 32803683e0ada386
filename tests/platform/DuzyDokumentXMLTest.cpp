// Reading a large XML file, which is checked for UTF-8 on a second thread while it is read and
// whose long run of elements is parsed in pieces on several threads; also built with
// ThreadSanitizer (scripts/test-watki).
#include "fakes/PlikiTestowe.h"
#include "platform/DokumentXML.h"
#include "platform/Rownolegle.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A large file is checked for UTF-8 while it is read, piece by piece: it must be read as the
// same bytes given at once are, whether it is UTF-8 throughout or has a windows-1250 letter at
// its start, near its middle or in its last bytes.
TEST(DuzyDokumentXML, ReadsAsItsBytesDo) {
    // Well beyond the pieces the file is read and checked in.
    const int kElementy = 250000;
    const QByteArray element = "<e x=\"\xC5\xBC\xC3\xB3\xC5\x82w \xE2\x82\xAC "
                               "\xF0\x9F\x98\x80\"/>";
    QByteArray poprawne = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>";
    poprawne.reserve(poprawne.size() + kElementy * element.size() + 8);
    for (int i = 0; i < kElementy; ++i)
        poprawne += element;
    poprawne += "<k x=\"ab\"/></a>";
    // Each in place of a byte of a value.
    const qsizetype pierwszy = poprawne.indexOf('\xC5');
    const qsizetype srodek = poprawne.indexOf('\xC5', poprawne.size() / 2);
    const qsizetype ostatni = poprawne.lastIndexOf("ab\"");
    const auto zLitera = [&](qsizetype miejsce) {
        QByteArray b = poprawne;
        b[miejsce] = '\xB3'; // "ł" in windows-1250, a lone continuation byte in UTF-8
        return b;
    };
    const QByteArray przypadki[] = {poprawne, zLitera(pierwszy), zLitera(srodek), zLitera(ostatni)};
    QTemporaryDir katalog;
    for (const QByteArray& bajty : przypadki) {
        const QString sciezka = katalog.filePath(QStringLiteral("duzy.xml"));
        ASSERT_NO_FATAL_FAILURE(ZapiszBajty(sciezka, bajty));
        DokumentXML zPliku;
        DokumentXML zBajtow;
        ASSERT_TRUE(zPliku.WczytajPlik(sciezka)) << zPliku.Blad().toStdString();
        ASSERT_TRUE(zBajtow.WczytajBajty(bajty)) << zBajtow.Blad().toStdString();
        const QList<WezelXML> elementy = zPliku.Korzen().Elementy();
        const QList<WezelXML> wzorzec = zBajtow.Korzen().Elementy();
        ASSERT_EQ(elementy.size(), kElementy + 1);
        ASSERT_EQ(wzorzec.size(), kElementy + 1);
        for (const qsizetype i : {qsizetype{0}, qsizetype{kElementy / 2}, qsizetype{kElementy}})
            EXPECT_EQ(elementy[i].Atrybut(QStringLiteral("x")),
                      wzorzec[i].Atrybut(QStringLiteral("x")))
                << i;
        // A UTF-8 file with a damaged byte stays UTF-8: the byte's place is told, the rest of
        // the text is as written.
        EXPECT_EQ(elementy[0].Atrybut(QStringLiteral("x")).startsWith(QString::fromUtf8("żół")),
                  bajty == poprawne || bajty[pierwszy] == '\xC5');
        EXPECT_EQ(zPliku.Ostrzezenia(), zBajtow.Ostrzezenia());
        EXPECT_EQ(zPliku.Ostrzezenia().size(), bajty == poprawne ? 0 : 1);
    }
}

namespace {

// All a reader can learn of a node and what lies under it, the children taken through Dzieci().
QString Opis(const DokumentXML& dokument, WezelXML wezel) {
    QString opis = QString::number(static_cast<int>(wezel.Rodzaj())) + u'|' + wezel.Nazwa() + u'|' +
                   wezel.Wartosc();
    for (const AtrybutXML& atrybut : wezel.Atrybuty())
        opis += u' ' + atrybut.nazwa + u'=' + atrybut.wartosc;
    opis += u'[';
    for (const WezelXML dziecko : dokument.Dzieci(wezel))
        opis += Opis(dokument, dziecko) + u',';
    return opis + u']';
}

const ListaXML kObiekty{{"Database", "Objects"}, "Item"};

// A database file around `obiekty`, with elements of the run's name before and after the run.
QByteArray Baza(const QByteArray& obiekty) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Database ID=\"7\"><Types><Type>"
           "<Attributes><Item ID=\"1\"/><Item ID=\"2\"/></Attributes></Type></Types>"
           "<Objects Number=\"9\">" +
           obiekty + "</Objects><Groups><Item Modul=\"A\"/></Groups></Database>\n";
}

template <class Element> QByteArray Powtorz(int ile, Element element) {
    QByteArray wynik;
    for (int i = 0; i < ile; ++i)
        wynik += element(QByteArray::number(i));
    return wynik;
}

struct Wczytanie {
    bool udane = false;
    QString blad;
    QString opis;
    bool wKawalkach = false; // the document says so by refusing to be saved
};

Wczytanie Wczytaj(const QByteArray& bajty, const ListaXML* lista) {
    DokumentXML dokument;
    Wczytanie w;
    w.udane = lista ? dokument.WczytajBajty(bajty, *lista) : dokument.WczytajBajty(bajty);
    w.blad = dokument.Blad();
    w.opis = Opis(dokument, dokument.WezelDokumentu());
    w.wKawalkach = w.udane && dokument.ZapiszDoBajtow().isEmpty();
    return w;
}

class DokumentWKawalkach : public testing::Test {
protected:
    // Pieces of a few hundred bytes, so that small files are cut in many places.
    void SetUp() override { UstawNajmniejszyKawalekXML(200); }
    void TearDown() override {
        UstawLiczbeWatkow(0);
        UstawNajmniejszyKawalekXML(0);
    }

    // The file read in pieces on several numbers of threads must be the file read whole; returns
    // whether every reading was in pieces.
    bool PorownajZCaloscia(const QByteArray& bajty) {
        const Wczytanie calosc = Wczytaj(bajty, nullptr);
        bool zawszeWKawalkach = true;
        for (const int watki : {2, 3, 8}) {
            SCOPED_TRACE(watki);
            UstawLiczbeWatkow(watki);
            const Wczytanie w = Wczytaj(bajty, &kObiekty);
            EXPECT_EQ(w.udane, calosc.udane);
            EXPECT_EQ(w.blad, calosc.blad);
            EXPECT_TRUE(w.opis == calosc.opis);
            zawszeWKawalkach = zawszeWKawalkach && w.wKawalkach;
        }
        return zawszeWKawalkach;
    }
};

} // namespace

// Runs that can be cut between their elements: the pieces hold what the whole file holds, in
// its order, whatever stands between the elements.
TEST_F(DokumentWKawalkach, PiecesHoldWhatTheWholeFileHolds) {
    const struct {
        const char* nazwa;
        QByteArray bajty;
    } przypadki[] = {
        {"elementy bez dzieci",
         Baza(Powtorz(300,
                      [](const QByteArray& n) {
                          return "<Item ID=\"" + n +
                                 "\" F_1=\"\xC5\xBC&amp;\xC3\xB3&#13;&#10;\" F_2=\"&lt;Item\"/>";
                      }))},
        {"dzieci, teksty, komentarze, instrukcje, CDATA, wcięcia",
         Baza(Powtorz(300,
                      [](const QByteArray& n) -> QByteArray {
                          switch (n.toInt() % 6) {
                          case 0:
                              return "<Item ID=\"" + n +
                                     "\"><Pod a=\"1\"/>tekst &lt;Item/&gt;</Item>";
                          case 1:
                              return "<!-- <Item ID=\"" + n + "\"/> -->";
                          case 2:
                              return "<?pi <Item?><Item ID=\"" + n + "\"></Item>";
                          case 3:
                              return "\r\n\t<Item\tID=\"" + n + "\"\r\n/>";
                          case 4:
                              return "<![CDATA[<Item ID=\"" + n + "\"/>]]><Item ID='" + n + "'/>";
                          default:
                              return "<Item ID=\"" + n + "\">" + n + "</Item>tekst<Itemy/>";
                          }
                      }))},
        {"każdy element w swoim wierszu, z wcięciem",
         Baza(Powtorz(300,
                      [](const QByteArray& n) {
                          return "\n  <Item ID=\"" + n + "\">\n    <Pod/>\n  </Item>";
                      }) +
              "\n")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_TRUE(PorownajZCaloscia(p.bajty));
    }
    // The run's closing tag is sought from the end: the last one counts, also where it is the
    // file's last bytes (the root left open: the same error) or stands again after the run, in
    // a comment.
    const QByteArray elementy =
        Powtorz(300, [](const QByteArray& n) { return "<Item ID=\"" + n + "\"/>"; });
    const QByteArray bezKonca = "<Database><Objects>" + elementy + "</Objects></Database>";
    for (const QByteArray& bajty :
         {bezKonca, bezKonca.chopped(11), QByteArray(bezKonca + "<!--</Objects>-->"),
          QByteArray(bezKonca + "<!--</Objects></Objects>--><!--</Objects-->")}) {
        SCOPED_TRACE(bajty.right(40).toStdString());
        PorownajZCaloscia(bajty);
    }
}

// The run's parent is the root, so its closing tag may be the file's very last bytes: it is
// found there, and where it stands again after the run (in a comment, or cut short), the last
// whole one counts; the file is read in pieces as it is read whole.
TEST_F(DokumentWKawalkach, TheRunClosedByTheFilesLastBytesIsReadInPieces) {
    const ListaXML lista{{"Objects"}, "Item"};
    const QByteArray plik =
        "<?xml version=\"1.0\"?>\n<Objects>" +
        Powtorz(300, [](const QByteArray& n) { return "<Item ID=\"" + n + "\"/>"; }) + "</Objects>";
    for (const QByteArray& bajty :
         {plik, QByteArray(plik + "<!--</Objects>-->"), QByteArray(plik + "\n<!--</Objects-->")}) {
        SCOPED_TRACE(bajty.right(30).toStdString());
        const Wczytanie calosc = Wczytaj(bajty, nullptr);
        ASSERT_TRUE(calosc.udane);
        for (const int watki : {2, 8}) {
            UstawLiczbeWatkow(watki);
            const Wczytanie w = Wczytaj(bajty, &lista);
            EXPECT_TRUE(w.wKawalkach) << watki;
            EXPECT_EQ(w.opis, calosc.opis) << watki;
        }
    }
}

// Where a cut falls inside something that the pieces would read otherwise than the whole file
// does, the file is read whole: its content, or its error with the line and column, are those of
// the file read on one thread.
TEST_F(DokumentWKawalkach, WhatPiecesCannotShowIsReadWhole) {
    const QByteArray elementy =
        Powtorz(150, [](const QByteArray& n) { return "<Item ID=\"" + n + "\"/>"; });
    const auto wSrodku = [&](const QByteArray& wstawka) {
        return Baza(elementy + wstawka + elementy);
    };
    const QByteArray zakryte =
        Powtorz(150, [](const QByteArray& n) { return "><Item ID='z" + n + "'/>"; });
    const struct {
        const char* nazwa;
        QByteArray bajty;
        bool udane;
    } przypadki[] = {
        {"komentarz na cięciu", wSrodku("<!--" + zakryte + "-->"), true},
        {"CDATA na cięciu", wSrodku("<![CDATA[" + zakryte + "]]>"), true},
        {"instrukcja na cięciu", wSrodku("<?pi " + zakryte + "?>"), true},
        {"wartość atrybutu na cięciu", wSrodku("<Item a=\"" + zakryte + "\"/>"), true},
        {"tekst na końcu kawałka",
         Baza(Powtorz(300, [](const QByteArray& n) { return "<Item ID=\"" + n + "\"/>a>"; })),
         true},
        {"element otwarty w środku", wSrodku("<Item ID=\"x\">"), false},
        {"zamknięcie bez otwarcia", wSrodku("</Item>"), false},
        {"DOCTYPE w środku", wSrodku("<!DOCTYPE x>" + elementy), false},
        {"lista zamknięta w środku", wSrodku("</Objects><Objects>"), true},
        {"zły znak w środku", wSrodku("<Item ID=\"1\" <Item/>"), false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(Wczytaj(p.bajty, nullptr).udane, p.udane);
        PorownajZCaloscia(p.bajty);
    }
}

// A file in windows-1250 is transcoded before it is cut; a file too small, a list that is not
// there, or one thread, leave the file whole.
TEST_F(DokumentWKawalkach, CutsTheTextTheParserReads) {
    const QByteArray cp1250 = Baza(Powtorz(300, [](const QByteArray& n) {
        return "<Item ID=\"" + n +
               "\" F_1=\"\xB3\xF3"
               "d\x9F\"/>"; // "łódź"
    }));
    EXPECT_TRUE(PorownajZCaloscia(cp1250));
    UstawLiczbeWatkow(4);
    const Wczytanie w = Wczytaj(cp1250, &kObiekty);
    EXPECT_TRUE(w.opis.contains(QString::fromUtf8("F_1=łódź")));

    const QByteArray baza =
        Baza(Powtorz(300, [](const QByteArray& n) { return "<Item ID=\"" + n + "\"/>"; }));
    UstawLiczbeWatkow(1);
    EXPECT_FALSE(Wczytaj(baza, &kObiekty).wKawalkach);
    UstawLiczbeWatkow(4);
    const ListaXML brak{{"Database", "Brak"}, "Item"};
    EXPECT_FALSE(Wczytaj(baza, &brak).wKawalkach);
    UstawNajmniejszyKawalekXML(0);
    EXPECT_FALSE(Wczytaj(baza, &kObiekty).wKawalkach);
}

// A UTF-8 file with damaged bytes in the middle of its run is read as it is read whole: as UTF-8,
// the damaged bytes in place of U+FFFD and their places told, the same whichever way. It is parsed
// whole, so that each place is found in its element.
TEST_F(DokumentWKawalkach, DamagedUtf8IsReadAsUtf8AsWhole) {
    const QByteArray bajty = Baza(Powtorz(300, [](const QByteArray& n) {
        return "<Item ID=\"" + n + "\" F_1=\"" + (n == "150" ? "\xFF" : "\xC5\x82") +
               "\xC3\xB3"
               "d\xC5\xBA\"/>"; // "łódź"
    }));
    EXPECT_FALSE(PorownajZCaloscia(bajty));
    DokumentXML calosc;
    ASSERT_TRUE(calosc.WczytajBajty(bajty));
    ASSERT_EQ(calosc.Ostrzezenia().size(), 1);
    for (const int watki : {2, 8}) {
        UstawLiczbeWatkow(watki);
        DokumentXML dokument;
        ASSERT_TRUE(dokument.WczytajBajty(bajty, kObiekty));
        EXPECT_EQ(dokument.Ostrzezenia(), calosc.Ostrzezenia());
        const Wczytanie w = Wczytaj(bajty, &kObiekty);
        EXPECT_FALSE(w.wKawalkach);
        EXPECT_TRUE(w.opis.contains(QString::fromUtf8("F_1=łódź")));
        EXPECT_TRUE(w.opis.contains(QString::fromUtf8("F_1=\uFFFDódź")));
    }
}

// A file read in pieces is checked for UTF-8 part by part, as each part is parsed. Bytes that are
// not UTF-8 anywhere (before the run, in its first, middle or last element, right before a cut,
// after the run) make it read as it is read whole: damaged UTF-8 repaired with the same
// warnings (parsed whole, to find each place in its element), windows-1250 transcoded, a file
// that also fails to parse failing with the same error.
TEST_F(DokumentWKawalkach, BytesThatAreNotUtf8AreFoundInEveryPart) {
    const auto baza = [](const QByteArray& litera, int ktory, const QByteArray& glowa,
                         const QByteArray& ogon) {
        QByteArray bajty = Baza(Powtorz(300, [&](const QByteArray& n) {
            return "<Item ID=\"" + n + "\" F_1=\"" + (n.toInt() == ktory ? "\xB3" : litera) +
                   "\"/>";
        }));
        bajty.replace("<Database ID=\"7\">", "<Database ID=\"" + glowa + "\">");
        bajty.replace("Modul=\"A\"", "Modul=\"" + ogon + "\"");
        return bajty;
    };
    const QByteArray utf8 = "\xC5\x82"; // "ł" in UTF-8
    const QByteArray cp1250 = "\xB3";   // "ł" in windows-1250
    const QByteArray ucieta = "x\xC5";  // a character of two bytes cut after its first
    const QByteArray zlaSkladnia = "<Item ID=\"200\" <";
    const struct {
        const char* nazwa;
        QByteArray bajty;
        bool wKawalkach = true;
    } przypadki[] = {
        {"poprawne UTF-8", baza(utf8, -1, "7", "A")},
        {"zły bajt przed listą", baza(utf8, -1, "\xFF", "A"), false},
        {"zły bajt w pierwszym elemencie", baza(utf8, 0, "7", "A"), false},
        {"zły bajt w środku listy", baza(utf8, 150, "7", "A"), false},
        {"zły bajt w ostatnim elemencie", baza(utf8, 299, "7", "A"), false},
        {"zły bajt po liście", baza(utf8, -1, "7", "\xFF"), false},
        {"znak ucięty przed elementem",
         baza(utf8, -1, "7", "A").replace("\"/><Item ID=\"120\"", ucieta + "\"/><Item ID=\"120\""),
         false},
        {"windows-1250 w całym pliku", baza(cp1250, -1, "7", "\xB3"), false},
        {"windows-1250 tylko po liście", baza("a", -1, "7", "\xB3"), false},
        {"windows-1250 w słowach", baza("z\xB3oto", -1, "7", "A")},
        {"zły bajt i błąd składni",
         baza(utf8, 150, "7", "A").replace("<Item ID=\"200\"", zlaSkladnia), false},
        {"windows-1250 i błąd składni", baza(cp1250, -1, "7", "A").replace("</Groups>", "</Grupy>"),
         false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(PorownajZCaloscia(p.bajty), p.wKawalkach);
        DokumentXML calosc;
        calosc.WczytajBajty(p.bajty);
        for (const int watki : {2, 8}) {
            UstawLiczbeWatkow(watki);
            DokumentXML dokument;
            dokument.WczytajBajty(p.bajty, kObiekty);
            EXPECT_EQ(dokument.Ostrzezenia(), calosc.Ostrzezenia()) << watki;
            EXPECT_EQ(dokument.Blad(), calosc.Blad()) << watki;
        }
    }
}

// A document read in pieces is the file less its run's middle: it is never saved, so the run
// cannot be lost by saving it.
TEST_F(DokumentWKawalkach, IsNotSaved) {
    UstawLiczbeWatkow(4);
    DokumentXML dokument;
    ASSERT_TRUE(dokument.WczytajBajty(
        Baza(Powtorz(300, [](const QByteArray& n) { return "<Item ID=\"" + n + "\"/>"; })),
        kObiekty));
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("zapis.xml"));
    EXPECT_FALSE(dokument.ZapiszPlik(sciezka));
    EXPECT_FALSE(dokument.Blad().isEmpty());
    EXPECT_FALSE(QFile::exists(sciezka));
    EXPECT_TRUE(dokument.ZapiszDoBajtow().isEmpty());
    // Read whole again, it is saved as ever.
    UstawLiczbeWatkow(1);
    ASSERT_TRUE(dokument.WczytajBajty(Baza("<Item ID=\"1\"/>"), kObiekty));
    EXPECT_TRUE(dokument.ZapiszPlik(sciezka));
}

// From a file: the bytes read again where the pieces could not be shown right.
TEST_F(DokumentWKawalkach, FromAFile) {
    const QByteArray elementy =
        Powtorz(200, [](const QByteArray& n) { return "<Item ID=\"" + n + "\"/>"; });
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("baza.xml"));
    for (const QByteArray& bajty :
         {Baza(elementy), Baza(elementy + "<!--><Item/><Item/>-->" + elementy),
          Baza(elementy + "<Item ID=\"x\">" + elementy)}) {
        ASSERT_NO_FATAL_FAILURE(ZapiszBajty(sciezka, bajty));
        DokumentXML calosc;
        const bool udane = calosc.WczytajPlik(sciezka);
        UstawLiczbeWatkow(4);
        DokumentXML wKawalkach;
        EXPECT_EQ(wKawalkach.WczytajPlik(sciezka, kObiekty), udane);
        EXPECT_EQ(wKawalkach.Blad(), calosc.Blad());
        EXPECT_TRUE(Opis(wKawalkach, wKawalkach.WezelDokumentu()) ==
                    Opis(calosc, calosc.WezelDokumentu()));
        UstawLiczbeWatkow(0);
    }
}

// A reader going through the run lets go of what lies before the element it has reached: what
// follows reads as before, and the pieces let go are left out of the children.
TEST_F(DokumentWKawalkach, LetsGoOfWhatWasRead) {
    const QByteArray bajty = Baza(Powtorz(2000, [](const QByteArray& n) {
        return "<Item ID=\"" + n + "\" F_1=\"wartość " + n + "\"/>";
    }));
    UstawLiczbeWatkow(4);
    DokumentXML dokument;
    ASSERT_TRUE(dokument.WczytajBajty(bajty, kObiekty));
    ASSERT_TRUE(dokument.ZapiszDoBajtow().isEmpty()); // read in pieces
    const WezelXML lista = dokument.Korzen().Dziecko(QStringLiteral("Objects"));
    const std::vector<WezelXML> elementy = dokument.Dzieci(lista);
    ASSERT_EQ(elementy.size(), 2000u);
    for (const size_t i : {size_t{1}, size_t{700}, size_t{1500}, size_t{1999}}) {
        dokument.ZwolnijPrzed(elementy[i]);
        for (size_t j = i; j < elementy.size(); j += 97)
            ASSERT_EQ(elementy[j].Atrybut(QStringLiteral("F_1")),
                      QStringLiteral("wartość %1").arg(j))
                << i;
        const std::vector<WezelXML> zostaly = dokument.Dzieci(lista);
        EXPECT_GE(zostaly.size(), 2000 - i);
        EXPECT_EQ(zostaly.back(), elementy.back());
        if (i >= 700) {
            EXPECT_LT(zostaly.size(), 2000u);
        }
    }
    // The last element is the main document's: every piece stood before it.
    EXPECT_EQ(dokument.Dzieci(lista).size(), 1u);
    EXPECT_EQ(dokument.Korzen()
                  .Dziecko(QStringLiteral("Groups"))
                  .PierwszyElement()
                  .Atrybut(QStringLiteral("Modul")),
              QStringLiteral("A"));

    // Read whole, nothing is let go.
    UstawLiczbeWatkow(1);
    ASSERT_TRUE(dokument.WczytajBajty(bajty, kObiekty));
    const std::vector<WezelXML> calosc =
        dokument.Dzieci(dokument.Korzen().Dziecko(QStringLiteral("Objects")));
    dokument.ZwolnijPrzed(calosc[1999]);
    EXPECT_EQ(calosc[0].Atrybut(QStringLiteral("F_1")), QStringLiteral("wartość 0"));
    EXPECT_EQ(dokument.Dzieci(dokument.Korzen().Dziecko(QStringLiteral("Objects"))).size(), 2000u);
}
