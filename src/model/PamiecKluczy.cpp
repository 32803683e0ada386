#include "model/PamiecKluczy.h"

#include "model/ListaWlasna.h"
#include "model/Obiekt.h"
#include "platform/Rownolegle.h"

#include <algorithm>
#include <array>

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

// Read on several threads: the entries lie scattered in memory, and reading 100 000 of them one
// after another is the dearest part of a check.
PamiecKluczy::AdresyKodow PamiecKluczy::Adresy(const std::vector<const TObiektPX*>& obiekty) {
    AdresyKodow adresy(obiekty.size());
    RownolegleKawalki(
        static_cast<qsizetype>(obiekty.size()), 4096, [&](qsizetype od, qsizetype doKonca) {
            for (auto i = static_cast<size_t>(od); i < static_cast<size_t>(doKonca); ++i)
                adresy[i] = Adres(obiekty[i]->KOD);
        });
    return adresy;
}

void PamiecKluczy::Sprawdz(quint64 wersjaListy, const std::vector<const TObiektPX*>& obiekty,
                           bool typy, const AdresyKodow& przeczytane) {
    bool aktualne = TejWersji(wersjaListy, obiekty.size());
    if (typy && aktualne) {
        // Entries of a type mostly share its code's text; another text of the same code is the
        // same type.
        const AdresyKodow adresy = Adresy(obiekty);
        for (size_t i = 0; aktualne && i < obiekty.size(); ++i) {
            const QString& kod = m_typy[m_kody[i]];
            aktualne = adresy[i] == Adres(kod) || obiekty[i]->KOD == kod;
        }
    }
    if (aktualne)
        return;
    m_klucze.clear();
    m_kody.assign(obiekty.size(), 0);
    m_typy.clear();
    AdresyKodow wlasne;
    if (przeczytane.size() != obiekty.size())
        wlasne = Adresy(obiekty);
    const AdresyKodow& adresy = wlasne.empty() ? przeczytane : wlasne;
    // The texts met so far with their types: nearly every entry is told by its text's address,
    // found at once by the address in a small table (entries of several types come mixed, so a
    // walk over the texts met would guess wrong at nearly every entry).
    struct Znany {
        AdresKodu adres;
        quint32 typ = 0;
    };
    std::array<Znany, 64> znane{};
    const auto miejsce = [&](const AdresKodu& adres) -> Znany& {
        return znane[(reinterpret_cast<quintptr>(adres.dane) >> 4) % znane.size()];
    };
    for (size_t i = 0; i < obiekty.size(); ++i) {
        Znany& znany = miejsce(adresy[i]);
        if (znany.adres == adresy[i] && adresy[i].dane) {
            m_kody[i] = znany.typ;
            continue;
        }
        const QString& kod = obiekty[i]->KOD;
        const auto typ =
            static_cast<size_t>(std::find(m_typy.begin(), m_typy.end(), kod) - m_typy.begin());
        if (typ == m_typy.size())
            m_typy.push_back(kod);
        m_kody[i] = static_cast<quint32>(typ);
        znany = {adresy[i], m_kody[i]};
    }
    m_wersjaListy = wersjaListy;
}

void PamiecKluczy::Przestaw(const std::vector<int>& kolejnosc, quint64 nowaWersjaListy) {
    if (kolejnosc.size() != m_kody.size()) {
        Wyczysc();
        return;
    }
    std::vector<quint32> kody(kolejnosc.size());
    for (size_t i = 0; i < kolejnosc.size(); ++i)
        kody[i] = m_kody[static_cast<size_t>(kolejnosc[i])];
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
    m_typy.clear();
    m_wersjaListy = 0;
}
