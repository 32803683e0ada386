#pragma once

#include <QByteArray>
#include <QString>

// ANSEL (ANSI Z39.47) with the GEDCOM additions: the 8-bit encoding GEDCOM 5.5 names first.
// Its combining marks stand before the letter they belong to, Unicode's after it; the text is
// given in the composed form, so that "o" with an acute accent is the one letter "ó".
QString AnselNaTekst(const QByteArray& bajty);
