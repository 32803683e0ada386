#include "online/isbnFields.h"

#include <gtest/gtest.h>

namespace {

QString Wiersz(const QString& etykieta, const QString& wartosc) {
    return QStringLiteral("<tr><td width=\"150px\" style=\"text-align:right;\"  >") + etykieta +
           QStringLiteral(":</td><td>") + wartosc + QStringLiteral("</td>");
}

const char* const kEtykiety[] = {"ISBN",
                                 "Tytuł",
                                 "Podtytuł",
                                 "Tytuł oryginalny",
                                 "Autor",
                                 "Autor przekładu",
                                 "Język przekładu",
                                 "Seria",
                                 "Numer Serii",
                                 "Wydawca",
                                 "Miejsce wydania",
                                 "Data wydania",
                                 "Numer wydania",
                                 "Liczba stron",
                                 "Język"};

TEST(IsbnFields, PietnascieStalychPolWKolejnosci) {
    const isbnFields dane;
    const char* const atrybuty[] = {"1005", "1",    "1001", "1002", "1004", "1026", "1025", "1018",
                                    "1020", "1010", "1012", "1011", "1013", "1014", "1015"};
    const char* const klucze[] = {"ISBN",       "Tytul",       "Podtytul",       "TytulOrg",
                                  "Autor",      "Tlumacz",     "TlumaczJezyk",   "Seria",
                                  "SeriaNumer", "Wydawca",     "MiejsceWydania", "RokWydania",
                                  "NrWydania",  "LiczbaStron", "Jezyk"};
    ASSERT_EQ(dane.LiczbaPol(), 15);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(dane.Pole(i).Atrybut, QLatin1String(atrybuty[i]));
        EXPECT_EQ(dane.Pole(i).Klucz, QLatin1String(klucze[i]));
        EXPECT_EQ(dane.Pole(i).Etykieta, QString::fromUtf8(kEtykiety[i]));
        EXPECT_TRUE(dane.Pole(i).Wartosc.isEmpty());
    }
    EXPECT_EQ(dane.AtrybutISBN, 1005);
}

struct Zapis {
    bool tylkoPierwsza;
    const char* klucz;
    const char* wartosc;
};

struct PrzypadekWartosci {
    const char* opis;
    std::vector<Zapis> zapisy;
    const char* klucz;
    const char* oczekiwana;
};

TEST(IsbnFields, DodajWartoscCzysciMapujeIDokleja) {
    const PrzypadekWartosci przypadki[] = {
        {"przyciecie i interpunkcja",
         {{false, "MiejsceWydania", "  Warszawa ;:  "}},
         "MiejsceWydania",
         "Warszawa"},
        {"znaki sterujace na brzegach", {{false, "Tytul", "\t\x01Ogród\r\n"}}, "Tytul", "Ogród"},
        {"same odstepy nic", {{false, "Tytul", "A"}, {false, "Tytul", "   "}}, "Tytul", "A"},
        {"same przecinki nic", {{false, "Autor", "A"}, {false, "Autor", ",,,"}}, "Autor", "A"},
        {"same przecinki w pustym", {{false, "Autor", " ,;: "}}, "Autor", ""},
        {"pol", {{false, "Jezyk", "pol"}}, "Jezyk", "polski"},
        {"POL bez zmian", {{false, "Jezyk", "POL"}}, "Jezyk", "POL"},
        {"eng bez zmian", {{false, "Jezyk", "eng"}}, "Jezyk", "eng"},
        {"ang", {{false, "Jezyk", "ang"}}, "Jezyk", "angielski"},
        {"ger", {{false, "Jezyk", "ger"}}, "Jezyk", "niemiecki"},
        {"deu", {{false, "Jezyk", "deu"}}, "Jezyk", "niemiecki"},
        {"fre", {{false, "Jezyk", "fre"}}, "Jezyk", "francuski"},
        {"fra", {{false, "Jezyk", "fra"}}, "Jezyk", "francuski"},
        {"rus", {{false, "Jezyk", "rus"}}, "Jezyk", "rosyjski"},
        {"tlumacz jezyk bez mapy", {{false, "TlumaczJezyk", "pol"}}, "TlumaczJezyk", "pol"},
        {"br", {{false, "Tytul", "Ala<br />ma kota"}}, "Tytul", "Ala ma kota"},
        {"BR zostaje", {{false, "Tytul", "Ala<BR />ma"}}, "Tytul", "Ala<BR />ma"},
        {"doklejanie", {{false, "Autor", "A"}, {false, "Autor", "B"}}, "Autor", "A; B"},
        {"tylko pierwsza", {{false, "Autor", "A"}, {true, "Autor", "B"}}, "Autor", "A"},
        {"tylko pierwsza w pustym", {{true, "Autor", "B"}}, "Autor", "B"},
        {"obcy klucz", {{false, "Kategoria", "X"}}, "Tytul", ""},
        {"klucz z wielka litera", {{false, "tytul", "X"}}, "Tytul", ""},
    };
    for (const PrzypadekWartosci& p : przypadki) {
        SCOPED_TRACE(p.opis);
        isbnFields dane;
        for (const Zapis& z : p.zapisy)
            dane.DodajWartosc(z.tylkoPierwsza, QLatin1String(z.klucz),
                              QString::fromUtf8(z.wartosc));
        EXPECT_EQ(dane.Wartosc(QLatin1String(p.klucz)), QString::fromUtf8(p.oczekiwana));
        for (int i = 0; i < dane.LiczbaPol(); ++i) {
            if (dane.Pole(i).Klucz != QLatin1String(p.klucz)) {
                EXPECT_TRUE(dane.Pole(i).Wartosc.isEmpty()) << dane.Pole(i).Klucz.toStdString();
            }
        }
    }
}

TEST(IsbnFields, OdwrocImieNazwisko) {
    struct Przypadek {
        bool imiePierwsze;
        const char* osoba;
        const char* zapisane; // as stored under "Autor"
    };
    const Przypadek przypadki[] = {
        {true, "Wierzba, Jan Maria", "Jan Maria Wierzba"},
        {true, "  Wierzba ,  Jan  ", "Jan Wierzba"},
        {false, "Wierzba, Jan", "Wierzba Jan"},
        {true, "Homer", "Homer"},
        {false, "Homer", "Homer"},
        {true, ",Homer", ",Homer"},
        {true, "Wierzba, Jan, red.", "Jan, red. Wierzba"},
        {false, "Wierzba, Jan, red.", "Wierzba Jan red."},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.osoba);
        isbnFields dane;
        dane.DodajWartosc(false, QStringLiteral("Autor"),
                          OdwrocImieNazwisko(p.imiePierwsze, QString::fromUtf8(p.osoba)));
        EXPECT_EQ(dane.Wartosc(QStringLiteral("Autor")), QString::fromUtf8(p.zapisane));
    }
    EXPECT_EQ(OdwrocImieNazwisko(true, QStringLiteral("Wierzba, Jan")), u"Jan Wierzba,");
}

TEST(IsbnFields, OsobaZHaselBN) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"Sapkowski, Andrzej (1948- ) SuperNowa Sapkowski, Andrzej (1948- ).", "Andrzej Sapkowski"},
        {"Wierzba, Jan Maria (1950-2020). Tł.", "Jan Maria Wierzba"},
        {"Tolkien, J. R. R. (John Ronald Reuel) (1892-1973)", "J. R. R. Tolkien"},
        {"Lipa, Anna.", "Anna Lipa"},
        {"Lipa, Anna, red. Kowal, Jan (1901-1980)", "Anna Lipa"},
        {"Jan Paweł II (papież ; 1920-2005) Wojtyła, Karol", "Jan Paweł II"},
        {"Homer", "Homer"},
        {"  ", ""},
    };
    for (const auto& [hasla, osoba] : przypadki) {
        SCOPED_TRACE(hasla);
        EXPECT_EQ(OsobaZHaselBN(QString::fromUtf8(hasla)), QString::fromUtf8(osoba));
    }
}

TEST(IsbnFields, WyczyscZostawiaPolaIAtrybut) {
    isbnFields dane;
    dane.DodajWartosc(false, QStringLiteral("Tytul"), QStringLiteral("T"));
    dane.Znaleziono = true;
    dane.ISBN = QStringLiteral("83-1");
    dane.TekstBledu = QStringLiteral("b");
    dane.OkladkaPrzod = QStringLiteral("https://x.example/p.jpg");
    dane.OkladkaTyl = QStringLiteral("https://x.example/t.jpg");
    dane.Wyczysc();
    EXPECT_FALSE(dane.Znaleziono);
    EXPECT_TRUE(dane.ISBN.isEmpty());
    EXPECT_TRUE(dane.TekstBledu.isEmpty());
    EXPECT_TRUE(dane.OkladkaPrzod.isEmpty());
    EXPECT_TRUE(dane.OkladkaTyl.isEmpty());
    EXPECT_TRUE(dane.Wartosc(QStringLiteral("Tytul")).isEmpty());
    EXPECT_EQ(dane.LiczbaPol(), 15);
    EXPECT_EQ(dane.AtrybutISBN, 1005);
}

TEST(IsbnFields, TabelaHTMLPustegoRekordu) {
    QString oczekiwana =
        QStringLiteral("<table width=\"100%\" style=\"font-family:tahoma;font-size:10pt\">");
    for (const char* etykieta : kEtykiety)
        oczekiwana += Wiersz(QString::fromUtf8(etykieta), QString()) + QStringLiteral("</tr>");
    oczekiwana += QStringLiteral("</table>");
    isbnFields dane;
    EXPECT_EQ(dane.TabelaHTML(), oczekiwana);
    // A back cover alone adds no cell.
    dane.OkladkaTyl = QStringLiteral("https://x.example/t.jpg");
    EXPECT_EQ(dane.TabelaHTML(), oczekiwana);
}

TEST(IsbnFields, TabelaHTMLZOkladkaIZnakamiDoUcieczki) {
    isbnFields dane;
    dane.DodajWartosc(false, QStringLiteral("ISBN"), QStringLiteral("83-1"));
    dane.DodajWartosc(false, QStringLiteral("Tytul"), QStringLiteral("<b>Ja & \"Ty\"</b>"));
    dane.OkladkaPrzod = QStringLiteral("https://x.example/p.jpg?a=1&b=\"2\"");
    const QString tabela = dane.TabelaHTML();
    const QString poczatek =
        QStringLiteral("<table width=\"100%\" style=\"font-family:tahoma;font-size:10pt\">") +
        Wiersz(QStringLiteral("ISBN"), QStringLiteral("83-1")) +
        QStringLiteral("<td rowspan=\"15\" width=\"150px\" style=\"text-align:center;"
                       "vertical-align: top;\"  ><img style=\"max-width:145px;width:145px;\" "
                       "src=\"https://x.example/p.jpg?a=1&amp;b=&quot;2&quot;\"></td></tr>") +
        Wiersz(QStringLiteral("Tytuł"),
               QStringLiteral("&lt;b&gt;Ja &amp; &quot;Ty&quot;&lt;/b&gt;")) +
        QStringLiteral("</tr>");
    EXPECT_TRUE(tabela.startsWith(poczatek)) << tabela.toStdString();
    EXPECT_EQ(tabela.count(QStringLiteral("<img")), 1);

    // Only a web address becomes a picture, on the page and for the main window.
    for (const char* adres : {"javascript:alert(1)", "file:///etc/passwd", "ftp://x.example/a.jpg",
                              "data:image/png;base64,AAAA", "https:", "okladka.jpg"}) {
        SCOPED_TRACE(adres);
        dane.OkladkaPrzod = QString::fromLatin1(adres);
        dane.OkladkaTyl = QString::fromLatin1(adres);
        EXPECT_FALSE(dane.TabelaHTML().contains(QStringLiteral("<img")));
        const ZnalezionaKsiazka k = dane.Ksiazka();
        EXPECT_TRUE(k.okladkaPrzod.isEmpty());
        EXPECT_TRUE(k.okladkaTyl.isEmpty());
    }
}

TEST(IsbnFields, KsiazkaDlaOknaGlownego) {
    isbnFields dane;
    dane.ISBN = QStringLiteral("978-83 1");
    dane.DodajWartosc(false, QStringLiteral("ISBN"), dane.ISBN);
    dane.DodajWartosc(false, QStringLiteral("RokWydania"), QStringLiteral("2019"));
    dane.OkladkaPrzod = QStringLiteral("http://127.0.0.1:8/p.jpg");
    dane.OkladkaTyl = QStringLiteral("https://x.example/t.jpg");
    const ZnalezionaKsiazka k = dane.Ksiazka();
    EXPECT_EQ(k.isbn, dane.ISBN);
    ASSERT_EQ(k.pola.size(), 15);
    EXPECT_EQ(k.pola[0].atrybut, 1005);
    EXPECT_EQ(k.pola[0].wartosc, dane.ISBN);
    EXPECT_EQ(k.pola[11].atrybut, 1011);
    EXPECT_EQ(k.pola[11].klucz, u"RokWydania");
    EXPECT_EQ(k.pola[11].wartosc, u"2019");
    EXPECT_EQ(k.okladkaPrzod, dane.OkladkaPrzod);
    EXPECT_EQ(k.okladkaTyl, dane.OkladkaTyl);
    EXPECT_EQ(k.atrybutIsbn, 1005);
}

} // namespace
