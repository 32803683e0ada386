// The household program's page: which modules to import, and the import of each ticked module
// from its export file into a new collection type built from the module's template.

#include "import/CzytnikEksportuDomowego.h"
#include "import/CzytnikStarejBazy.h"
#include "import/SzablonyProgramuDomowego.h"
#include "import/TFormImportCSV.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/ModulItem.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Powloka.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

QString FolderEksportuDomowego() {
    // The trailing slash matters, because importujModul appends the file name directly. The
    // producer folder must likewise end in a separator.
    return gFolderProducenta + QStringLiteral("px/Raporty/Export/");
}

QWidget* TFormImportCSV::zbudujStroneDomowa() {
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    LabelDomowy = new QLabel(strona);
    LabelDomowy->setObjectName(QStringLiteral("LabelDomowy"));
    LabelDomowy->setTextFormat(Qt::RichText);
    LabelDomowy->setWordWrap(true);
    LabelDomowy->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // With this on, Qt would open links itself and not emit linkActivated, and OtworzLubPowiedz
    // would never be reached.
    LabelDomowy->setOpenExternalLinks(false);
    connect(LabelDomowy, &QLabel::linkActivated, this,
            [](const QString& adres) { OtworzLubPowiedz(adres); });
    uklad->addWidget(LabelDomowy);

    auto* grupa = new QGroupBox(QStringLiteral(" Importuj moduły "), strona);
    grupa->setObjectName(QStringLiteral("GroupBoxModuly"));
    auto* siatka = new QGridLayout(grupa);
    // Made in tab order: the left column from the top, then the right one.
    struct Pole {
        // The address of the dialog's member, through which the loop stores the new box; the
        // member itself is still null when the table is made.
        QCheckBox** pole;
        const char* nazwa;
        const char* podpis;
        int kolumna;
        int wiersz;
    };
    const Pole pola[] = {
        {&CheckBoxK, "CheckBoxK", "Książki", 0, 0},
        {&CheckBoxS, "CheckBoxS", "Sprzęt", 0, 1},
        {&CheckBoxP, "CheckBoxP", "Przepisy", 0, 2},
        {&CheckBoxW, "CheckBoxW", "Wydatki", 0, 3},
        {&CheckBoxKo, "CheckBoxKo", "Kontakty", 1, 0},
        {&CheckBoxM, "CheckBoxM", "Muzyka", 1, 1},
        {&CheckBoxF, "CheckBoxF", "Filmy", 1, 2},
        {&CheckBoxPr, "CheckBoxPr", "Programy", 1, 3},
    };
    QWidget* poprzednie = nullptr;
    for (const Pole& p : pola) {
        // The captions hold Polish letters and are decoded as UTF-8; the object names are plain
        // ASCII.
        auto* pole = new QCheckBox(QString::fromUtf8(p.podpis), grupa);
        pole->setObjectName(QLatin1String(p.nazwa));
        // The grid takes the row first, while the table lists the column first: CheckBoxW with 0,
        // 3 lands in the left column, fourth from the top.
        siatka->addWidget(pole, p.wiersz, p.kolumna);
        if (poprzednie)
            setTabOrder(poprzednie, pole);
        poprzednie = pole;
        *p.pole = pole;
    }
    uklad->addWidget(grupa);
    uklad->addStretch(1);
    ustawOpisDomowy();
    return strona;
}

void TFormImportCSV::ustawOpisDomowy() {
    const QString program = NazwaProgramuDomowego().toHtmlEscaped();
    // The label shows rich text, so inserted values are escaped; an ampersand or angle bracket in
    // the folder's path would otherwise be read as formatting. Passing the three values in one arg
    // call also keeps a "%1" inside a path from being replaced.
    LabelDomowy->setText(
        QStringLiteral("<p><b>Przed importem uruchom program %1</b> i wykonaj w nim eksport danych "
                       "dla programu Tessaro (menu <b>Plik → Eksport</b>).</p>"
                       "<p>Jeżeli program %1 nie ma takiej funkcji, zainstaluj jego najnowszą "
                       "wersję ze <a href=\"%2\">strony producenta</a>.</p>"
                       "<p>Pliki eksportu skopiuj do folderu:<br><b>%3</b></p>")
            .arg(program, gAdresWWW.toHtmlEscaped(),
                 QDir::toNativeSeparators(FolderEksportuDomowego()).toHtmlEscaped()));
}

// A folder of that name counts as missing too. A true result does not promise that the file can be
// read.
bool TFormImportCSV::SprawdzPlikEksportu(const QString& plik, const QString& nazwa) {
    if (QFileInfo(plik).isFile())
        return true;
    interakcja().PokazOstrzezenie(QStringLiteral("Brak pliku eksportu z modułu: ") + nazwa);
    return false;
}

void TFormImportCSV::ImportModulowPX() {
    // Paired with the module table by position, so the order here must be the table's and not the
    // page's: index 1 is CheckBoxKo, though the second box on the page is CheckBoxS. A module
    // added to the table needs its box at the same place here.
    const QCheckBox* const pola[] = {CheckBoxK, CheckBoxKo, CheckBoxS, CheckBoxW,
                                     CheckBoxP, CheckBoxM,  CheckBoxF, CheckBoxPr};
    const auto moduly = ModulyProgramuDomowego();
    // importujModul reports its own problems and returns nothing, so a missing file or an already
    // imported module does not stop the ones after it.
    for (size_t i = 0; i < moduly.size(); ++i)
        if (pola[i]->isChecked())
            importujModul(moduly[i]);
}

// This and the seven methods below import one module whatever its box says. The word must exist in
// the module table, because the look-up's result is dereferenced at once.
void TFormImportCSV::ImportKsiazek() {
    importujModul(*ModulProgramuDomowegoSlowa(QStringLiteral("ksiazki")));
}
void TFormImportCSV::ImportKontaktow() {
    importujModul(*ModulProgramuDomowegoSlowa(QStringLiteral("kontakty")));
}
void TFormImportCSV::ImportSprzetu() {
    importujModul(*ModulProgramuDomowegoSlowa(QStringLiteral("sprzet")));
}
void TFormImportCSV::ImportWydatkow() {
    importujModul(*ModulProgramuDomowegoSlowa(QStringLiteral("wydatki")));
}
void TFormImportCSV::ImportPrzepisow() {
    importujModul(*ModulProgramuDomowegoSlowa(QStringLiteral("przepisy")));
}
void TFormImportCSV::ImportMuzyki() {
    importujModul(*ModulProgramuDomowegoSlowa(QStringLiteral("muzyka")));
}
void TFormImportCSV::ImportFilmow() {
    importujModul(*ModulProgramuDomowegoSlowa(QStringLiteral("filmy")));
}
void TFormImportCSV::ImportProgramow() {
    importujModul(*ModulProgramuDomowegoSlowa(QStringLiteral("programy")));
}

// Checks the file and then the type's code before touching the database, so either refusal leaves
// it unchanged. The new type is added before reading because the reader fills it in place; it is
// taken out again if nothing came.
void TFormImportCSV::importujModul(const ModulProgramuDomowego& m) {
    const QString slowo = QString::fromLatin1(m.Slowo);
    const QString nazwa = QString::fromUtf8(m.Nazwa);
    // The word "ksiazki" gives ksiazki.xts in the export folder. The same word is passed to the
    // reader below.
    const QString plik = FolderEksportuDomowego() + slowo + QStringLiteral(".xts");
    if (!SprawdzPlikEksportu(plik, nazwa))
        return;
    // A module is imported once; renaming its type does not change the code.
    const QString kod = QString::fromLatin1(m.Szablon.Kod);
    if (gBaza->ZnajdzModul(kod)) {
        // The software module's message has always named it by its word.
        const QString wKomunikacie = slowo == u"programy" ? slowo : nazwa;
        interakcja().PokazOstrzezenie(QStringLiteral("Moduł ") + wKomunikacie +
                                      QStringLiteral(" został już zaimportowany"));
        return;
    }
    KWModulItem* modul = gBaza->DodajModul(ZbudujZbiorZSzablonu(m.Szablon));
    const bool ok =
        ImportujBazeZewnetrzna(*gDM, *gBaza, *modul, plik, slowo, QString::fromLatin1(m.PoleId));
    // The reader's result says just whether it succeeded; the number of entries is taken from gDM.
    const int dodane = gDM->LiczbaDodanych;
    // Both conditions are needed. A failure after 5 entries keeps the type and those entries, and
    // a success with 0 entries keeps the empty type.
    if (!ok && dodane == 0) {
        // A rejected file leaves no empty type behind, so that the module can be imported once
        // its file is mended.
        gBaza->UsunModul(gBaza->IndeksModulu(kod), false);
        return;
    }
    // The type must reach the tree and the next save even when it came without entries.
    DodanoZbior = true;
    // Adds up over the ticked modules: 12 entries and then 30 make 42. UstawTrybOkna sets it back
    // to 0 for the next opening.
    LiczbaZaimportowanych += dodane;
    // The message gives this module's own count, not the running total. A partly read file is
    // counted above but gets no success message.
    if (ok)
        interakcja().PokazKomunikat(
            QStringLiteral("Wstawiono do bazy dane z modułu [") + nazwa +
            QStringLiteral("].\n\nLiczba dodanych wpisów: ") + QString::number(dodane) +
            DopiskOstrzezenImportu(gDM->OstrzezeniaImportu, gDM->WybranyOdczyt));
}
