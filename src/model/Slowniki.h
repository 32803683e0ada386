#pragma once

#include <QString>
#include <QStringList>

// The lines of an edited text: what the user ended with a line break, a trailing empty line
// after the last break not counted.
QStringList LinieTekstu(const QString& tekst);

// Stores the lines into the dictionary, which is emptied first: a line is appended as typed,
// blanks included, unless a value already stored equals it trimmed, letter case disregarded.
void ZapiszLinieSlownika(const QStringList& linie, QStringList& slownik);

// The lines sorted in Polish order without regard to letter case; of lines that compare equal
// the first in the text stays and the others are dropped.
QStringList SortujLinie(const QStringList& linie);
