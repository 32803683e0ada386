#pragma once

#include <QString>
#include <QStringList>

class KWModulItem;
class UTILStrStrList;

// The attribute set the details page shows, keys "1000_7" (order number from 1000, "_", the
// attribute number as stored) so that key order is the set's order. Entries without a code
// take no order number. A set the file has no section for stands for every attribute.
void WczytajZestawAtrybutow(const QString& nazwa, const KWModulItem& modul, UTILStrStrList& zestaw);

// The names of the pane's set combo in the file's order, "*" first unless the file lists it,
// and the index of `wybrany` (compared exactly), 0 when it is not there.
QStringList ZestawyPanelu(const QString& kod, const QString& wybrany, int& indeks);
