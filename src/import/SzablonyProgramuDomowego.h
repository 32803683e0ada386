#pragma once

#include "import/SzablonImportu.h"

#include <QString>
#include <span>

// The household program's eight modules: each is imported from its own export file into a
// collection type built from the module's fixed template.
struct ModulProgramuDomowego {
    const char* Slowo;  // the export file's base name and the file root's ID
    const char* Nazwa;  // the name in messages and the check box's caption
    const char* PoleId; // the record attribute holding the record's identifier
    const SzablonImportu& Szablon;
};

// In the order in which one run imports them.
std::span<const ModulProgramuDomowego> ModulyProgramuDomowego();
// The module of the word, or nullptr.
const ModulProgramuDomowego* ModulProgramuDomowegoSlowa(const QString& slowo);
