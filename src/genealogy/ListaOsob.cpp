#include "genealogy/ListaOsob.h"

#include "genealogy/KWBaza.h"
#include "genealogy/TekstyGenealogii.h"
#include "platform/Lokalizacja.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

int KluczSortowaniaOsob = -1;
bool RosnacoSortowanieOsob = true;

namespace {

// Only a to z: the files' writers fold no other letter.
QString WielkieLacinskie(QString tekst) {
    for (QChar& c : tekst)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return tekst;
}

int Znak(double a, double b) {
    return (a > b) - (a < b);
}

int KluczZgonu(const KW_Osoba& o) {
    return static_cast<int>(o.DataZg.KluczSortowania()) - (o.Zmarla == 0 ? 10 : 0);
}

int LiczbaIdentyfikatora(const KW_Osoba& o) {
    int n = 0;
    return CzytajLiczbe(o.Identyfikator, n) ? n : 0;
}

const QString* TekstKlucza(const KW_Osoba& o, int klucz, QString& bufor) {
    switch (klucz) {
    case KolumnaNazwisko:
        bufor = NazwaOsoby(o);
        return &bufor;
    case KolumnaMiejsceUr:
        return &o.MiejsceUr;
    case KolumnaMiejsceZg:
        return &o.MiejsceZg;
    case KolumnaRodowe:
        return &o.Rodowe;
    default:
        return nullptr;
    }
}

double LiczbaKlucza(const KW_Osoba& o, int klucz) {
    switch (klucz) {
    case KolumnaDataUr:
        return o.DataUr.KluczSortowania();
    case KolumnaDataZg:
        return KluczZgonu(o);
    case KolumnaIdentyfikator:
        return LiczbaIdentyfikatora(o);
    case KolumnaPlec:
        return o.Plec;
    default:
        return 0;
    }
}

int PorownanieOsob(const KW_Osoba& a, const KW_Osoba& b, int klucz) {
    QString ba, bb;
    if (const QString* ta = TekstKlucza(a, klucz, ba))
        return PorownajTeksty(*ta, *TekstKlucza(b, klucz, bb));
    return Znak(LiczbaKlucza(a, klucz), LiczbaKlucza(b, klucz));
}

} // namespace

QString NazwaOsobyBezRodowego(const KW_Osoba& osoba) {
    return Przytnij(osoba.Nazwisko + u' ' + osoba.Imiona);
}

QString TekstNazwiskaRodowego(const KW_Osoba& osoba) {
    return PrefiksRodowego + osoba.Rodowe;
}

QString NazwaOsoby(const KW_Osoba& osoba) {
    if (!osoba.Rodowe.isEmpty() &&
        WielkieLacinskie(Przytnij(osoba.Nazwisko)) != WielkieLacinskie(Przytnij(osoba.Rodowe)))
        return NazwaOsobyBezRodowego(osoba) + u' ' + TekstNazwiskaRodowego(osoba);
    return NazwaOsobyBezRodowego(osoba);
}

bool PorownajOsoby(const KW_Osoba& a, const KW_Osoba& b) {
    const int c = PorownanieOsob(a, b, KluczSortowaniaOsob);
    return RosnacoSortowanieOsob ? c < 0 : c > 0;
}

void KW_Baza::SortujListeOsob(int klucz, bool rosnaco) {
    KluczSortowaniaOsob = klucz;
    RosnacoSortowanieOsob = rosnaco;

    // Each key is made once, not at every comparison; ties keep the file's order.
    const qsizetype n = Osoby.size();
    std::vector<qsizetype> kolejnosc(static_cast<size_t>(n));
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    std::function<int(qsizetype, qsizetype)> porownaj;
    std::vector<QString> teksty;
    std::vector<QCollatorSortKey> klucze;
    std::vector<double> liczby;
    QString bufor;
    if (TekstKlucza(KW_Osoba(), klucz, bufor)) {
        QCollator kolator(PolskaLokalizacja());
        kolator.setCaseSensitivity(Qt::CaseSensitive);
        teksty.reserve(static_cast<size_t>(n));
        klucze.reserve(static_cast<size_t>(n));
        for (const KW_Osoba& o : Osoby) {
            teksty.push_back(*TekstKlucza(o, klucz, bufor));
            klucze.push_back(kolator.sortKey(teksty.back()));
        }
        porownaj = [&](qsizetype a, qsizetype b) {
            const int c = klucze[a].compare(klucze[b]);
            if (c != 0)
                return (c > 0) - (c < 0);
            const int d = QString::compare(teksty[a], teksty[b]);
            return (d > 0) - (d < 0);
        };
    } else {
        liczby.reserve(static_cast<size_t>(n));
        for (const KW_Osoba& o : Osoby)
            liczby.push_back(LiczbaKlucza(o, klucz));
        porownaj = [&](qsizetype a, qsizetype b) {
            return Znak(liczby[a], liczby[b]);
        };
    }
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](qsizetype a, qsizetype b) {
        const int c = porownaj(a, b);
        return rosnaco ? c < 0 : c > 0;
    });
    QList<KW_Osoba> posortowane;
    posortowane.reserve(n);
    for (qsizetype i : kolejnosc)
        posortowane.append(std::move(Osoby[i]));
    Osoby = std::move(posortowane);
}

int KliknijNaglowekOsob(const QList<int>& tagi, QList<int>& obrazy, bool& rosnaco, int kolumna) {
    const int tag = tagi.value(kolumna, 0);
    bool posortowana = false;
    for (qsizetype i = 2; i < obrazy.size(); ++i)
        if (obrazy[i] > 0 && tagi.value(i) == tag)
            posortowana = true;
    for (qsizetype i = 2; i < obrazy.size(); ++i)
        obrazy[i] = -1;
    rosnaco = posortowana ? !rosnaco : true;
    if (tag <= 1)
        return -1;
    if (kolumna >= 0 && kolumna < obrazy.size())
        obrazy[kolumna] = rosnaco ? ObrazRosnaco : ObrazMalejaco;
    return tag;
}
