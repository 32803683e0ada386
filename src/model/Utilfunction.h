#pragma once

#include <QString>
#include <QStringList>

// Small program-wide helpers: GUID texts, file names, joining texts, partial dates, text to
// HTML, splitting a delimited line, file sizes.

// A new GUID: 32 upper-case hexadecimal digits in groups 8-4-4-4-12, in braces (38 characters)
// or, with `bezNawiasow`, without them (36). Entries and collection types are named without
// braces, the database and new media files with them.
QString NowyGuid(bool bezNawiasow);

// Every \ / : * ? " < > | and every control character (line breaks among them) becomes "_", so
// the text can be part of a file name; length kept.
QString BezpiecznaNazwaPliku(const QString& tekst);

// Blanks and control characters cut from both ends, lower case when asked, and each of
// & \ / : * ? " ' < > | . # replaced by "_".
QString OczyscNazwePliku(const QString& tekst, bool maleLitery);
// The text is already what OczyscNazwePliku would make of it.
bool PoprawnaNazwaPliku(const QString& tekst, bool maleLitery);

// The second text alone when the first is empty after trimming; the first alone when the second
// is empty; else the trimmed first, the separator and the second (never trimmed).
QString PolaczZSeparatorem(const QString& pierwszy, const QString& drugi, const QString& separator);

// The day number (days since 30-12-1899) of "yyyy", "MM-yyyy" or "dd-MM-yyyy"; a year counts as
// its 1 January, a month as its first day. -999999 when the text is no such date.
constexpr int BrakDnia = -999999;
int DataCzesciowaNaDzien(const QString& tekst);
bool PoprawnyDzien(int dzien);

// The text without the blanks and control characters at its ends.
QString PrzytnijSterujace(const QString& tekst);

// The text as a piece of HTML: the characters that mean markup escaped, line breaks as "<BR>",
// pairs of blanks as "&nbsp;".
QString TekstNaHTML(const QString& tekst);

// Splits one line of a delimited file into its fields (double quotes may enclose a field; two
// of them inside stand for one). `pola` is emptied first.
void PodzielPola(const QString& linia, QChar separator, QStringList& pola);

// The field that the double quote at `i` opens, up to its closing quote (two quotes inside stand
// for one); `i` is left past the closing quote, or at the end of a text that never closes it.
QString CzytajWCudzyslowie(QStringView tekst, qsizetype& i);

// The first character upper-cased (Polish rules) when `wielka` is set.
QString WielkaPierwszaLitera(const QString& tekst, bool wielka);

// File size in kilobytes, and the two 32-bit halves of the size in bytes; 0 for no file.
double RozmiarPlikuWKilobajtach(const QString& sciezka, quint32& rozmiarWysoki,
                                quint32& rozmiarNiski);
double RozmiarPlikuWMegabajtach(const QString& sciezka);

// A web address: begins with http://, ftp://, https:// or ftps://, in any letter case.
bool CzySciezkaURL(const QString& sciezka);

// Linking entries to persons of a genealogy file is offered by no edition.
bool EdycjaZPowiazaniemOsob();

// Today's date in the program's own format "dd-MM-yyyy", by the environment's clock.
QString DataDzisiejsza();

// What the user is told when the entry list has no number left for a new entry.
QString KomunikatBrakNumeru();
