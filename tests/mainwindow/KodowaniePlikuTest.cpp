#include "OknoListy.h"
#include "fakes/PlikiTestowe.h"
#include "import/PoleNazwyPliku.h"
#include "import/TFormImportCSV.h"
#include "model/DMModule.h"
#include "platform/DokumentXML.h"
#include "platform/Kodowanie.h"
#include "platform/Rownolegle.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>

namespace {

// Our UTF-8 catalogue into which a line was pasted from an older program's windows-1250: asked
// about, with the mixed reading first and, its UTF-8 letters outnumbering the pasted ones, UTF-8
// second.
const QStringList kNazwy = {
    QStringLiteral("Słowa kluczowe"), QStringLiteral("Złoty orzeł"),
    QStringLiteral("Srebrny żuraw"),  QStringLiteral("Żółw błotny"),
    QStringLiteral("Łabędź niemy"),   QStringLiteral("Gęś gęgawa"),
    QStringLiteral("Źdźbło trawy"),   QStringLiteral("Żółć, źdźbło, gęś, łąka")};
const int kWklejony = static_cast<int>(kNazwy.size()) - 1; // the pasted line's entry

QList<QByteArray> Bajty() {
    QList<QByteArray> bajty;
    for (const QString& nazwa : kNazwy)
        bajty << (bajty.size() == kWklejony ? TekstNaCp1250(nazwa) : nazwa.toUtf8());
    return bajty;
}
const QList<QByteArray> kBajty = Bajty();

const QByteArray kDeklaracja = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The database: a type whose attribute 1001 has a caption of its own, and the entries named;
// `dopelnienie` plain entries more make a file that is read in pieces.
QByteArray Baza(int dopelnienie) {
    QByteArray wpisy;
    int id = 100001;
    for (const QByteArray& nazwa : kBajty) {
        wpisy += "<Item ID=\"" + QByteArray::number(id) + "\" ObjectID=\"O-" +
                 QByteArray::number(id) + "\" KOD=\"A1\" F_1=\"" + nazwa + "\" F_1001=\"x\"/>";
        ++id;
    }
    for (int i = 0; i < dopelnienie; ++i, ++id)
        wpisy += "<Item ID=\"" + QByteArray::number(id) + "\" ObjectID=\"O-" +
                 QByteArray::number(id) + "\" KOD=\"A1\" F_1=\"pozycja " + QByteArray::number(i) +
                 "\"/>\n";
    return kDeklaracja + "<Database ID=\"" + QByteArray::number(id - 1) +
           "\" GUID=\"{G}\"><Types><Type Code=\"A1\" Name=\"Alfa\" NameSingle=\"alfa\" "
           "ModulID=\"M-A1\"><Attributes Number=\"1\"><Item ID=\"1001\" Name=\"Napis\" "
           "Group=\"\" Type=\"TEXT\" Precision=\"0\" Width=\"100\" OnList=\"1\" Align=\"L\" "
           "Lookup=\"0\" Dictionary=\"0\" Common=\"false\"/></Attributes></Type></Types>"
           "<Objects Number=\"" +
           QByteArray::number(id - 100001) + "\">\n" + wpisy + "</Objects></Database>\n";
}

// The values of attribute 1 of the database's first entries, as many as named.
QStringList NazwyWBazie() {
    QStringList nazwy;
    for (int i = 0; i < std::min<int>(kNazwy.size(), gBaza->Obiekty->Liczba(false)); ++i)
        nazwy << gBaza->Obiekty->Obiekt(i, false)->WartoscSurowa(1);
    return nazwy;
}

// How one caller of the question loads the file: it writes the file, loads it as the user
// would, and gives the values as loaded.
struct Wywolujacy {
    const char* opis;
    QString miejsce; // how the question names the first place that reads otherwise
    bool baza;       // the user's own database: the window's message and the archive copy
    std::function<QStringList(TFormSlownikDrzew&)> wczytaj;
};

} // namespace

class KodowaniePliku : public SrodowiskoOkna {
protected:
    void TearDown() override {
        UstawNajmniejszyKawalekXML(0);
        UstawLiczbeWatkow(0);
        SrodowiskoOkna::TearDown();
    }

    QString plik(const QString& nazwa) const { return katalog.filePath(nazwa); }

    // The dialog of the imports at its page, driven as the user drives it.
    static QStringList importuj(int tryb, const std::function<void(TFormImportCSV&)>& ustaw) {
        TFormImportCSV dialog;
        dialog.UstawTrybOkna(tryb, false);
        dialog.show();
        ustaw(dialog);
        dialog.BitBtnImportuj->click();
        return NazwyWBazie();
    }

    QStringList bazaOkna(TFormSlownikDrzew& okno, int dopelnienie) {
        ZapiszBajty(gFolderBazyDanych + QStringLiteral("baza.xml"), Baza(dopelnienie));
        // Small pieces on several threads, so that the entries are read in pieces.
        UstawNajmniejszyKawalekXML(dopelnienie > 0 ? 200 : 0);
        UstawLiczbeWatkow(dopelnienie > 0 ? 4 : 0);
        okno.FormActivate();
        return NazwyWBazie();
    }
};

// Each caller that loads a file which declares UTF-8 puts an uncertain reading to the user: the
// question names the place (for the database the entry's number and name and the attribute's
// caption, also when the entries were read in pieces), the answer is the reading loaded, and the
// last message says which reading was chosen. For the database a file read whole in the chosen
// reading is no "incomplete" load, though its bytes are kept before the first save under a name
// that says it is the original; read with bytes replaced it stays incomplete.
TEST_F(KodowaniePliku, TheQuestionThroughEachCallerAnsweredBothWays) {
    const QString wBazie = QStringLiteral("obiekt nr %1 „%2”, atrybut „Nazwa”")
                               .arg(100001 + kWklejony)
                               .arg(kNazwy[kWklejony]);
    const Wywolujacy wywolujacy[] = {
        {"baza danych", wBazie, true,
         [&](TFormSlownikDrzew& okno) {
             return bazaOkna(okno, 0);
         }},
        {"baza danych czytana w kawałkach", wBazie, true,
         [&](TFormSlownikDrzew& okno) {
             return bazaOkna(okno, 40);
         }},
        {"scalanie z inną bazą", wBazie, false,
         [&](TFormSlownikDrzew&) {
             const QString inna = plik(QStringLiteral("inna/baza.xml"));
             ZapiszBajty(inna, Baza(0));
             return importuj(
                 20, [&](TFormImportCSV& d) { d.AdvFileNameEditBazaXML->UstawTekst(inna); });
         }},
        {"eksport programu domowego",
         QStringLiteral("element „Item” nr %1, atrybut „Tytul”").arg(kWklejony + 1), false,
         [&](TFormSlownikDrzew&) {
             QByteArray rekordy;
             for (int i = 0; i < kBajty.size(); ++i)
                 rekordy += "<Item IDK=\"" + QByteArray::number(i + 1) + "\" Tytul=\"" + kBajty[i] +
                            "\"/>";
             gFolderProducenta = plik(QStringLiteral("Producent/"));
             ZapiszBajty(FolderEksportuDomowego() + QStringLiteral("ksiazki.xts"),
                         kDeklaracja + "<DatabasePX ID=\"ksiazki\"><Records>" + rekordy +
                             "</Records></DatabasePX>");
             return importuj(4, [](TFormImportCSV& d) {
                 d.PageControl1->setCurrentWidget(d.StronaDomowa);
                 d.CheckBoxK->setChecked(true);
             });
         }},
        {"baza programu monet",
         QStringLiteral("element „Obiekt” nr %1 (KOD „C1”, Nazwa „%2”), atrybut „Nazwa”")
             .arg(kWklejony + 1)
             .arg(kNazwy[kWklejony]),
         false,
         [&](TFormSlownikDrzew&) {
             QByteArray rekordy;
             for (const QByteArray& nazwa : kBajty)
                 rekordy += "<Obiekt KOD=\"C1\" Nazwa=\"" + nazwa + "\"/>";
             const QString monety = plik(QStringLiteral("monety.cz"));
             ZapiszBajty(monety, kDeklaracja + "<BazaMonety><Obiekty>" + rekordy +
                                     "</Obiekty></BazaMonety>");
             return importuj(2, [&](TFormImportCSV& d) {
                 d.AdvFileNameEditMonety->UstawTekst(monety);
                 d.RadioButtonImportujISetZero->setChecked(true);
             });
         }},
        {"szablon zbioru",
         QStringLiteral("element „Item” nr %1 (ID „%2”, Name „%3”), atrybut „Name”")
             .arg(kWklejony + 1)
             .arg(1001 + kWklejony)
             .arg(kNazwy[kWklejony]),
         false,
         [&](TFormSlownikDrzew&) {
             QByteArray atrybuty;
             for (int i = 0; i < kBajty.size(); ++i)
                 atrybuty += "<Item ID=\"" + QByteArray::number(1001 + i) + "\" Name=\"" +
                             kBajty[i] +
                             "\" Group=\"\" Type=\"TEXT\" Precision=\"0\" Width=\"100\" "
                             "OnList=\"1\" Align=\"L\" Lookup=\"0\" Dictionary=\"0\" "
                             "Common=\"false\"/>";
             const QString szablon = plik(QStringLiteral("T1.xml"));
             ZapiszBajty(szablon, kDeklaracja +
                                      "<Template Code=\"T1\" Name=\"Tylko szablon\" "
                                      "NameSingle=\"szablon\" ModulID=\"M-T1\"><Attributes "
                                      "Number=\"" +
                                      QByteArray::number(kBajty.size()) + "\">" + atrybuty +
                                      "</Attributes></Template>");
             QString kod;
             QString nazwa;
             EXPECT_EQ(gDM->ImportujSzablonZbioru(szablon, kod, nazwa, false), 1);
             QStringList nazwy;
             if (const KWModulItem* modul = gBaza->ZnajdzModul(QStringLiteral("T1")))
                 for (int numer = 1001; numer < 1001 + kNazwy.size(); ++numer)
                     if (const TOpisAtr* a = modul->ZnajdzAtrybut(numer))
                         nazwy << a->Name;
             return nazwy;
         }},
    };
    const QString mieszany = NazwaOdczytu(OdczytKodowania::Mieszany);
    const QString utf8 = NazwaOdczytu(OdczytKodowania::Utf8);
    for (const Wywolujacy& w : wywolujacy) {
        for (const int przycisk : {0, 1}) {
            SCOPED_TRACE(QStringLiteral("%1, przycisk %2")
                             .arg(QString::fromUtf8(w.opis))
                             .arg(przycisk)
                             .toStdString());
            // The mixed reading reads the file whole; UTF-8 replaces the pasted line's bytes.
            const bool wCalosci = przycisk == 0;
            const QString wybrany = wCalosci ? mieszany : utf8;
            ResetujZmienneGlobalne();
            interakcja->komunikaty.clear();
            interakcja->pytania.clear();
            interakcja->przyciskiPytan.clear();
            interakcja->wyboryPrzyciskow << przycisk;
            auto okno = std::make_unique<TFormSlownikDrzew>();
            ASSERT_TRUE(gFolderArchiwum.endsWith(QStringLiteral("/Archiwum/")))
                << gFolderArchiwum.toStdString();
            QDir(gFolderArchiwum).removeRecursively();

            const QStringList nazwy = w.wczytaj(*okno);

            ASSERT_EQ(interakcja->pytania.size(), 1);
            const PytanieTestowe& pytanie = interakcja->pytania.first();
            EXPECT_EQ(pytanie.tytul, QStringLiteral("Kodowanie pliku"));
            EXPECT_TRUE(
                pytanie.tekst.contains(QStringLiteral("%1:\n– jako %2: „%3”\n– jako %4: „")
                                           .arg(w.miejsce, mieszany, kNazwy[kWklejony], utf8)))
                << pytanie.tekst.toStdString();
            EXPECT_EQ(
                interakcja->przyciskiPytan.first(),
                (QStringList{QStringLiteral("Jako ") + mieszany, QStringLiteral("Jako ") + utf8}));

            // The values of the reading chosen.
            ASSERT_EQ(nazwy.size(), kNazwy.size()) << nazwy.join(u'|').toStdString();
            for (int i = 0; i < kWklejony; ++i)
                EXPECT_EQ(nazwy[i], kNazwy[i]) << i;
            if (wCalosci) {
                EXPECT_EQ(nazwy[kWklejony], kNazwy[kWklejony]);
            } else {
                EXPECT_TRUE(nazwy[kWklejony].contains(QChar(0xFFFD)))
                    << nazwy[kWklejony].toStdString();
            }

            // The last message names the reading chosen.
            ASSERT_FALSE(interakcja->komunikaty.isEmpty());
            const QString komunikat = interakcja->komunikaty.last();
            EXPECT_TRUE(komunikat.contains(QStringLiteral("jako %1, jak wybrano").arg(wybrany)))
                << komunikat.toStdString();
            // A file read whole in the reading chosen was read as it stands.
            EXPECT_EQ(komunikat.contains(QStringLiteral("nie został przeczytany wiernie")),
                      !wCalosci)
                << komunikat.toStdString();
            if (!w.baza)
                continue;
            EXPECT_EQ(interakcja->komunikaty.size(), 1);
            EXPECT_EQ(gBaza->WczytanaNiekompletnie(), !wCalosci);
            EXPECT_EQ(komunikat.startsWith(QStringLiteral("Nie wszystkie dane zostały wczytane")),
                      !wCalosci)
                << komunikat.toStdString();
            EXPECT_TRUE(komunikat.contains(QStringLiteral("w folderze Archiwum")))
                << komunikat.toStdString();
            // Nothing is missing from a file read whole: no warning.
            EXPECT_EQ(interakcja->ostrzezenia.contains(komunikat), !wCalosci);

            // The first save keeps the bytes as they were, named for what the load was.
            const QByteArray bajty = CzytajBajty(gFolderBazyDanych + QStringLiteral("baza.xml"));
            gMakeBackupBeforeSave = true;
            ASSERT_TRUE(okno->ZapiszDaneZPytaniem(false, true));
            const QStringList kopie = QDir(gFolderArchiwum).entryList(QDir::Files);
            ASSERT_EQ(kopie.size(), 1) << kopie.join(u'|').toStdString();
            EXPECT_EQ(CzytajBajty(gFolderArchiwum + kopie.first()), bajty);
            EXPECT_EQ(kopie.first().contains(QStringLiteral("niekompletna")), !wCalosci)
                << kopie.first().toStdString();
            EXPECT_TRUE(kopie.first().startsWith(wCalosci ? QStringLiteral("baza oryginał ")
                                                          : QStringLiteral("baza niekompletna ")))
                << kopie.first().toStdString();
            // The file saved holds the reading chosen.
            EXPECT_TRUE(CzytajBajty(gFolderBazyDanych + QStringLiteral("baza.xml"))
                            .contains(nazwy[kWklejony].toUtf8()));
        }
    }
}
