// Every kind of import against the whole catalogue it made when this test was written: each
// entry's number, type, key, values in their order with their currencies, full-text index,
// amounts and files, the list's last number and modified flag, and the messages shown. The
// readers may be made faster; what they make must stay the same.
//
// The expected catalogues are in fixtures/katalog_importu/wzorce. A deliberate change of what an
// import makes is written there by running the test with TESSARO_ZAPISZ_WZORCE=1 (and then read
// in the diff).
#include "TestImportu.h"

#include "fakes/InterakcjaTestowa.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/SrodowiskoTestowe.h"
#include "import/CzytnikEksportuDomowego.h"
#include "import/CzytnikStarejBazy.h"
#include "import/ImportCSV.h"
#include "import/SzablonImportu.h"
#include "import/SzablonyProgramowSiostrzanych.h"
#include "import/SzablonyProgramuDomowego.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/ModulItem.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "platform/DokumentXML.h"
#include "platform/Rownolegle.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const QString kFixtures = QStringLiteral(TESSARO_FIXTURES);
const QString kFolder = kFixtures + QStringLiteral("/katalog_importu/");

enum class Rodzaj { Monety, Ksiazki, Eksport, CSV };

struct Przypadek {
    const char* nazwa; // of the expected catalogue's file
    Rodzaj rodzaj;
    const char* plik;  // under the fixtures
    int opcja;         // the coin and book readers' option
    const char* slowo; // the household module
};

const Przypadek kPrzypadki[] = {
    {"monety_0", Rodzaj::Monety, "katalog_importu/monety.cz", 0, nullptr},
    {"monety_1", Rodzaj::Monety, "katalog_importu/monety.cz", 1, nullptr},
    {"monety_2", Rodzaj::Monety, "katalog_importu/monety.cz", 2, nullptr},
    {"monety_3", Rodzaj::Monety, "katalog_importu/monety.cz", 3, nullptr},
    {"monety_cz_1", Rodzaj::Monety, "cz/monety_utf8.cz", 1, nullptr},
    {"ksiazki_0", Rodzaj::Ksiazki, "cz/ksiazki.lh", 0, nullptr},
    {"ksiazki_1", Rodzaj::Ksiazki, "cz/ksiazki.lh", 1, nullptr},
    {"eksport_ksiazki", Rodzaj::Eksport, "xts/ksiazki.xts", 0, "ksiazki"},
    {"eksport_kontakty", Rodzaj::Eksport, "xts/kontakty.xts", 0, "kontakty"},
    {"eksport_sprzet", Rodzaj::Eksport, "xts/sprzet.xts", 0, "sprzet"},
    {"eksport_wydatki", Rodzaj::Eksport, "xts/wydatki.xts", 0, "wydatki"},
    {"eksport_przepisy", Rodzaj::Eksport, "xts/przepisy.xts", 0, "przepisy"},
    {"eksport_muzyka", Rodzaj::Eksport, "xts/muzyka.xts", 0, "muzyka"},
    {"eksport_filmy", Rodzaj::Eksport, "xts/filmy.xts", 0, "filmy"},
    {"eksport_programy", Rodzaj::Eksport, "xts/programy.xts", 0, "programy"},
    {"csv", Rodzaj::CSV, "katalog_importu/dane.csv", 0, nullptr},
};

// The ways a large file is read, which must all give one catalogue: on one thread, on several,
// and with the file parsed in pieces of a few kilobytes on two and on several.
struct Odczyt {
    int watki;
    qsizetype kawalek; // the least bytes of a piece parsed apart; 0 the default
};
constexpr Odczyt kOdczyty[] = {{1, 0}, {4, 0}, {2, 4096}, {4, 4096}};

class KatalogImportu : public TestImportu {
protected:
    // An empty database with the test's media store, no message shown yet.
    void NowyKatalog() {
        ResetujZmienneGlobalne();
        gFolderMultimedia = m_root.filePath(QStringLiteral("Multimedia")) + u'/';
        m_interakcja->komunikaty.clear();
    }

    // Runs the import of the case into an empty database; the catalogue is then in gBaza.
    void Importuj(const Przypadek& p) {
        const QString plik = kFixtures + u'/' + QString::fromLatin1(p.plik);
        // Entries numbered on from a number of the list's own, as after a load.
        gBaza->Obiekty->OstatniNumer = 500;
        bool dodano = false;
        switch (p.rodzaj) {
        case Rodzaj::Monety:
        case Rodzaj::Ksiazki: {
            const bool monety = p.rodzaj == Rodzaj::Monety;
            KWModulItem* modul =
                ZbiorImportu(*gBaza, monety ? SzablonMonet() : SzablonKsiazek(), dodano);
            m_wynik = ImportujStaraBaze(*gDM, *gBaza, *modul, plik,
                                        monety ? QStringLiteral("Monety")
                                               : QStringLiteral("Ksiazki"),
                                        monety, p.opcja);
            break;
        }
        case Rodzaj::Eksport: {
            const ModulProgramuDomowego* m =
                ModulProgramuDomowegoSlowa(QString::fromLatin1(p.slowo));
            KWModulItem* modul = gBaza->DodajModul(ZbudujZbiorZSzablonu(m->Szablon));
            m_wynik = ImportujBazeZewnetrzna(*gDM, *gBaza, *modul, plik,
                                             QString::fromLatin1(p.slowo),
                                             QString::fromLatin1(m->PoleId));
            break;
        }
        case Rodzaj::CSV: {
            auto modul = std::make_unique<KWModulItem>(QStringLiteral("Książki"), QString(),
                                                       QStringLiteral("c_ksiazki"));
            modul->DodajAtrybutySystemowe(true);
            gBaza->DodajModul(std::move(modul));
            ZadanieImportuCSV zadanie;
            zadanie.Plik = plik;
            zadanie.KodZbioru = QStringLiteral("c_ksiazki");
            zadanie.Cele = {1, 3, 10, kCelZdjecie, kCelDokument, kCelStronaWWW, 31, kCelBrak, 3,
                            1002};
            const WynikImportuCSV wynik = ImportujCSV(*gBaza, zadanie);
            m_wynik = wynik.Ok;
            m_interakcja->komunikaty << wynik.Komunikat();
            break;
        }
        }
    }

    // A path as the catalogue holds it, with what differs between runs put in words: a file of
    // the media store (named anew at every copy) and the folders of this machine.
    static QString Sciezka(const QString& sciezka) {
        if (sciezka.startsWith(u'#') || sciezka.startsWith(gFolderMultimedia))
            return QStringLiteral("<magazyn>");
        QString wynik = sciezka;
        wynik.replace(kFixtures, QStringLiteral("<fixtures>"));
        return wynik;
    }

    // The catalogue as text, one line per fact; the entries' identifiers must be well-formed
    // and all different, and are then left out.
    QString Opis() const {
        static const QRegularExpression guid(
            QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"));
        const TObiektyPX& obiekty = *gBaza->Obiekty;
        QString t;
        t += QStringLiteral("wynik %1\n").arg(m_wynik ? 1 : 0);
        t += QStringLiteral("dodane %1\n").arg(gDM->LiczbaDodanych);
        t += QStringLiteral("ostatni numer %1\n").arg(obiekty.OstatniNumer);
        t += QStringLiteral("zmodyfikowany %1\n").arg(obiekty.CzyZmodyfikowany() ? 1 : 0);
        for (const QString& k : m_interakcja->komunikaty)
            t += QStringLiteral("komunikat ") + QString(k).replace(kFixtures, QStringLiteral("<fixtures>")) +
                 u'\n';
        QSet<QString> identyfikatory;
        for (int i = 0; i < obiekty.Liczba(false); ++i) {
            const TObiektPX& o = *obiekty.Obiekt(i, false);
            EXPECT_TRUE(guid.match(o.ObjectID).hasMatch()) << o.ObjectID.toStdString();
            EXPECT_FALSE(identyfikatory.contains(o.ObjectID)) << o.ObjectID.toStdString();
            identyfikatory.insert(o.ObjectID);
            EXPECT_EQ(o.Wlasciciel, &obiekty);
            t += QStringLiteral("obiekt %1 KOD=%2 KOD_I=%3 widoczny=%4 zrodlo=%5\n")
                     .arg(o.ID)
                     .arg(o.KOD, o.KOD_I)
                     .arg(o.Widocznosc ? 1 : 0)
                     .arg(o.IdZrodla);
            for (int w = 0; w < o.LiczbaWartosci(); ++w) {
                const TDaneAtr& d = *o.Wartosc(w);
                t += QStringLiteral("  %1 [%2] %3\n").arg(d.NumerAtrybutu).arg(d.Waluta()).arg(
                    d.Tekst);
            }
            t += QStringLiteral("  indeks %1\n").arg(o.IndeksPelnotekstowy);
            t += QStringLiteral("  kwoty %1 %2 %3 %4 %5 %6\n")
                     .arg(o.IloscSztuk)
                     .arg(o.KwotaZakupu)
                     .arg(o.KwotaSprzedazy)
                     .arg(o.Zysk)
                     .arg(o.WartoscBiezaca)
                     .arg(o.KwotaWyceny);
            for (const auto* pliki : {&o.Zdjecia, &o.Dokumenty})
                for (const TPlikM& p : *pliki)
                    t += QStringLiteral("  %1 %2 | %3 | %4 | %5\n")
                             .arg(pliki == &o.Zdjecia ? QStringLiteral("zdjecie")
                                                      : QStringLiteral("dokument"))
                             .arg(Sciezka(p.Sciezka), p.Nazwa, p.Wydruk, p.Skrot);
        }
        return t;
    }

    ZainstalowaneSrodowiskoTestowe m_srodowisko;
    ZainstalowanaInterakcjaTestowa m_interakcja;
    bool m_wynik = false;
};

} // namespace

TEST_F(KatalogImportu, TakiSamJakWzorzec) {
    const bool zapisz = qEnvironmentVariableIsSet("TESSARO_ZAPISZ_WZORCE");
    for (const Przypadek& p : kPrzypadki) {
        SCOPED_TRACE(p.nazwa);
        NowyKatalog();
        Importuj(p);
        const QString opis = Opis();
        const QString sciezka =
            kFolder + QStringLiteral("wzorce/") + QString::fromLatin1(p.nazwa) + QStringLiteral(".txt");
        if (zapisz) {
            ZapiszBajty(sciezka, opis.toUtf8());
            continue;
        }
        QFile plik(sciezka);
        ASSERT_TRUE(plik.open(QIODevice::ReadOnly)) << sciezka.toStdString();
        EXPECT_EQ(opis.toStdString(), QString::fromUtf8(plik.readAll()).toStdString());
    }
}

// A household export large enough to be read on several threads gives the catalogue of a reading
// on one, also with the file parsed in pieces: records in any attribute order, with attributes
// missing or repeated, elements that are no records, comments between records, pictures of known
// and unknown records; and the same where numbers run out part-way.
TEST_F(KatalogImportu, EksportNaWatkachJakNaJednym) {
    QByteArray t = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DatabasePX ID=\"ksiazki\">"
                   "<Records>\n";
    for (int r = 0; r < 2000; ++r) {
        const QByteArray n = QByteArray::number(r);
        if (r % 97 == 5)
            t += "<Inny IDK=\"" + n + "\"/>\n";
        if (r % 211 == 7)
            t += "<!-- " + n + " -->\n";
        QByteArrayList atrybuty{"IDK=\"" + n + "\"", "Tytul=\"Tytuł " + n + "\"",
                                "Autor=\"Żółw " + QByteArray::number(r % 13) + "\"",
                                "nastanie=\"" + QByteArray(r % 3 ? "+" : "-") + "\"",
                                "Przeczytana=\"" + QByteArray(r % 2 ? "+" : "-") + "\""};
        if (r % 5 == 0)
            atrybuty << "UID=\"K-" + n + "\"";
        if (r % 7 == 0)
            atrybuty << "DATAWPR=\"01-02-2003\"";
        if (r % 11 == 0)
            atrybuty << "Tytul=\"powtórzony\"";
        if (r % 4 == 1)
            std::reverse(atrybuty.begin(), atrybuty.end());
        if (r % 9 == 0)
            atrybuty.removeAt(0); // no identifier
        t += "<Item " + atrybuty.join(' ') + "/>\n";
    }
    t += "</Records><Pictures>\n";
    for (int z = 0; z < 300; ++z)
        t += "<Item ID=\"" + QByteArray::number(z * 7 % 2100) + "\" Name=\"Okładka " +
             QByteArray::number(z) + "\" File=\"https://okladki.invalid/" +
             QByteArray::number(z) + ".jpg\"/>\n";
    t += "</Pictures></DatabasePX>\n";
    const QString plik = m_root.filePath(QStringLiteral("duzy.xts"));
    ZapiszBajty(plik, t);
    const ModulProgramuDomowego* m = ModulProgramuDomowegoSlowa(QStringLiteral("ksiazki"));

    for (const int ostatni : {500, TObiektyPX::NajwiekszyNumer - 1234}) {
        SCOPED_TRACE(ostatni);
        QString opisy[3];
        for (const Odczyt& odczyt : kOdczyty) {
            UstawLiczbeWatkow(odczyt.watki);
            UstawNajmniejszyKawalekXML(odczyt.kawalek);
            NowyKatalog();
            gBaza->Obiekty->OstatniNumer = ostatni;
            KWModulItem* modul = gBaza->DodajModul(ZbudujZbiorZSzablonu(m->Szablon));
            m_wynik = ImportujBazeZewnetrzna(*gDM, *gBaza, *modul, plik,
                                             QStringLiteral("ksiazki"),
                                             QString::fromLatin1(m->PoleId));
            opisy[odczyt.watki == 1 ? 0 : odczyt.kawalek == 0 ? 1 : 2] = Opis();
            if (odczyt.kawalek != 0) {
                EXPECT_EQ(opisy[0].toStdString(), opisy[2].toStdString()) << odczyt.watki;
            }
        }
        UstawLiczbeWatkow(0);
        UstawNajmniejszyKawalekXML(0);
        EXPECT_EQ(m_wynik, ostatni == 500);
        EXPECT_EQ(opisy[0].count(QStringLiteral("\nobiekt ")),
                  ostatni == 500 ? 2000 : 1234);
        EXPECT_EQ(opisy[0].toStdString(), opisy[1].toStdString());
    }
}

// The coin reader, large enough to be read on several threads, gives the catalogue of a reading
// on one, also with the file parsed in pieces: records in any attribute order, with events
// skipped, without events, with photos and documents (files of one content shared in the store),
// elements that are no records, comments between records; the same
// where numbers run out part-way through a record's events, and where a record part-way breaks
// the structure in an event or in its files (the entries before it stay, the message is shown).
TEST_F(KatalogImportu, MonetyNaWatkachJakNaJednym) {
    ZapiszBajty(m_root.filePath(QStringLiteral("awers.png")), "awers");
    ZapiszBajty(m_root.filePath(QStringLiteral("kopia.png")), "awers");
    ZapiszBajty(m_root.filePath(QStringLiteral("opis.txt")), "opis");
    enum class Blad { Brak, Zdarzenie, Pliki };
    const auto plikMonet = [&](Blad blad) {
        QByteArray t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaMonety><Obiekty>\n";
        for (int r = 0; r < 2000; ++r) {
            const QByteArray n = QByteArray::number(r);
            if (r % 97 == 5)
                t += "<Inny KOD=\"" + n + "\"/>\n";
            if (r % 211 == 7)
                t += "<!-- " + n + " -->\n";
            QByteArrayList atrybuty{"KOD=\"" + n + "\"", "Nazwa=\"Złoty " + n + "\"",
                                    "Nominal_F=\"" + QByteArray(r % 3 ? "25" : "120") + "\"",
                                    "Wymiary=\"" + QByteArray(r % 4 ? "18,5" : "20 x 30") + "\"",
                                    "emisja_cena=\"" + QByteArray::number(r * 13) + "\"",
                                    "W_Stan2=\"" + QByteArray::number(r + 100) + "\""};
            if (r % 5 == 0)
                atrybuty << "Opis=\"Żółw " + n + "\"";
            if (r % 50 == 3)
                atrybuty << "ZDJ=\"2\" ZDJN_1=\"Awers\" ZDJP_1=\"awers.png\" ZDJN_2=\"Kopia\" "
                            "ZDJP_2=\"kopia.png\" ZDJS_2=\"1\"";
            if (r % 70 == 4)
                atrybuty << "DOK=\"1\" DOKN_1=\"Opis\" DOKP_1=\"opis.txt\"";
            if (blad == Blad::Pliki && r == 1500)
                atrybuty << "DOK=\"2\" DOKN_1=\"Opis\" DOKP_1=\"opis.txt\"";
            if (r % 4 == 1)
                std::reverse(atrybuty.begin(), atrybuty.end());
            t += "<Obiekt " + atrybuty.join(' ') + ">";
            if (r % 6 != 2) {
                t += "<Zdarzenia>";
                for (int z = 0; z < 1 + r % 4; ++z) {
                    QByteArray status = QByteArray::number(1 + (r + z) % 4);
                    if (blad == Blad::Zdarzenie && r == 1501 && z == 1)
                        status = "x";
                    t += "<Zdarzenie Status=\"" + status + "\" LiczbaSztuk=\"" +
                         QByteArray::number(z + 1) + "\" ZakupCena=\"" +
                         QByteArray::number(r * 7 + z) + "\" SprzedazCena=\"99\" Stan=\"" +
                         QByteArray::number((r + z) % 6) + "\"/>";
                }
                t += "</Zdarzenia>";
            }
            t += "</Obiekt>\n";
        }
        t += "</Obiekty></BazaMonety>\n";
        return t;
    };

    struct Przypadek {
        int ostatni;
        Blad blad;
        bool wynik;
    };
    const Przypadek przypadki[] = {
        {500, Blad::Brak, true},
        {TObiektyPX::NajwiekszyNumer - 2345, Blad::Brak, false},
        {500, Blad::Zdarzenie, false},
        {500, Blad::Pliki, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.ostatni << ' ' << static_cast<int>(p.blad));
        const QString plik = m_root.filePath(QStringLiteral("monety.cz"));
        ZapiszBajty(plik, plikMonet(p.blad));
        QString opisy[3];
        for (const Odczyt& odczyt : kOdczyty) {
            UstawLiczbeWatkow(odczyt.watki);
            UstawNajmniejszyKawalekXML(odczyt.kawalek);
            NowyKatalog();
            gBaza->Obiekty->OstatniNumer = p.ostatni;
            bool dodano = false;
            KWModulItem* modul = ZbiorImportu(*gBaza, SzablonMonet(), dodano);
            m_wynik = ImportujStaraBaze(*gDM, *gBaza, *modul, plik, QStringLiteral("Monety"),
                                        true, 2);
            opisy[odczyt.watki == 1 ? 0 : odczyt.kawalek == 0 ? 1 : 2] = Opis();
            if (odczyt.kawalek != 0) {
                EXPECT_EQ(opisy[0].toStdString(), opisy[2].toStdString()) << odczyt.watki;
            }
        }
        UstawLiczbeWatkow(0);
        UstawNajmniejszyKawalekXML(0);
        EXPECT_EQ(m_wynik, p.wynik);
        EXPECT_EQ(opisy[0].contains(QStringLiteral("\nkomunikat ")), !p.wynik);
        // The numbers run out or the structure breaks well after the first runs of records.
        EXPECT_GT(opisy[0].count(QStringLiteral("\nobiekt ")), 1200);
        EXPECT_TRUE(opisy[0].contains(QStringLiteral("zdjecie <magazyn> | Kopia | 1")));
        EXPECT_EQ(opisy[0].toStdString(), opisy[1].toStdString());
    }
}

// The pictures and documents of a household export, many enough to be read on several threads,
// are attached as on one: several to one record in file order, of unknown records, without an
// identifier, elements that are no items; web addresses only, and web addresses with files to
// copy from part-way on (files of one content shared in the store).
TEST_F(KatalogImportu, PlikiEksportuNaWatkachJakNaJednym) {
    ZapiszBajty(m_root.filePath(QStringLiteral("okladka.jpg")), "okladka");
    ZapiszBajty(m_root.filePath(QStringLiteral("ta_sama.jpg")), "okladka");
    const auto plikEksportu = [&](bool zPlikami) {
        QByteArray t = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DatabasePX ID=\"ksiazki\">"
                       "<Records>\n";
        for (int r = 0; r < 1000; ++r)
            t += "<Item IDK=\"" + QByteArray::number(r) + "\" Tytul=\"Tytuł " +
                 QByteArray::number(r) + "\"/>\n";
        t += "</Records>";
        for (const char* lista : {"Pictures", "Documents"}) {
            t += "<" + QByteArray(lista) + ">\n";
            for (int z = 0; z < 9000; ++z) {
                const QByteArray n = QByteArray::number(z);
                if (z % 301 == 7)
                    t += "<Inny ID=\"1\"/>\n";
                QByteArray plik = "https://okladki.invalid/" + n + ".jpg";
                if (zPlikami && z >= 6000 && z % 40 == 0)
                    plik = z % 80 ? "okladka.jpg" : "ta_sama.jpg";
                const QByteArray id =
                    z % 113 == 0 ? "" : "ID=\"" + QByteArray::number(z * 7 % 1100) + "\" ";
                t += "<Item " + id + "Name=\"Skan " + n + "\" File=\"" + plik + "\"/>\n";
            }
            t += "</" + QByteArray(lista) + ">\n";
        }
        t += "</DatabasePX>\n";
        return t;
    };
    const ModulProgramuDomowego* m = ModulProgramuDomowegoSlowa(QStringLiteral("ksiazki"));
    for (const bool zPlikami : {false, true}) {
        SCOPED_TRACE(zPlikami);
        const QString plik = m_root.filePath(QStringLiteral("pliki.xts"));
        ZapiszBajty(plik, plikEksportu(zPlikami));
        QString opisy[2];
        for (const int watki : {1, 4}) {
            UstawLiczbeWatkow(watki);
            NowyKatalog();
            gBaza->Obiekty->OstatniNumer = 500;
            KWModulItem* modul = gBaza->DodajModul(ZbudujZbiorZSzablonu(m->Szablon));
            m_wynik = ImportujBazeZewnetrzna(*gDM, *gBaza, *modul, plik, QStringLiteral("ksiazki"),
                                             QString::fromLatin1(m->PoleId));
            opisy[watki == 1 ? 0 : 1] = Opis();
        }
        UstawLiczbeWatkow(0);
        EXPECT_TRUE(m_wynik);
        // Record 7 takes items 1, 1101, 2201, ... in that order.
        const qsizetype pierwszy = opisy[0].indexOf(QStringLiteral("| Skan 1 |"));
        EXPECT_GT(pierwszy, 0);
        EXPECT_LT(pierwszy, opisy[0].indexOf(QStringLiteral("| Skan 1101 |")));
        EXPECT_EQ(opisy[0].contains(QStringLiteral("zdjecie <magazyn> | Skan 6000 |")), zPlikami);
        EXPECT_EQ(opisy[0].toStdString(), opisy[1].toStdString());
    }
}
