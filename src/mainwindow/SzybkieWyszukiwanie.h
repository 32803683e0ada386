#pragma once

#include <QString>
#include <QStringList>

// The modes of the quick search, as the items of its mode list.
enum TrybWyszukiwania { ZaczynaSieOd = 0, Zawiera = 1, DokladneWartosci = 2 };

// The words of the "all fields" search: runs of blanks and control characters separate words;
// a word that begins with a double quote runs to the closing one and keeps the blanks inside,
// a doubled quote inside standing for one. An unclosed quote runs to the end of the text.
// Empty words (a bare "") are dropped: they would match every entry or only empty values.
QStringList SlowaWyszukiwania(const QString& tekst);

// The pattern a text is searched with in a mode; a mode outside the list is read as "Zawiera".
QString WzorzecWyszukiwania(const QString& tekst, int tryb);

// A stored mode outside the list is read as "Zawiera".
int PoprawnyTrybWyszukiwania(int tryb);
