#pragma once

#include <memory>
#include <span>

class KWBaza;
class KWModulItem;

// The fixed templates from which the imports of the sibling programs build their collection
// types. A template is constant data: a header and rows, applied in order.

// Where a row goes in the type's attribute list. The running position starts at 2, right after
// ID and Nazwa.
enum class MiejsceWiersza {
    Pozycja,         // at the running position, which moves on by one
    NaKoncu,         // appended to the list as it is at that moment
    TylkoKod,        // a built-in attribute: only its import keys are set
    TylkoKodPozycja, // the same, and the running position moves on as if the row took it
};

// A row: the number (kNastepnyNumer: the type's next attribute number), group, name, type code,
// import code, import price ("TAK" or empty) and the flags of the definition it makes. Texts are
// UTF-8; nullptr stands for "".
struct WierszSzablonu {
    static constexpr int kNastepnyNumer = -1;
    int Numer;
    const char* Grupa;
    const char* Nazwa;
    const char* Typ;
    const char* KodImportu;
    const char* CenaImportu;
    int Lookup;
    int Dictionary;
    MiejsceWiersza Miejsce;
    // The first values of the definition's dictionary.
    std::span<const char* const> Slownik = {};
    int OnList = 0;
    bool SubTitle = false;
};

struct SzablonImportu {
    const char* Nazwa;
    const char* NazwaPojedyncza;
    const char* Kod;
    // Added to the next attribute number after the built-in attributes, before the rows.
    int PodniesienieNumeru;
    std::span<const WierszSzablonu> Wiersze;
    int Countable = 2;
    int Markable = 1;
    int Value = 1;
    int Buy = 1;
    int Sell = 1;
};

// A new collection type made from the template (a new identifier each time); not added to any
// database.
std::unique_ptr<KWModulItem> ZbudujZbiorZSzablonu(const SzablonImportu& szablon);

// The database's type of the template's code, used as it is; when there is none, one is built
// and appended to the database, and `dodano` is set.
KWModulItem* ZbiorImportu(KWBaza& baza, const SzablonImportu& szablon, bool& dodano);
