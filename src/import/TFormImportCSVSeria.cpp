// The series page: another database of the program series merged into the open one.

#include "import/PoleNazwyPliku.h"
#include "import/TFormImportCSV.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"
#include "platform/PlikZwykly.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QWidget* TFormImportCSV::zbudujStroneSerii() {
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    auto* notka = new QLabel(
        QStringLiteral("Ta strona przenosi dane z innego programu z serii Tessaro do otwartej "
                       "bazy. Wskaż plik danych tamtego programu, \"baza.xml\": jego położenie "
                       "program pokazuje w tytule swojego okna głównego. Skopiowane zostaną "
                       "wszystkie zbiory wraz z wpisami, zdjęciami i dokumentami."),
        strona);
    notka->setWordWrap(true);
    uklad->addWidget(notka);
    uklad->addSpacing(8);
    uklad->addWidget(
        new QLabel(QStringLiteral("Plik z danymi z programu z serii Tessaro"), strona));
    AdvFileNameEditBazaXML =
        new PoleNazwyPliku(QStringLiteral("Wskaż plik z danymi z programu z serii Tessaro"),
                           QStringLiteral("Pliki XML (*.xml)"), strona);
    AdvFileNameEditBazaXML->setObjectName(QStringLiteral("AdvFileNameEditBazaXML"));
    uklad->addWidget(AdvFileNameEditBazaXML);

    auto* podsumowanie = new QGroupBox(QStringLiteral(" Podsumowanie importu "), strona);
    auto* formularz = new QFormLayout(podsumowanie);
    const auto wartosc = [podsumowanie](const char* nazwa) {
        auto* etykieta = new QLabel(QStringLiteral("0"), podsumowanie);
        etykieta->setObjectName(QLatin1String(nazwa));
        return etykieta;
    };
    LabelImportStatus = wartosc("LabelImportStatus");
    LabelImportZbioryNum = wartosc("LabelImportZbioryNum");
    LabelImportObiektowNum = wartosc("LabelImportObiektowNum");
    LabelImportZdjecia = wartosc("LabelImportZdjecia");
    // It may name what a chosen path holds, path and all.
    LabelImportStatus->setWordWrap(true);
    formularz->addRow(QStringLiteral("Status importu:"), LabelImportStatus);
    formularz->addRow(QStringLiteral("Liczba zaimportowanych zbiorów:"), LabelImportZbioryNum);
    formularz->addRow(QStringLiteral("Liczba zaimportowanych obiektów:"), LabelImportObiektowNum);
    formularz->addRow(QStringLiteral("Liczba zaimportowanych zdjęć i dokumentów:"),
                      LabelImportZdjecia);
    uklad->addWidget(podsumowanie);
    uklad->addStretch(1);

    connect(AdvFileNameEditBazaXML, &PoleNazwyPliku::Zmieniono, this,
            &TFormImportCSV::AdvFileNameEditBazaXMLChange);
    return strona;
}

void TFormImportCSV::AdvFileNameEditBazaXMLChange() {
    const QString nazwa = AdvFileNameEditBazaXML->Tekst();
    BitBtnImportuj->setEnabled(!nazwa.isEmpty() && QFileInfo(nazwa).isFile());
    for (QLabel* etykieta :
         {LabelImportStatus, LabelImportZbioryNum, LabelImportObiektowNum, LabelImportZdjecia})
        etykieta->clear();
    // A name that holds something other than a file (a folder, a FIFO, a device) says so where
    // the button stays off; a name being typed that holds nothing yet is left unremarked.
    QString powod;
    if (!nazwa.isEmpty() && QFileInfo::exists(nazwa) && !SprawdzPlikZwykly(nazwa, &powod))
        LabelImportStatus->setText(powod);
}

void TFormImportCSV::ImportujBazeSerii() {
    LabelImportStatus->setText(QStringLiteral("Trwa importowanie danych..."));
    for (QLabel* etykieta : {LabelImportZbioryNum, LabelImportObiektowNum, LabelImportZdjecia})
        etykieta->setText(QStringLiteral("0"));
    const QString nazwa = AdvFileNameEditBazaXML->Tekst();
    // A refusal before the merge ends the status too: nothing was imported.
    const auto odmowa = [this](const QString& komunikat) {
        interakcja().PokazOstrzezenie(komunikat);
        LabelImportStatus->setText(QStringLiteral("Nie zaimportowano danych."));
    };
    if (nazwa.isEmpty()) {
        interakcja().PokazKomunikat(QStringLiteral("Wskaż plik z danymi!"));
        LabelImportStatus->setText(QStringLiteral("Nie zaimportowano danych."));
        return;
    }
    // What the name holds instead of a file is said: a folder, a FIFO, a device.
    if (QString powod; !SprawdzPlikZwykly(nazwa, &powod)) {
        odmowa(powod);
        return;
    }
    const int przed = gBaza->Obiekty->Liczba(false);
    bool ok;
    {
        UTILfunTWaitCursor klepsydra;
        ok = gBaza->Wczytaj(nazwa, true);
    }
    // The merge's own counter also holds the entries it had to leave out for want of their type:
    // the list's growth is what was really added.
    const int dodaneObiekty = gBaza->Obiekty->Liczba(false) - przed;
    const bool cosDodano = dodaneObiekty > 0 || gDM->DodaneZbiory > 0 || gDM->DodanePliki > 0;
    if (ok || cosDodano) {
        LiczbaZaimportowanych = 1;
        DodanoZbior = DodanoZbior || gDM->DodaneZbiory > 0;
        LabelImportZdjecia->setText(QString::number(gDM->DodanePliki));
        LabelImportObiektowNum->setText(QString::number(dodaneObiekty));
        LabelImportZbioryNum->setText(QString::number(gDM->DodaneZbiory));
    }
    if (ok) {
        LabelImportStatus->setText(QStringLiteral("Dane zostały zaimportowane."));
        BitBtnImportuj->setEnabled(false);
    } else {
        LabelImportStatus->setText(QStringLiteral("Wystąpił błąd podczas importu danych."));
    }
    // What was left out is a warning; a file read whole in the reading the user chose is told.
    if (gDM->Raport.Niekompletny())
        interakcja().PokazOstrzezenie(gDM->Raport.Tekst());
    else if (gDM->Raport.WybranyOdczyt)
        interakcja().PokazKomunikat(gDM->Raport.Tekst());
}
