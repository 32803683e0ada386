#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// Everything the program says to the user or asks of them through the system's standard
// windows goes through here, so that the catalogue can report without knowing about windows and
// tests can read what was said and script what is answered. The program's own dialogs are shown
// through WykonajDialog (platform/gui/Dialogi.h).

enum class OdpowiedzTNA { Tak, Nie, Anuluj };

class Interakcja {
public:
    virtual ~Interakcja() = default;
    // A message with an OK button and the information icon.
    virtual void PokazKomunikat(const QString& tekst) = 0;
    // A message that reports a failure (something could not be read, written, opened or
    // reached): the same box with the warning icon.
    virtual void PokazOstrzezenie(const QString& tekst);
    // An error message with its own title and the error icon.
    virtual void PokazBlad(const QString& tytul, const QString& tekst);
    // A Yes/No/Cancel message box with the given title ("Uwaga").
    virtual OdpowiedzTNA PytanieTakNieAnuluj(const QString& tytul, const QString& tekst);
    // A question answered by one of the buttons, captions in order: the index of the button
    // pressed, -1 when the box was closed otherwise.
    virtual int PytanieZPrzyciskami(const QString& tytul, const QString& tekst,
                                    const QStringList& przyciski);
    // File dialogs: "" (or an empty list) when the user cancels. The filter is in Qt's form
    // ("Obrazy (*.jpg *.png);;Wszystkie pliki (*)").
    virtual QString WybierzPlik(const QString& tytul, const QString& folder, const QString& filtr);
    virtual QStringList WybierzPliki(const QString& tytul, const QString& folder,
                                     const QString& filtr);
    virtual QString WybierzPlikDoZapisu(const QString& tytul, const QString& sciezka,
                                        const QString& filtr);
    // A save dialog that adds `rozszerzenie` (without the dot) to a name typed without one and
    // asks before overwriting that name.
    virtual QString WybierzPlikZapisu(const QString& tytul, const QString& sciezka,
                                      const QString& filtr, const QString& rozszerzenie);
    // The same with several filters, `indeksFiltra` (from 0) chosen when the dialog opens; on
    // return it holds the filter the user left chosen, which may decide the file's format.
    virtual QString WybierzPlikZapisuZFiltrem(const QString& tytul, const QString& sciezka,
                                              const QString& filtr, const QString& rozszerzenie,
                                              int& indeksFiltra);
    virtual QString WybierzFolder(const QString& tytul, const QString& folder);
    // A colour (0x00BBGGRR, red in the low byte); false when cancelled, the colour unchanged.
    virtual bool WybierzKolor(int& kolor);
};

// The installed implementation; until the window layer installs its own, messages go to the
// program's log and every question is answered as if cancelled.
Interakcja& interakcja();
void UstawInterakcje(std::unique_ptr<Interakcja> nowa);
