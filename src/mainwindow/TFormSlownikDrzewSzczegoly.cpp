#include "editing/TFormEdycjaZestawu.h"
#include "mainwindow/PrzegladarkaSzczegolow.h"
#include "mainwindow/StronaSzczegolow.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "mainwindow/ZestawyPanelu.h"
#include "model/Baza.h"
#include "model/Multimedia.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "platform/Powloka.h"
#include "platform/gui/Dialogi.h"
#include "reports/TFormRaportListaObiektow.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Holding an arrow key moves the selection many times a second: the page is built once the
// selection rests, for the row it ends on.
constexpr int kZwlokaSzczegolowMs = 80;

// The entry of that number and its type; the type is nullptr when either is missing.
std::pair<const TObiektPX*, KWModulItem*> ObiektZeZbiorem(int numer) {
    const TObiektPX* obiekt = numer >= 0 ? gBaza->Obiekty->ZnajdzObiekt(numer) : nullptr;
    return {obiekt, obiekt ? gBaza->ZnajdzModul(obiekt->KOD) : nullptr};
}
// The name the collector gave the entry's document at that path; "" when none has it.
QString NazwaDokumentu(const TObiektPX* obiekt, const QString& sciezka) {
    if (obiekt)
        for (const TPlikM& dokument : obiekt->Dokumenty)
            if (PelnaSciezkaPliku(dokument, true) == sciezka)
                return dokument.Nazwa;
    return QString();
}
} // namespace

void TFormSlownikDrzew::UtworzSzczegoly() {
    Szczegoly = new PrzegladarkaSzczegolow(PanelSzczegolow);
    auto* uklad = new QVBoxLayout(PanelSzczegolow);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(Szczegoly);
    Szczegoly->PasekZestawu->setEnabled(false);
    ButtonPodglad->setEnabled(false);
    connect(ButtonPodglad, &QPushButton::clicked, this, &TFormSlownikDrzew::PodgladObiektu);

    TimerSzczegolow.setSingleShot(true);
    TimerSzczegolow.setInterval(kZwlokaSzczegolowMs);
    connect(&TimerSzczegolow, &QTimer::timeout, this, &TFormSlownikDrzew::PokazSzczegoly);
    connect(Szczegoly, &PrzegladarkaSzczegolow::LinkKlikniety, this,
            &TFormSlownikDrzew::CppWebBrowser1BeforeNavigate2);
    connect(Szczegoly->AdvComboBoxSchematLista, &QComboBox::activated, this,
            &TFormSlownikDrzew::AdvComboBoxSchematListaChange);
    connect(Szczegoly->ButtonEdytujZestaw, &QPushButton::clicked, this,
            &TFormSlownikDrzew::ButtonEdytujZestawClick);
}

void TFormSlownikDrzew::PokazSzczegoly() {
    TimerSzczegolow.stop();
    GenerujSzczegoly(SzablonStronySzczegolow(gFolderProgramu, NumerWybranego >= 0),
                     QStringLiteral("details"), true);
}

QString TFormSlownikDrzew::GenerujSzczegoly(const QString& szablon, const QString& nazwa,
                                            bool wypelnijZestawy) {
    SzablonSzczegolow = szablon;
    // Before the data folder is known there is nowhere to put the page.
    if (!Szczegoly || PanelSzczegolow->isHidden() || gFolderRaporty.isEmpty())
        return QString();
    const QString sciezka = gFolderRaporty + nazwa + QStringLiteral(".html");
    const auto [obiekt, modul] = ObiektZeZbiorem(NumerWybranego);
    Szczegoly->PasekZestawu->setEnabled(modul != nullptr);

    DaneStronySzczegolow dane;
    dane.szablon = CzytajSzablon(szablon);
    dane.folderRaporty = gFolderRaporty;
    dane.folderProgramu = gFolderProgramu;
    dane.kolorTla = gBackColor;
    dane.adresSklepu = gAdresSklepu;
    dane.dwieKolumny = gZdjeciaDwieKolumny;
    if (modul) {
        if (wypelnijZestawy)
            WypelnijZestawy(modul->LastZestawAtrybutow, *modul, true);
        else
            UstawOstatniZestaw(*modul, Szczegoly->AdvComboBoxSchematLista->currentText());
        WczytajZestawAtrybutow(modul->LastZestawAtrybutow, *modul, ZestawSzczegolow);
        dane.obiekt = obiekt;
        dane.modul = modul;
        dane.zestaw = &ZestawSzczegolow;
    }
    const QString html = StronaSzczegolow(dane);
    // Other programs may open the page from its file; a failed write must not leave the pane
    // on the previous entry.
    ZapiszStroneSzczegolow(sciezka, html);
    Szczegoly->PokazStrone(html, gFolderRaporty);
    return sciezka;
}

void TFormSlownikDrzew::UstawOstatniZestaw(KWModulItem& modul, const QString& nazwa) {
    if (modul.LastZestawAtrybutow == nazwa)
        return;
    // The type's set is stored with the database.
    gBaza->OznaczZmiany();
    OdswiezTytul();
    modul.LastZestawAtrybutow = nazwa;
}

void TFormSlownikDrzew::WypelnijZestawy(const QString& nazwa, KWModulItem& modul,
                                        bool bezOdswiezenia) {
    int indeks = 0;
    const QStringList nazwy = ZestawyPanelu(modul.Code, nazwa, indeks);
    QComboBox* combo = Szczegoly->AdvComboBoxSchematLista;
    combo->clear();
    combo->addItems(nazwy);
    combo->setCurrentIndex(indeks);
    UstawOstatniZestaw(modul, combo->currentText());
    if (!bezOdswiezenia)
        AdvComboBoxSchematListaChange();
}

void TFormSlownikDrzew::AdvComboBoxSchematListaChange() {
    GenerujSzczegoly(SzablonSzczegolow, QStringLiteral("details"), false);
}

void TFormSlownikDrzew::ButtonEdytujZestawClick() {
    KWModulItem* modul = ObiektZeZbiorem(NumerWybranego).second;
    if (!modul)
        return;
    if (!FormEdycjaZestawu)
        FormEdycjaZestawu = new TFormEdycjaZestawu(this);
    FormEdycjaZestawu->OtworzZestawyAtrybutow(0, modul,
                                              Szczegoly->AdvComboBoxSchematLista->currentText());
    WykonajDialog(*FormEdycjaZestawu);
    WypelnijZestawy(FormEdycjaZestawu->BiezacyZestaw, *modul, false);
}

void TFormSlownikDrzew::CppWebBrowser1BeforeNavigate2(const QUrl& adres) {
    const CelLinku cel = RozpoznajLink(adres, gFolderRaporty);
    // Photos go to the viewer; documents, web pages and other files of the reports' folder open
    // in the program the desktop gives them.
    if (cel.rodzaj == CelLinku::Zdjecie)
        PokazZdjecieSzczegolow(cel.cel);
    else if (cel.rodzaj == CelLinku::Dokument)
        OtworzNazwanyLubPowiedz(NazwaDokumentu(ObiektZeZbiorem(NumerWybranego).first, cel.cel),
                                cel.cel);
    else if (cel.rodzaj != CelLinku::Nic)
        OtworzLubPowiedz(cel.cel);
}

void TFormSlownikDrzew::WlaczPodglad(bool zaznaczono) {
    // The preview works once the report dialog can show one entry.
    const bool podglad = zaznaczono && m_okna.raport && m_okna.raport->PodgladJednegoDostepny();
    for (QAction* a : {PodgladM, PodgladP})
        a->setEnabled(podglad);
    ButtonPodglad->setEnabled(podglad);
    for (QAction* a : {EdytujszablonPodgladM, EdytujszablonPodgladP})
        a->setEnabled(zaznaczono && m_okna.raport);
}

void TFormSlownikDrzew::PodgladObiektu() {
    const auto [obiekt, modul] = ObiektZeZbiorem(NumerWybranegoWiersza());
    if (!modul || !m_okna.raport)
        return;
    m_okna.raport->PodgladZZestawem(*modul, *obiekt, obiekt->ID, ButtonPodglad->text());
}

void TFormSlownikDrzew::EdytujszablonPodgld1Click() {
    KWModulItem* modul = ObiektZeZbiorem(NumerWybranegoWiersza()).second;
    if (!modul || !m_okna.raport)
        return;
    m_okna.raport->EdytujZestawPodgladu(*modul, ButtonPodglad->text());
}
