#include "genealogy/gui/ModelListyOsob.h"

#include "genealogy/FiltrOsob.h"
#include "genealogy/ListaOsob.h"
#include "model/Zmienneglobalne.h"
#include "platform/gui/IkonyStrzalek.h"

const QList<ModelListyOsob::Kolumna>& ModelListyOsob::Kolumny() {
    static const QList<Kolumna> kolumny = {
        {QString(), 1, 0, Qt::AlignLeft},
        {QStringLiteral("LP"), 1, 50, Qt::AlignRight},
        {QStringLiteral("Nazwisko i imię"), 2, 150, Qt::AlignLeft},
        {QStringLiteral("Rodowe"), 20, 0, Qt::AlignLeft},
        {QStringLiteral("Płeć"), 6, 40, Qt::AlignHCenter},
        {QStringLiteral("ID"), 5, 70, Qt::AlignRight},
        {QStringLiteral("Data ur."), 3, 100, Qt::AlignRight},
        {QStringLiteral("Miejsce ur."), 10, 80, Qt::AlignLeft},
        {QStringLiteral("Data zg."), 4, 100, Qt::AlignRight},
        {QStringLiteral("Miejsce zg."), 11, 100, Qt::AlignLeft},
        {QStringLiteral("Plik"), 0, 200, Qt::AlignLeft},
    };
    return kolumny;
}

QList<int> ModelListyOsob::Tagi() {
    QList<int> tagi;
    for (const Kolumna& k : Kolumny())
        tagi << k.tag;
    return tagi;
}

QStringList KomorkiOsoby(int lp, const KW_Osoba& o, const QString& plikZdjecia) {
    const QString plec = o.CzyKobieta()     ? QStringLiteral("K")
                         : o.CzyMezczyzna() ? QStringLiteral("M")
                                            : QStringLiteral("?");
    QString id = IdentyfikatorOsoby(o);
    id.remove(u'@');
    QString dataZg, miejsceZg;
    if (o.Zmarla == 1) {
        dataZg = o.DataZg.Tekst(false, true);
        if (dataZg.isEmpty())
            dataZg = QStringLiteral("+");
        miejsceZg = o.MiejsceZg;
    }
    return {QString(),  QString::number(lp),         NazwaOsoby(o), o.Rodowe, plec,
            id,         o.DataUr.Tekst(false, true), o.MiejsceUr,   dataZg,   miejsceZg,
            plikZdjecia};
}

void ModelListyOsob::UstawWiersze(QList<Wiersz> wiersze) {
    beginResetModel();
    m_wiersze = std::move(wiersze);
    endResetModel();
}

void ModelListyOsob::OdswiezNaglowki() {
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int ModelListyOsob::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(m_wiersze.size());
}

int ModelListyOsob::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(Kolumny().size());
}

QVariant ModelListyOsob::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid() || indeks.row() >= m_wiersze.size() ||
        indeks.column() >= Kolumny().size())
        return {};
    if (rola == Qt::DisplayRole)
        return m_wiersze[indeks.row()].komorki.value(indeks.column());
    if (rola == Qt::TextAlignmentRole)
        return QVariant::fromValue(Kolumny()[indeks.column()].wyrownanie | Qt::AlignVCenter);
    return {};
}

QVariant ModelListyOsob::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja != Qt::Horizontal || sekcja < 0 || sekcja >= Kolumny().size())
        return {};
    if (rola == Qt::DisplayRole)
        return Kolumny()[sekcja].naglowek;
    if (rola == Qt::DecorationRole && m_obrazy.value(sekcja, -1) > 0) {
        if (m_rosnaco.isNull()) {
            m_rosnaco = IkonaStrzalki(gFolderProgramu, QStringLiteral("sort_up.png"), true);
            m_malejaco = IkonaStrzalki(gFolderProgramu, QStringLiteral("sort_down.png"), false);
        }
        return m_obrazy[sekcja] == 13 ? m_rosnaco : m_malejaco;
    }
    return {};
}

Qt::ItemFlags ModelListyOsob::flags(const QModelIndex& indeks) const {
    if (!indeks.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
