#pragma once

#include <QString>
#include <memory>

class PlikIni;

// The program's own settings store outside the data root: the Windows program kept them in its
// registry branch, here they live in one INI file in the maker's folder, shared by every
// edition as the registry branch was. It holds the sort keys of each collection type.

// gFolderProducenta + "Tessaro.ini"; empty while the maker's folder is not known, so that
// nothing lands in the working folder.
QString PlikRejestru();
// The store read from its file; nullptr while the maker's folder is not known.
std::unique_ptr<PlikIni> OtworzRejestr();

// A name that stands in a "[...]" header line and reads back from it: blanks at the ends cut
// (the INI reader cuts them anyway), every "]", carriage return and line feed turned into "_",
// and a leading ";" or "[" too, since other readers take such a line for a comment or end the
// name at its first "]". Names that differ only there come out equal and share a section.
QString BezpiecznaNazwaSekcji(const QString& nazwa);

// "sort_" + the type code made safe as a file name and as a section name.
QString SekcjaSortowania(const QString& kodZbioru);
