#include "import/ListaMonet.h"

#include "model/Baza.h"
#include "model/Liczby.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/Utilfunction.h"

#include <QFile>
#include <QSet>

namespace {

const QString kKodZbioru = QStringLiteral("im_coin");

bool Odstep(QChar z) {
    return z.unicode() <= u' ';
}

// Field `i`, trimmed; "" past the end.
QString Pole(const QStringList& pola, int i) {
    return i < pola.size() ? pola.at(i).trimmed() : QString();
}

} // namespace

QStringList PodzielLinieMonety(const QString& linia) {
    QStringList pola;
    const qsizetype n = linia.size();
    qsizetype i = 0;
    const auto pominOdstepy = [&] {
        while (i < n && Odstep(linia.at(i)))
            ++i;
    };
    pominOdstepy();
    while (i < n) {
        QString pole;
        if (linia.at(i) == u'"') {
            pole = CzytajWCudzyslowie(linia, i);
        } else {
            const qsizetype poczatek = i;
            while (i < n && linia.at(i) != u';' && !Odstep(linia.at(i)))
                ++i;
            pole = linia.mid(poczatek, i - poczatek);
        }
        pola << pole;
        pominOdstepy();
        if (i < n && linia.at(i) == u';') {
            ++i;
            pominOdstepy();
            // A ";" at the very end still opens a last, empty field.
            if (i >= n)
                pola << QString();
        }
    }
    return pola;
}

QStringList LinieListyMonet() {
    QFile plik(QStringLiteral(":/monety/ListaMonet.txt"));
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    QStringList linie = QString::fromUtf8(plik.readAll()).split(u'\n');
    for (QString& linia : linie)
        if (linia.endsWith(u'\r'))
            linia.chop(1);
    return linie;
}

bool MoznaDodacMonety(const KWBaza& baza) {
    return baza.ZnajdzModul(kKodZbioru) && !baza.ZnajdzModul(QStringLiteral("coin"));
}

QString KomunikatBrakuZbioruMonet() {
    return QStringLiteral(
        "W bazie danych brakuje zbioru monet zaimportowanego z programu Mennica Domowa.\n\n"
        "Zaimportuj dane z programu Mennica Domowa (Plik | Importuj dane) lub dodaj ten zbiór, a "
        "potem uruchom to polecenie ponownie.");
}

QList<MonetaListy> MonetyDoWyboru(const QStringList& linie, const TObiektyPX& obiekty) {
    QList<MonetaListy> monety;
    for (const QString& linia : linie) {
        const QStringList pola = PodzielLinieMonety(linia);
        if (pola.size() < kMinimumPolMonety)
            continue;
        const QString numer = Pole(pola, 0);
        if (obiekty.IstniejeKodI(numer))
            continue;
        monety.append({pola.at(11).mid(6, 4), Pole(pola, 3), Pole(pola, 1), Pole(pola, 2), numer});
    }
    return monety;
}

int DodajMonetyZListy(KWBaza& baza, const QStringList& linie, const QList<int>& wybrane,
                      bool& brakNumeru) {
    brakNumeru = false;
    TObiektyPX& obiekty = *baza.Obiekty;
    const QSet<int> numery(wybrane.cbegin(), wybrane.cend());
    int dodane = 0;
    for (const QString& linia : linie) {
        const QStringList pola = PodzielLinieMonety(linia);
        if (pola.size() < kMinimumPolMonety)
            continue;
        const QString numer = Pole(pola, 0);
        bool liczba = false;
        const int wartosc = numer.toInt(&liczba);
        if (!liczba || !numery.contains(wartosc) || obiekty.IstniejeKodI(numer))
            continue;
        const int numerObiektu = obiekty.NastepnyNumer();
        if (numerObiektu == TObiektyPX::BrakNumeru) {
            brakNumeru = true;
            break;
        }
        auto obiekt = std::make_unique<TObiektPX>(&obiekty);
        obiekt->KOD_I = numer;
        obiekt->KOD = kKodZbioru;
        const auto dodaj = [&](int atrybut, const QString& tekst) {
            if (!tekst.isEmpty())
                obiekt->UstawWartosc(atrybut, tekst, false, 0);
        };
        dodaj(1005, QStringLiteral("RP po denominacji"));
        dodaj(1, Pole(pola, 1));
        dodaj(1006, Pole(pola, 2));
        dodaj(1008, Pole(pola, 3));
        dodaj(1009, Pole(pola, 4));
        dodaj(1016, Pole(pola, 5));
        dodaj(1017, Pole(pola, 6));
        dodaj(3, Pole(pola, 7));
        double srednica = 0.0;
        dodaj(TekstNaLiczbe(Pole(pola, 8), srednica, true) ? 1011 : 1012, Pole(pola, 8));
        dodaj(1010, Pole(pola, 9));
        dodaj(1002, Pole(pola, 10));
        dodaj(1001, Pole(pola, 11));
        dodaj(1013, Pole(pola, 12));
        dodaj(1004, Pole(pola, 13));
        const std::pair<int, const char*> linki[] = {
            {16, "Opis monety ze strony NBP"}, {15, "Rewers"}, {14, "Awers"}};
        for (const auto& [pole, nazwa] : linki) {
            const QString adres = Pole(pola, pole);
            if (adres.size() > 5)
                obiekt->Dokumenty.push_back(TPlikM{adres, QString::fromUtf8(nazwa), {}, {}});
        }
        obiekt->UstawNumer(numerObiektu, true);
        obiekt->BudujIndeks();
        obiekty.Dodaj(std::move(obiekt));
        ++dodane;
    }
    return dodane;
}
