#pragma once

#include <QString>

// The data root and its folders: the database with its archive and media store, the thumbnail
// cache, the settings files of the collections and the generated pages.

// The thumbnail cache of the data root.
QString FolderMiniatur();

// Sets the folder globals from the root (which gets its "/" at the end) and creates every folder
// that is missing; false when one could not be made (the program runs on: saving reports it).
bool UtworzFolderyDanych(const QString& folderDanych);
