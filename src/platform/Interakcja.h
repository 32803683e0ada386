#pragma once

#include <QString>

#include <memory>

// Everything the program says to the user or asks of them goes through here, so that the
// catalogue can report without knowing about windows and tests can read what was said.
class Interakcja {
public:
    virtual ~Interakcja() = default;
    // A message with an OK button.
    virtual void PokazKomunikat(const QString& tekst) = 0;
};

// The installed implementation; until the window layer installs its own, messages go to the
// program's log.
Interakcja& interakcja();
void UstawInterakcje(std::unique_ptr<Interakcja> nowa);
