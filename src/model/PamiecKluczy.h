#pragma once

#include "model/WektorNiezerowany.h"

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <vector>

class TObiektPX;

// The sort keys of the entry list kept between sorts: clicking a header again (the other
// direction) or sorting after an edit of another attribute needs no key made again. The ranks
// stand in list order for one version of the list; the list's own sort moves them with the
// entries. They go when the list changes in any other way, when an entry changes its type or
// number, when a value of their attribute changes, or when the definitions or exchange rates
// that made them (the caller's signature) differ.
class PamiecKluczy {
public:
    // The ranks of the attribute for the list in its present version, nullptr when there are
    // none to trust.
    const std::vector<qint64>* Rangi(int numer, const QString& podpis) const;
    void Zapamietaj(int numer, const QString& podpis, std::vector<qint64> rangi);

    // Where an entry's code text lies and how long it is: a text the entries hold stays put while
    // the list is checked, so that one address and length are one code. Made without a value it
    // holds nothing defined (`AdresKodu{}` is none).
    struct AdresKodu {
        const QChar* dane;
        qsizetype dlugosc;
        bool operator==(const AdresKodu&) const = default;
    };
    // Those of the entries of a list, one each, filled on threads.
    using AdresyKodow = WektorNiezerowany<AdresKodu>;
    static AdresKodu Adres(const QString& kod) { return {kod.constData(), kod.size()}; }
    // Those of every entry of the list.
    static AdresyKodow Adresy(const std::vector<const TObiektPX*>& obiekty);

    // Whether the keys were kept for this version of a list of this size; when not, Sprawdz drops
    // them all and reads every entry's type.
    bool TejWersji(quint64 wersjaListy, size_t liczba) const {
        return wersjaListy == m_wersjaListy && m_kody.size() == liczba;
    }
    // Checks the keys against the list as it stands before they are asked: a list of another
    // version drops them, and so does, with `typy`, an entry whose type differs from the one the
    // keys were made with (an entry changes its type in place; the list tells when it may have).
    // `adresy`: the entries' codes, where a pass over the entries for something else read them
    // already; empty: read here.
    void Sprawdz(quint64 wersjaListy, const std::vector<const TObiektPX*>& obiekty, bool typy,
                 const AdresyKodow& adresy = {});
    // After the list was put in a new order: rank i is the one that stood at kolejnosc[i].
    void Przestaw(const std::vector<int>& kolejnosc, quint64 nowaWersjaListy);

    // A value of the attribute changed; -1: values of any attribute may have changed.
    void ZmienionoWartosci(int numer);
    void Wyczysc();

private:
    struct Klucz {
        int numer;
        QString podpis;
        quint64 wersjaWartosci; // of the attribute's values when the ranks were made
        std::vector<qint64> rangi;
    };
    quint64 wersjaWartosci(int numer) const;

    quint64 m_wersjaListy = 0; // no list has version 0
    // Each entry's type when the keys were made, in list order, as a position in m_typy: a copy
    // of every entry's code would cost a load of 100 000 entries two atomic counts each.
    std::vector<quint32> m_kody;
    std::vector<QString> m_typy;
    std::vector<Klucz> m_klucze;
    QHash<int, quint64> m_wersjeWartosci;
    quint64 m_wersjaWszystkich = 0;
};
