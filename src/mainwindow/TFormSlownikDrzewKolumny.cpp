// The list's columns. (Being written.)
#include "mainwindow/TFormSlownikDrzew.h"

void TFormSlownikDrzew::ZastosujUkladKolumn(const QString&, const QString&, bool) {}
void TFormSlownikDrzew::ZapiszUkladKolumn(const QString&, const QString&) {}
void TFormSlownikDrzew::ZmienUkladKolumn(const QString&) {}
void TFormSlownikDrzew::WypelnijMenuUkladow(QMenu*) {}
void TFormSlownikDrzew::ListViewOsobyColumnClick(int) {}
void TFormSlownikDrzew::ListViewOsobyColumnDragged() {}
