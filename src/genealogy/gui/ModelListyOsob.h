#pragma once

#include "genealogy/KWBaza.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QStringList>

// The rows of the person picker. Each row keeps its own copy of the person, so it stays valid
// while the database is sorted or reloaded.
class ModelListyOsob : public QAbstractTableModel {
public:
    struct Kolumna {
        QString naglowek;
        int tag;
        int szerokosc; // 0: hidden
        Qt::Alignment wyrownanie;
    };
    static const QList<Kolumna>& Kolumny();
    static QList<int> Tagi();

    struct Wiersz {
        KW_Osoba osoba;
        QStringList komorki;
    };

    using QAbstractTableModel::QAbstractTableModel;

    void UstawWiersze(QList<Wiersz> wiersze);
    const Wiersz& WierszNa(int wiersz) const { return m_wiersze.at(wiersz); }
    QList<int>& Obrazy() { return m_obrazy; }
    void OdswiezNaglowki();

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;

private:
    QList<Wiersz> m_wiersze;
    QList<int> m_obrazy = QList<int>(Kolumny().size(), -1);
    mutable QIcon m_rosnaco, m_malejaco;
};

// The row texts of a person, in column order.
QStringList KomorkiOsoby(int lp, const KW_Osoba& osoba, const QString& plikZdjecia);
