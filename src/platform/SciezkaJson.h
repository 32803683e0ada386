#pragma once

#include <QJsonValue>
#include <QString>

// Values of a JSON reply found by a path such as "account.items[3].name": member names joined by
// ".", an array index in brackets after a name. A path that leads nowhere gives an undefined
// value, never a failure.
QJsonValue WartoscJson(const QJsonValue& korzen, const QString& sciezka);

// The value as text: a string as it is, a number in plain digits ("1024", "12.5"), a boolean as
// "true" or "false"; anything else the empty text. Services send the same field now as a number,
// now as a string.
QString TekstJson(const QJsonValue& korzen, const QString& sciezka);

// The number of elements of the array at the path; 0 when there is no array there.
int RozmiarTablicyJson(const QJsonValue& korzen, const QString& sciezka);
