#include "fakes/InterakcjaTestowa.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/SrodowiskoTestowe.h"
#include "import/PoleNazwyPliku.h"
#include "import/TFormImportCSV.h"
#include "model/Baza.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "TestImportu.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString kFolder = QStringLiteral(TESSARO_FIXTURES "/cz/");
}

class ImportProgramow : public TestImportu {
protected:
    void SetUp() override {
        TestImportu::SetUp();
        gFolderProducenta = m_root.filePath(QStringLiteral("Producent")) + u'/';
        m_dialog = std::make_unique<TFormImportCSV>();
    }
    void TearDown() override {
        m_dialog.reset();
        TestImportu::TearDown();
    }

    void Otworz(int tryb) {
        m_dialog->UstawTrybOkna(tryb, false);
        m_dialog->show();
    }

    ZainstalowaneSrodowiskoTestowe m_srodowisko;
    ZainstalowanaInterakcjaTestowa m_interakcja;
    std::unique_ptr<TFormImportCSV> m_dialog;
};

// The first coin import builds "im_coin" and reports the entries; the second reuses the type
// and adds every entry again.
TEST_F(ImportProgramow, MonetyDwaRazy) {
    Otworz(2);
    EXPECT_TRUE(m_dialog->BitBtnImportuj->isEnabled());
    m_dialog->AdvFileNameEditMonety->UstawTekst(kFolder + QStringLiteral("monety_utf8.cz"));
    m_dialog->RadioButtonImportujISetJeden->setChecked(true);
    m_dialog->BitBtnImportuj->click();
    EXPECT_EQ(m_interakcja->komunikaty,
              QStringList{QStringLiteral("Wstawiono do bazy pozycji: 4")});
    EXPECT_EQ(m_dialog->LiczbaZaimportowanych, 4);
    EXPECT_TRUE(m_dialog->DodanoZbior);
    ASSERT_NE(gBaza->ZnajdzModul(QStringLiteral("im_coin")), nullptr);
    const int zbiory = gBaza->LiczbaModulow();

    m_dialog->RadioButton1->setChecked(true);
    m_dialog->BitBtnImportuj->click();
    EXPECT_EQ(m_interakcja->komunikaty.last(), QStringLiteral("Wstawiono do bazy pozycji: 3"));
    EXPECT_EQ(m_dialog->LiczbaZaimportowanych, 7);
    EXPECT_EQ(gBaza->LiczbaModulow(), zbiory);
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 7);
}

// A failing file: the type built for it and the entries read before the failure are announced,
// so the main window shows and saves them.
TEST_F(ImportProgramow, BladPoCzesciWpisow) {
    Otworz(2);
    m_dialog->AdvFileNameEditMonety->UstawTekst(kFolder + QStringLiteral("zdjecie_brak.cz"));
    m_dialog->BitBtnImportuj->click();
    EXPECT_EQ(
        m_interakcja->komunikaty,
        (QStringList{QStringLiteral("Błędna struktura pliku XML [") + kFolder +
                         QStringLiteral("zdjecie_brak.cz]"),
                     QStringLiteral("Przed wystąpieniem błędu wstawiono do bazy pozycji: 1")}));
    EXPECT_EQ(m_dialog->LiczbaZaimportowanych, 1);
    EXPECT_TRUE(m_dialog->DodanoZbior);
}

// An empty file field reaches the reader, which reports it; the type built for it goes again.
TEST_F(ImportProgramow, PustePoleKsiazek) {
    Otworz(3);
    m_dialog->AdvFileNameEditKsiazki->UstawTekst(QString());
    m_dialog->BitBtnImportuj->click();
    EXPECT_EQ(m_interakcja->komunikaty,
              QStringList{QStringLiteral("Błędna struktura pliku XML []")});
    EXPECT_EQ(m_dialog->LiczbaZaimportowanych, 0);
    EXPECT_FALSE(m_dialog->DodanoZbior);
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("im_book")), nullptr);
}

// A coin or book file that fails before its first entry leaves no empty new type behind and the
// data unmodified, so the main window has nothing to show or save; a type that was there before
// stays.
TEST_F(ImportProgramow, NieudanyImportNieZostawiaPustegoZbioru) {
    struct Przypadek {
        int tryb;
        const char* plik;
        const char* kod;
    };
    const Przypadek przypadki[] = {{2, "uszkodzony.cz", "im_coin"},
                                   {2, "zly_korzen.cz", "im_coin"},
                                   {3, "uszkodzony.cz", "im_book"},
                                   {3, "brak.lh", "im_book"}};
    for (const Przypadek& p : przypadki) {
        const QString kod = QString::fromLatin1(p.kod);
        m_dialog = std::make_unique<TFormImportCSV>();
        Otworz(p.tryb);
        const int zbiory = gBaza->LiczbaModulow();
        PoleNazwyPliku* pole =
            p.tryb == 2 ? m_dialog->AdvFileNameEditMonety : m_dialog->AdvFileNameEditKsiazki;
        pole->UstawTekst(kFolder + QString::fromLatin1(p.plik));
        m_dialog->BitBtnImportuj->click();
        EXPECT_FALSE(m_interakcja->komunikaty.isEmpty()) << p.plik; // the failure is told
        EXPECT_EQ(gBaza->LiczbaModulow(), zbiory) << p.plik;
        EXPECT_EQ(gBaza->ZnajdzModul(kod), nullptr) << p.plik;
        EXPECT_FALSE(m_dialog->DodanoZbior) << p.plik;
        EXPECT_EQ(m_dialog->LiczbaZaimportowanych, 0) << p.plik;
        EXPECT_FALSE(gBaza->CzyZmodyfikowana()) << p.plik;
        m_interakcja->komunikaty.clear();
    }

    // The type exists already: a failing file takes nothing away.
    m_dialog = std::make_unique<TFormImportCSV>();
    Otworz(2);
    m_dialog->AdvFileNameEditMonety->UstawTekst(kFolder + QStringLiteral("monety_utf8.cz"));
    m_dialog->BitBtnImportuj->click();
    ASSERT_NE(gBaza->ZnajdzModul(QStringLiteral("im_coin")), nullptr);
    m_dialog = std::make_unique<TFormImportCSV>();
    Otworz(2);
    m_dialog->AdvFileNameEditMonety->UstawTekst(kFolder + QStringLiteral("uszkodzony.cz"));
    m_dialog->BitBtnImportuj->click();
    EXPECT_NE(gBaza->ZnajdzModul(QStringLiteral("im_coin")), nullptr);
    EXPECT_FALSE(m_dialog->DodanoZbior);
}

// The book page's default option counts only books "na stanie".
TEST_F(ImportProgramow, KsiazkiOpcjaDomyslna) {
    Otworz(3);
    EXPECT_TRUE(m_dialog->RadioButtonNaStnie->isChecked());
    m_dialog->AdvFileNameEditKsiazki->UstawTekst(kFolder + QStringLiteral("ksiazki.lh"));
    m_dialog->BitBtnImportuj->click();
    EXPECT_EQ(m_interakcja->komunikaty,
              QStringList{QStringLiteral("Wstawiono do bazy pozycji: 2")});
    EXPECT_EQ(gBaza->Obiekty->Obiekt(0, false)->WartoscSurowa(5), QStringLiteral("1"));
    EXPECT_TRUE(gBaza->Obiekty->Obiekt(1, false)->WartoscSurowa(5).isEmpty());
}

// The file fields take "Baza" of section "Dane" of the sibling programs' INI files at every
// opening: backslashes kept, code page 1250 read, names in any letter case; a missing INI file
// empties the field.
TEST_F(ImportProgramow, SciezkaZIni) {
    const struct {
        const char* ini;
        QString baza;
    } przypadki[] = {
        {"config_Monety.ini", QStringLiteral("C:\\x\\kolekcja.cz")},
        {"config_cp1250.ini", QStringLiteral("D:\\Zbiory\\Książki łódź.lh")},
        {"config_male_litery.ini", QStringLiteral("/home/ala/monety.cz")},
        {"brak.ini", QString()},
    };
    PoleNazwyPliku pole{QString(), QString()};
    for (const auto& p : przypadki) {
        pole.UstawTekst(QStringLiteral("stare"));
        TFormImportCSV::CzytajSciezkeBazy(kFolder + QLatin1String(p.ini), &pole);
        EXPECT_EQ(pole.Tekst(), p.baza) << p.ini;
    }

    ZapiszBajty(gFolderProducenta + QStringLiteral("px/config_Monety.ini"),
                "[Dane]\nBaza=C:\\m.cz\n");
    ZapiszBajty(gFolderProducenta + QStringLiteral("px/config_Ksiazki.ini"),
                "[Dane]\nBaza=C:\\k.lh\n");
    Otworz(2);
    EXPECT_EQ(m_dialog->AdvFileNameEditMonety->Tekst(), QStringLiteral("C:\\m.cz"));
    EXPECT_EQ(m_dialog->AdvFileNameEditKsiazki->Tekst(), QStringLiteral("C:\\k.lh"));
    m_dialog->hide();
    QFile::remove(gFolderProducenta + QStringLiteral("px/config_Monety.ini"));
    m_dialog->AdvFileNameEditMonety->UstawTekst(QStringLiteral("wpisane"));
    Otworz(2);
    EXPECT_TRUE(m_dialog->AdvFileNameEditMonety->Tekst().isEmpty());
}
