#include "model/ObStat.h"

#include <algorithm>

void TObStat::DodajObiekt(int numer) {
    NumeryObiektow.push_back(numer);
}

void TObStat::DodajDoSumy(int atrybut, double kwota) {
    const auto it = std::find(AtrybutyCen.cbegin(), AtrybutyCen.cend(), atrybut);
    if (it == AtrybutyCen.cend()) {
        AtrybutyCen.push_back(atrybut);
        SumyCen.push_back(kwota);
        return;
    }
    SumyCen[static_cast<size_t>(it - AtrybutyCen.cbegin())] += kwota;
}

double TObStat::SumaAtrybutu(int atrybut) const {
    const auto it = std::find(AtrybutyCen.cbegin(), AtrybutyCen.cend(), atrybut);
    return it == AtrybutyCen.cend() ? 0.0 : SumyCen[static_cast<size_t>(it - AtrybutyCen.cbegin())];
}
