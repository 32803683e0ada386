#include "model/PamiecKluczy.h"

#include "model/ListaWlasna.h"
#include "model/Obiekt.h"

#include <algorithm>

namespace {
// A handful of attributes is sorted by in a session; the oldest keys give way beyond that.
constexpr size_t kNajwiecejKluczy = 8;
} // namespace

quint64 PamiecKluczy::wersjaWartosci(int numer) const {
    return std::max(m_wersjaWszystkich, m_wersjeWartosci.value(numer, 0));
}

const std::vector<qint64>* PamiecKluczy::Rangi(int numer, const QString& podpis) const {
    for (const Klucz& klucz : m_klucze)
        if (klucz.numer == numer && klucz.podpis == podpis &&
            klucz.wersjaWartosci == wersjaWartosci(numer))
            return &klucz.rangi;
    return nullptr;
}

void PamiecKluczy::Zapamietaj(int numer, const QString& podpis, std::vector<qint64> rangi) {
    std::erase_if(m_klucze, [&](const Klucz& k) { return k.numer == numer; });
    if (m_klucze.size() >= kNajwiecejKluczy)
        m_klucze.erase(m_klucze.begin());
    m_klucze.push_back({numer, podpis, wersjaWartosci(numer), std::move(rangi)});
}

void PamiecKluczy::Sprawdz(quint64 wersjaListy, const std::vector<const TObiektPX*>& obiekty,
                           bool typy) {
    bool aktualne = wersjaListy == m_wersjaListy && m_kody.size() == obiekty.size();
    for (size_t i = 0; typy && aktualne && i < obiekty.size(); ++i)
        aktualne = obiekty[i]->KOD == m_kody[i];
    if (aktualne)
        return;
    m_klucze.clear();
    m_kody.clear();
    m_kody.reserve(obiekty.size());
    for (const TObiektPX* obiekt : obiekty)
        m_kody.push_back(obiekt->KOD);
    m_wersjaListy = wersjaListy;
}

void PamiecKluczy::Przestaw(const std::vector<int>& kolejnosc, quint64 nowaWersjaListy) {
    if (kolejnosc.size() != m_kody.size()) {
        Wyczysc();
        return;
    }
    std::vector<QString> kody(kolejnosc.size());
    for (size_t i = 0; i < kolejnosc.size(); ++i)
        kody[i] = std::move(m_kody[static_cast<size_t>(kolejnosc[i])]);
    m_kody = std::move(kody);
    std::vector<qint64> rangi(kolejnosc.size());
    for (Klucz& klucz : m_klucze) {
        for (size_t i = 0; i < kolejnosc.size(); ++i)
            rangi[i] = klucz.rangi[static_cast<size_t>(kolejnosc[i])];
        std::swap(rangi, klucz.rangi);
    }
    m_wersjaListy = nowaWersjaListy;
}

void PamiecKluczy::ZmienionoWartosci(int numer) {
    // Nothing kept, nothing to drop: a load setting millions of values pays nothing here.
    if (m_klucze.empty())
        return;
    if (numer == -1)
        m_wersjaWszystkich = ListaWlasnaDetail::NowaWersja();
    else
        m_wersjeWartosci.insert(numer, ListaWlasnaDetail::NowaWersja());
}

void PamiecKluczy::Wyczysc() {
    m_klucze.clear();
    m_kody.clear();
    m_wersjaListy = 0;
}
