#include "platform/Lokalizacja.h"

#include <QCollator>

const QLocale& PolskaLokalizacja() {
    static const QLocale polska(QLocale::Polish, QLocale::Poland);
    return polska;
}

QString WielkieLitery(const QString& tekst) { return PolskaLokalizacja().toUpper(tekst); }

QString MaleLitery(const QString& tekst) { return PolskaLokalizacja().toLower(tekst); }

namespace {
// Collators are costly to make and the program compares on one thread only.
QCollator& kolator(Qt::CaseSensitivity wielkosc) {
    static QCollator bez = [] {
        QCollator k(PolskaLokalizacja());
        k.setCaseSensitivity(Qt::CaseInsensitive);
        return k;
    }();
    static QCollator z = [] {
        QCollator k(PolskaLokalizacja());
        k.setCaseSensitivity(Qt::CaseSensitive);
        return k;
    }();
    return wielkosc == Qt::CaseInsensitive ? bez : z;
}

int znak(int wynik) { return (wynik > 0) - (wynik < 0); }
} // namespace

int PorownajBezWielkosciLiter(const QString& a, const QString& b) {
    return znak(kolator(Qt::CaseInsensitive).compare(a, b));
}

int PorownajTeksty(const QString& a, const QString& b) {
    const int wynik = kolator(Qt::CaseSensitive).compare(a, b);
    if (wynik != 0)
        return znak(wynik);
    // The collator may call different texts equal (ignorable characters); keep the order total.
    return znak(QString::compare(a, b));
}

bool RowneBezWielkosciLiter(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
