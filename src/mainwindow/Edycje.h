#pragma once

#include <QList>
#include <QString>

// The edition is chosen once, from the executable's base name (the editions are symlinks to one
// program): it sets the title, the settings and data subfolder, the edition code, the template a
// themed edition starts from and which import commands are offered.

// The Tags of the import commands of the File menu that an edition may hide.
inline constexpr int kImportyEdycji[] = {2, 3, 4, 20};

// Fills the edition globals (gTytulProgramu, gPodfolderProgramu, gKodEdycji, gJednaEdycja,
// gSzablonEdycji, gAdresSklepu, gAdresPomocy) from gNazwaExe, which becomes "Tessaro" in the
// general edition. Returns the Tags of the import commands to show.
QList<int> UstalEdycje();

// The edition's names as the build and the installation make them (Tessaro and its symlinks).
QList<QString> NazwyEdycji();
