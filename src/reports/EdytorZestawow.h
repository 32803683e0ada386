#pragma once

#include <QString>
#include <cstdint>

class KWModulItem;

// The attribute-set editor as the report windows reach it. The editor lives with the entry
// editing windows, which build on the reports; the program hands it over at start-up.
class EdytorZestawow {
public:
    virtual ~EdytorZestawow() = default;

    // Prepares the editor for the sets of `modul`, on the set `nazwa`. Mode 1 is the opening
    // for one set a command asked for; mode 0 the opening from a set list.
    virtual void OtworzZestawyAtrybutow(std::uint8_t tryb, KWModulItem* modul, const QString& nazwa,
                                        int flaga = 1) = 0;
    // Makes sure the type has the set; false when its file could not be written (shown).
    virtual bool UtworzZestawAtrybutow(KWModulItem* modul, const QString& nazwa) = 0;
    // Shows the editor modally.
    virtual int PokazEdytorZestawow() = 0;
    // The set the editor ended on.
    virtual QString ZestawPoZamknieciu() const = 0;
};
