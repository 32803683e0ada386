// The coin program's and the home-library program's pages: their files, their quantity options
// and the import into the types built from their templates.

#include "import/CzytnikStarejBazy.h"
#include "import/PoleNazwyPliku.h"
#include "import/SzablonyProgramowSiostrzanych.h"
#include "import/TFormImportCSV.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/PlikIni.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The group must already have a layout, since the button is added through it without a check;
// StronaPliku sets one before handing the group back. Sharing the group as parent also makes the
// buttons mutually exclusive, so checking one clears the others.
QRadioButton* Opcja(QGroupBox* grupa, const char* nazwa, const QString& podpis) {
    auto* przycisk = new QRadioButton(podpis, grupa);
    przycisk->setObjectName(QLatin1String(nazwa));
    grupa->layout()->addWidget(przycisk);
    return przycisk;
}

// The file field under its label, then the options group, on a new page.
QWidget* StronaPliku(const QString& etykieta, PoleNazwyPliku* pole, QGroupBox*& grupa,
                     const QString& opisOpcji) {
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    uklad->addWidget(new QLabel(etykieta, strona));
    // The callers create the field without a parent; from here the page owns it and deletes it
    // with itself.
    pole->setParent(strona);
    uklad->addWidget(pole);
    // The group goes back to the caller through the reference, because its option buttons are
    // added only after this function returns.
    grupa = new QGroupBox(QStringLiteral(" Ustawienia importu "), strona);
    auto* ukladGrupy = new QVBoxLayout(grupa);
    // The library page passes an empty description and so gets no blank label above its options.
    if (!opisOpcji.isEmpty())
        ukladGrupy->addWidget(new QLabel(opisOpcji, grupa));
    uklad->addWidget(grupa);
    uklad->addStretch(1);
    return strona;
}

} // namespace

QWidget* TFormImportCSV::zbudujStroneMonet() {
    AdvFileNameEditMonety =
        new PoleNazwyPliku(QStringLiteral("Otwórz plik programu ") + NazwaProgramuMonet(),
                           QStringLiteral("Pliki CZ (*.cz)"));
    AdvFileNameEditMonety->setObjectName(QStringLiteral("AdvFileNameEditMonety"));
    QGroupBox* grupa = nullptr;
    QWidget* strona = StronaPliku(
        QStringLiteral("Plik z danymi programu %1 (*.cz)").arg(NazwaProgramuMonet()),
        AdvFileNameEditMonety, grupa, QStringLiteral("Dla monet bez transakcji zakupu/sprzedaży"));
    RadioButton1 = Opcja(grupa, "RadioButton1", QStringLiteral("Pomiń takie monety"));
    RadioButtonImportujISetZero = Opcja(grupa, "RadioButtonImportujISetZero",
                                        QStringLiteral("Importuj i ustaw ilość monet na 0"));
    RadioButtonImportujISetJeden = Opcja(grupa, "RadioButtonImportujISetJeden",
                                         QStringLiteral("Importuj i ustaw ilość monet na 1"));
    RadioButtonImportujISetJedenSetCeny =
        Opcja(grupa, "RadioButtonImportujISetJedenSetCeny",
              QStringLiteral("Importuj i ustaw ilość monet na 1 (cena zakupu to cena emisji,  "
                             "data zakupu to data emisji)"));
    // The default agrees with the 0 that ImportMonet falls back to when none of the other three
    // buttons is checked.
    RadioButton1->setChecked(true);
    return strona;
}

QWidget* TFormImportCSV::zbudujStroneBiblioteki() {
    AdvFileNameEditKsiazki =
        new PoleNazwyPliku(QStringLiteral("Otwórz plik programu ") + NazwaProgramuBiblioteki(),
                           QStringLiteral("Pliki LH (*.lh)"));
    AdvFileNameEditKsiazki->setObjectName(QStringLiteral("AdvFileNameEditKsiazki"));
    QGroupBox* grupa = nullptr;
    QWidget* strona = StronaPliku(
        QStringLiteral("Plik z danymi programu %1 (*.lh)").arg(NazwaProgramuBiblioteki()),
        AdvFileNameEditKsiazki, grupa, QString());
    RadioButtonZawszeJeden =
        Opcja(grupa, "RadioButtonZawszeJeden", QStringLiteral("Ustaw ilość książek na 1"));
    RadioButtonNaStnie =
        Opcja(grupa, "RadioButtonNaStnie",
              QStringLiteral("Ustaw ilość książek na 1 (jeżeli włączona jest opcja Na stanie)"));
    // Checked by default, so an untouched page makes ImportBiblioteki pass 1.
    RadioButtonNaStnie->setChecked(true);
    return strona;
}

void TFormImportCSV::CzytajSciezkeBazy(const QString& plikIni, PoleNazwyPliku* pole) {
    // Cleared first, so that an ini file that cannot be read leaves an empty field and not the
    // path from an earlier call.
    pole->UstawTekst(QString());
    PlikIni ini(plikIni);
    if (!ini.OstatniBlad().isEmpty())
        return;
    pole->UstawTekst(ini.CzytajTekst(QStringLiteral("Dane"), QStringLiteral("Baza")));
}

// Turns the checked button into a number from 0 to 3 in the order the buttons stand on the page.
// With RadioButtonImportujISetJeden checked, the first test fails, the second matches and 2 is
// passed on.
void TFormImportCSV::ImportMonet() {
    int opcja = 0;
    if (RadioButtonImportujISetZero->isChecked())
        opcja = 1;
    else if (RadioButtonImportujISetJeden->isChecked())
        opcja = 2;
    else if (RadioButtonImportujISetJedenSetCeny->isChecked())
        opcja = 3;
    importujProgram(SzablonMonet(), AdvFileNameEditMonety->Tekst(), QStringLiteral("Monety"), true,
                    opcja);
}

// The option numbers have their own meaning here: 1 ties the quantity to the "Na stanie" setting,
// while on the coin page 1 sets it to zero. The bool passed before the number differs between the
// two pages accordingly.
void TFormImportCSV::ImportBiblioteki() {
    importujProgram(SzablonKsiazek(), AdvFileNameEditKsiazki->Tekst(), QStringLiteral("Ksiazki"),
                    false, RadioButtonNaStnie->isChecked() ? 1 : 0);
}

// Finds or creates the target type, runs the import into it, then settles the outcome from two
// values: the success flag and the count of entries added. Both are needed, since a failed import
// may already have inserted some.
void TFormImportCSV::importujProgram(const SzablonImportu& szablon, const QString& plik,
                                     const QString& slowo, bool monety, int opcja) {
    // Separates a type created for this import from one that was there before; only the former may
    // be removed after a failure.
    bool dodano = false;
    KWModulItem* modul = ZbiorImportu(*gBaza, szablon, dodano);
    const bool ok = ImportujStaraBaze(*gDM, *gBaza, *modul, plik, slowo, monety, opcja);
    const int dodane = gDM->LiczbaDodanych;
    if (dodano) {
        // Both conditions matter: a failure after 5 entries keeps the new type because they belong
        // to it, and a successful import of 0 entries keeps it too.
        if (!ok && dodane == 0) {
            // A failure before any entry leaves no empty type behind and the data unchanged.
            gBaza->UsunModul(gBaza->IndeksModulu(modul->Code), false);
            return;
        }
        // The new type must reach the tree and the next save like any other.
        DodanoZbior = true;
    }
    if (ok) {
        // Added to the total, not assigned, so an earlier import's count is not lost.
        LiczbaZaimportowanych += dodane;
        interakcja().PokazKomunikat(
            QStringLiteral("Wstawiono do bazy pozycji: ") + QString::number(dodane) +
            DopiskOstrzezenImportu(gDM->OstrzezeniaImportu, gDM->WybranyOdczyt));
    } else if (dodane > 0) {
        // What came before the failure is in the database: it must be shown and saved.
        LiczbaZaimportowanych += dodane;
        // With 12 entries in before the error, the total grows by 12 and this warning names them.
        // With none, neither branch runs and the total stays as it was.
        interakcja().PokazOstrzezenie(
            QStringLiteral("Przed wystąpieniem błędu wstawiono do bazy pozycji: ") +
            QString::number(dodane) +
            DopiskOstrzezenImportu(gDM->OstrzezeniaImportu, gDM->WybranyOdczyt));
    }
}
