#include "OknoListy.h"
#include "editing/TFormDMonety.h"
#include "fakes/PowlokaTestowa.h"
#include "mainwindow/PanelKoloru.h"
#include "mainwindow/TFormEdycjaNarzedzia.h"
#include "mainwindow/TFormKonfiguratorNarzedzi.h"
#include "mainwindow/TFormUstawieniaProgramu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>

namespace {

const QString kZasoby = QStringLiteral(TESSARO_FIXTURES "/../../resources/");

// The dialog shown as the user sees it, over the project's program folder (the band pictures).
class UstawieniaProgramu : public SrodowiskoOkna {
protected:
    void SetUp() override {
        SrodowiskoOkna::SetUp();
        gFolderProgramu = kZasoby;
        gFolderDanych = QStringLiteral("/home/u/Dane/");
        dialog = std::make_unique<TFormUstawieniaProgramu>();
    }
    void TearDown() override {
        dialog.reset();
        SrodowiskoOkna::TearDown();
    }
    void otworz(int tryb = 1) {
        dialog->PokazUstawienia(tryb);
        dialog->show();
    }
    template <typename T> T* kontrolka(const char* nazwa) {
        return Kontrolka<T>(*dialog, QLatin1String(nazwa));
    }
    // The user types into a margin and leaves it.
    void wpiszMargines(const char* nazwa, int wartosc) {
        QSpinBox* pole = kontrolka<QSpinBox>(nazwa);
        pole->setValue(wartosc);
        emit pole->editingFinished();
    }

    std::unique_ptr<TFormUstawieniaProgramu> dialog;
};

// One control of the dialog: the setting given a value, the user's change, the value read back.
struct Kontrola {
    const char* opis;
    std::function<void()> ustaw;
    std::function<void(TFormUstawieniaProgramu&, InterakcjaTestowa&)> zmien;
    std::function<QString()> odczyt;
    const char* oczekiwane;
};

void zaznacz(TFormUstawieniaProgramu& d, const char* nazwa) {
    Kontrolka<QCheckBox>(d, QLatin1String(nazwa))->click();
}
void wpisz(TFormUstawieniaProgramu& d, const char* nazwa, const char* tekst) {
    QLineEdit* pole = Kontrolka<QLineEdit>(d, QLatin1String(nazwa));
    pole->selectAll();
    pole->insert(QString::fromUtf8(tekst));
}
void wybierz(TFormUstawieniaProgramu& d, const char* nazwa, int indeks) {
    Kontrolka<QComboBox>(d, QLatin1String(nazwa))->setCurrentIndex(indeks);
}
void ustawLiczbe(TFormUstawieniaProgramu& d, const char* nazwa, int wartosc) {
    Kontrolka<QSpinBox>(d, QLatin1String(nazwa))->setValue(wartosc);
}
void kliknijKolor(TFormUstawieniaProgramu& d, InterakcjaTestowa& i, const char* nazwa, int kolor) {
    i.kolory << kolor;
    QTest::mouseClick(Kontrolka<PanelKoloru>(d, QLatin1String(nazwa)), Qt::LeftButton);
}
QString tekst(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}
QString tekst(int n) {
    return QString::number(n);
}

} // namespace

TEST_F(UstawieniaProgramu, EveryControlTakesItsSettingOverOnApplying) {
    const QString czcionka = QFontDatabase::families().value(0);
    ASSERT_FALSE(czcionka.isEmpty());
    const Kontrola kontrolki[] = {
        {"dwa zdjęcia", [] { gZdjeciaDwieKolumny = false; },
         [](auto& d, auto&) { zaznacz(d, "CheckBoxDwaZdjecia"); },
         [] { return tekst(gZdjeciaDwieKolumny); }, "1"},
        {"kopia przed zapisem", [] { gMakeBackupBeforeSave = true; },
         [](auto& d, auto&) { zaznacz(d, "CheckBoxKopia"); },
         [] { return tekst(gMakeBackupBeforeSave); }, "0"},
        {"edycja ID", [] { gAllowEditID = false; },
         [](auto& d, auto&) { zaznacz(d, "CheckBoxEdycjaID"); }, [] { return tekst(gAllowEditID); },
         "1"},
        {"edycja daty wprowadzenia", [] { gAllowEditDatWpr = false; },
         [](auto& d, auto&) { zaznacz(d, "CheckBoxEdycjaDatWpr"); },
         [] { return tekst(gAllowEditDatWpr); }, "1"},
        {"edycja daty modyfikacji", [] { gAllowEditDataMod = false; },
         [](auto& d, auto&) { zaznacz(d, "CheckBoxEdycjaDataMod"); },
         [] { return tekst(gAllowEditDataMod); }, "1"},
        {"waluta lokalna", [] { gWaluta = QStringLiteral("PLN"); },
         [](auto& d, auto&) { wpisz(d, "EditWaluta", "zł"); }, [] { return gWaluta; }, "zł"},
        {"USD", [] { gWalutaUSD = QStringLiteral("4"); },
         [](auto& d, auto&) { wpisz(d, "EditUSD", "3,95"); }, [] { return gWalutaUSD; }, "3,95"},
        {"EUR z kropką", [] { gWalutaEUR = QStringLiteral("4"); },
         [](auto& d, auto&) { wpisz(d, "EditEUR", "4.3"); }, [] { return gWalutaEUR; }, "4,3"},
        {"GBP", [] { gWalutaGBP = QStringLiteral("5"); },
         [](auto& d, auto&) { wpisz(d, "EditGBP", "5,1"); }, [] { return gWalutaGBP; }, "5,1"},
        {"CHF", [] { gWalutaCHF = QStringLiteral("4"); },
         [](auto& d, auto&) { wpisz(d, "EditCHF", "4,5"); }, [] { return gWalutaCHF; }, "4,5"},
        {"JPY", [] { gWalutaJPY = QStringLiteral("0,03"); },
         [](auto& d, auto&) { wpisz(d, "EditJPY", "0,02"); }, [] { return gWalutaJPY; }, "0,02"},
        {"tło kafelków", [] { gBackColor = 0xFFFFFF; },
         [](auto& d, auto& i) { kliknijKolor(d, i, "PanelBackColor", 0x123456); },
         [] { return tekst(gBackColor); }, "1193046"},
        {"kolor tekstu", [] { gRamkaColorText = 0xFFFFFF; },
         [](auto& d, auto& i) { kliknijKolor(d, i, "PanelTextColor", 0x0000FF); },
         [] { return tekst(gRamkaColorText); }, "255"},
        {"rodzaj ramki", [] { gRamkaStyle = 0; },
         [](auto& d, auto&) { wybierz(d, "AdvComboBoxKsztaltRamki", 4); },
         [] { return tekst(gRamkaStyle); }, "4"},
        {"tło ramki", [] { gRamkaStyle = 3; },
         [](auto& d, auto& i) { kliknijKolor(d, i, "PanelRamkaBack", 0x010203); },
         [] { return tekst(gRamkaColorBack); }, "66051"},
        {"drugie tło ramki", [] { gRamkaStyle = 4; },
         [](auto& d, auto& i) { kliknijKolor(d, i, "PanelRamkaBackTo", 0x040506); },
         [] { return tekst(gRamkaColorBackTo); }, "263430"},
        {"linia ramki", [] { gRamkaStyle = 3; },
         [](auto& d, auto& i) { kliknijKolor(d, i, "PanelRamkaLine", 0x070809); },
         [] { return tekst(gRamkaColorLine); }, "460809"},
        {"czcionka", [] { gListyCzcionka = QStringLiteral("Brak takiej"); },
         [czcionka](auto& d, auto&) {
             Kontrolka<QComboBox>(d, QStringLiteral("ComboBoxCzcionka"))->setCurrentText(czcionka);
         },
         [] { return gListyCzcionka; }, nullptr},
        {"separator CSV", [] { gCSVEksportSeparator = 0; },
         [](auto& d, auto&) { wybierz(d, "ComboBoxSeparator", 1); },
         [] { return tekst(gCSVEksportSeparator); }, "1"},
        {"dokumenty w CSV", [] { gCSVEksportDokumenty = false; },
         [](auto& d, auto&) { zaznacz(d, "CheckBoxCSVDokumenty"); },
         [] { return tekst(gCSVEksportDokumenty); }, "1"},
        {"zdjęcia w CSV", [] { gCSVEksportZdjec = true; },
         [](auto& d, auto&) { zaznacz(d, "CheckBoxCSVZdjecia"); },
         [] { return tekst(gCSVEksportZdjec); }, "0"},
        {"margines górny", [] { gMarginT = 20; },
         [](auto& d, auto&) { ustawLiczbe(d, "EditMarginT", 31); }, [] { return tekst(gMarginT); },
         "31"},
        {"margines dolny", [] { gMarginB = 20; },
         [](auto& d, auto&) { ustawLiczbe(d, "EditMarginB", 32); }, [] { return tekst(gMarginB); },
         "32"},
        {"margines lewy", [] { gMarginL = 15; },
         [](auto& d, auto&) { ustawLiczbe(d, "EditMarginL", 33); }, [] { return tekst(gMarginL); },
         "33"},
        {"margines prawy", [] { gMarginR = 15; },
         [](auto& d, auto&) { ustawLiczbe(d, "EditMarginR", 34); }, [] { return tekst(gMarginR); },
         "34"},
    };
    for (const Kontrola& k : kontrolki) {
        SCOPED_TRACE(k.opis);
        ResetujZmienneGlobalne();
        gFolderProgramu = kZasoby;
        gFolderDanych = QStringLiteral("/home/u/Dane/");
        gAutoShow2Zdjecia = true;
        gListaBackColor = 0x111111;
        gListaBackNieparzysty = 0x222222;
        gListaBackParzysty = 0x333333;
        gPlikKW = QStringLiteral("/home/u/kw.xml");
        k.ustaw();
        const QString przed = k.odczyt();
        otworz();
        EXPECT_FALSE(dialog->BitBtnZapisz->isEnabled());
        k.zmien(*dialog, *interakcja);
        EXPECT_EQ(k.odczyt(), przed) << "changed before applying";
        ASSERT_TRUE(dialog->BitBtnZapisz->isEnabled());
        dialog->BitBtnZapisz->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(k.odczyt(), k.oczekiwane ? QString::fromUtf8(k.oczekiwane) : czcionka);
        // The hidden and carried settings come back as they were.
        EXPECT_TRUE(gAutoShow2Zdjecia);
        EXPECT_EQ(gListaBackColor, 0x111111);
        EXPECT_EQ(gListaBackNieparzysty, 0x222222);
        EXPECT_EQ(gListaBackParzysty, 0x333333);
        EXPECT_EQ(gPlikKW, u"/home/u/kw.xml");
        EXPECT_EQ(gFolderDanych, u"/home/u/Dane/");
    }
}

TEST_F(UstawieniaProgramu, ClosingAsksOnlyAfterAChange) {
    gAllowEditID = false;
    // Nothing changed: no question, nothing applied.
    otworz();
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(interakcja->pytania.isEmpty());

    struct {
        const char* opis;
        std::function<void(QDialog&)> zamknij;
    } sposoby[] = {
        {"pole zamknięcia",
         [](QDialog& d) {
             d.close();
         }},
        {"Escape",
         [](QDialog& d) {
             QTest::keyClick(&d, Qt::Key_Escape);
         }},
        {"Zamknij",
         [](QDialog& d) {
             Kliknij(d, QStringLiteral("BitBtnZamknij"));
         }},
    };
    for (const auto& s : sposoby) {
        SCOPED_TRACE(s.opis);
        gAllowEditID = false;
        interakcja->pytania.clear();
        otworz();
        dialog->CheckBoxEdycjaID->click();

        interakcja->odpowiedzi << OdpowiedzTNA::Anuluj;
        s.zamknij(*dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(gAllowEditID);

        interakcja->odpowiedzi << OdpowiedzTNA::Nie;
        s.zamknij(*dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_FALSE(gAllowEditID);

        // The next opening starts from the settings again.
        otworz();
        EXPECT_FALSE(dialog->CheckBoxEdycjaID->isChecked());
        dialog->CheckBoxEdycjaID->click();
        interakcja->odpowiedzi << OdpowiedzTNA::Tak;
        s.zamknij(*dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(gAllowEditID);

        ASSERT_EQ(interakcja->pytania.size(), 3);
        EXPECT_EQ(interakcja->pytania.first().tytul, u"Uwaga");
        EXPECT_EQ(interakcja->pytania.first().tekst, u"Zapisać zmiany?");
    }
}

// An exchange rate takes only what a price takes: letters are refused as they are typed, and a
// rate that is no number (an unfinished one, or one read from the settings file) keeps the
// dialog open with a message instead of counting as 1 in every total.
TEST_F(UstawieniaProgramu, ExchangeRatesTakeOnlyWhatAPriceTakes) {
    const std::pair<const char*, const char*> wpisane[] = {
        {"abc", "2"}, {"4,30", "4,30"}, {"1 1/2", "1 1/2"}, {"-0,5", "-0,5"}, {"4x", "2"}};
    for (const auto& [tekst, zostaje] : wpisane) {
        gWalutaUSD = QStringLiteral("2");
        otworz();
        wpisz(*dialog, "EditUSD", tekst);
        EXPECT_EQ(dialog->EditUSD->text(), QString::fromUtf8(zostaje)) << tekst;
        dialog->hide();
    }

    const std::pair<const char*, bool> stosowane[] = {
        {"abc", false}, {"4,", false}, {"", true}, {"4,30", true}};
    for (const auto& [kurs, przyjety] : stosowane) {
        SCOPED_TRACE(kurs);
        interakcja->komunikaty.clear();
        gWalutaUSD = QStringLiteral("2");
        gWalutaCHF = QString::fromUtf8(kurs); // as the settings file may hold it
        otworz();
        dialog->PageControl->setCurrentIndex(0);
        dialog->CheckBoxEdycjaID->click();
        dialog->BitBtnZapisz->click();
        EXPECT_EQ(dialog->isVisible(), !przyjety);
        if (przyjety) {
            EXPECT_TRUE(interakcja->komunikaty.isEmpty());
            continue;
        }
        ASSERT_EQ(interakcja->komunikaty.size(), 1);
        EXPECT_TRUE(interakcja->komunikaty[0].startsWith(QStringLiteral("Kurs waluty CHF nie jest "
                                                                        "liczbą")))
            << interakcja->komunikaty[0].toStdString();
        EXPECT_EQ(dialog->PageControl->currentWidget(), dialog->TabWaluty);
        // "Tak" on closing checks the same; once mended the rate is applied.
        interakcja->odpowiedzi << OdpowiedzTNA::Tak;
        dialog->close();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(interakcja->komunikaty.size(), 2);
        EXPECT_EQ(gWalutaCHF, QString::fromUtf8(kurs));
        wpisz(*dialog, "EditCHF", "4,5");
        dialog->BitBtnZapisz->click();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(gWalutaCHF, u"4,5");
    }
}

TEST_F(UstawieniaProgramu, MarginsAreRaisedOnLeavingAndOnApplying) {
    otworz();
    for (const char* pole : {"EditMarginT", "EditMarginB", "EditMarginL", "EditMarginR"})
        wpiszMargines(pole, 3);
    EXPECT_EQ(dialog->EditMarginT->value(), 5);
    EXPECT_EQ(dialog->EditMarginB->value(), 10);
    EXPECT_EQ(dialog->EditMarginL->value(), 5);
    EXPECT_EQ(dialog->EditMarginR->value(), 5);

    // Typed but never left.
    for (QSpinBox* pole :
         {dialog->EditMarginT, dialog->EditMarginB, dialog->EditMarginL, dialog->EditMarginR})
        pole->setValue(3);
    dialog->BitBtnZapisz->click();
    EXPECT_EQ(gMarginT, 5);
    EXPECT_EQ(gMarginB, 10);
    EXPECT_EQ(gMarginL, 5);
    EXPECT_EQ(gMarginR, 5);
}

TEST_F(UstawieniaProgramu, TheDataRootGivesTheSixFolders) {
    struct {
        const char* wybrany;
        const char* glowny;
    } przypadki[] = {
        {"/home/u/Dane", "/home/u/Dane/"},
        {"/home/u/Dane/", "/home/u/Dane/"},
        {"/home/u//Dane/./", "/home/u/Dane/"},
        {"/", "/"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wybrany);
        gFolderDanych = QStringLiteral("/stary/");
        otworz(10);
        interakcja->foldery << QString::fromUtf8(p.wybrany);
        dialog->ButtonFolderDane->click();
        ASSERT_FALSE(interakcja->oknaPlikow.isEmpty());
        EXPECT_EQ(interakcja->oknaPlikow.last().tytul, u"Wskaż Folder główny");
        EXPECT_EQ(interakcja->oknaPlikow.last().folder, u"/stary/");
        const QString g = QString::fromUtf8(p.glowny);
        EXPECT_EQ(dialog->EditFolderDane->text(), g);
        QStringList pochodne;
        for (const QLineEdit* pole : dialog->FolderyPochodne)
            pochodne << pole->text();
        EXPECT_EQ(pochodne, QStringList({g + "BazaDanych/", g + "BazaDanych/Multimedia/",
                                         g + "BazaDanych/Archiwum/", g + "Miniatury/",
                                         g + "Ustawienia/", g + "Raporty/"}));
        EXPECT_TRUE(dialog->BitBtnZapisz->isEnabled());
        dialog->BitBtnZapisz->click();
        EXPECT_EQ(dialog->NowyFolderDanych, g);
        EXPECT_EQ(gFolderDanych, u"/stary/") << "the root changes only at the next start";
    }
}

TEST_F(UstawieniaProgramu, AMissingFramePictureFallsBackToTheRectangularFrame) {
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("IMG")));
    ASSERT_TRUE(QFile::copy(kZasoby + QStringLiteral("IMG/bottom_1.png"),
                            program.filePath(QStringLiteral("IMG/bottom_1.png"))));
    // The ".jpg" stands in for a missing ".png"; only its being there counts here.
    QFile jpg(program.filePath(QStringLiteral("IMG/bottom_3.jpg")));
    ASSERT_TRUE(jpg.open(QIODevice::WriteOnly));
    jpg.close();
    gFolderProgramu = program.path() + u'/';
    otworz();
    dialog->PageControl->setCurrentWidget(dialog->TabUstawienia);

    dialog->AdvComboBoxKsztaltRamki->setCurrentIndex(2);
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
    EXPECT_EQ(dialog->AdvComboBoxKsztaltRamki->currentIndex(), 2);

    dialog->AdvComboBoxKsztaltRamki->setCurrentIndex(1);
    EXPECT_EQ(interakcja->komunikaty, QStringList{QStringLiteral("Brak pliku: ") + gFolderProgramu +
                                                  QStringLiteral("IMG/bottom_2.jpg")});
    EXPECT_EQ(dialog->AdvComboBoxKsztaltRamki->currentIndex(), 3);
    EXPECT_TRUE(dialog->Zmieniono);
    EXPECT_TRUE(dialog->PanelRamkaLine->isVisible());
}

TEST_F(UstawieniaProgramu, OnlyTheTileColoursChangeTheLook) {
    struct {
        const char* panel;
        bool zmianaWygladu;
    } przypadki[] = {{"PanelTextColor", true},
                     {"PanelBackColor", true},
                     {"PanelRamkaBack", false},
                     {"PanelRamkaLine", false}};
    gRamkaStyle = 3;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.panel);
        otworz();
        kliknijKolor(*dialog, *interakcja, p.panel, 0x00A0B0C0 + int(interakcja->kolory.size()));
        dialog->BitBtnZapisz->click();
        EXPECT_EQ(dialog->ZmianaWygladu, p.zmianaWygladu);
    }
    // A cancelled colour dialog changes nothing.
    otworz();
    interakcja->kolory << std::nullopt;
    QTest::mouseClick(dialog->PanelBackColor, Qt::LeftButton);
    EXPECT_FALSE(dialog->BitBtnZapisz->isEnabled());
}

TEST_F(UstawieniaProgramu, EachModeShowsItsOwnPages) {
    const auto widoczne = [this] {
        QStringList strony;
        for (int i = 0; i < dialog->PageControl->count(); ++i)
            if (dialog->PageControl->isTabVisible(i))
                strony << dialog->PageControl->tabText(i);
        return strony;
    };
    otworz(10);
    EXPECT_EQ(widoczne(), QStringList{"Miejsce przechowywania danych"});
    EXPECT_EQ(dialog->PageControl->currentWidget(), dialog->TabFolder);
    dialog->close();

    otworz(1);
    EXPECT_EQ(widoczne(), QStringList({"Ogólne", "Waluty", "Ustawienia"}));
    EXPECT_EQ(dialog->PageControl->currentWidget(), dialog->TabOgolne);
    dialog->PageControl->setCurrentWidget(dialog->TabWaluty);
    dialog->close();
    // The page last used stays in front.
    otworz(1);
    EXPECT_EQ(dialog->PageControl->currentWidget(), dialog->TabWaluty);
}

TEST_F(UstawieniaProgramu, TheFontIsChosenIgnoringCaseElseNone) {
    const QString czcionka = QFontDatabase::families().value(0);
    gListyCzcionka = czcionka.toUpper();
    otworz();
    EXPECT_EQ(dialog->ComboBoxCzcionka->currentText(), czcionka);
    dialog->close();

    // Neither the stored font nor "Tahoma" here: nothing chosen, and applying keeps the name.
    if (dialog->ComboBoxCzcionka->findText(QStringLiteral("Tahoma"), Qt::MatchFixedString) >= 0)
        GTEST_SKIP() << "Tahoma is installed";
    gListyCzcionka = QStringLiteral("Brak takiej czcionki");
    otworz();
    EXPECT_EQ(dialog->ComboBoxCzcionka->currentIndex(), -1);
    dialog->CheckBoxKopia->click();
    dialog->BitBtnZapisz->click();
    EXPECT_EQ(gListyCzcionka, u"Brak takiej czcionki");
}

// Pictures of the dialogs for a person to look at, into the folder TESSARO_ZRZUTY names.
TEST_F(UstawieniaProgramu, ZrzutyOkien) {
    const QString folder = qEnvironmentVariable("TESSARO_ZRZUTY");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_ZRZUTY nie wskazuje folderu";
    const auto zrzut = [&](QWidget& w, const QString& nazwa) {
        QTest::qWait(30);
        EXPECT_TRUE(w.grab().save(folder + u'/' + nazwa + QStringLiteral(".png")));
    };
    // The values a first run reads.
    gRamkaColorText = 0xFFFFFF;
    gBackColor = 0xFFFFFF;
    gRamkaColorBack = 0x9F6B00;
    gRamkaColorBackTo = 0xFFCD9B;
    gRamkaColorLine = 0x6B6B6B;
    gMarginL = gMarginR = 15;
    gMarginT = gMarginB = 20;
    gWaluta = QStringLiteral("PLN");
    gWalutaEUR = QStringLiteral("4,30");
    gListyCzcionka = QFontDatabase::families().value(0);
    otworz(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    zrzut(*dialog, QStringLiteral("ustawienia_ogolne"));
    dialog->PageControl->setCurrentWidget(dialog->TabWaluty);
    zrzut(*dialog, QStringLiteral("ustawienia_waluty"));
    dialog->PageControl->setCurrentWidget(dialog->TabUstawienia);
    for (int styl = 0; styl < 5; ++styl) {
        dialog->AdvComboBoxKsztaltRamki->setCurrentIndex(styl);
        zrzut(*dialog, QStringLiteral("ustawienia_ramka_%1").arg(styl));
    }
    interakcja->odpowiedzi << OdpowiedzTNA::Nie;
    dialog->close();
    otworz(10);
    zrzut(*dialog, QStringLiteral("ustawienia_folder"));
    dialog->close();

    gTytulProgramu = QStringLiteral("Tessaro");
    gAdresSklepu = QStringLiteral("https://sklep.example/tessaro");
    TFormKonfiguratorNarzedzi konfigurator;
    konfigurator.show();
    konfigurator.ListViewTools->setCurrentItem(konfigurator.ListViewTools->topLevelItem(0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&konfigurator));
    zrzut(konfigurator, QStringLiteral("narzedzia"));
    konfigurator.Edycja->Nazwa = QStringLiteral("Gimp");
    konfigurator.Edycja->Sciezka = QStringLiteral("/usr/bin/gimp");
    konfigurator.Edycja->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(konfigurator.Edycja));
    zrzut(*konfigurator.Edycja, QStringLiteral("narzedzia_edycja"));
}
