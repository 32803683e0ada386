// The main window's pictures: the web picture search for the selected entry and the details
// pane's picture links in the viewer.
#include "editing/TFormPwiekszenie.h"
#include "editing/TFormZnajdzZdjecie.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Multimedia.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "platform/Powloka.h"

void TFormSlownikDrzew::Znajdzdjcie1Click() {
    if (!m_okna.znajdzZdjecie || !gBaza)
        return;
    const int numer = NumerWybranegoWiersza();
    TObiektPX* obiekt = numer < 0 ? nullptr : gBaza->Obiekty->ZnajdzObiekt(numer);
    if (!obiekt)
        return;
    const KWModulItem* modul = gBaza->ZnajdzModul(obiekt->KOD);
    QString fraza = obiekt->WartoscWyswietlana(1);
    if (modul)
        fraza += u'+' + modul->NameSingle;
    m_okna.znajdzZdjecie->UstawFrazeWyszukiwania(fraza, &obiekt->Zdjecia, CzyKodKsiazki(modul));
    m_okna.znajdzZdjecie->Pokaz(this);
    if (!m_okna.znajdzZdjecie->WstawionoZdjecie)
        return;
    OdswiezWidokListy();
    // The page of the entry is built again now: the selection did not change, so nothing else
    // would show the new picture until the next refresh.
    PokazSzczegoly();
    gBaza->OznaczZmiany();
    OdswiezTytul();
}

void TFormSlownikDrzew::PokazZdjecieSzczegolow(const QString& sciezka) {
    const TObiektPX* obiekt =
        gBaza && NumerWybranego >= 0 ? gBaza->Obiekty->ZnajdzObiekt(NumerWybranego) : nullptr;
    QString nazwa;
    if (obiekt)
        for (const TPlikM& zdjecie : obiekt->Zdjecia)
            if (PelnaSciezkaPliku(zdjecie, true).compare(sciezka, Qt::CaseInsensitive) == 0) {
                nazwa = zdjecie.Nazwa;
                break;
            }
    if (obiekt && m_okna.przegladarka) {
        QStringList sciezki;
        int biezace = -1;
        for (const TPlikM& zdjecie : obiekt->Zdjecia) {
            sciezki << PelnaSciezkaPliku(zdjecie, true);
            if (biezace < 0 && sciezki.last().compare(sciezka, Qt::CaseInsensitive) == 0)
                biezace = int(sciezki.size()) - 1;
        }
        if (m_okna.przegladarka->PokazListe(sciezki, biezace, obiekt->WartoscSurowa(1), this))
            return;
    }
    OtworzNazwanyLubPowiedz(nazwa, sciezka);
}
