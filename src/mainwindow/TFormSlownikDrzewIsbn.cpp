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
        interakcja().PokazOstrzezenie(QStringLiteral(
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
    // The book found, new or the one that had its ISBN already, is selected in sight: a search
    // that does not choose it gives way to the whole type.
    if (wynik.duplikat) {
        interakcja().PokazOstrzezenie(
            QStringLiteral("W wybranym module jest już pozycja o podanym numerze ISBN!"));
        OdswiezPoZmianie(Zmiana::NowyWpis, numer);
    } else {
        gBaza->OznaczZmiany();
        OdswiezPoZmianie(Zmiana::NowyWpis, numer, modul->Code);
        OdswiezTytul();
    }
}
