#pragma once

#include "platform/PlikZwykly.h"

#include <QString>

class KWBaza;
class KWModulItem;
class TDM;

// The largest export file taken: the household program's exports of many thousand records hold a
// few tens of megabytes.
constexpr qint64 kNajwiekszyEksportDomowy = kNajwiekszyPlikImportu;

// The reader of the household program's export files: XML with the root "DatabasePX" (whose ID,
// when given, is the module word), the records as "Item" elements under "Records", their pictures
// and documents under "Pictures" and "Documents". A record's values come from the XML attributes
// named by the import codes of the type's definitions.

// Reads the file into new entries of the type (already in the database), appended to the
// database's entry list; `poleId` names the record attribute that links pictures and documents
// to their record. The dictionaries the module's root carries replace those of the type's
// definitions. True when the file was read; false after a failure, which was shown to the user.
// Either way `dm.LiczbaDodanych` is the number of entries appended, `dm.OstrzezeniaImportu` what
// the file did not give as it stands, and the document is cleared.
bool ImportujBazeZewnetrzna(TDM& dm, KWBaza& baza, KWModulItem& modul, const QString& plik,
                            const QString& slowo, const QString& poleId);
