#include "editing/WalidatorWartosci.h"

#include "editing/KontrolkiWartosci.h"
#include "model/Liczby.h"
#include "model/OpisAtr.h"
#include "model/Utilfunction.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

namespace {

// What may still grow into a number: a sign, digits with blanks, then one decimal comma and
// digits, or a fraction "1 1/2" (a whole part, a blank, numerator "/" denominator).
const QRegularExpression& poczatekCalkowitej() {
    static const QRegularExpression wzor(QStringLiteral(R"(^\s*[+-]?[\d ]*$)"));
    return wzor;
}
const QRegularExpression& poczatekRzeczywistej() {
    static const QRegularExpression wzor(
        QStringLiteral(R"(^\s*[+-]?\s*(\d[\d ]*)?(,\d*|/\d*)?\s*$)"));
    return wzor;
}
// Dates as "dd-MM-yyyy", "MM-yyyy" or "yyyy" and what can still become one of them.
const QRegularExpression& poczatekDaty() {
    static const QRegularExpression wzor(
        QStringLiteral(R"(^(\d{0,4}|\d{1,2}-\d{0,4}|\d{1,2}-\d{1,2}-\d{0,4})$)"));
    return wzor;
}

constexpr int kNajdluzszyMiesiac[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int liczbaCzesci(const QString& t) {
    return t.isEmpty() ? -1 : t.toInt();
}

// A month as typed so far: one digit may still grow ("1" into 10..12), two must be 1..12.
bool poczatekMiesiaca(const QString& t) {
    return t.size() < 2 || (t.toInt() >= 1 && t.toInt() <= 12);
}

// Day and month as typed so far can still be a real day: a day 1..31 that the month (once both
// its digits are typed) has in some year. 30 February never can.
bool poczatekDniaIMiesiaca(const QString& dzien, const QString& miesiac) {
    const int d = liczbaCzesci(dzien);
    if (d == 0 || d > 31 || !poczatekMiesiaca(miesiac))
        return false;
    return miesiac.size() < 2 || d <= kNajdluzszyMiesiac[miesiac.toInt() - 1];
}

// The parts typed so far must be able to become a real date: "dd-MM-yyyy" or "MM-yyyy".
bool moznaDokonczycDate(const QString& tekst) {
    const QStringList czesci = tekst.split(u'-');
    if (czesci.size() == 3)
        return !czesci[1].isEmpty() && liczbaCzesci(czesci[1]) != 0 &&
               poczatekDniaIMiesiaca(czesci[0], czesci[1]);
    if (czesci.size() == 2) {
        // "dd-MM" and "MM-yyyy" look alike until the second part is longer than a month.
        const int pierwsza = liczbaCzesci(czesci[0]);
        const bool miesiacIRok = pierwsza >= 1 && pierwsza <= 12;
        return miesiacIRok ||
               (czesci[1].size() <= 2 && poczatekDniaIMiesiaca(czesci[0], czesci[1]));
    }
    return true;
}

} // namespace

WalidatorWartosci::WalidatorWartosci(Rodzaj rodzaj, QObject* rodzic)
    : QValidator(rodzic), m_rodzaj(rodzaj) {}

QValidator::State WalidatorWartosci::validate(QString& tekst, int& pozycja) const {
    if (tekst.trimmed().isEmpty())
        return Acceptable;
    switch (m_rodzaj) {
    case Rodzaj::Calkowita: {
        if (!poczatekCalkowitej().match(tekst).hasMatch())
            return Invalid;
        // Checked on every keystroke: a plain scan, not a pattern built anew each time.
        const bool cyfra =
            std::any_of(tekst.cbegin(), tekst.cend(), [](QChar c) { return c.isDigit(); });
        return cyfra ? Acceptable : Intermediate;
    }
    case Rodzaj::Rzeczywista:
    case Rodzaj::Kwota: {
        // A point is typed where the comma is meant (the numeric keypad has one).
        tekst.replace(u'.', u',');
        if (!poczatekRzeczywistej().match(tekst).hasMatch())
            return Invalid;
        double liczba = 0.0;
        return TekstNaLiczbe(tekst, liczba, true) && !tekst.trimmed().endsWith(u',') ? Acceptable
                                                                                     : Intermediate;
    }
    case Rodzaj::Data: {
        if (!poczatekDaty().match(tekst).hasMatch() || !moznaDokonczycDate(tekst))
            return Invalid;
        QStringList czesci = tekst.split(u'-');
        if (czesci.last().size() < 4)
            return Intermediate;
        // Once the year is typed the date is complete: a day or month of one digit gets its
        // leading zero, as dates are stored.
        for (qsizetype i = 0; i + 1 < czesci.size(); ++i)
            czesci[i] = czesci[i].rightJustified(2, u'0');
        const QString pelna = czesci.join(u'-');
        // A date that is no day (29-02 of a year that is not leap) can never become one.
        if (!PoprawnyDzien(DataCzesciowaNaDzien(pelna)))
            return Invalid;
        pozycja += int(pelna.size() - tekst.size());
        tekst = pelna;
        return Acceptable;
    }
    }
    return Invalid;
}

bool WalidatorWartosci::RodzajTypu(const TOpisAtr& opis, Rodzaj& rodzaj) {
    if (opis.CzyLN())
        rodzaj = Rodzaj::Calkowita;
    else if (opis.CzyLR())
        rodzaj = Rodzaj::Rzeczywista;
    else if (opis.CzyPRICE())
        rodzaj = Rodzaj::Kwota;
    else if (opis.CzyDATE())
        rodzaj = Rodzaj::Data;
    else
        return false;
    return true;
}

void WalidatorWartosci::Ustaw(QLineEdit& edycja, Rodzaj rodzaj) {
    auto* walidator = new WalidatorWartosci(rodzaj, &edycja);
    edycja.setValidator(walidator);
    edycja.installEventFilter(walidator);
    // A value put in by the program drops the mark of the one before it.
    connect(&edycja, &QLineEdit::textChanged, walidator, [&edycja] {
        if (!edycja.toolTip().isEmpty() && WalidatorWartosci::Blad(edycja).isEmpty())
            OznaczStan(edycja);
    });
}

QString WalidatorWartosci::Blad(const QLineEdit& edycja) {
    const auto* walidator = qobject_cast<const WalidatorWartosci*>(edycja.validator());
    if (!walidator || edycja.isReadOnly())
        return QString();
    QString tekst = edycja.text();
    int pozycja = 0;
    if (walidator->validate(tekst, pozycja) != Intermediate)
        return QString();
    switch (walidator->rodzaj()) {
    case Rodzaj::Calkowita:
        return QStringLiteral("Niepełna liczba całkowita: wpisz cyfry.");
    case Rodzaj::Rzeczywista:
        return QStringLiteral("Niepełna liczba: wpisz cyfry po znaku, przecinku lub \"/\".");
    case Rodzaj::Kwota:
        return QStringLiteral("Niepełna kwota: wpisz cyfry po znaku, przecinku lub \"/\".");
    case Rodzaj::Data:
        return QStringLiteral("Niepełna data: wpisz dd-mm-rrrr, mm-rrrr albo rrrr.");
    }
    return QString();
}

bool WalidatorWartosci::Poprawna(const QLineEdit& edycja) {
    const QValidator* walidator = edycja.validator();
    if (!walidator)
        return true;
    QString tekst = edycja.text();
    int pozycja = 0;
    return walidator->validate(tekst, pozycja) == Acceptable;
}

QColor WalidatorWartosci::KolorBledu() {
    return QColor(255, 205, 205);
}

void WalidatorWartosci::OznaczStan(QLineEdit& edycja) {
    if (edycja.isReadOnly())
        return;
    const QString blad = Blad(edycja);
    KontrolkiWartosci::UstawKolor(&edycja, blad.isEmpty() ? KontrolkiWartosci::KolorWprowadzania()
                                                          : KolorBledu());
    edycja.setToolTip(blad);
}

bool WalidatorWartosci::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::FocusOut)
        if (auto* edycja = qobject_cast<QLineEdit*>(obiekt))
            OznaczStan(*edycja);
    return QValidator::eventFilter(obiekt, zdarzenie);
}
