#pragma once

#include <QLocale>
#include <QString>

// The program speaks Polish whatever the machine's locale is: letter case and the order of texts
// follow Polish rules, so that a list sorted here sorts the same on every machine and "ł" sits
// after "l", not after "z".

// The Polish locale (Poland).
const QLocale& PolskaLokalizacja();

QString WielkieLitery(const QString& tekst);
QString MaleLitery(const QString& tekst);

// Polish collation, letter case ignored (as lists of names are sorted for the user): negative,
// 0 or positive.
int PorownajBezWielkosciLiter(const QString& a, const QString& b);
// Polish collation with letter case deciding between otherwise equal texts.
int PorownajTeksty(const QString& a, const QString& b);
// Equal apart from letter case (full case folding, not collation: "e" and "ę" differ).
bool RowneBezWielkosciLiter(const QString& a, const QString& b);
