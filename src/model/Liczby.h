#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

// Numbers as the program reads and writes them in values: its own formats, whatever the locale
// of the machine: decimal comma (a point is accepted when reading), blank between thousands.

// Reads a number from a value. Blanks are ignored; the decimal separator may be "," or ".".
// With `ulamki`, a text with "/" is a fraction: "1/2", "1 1/2" (a whole part and a fraction,
// the sign of the whole part applying to both) or "2/3/4" (= 2 3/4). "inf", "nan" and numbers
// too large for a double are not numbers. False, with 0, when the text is no number.
bool TekstNaLiczbe(const QString& tekst, double& wartosc, bool ulamki);

// Reads a whole number (blanks ignored, an optional sign); false and the default otherwise,
// also for a number outside the range of int.
bool TekstNaLiczbeCalkowita(const QString& tekst, int& wartosc, int domyslna);

// The value of the leading digits of a text ("3 szt." is 3, "2,5" is 2), with an optional
// sign; 0 when there are none. Saturates at the limits of int instead of overflowing.
int WiodaceCyfry(const QString& tekst);

// A blank between every three digits of the whole part of a number text ("1234567,5" becomes
// "1 234 567,5"). A text that is not a number (a whole one in `calkowita` mode) is returned as
// it is.
QString GrupujCyfryTekstu(const QString& tekst, bool calkowita);

// The number with `miejsca` decimals (held within 0..kMaksMiejscDziesietnych), decimal comma and
// grouped thousands: "1 234,50".
constexpr int kMaksMiejscDziesietnych = 18;
QString FormatujLiczbe(double wartosc, int miejsca);
// The same followed by a blank and `dopisek` ("1 234,50 PLN"), made in one piece: amounts are
// shown in every list row.
QString FormatujLiczbe(double wartosc, int miejsca, QStringView dopisek);
// The number in as few digits as it needs (at most 15 significant), decimal comma, no grouping:
// "1234,5", "0,1", "1E+20".
QString FormatujOgolnie(double wartosc);
// The same with the whole part grouped as GrupujCyfryTekstu groups it: "1 234,5", "1E+20".
QString FormatujOgolniePogrupowane(double wartosc);

// -1, 0 or 1; two numbers are equal when they differ by at most 1e-12, or by 1e-12 of the
// smaller magnitude when that is more.
int PorownajRzeczywiste(double a, double b);
// One rank per number, for ordering many of them by PorownajRzeczywiste: a lower rank comes
// first, numbers of one rank are equal. The tolerance does not chain, so a rank is a run of
// numbers within the tolerance of the run's smallest. `rosnaco`, when given, gets the positions
// in ascending order of rank, those of one rank in the order they have: the stable order by the
// ranks, which making them gives nearly for nothing.
std::vector<qint64> RangiLiczb(std::span<const double> liczby, std::vector<int>* rosnaco = nullptr);

// A display text of a number read back (grouping blanks ignored, a trailing currency word left
// out; for a price everything after the last blank); 0 when it holds no number.
double LiczbaWyswietlana(QString tekst, bool cena = false);

// Compares two items of a list of display texts as numbers (blanks ignored, fractions allowed,
// a text that is no number counting as 0): -1, 0 or 1.
int PorownajLiczbowo(const QStringList& lista, int pierwszy, int drugi);

// Appends "label value" to a description: the text unchanged when the value is empty, label +
// value when the text is empty, else text + separator + label + value. In the new-line mode the
// first addition to a text of one line begins a new line instead of using the separator.
QString DopiszDoOpisu(const QString& tekst, const QString& separator, const QString& etykieta,
                      const QString& wartosc, bool nowaLinia = false);

// The text itself (where a menu caption is taken over).
QString KopiaTekstu(const QString& tekst);
