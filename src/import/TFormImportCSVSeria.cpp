// The series page: another database of the program series merged into the open one.

#include "import/PoleNazwyPliku.h"
#include "import/TFormImportCSV.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"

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
}

void TFormImportCSV::ImportujBazeSerii() {
    LabelImportStatus->setText(QStringLiteral("Trwa importowanie danych..."));
    for (QLabel* etykieta : {LabelImportZbioryNum, LabelImportObiektowNum, LabelImportZdjecia})
        etykieta->setText(QStringLiteral("0"));
    const QString nazwa = AdvFileNameEditBazaXML->Tekst();
    if (nazwa.isEmpty()) {
        interakcja().PokazKomunikat(QStringLiteral("Wskaż plik z danymi!"));
        return;
    }
    if (!QFileInfo(nazwa).isFile()) {
        interakcja().PokazKomunikat(QStringLiteral("Nie można otworzyć pliku: ") + nazwa);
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
    if (gDM->Raport.Niekompletny())
        interakcja().PokazKomunikat(gDM->Raport.Tekst());
}
