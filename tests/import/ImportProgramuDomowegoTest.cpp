#include "fakes/InterakcjaTestowa.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/PowlokaTestowa.h"
#include "fakes/SrodowiskoTestowe.h"
#include "import/SzablonyProgramuDomowego.h"
#include "import/TFormImportCSV.h"
#include "model/Baza.h"
#include "model/ModulItem.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "TestImportu.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kFixtures = QStringLiteral(TESSARO_FIXTURES "/xts/");

QString Wstawiono(const char* nazwa, int liczba) {
    return QStringLiteral("Wstawiono do bazy dane z modułu [") + QString::fromUtf8(nazwa) +
           QStringLiteral("].\n\nLiczba dodanych wpisów: ") + QString::number(liczba);
}

class ImportProgramuDomowego : public TestImportu {
protected:
    void SetUp() override {
        TestImportu::SetUp();
        gFolderProducenta = m_root.filePath(QStringLiteral("Producent")) + u'/';
        gAdresWWW = QStringLiteral("https://producent.invalid/");
        m_eksport = FolderEksportuDomowego();
        ASSERT_TRUE(QDir().mkpath(m_eksport + QStringLiteral("foto")));
        ASSERT_TRUE(QDir().mkpath(m_eksport + QStringLiteral("dok")));
        m_dialog = std::make_unique<TFormImportCSV>();
        m_dialog->UstawTrybOkna(4, false);
    }
    void TearDown() override {
        m_dialog.reset();
        TestImportu::TearDown();
    }

    // The fixture (and the pictures it names) as the module's export file.
    void Kopiuj(const QString& fixture, const QString& slowo) {
        QFile::remove(m_eksport + slowo + QStringLiteral(".xts"));
        ASSERT_TRUE(QFile::copy(kFixtures + fixture, m_eksport + slowo + QStringLiteral(".xts")));
        for (const char* f :
             {"foto/okladka.png", "foto/zgubione.png", "foto/plyta.png", "dok/opis.txt"})
            QFile::copy(kFixtures + QLatin1String(f), m_eksport + QLatin1String(f));
    }
    void KopiujWszystkie() {
        for (const ModulProgramuDomowego& m : ModulyProgramuDomowego())
            Kopiuj(QLatin1String(m.Slowo) + QStringLiteral(".xts"), QLatin1String(m.Slowo));
    }
    void Zaznacz(std::initializer_list<QCheckBox*> pola) {
        for (QCheckBox* p : pola)
            p->setChecked(true);
    }
    void Importuj() {
        m_dialog->PageControl1->setCurrentWidget(m_dialog->StronaDomowa);
        ASSERT_TRUE(m_dialog->BitBtnImportuj->isEnabled());
        m_dialog->BitBtnImportuj->click();
    }
    QStringList Kody() const {
        QStringList kody;
        for (int i = 0; i < gBaza->LiczbaModulow(); ++i)
            kody << gBaza->Modul(i)->Code;
        return kody;
    }

    QString m_eksport;
    ZainstalowaneSrodowiskoTestowe m_srodowisko;
    ZainstalowanaInterakcjaTestowa m_interakcja;
    ZainstalowanaPowlokaTestowa m_powloka;
    std::unique_ptr<TFormImportCSV> m_dialog;
};

TEST_F(ImportProgramuDomowego, WszystkieModulyWKolejnosci) {
    KopiujWszystkie();
    for (QCheckBox* p : m_dialog->StronaDomowa->findChildren<QCheckBox*>())
        p->setChecked(true);
    Importuj();
    EXPECT_EQ(
        m_interakcja->komunikaty,
        (QStringList{Wstawiono("Książki", 5), Wstawiono("Kontakty", 2), Wstawiono("Sprzęt", 1),
                     Wstawiono("Wydatki", 2), Wstawiono("Przepisy", 1), Wstawiono("Muzyka", 1),
                     Wstawiono("Filmy", 2), Wstawiono("Programy", 1)}));
    EXPECT_EQ(Kody().mid(Kody().size() - 8).join(u' '),
              QStringLiteral("im_ksiazki im_kontakty im_sprzet im_wydatki im_przepisy im_muzyka "
                             "im_filmy im_programy"));
    EXPECT_EQ(m_dialog->LiczbaZaimportowanych, 15);
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 15);
    EXPECT_TRUE(m_dialog->DodanoZbior);

    // A second run: every module was imported before; the boxes stay ticked.
    m_interakcja->komunikaty.clear();
    m_interakcja->ostrzezenia.clear();
    Importuj();
    EXPECT_TRUE(m_dialog->CheckBoxPr->isChecked());
    EXPECT_EQ(m_interakcja->ostrzezenia,
              (QStringList{QStringLiteral("Moduł Książki został już zaimportowany"),
                           QStringLiteral("Moduł Kontakty został już zaimportowany"),
                           QStringLiteral("Moduł Sprzęt został już zaimportowany"),
                           QStringLiteral("Moduł Wydatki został już zaimportowany"),
                           QStringLiteral("Moduł Przepisy został już zaimportowany"),
                           QStringLiteral("Moduł Muzyka został już zaimportowany"),
                           QStringLiteral("Moduł Filmy został już zaimportowany"),
                           QStringLiteral("Moduł programy został już zaimportowany")}));
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 15);
}

TEST_F(ImportProgramuDomowego, NicNieZaznaczone) {
    KopiujWszystkie();
    const int modulow = gBaza->LiczbaModulow();
    Importuj();
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
    EXPECT_EQ(gBaza->LiczbaModulow(), modulow);
    EXPECT_FALSE(m_dialog->DodanoZbior);
}

// A missing file is told first, even when the type exists; an existing type stops the module
// before its file is read (a broken file proves it).
TEST_F(ImportProgramuDomowego, BrakPlikuIJuzZaimportowany) {
    gBaza->DodajModul(
        ZbudujZbiorZSzablonu(ModulProgramuDomowegoSlowa(QStringLiteral("filmy"))->Szablon));
    Zaznacz({m_dialog->CheckBoxF});
    Importuj();
    EXPECT_EQ(m_interakcja->komunikaty,
              QStringList{QStringLiteral("Brak pliku eksportu z modułu: Filmy")});

    m_interakcja->komunikaty.clear();
    m_interakcja->ostrzezenia.clear();
    Kopiuj(QStringLiteral("zepsuty.xts"), QStringLiteral("filmy"));
    const int modulow = gBaza->LiczbaModulow();
    Importuj();
    EXPECT_EQ(m_interakcja->ostrzezenia,
              QStringList{QStringLiteral("Moduł Filmy został już zaimportowany")});
    EXPECT_EQ(gBaza->LiczbaModulow(), modulow);
}

// A rejected file leaves no type behind: the module imports once its file is mended.
TEST_F(ImportProgramuDomowego, OdrzuconyPlikNieZostawiaZbioru) {
    Kopiuj(QStringLiteral("obcy_modul.xts"), QStringLiteral("sprzet"));
    Zaznacz({m_dialog->CheckBoxS});
    const int modulow = gBaza->LiczbaModulow();
    Importuj();
    EXPECT_EQ(m_interakcja->komunikaty, QStringList{QStringLiteral("Błędna struktura pliku XML [") +
                                                    m_eksport + QStringLiteral("sprzet.xts]")});
    EXPECT_EQ(gBaza->LiczbaModulow(), modulow);
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("im_sprzet")), nullptr);
    EXPECT_FALSE(m_dialog->DodanoZbior);

    m_interakcja->komunikaty.clear();
    Kopiuj(QStringLiteral("sprzet.xts"), QStringLiteral("sprzet"));
    Importuj();
    EXPECT_EQ(m_interakcja->komunikaty, QStringList{Wstawiono("Sprzęt", 1)});
    EXPECT_EQ(m_dialog->LiczbaZaimportowanych, 1);
}

// No records: the type is made and must reach the tree, though no entry came.
TEST_F(ImportProgramuDomowego, PusteRekordyDodajaZbior) {
    Kopiuj(QStringLiteral("puste_rekordy.xts"), QStringLiteral("ksiazki"));
    Zaznacz({m_dialog->CheckBoxK});
    Importuj();
    EXPECT_EQ(m_interakcja->komunikaty, QStringList{Wstawiono("Książki", 0)});
    EXPECT_NE(gBaza->ZnajdzModul(QStringLiteral("im_ksiazki")), nullptr);
    EXPECT_EQ(m_dialog->LiczbaZaimportowanych, 0);
    EXPECT_TRUE(m_dialog->DodanoZbior);
}

TEST_F(ImportProgramuDomowego, StronaOpisIKolejnoscPol) {
    const QString tekst = m_dialog->LabelDomowy->text();
    EXPECT_TRUE(tekst.contains(QStringLiteral("<b>"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QDir::toNativeSeparators(m_eksport))) << tekst.toStdString();
    emit m_dialog->LabelDomowy->linkActivated(QStringLiteral("https://producent.invalid/"));
    EXPECT_EQ(m_powloka->otwarte, QStringList{QStringLiteral("https://producent.invalid/")});

    QStringList kolejnosc;
    // The tab order runs down the left column, then down the right one.
    for (QWidget* p = m_dialog->CheckBoxK; kolejnosc.size() < 8; p = p->nextInFocusChain())
        if (qobject_cast<QCheckBox*>(p))
            kolejnosc << p->objectName();
    EXPECT_EQ(kolejnosc.join(u' '),
              QStringLiteral("CheckBoxK CheckBoxS CheckBoxP CheckBoxW CheckBoxKo CheckBoxM "
                             "CheckBoxF CheckBoxPr"));
    for (QCheckBox* p : m_dialog->StronaDomowa->findChildren<QCheckBox*>())
        EXPECT_FALSE(p->isChecked());
}

} // namespace
