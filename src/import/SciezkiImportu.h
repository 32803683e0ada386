#pragma once

#include <QString>

// A file named inside an imported file: "\" is read as a folder separator (files made on
// Windows), and a relative path is taken against the folder of the imported file. Web addresses
// and "" come back unchanged.
QString SciezkaZPlikuImportu(const QString& nazwa, const QString& folderPliku);
