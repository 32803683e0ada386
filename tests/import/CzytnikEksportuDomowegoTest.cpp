#include "import/CzytnikEksportuDomowego.h"

#include "TestImportu.h"
#include "WpisyImportu.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/SrodowiskoTestowe.h"
#include "import/SzablonyProgramuDomowego.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/ModulItem.h"
#include "model/Multimedia.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "platform/Skroty.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

const QString kFolder = QStringLiteral(TESSARO_FIXTURES "/xts/");

class CzytnikEksportuDomowego : public TestImportu {
protected:
    // Builds the module's type into the database and reads the file into it.
    bool Czytaj(const char* slowo, const QString& plik) {
        const ModulProgramuDomowego* m = ModulProgramuDomowegoSlowa(QString::fromLatin1(slowo));
        m_modul = gBaza->DodajModul(ZbudujZbiorZSzablonu(m->Szablon));
        return ImportujBazeZewnetrzna(*gDM, *gBaza, *m_modul, plik, QString::fromLatin1(slowo),
                                      QString::fromLatin1(m->PoleId));
    }
    bool CzytajFixture(const char* slowo) {
        return Czytaj(slowo, kFolder + QString::fromLatin1(slowo) + QStringLiteral(".xts"));
    }
    QString Zapisz(const QByteArray& tresc) {
        const QString sciezka = m_root.filePath(QStringLiteral("plik%1.xts").arg(++m_licznik));
        ZapiszBajty(sciezka, tresc);
        return sciezka;
    }

    TObiektPX* Obiekt(int indeks) const { return gBaza->Obiekty->Obiekt(indeks, false); }
    int Liczba() const { return gBaza->Obiekty->Liczba(false); }
    int PlikowWMagazynie() const {
        return static_cast<int>(QDir(gFolderMultimedia).entryList(QDir::Files).size());
    }

    ZainstalowaneSrodowiskoTestowe m_srodowisko;
    ZainstalowanaInterakcjaTestowa m_interakcja;
    KWModulItem* m_modul = nullptr;
    int m_licznik = 0;
};

// The books fixture: records among a comment and a foreign element, TN mapping, stock, the
// entry date, pictures listed before their records, shared and unknown identifiers.
TEST_F(CzytnikEksportuDomowego, KsiazkiRekordyWartosciIPliki) {
    gBaza->Obiekty->OstatniNumer = 40;
    ASSERT_TRUE(CzytajFixture("ksiazki"));
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
    EXPECT_EQ(gDM->LiczbaDodanych, 5);
    ASSERT_EQ(Liczba(), 5);
    EXPECT_FALSE(gDM->XMLDocument.Korzen());

    auto w = WartosciWpisu(*Obiekt(0));
    EXPECT_EQ(Obiekt(0)->KOD, QStringLiteral("im_ksiazki"));
    EXPECT_EQ(Obiekt(0)->ID, 41);
    EXPECT_EQ(w[2], QStringLiteral("K-001")) << "UID replaces the entry number";
    EXPECT_EQ(w[1], QStringLiteral("Lalka"));
    EXPECT_EQ(w[1002], QStringLiteral("Bolesław Prus"));
    EXPECT_EQ(w[1024], QStringLiteral("Y"));
    EXPECT_EQ(w[1025], QStringLiteral("N"));
    EXPECT_EQ(w[1026], QStringLiteral("tak"));
    EXPECT_EQ(w[1031], QStringLiteral("Pierwsza linia\ndruga"));
    EXPECT_EQ(w[10], QStringLiteral("01-02-2020"));
    EXPECT_EQ(w[13], QStringLiteral("+")) << "Ocena is no TN attribute";
    EXPECT_EQ(w[31], QStringLiteral("12,50"));
    EXPECT_EQ(w[5], QStringLiteral("1")) << "no nastanie: in stock";
    EXPECT_EQ(w.count(1029), 0u);
    EXPECT_FALSE(Obiekt(0)->IndeksPelnotekstowy.isEmpty());

    w = WartosciWpisu(*Obiekt(1));
    EXPECT_EQ(Obiekt(1)->ID, 42);
    EXPECT_EQ(w[2], QStringLiteral("42")) << "no UID: the entry number";
    EXPECT_EQ(w[5], QStringLiteral("0"));
    EXPECT_EQ(w[1029], QStringLiteral("N"));
    EXPECT_EQ(w[1027], QStringLiteral("Y"));
    EXPECT_EQ(w[10], QStringLiteral("15-03-2024")) << "today, by the test clock";
    EXPECT_EQ(WartosciWpisu(*Obiekt(2))[5], QStringLiteral("1"));
    EXPECT_EQ(Obiekt(4)->ID, 45);

    // Pictures: the first of the two records of identifier 2 takes them; 99 and "x" are dropped.
    const TObiektPX& lalka = *Obiekt(0);
    ASSERT_EQ(lalka.Zdjecia.size(), 2u);
    EXPECT_EQ(lalka.Zdjecia[0].Nazwa, QStringLiteral("Okładka"));
    EXPECT_TRUE(CzyPlikWMultimediach(lalka.Zdjecia[0].Sciezka));
    EXPECT_EQ(lalka.Zdjecia[0].Skrot, Sha256Pliku(kFolder + QStringLiteral("foto/okladka.png")));
    EXPECT_EQ(lalka.Zdjecia[1].Nazwa, QStringLiteral("Bez pliku"));
    EXPECT_TRUE(lalka.Zdjecia[1].Sciezka.isEmpty());
    const TObiektPX& tadeusz = *Obiekt(1);
    ASSERT_EQ(tadeusz.Zdjecia.size(), 1u);
    EXPECT_EQ(tadeusz.Zdjecia[0].Sciezka, QStringLiteral("https://wydawnictwo.example/lalka.jpg"));
    ASSERT_EQ(tadeusz.Dokumenty.size(), 1u);
    EXPECT_EQ(tadeusz.Dokumenty[0].Nazwa, QStringLiteral("Opis"));
    EXPECT_TRUE(CzyPlikWMultimediach(tadeusz.Dokumenty[0].Sciezka));
    for (int i = 2; i < 5; ++i) {
        EXPECT_TRUE(Obiekt(i)->Zdjecia.empty()) << i;
        EXPECT_TRUE(Obiekt(i)->Dokumenty.empty()) << i;
    }
    // The cover and the document were copied; the second copy of the cover (identifier "x")
    // shares the first file. The picture of the unknown record, copied before its record was
    // looked for, names nothing and is not left in the store.
    EXPECT_EQ(PlikowWMagazynie(), 2);

    // The dictionaries of the root replace the lists, whatever the line breaks.
    EXPECT_EQ(m_modul->ZnajdzAtrybut(1004)->DictionaryValue,
              (QStringList{QStringLiteral("Powieść"), QStringLiteral("Poezja"),
                           QStringLiteral("Reportaż")}));
    EXPECT_EQ(m_modul->ZnajdzAtrybut(1014)->DictionaryValue,
              (QStringList{QStringLiteral("Twarda"), QStringLiteral("Miękka")}));
}

// Each fixture reads into its own type: values through the import codes, stock only where the
// type counts, the dictionaries of its rules.
TEST_F(CzytnikEksportuDomowego, KazdyModulCzytaSwojPlik) {
    struct Przypadek {
        const char* slowo;
        int liczba;
        std::vector<std::pair<int, const char*>> wartosci; // of the first entry; "-" none
        int slownik;                                       // a definition and its first value
        const char* pierwszaWartosc;
    };
    const Przypadek przypadki[] = {
        {"kontakty",
         2,
         {{1, "Anna Nowak"},
          {1001, "Nowak"},
          {1007, "Pani"},
          {1020, "600 100 200"},
          {1029, "Y"},
          {1030, "N"},
          {3, "Sąsiadka"},
          {5, "-"},
          {2, "100001"}},
         1010,
         "Rodzina"},
        {"sprzet",
         1,
         {{2, "SP-1"},
          {1, "Pralka"},
          {32, "05-05-2015"},
          {31, "999,00"},
          {40, "Sąsiad"},
          {42, "01-01-2022"},
          {1010, "N"},
          {3, "Stara, ale działa"},
          {5, "1"}},
         1001,
         "RTV"},
        {"wydatki",
         2,
         {{1, "Prąd"},
          {1004, "150,20"},
          {1005, "Y"},
          {1003, "10-01-2024"},
          {3, "Styczeń"},
          {5, "-"}},
         0,
         nullptr},
        {"przepisy",
         1,
         {{1, "Pierogi ruskie"}, {1004, "90"}, {1005, "Y"}, {1006, "tak"}, {13, "+"}, {5, "-"}},
         0,
         nullptr},
        {"muzyka",
         1,
         {{2, "M-4"}, {1002, "Orkiestra Przykładowa"}, {1017, "Y"}, {5, "1"}},
         1004,
         "Jazz"},
        {"filmy",
         2,
         {{2, "F-8"}, {1012, "69"}, {1021, "Y"}, {1022, "N"}, {3, "Kultowy"}, {5, "0"}},
         1002,
         "Komedia"},
        {"programy",
         1,
         {{2, "P-3"}, {1, "Edytor tekstu"}, {1010, "Y"}, {1011, "Y"}, {10, "03-03-2023"}},
         1008,
         "Wolna"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.slowo);
        ResetujZmienneGlobalne();
        gFolderMultimedia = m_root.filePath(QStringLiteral("Multimedia")) + u'/';
        ASSERT_TRUE(CzytajFixture(p.slowo));
        EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
        EXPECT_EQ(gDM->LiczbaDodanych, p.liczba);
        ASSERT_EQ(Liczba(), p.liczba);
        auto w = WartosciWpisu(*Obiekt(0));
        for (const auto& [numer, tekst] : p.wartosci) {
            if (QLatin1String(tekst) == u"-")
                EXPECT_EQ(w.count(numer), 0u) << numer;
            else
                EXPECT_EQ(w[numer], QString::fromUtf8(tekst)) << numer;
        }
        if (p.slownik) {
            EXPECT_EQ(m_modul->ZnajdzAtrybut(p.slownik)->DictionaryValue.value(0),
                      QString::fromUtf8(p.pierwszaWartosc));
        }
    }
}

TEST_F(CzytnikEksportuDomowego, ZdjeciaIDokumentyInnychModulow) {
    ASSERT_TRUE(CzytajFixture("kontakty"));
    EXPECT_TRUE(Obiekt(0)->Zdjecia.empty());
    ASSERT_EQ(Obiekt(1)->Zdjecia.size(), 1u);
    EXPECT_EQ(m_modul->ZnajdzAtrybut(1010)->DictionaryValue,
              (QStringList{QStringLiteral("Rodzina"), QStringLiteral("Praca")}));
    ASSERT_TRUE(CzytajFixture("przepisy"));
    ASSERT_EQ(Obiekt(2)->Dokumenty.size(), 1u);
    EXPECT_EQ(Obiekt(2)->Dokumenty[0].Nazwa, QStringLiteral("Przepis babci"));
}

// Every rejected file: one message, nothing made, the document cleared.
TEST_F(CzytnikEksportuDomowego, OdrzuconePliki) {
    const char* const pliki[] = {"zepsuty.xts", "bez_korzenia.xts", "obcy_modul.xts",
                                 "nie_ma_takiego.xts"};
    for (const char* nazwa : pliki) {
        SCOPED_TRACE(nazwa);
        m_interakcja->komunikaty.clear();
        const QString plik = kFolder + QLatin1String(nazwa);
        EXPECT_FALSE(Czytaj("ksiazki", plik));
        EXPECT_EQ(m_interakcja->komunikaty, QStringList{BladStrukturyXML(plik)});
        EXPECT_EQ(gDM->LiczbaDodanych, 0);
        EXPECT_EQ(Liczba(), 0);
        EXPECT_FALSE(gDM->XMLDocument.Korzen());
    }
    // Another module's file read as films: rejected too.
    m_interakcja->komunikaty.clear();
    EXPECT_FALSE(Czytaj("filmy", kFolder + QStringLiteral("muzyka.xts")));
    EXPECT_EQ(m_interakcja->komunikaty.size(), 1);
    EXPECT_EQ(Liczba(), 0);
}

TEST_F(CzytnikEksportuDomowego, PusteLubBrakujaceCzesci) {
    ASSERT_TRUE(Czytaj("ksiazki", kFolder + QStringLiteral("puste_rekordy.xts")));
    EXPECT_EQ(gDM->LiczbaDodanych, 0);
    // A root without the dictionary attributes leaves the lists as the template made them.
    EXPECT_TRUE(m_modul->ZnajdzAtrybut(1004)->DictionaryValue.isEmpty());
    ASSERT_TRUE(Czytaj("filmy", Zapisz("<DatabasePX/>")));
    EXPECT_EQ(Liczba(), 0);
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
}

// A record without a whole-number identifier is imported and takes no picture, not even one of
// identifier 0; pictures find records by the module's identifier name only.
TEST_F(CzytnikEksportuDomowego, IdentyfikatoryNieCalkowite) {
    const QString plik = Zapisz(R"(<DatabasePX ID="wydatki"><Records>
        <Item NAZWAWYDATKU="bez"/>
        <Item IDWY="" NAZWAWYDATKU="pusty"/>
        <Item IDWY="1" IDK="2" NAZWAWYDATKU="jeden"/>
        </Records><Pictures>
        <Item ID="0" Name="zero"/><Item ID="" Name="pusty"/><Item ID="2" Name="dwa"/>
        <Item ID=" 1 " Name="jeden"/>
        </Pictures></DatabasePX>)");
    ASSERT_TRUE(Czytaj("wydatki", plik));
    ASSERT_EQ(Liczba(), 3);
    EXPECT_TRUE(Obiekt(0)->Zdjecia.empty());
    EXPECT_TRUE(Obiekt(1)->Zdjecia.empty());
    ASSERT_EQ(Obiekt(2)->Zdjecia.size(), 1u);
    EXPECT_EQ(Obiekt(2)->Zdjecia[0].Nazwa, QStringLiteral("jeden"));
}

// A picture finds the first record of its identifier however the identifiers lie: close
// together with repeats, negative, or scattered up to the ends of the whole numbers; an
// identifier no record gave (below, above or between theirs) finds none.
TEST_F(CzytnikEksportuDomowego, ZdjeciaZnajdujaPierwszyRekordIdentyfikatora) {
    struct Przypadek {
        const char* nazwa;
        QByteArrayList rekordy; // the records' identifiers in file order
        QByteArrayList zdjecia; // the pictures' identifiers; picture i is named "z<i>"
        std::vector<QStringList> oczekiwane; // each record's pictures
    };
    const auto z = [](std::initializer_list<int> numery) {
        QStringList nazwy;
        for (const int n : numery)
            nazwy << QStringLiteral("z%1").arg(n);
        return nazwy;
    };
    const Przypadek przypadki[] = {
        {"kolejne z powtorzeniem", {"1", "2", "2", "3"}, {"2", "3", "4", "0", "1", "2"},
         {z({4}), z({0, 5}), z({}), z({1})}},
        {"ujemne i zero", {"-3", "0", "5"}, {"5", "-3", "-4", "0", "6", "1"},
         {z({1}), z({3}), z({0})}},
        {"rozrzucone",
         {"2147483647", "-2147483648", "1000000", "7", "1000000"},
         {"1000000", "-2147483648", "2147483647", "8", "6", "999999", "7"},
         {z({2}), z({1}), z({0}), z({6}), z({})}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        QByteArray t = "<DatabasePX><Records>";
        for (const QByteArray& id : p.rekordy)
            t += "<Item IDK=\"" + id + "\" Tytul=\"t\"/>";
        t += "</Records><Pictures>";
        for (qsizetype i = 0; i < p.zdjecia.size(); ++i)
            t += "<Item ID=\"" + p.zdjecia[i] + "\" Name=\"z" + QByteArray::number(i) +
                 "\" File=\"https://okladki.invalid/a.jpg\"/>";
        t += "</Pictures></DatabasePX>";
        const int przed = Liczba();
        ASSERT_TRUE(Czytaj("filmy", Zapisz(t)));
        ASSERT_EQ(Liczba() - przed, static_cast<int>(p.rekordy.size()));
        for (size_t r = 0; r < p.oczekiwane.size(); ++r) {
            QStringList nazwy;
            for (const TPlikM& plik : Obiekt(przed + static_cast<int>(r))->Zdjecia)
                nazwy << plik.Nazwa;
            EXPECT_EQ(nazwy, p.oczekiwane[r]) << "rekord " << r;
        }
    }
}

// Comments and instructions named like an item, among the records and among the pictures, are
// passed by: only elements make entries and attach pictures.
TEST_F(CzytnikEksportuDomowego, TylkoElementyListSaRekordamiIZdjeciami) {
    const QByteArray obce[] = {"<!-- Item -->", "<?Item IDK=\"1\" Tytul=\"obcy\"?>"};
    for (const QByteArray& obcy : obce) {
        SCOPED_TRACE(obcy.constData());
        const QByteArray t = "<DatabasePX><Records>" + obcy + "<Item IDK=\"1\" Tytul=\"a\"/>" +
                             obcy + "<Item IDK=\"2\" Tytul=\"b\"/>" + obcy +
                             "</Records><Pictures>" + obcy +
                             "<Item ID=\"2\" Name=\"z0\" File=\"https://okladki.invalid/a.jpg\"/>" +
                             obcy + "</Pictures></DatabasePX>";
        const int przed = Liczba();
        ASSERT_TRUE(Czytaj("filmy", Zapisz(t)));
        EXPECT_EQ(gDM->LiczbaDodanych, 2);
        ASSERT_EQ(Liczba() - przed, 2);
        EXPECT_EQ(WartosciWpisu(*Obiekt(przed))[1], QStringLiteral("a"));
        EXPECT_EQ(WartosciWpisu(*Obiekt(przed + 1))[1], QStringLiteral("b"));
        EXPECT_TRUE(Obiekt(przed)->Zdjecia.empty());
        ASSERT_EQ(Obiekt(przed + 1)->Zdjecia.size(), 1u);
        EXPECT_EQ(Obiekt(przed + 1)->Zdjecia[0].Nazwa, QStringLiteral("z0"));
    }
}

// A file that cannot be copied keeps the path the export gave; its record stays.
TEST_F(CzytnikEksportuDomowego, BrakujacyPlikZachowujeSciezke) {
    const QString plik = Zapisz(R"(<DatabasePX><Records><Item IDK="1" Tytul="a"/></Records>
        <Pictures><Item ID="1" Name="n" File="foto\nie_ma.png"/></Pictures></DatabasePX>)");
    ASSERT_TRUE(Czytaj("filmy", plik));
    ASSERT_EQ(Obiekt(0)->Zdjecia.size(), 1u);
    EXPECT_EQ(Obiekt(0)->Zdjecia[0].Sciezka, QStringLiteral("foto\\nie_ma.png"));
    EXPECT_EQ(PlikowWMagazynie(), 0);
}

// No entry number left: the entry commands' message, what came before stays.
TEST_F(CzytnikEksportuDomowego, BrakNumeruZatrzymuje) {
    gBaza->Obiekty->OstatniNumer = TObiektyPX::NajwiekszyNumer - 1;
    EXPECT_FALSE(CzytajFixture("filmy"));
    EXPECT_EQ(gDM->LiczbaDodanych, 1);
    EXPECT_EQ(Liczba(), 1);
    ASSERT_EQ(m_interakcja->komunikaty.size(), 1);
    EXPECT_NE(m_interakcja->komunikaty[0], BladStrukturyXML(kFolder + QStringLiteral("filmy.xts")));
}

} // namespace
