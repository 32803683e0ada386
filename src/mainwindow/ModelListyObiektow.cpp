#include "mainwindow/ModelListyObiektow.h"

#include "editing/Malowanie.h"
#include "model/Baza.h"
#include "model/Filtr.h"
#include "model/Zmienneglobalne.h"
#include "platform/gui/IkonyStrzalek.h"

#include <QBrush>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <algorithm>

namespace {

// The rows' fills, kept in the settings' 0x00BBGGRR order.
constexpr int kKolorParzystych = 0x00E1FFFF;
constexpr int kKolorNieparzystych = 0x00FDFFFF;

} // namespace

Qt::Alignment WyrownanieKodu(int kod) {
    switch (kod) {
    case 3:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

int IkonaSortowania(const KryteriaSortowania& k, int atrybut) {
    if (atrybut == -1)
        return -1;
    const auto obraz = [](int kierunek) {
        return kierunek != 0 ? 15 : 14;
    };
    if (k.Atrybut1 == atrybut)
        return obraz(k.Kierunek1);
    if (k.Atrybut2 == atrybut)
        return obraz(k.Kierunek2);
    if (k.Atrybut3 == atrybut)
        return obraz(k.Kierunek3);
    return -1;
}

std::vector<std::pair<int, int>> ZakresyZaznaczenia(const QItemSelectionModel* zaznaczenie) {
    std::vector<std::pair<int, int>> zakresy;
    if (!zaznaczenie)
        return zakresy;
    const QItemSelection wybrane = zaznaczenie->selection();
    zakresy.reserve(static_cast<size_t>(wybrane.size()));
    for (const QItemSelectionRange& zakres : wybrane)
        if (zakres.isValid())
            zakresy.emplace_back(zakres.top(), zakres.bottom());
    std::sort(zakresy.begin(), zakresy.end());
    // A row selection is one range per column block; ranges of one row span meet here.
    std::vector<std::pair<int, int>> scalone;
    for (const auto& zakres : zakresy) {
        if (!scalone.empty() && zakres.first <= scalone.back().second + 1)
            scalone.back().second = std::max(scalone.back().second, zakres.second);
        else
            scalone.push_back(zakres);
    }
    return scalone;
}

int WybranyWiersz(const QItemSelectionModel* zaznaczenie) {
    if (!zaznaczenie)
        return -1;
    const auto zakresy = ZakresyZaznaczenia(zaznaczenie);
    return zakresy.empty() ? -1 : zakresy.front().first;
}

ModelListyObiektow::ModelListyObiektow(QObject* rodzic) : QAbstractTableModel(rodzic) {
    UstawCzcionke(QFont());
}

void ModelListyObiektow::UstawCzcionke(const QFont& czcionka) {
    m_pogrubiona = czcionka;
    m_pogrubiona.setBold(true);
}

void ModelListyObiektow::UstawKolumny(const QString& kod, const QList<KolumnaListy>& kolumny) {
    beginResetModel();
    m_kodKolumn = kod;
    m_kolumny = kolumny;
    endResetModel();
}

int ModelListyObiektow::AtrybutKolumny(int kolumna) const {
    return kolumna >= 0 && kolumna < m_kolumny.size() ? m_kolumny.at(kolumna).Atrybut : -1;
}

void ModelListyObiektow::Odswiez() {
    beginResetModel();
    m_liczbaWierszy = gBaza ? gBaza->Obiekty->Liczba(true) : 0;
    endResetModel();
}

TObiektPX* ModelListyObiektow::ObiektWiersza(int wiersz) const {
    if (!gBaza || wiersz < 0 || wiersz >= m_liczbaWierszy)
        return nullptr;
    return gBaza->Obiekty->Obiekt(wiersz, true);
}

int ModelListyObiektow::NumerWiersza(int wiersz) const {
    const TObiektPX* obiekt = ObiektWiersza(wiersz);
    return obiekt ? obiekt->ID : -1;
}

int ModelListyObiektow::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : m_liczbaWierszy;
}

int ModelListyObiektow::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(m_kolumny.size());
}

QVariant ModelListyObiektow::data(const QModelIndex& indeks, int rola) const {
    if (!checkIndex(indeks, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int wiersz = indeks.row();
    const int kolumna = indeks.column();
    switch (rola) {
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_kolumny.at(kolumna).Wyrownanie);
    case Qt::BackgroundRole: {
        // Asked for every cell painted: the two fills are made once.
        static const QBrush parzyste(KolorARGB(kKolorParzystych, 255));
        static const QBrush nieparzyste(KolorARGB(kKolorNieparzystych, 255));
        return wiersz % 2 == 0 ? parzyste : nieparzyste;
    }
    default:
        break;
    }
    const TObiektPX* obiekt = ObiektWiersza(wiersz);
    if (!obiekt)
        return {};
    switch (rola) {
    case Qt::DisplayRole: {
        // The hidden column holds the row's caption: what keyboard search in the tiles finds.
        if (kolumna == 0)
            return obiekt->WartoscWyswietlana(1);
        const int atrybut = m_kolumny.at(kolumna).Atrybut;
        if (atrybut == -1)
            return QString::number(wiersz + 1);
        return obiekt->WartoscWyswietlana(atrybut);
    }
    case Qt::FontRole:
        return obiekt->WartoscSurowa(12) == u"Y" ? QVariant(m_pogrubiona) : QVariant();
    case RolaNumeru:
        return obiekt->ID;
    default:
        return {};
    }
}

QVariant ModelListyObiektow::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja != Qt::Horizontal || sekcja < 0 || sekcja >= m_kolumny.size())
        return QAbstractTableModel::headerData(sekcja, orientacja, rola);
    const KolumnaListy& kolumna = m_kolumny.at(sekcja);
    switch (rola) {
    case Qt::DisplayRole:
        return kolumna.Naglowek;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(kolumna.Wyrownanie);
    case Qt::DecorationRole: {
        if (!gBaza)
            return {};
        const int numer = IkonaSortowania(gBaza->Obiekty->Sortowanie, kolumna.Atrybut);
        return numer == -1 ? QVariant() : QVariant(ikona(numer));
    }
    default:
        return {};
    }
}

Qt::ItemFlags ModelListyObiektow::flags(const QModelIndex& indeks) const {
    if (!indeks.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QIcon ModelListyObiektow::ikona(int numer) const {
    // The program folder is known only once the window has read its environment.
    if (m_ikonaRosnaco.isNull() || m_folderIkon != gFolderProgramu) {
        m_folderIkon = gFolderProgramu;
        m_ikonaRosnaco = IkonaStrzalki(m_folderIkon, QStringLiteral("sort_up.png"), true);
        m_ikonaMalejaco = IkonaStrzalki(m_folderIkon, QStringLiteral("sort_down.png"), false);
    }
    return numer == 15 ? m_ikonaMalejaco : m_ikonaRosnaco;
}
