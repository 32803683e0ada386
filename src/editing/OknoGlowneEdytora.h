#pragma once

// What the entry editor asks of the main window, which implements it: the editor lives in a
// lower layer and never includes the main window's headers.
class OknoGlowneEdytora {
public:
    virtual ~OknoGlowneEdytora() = default;
    // Selects the entry of this number in the list (the editor moved to it).
    virtual void ZaznaczObiekt(int numer) = 0;
    // The caption with its modified mark (an entry was saved).
    virtual void OdswiezTytul() = 0;
};
