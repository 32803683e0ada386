#pragma once

#include "platform/DokumentXML.h"

#include <cstring>

// The value of the element's attribute of that name, as the document holds it (UTF-8), or
// nullptr when the element has none.
inline const char* ZnajdzAtrybutSurowy(const AtrybutySuroweXML& atrybuty, const char* nazwa) {
    for (const AtrybutSurowyXML& a : atrybuty)
        if (std::strcmp(a.nazwa, nazwa) == 0)
            return a.wartosc;
    return nullptr;
}
