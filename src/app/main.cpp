// The program's entry point: the application object, the environment it was started in, the
// windows of the program (each made once and kept for the run), then the event loop.
#include "editing/TFormDMonety.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "platform/Interakcja.h"
#include "platform/PostepWczytywania.h"
#include "platform/Srodowisko.h"
#include "platform/gui/Aplikacja.h"
#include "platform/gui/TFormWczytywanieDanych.h"
#include "reports/TFormCreateWydruk.h"
#include "reports/TFormRaportListaObiektow.h"
#include "reports/TfrmPreview.h"

#include <exception>
#include <memory>

namespace {

// The windows the main window hands work to. They live as long as the main window, which is
// made first (the others may read the settings it has read).
struct OknaStartowe {
    std::unique_ptr<TfrmPreview> podglad;
    std::unique_ptr<TFormCreateWydruk> wydruk;
    std::unique_ptr<TFormRaportListaObiektow> raport;
    std::unique_ptr<TFormDMonety> edytor;
};

} // namespace

int main(int argc, char** argv) {
    AplikacjaTessaro aplikacja(argc, argv);
    UstawSrodowisko(std::make_unique<SrodowiskoSystemowe>(argc, argv));

    std::unique_ptr<TFormSlownikDrzew> oknoGlowne;
    OknaStartowe okna;
    try {
        okna.podglad = std::make_unique<TfrmPreview>();
        okna.wydruk = std::make_unique<TFormCreateWydruk>(*okna.podglad);
        okna.raport = std::make_unique<TFormRaportListaObiektow>();
        okna.edytor = std::make_unique<TFormDMonety>();
        oknoGlowne = std::make_unique<TFormSlownikDrzew>(
            OknaProgramu{okna.raport.get(), okna.wydruk.get(), okna.edytor.get()});
        okna.edytor->UstawOknoGlowne(oknoGlowne.get());
        auto wczytywanie = std::make_unique<TFormWczytywanieDanych>(oknoGlowne.get());
        UstawPostepWczytywania(std::move(wczytywanie));
    } catch (const std::exception& e) {
        // A failure while the windows are made ends the program, with the reason shown.
        interakcja().PokazKomunikat(
            QStringLiteral("Program nie może zostać uruchomiony:\n\n%1").arg(QString::fromUtf8(e.what())));
        return 1;
    }
    oknoGlowne->show();
    const int wynik = AplikacjaTessaro::exec();
    UstawPostepWczytywania(nullptr);
    return wynik;
}
