#include "model/UTILStrStrList.h"

#include <algorithm>

qsizetype UTILStrStrList::miejsce(const QString& klucz) const {
    const auto it = std::lower_bound(
        m_pary.cbegin(), m_pary.cend(), klucz,
        [](const std::pair<QString, QString>& para, const QString& k) { return para.first < k; });
    return it - m_pary.cbegin();
}

void UTILStrStrList::Dodaj(const QString& klucz, const QString& wartosc) {
    const qsizetype i = miejsce(klucz);
    if (i < m_pary.size() && m_pary.at(i).first == klucz)
        return;
    m_pary.insert(i, {klucz, wartosc});
}

QString UTILStrStrList::Wartosc(const QString& klucz) const {
    const qsizetype i = miejsce(klucz);
    return i < m_pary.size() && m_pary.at(i).first == klucz ? m_pary.at(i).second : QString();
}

QString UTILStrStrList::Klucz(int pozycja) const {
    return pozycja >= 0 && pozycja < m_pary.size() ? m_pary.at(pozycja).first : QString();
}

QString UTILStrStrList::WartoscNaPozycji(int pozycja) const {
    return pozycja >= 0 && pozycja < m_pary.size() ? m_pary.at(pozycja).second : QString();
}

QString UTILStrStrList::UstawWartoscNaPozycji(int pozycja, const QString& wartosc) {
    if (pozycja >= 0 && pozycja < m_pary.size())
        m_pary[pozycja].second = wartosc;
    return QString();
}
