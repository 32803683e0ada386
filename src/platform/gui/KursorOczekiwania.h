#pragma once

#include "platform/Klepsydra.h"

// The hourglass as the window system shows it: Qt's override cursor.
class KursorOczekiwania : public WskaznikZajetosci {
public:
    void Pokaz() override;
    void Ukryj() override;
};
