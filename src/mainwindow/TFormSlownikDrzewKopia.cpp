// The main window's cloud backup commands: the full copy, the restore of the database file and
// of media files, the media check after a restore, and the clean-up of the media store.

#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Multimedia.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/RodzajeDokumentow.h"
#include "model/Zmienneglobalne.h"
#include "online/Backuonlineapi.h"
#include "online/TBackupOnlineForm.h"
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"
#include "platform/PlikAtomowy.h"
#include "platform/gui/Dialogi.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProgressBar>

namespace {

QString FolderTymczasowyKopii() {
    return gFolderRaporty + QStringLiteral("Temp/");
}

QString KomunikatBrakFolderuMultimediow() {
    return QStringLiteral("Brak folderu na pliki multimedialne: ") + gFolderMultimedia;
}

QString PlikBazyDanych() {
    return gFolderBazyDanych + NazwaPlikuBazy();
}

// Every attached file of every entry in list order, photos first, then documents, with the bar
// advanced for each; `f` gets the local ones (not web links) by their full path. An unsafe store
// name resolves to nothing and is skipped: there is no file to read or to write.
template <typename F> void DlaKazdegoPliku(QProgressBar* pasek, F&& f) {
    int pozycja = 0;
    for (TObiektPX* obiekt : gBaza->Obiekty->Lista)
        for (auto* rekordy : {&obiekt->Zdjecia, &obiekt->Dokumenty})
            for (TPlikM& plik : *rekordy) {
                pasek->setValue(++pozycja);
                if (CzyAdresURL(plik))
                    continue;
                const QString sciezka = PelnaSciezkaPliku(plik, true);
                if (!sciezka.isEmpty())
                    f(plik, rekordy == &obiekt->Zdjecia, sciezka);
            }
}

} // namespace

QString TFormSlownikDrzew::KodProduktuKopii() {
    return gKodEdycji + u'S';
}

void TFormSlownikDrzew::zbudujMenuKopii(QMenu* plik, QMenu* importuj, QMenu* administracja) {
    auto dodaj = [this](QMenu* menu, QAction*& akcja, const char* nazwa, const QString& podpis,
                        auto&& obsluga) {
        akcja = menu->addAction(podpis);
        akcja->setObjectName(QLatin1StringView(nazwa));
        connect(akcja, &QAction::triggered, this, obsluga);
    };
    auto* kopia = new QMenu(QStringLiteral("Kopia danych"), plik);
    kopia->setObjectName(QStringLiteral("Kopiadanych1"));
    plik->insertMenu(administracja->menuAction(), kopia);
    dodaj(kopia, PenakopiadanychchmuraHalvanekopiaonline1,
          "PenakopiadanychchmuraHalvanekopiaonline1",
          QStringLiteral("Pełna kopia danych - chmura Halvane (kopia online)"),
          [this] { PenakopiadanychchmuraHalvanekopiaonline1Click(); });
    if (importuj) {
        QAction* pierwsza = importuj->actions().value(0);
        dodaj(importuj, plikdanychzpenejkopiidanych1, "plikdanychzpenejkopiidanych1",
              QStringLiteral("plik danych z pełnej kopii danych - chmura Halvane (Kopia Online)"),
              [this] { plikdanychzpenejkopiidanych1Click(); });
        dodaj(importuj, plikimultimedialnezpenejkopiionline1,
              "plikimultimedialnezpenejkopiionline1",
              QStringLiteral("pliki multimedialne z pełnej kopii danych - chmura Halvane (Kopia "
                             "Online)"),
              [this] { plikimultimedialnezpenejkopiionline1Click(true); });
        // The backup's items come first, apart from the other programs' imports.
        if (pierwsza) {
            importuj->removeAction(plikdanychzpenejkopiidanych1);
            importuj->removeAction(plikimultimedialnezpenejkopiionline1);
            importuj->insertAction(pierwsza, plikdanychzpenejkopiidanych1);
            importuj->insertAction(pierwsza, plikimultimedialnezpenejkopiionline1);
            importuj->insertSeparator(pierwsza);
        }
    }
    dodaj(administracja, UsuzbdneplikiwfolderzeMultimedia1, "UsuzbdneplikiwfolderzeMultimedia1",
          QStringLiteral("Usuń zbędne pliki w folderze Multimedia"),
          [this] { UsuzbdneplikiwfolderzeMultimedia1Click(); });
    // Without the backup window (tests of other parts) the items stay there, disabled.
    for (QMenu* menu : {plik, importuj, administracja})
        if (menu)
            connect(menu, &QMenu::aboutToShow, this, [this] {
                for (QAction* a :
                     {PenakopiadanychchmuraHalvanekopiaonline1, plikdanychzpenejkopiidanych1,
                      plikimultimedialnezpenejkopiionline1})
                    if (a)
                        a->setEnabled(m_okna.kopia != nullptr);
            });
}

void TFormSlownikDrzew::ustawPasekPlikow(int liczba) {
    AdvProgressPobierzPliki->setRange(0, std::max(liczba, 1));
    AdvProgressPobierzPliki->setValue(0);
    AdvProgressPobierzPliki->setFixedHeight(liczba > 100 ? 20 : 1);
}

void TFormSlownikDrzew::ukryjPasekPlikow() {
    AdvProgressPobierzPliki->setFixedHeight(1);
}

void TFormSlownikDrzew::PenakopiadanychchmuraHalvanekopiaonline1Click() {
    TBackupOnlineForm* okno = m_okna.kopia;
    if (!okno || !ZapiszDaneZPytaniem(false, true))
        return;
    bool zmieniono = false;
    {
        TWaitCursor klepsydra;
        okno->WczytajDaneKonta(gPlikKonfiguracji);
        okno->RozpocznijSesje(TBackupOnlineForm::TrybKopia, KodProduktuKopii(),
                              FolderTymczasowyKopii(), gFolderMultimedia,
                              KomunikatBrakFolderuMultimediow(), false);
        const QString plikBazy = PlikBazyDanych();
        okno->UstawPlikDanych(plikBazy, QFileInfo(plikBazy).completeBaseName(), gBaza->GUID);
        ustawPasekPlikow(gBaza->LiczbaPlikow());
        DlaKazdegoPliku(AdvProgressPobierzPliki, [&](TPlikM& plik, bool zdjecie,
                                                     const QString& sciezka) {
            const QString hash = okno->DodajPlikMultimedialny(
                sciezka,
                (zdjecie ? QStringLiteral("Zdjęcie: ") : QStringLiteral("Dokument: ")) + plik.Nazwa,
                plik.Skrot);
            if (!hash.isEmpty() && hash != plik.Skrot) {
                plik.Skrot = hash;
                zmieniono = true;
            }
        });
        if (zmieniono)
            gBaza->OznaczZmiany();
    }
    if (zmieniono && !ZapiszDaneZPytaniem(false, true)) {
        ukryjPasekPlikow();
        return;
    }
    ukryjPasekPlikow();
    WykonajDialog(*okno);
}

void TFormSlownikDrzew::plikdanychzpenejkopiidanych1Click() {
    TBackupOnlineForm* okno = m_okna.kopia;
    if (!okno)
        return;
    // Asked now: the closing question after the restore would write these changes over it.
    if (gBaza->CzyZmodyfikowana() && !ZapiszDaneZPytaniem(true, false))
        return;
    okno->WczytajDaneKonta(gPlikKonfiguracji);
    okno->RozpocznijSesje(TBackupOnlineForm::TrybOdtworzDane, KodProduktuKopii(),
                          FolderTymczasowyKopii(), gFolderMultimedia,
                          KomunikatBrakFolderuMultimediow(), false);
    WykonajDialog(*okno);
    if (!okno->Odtworzono)
        return;
    const QString pobrany = okno->PlikTymczasowy;
    const QString plikBazy = PlikBazyDanych();
    QString blad;
    bool ok = true;
    if (!kopiaArchiwalna()) {
        ok = false;
        interakcja().PokazOstrzezenie(
            QStringLiteral("Nie można zrobić kopii archiwalnej pliku danych [%1] w folderze "
                           "[%2]. Dane z kopii online nie zostały wczytane.")
                .arg(plikBazy, gFolderArchiwum));
    } else if (!KopiujPlikAtomowo(pobrany, plikBazy, &blad)) {
        ok = false;
        interakcja().PokazOstrzezenie(
            QStringLiteral("Nie można zapisać pobranych danych w pliku [%1]: %2")
                .arg(plikBazy, blad));
    }
    QFile::remove(pobrany);
    if (!ok)
        return;
    // The new file is this program's own: nothing to ask about should anything still save.
    m_znanyPlik = stanPliku(plikBazy);
    // The catalogue in memory is the old one: nothing of it may be saved over the new file.
    gBaza->Obiekty->UstawZmodyfikowany(false);
    interakcja().PokazKomunikat(
        QStringLiteral("Dane zostały pobrane. Program zostanie zamknięty i ponownie uruchomiony."));
    ZamknijZRestartem(true);
}

void TFormSlownikDrzew::plikimultimedialnezpenejkopiionline1Click(bool zMenu) {
    TBackupOnlineForm* okno = m_okna.kopia;
    if (!okno)
        return;
    {
        TWaitCursor klepsydra;
        okno->WczytajDaneKonta(gPlikKonfiguracji);
        okno->RozpocznijSesje(TBackupOnlineForm::TrybOdtworzMultimedia, KodProduktuKopii(),
                              FolderTymczasowyKopii(), gFolderMultimedia,
                              KomunikatBrakFolderuMultimediow(), false);
        KolejkujPlikiDoOdtworzenia();
    }
    if (!zMenu)
        return;
    if (okno->LiczbaPlikowMultimedialnych() == 0) {
        interakcja().PokazKomunikat(
            QStringLiteral("Twoja zawartość plików multimedialnych nie uległa zmianie.\nNie ma "
                           "potrzeby odtwarzania ich z kopii online."));
        return;
    }
    okno->UstawPowiadomienie(
        [this](int zdarzenie, int rodzaj, TPlikM* wlasciciel, const QString& sciezka) {
            return PoOdtworzeniuPliku(zdarzenie, rodzaj, wlasciciel, sciezka);
        });
    WykonajDialog(*okno);
}

void TFormSlownikDrzew::KolejkujPlikiDoOdtworzenia() {
    TBackupOnlineForm* okno = m_okna.kopia;
    if (!okno)
        return;
    ustawPasekPlikow(gBaza->LiczbaPlikow());
    DlaKazdegoPliku(AdvProgressPobierzPliki,
                    [&](TPlikM& plik, bool zdjecie, const QString& sciezka) {
                        okno->DodajPlikDoOdtworzenia(1, &plik, sciezka,
                                                     (zdjecie ? QStringLiteral("Zdjęcie ID: ")
                                                              : QStringLiteral("Dokument ID: ")) +
                                                         plik.Nazwa,
                                                     plik.Skrot);
                    });
    ukryjPasekPlikow();
}

int TFormSlownikDrzew::PoOdtworzeniuPliku(int zdarzenie, int /*rodzaj*/, TPlikM* wlasciciel,
                                          const QString& sciezka) {
    if (zdarzenie == 1) {
        KolejkujPlikiDoOdtworzenia();
        return 1;
    }
    if (zdarzenie == 2) {
        // The store names a file by its last component, whichever separator the path uses.
        const QString nazwa = NazwaOstatniegoCzlonu(sciezka);
        if (wlasciciel && !nazwa.isEmpty()) {
            wlasciciel->Sciezka = u'#' + nazwa;
            gBaza->OznaczZmiany();
            OdswiezTytul();
        }
        return 1;
    }
    return 0;
}

void TFormSlownikDrzew::KontrolaMediowZKopiiOnline() {
    if (!m_okna.kopia)
        return;
    plikimultimedialnezpenejkopiionline1Click(false);
    if (m_okna.kopia->LiczbaPlikowMultimedialnych() == 0)
        return;
    if (interakcja().PytanieTakNieAnuluj(
            QStringLiteral("Uwaga"),
            QStringLiteral("Zawartość plików multimedialnych uległa zmianie.\nCzy chcesz wczytać "
                           "ją z kopii online?")) == OdpowiedzTNA::Tak)
        plikimultimedialnezpenejkopiionline1Click(true);
}

void TFormSlownikDrzew::UsuzbdneplikiwfolderzeMultimedia1Click() {
    if (gBaza->CzyZmodyfikowana()) {
        if (interakcja().PytanieTakNieAnuluj(
                QStringLiteral("Uwaga"),
                QStringLiteral("Aby skorzystać z tej funkcji należy zapisać dane. Czy zapisać dane "
                               "i kontynuować usuwanie zbędnych plików w folderze Multimedia?")) !=
            OdpowiedzTNA::Tak)
            return;
        if (!ZapiszDaneZPytaniem(false, true))
            return;
    }
    int liczba = 0;
    {
        TWaitCursor klepsydra;
        liczba = gBaza->UsunNieuzywanePliki(gFolderMultimedia);
    }
    interakcja().PokazKomunikat(
        QStringLiteral("Operacja została zakończona pomyślnie.\n\nLiczba usuniętych plików: %1")
            .arg(liczba));
}
