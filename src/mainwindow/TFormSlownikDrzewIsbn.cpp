// The "ISBN" button: a book found by the lookup becomes an entry of the book type shown.
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Obiekty.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"

void TFormSlownikDrzew::SpeedButtonISBNClick() {
    if (!m_okna.wyszukajKsiazke || !gBaza)
        return;
    const KWModulItem* modul = gBaza->ZnajdzModul(KodZbioru);
    if (!modul || !CzyZbiorKsiazek(*modul)) {
        interakcja().PokazKomunikat(QStringLiteral(
            "Dodawanie pozycji z systemu e-ISBN możliwe jest tylko do modułu Książki!"));
        return;
    }
    const std::optional<ZnalezionaKsiazka> ksiazka = m_okna.wyszukajKsiazke();
    if (!ksiazka)
        return;
    DodanieKsiazki wynik;
    {
        // The covers are downloaded.
        TWaitCursor klepsydra;
        wynik = DodajKsiazke(*gBaza->Obiekty, *modul, *ksiazka, DataDzisiejsza());
    }
    if (wynik.brakNumeru) {
        interakcja().PokazOstrzezenie(KomunikatBrakNumeru());
        return;
    }
    const int numer = wynik.obiekt->ID;
    if (wynik.duplikat) {
        interakcja().PokazKomunikat(
            QStringLiteral("W wybranym module jest już pozycja o podanym numerze ISBN!"));
    } else {
        const QString kod = modul->Code;
        gBaza->OznaczZmiany();
        gBaza->PrzeliczObiektyZbiorow();
        OdswiezNaglowek();
        OdswiezGrupowania(WezelZbioru(kod), true);
        OdswiezTytul();
    }
    OdswiezListeObiektow(numer, false);
}
