#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// One rank per text for sorting by a text attribute: a lower rank comes first, equal texts get
// equal ranks. The order is PorownajTeksty's: the Polish collation, case-sensitive; texts the
// collation calls equal (they differ only in characters it ignores) in the order of their UTF-16
// code units, so that different texts never tie. The ranks are dense: 0 for the first distinct
// text, 1 for the next, and so on.
std::vector<qint64> RangiTekstow(const std::vector<QString>& teksty);
