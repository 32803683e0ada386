#pragma once

#include <QString>
#include <QStringList>

// The program's own help: HTML pages in the program folder's "help/", the main page for F1 and
// one page for each window with a "Pomoc" button. Help never opens a web address: the maker's
// help site is not something every installation can reach.
namespace StronaPomocy {
inline constexpr char Glowna[] = "index.html"; // F1, "Pomoc (on-line)"
inline constexpr char Wpisy[] = "wpisy.html";  // "Pomoc" under the list, entry editor
inline constexpr char EdytorZbiorow[] = "edytor-zbiorow.html";
inline constexpr char EdycjaPola[] = "edycja-pola.html";
inline constexpr char ImportCSV[] = "import-csv.html";
inline constexpr char ImportMonet[] = "import-monet.html";
inline constexpr char ImportBiblioteki[] = "import-biblioteki.html";
inline constexpr char ImportDomowy[] = "import-domowy.html";
inline constexpr char Eksport[] = "eksport.html";
} // namespace StronaPomocy

// Every page above, so that one check can find each of them installed.
QStringList WszystkieStronyPomocy();

// The page's path in the program folder.
QString SciezkaPomocy(const char* strona);

// Opens the page in the user's browser, saying so when nothing can open it.
void OtworzPomoc(const char* strona);
