#pragma once

#include <QString>
#include <QStringList>

class TFormKonfiguratorNarzedzi;
class TFormRaportListaObiektow;

// "config.ini": the user's settings of the edition, read once at start-up into the settings
// variables and written back once when the main window closes.

// The data roots used so far: sorted, each once, kept in the file separated by "|".
QStringList FolderyZTekstu(const QString& tekst);
QString TekstFolderow(const QStringList& foldery);
void DodajFolder(QStringList& foldery, const QString& folder);

// Reads gPlikKonfiguracji into the variables (defaults where a key is missing or unreadable),
// promotes a pending new data root ("ProgramDataRoot_New") that names an existing folder, and
// gives the data roots used so far.
void WczytajUstawienia(QStringList& ostatnieFoldery);

// Gives the report dialog the detail-report options it keeps in the file. The dialog is made after
// the settings are read, so it gets them on the main window's first activation.
void WczytajOpcjeRaportu(TFormRaportListaObiektow& raport);

// Writes the variables back, with the width the details panel has now, the detail-report
// options and the external tools, in one write. False, with the reason in `blad`, when the file
// could not be written.
bool ZapiszUstawienia(const QStringList& ostatnieFoldery, int szerokoscSzczegolow,
                      TFormRaportListaObiektow* raport, const TFormKonfiguratorNarzedzi* narzedzia,
                      QString& blad);

// Records a data root for the next start ("ProgramDataRoot_New"); false when it could not be
// written.
bool ZapiszNowyFolderDanych(const QString& folder);
