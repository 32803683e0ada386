/*
 * Drives the import of a saved XML database through its window and checks the labels, the recorded
 * messages and the entries left in gBaza. Each test starts from two databases built one after the
 * other in the same globals: the first is saved to m_plik, then the globals are reset and a
 * smaller one becomes the target of the import. The tests type a name into the file field, which
 * decides whether the button is enabled, and then click it. Refused names leave the button off, so
 * that test calls the import method directly.
 */
#include "fakes/InterakcjaTestowa.h"
#include "fakes/PlikiSpecjalne.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/SrodowiskoTestowe.h"
#include "import/PoleNazwyPliku.h"
#include "import/TFormImportCSV.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/Obiekt.h"
#include "model/Zmienneglobalne.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// Takes the code first, while the KWModulItem constructor wants the name first and the code last.
// Ownership moves into gBaza; the returned pointer does not own the type.
KWModulItem* DodajZbior(const QString& kod, const QString& nazwa) {
    auto modul = std::make_unique<KWModulItem>(nazwa, QString(), kod);
    modul->DodajAtrybutySystemowe(true);
    return gBaza->DodajModul(std::move(modul));
}

// The type code is stored without looking for a matching type, which is what lets SetUp make an
// entry whose type does not exist. The name goes into attribute 1.
TObiektPX* DodajObiekt(const QString& kod, const QString& nazwa) {
    auto obiekt = std::make_unique<TObiektPX>(gBaza->Obiekty.get());
    obiekt->UstawNumer(gBaza->Obiekty->NastepnyNumer(), true);
    obiekt->KOD = kod;
    obiekt->UstawWartosc(1, nazwa, true);
    return gBaza->Obiekty->Dodaj(std::move(obiekt));
}

} // namespace

class ImportSerii : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        // The other database: a type whose code clashes, a photo of its store, and entries of a
        // type it does not define.
        ResetujZmienneGlobalne();
        // The trailing slash matters: the media folder and the file name are appended to this
        // string directly.
        m_inna = m_root.filePath(QStringLiteral("inna/"));
        gFolderMultimedia = m_inna + QStringLiteral("Multimedia/");
        ZapiszBajty(gFolderMultimedia + QStringLiteral("foto.png"), "\x89PNG obrazek");
        DodajZbior(QStringLiteral("c_ksiazki"), QStringLiteral("Książki"));
        TObiektPX* zdjeciem = DodajObiekt(QStringLiteral("c_ksiazki"), QStringLiteral("Lalka"));
        TPlikM zdjecie;
        // The leading # stands for the media store, so this refers to the foto.png written there
        // above.
        zdjecie.Sciezka = QStringLiteral("#foto.png");
        zdjecie.Nazwa = QStringLiteral("foto");
        zdjeciem->Zdjecia.push_back(zdjecie);
        DodajObiekt(QStringLiteral("c_ksiazki"), QStringLiteral("Potop"));
        DodajObiekt(QStringLiteral("c_brak"), QStringLiteral("Sierota"));
        m_plik = m_inna + QStringLiteral("baza.xml");
        // Must come before the reset below, since it saves what gBaza holds now. A failed ASSERT
        // here also keeps the test body from running with no window.
        ASSERT_TRUE(gDM->ZapiszBazeXML(m_plik, gBaza->Obiekty.get()));

        ResetujZmienneGlobalne();
        gFolderMultimedia = m_root.filePath(QStringLiteral("nasza/Multimedia/"));
        QDir().mkpath(gFolderMultimedia);
        // Same code as the type in the file but another name: this is the clash the import has to
        // settle.
        DodajZbior(QStringLiteral("c_ksiazki"), QStringLiteral("Moje książki"));
        DodajObiekt(QStringLiteral("c_ksiazki"), QStringLiteral("Nasza"));
        m_dialog = std::make_unique<TFormImportCSV>();
        m_dialog->UstawTrybOkna(20, false);
        m_dialog->show();
    }
    void TearDown() override {
        // The window goes first, while the database it works on is still in place.
        m_dialog.reset();
        ResetujZmienneGlobalne();
    }

    QTemporaryDir m_root;
    QString m_inna;
    QString m_plik;
    ZainstalowaneSrodowiskoTestowe m_srodowisko;
    ZainstalowanaInterakcjaTestowa m_interakcja;
    // Declared last, so it is destroyed before the test environment and the temporary folder even
    // if TearDown did not release it.
    std::unique_ptr<TFormImportCSV> m_dialog;
};

TEST_F(ImportSerii, ScalaIPokazujeCoDodano) {
    EXPECT_FALSE(m_dialog->BitBtnImportuj->isEnabled());
    EXPECT_TRUE(m_dialog->LabelImportStatus->text().isEmpty());
    m_dialog->AdvFileNameEditBazaXML->UstawTekst(m_plik + QStringLiteral(".nie"));
    EXPECT_FALSE(m_dialog->BitBtnImportuj->isEnabled());
    m_dialog->AdvFileNameEditBazaXML->UstawTekst(m_plik);
    // Fatal on purpose: click() on a disabled button does nothing, and the checks below would then
    // fail for a misleading reason.
    ASSERT_TRUE(m_dialog->BitBtnImportuj->isEnabled());
    m_dialog->BitBtnImportuj->click();

    EXPECT_EQ(m_dialog->LabelImportStatus->text(), QStringLiteral("Dane zostały zaimportowane."));
    EXPECT_EQ(m_dialog->LabelImportZbioryNum->text(), QStringLiteral("1"));
    // Three entries were saved, but "Sierota" has no type, so two are counted.
    EXPECT_EQ(m_dialog->LabelImportObiektowNum->text(), QStringLiteral("2"));
    EXPECT_EQ(m_dialog->LabelImportZdjecia->text(), QStringLiteral("1"));
    // Stays at 1 although two entries came in, so it must not be read as a count of entries.
    EXPECT_EQ(m_dialog->LiczbaZaimportowanych, 1);
    EXPECT_TRUE(m_dialog->DodanoZbior);
    // The field still holds a valid name, yet the button is off, so a second click cannot merge
    // the same file again.
    EXPECT_FALSE(m_dialog->BitBtnImportuj->isEnabled());
    // One entry of our own plus the two imported.
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 3);
    // The entry of the missing type was left out, and the user is told.
    ASSERT_EQ(m_interakcja->komunikaty.size(), 1);
    EXPECT_EQ(m_interakcja->komunikaty[0], gDM->Raport.Tekst());

    m_dialog->AdvFileNameEditBazaXML->UstawTekst(m_plik);
    // A different text in between makes the next call a real change of the name, after which the
    // same file may be imported again.
    m_dialog->AdvFileNameEditBazaXML->UstawTekst(m_plik + QStringLiteral(" "));
    m_dialog->AdvFileNameEditBazaXML->UstawTekst(m_plik);
    EXPECT_TRUE(m_dialog->BitBtnImportuj->isEnabled());
}

TEST_F(ImportSerii, UszkodzonyPlik) {
    const QString zly = m_root.filePath(QStringLiteral("zly/baza.xml"));
    // The text breaks off inside a tag. The file exists, so the name is accepted and the failure
    // comes only once the import runs.
    ZapiszBajty(zly, "<?xml version=\"1.0\"?><Baza><Typ");
    m_dialog->AdvFileNameEditBazaXML->UstawTekst(zly);
    m_dialog->BitBtnImportuj->click();
    EXPECT_EQ(m_dialog->LabelImportStatus->text(),
              QStringLiteral("Wystąpił błąd podczas importu danych."));
    EXPECT_EQ(m_dialog->LiczbaZaimportowanych, 0);
    EXPECT_EQ(m_dialog->LabelImportObiektowNum->text(), QStringLiteral("0"));
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 1);
}

// A name that holds something other than a file keeps "Importuj" off and says what it holds;
// nothing is opened, so a FIFO does not hold the dialog.
TEST_F(ImportSerii, NazwaBezPlikuMowiCoZawiera) {
    const PlikiSpecjalne specjalne(QStringLiteral(".xml"));
    const struct {
        const char* opis;
        const char* zawiera;
    } oczekiwane[] = {{"FIFO", "potok (FIFO)"},
                      {"/dev/zero", "urządzenie"},
                      {"dowiązanie do /dev/zero", "urządzenie"},
                      {"folder", "to folder, nie plik"}};
    // The loop uses one index for both lists, so their sizes have to agree before it starts.
    ASSERT_EQ(specjalne.pliki.size(), std::size(oczekiwane));
    for (size_t i = 0; i < specjalne.pliki.size(); ++i) {
        const auto& plik = specjalne.pliki[i];
        SCOPED_TRACE(plik.opis);
        ASSERT_STREQ(plik.opis, oczekiwane[i].opis);
        m_dialog->AdvFileNameEditBazaXML->UstawTekst(plik.sciezka);
        EXPECT_FALSE(m_dialog->BitBtnImportuj->isEnabled());
        const QString status = m_dialog->LabelImportStatus->text();
        EXPECT_TRUE(status.contains(plik.sciezka)) << status.toStdString();
        EXPECT_TRUE(status.contains(QString::fromUtf8(oczekiwane[i].zawiera)))
            << status.toStdString();
    }
    // A name being typed that holds nothing yet is not remarked on; a file clears the remark.
    m_dialog->AdvFileNameEditBazaXML->UstawTekst(m_plik.chopped(2));
    // Cutting two characters leaves a name ending in "baza.x", which does not exist.
    EXPECT_TRUE(m_dialog->LabelImportStatus->text().isEmpty());
    m_dialog->AdvFileNameEditBazaXML->UstawTekst(m_plik);
    EXPECT_TRUE(m_dialog->LabelImportStatus->text().isEmpty());
    EXPECT_TRUE(m_dialog->BitBtnImportuj->isEnabled());
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
}

// An import refused before the merge ends its status: it does not stay "in progress".
TEST_F(ImportSerii, OdmowaKonczyStatus) {
    const PlikiSpecjalne specjalne(QStringLiteral(".xml"));
    // Relies on the folder being the last special file, an order the previous test checks by
    // description.
    const QString folder = specjalne.pliki.back().sciezka;
    const struct {
        const char* opis;
        QString nazwa;
        QString komunikat;
    } przypadki[] = {
        {"pusta nazwa", QString(), QStringLiteral("Wskaż plik z danymi!")},
        {"folder", folder,
         QStringLiteral("Nie można odczytać „") + folder +
             QStringLiteral("”: to folder, nie plik")},
        {"brak pliku", m_plik + QStringLiteral(".nie"),
         QStringLiteral("Nie można odczytać „") + m_plik +
             QStringLiteral(".nie”: nie ma takiego pliku")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The whole message list is compared below, so messages of the previous case must not
        // remain.
        m_interakcja->komunikaty.clear();
        m_dialog->AdvFileNameEditBazaXML->UstawTekst(p.nazwa);
        // Called directly because the button is disabled for names like these; the method has to
        // refuse them by itself.
        m_dialog->ImportujBazeSerii();
        EXPECT_EQ(m_interakcja->komunikaty, QStringList{p.komunikat});
        EXPECT_EQ(m_dialog->LabelImportStatus->text(), QStringLiteral("Nie zaimportowano danych."));
        EXPECT_EQ(m_dialog->LabelImportObiektowNum->text(), QStringLiteral("0"));
        EXPECT_EQ(m_dialog->LiczbaZaimportowanych, 0);
    }
    // After three refusals only "Nasza" is there.
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 1);
}
