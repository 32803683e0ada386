/*
 * Walks a parsed JSON value along a dotted path, and builds the text and array-size readers on
 * that one walk. Each segment steps into an object by name, then through its bracketed indexes. A
 * wrong turn ends the walk with an undefined value, which the other two turn into empty text or 0.
 */
#include "platform/SciezkaJson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

QJsonValue WartoscJson(const QJsonValue& korzen, const QString& sciezka) {
    QJsonValue biezaca = korzen;
    if (sciezka.isEmpty())
        return biezaca;
    for (const QString& segment : sciezka.split(u'.')) {
        const qsizetype nawias = segment.indexOf(u'[');
        const QString nazwa = nawias < 0 ? segment : segment.left(nawias);
        if (!nazwa.isEmpty()) {
            if (!biezaca.isObject())
                return QJsonValue(QJsonValue::Undefined);
            biezaca = biezaca.toObject().value(nazwa);
        }
        qsizetype i = nawias;
        // Takes indexes in a row: in "items[3]" the bracket is at 5 and its end at 7, so "3" is
        // read and i becomes 8, the segment's end. "a[1]b" stops at the b as undefined.
        while (i >= 0 && i < segment.size()) {
            const qsizetype koniec = segment.indexOf(u']', i);
            if (segment[i] != u'[' || koniec < 0)
                return QJsonValue(QJsonValue::Undefined);
            bool ok = false;
            const int indeks = segment.mid(i + 1, koniec - i - 1).toInt(&ok);
            if (!ok || !biezaca.isArray() || indeks < 0 || indeks >= biezaca.toArray().size())
                return QJsonValue(QJsonValue::Undefined);
            biezaca = biezaca.toArray().at(indeks);
            i = koniec + 1;
        }
    }
    return biezaca;
}

QString TekstJson(const QJsonValue& korzen, const QString& sciezka) {
    const QJsonValue w = WartoscJson(korzen, sciezka);
    switch (w.type()) {
    case QJsonValue::String:
        return w.toString();
    case QJsonValue::Bool:
        return w.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = w.toDouble();
        // Whole numbers below 1e18 fit qint64 and print without an exponent.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e18)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', 15);
    }
    default:
        return QString();
    }
}

int RozmiarTablicyJson(const QJsonValue& korzen, const QString& sciezka) {
    const QJsonValue w = WartoscJson(korzen, sciezka);
    return w.isArray() ? static_cast<int>(w.toArray().size()) : 0;
}
