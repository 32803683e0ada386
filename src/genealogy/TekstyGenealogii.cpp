#include "genealogy/TekstyGenealogii.h"

#include "model/Utilfunction.h"

#include <limits>

namespace {
bool Bialy(QChar z) {
    return z.unicode() <= 0x20;
}
} // namespace

QString Przytnij(const QString& tekst) {
    qsizetype poczatek = 0;
    qsizetype koniec = tekst.size();
    while (poczatek < koniec && Bialy(tekst.at(poczatek)))
        ++poczatek;
    while (koniec > poczatek && Bialy(tekst.at(koniec - 1)))
        --koniec;
    if (poczatek == 0 && koniec == tekst.size())
        return tekst;
    return tekst.mid(poczatek, koniec - poczatek);
}

QStringView Przytnij(QStringView tekst) {
    qsizetype poczatek = 0;
    qsizetype koniec = tekst.size();
    while (poczatek < koniec && Bialy(tekst[poczatek]))
        ++poczatek;
    while (koniec > poczatek && Bialy(tekst[koniec - 1]))
        --koniec;
    return tekst.sliced(poczatek, koniec - poczatek);
}

QString PrzytnijPrawo(const QString& tekst) {
    qsizetype koniec = tekst.size();
    while (koniec > 0 && Bialy(tekst.at(koniec - 1)))
        --koniec;
    return tekst.left(koniec);
}

QString Podtekst(const QString& tekst, qsizetype pozycja, qsizetype dlugosc) {
    if (dlugosc <= 0 || pozycja >= tekst.size())
        return {};
    if (pozycja < 0) {
        dlugosc += pozycja;
        pozycja = 0;
        if (dlugosc <= 0)
            return {};
    }
    return tekst.mid(pozycja, dlugosc);
}

QStringView Podtekst(QStringView tekst, qsizetype pozycja, qsizetype dlugosc) {
    if (pozycja < 0) {
        dlugosc += pozycja;
        pozycja = 0;
    }
    if (dlugosc <= 0 || pozycja >= tekst.size())
        return {};
    return tekst.sliced(pozycja, qMin(dlugosc, tekst.size() - pozycja));
}

namespace {
char32_t Kod(QChar z) {
    return z.unicode();
}
char32_t Kod(char z) {
    return static_cast<unsigned char>(z);
}

template <typename Tekst> bool CzytajLiczbeZ(const Tekst& tekst, int& wynik) {
    const auto znak = [&](qsizetype i) {
        return Kod(tekst[static_cast<size_t>(i)]);
    };
    const auto n = static_cast<qsizetype>(tekst.size());
    qsizetype i = 0;
    bool ujemna = false;
    if (i < n && (znak(i) == U'+' || znak(i) == U'-')) {
        ujemna = znak(i) == U'-';
        ++i;
    }
    if (i >= n)
        return false;
    qint64 wartosc = 0;
    for (; i < n; ++i) {
        const char32_t z = znak(i);
        if (z < U'0' || z > U'9')
            return false;
        wartosc = wartosc * 10 + (z - U'0');
        if (wartosc > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (ujemna)
        wartosc = -wartosc;
    if (wartosc > std::numeric_limits<int>::max() || wartosc < std::numeric_limits<int>::min())
        return false;
    wynik = static_cast<int>(wartosc);
    return true;
}
} // namespace

bool CzytajLiczbe(QStringView tekst, int& wynik) {
    return CzytajLiczbeZ(tekst, wynik);
}

bool CzytajLiczbe(std::string_view tekst, int& wynik) {
    return CzytajLiczbeZ(tekst, wynik);
}

bool CzyLiczba(QStringView tekst) {
    int pominieta = 0;
    return CzytajLiczbe(tekst, pominieta);
}

QStringList RozdzielListe(const QString& tekst) {
    QStringList wynik;
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    while (i < n && Bialy(tekst.at(i)))
        ++i;
    while (i < n) {
        QString pozycja;
        if (tekst.at(i) == u'"') {
            pozycja = CzytajWCudzyslowie(tekst, i);
        } else {
            const qsizetype start = i;
            while (i < n && !Bialy(tekst.at(i)) && tekst.at(i) != u',')
                ++i;
            pozycja = tekst.mid(start, i - start);
        }
        wynik << pozycja;
        while (i < n && Bialy(tekst.at(i)))
            ++i;
        if (i < n && tekst.at(i) == u',') {
            if (i + 1 == n)
                wynik << QString();
            ++i;
            while (i < n && Bialy(tekst.at(i)))
                ++i;
        }
    }
    return wynik;
}

QString Dolacz(const QString& a, const QString& b) {
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return a + QStringLiteral("\r\n") + b;
}
