#pragma once

#include <QString>

// Where the pictures of a genealogy file lie: names in the local cache of web pictures and the
// media folder beside the file.

// The cache file of a web picture: folder + MD5 of (genealogy file + address) + the address's
// extension. The extension is "." and 3 or 4 letters or digits after the last "\", ":" or "/";
// any other address (".pl/x" included, whose "extension" would name a folder) gives "".
QString NazwaWPamieciZdjec(const QString& folder, const QString& plikBazy, const QString& adres);

// "[#]\osoby\a.png" of the file /d/Rodzina/drzewo.kw8 is /d/Rodzina/multimedia/osoby/a.png;
// backslashes become slashes. "" when the path would leave the media folder (".." in it); any
// path without the marker comes back as it is.
QString SciezkaMultimediow(const QString& plikBazy, const QString& sciezka);
