#pragma once

#include "fakes/SerwerHttpTestowy.h"

#include <QList>
#include <utility>

// Readers of request bodies for the fake servers, which check what a client sent field by field
// and in order.

// The pairs of an application/x-www-form-urlencoded body, decoded, in their order.
QList<std::pair<QString, QString>> PolaUrlencoded(const QByteArray& tresc);

// One part of a multipart/form-data body.
struct CzescOdebrana {
    QByteArray naglowki; // the part's header lines, as sent
    QByteArray tresc;
    QByteArray Naglowek(const QByteArray& nazwa) const; // the value, any letter case; "" if none
    QString Nazwa() const;                              // name="..." of Content-Disposition
    QString NazwaPliku() const;                         // filename="...", "" when none
};

// The parts in their order, split at the boundary the request's Content-Type names; an empty
// list for a request that is no multipart/form-data.
QList<CzescOdebrana> CzesciWieloczesciowe(const OdebraneZadanieHttp& zadanie);
