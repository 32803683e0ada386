// The program's entry point: the application object, the environment it was started in, the
// windows of the program (each made once and kept for the run), then the event loop.
#include "editing/Malowanie.h"
#include "editing/TEdytorObiektowForm.h"
#include "editing/TFormDMonety.h"
#include "editing/TFormEdycjaZestawu.h"
#include "editing/TFormPwiekszenie.h"
#include "editing/TFormSkanuj.h"
#include "editing/TFormSlownikWybor.h"
#include "editing/TFormZestawyParametrow.h"
#include "editing/TFormZnajdzZdjecie.h"
#include "genealogy/gui/TFormListaOsobGQ.h"
#include "import/TFormImportCSV.h"
#include "mainwindow/TFormKonfiguratorNarzedzi.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "mainwindow/TFormSzukajOsoby.h"
#include "mainwindow/TFormUstawieniaProgramu.h"
#include "online/TBackupOnlineForm.h"
#include "online/TFormEisbn.h"
#include "online/TOKRightDlg.h"
#include "platform/Interakcja.h"
#include "platform/PostepWczytywania.h"
#include "platform/Srodowisko.h"
#include "platform/gui/Aplikacja.h"
#include "platform/gui/TFormWczytywanieDanych.h"
#include "reports/TFormCreateWydruk.h"
#include "reports/TFormRaportListaObiektow.h"
#include "reports/TFormRaportStatystykaMonety.h"
#include "reports/TFormSortujOsoby.h"
#include "reports/TfrmPreview.h"

#include <QPainter>
#include <exception>
#include <memory>

namespace {

// The windows the main window hands work to. They live as long as the main window, which is
// made before them: its constructor reads the settings, which their constructors may use.
struct OknaStartowe {
    std::unique_ptr<TfrmPreview> podglad;
    std::unique_ptr<TFormCreateWydruk> wydruk;
    std::unique_ptr<TFormRaportListaObiektow> raport;
    // Modal over the main window, as the report dialog.
    std::unique_ptr<TFormRaportStatystykaMonety> statystyka;
    // The set editor of the report dialog's "Edytuj ..." and of both previews.
    std::unique_ptr<TFormEdycjaZestawu> zestawy;
    std::unique_ptr<TFormDMonety> edytor;
    // A tool window of the editor: usable beside it while the editor blocks everything else.
    std::unique_ptr<TFormSkanuj> skan;
    std::unique_ptr<TFormSlownikWybor> slownik;
    std::unique_ptr<TEdytorObiektowForm> edytorZbiorow;
    std::unique_ptr<TFormZestawyParametrow> slowniki;
    // Children of the main window: the search dialog stays above it while the user works.
    std::unique_ptr<TFormSzukajOsoby> szukaj;
    std::unique_ptr<TFormSortujOsoby> sortuj;
    std::unique_ptr<TFormImportCSV> import;
    std::unique_ptr<TOKRightDlg> kontoKopii;
    std::unique_ptr<TBackupOnlineForm> kopia;
    std::unique_ptr<TFormEisbn> eisbn;
    // Ready for a caller that links entries to persons of a genealogy file; no command opens it.
    std::unique_ptr<TFormListaOsobGQ> osobyGenealogii;
    // Made after the main window: they read the settings and the tools it has read.
    std::unique_ptr<TFormUstawieniaProgramu> ustawienia;
    std::unique_ptr<TFormKonfiguratorNarzedzi> narzedzia;
    // Shown over the editor or the main window, whose children they become: made after both,
    // so that they go first.
    std::unique_ptr<TFormZnajdzZdjecie> znajdzZdjecie;
    std::unique_ptr<TFormPwiekszenie> przegladarka;
};

// A failure while the windows are made ends the program, with the reason shown when there is
// one.
int NieUruchomiono(const QString& powod) {
    interakcja().PokazOstrzezenie(
        powod.isEmpty() ? QStringLiteral("Program nie może zostać uruchomiony.")
                        : QStringLiteral("Program nie może zostać uruchomiony:\n\n%1").arg(powod));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    AplikacjaTessaro aplikacja(argc, argv);
    UstawSrodowisko(std::make_unique<SrodowiskoSystemowe>(argc, argv));

    // The windows below hold pointers into one another: they are destroyed in reverse order of
    // making, the main window last.
    std::unique_ptr<TFormSlownikDrzew> oknoGlowne;
    OknaStartowe okna;
    try {
        TFormSlownikDrzew::BlokujFolderDanych = true;
        oknoGlowne = std::make_unique<TFormSlownikDrzew>();
        // Another window has this catalogue open, and has been asked to come forward: this
        // start opens nothing that could write over its work.
        if (oknoGlowne->FolderUzywany)
            return 0;
        okna.podglad = std::make_unique<TfrmPreview>();
        okna.wydruk = std::make_unique<TFormCreateWydruk>(*okna.podglad);
        // Modal over the main window, never above everything: the preview and the dialogs it
        // opens must come over it.
        okna.raport = std::make_unique<TFormRaportListaObiektow>(oknoGlowne.get());
        okna.raport->UstawWydruk(okna.wydruk.get());
        okna.statystyka =
            std::make_unique<TFormRaportStatystykaMonety>(okna.wydruk.get(), oknoGlowne.get());
        okna.zestawy = std::make_unique<TFormEdycjaZestawu>(oknoGlowne.get());
        okna.raport->UstawEdytorZestawow(okna.zestawy.get());
        okna.edytor = std::make_unique<TFormDMonety>();
        okna.edytor->UstawOknoGlowne(oknoGlowne.get());
        okna.edytor->UstawOknoRaportu(okna.raport.get());
        // Modal over the window that calls them, as the entry editor is over the main window.
        okna.slownik = std::make_unique<TFormSlownikWybor>(okna.edytor.get());
        okna.edytor->UstawOknoSlownika(okna.slownik.get());
        okna.skan = std::make_unique<TFormSkanuj>(okna.edytor.get());
        okna.edytor->UstawOknoSkanu(okna.skan.get());
        okna.edytorZbiorow = std::make_unique<TEdytorObiektowForm>(oknoGlowne.get());
        okna.slowniki = std::make_unique<TFormZestawyParametrow>(oknoGlowne.get());
        okna.szukaj = std::make_unique<TFormSzukajOsoby>(oknoGlowne.get());
        okna.sortuj = std::make_unique<TFormSortujOsoby>(oknoGlowne.get());
        okna.raport->UstawSortowanie(okna.sortuj.get());
        okna.import = std::make_unique<TFormImportCSV>(oknoGlowne.get());
        okna.kontoKopii = std::make_unique<TOKRightDlg>(oknoGlowne.get());
        okna.kopia = std::make_unique<TBackupOnlineForm>(okna.kontoKopii.get(), oknoGlowne.get());
        okna.eisbn = std::make_unique<TFormEisbn>(oknoGlowne.get());
        okna.ustawienia = std::make_unique<TFormUstawieniaProgramu>(oknoGlowne.get());
        okna.narzedzia = std::make_unique<TFormKonfiguratorNarzedzi>(oknoGlowne.get());
        okna.znajdzZdjecie = std::make_unique<TFormZnajdzZdjecie>();
        okna.edytor->UstawOknoZnajdzZdjecie(okna.znajdzZdjecie.get());
        okna.przegladarka = std::make_unique<TFormPwiekszenie>();
        okna.edytor->UstawPrzegladarke(okna.przegladarka.get());
        OknaProgramu oknaProgramu{okna.raport.get(),        okna.wydruk.get(),   okna.edytor.get(),
                                  okna.edytorZbiorow.get(), okna.slowniki.get(), okna.szukaj.get(),
                                  okna.sortuj.get(),        okna.import.get(),   okna.kopia.get(),
                                  okna.statystyka.get()};
        oknaProgramu.wyszukajKsiazke = [&okna] {
            return okna.eisbn->WyszukajKsiazke();
        };
        oknaProgramu.ustawienia = okna.ustawienia.get();
        oknaProgramu.narzedzia = okna.narzedzia.get();
        oknaProgramu.znajdzZdjecie = okna.znajdzZdjecie.get();
        oknaProgramu.przegladarka = okna.przegladarka.get();
        oknoGlowne->UstawOkna(oknaProgramu);
        UstawMalarzaZdjec([](QImage& obraz, const QString& plik) {
            QPainter p(&obraz);
            RysujPodgladZdjecia(p, obraz.rect(), 15, true, plik, 0x00FFFFFF, false, true, true);
        });
        okna.osobyGenealogii = std::make_unique<TFormListaOsobGQ>(oknoGlowne.get());
        auto wczytywanie = std::make_unique<TFormWczytywanieDanych>(oknoGlowne.get());
        UstawPostepWczytywania(std::move(wczytywanie));
    } catch (const std::exception& e) {
        return NieUruchomiono(QString::fromUtf8(e.what()));
    } catch (...) {
        return NieUruchomiono(QString());
    }
    oknoGlowne->show();
    const int wynik = AplikacjaTessaro::exec();
    UstawPostepWczytywania(nullptr);
    return wynik;
}
