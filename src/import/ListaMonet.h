#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class KWBaza;
class TObiektyPX;

// The collector coin list carried by the program: one coin per line, fields separated by ";"
// (number, name, series, nominal, currency, metal, fineness, remarks, diameter or dimensions,
// weight, mintage, issue date "dd-mm-yyyy", finish, issue price, then the addresses of the
// obverse, the reverse and the description). A line of fewer than 14 fields is no coin.

constexpr int kMinimumPolMonety = 14;

// Splits a line: a field in double quotes may hold ";" and blanks, and a doubled quote in it
// stands for one; an unquoted field ends at ";" or at a blank (control characters count as
// blanks); ";;" gives an empty field. Fields missing at the end of a short line read as "".
QStringList PodzielLinieMonety(const QString& linia);

// The lines of the list embedded in the program.
QStringList LinieListyMonet();

// The list adds its coins to the type the coin program import builds: without it, or beside a
// collection of coins of another origin, the command refuses with the message below.
bool MoznaDodacMonety(const KWBaza& baza);
QString KomunikatBrakuZbioruMonet();

// A coin of the list that the pick dialog offers.
struct MonetaListy {
    QString Rok;
    QString Nominal;
    QString Nazwa;
    QString Seria;
    QString Numer;
};

// The coins of the lines that no entry carries as its external code yet, in list order.
QList<MonetaListy> MonetyDoWyboru(const QStringList& linie, const TObiektyPX& obiekty);

// Adds the coins of the chosen numbers that are not in the database yet, in list order, as new
// entries of "im_coin". Returns how many were added; `brakNumeru` is set when the entry numbers
// ran out (what was added stays).
int DodajMonetyZListy(KWBaza& baza, const QStringList& linie, const QList<int>& wybrane,
                      bool& brakNumeru);
