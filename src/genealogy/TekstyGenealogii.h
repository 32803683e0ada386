#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

// The text rules the genealogy files were written against. They differ from Qt's on purpose:
// dates, names and lines read from the files must split exactly where their writers split them.

// Cuts every character up to U+0020 (blanks and control characters) at both ends; Qt's trimmed()
// keeps control characters and cuts Unicode spaces instead.
QString Przytnij(const QString& tekst);
QStringView Przytnij(QStringView tekst);
QString PrzytnijPrawo(const QString& tekst);

// At most `dlugosc` characters from `pozycja` (0-based). A negative length gives an empty text,
// where QString::mid would give the whole rest.
QString Podtekst(const QString& tekst, qsizetype pozycja, qsizetype dlugosc);
QStringView Podtekst(QStringView tekst, qsizetype pozycja, qsizetype dlugosc);

// A whole number: an optional sign and decimal digits only, within 32 bits. The bytes are UTF-8,
// of which only ASCII can be a sign or a digit.
bool CzytajLiczbe(QStringView tekst, int& wynik);
bool CzytajLiczbe(std::string_view tekst, int& wynik);
bool CzyLiczba(QStringView tekst);

// A comma-delimited list as the files' writers read one: items end at a comma or a blank,
// double quotes group, and a comma at the very end adds an empty item.
QStringList RozdzielListe(const QString& tekst);

// The two texts with CR LF between them, or the one that is not empty.
QString Dolacz(const QString& a, const QString& b);
