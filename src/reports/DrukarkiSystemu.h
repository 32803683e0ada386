#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;

// The printers the system has, asked for at the moment of printing: a printer added while the
// program runs is seen, and a queue with no system default is still a printer.
struct DrukarkiSystemu {
    QStringList nazwy;
    QString domyslna; // empty when the system names none
};

DrukarkiSystemu DrukarkiTeraz();
// Tests give their own printers; an empty function brings back the system's.
void UstawZrodloDrukarek(std::function<DrukarkiSystemu()> zrodlo);

// The printer a print goes to without asking: the one chosen before while it still exists, else
// the system's default, else the only printer there is. Empty when there is none, or when there
// are several and none is the default, so the user must choose.
QString DrukarkaBezPytania(const DrukarkiSystemu& drukarki, const QString& wybrana);

// The printer the user last confirmed in the printer set-up; empty until then. The printer's own
// name does not say this: Qt names the first printer there is, and the system's default of the
// start may have stopped being the default since.
QString WybranaDrukarka();
void ZapamietajWybranaDrukarke(const QString& nazwa);

// Makes `drukarka` print to a printer that exists now: as above (with the printer the user chose),
// or by the user's choice in the printer set-up. False (and said) when there is no printer at all
// or the choice was cancelled.
bool PrzygotujDrukarke(QPrinter& drukarka);
