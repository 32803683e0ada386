// A database read on many threads (its entries parsed in pieces and built side by side) is the
// database read on one: same entries in the same order, same values, files and numbers, same
// report, same progress figures, also when the reading stops at an entry it cannot read.
#include "OpisKatalogu.h"
#include "TestModelu.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/PostepWczytywaniaTestowy.h"
#include "model/DMModule.h"
#include "platform/DokumentXML.h"
#include "platform/Rownolegle.h"
#include "platform/Skroty.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

constexpr int kPozycji = 3000;

const QByteArray kTypy =
    "<Types>"
    "<Type Code=\"A1\" Name=\"Alfa\" NameSingle=\"alfa\" ModulID=\"M-A1\"><Attributes Number=\"2\">"
    "<Item ID=\"1001\" Name=\"Nazwa\" Group=\"\" Type=\"TEXT\" Precision=\"0\" Width=\"100\" "
    "OnList=\"1\" Align=\"L\" Lookup=\"0\" Dictionary=\"0\" Common=\"false\"/>"
    "<Item ID=\"1002\" Name=\"Cena\" Group=\"\" Type=\"PRICE\" Precision=\"2\" Width=\"100\" "
    "OnList=\"1\" Align=\"R\" Lookup=\"0\" Dictionary=\"0\" Common=\"false\"/></Attributes></Type>"
    "<Type Code=\"B2\" Name=\"Beta\" NameSingle=\"beta\" ModulID=\"M-B2\"><Attributes Number=\"1\">"
    "<Item ID=\"1001\" Name=\"Opis\" Group=\"\" Type=\"TEXT\" Precision=\"0\" Width=\"100\" "
    "OnList=\"1\" Align=\"L\" Lookup=\"0\" Dictionary=\"0\" Common=\"false\"/></Attributes></Type>"
    "</Types>";

// The element at a position: entries of both types and of a type the file lacks, some without
// an identifier, prices in every currency, photos with and without a hash (three files of the
// media folder shared by many entries, so that threads hash them at once), comments between.
QByteArray element(int i, int zlaPozycja, int zlePliki) {
    if (i % 211 == 5)
        return "<!-- uwaga " + QByteArray::number(i) + " -->";
    if (i == zlaPozycja)
        return "<Item ObjectID=\"bez numeru\" KOD=\"A1\" F_1001=\"x\"/>";
    const QByteArray n = QByteArray::number(i);
    const QByteArray kod = i % 97 == 0 ? "ZZ" : i % 7 == 0 ? "B2" : "A1";
    const int numer = i == zlePliki ? 200000 : 100001 + (i * 37) % 5000;
    QByteArray e = "<Item ID=\"" + QByteArray::number(numer) + "\"";
    if (i % 500 != 3 && i != zlePliki)
        e += " ObjectID=\"O-" + n + "\"";
    e += " KOD=\"" + kod + "\" F_1001=\"wartość " + n + " żółw\" F_1002=\"" +
         QByteArray::number(i % 1000) + ",5\" F_W_1002=\"" + QByteArray::number(i % 6) +
         "\" F_9999=\"nieznany\"";
    if (i == zlePliki) // two photos counted, one there
        e += " ZDJ=\"2\" ZDJN_1=\"a\" ZDJP_1=\"#z0.jpg\"";
    else if (i % 3 == 0)
        e += " ZDJ=\"1\" ZDJN_1=\"zdjęcie " + n + "\" ZDJP_1=\"#z" + QByteArray::number(i % 3) +
             ".jpg\" ZDJS_1=\"1\" ZDJH_1=\"" + (i % 2 ? QByteArray("ab") : QByteArray()) + "\"";
    return e + "/>";
}

QByteArray plikBazy(int zlaPozycja, int zlePliki) {
    QByteArray obiekty;
    for (int i = 0; i < kPozycji; ++i)
        obiekty += element(i, zlaPozycja, zlePliki);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Database ID=\"100010\" GUID=\"{G}\">" +
           kTypy + "<Objects Number=\"" + QByteArray::number(kPozycji) + "\">" + obiekty +
           "</Objects><Groups Number=\"1\"><Item Modul=\"A1\" Atr_1=\"1001\" Atr_2=\"1002\"/>"
           "</Groups></Database>";
}

struct Wynik {
    bool udane = false;
    QString katalog;
    QStringList pominiete;
    QString przerwanie;
    bool noweIdentyfikatory = false;
    QStringList postep;
};

} // namespace

class WczytywanieRownolegle : public TestModelu {
protected:
    void SetUp() override {
        TestModelu::SetUp();
        ASSERT_TRUE(katalog.isValid());
        QDir().mkpath(multimedia());
        for (int i = 0; i < 3; ++i)
            ZapiszBajty(multimedia() + QStringLiteral("z%1.jpg").arg(i),
                        QByteArray(1000 + i, char('a' + i)));
    }
    void TearDown() override {
        UstawLiczbeWatkow(0);
        UstawNajmniejszyKawalekXML(0);
        TestModelu::TearDown();
    }

    QString multimedia() const { return katalog.filePath(QStringLiteral("Multimedia/")); }

    // Each load starts from the program's state at start-up, as the first load of a run.
    Wynik wczytaj(const QString& plik, int watki) {
        ResetujZmienneGlobalne();
        gFolderMultimedia = multimedia();
        UstawLiczbeWatkow(watki);
        // A file this small is parsed in pieces only when they may be this small.
        UstawNajmniejszyKawalekXML(watki > 1 ? 4096 : 0);
        ZainstalowanyPostepTestowy postep;
        Wynik w;
        w.udane = gBaza->Wczytaj(plik, false);
        // Identifiers made for entries without one differ from load to load.
        static const QRegularExpression guid(QStringLiteral("\\|[0-9A-F-]{36}\\|"));
        w.katalog = opisKatalogu().replace(guid, QStringLiteral("|nowy|"));
        w.pominiete = gDM->Raport.Pominiete;
        w.przerwanie = gDM->Raport.Przerwanie;
        w.noweIdentyfikatory = gDM->NoweIdentyfikatory;
        w.postep = postep->zdarzenia;
        return w;
    }

    QTemporaryDir katalog;
    ZainstalowanaInterakcjaTestowa interakcja;
};

TEST_F(WczytywanieRownolegle, ManyThreadsReadWhatOneThreadReads) {
    struct {
        const char* nazwa;
        int zlaPozycja;
        int zlePliki;
        const char* przerwanie; // "" for a complete reading
    } const przypadki[] = {
        {"cały plik", -1, -1, ""},
        {"obiekt bez numeru", 2345, -1, "obiekt na pozycji 2346: obiekt bez atrybutu „ID”"},
        // The entry is dropped, but its number and its new identifier count, as they always did.
        {"niepełne zdjęcia", -1, 1801, "obiekt na pozycji 1802: brak atrybutu „ZDJN_2”"},
        {"pierwszy obiekt", 0, -1, "obiekt na pozycji 1: obiekt bez atrybutu „ID”"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString plik = katalog.filePath(QStringLiteral("baza.xml"));
        ZapiszBajty(plik, plikBazy(p.zlaPozycja, p.zlePliki));

        const Wynik jeden = wczytaj(plik, 1);
        EXPECT_EQ(jeden.udane, *p.przerwanie == 0);
        EXPECT_EQ(jeden.przerwanie, QString::fromUtf8(p.przerwanie));
        for (const int watki : {2, 4, 7}) {
            SCOPED_TRACE(watki);
            const Wynik wiele = wczytaj(plik, watki);
            EXPECT_EQ(wiele.udane, jeden.udane);
            EXPECT_TRUE(wiele.katalog == jeden.katalog);
            EXPECT_EQ(wiele.pominiete, jeden.pominiete);
            EXPECT_EQ(wiele.przerwanie, jeden.przerwanie);
            EXPECT_EQ(wiele.noweIdentyfikatory, jeden.noweIdentyfikatory);
            EXPECT_TRUE(wiele.postep == jeden.postep);
        }
    }
}

// The comparison above is only worth something if the reading it compares is the real one:
// entries, values, hashes of the files, the report and the figures of the progress window.
TEST_F(WczytywanieRownolegle, TheComparedReadingIsComplete) {
    const QString plik = katalog.filePath(QStringLiteral("baza.xml"));
    ZapiszBajty(plik, plikBazy(-1, 1801));
    const Wynik w = wczytaj(plik, 4);
    EXPECT_FALSE(w.udane);
    EXPECT_TRUE(w.noweIdentyfikatory);
    EXPECT_EQ(gBaza->Obiekty->OstatniNumer, 200000);
    // Positions 0..1800 less comments and entries of the missing type.
    int oczekiwane = 0;
    for (int i = 0; i <= 1800; ++i)
        oczekiwane += i % 211 != 5 && i % 97 != 0;
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), oczekiwane);
    EXPECT_EQ(w.pominiete.size(), 1);
    EXPECT_TRUE(w.pominiete.value(0).startsWith(QStringLiteral("obiekty zbioru o kodzie „ZZ”")));
    EXPECT_EQ(w.postep.size(), 2 + 1 + 1802 + 1);
    EXPECT_EQ(w.postep.value(w.postep.size() - 2), QStringLiteral("PokazPostep 1 1802 3000"));

    const TObiektPX* trzeci = gBaza->Obiekty->Lista[2]; // position 3: no identifier, a photo
    EXPECT_EQ(trzeci->ID, 100001 + 3 * 37);
    EXPECT_EQ(trzeci->WartoscSurowa(1001), QStringLiteral("wartość 3 żółw"));
    ASSERT_EQ(trzeci->Zdjecia.size(), 1u);
    EXPECT_EQ(trzeci->Zdjecia[0].Skrot, QStringLiteral("ab"));
    EXPECT_EQ(gBaza->Obiekty->Lista[3]->ZnajdzWartosc(1002)->IndeksWaluty, 4); // position 4
    const TObiektPX* szosty = gBaza->Obiekty->Lista[4]; // position 6: a photo without a hash
    ASSERT_EQ(szosty->Zdjecia.size(), 1u);
    EXPECT_EQ(szosty->Zdjecia[0].Skrot, Sha256Pliku(multimedia() + QStringLiteral("z0.jpg")));
    EXPECT_EQ(szosty->Zdjecia[0].Skrot.size(), 64);
}
