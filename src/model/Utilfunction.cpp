#include "model/Utilfunction.h"

#include "model/Zmienneglobalne.h"
#include "platform/Lokalizacja.h"

#include <QDate>
#include <QFileInfo>
#include <QUuid>

QString NowyGuid(bool bezNawiasow) {
    const QString guid = QUuid::createUuid().toString(bezNawiasow ? QUuid::WithoutBraces
                                                                  : QUuid::WithBraces);
    return guid.toUpper();
}

namespace {
QString zastap(QString tekst, QStringView znaki) {
    for (QChar& c : tekst)
        if (znaki.contains(c))
            c = u'_';
    return tekst;
}

// Trim as the original did it: every character up to the blank counts as removable.
QString przytnijSterujace(const QString& tekst) {
    qsizetype poczatek = 0;
    qsizetype koniec = tekst.size();
    while (poczatek < koniec && tekst.at(poczatek).unicode() <= u' ')
        ++poczatek;
    while (koniec > poczatek && tekst.at(koniec - 1).unicode() <= u' ')
        --koniec;
    return tekst.mid(poczatek, koniec - poczatek);
}

bool tylkoCyfry(QStringView tekst) {
    if (tekst.isEmpty())
        return false;
    for (QChar c : tekst)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

int dzienDaty(int rok, int miesiac, int dzien) {
    const QDate data(rok, miesiac, dzien);
    if (!data.isValid())
        return BrakDnia;
    return static_cast<int>(QDate(1899, 12, 30).daysTo(data));
}
} // namespace

QString BezpiecznaNazwaPliku(const QString& tekst) { return zastap(tekst, u"\\/:*?\"<>|"); }

QString OczyscNazwePliku(const QString& tekst, bool maleLitery) {
    QString wynik = przytnijSterujace(tekst);
    if (maleLitery)
        wynik = MaleLitery(wynik);
    return zastap(wynik, u"&\\/:*?\"'<>|.#");
}

bool PoprawnaNazwaPliku(const QString& tekst, bool maleLitery) {
    return tekst == OczyscNazwePliku(tekst, maleLitery);
}

QString PolaczZSeparatorem(const QString& pierwszy, const QString& drugi,
                           const QString& separator) {
    const QString przyciety = pierwszy.trimmed();
    if (przyciety.isEmpty())
        return drugi;
    if (drugi.isEmpty())
        return pierwszy;
    return przyciety + separator + drugi;
}

int DataCzesciowaNaDzien(const QString& tekst) {
    // The dates are written "dd-MM-yyyy", and partial ones as the tail of that form.
    const QStringList czesci = tekst.split(u'-');
    auto liczba = [&](int i) { return czesci.at(i).toInt(); };
    for (const QString& c : czesci)
        if (!tylkoCyfry(c))
            return BrakDnia;
    // The year is always the last part, four digits.
    if (czesci.last().size() != 4)
        return BrakDnia;
    switch (tekst.size()) {
    case 4:
        return dzienDaty(liczba(0), 1, 1);
    case 7:
        return czesci.size() == 2 ? dzienDaty(liczba(1), liczba(0), 1) : BrakDnia;
    case 10:
        return czesci.size() == 3 && czesci.at(0).size() <= 2 && czesci.at(1).size() <= 2
                   ? dzienDaty(liczba(2), liczba(1), liczba(0))
                   : BrakDnia;
    default:
        return BrakDnia;
    }
}

bool PoprawnyDzien(int dzien) { return dzien != BrakDnia; }

QString TekstNaHTML(const QString& tekst) {
    // Values such as "<1 g" or "A&B" must show as written, never turn into markup.
    QString wynik = tekst.toHtmlEscaped();
    if (wynik.contains(QLatin1String("\r\n")))
        wynik.replace(QLatin1String("\r\n"), QLatin1String("<BR>"));
    else
        wynik.replace(u'\n', QLatin1String("<BR>"));
    wynik.replace(QLatin1String("  "), QLatin1String("&nbsp;"));
    return wynik;
}

void PodzielPola(const QString& linia, QChar separator, QStringList& pola) {
    pola.clear();
    const QString tekst = przytnijSterujace(linia);
    QString pole;
    bool wCudzyslowie = false;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (c == separator && !wCudzyslowie) {
            pola.append(pole);
            pole.clear();
        } else if (pole.isEmpty() && !wCudzyslowie) {
            if (c == u'"')
                wCudzyslowie = true;
            else
                pole.append(c);
        } else if (c == u'"') {
            if (i + 1 < tekst.size() && tekst.at(i + 1) == u'"') {
                pole.append(c);
                ++i;
            } else {
                wCudzyslowie = false;
            }
        } else {
            pole.append(c);
        }
    }
    pola.append(pole);
}

QString WielkaPierwszaLitera(const QString& tekst, bool wielka) {
    if (!wielka || tekst.isEmpty())
        return tekst;
    QString wynik = tekst;
    wynik[0] = WielkieLitery(tekst).at(0);
    return wynik;
}

double RozmiarPlikuWKilobajtach(const QString& sciezka, quint32& rozmiarWysoki,
                                quint32& rozmiarNiski) {
    rozmiarWysoki = 0;
    rozmiarNiski = 0;
    const QFileInfo plik(sciezka);
    if (sciezka.isEmpty() || !plik.isFile())
        return 0.0;
    const auto bajty = static_cast<quint64>(plik.size());
    rozmiarWysoki = static_cast<quint32>(bajty >> 32);
    rozmiarNiski = static_cast<quint32>(bajty & 0xFFFFFFFFu);
    return static_cast<double>(bajty) / 1024.0;
}

double RozmiarPlikuWMegabajtach(const QString& sciezka) {
    quint32 wysoki = 0;
    quint32 niski = 0;
    return RozmiarPlikuWKilobajtach(sciezka, wysoki, niski) / 1024.0;
}

bool CzySciezkaURL(const QString& sciezka) {
    const QString wielkie = WielkieLitery(sciezka);
    for (const char* przedrostek : {"HTTP://", "FTP://", "HTTPS://", "FTPS://"})
        if (wielkie.startsWith(QLatin1String(przedrostek)))
            return true;
    return false;
}

bool EdycjaZPowiazaniemOsob() {
    // No edition carries this code: the person pages stay hidden everywhere.
    return gKodEdycji == QLatin1String("--");
}
