#include "model/Liczby.h"

#include "model/KolejnoscStabilna.h"

#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>

namespace {

bool cyfra(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Display texts are read again and again (every list row, every sort): a text without blanks,
// nearly every one, is handed back shared rather than copied.
QString bezBialych(const QString& tekst) {
    if (!tekst.contains(u' '))
        return tekst;
    QString wynik;
    wynik.reserve(tekst.size());
    for (QChar c : tekst)
        if (c != u' ')
            wynik.append(c);
    return wynik;
}

// The exponent of a number text from its sign on, held within plus or minus 10^15: a bound no
// text's count of digits comes near, so that adding that count can never overflow.
long long wykladnikNasycony(std::string_view ascii, size_t poczatek) {
    constexpr long long granica = 1'000'000'000'000'000LL;
    bool ujemny = false;
    if (poczatek < ascii.size() && (ascii[poczatek] == '+' || ascii[poczatek] == '-'))
        ujemny = ascii[poczatek++] == '-';
    long long wynik = 0;
    for (size_t i = poczatek; i < ascii.size() && ascii[i] >= '0' && ascii[i] <= '9'; ++i)
        wynik = std::min(granica, wynik * 10 + (ascii[i] - '0'));
    return ujemny ? -wynik : wynik;
}

// A real number: an optional sign, digits with at most one decimal separator, "," or "." (at
// least one digit in all), an optional exponent. Nothing else.
bool czytajRzeczywista(const QString& tekst, double& wartosc) {
    // Nearly every number text is short: its ASCII copy stays on the stack.
    QVarLengthArray<char, 64> ascii;
    ascii.reserve(tekst.size());
    qsizetype i = 0;
    const qsizetype n = tekst.size();
    if (i < n && (tekst[i] == u'+' || tekst[i] == u'-')) {
        if (tekst[i] == u'-')
            ascii.append('-');
        ++i;
    }
    int cyfryMantysy = 0;
    bool separator = false;
    for (; i < n; ++i) {
        const QChar c = tekst[i];
        if (cyfra(c)) {
            ascii.append(static_cast<char>(c.unicode()));
            ++cyfryMantysy;
        } else if ((c == u',' || c == u'.') && !separator) {
            ascii.append('.');
            separator = true;
        } else {
            break;
        }
    }
    if (cyfryMantysy == 0)
        return false;
    if (i < n && (tekst[i] == u'e' || tekst[i] == u'E')) {
        ascii.append('e');
        ++i;
        if (i < n && (tekst[i] == u'+' || tekst[i] == u'-'))
            ascii.append(static_cast<char>(tekst[i++].unicode()));
        int cyfryWykladnika = 0;
        for (; i < n && cyfra(tekst[i]); ++i, ++cyfryWykladnika)
            ascii.append(static_cast<char>(tekst[i].unicode()));
        if (cyfryWykladnika == 0)
            return false;
    }
    if (i != n)
        return false;
    double wynik = 0.0;
    const auto [koniec, blad] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), wynik);
    if (koniec != ascii.data() + ascii.size())
        return false;
    if (blad == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is no number at all. Which one it is follows from
        // the exponent: the range of a double ends far from 10^0 on both sides.
        const std::string_view widok(ascii.data(), static_cast<size_t>(ascii.size()));
        const size_t e = widok.find('e');
        const long long wykladnik =
            e == std::string_view::npos ? 0 : wykladnikNasycony(widok, e + 1);
        const size_t koniecCalosci = std::min({widok.find('.'), e, widok.size()});
        size_t k = ascii[0] == '-' ? 1 : 0;
        while (k < koniecCalosci && ascii[k] == '0')
            ++k;
        const long long cyfryCalosci = static_cast<long long>(koniecCalosci - k);
        if (wykladnik + cyfryCalosci > 0)
            return false;
        wynik = 0.0;
    } else if (blad != std::errc()) {
        return false;
    }
    if (!std::isfinite(wynik))
        return false;
    wartosc = wynik;
    return true;
}

// Splits a fraction into its parts at every "/" and every run of blanks; a part in double
// quotes stays whole. A "/" at the very end leaves an empty last part.
QStringList czesciUlamka(const QString& tekst) {
    QStringList czesci;
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    auto pominBiale = [&] {
        while (i < n && tekst[i].unicode() <= u' ')
            ++i;
    };
    pominBiale();
    while (i < n) {
        QString czesc;
        if (tekst[i] == u'"') {
            ++i;
            while (i < n) {
                if (tekst[i] == u'"') {
                    if (i + 1 < n && tekst[i + 1] == u'"') {
                        czesc.append(u'"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                czesc.append(tekst[i++]);
            }
        } else {
            while (i < n && tekst[i].unicode() > u' ' && tekst[i] != u'/')
                czesc.append(tekst[i++]);
        }
        czesci.append(czesc);
        pominBiale();
        if (i < n && tekst[i] == u'/') {
            ++i;
            if (i == n)
                czesci.append(QString());
            pominBiale();
        }
    }
    return czesci;
}

bool czytajUlamek(const QString& tekst, double& wartosc) {
    const QStringList czesci = czesciUlamka(tekst);
    if (czesci.size() == 2) {
        const double dzielnik = WiodaceCyfry(czesci[1]);
        if (dzielnik == 0)
            return false;
        wartosc = WiodaceCyfry(czesci[0]) / dzielnik;
        return true;
    }
    if (czesci.size() == 3) {
        const double dzielnik = WiodaceCyfry(czesci[2]);
        if (dzielnik == 0)
            return false;
        const double calosc = WiodaceCyfry(czesci[0]);
        const double ulamek = WiodaceCyfry(czesci[1]) / dzielnik;
        // "-1 1/2" is minus one and a half, not minus one half.
        wartosc = czesci[0].trimmed().startsWith(u'-') ? calosc - ulamek : calosc + ulamek;
        return true;
    }
    return false;
}

// Appends the digits with a blank between every three from the right.
template <typename Wynik, typename Znaki> void dopiszPogrupowane(Wynik& wynik, const Znaki& cyfry) {
    const qsizetype n = cyfry.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            wynik.append(u' ');
        wynik.append(QChar(cyfry[i]));
    }
}

// Whether the value lies exactly halfway between two numbers of `miejsca` decimals: an odd
// multiple of 2^-(miejsca + 1), as 0.125 for 2 decimals or 2.5 for none.
bool dokladnaPolowa(double wartosc, int miejsca) {
    if (wartosc == 0.0)
        return false;
    int wykladnik = 0;
    const double ulamek = std::frexp(std::fabs(wartosc), &wykladnik);
    const auto mantysa = static_cast<std::uint64_t>(std::ldexp(ulamek, 53));
    return wykladnik - 53 + std::countr_zero(mantysa) == -(miejsca + 1);
}

// The program's form of a number written in fixed notation as "-123.45" ASCII: the whole part
// grouped, a decimal comma, no sign on a value that rounds to zero. Built in one allocation: it
// runs for every number of every list row.
// `dopisek`, when given, follows after a blank.
QString wFormieProgramu(std::string_view c, const QStringView* dopisek = nullptr) {
    bool ujemna = !c.empty() && c.front() == '-';
    if (ujemna)
        c.remove_prefix(1);
    // A value that rounds to zero is shown without a sign.
    if (ujemna && c.find_first_of("123456789") == std::string_view::npos)
        ujemna = false;
    const size_t kropka = c.find('.');
    const std::string_view calosc = c.substr(0, kropka);
    const std::string_view ulamek =
        kropka == std::string_view::npos ? std::string_view() : c.substr(kropka + 1);
    // Made on the stack and copied once: a QString grown a character at a time costs a call
    // for each.
    QVarLengthArray<QChar, 64> wynik;
    wynik.reserve(static_cast<qsizetype>(c.size() + calosc.size() / 3 + 2) +
                  (dopisek ? 1 + dopisek->size() : 0));
    if (ujemna)
        wynik.append(u'-');
    dopiszPogrupowane(wynik, calosc);
    if (!ulamek.empty()) {
        wynik.append(u',');
        for (const char cyfra : ulamek)
            wynik.append(QLatin1Char(cyfra));
    }
    if (dopisek) {
        wynik.append(u' ');
        wynik.append(dopisek->data(), dopisek->size());
    }
    return QString(wynik.constData(), wynik.size());
}

// The plain form nearly every stored number has, an optional sign, at most 15 digits and at most
// one decimal separator between digits, read in one pass without copying. Such a number is an
// exact whole number divided by an exact power of ten, so one division rounds it as correctly as
// the full reading does. False when the text needs the full reading.
bool czytajProsta(QStringView tekst, double& wartosc) {
    static constexpr double kPotegi[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    const bool ujemna = n > 0 && tekst[0] == u'-';
    if (n > 0 && (ujemna || tekst[0] == u'+'))
        ++i;
    std::uint64_t mantysa = 0;
    int cyfry = 0;
    int cyfryPoSeparatorze = -1; // -1: no separator yet
    for (; i < n; ++i) {
        const char16_t z = tekst[i].unicode();
        if (z >= u'0' && z <= u'9') {
            if (++cyfry > 15)
                return false;
            mantysa = mantysa * 10 + (z - u'0');
            if (cyfryPoSeparatorze >= 0)
                ++cyfryPoSeparatorze;
        } else if ((z == u',' || z == u'.') && cyfryPoSeparatorze < 0 && cyfry > 0) {
            cyfryPoSeparatorze = 0;
        } else {
            return false;
        }
    }
    if (cyfry == 0 || cyfryPoSeparatorze == 0)
        return false;
    const double wynik = static_cast<double>(mantysa) / kPotegi[std::max(cyfryPoSeparatorze, 0)];
    wartosc = ujemna ? -wynik : wynik;
    return true;
}

} // namespace

bool TekstNaLiczbe(const QString& tekst, double& wartosc, bool ulamki) {
    wartosc = 0.0;
    if (czytajProsta(tekst, wartosc))
        return true;
    if (ulamki && tekst.contains(u'/'))
        return czytajUlamek(tekst, wartosc);

    // The decimal separator is a comma; a point is read as one too.
    return czytajRzeczywista(bezBialych(tekst), wartosc);
}

bool TekstNaLiczbeCalkowita(const QString& tekst, int& wartosc, int domyslna) {
    const QString bez = bezBialych(tekst);
    // An optional sign and digits, nothing else (no hexadecimal, no tabs).
    bool ok = !bez.isEmpty();
    for (qsizetype i = 0; ok && i < bez.size(); ++i)
        ok = cyfra(bez[i]) || (i == 0 && (bez[i] == u'-' || bez[i] == u'+') && bez.size() > 1);
    const int liczba = ok ? bez.toInt(&ok, 10) : 0;
    wartosc = ok ? liczba : domyslna;
    return ok;
}

int WiodaceCyfry(const QString& tekst) {
    const QString t = tekst.trimmed();
    qsizetype i = 0;
    bool ujemna = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        ujemna = t[i] == u'-';
        ++i;
    }
    qint64 wynik = 0;
    constexpr qint64 granica = qint64(std::numeric_limits<int>::max()) + 1;
    for (; i < t.size() && cyfra(t[i]); ++i) {
        wynik = wynik * 10 + (t[i].unicode() - u'0');
        if (wynik > granica)
            wynik = granica;
    }
    if (ujemna)
        return static_cast<int>(-std::min(wynik, granica));
    return static_cast<int>(std::min(wynik, granica - 1));
}

QString GrupujCyfryTekstu(const QString& tekst, bool calkowita) {
    if (tekst.isEmpty())
        return tekst;
    if (calkowita) {
        int liczba = 0;
        if (!TekstNaLiczbeCalkowita(tekst, liczba, 0))
            return tekst;
    } else {
        double liczba = 0.0;
        if (!TekstNaLiczbe(tekst, liczba, false))
            return tekst;
    }
    const QString bez = bezBialych(tekst);
    qsizetype koniecCalosci = bez.indexOf(u',');
    if (koniecCalosci < 0)
        koniecCalosci = bez.indexOf(u'.');
    if (koniecCalosci < 0)
        koniecCalosci = bez.size();
    qsizetype poczatekCyfr = 0;
    if (bez.startsWith(u'-') || bez.startsWith(u'+'))
        poczatekCyfr = 1;
    const QStringView cyfry = QStringView(bez).mid(poczatekCyfr, koniecCalosci - poczatekCyfr);
    for (QChar c : cyfry)
        if (!cyfra(c)) // an exponent without a fraction, "1E20": nothing to group
            return bez.trimmed();
    QString wynik;
    wynik.reserve(bez.size() + cyfry.size() / 3);
    wynik.append(QStringView(bez).left(poczatekCyfr));
    dopiszPogrupowane(wynik, cyfry);
    wynik.append(QStringView(bez).mid(koniecCalosci));
    return wynik.trimmed();
}

namespace {
QString formatuj(double wartosc, int miejsca, const QStringView* dopisek) {
    if (!std::isfinite(wartosc)) {
        const QString znak = wartosc > 0   ? QStringLiteral("∞")
                             : wartosc < 0 ? QStringLiteral("-∞")
                                           : QString();
        return dopisek ? znak + u' ' + dopisek->toString() : znak;
    }
    // The program's number format stops at 18 decimals, and a count taken from a file (a
    // precision of 100000000) must not make a text of megabytes.
    const int dokladnosc = std::clamp(miejsca, 0, kMaksMiejscDziesietnych);
    // Both write the exactly rounded decimal digits and differ only on an exact half, which Qt
    // rounds away from zero; the buffer holds any value below 10^15 at the largest precision.
    // Halves and larger values take Qt's way.
    if (std::fabs(wartosc) < 1e15 && !dokladnaPolowa(wartosc, dokladnosc)) {
        char bufor[48];
        const auto [koniec, blad] = std::to_chars(bufor, bufor + sizeof bufor, wartosc,
                                                  std::chars_format::fixed, dokladnosc);
        if (blad == std::errc())
            return wFormieProgramu(std::string_view(bufor, static_cast<size_t>(koniec - bufor)),
                                   dopisek);
    }
    return wFormieProgramu(QString::number(wartosc, 'f', dokladnosc).toLatin1().toStdString(),
                           dopisek);
}
} // namespace

QString FormatujLiczbe(double wartosc, int miejsca) {
    return formatuj(wartosc, miejsca, nullptr);
}

QString FormatujLiczbe(double wartosc, int miejsca, QStringView dopisek) {
    return formatuj(wartosc, miejsca, &dopisek);
}

QString FormatujOgolnie(double wartosc) {
    if (!std::isfinite(wartosc))
        return FormatujLiczbe(wartosc, 0);
    if (wartosc == 0.0)
        return QStringLiteral("0");
    QString c = QString::number(wartosc, 'g', 15);
    c.replace(u'.', u',');
    c.replace(u'e', u'E');
    return c;
}

QString FormatujOgolniePogrupowane(double wartosc) {
    if (!std::isfinite(wartosc) || wartosc == 0.0)
        return FormatujOgolnie(wartosc);
    // Qt's shortest form is kept; the digits of its whole part are grouped and the rest takes
    // the program's decimal comma and capital exponent, in one pass rather than by reading the
    // text back as a number.
    const QString c = QString::number(wartosc, 'g', 15);
    const QStringView widok(c);
    const qsizetype poczatek = widok.startsWith(u'-') ? 1 : 0;
    qsizetype koniecCalosci = poczatek;
    while (koniecCalosci < widok.size() && cyfra(widok[koniecCalosci]))
        ++koniecCalosci;
    QVarLengthArray<QChar, 48> wynik;
    wynik.reserve(widok.size() + (koniecCalosci - poczatek) / 3);
    wynik.append(widok.first(poczatek).data(), poczatek);
    dopiszPogrupowane(wynik, widok.sliced(poczatek, koniecCalosci - poczatek));
    for (const QChar z : widok.sliced(koniecCalosci))
        wynik.append(z == u'.' ? QChar(u',') : z == u'e' ? QChar(u'E') : z);
    return QString(wynik.constData(), wynik.size());
}

int PorownajRzeczywiste(double a, double b) {
    const double tolerancja = std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)));
    if (std::fabs(a - b) <= tolerancja)
        return 0;
    return a < b ? -1 : 1;
}

std::vector<qint64> RangiLiczb(std::span<const double> liczby, std::vector<int>* rosnaco) {
    const size_t n = liczby.size();
    std::vector<int> kolejnosc = KolejnoscStabilna(liczby);
    std::vector<qint64> rangi(n);
    qint64 ranga = 0;
    double pierwsza = n ? liczby[static_cast<size_t>(kolejnosc.front())] : 0.0;
    // Numbers of one rank stand in the order of their values: where those differ, the run is
    // put back in the order of positions.
    size_t poczatekRangi = 0;
    bool wPorzadku = true;
    const auto zamknijRange = [&](size_t koniec) {
        if (!wPorzadku)
            std::sort(kolejnosc.begin() + static_cast<std::ptrdiff_t>(poczatekRangi),
                      kolejnosc.begin() + static_cast<std::ptrdiff_t>(koniec));
        poczatekRangi = koniec;
        wPorzadku = true;
    };
    for (size_t k = 0; k < n; ++k) {
        const size_t j = static_cast<size_t>(kolejnosc[k]);
        if (PorownajRzeczywiste(pierwsza, liczby[j]) != 0) {
            ++ranga;
            pierwsza = liczby[j];
            zamknijRange(k);
        } else if (k > poczatekRangi && kolejnosc[k] < kolejnosc[k - 1]) {
            wPorzadku = false;
        }
        rangi[j] = ranga;
    }
    zamknijRange(n);
    if (rosnaco)
        *rosnaco = std::move(kolejnosc);
    return rangi;
}

double LiczbaWyswietlana(QString tekst, bool cena) {
    // A price is the amount, a blank and the currency name, which may be empty or no letters at
    // all ("€"): for a price only the part before the last blank counts.
    if (cena) {
        const qsizetype odstep = tekst.lastIndexOf(u' ');
        if (odstep > 0)
            tekst.truncate(odstep);
    }
    // Display texts of numbers are formatted, never fractions: the blanks are only the grouping.
    tekst = bezBialych(tekst);
    double wartosc = 0.0;
    if (TekstNaLiczbe(tekst, wartosc, true))
        return wartosc;
    while (!tekst.isEmpty() && tekst.back().isLetter())
        tekst.chop(1);
    return TekstNaLiczbe(tekst, wartosc, true) ? wartosc : 0.0;
}

int PorownajLiczbowo(const QStringList& lista, int pierwszy, int drugi) {
    return PorownajRzeczywiste(LiczbaWyswietlana(lista.at(pierwszy)),
                               LiczbaWyswietlana(lista.at(drugi)));
}

QString DopiszDoOpisu(const QString& tekst, const QString& separator, const QString& etykieta,
                      const QString& wartosc, bool nowaLinia) {
    if (wartosc.isEmpty())
        return tekst;
    if (tekst.isEmpty())
        return etykieta + wartosc;
    if (nowaLinia && !tekst.contains(u'\n'))
        return tekst + QStringLiteral("\r\n") + etykieta + wartosc;
    return tekst + separator + etykieta + wartosc;
}

QString KopiaTekstu(const QString& tekst) {
    return tekst;
}
