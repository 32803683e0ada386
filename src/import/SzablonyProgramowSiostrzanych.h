#pragma once

#include "import/SzablonImportu.h"

#include <QStringList>

// The collection types into which the coin program's and the home-library program's files are
// imported.
const SzablonImportu& SzablonMonet();
const SzablonImportu& SzablonKsiazek();

// The categories of those programs, in their order (the dictionary of "Kategoria").
QStringList KategorieMonet();
QStringList KategorieKsiazek();
