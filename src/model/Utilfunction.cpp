#include "model/Utilfunction.h"

#include "model/Zmienneglobalne.h"
#include "platform/Lokalizacja.h"
#include "platform/Skroty.h"
#include "platform/Srodowisko.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>
#include <array>

QString NowyGuid(bool bezNawiasow) {
    // A random (version 4) UUID, as QUuid::createUuid makes it, but from a generator of each
    // thread seeded once from the system's source: an import makes one for every entry, and
    // asking the system (the processor's instruction here) for each took a tenth of the import.
    // The identifiers only have to differ, which a fully seeded generator gives as well.
    thread_local QRandomGenerator generator = QRandomGenerator::securelySeeded();
    std::array<quint64, 2> bity{generator.generate64(), generator.generate64()};
    bity[0] = (bity[0] & ~quint64{0xF000}) | 0x4000;                          // version 4
    bity[1] = (bity[1] & ~(quint64{0xC} << 60)) | (quint64{0x8} << 60); // variant 10
    static constexpr char16_t kCyfry[] = u"0123456789ABCDEF";
    QString guid(bezNawiasow ? 36 : 38, Qt::Uninitialized);
    char16_t* c = reinterpret_cast<char16_t*>(guid.data());
    if (!bezNawiasow)
        *c++ = u'{';
    int cyfra = 0;
    for (const quint64 slowo : bity)
        for (int przesuniecie = 60; przesuniecie >= 0; przesuniecie -= 4) {
            // Groups 8-4-4-4-12.
            if (cyfra == 8 || cyfra == 12 || cyfra == 16 || cyfra == 20)
                *c++ = u'-';
            *c++ = kCyfry[(slowo >> przesuniecie) & 0xF];
            ++cyfra;
        }
    if (!bezNawiasow)
        *c = u'}';
    return guid;
}

namespace {
QString zastap(QString tekst, QStringView znaki) {
    for (QChar& c : tekst)
        if (znaki.contains(c))
            c = u'_';
    return tekst;
}

int dzienDaty(int rok, int miesiac, int dzien) {
    const QDate data(rok, miesiac, dzien);
    if (!data.isValid())
        return BrakDnia;
    return static_cast<int>(QDate(1899, 12, 30).daysTo(data));
}
} // namespace

QString BezpiecznaNazwaPliku(const QString& tekst) {
    QString wynik = zastap(tekst, u"\\/:*?\"<>|");
    // A line break or another control character would make a name of several lines, which no
    // listing shows as it is.
    for (QChar& c : wynik)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = u'_';
    return wynik;
}

QString OczyscNazwePliku(const QString& tekst, bool maleLitery) {
    QString wynik = PrzytnijSterujace(tekst);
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
    // The dates are written "dd-MM-yyyy", and partial ones as the tail of that form: "MM-yyyy",
    // "yyyy". Read without splitting the text: sorting reads a date of every entry.
    const qsizetype n = tekst.size();
    if (n != 4 && n != 7 && n != 10)
        return BrakDnia;
    int czesci[3] = {0, 0, 0};
    int dlugosci[3] = {0, 0, 0};
    int k = 0;
    for (QChar c : tekst) {
        if (c == u'-') {
            if (++k > 2)
                return BrakDnia;
        } else if (c >= u'0' && c <= u'9') {
            czesci[k] = czesci[k] * 10 + (c.unicode() - u'0');
            ++dlugosci[k];
        } else {
            return BrakDnia;
        }
    }
    for (int i = 0; i <= k; ++i)
        if (dlugosci[i] == 0)
            return BrakDnia;
    // The year is always the last part, four digits.
    if (dlugosci[k] != 4)
        return BrakDnia;
    switch (n) {
    case 4:
        return k == 0 ? dzienDaty(czesci[0], 1, 1) : BrakDnia;
    case 7:
        return k == 1 ? dzienDaty(czesci[1], czesci[0], 1) : BrakDnia;
    default:
        return k == 2 && dlugosci[0] <= 2 && dlugosci[1] <= 2
                   ? dzienDaty(czesci[2], czesci[1], czesci[0])
                   : BrakDnia;
    }
}

bool PoprawnyDzien(int dzien) {
    return dzien != BrakDnia;
}

// Every character up to the blank counts as removable, control characters included.
QString PrzytnijSterujace(const QString& tekst) {
    qsizetype poczatek = 0;
    qsizetype koniec = tekst.size();
    while (poczatek < koniec && tekst.at(poczatek).unicode() <= u' ')
        ++poczatek;
    while (koniec > poczatek && tekst.at(koniec - 1).unicode() <= u' ')
        --koniec;
    return tekst.mid(poczatek, koniec - poczatek);
}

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
    const QString tekst = PrzytnijSterujace(linia);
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

QString CzytajWCudzyslowie(QStringView tekst, qsizetype& i) {
    QString pole;
    const qsizetype n = tekst.size();
    ++i;
    while (i < n) {
        if (tekst.at(i) == u'"') {
            if (i + 1 < n && tekst.at(i + 1) == u'"') {
                pole += u'"';
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        pole += tekst.at(i++);
    }
    return pole;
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
    return CzyAdresInternetowy(sciezka);
}

bool EdycjaZPowiazaniemOsob() {
    // No edition carries this code: the person pages stay hidden everywhere.
    return gKodEdycji == QLatin1String("--");
}

QString DataDzisiejsza() {
    return srodowisko().Teraz().date().toString(QStringLiteral("dd-MM-yyyy"));
}

QString KomunikatBrakNumeru() {
    // Entry numbers run out only after two thousand million of them; renumbering starts them
    // again.
    return QStringLiteral(
        "Nie można nadać numeru nowemu obiektowi: wykorzystano wszystkie numery.\n\n"
        "Nadaj obiektom nowe numery poleceniem \"Ustaw nową wartość w polu ID dla wszystkich "
        "obiektów\" z menu Plik > Adminstracja.");
}
