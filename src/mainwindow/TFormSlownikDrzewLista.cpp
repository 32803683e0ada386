// The entry list and its tiles. (Being written: this file is replaced by the list's part.)
#include "mainwindow/TFormSlownikDrzew.h"

void TFormSlownikDrzew::zbudujListe() {}
void TFormSlownikDrzew::OdswiezListeObiektow(int, bool) {}
void TFormSlownikDrzew::ZaznaczObiekt(int) {}
void TFormSlownikDrzew::UstawWidokListy() {}
void TFormSlownikDrzew::UstawOdstepyKafelkow() {}
void TFormSlownikDrzew::SBLVListaClick(int) {}
void TFormSlownikDrzew::ListViewOsobySelectItem() {}
QList<int> TFormSlownikDrzew::ZaznaczoneNumery() const { return {}; }
