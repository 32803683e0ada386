/*
 * Builds report content by appending blocks to the container's list. Text runs and pictures go
 * through akapit(), which picks or starts the paragraph they join, while whole paragraphs and
 * tables are pushed directly. The two bulk setters at the end rewrite blocks already in the list,
 * so content added after them keeps its own style and size.
 */
#include "reports/DokumentRaportu.h"

AkapitRaportu& TrescRaportu::akapit(int stylAkapitu) {
    if (stylAkapitu < 0 && !m_elementy.empty()) {
        if (auto* ostatni = std::get_if<AkapitRaportu>(&m_elementy.back().wartosc))
            return *ostatni;
    }
    AkapitRaportu nowy;
    nowy.styl = stylAkapitu < 0 ? 0 : stylAkapitu;
    m_elementy.push_back({std::move(nowy)});
    // nowy has been moved from by now, so the reference must come from the block stored in the
    // list.
    return std::get<AkapitRaportu>(m_elementy.back().wartosc);
}

void TrescRaportu::DodajAkapit(const QString& tekst, int stylTekstu, int stylAkapitu,
                               bool nowaStrona) {
    AkapitRaportu nowy;
    nowy.styl = stylAkapitu < 0 ? 0 : stylAkapitu;
    nowy.nowaStrona = nowaStrona;
    nowy.tresc.emplace_back(FragmentRaportu{tekst, stylTekstu});
    m_elementy.push_back({std::move(nowy)});
}

void TrescRaportu::DodajTekst(const QString& tekst, int stylTekstu, int stylAkapitu) {
    akapit(stylAkapitu).tresc.emplace_back(FragmentRaportu{tekst, stylTekstu});
}

void TrescRaportu::DodajObraz(ObrazRaportu obraz, int stylAkapitu) {
    akapit(stylAkapitu).tresc.emplace_back(std::move(obraz));
}

TabelaRaportu& TrescRaportu::DodajTabele(const std::vector<int>& szerokosci, int wiersze) {
    TabelaRaportu tabela;
    tabela.szerokosci = szerokosci;
    for (int i = 0; i < wiersze; ++i)
        tabela.DodajWiersz();
    m_elementy.push_back({std::move(tabela)});
    return std::get<TabelaRaportu>(m_elementy.back().wartosc);
}

int TabelaRaportu::DodajWiersz() {
    // Makes one default cell per column width, so szerokosci must be filled before rows are added:
    // three widths give a row of three cells.
    wiersze.emplace_back(szerokosci.size());
    return int(wiersze.size()) - 1;
}

void TrescRaportu::UstawStylAkapitow(int stylAkapitu) {
    for (ElementRaportu& element : m_elementy)
        if (auto* a = std::get_if<AkapitRaportu>(&element.wartosc))
            a->styl = stylAkapitu;
}

void TrescRaportu::UstawPolpunkty(int polpunkty) {
    for (ElementRaportu& element : m_elementy)
        if (auto* a = std::get_if<AkapitRaportu>(&element.wartosc))
            for (auto& czesc : a->tresc)
                if (auto* f = std::get_if<FragmentRaportu>(&czesc))
                    f->polpunkty = polpunkty;
}
