#pragma once

#include "platform/PlikZwykly.h"
#include "platform/RozstrzyganieKodowania.h"

#include <QString>
#include <QStringList>

class KWBaza;
class KWModulItem;
class TDM;

// The reader of the data files of the coin and home-library programs: XML whose root is
// "Baza" + the module word ("Monety" or "Ksiazki"), records "Obiekt" under "Obiekty". What a
// record gives is driven by the import codes of the target type's definitions.

// A price kept in hundredths as a money text: "12345" is "123,45"; "0" and a text that is no
// number give "".
QString CenaZGroszy(const QString& tekst);
// The condition grade 0..4 as "I".."V"; "" for any other number.
QString StopienRzymski(int stopien);

// The words an import's result ends with when its file was not read as it stands (an import
// reader's `dm.OstrzezeniaImportu`): "" when it was. With `wybrany`, the reading the user chose,
// whose line ends them, is told apart: a file read whole in it was read as it stands.
QString DopiskOstrzezenImportu(QStringList ostrzezenia,
                               std::optional<OdczytKodowania> wybrany = std::nullopt);

// The largest file taken: those programs' databases of many thousand records hold a few tens of
// megabytes.
constexpr qint64 kNajwiekszyPlikStarejBazy = kNajwiekszyPlikImportu;

// Reads the file into new entries of the type, appended to the database's entry list. The quantity
// option is 0..3 for coins (a coin without events: skipped, quantity 0, 1, 1 with the issue price
// and date as the purchase) and 0..1 for books (quantity 1 always, or only when "nastanie" is
// there). True when the file was read; false after a failure, which was shown to the user. Either
// way `dm.LiczbaDodanych` is the number of entries appended, `dm.OstrzezeniaImportu` what the file
// did not give as it stands, and the document is cleared.
bool ImportujStaraBaze(TDM& dm, KWBaza& baza, const KWModulItem& modul, const QString& plik,
                       const QString& slowo, bool monety, int opcja);
