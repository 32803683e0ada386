// The quick search, which shows and hides entries instead of building a result list, and the
// distinct values of an attribute offered in drop-down lists.
#include "model/Baza.h"
#include "model/KolumnaWyswietlana.h"
#include "model/Liczby.h"
#include "model/Zmienneglobalne.h"
#include "platform/Lokalizacja.h"
#include "platform/Wzorzec.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QSet>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Only a to z: the exact comparison of the tree's groupings has always let "Krakow" match
// "KRAKOW" but not "Kraków" match "KRAKÓW". The wildcard matcher ignores case on its own.
QString wielkieAZ(QString tekst) {
    for (QChar& znak : tekst)
        if (znak >= u'a' && znak <= u'z')
            znak = QChar(znak.unicode() - (u'a' - u'A'));
    return tekst;
}

QString bezPodwojnychGwiazdek(QString wzorzec) {
    while (wzorzec.contains(QStringLiteral("**")))
        wzorzec.replace(QStringLiteral("**"), QStringLiteral("*"));
    return wzorzec;
}

} // namespace

void TObiektyPX::Szukaj(int atrybut, const QString& wzorzec, bool wszystkieWidoczne, bool dokladnie,
                        int tryb) {
    // The flags are written directly and the visible rows recounted once at the end.
    bool zmiana = false;
    const auto ustaw = [&zmiana](TObiektPX* obiekt, bool widoczny) {
        if (obiekt->Widocznosc != widoczny) {
            obiekt->Widocznosc = widoczny;
            zmiana = true;
        }
    };
    if (wszystkieWidoczne)
        for (TObiektPX* obiekt : Lista)
            ustaw(obiekt, true);

    // The pattern depends on nothing of an entry: made once for the whole list.
    QString p = bezPodwojnychGwiazdek(wielkieAZ(wzorzec));
    if (atrybut != -1 && !p.isEmpty() && p != u"*") {
        const bool indeks = atrybut == -100;
        // The mode's wildcards go to each ";" alternative; a whole value (exact) is compared as
        // it is.
        if (!dokladnie && (tryb == 1 || indeks))
            p = ZmienAlternatywy(p, [tryb, indeks](QString a) {
                if (tryb == 1 && !a.startsWith(u'*'))
                    a.prepend(u'*');
                // Every value of the index stands between two separators: a separator before
                // the pattern anchors it at a value's start, one after it at the value's end.
                if (indeks)
                    a = bezPodwojnychGwiazdek(QStringLiteral("*") + gSeparatorIndeksu + a +
                                              (tryb == 2 ? gSeparatorIndeksu + QStringLiteral("*")
                                                         : QStringLiteral("*")));
                return a;
            });
        else if (tryb == 1 && !p.startsWith(u'*'))
            p.prepend(u'*');
        KolumnaWyswietlana kolumna(atrybut);
        for (TObiektPX* obiekt : Lista) {
            if (!obiekt->Widoczny(true))
                continue;
            const QString tekst = indeks ? obiekt->IndeksPelnotekstowy.trimmed()
                                         : wielkieAZ(kolumna.Tekst(*obiekt)).trimmed();
            ustaw(obiekt, dokladnie ? tekst == p : PasujeDoWzorca(tekst, p));
        }
    }
    if (zmiana)
        ZmienionoWidocznosc();
}

void TObiektyPX::WartosciAtrybutu(const QString& kodZbioru, int numer, QStringList& cel,
                                  bool wyczysc) const {
    if (wyczysc)
        cel.clear();

    // The candidates in the order met, each text once: the dictionary first, then the entries.
    QStringList kandydaci;
    QSet<QString> dokladne;
    const auto dodaj = [&](const QString& tekst) {
        if (!tekst.isEmpty() && !dokladne.contains(tekst)) {
            dokladne.insert(tekst);
            kandydaci.append(tekst);
        }
    };
    const TOpisAtr* opis = gBaza->AtrybutZbioru(kodZbioru, numer);
    // The way and place of a valuation, purchase or sale: the user's own dictionary of them
    // is offered even before any entry uses a line of it.
    static const int kZeSlownikiem[] = {20, 23, 30, 33, 40, 43};
    if (opis && std::find(std::begin(kZeSlownikiem), std::end(kZeSlownikiem), numer) !=
                    std::end(kZeSlownikiem))
        for (const QString& linia : opis->DictionaryValue)
            dodaj(linia);
    const bool wszystkie = kodZbioru == u"ALL";
    KolumnaWyswietlana kolumna(numer);
    for (const TObiektPX* obiekt : Lista)
        if (wszystkie || obiekt->KOD == kodZbioru)
            dodaj(kolumna.Tekst(*obiekt));

    // Sorted without regard to case; of texts equal apart from case the first met stays.
    QCollator kolator(PolskaLokalizacja());
    kolator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> klucze;
    klucze.reserve(static_cast<size_t>(kandydaci.size()));
    for (const QString& tekst : std::as_const(kandydaci))
        klucze.push_back(kolator.sortKey(tekst));
    std::vector<qsizetype> kolejnosc(static_cast<size_t>(kandydaci.size()));
    std::iota(kolejnosc.begin(), kolejnosc.end(), qsizetype{0});
    const auto klucz = [&](qsizetype i) -> const QCollatorSortKey& {
        return klucze[static_cast<size_t>(i)];
    };
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](qsizetype a, qsizetype b) { return klucz(a).compare(klucz(b)) < 0; });
    kolejnosc.erase(
        std::unique(kolejnosc.begin(), kolejnosc.end(),
                    [&](qsizetype a, qsizetype b) { return klucz(a).compare(klucz(b)) == 0; }),
        kolejnosc.end());
    QStringList wynik;
    wynik.reserve(static_cast<qsizetype>(kolejnosc.size()));
    for (qsizetype i : kolejnosc)
        wynik.append(kandydaci.at(i));

    if (opis && opis->CzyLiczbowy()) {
        // Each text read once, then ordered by rank: a sort that reads both texts at every
        // comparison costs too much on a list of 100 000 prices.
        const qsizetype n = wynik.size();
        std::vector<double> liczby(static_cast<size_t>(n));
        for (qsizetype i = 0; i < n; ++i)
            liczby[static_cast<size_t>(i)] = LiczbaWyswietlana(wynik.at(i), opis->CzyPRICE());
        const std::vector<qint64> ranga = RangiLiczb(liczby);
        std::vector<qsizetype> kolejnoscLiczb(static_cast<size_t>(n));
        std::iota(kolejnoscLiczb.begin(), kolejnoscLiczb.end(), qsizetype{0});
        std::stable_sort(kolejnoscLiczb.begin(), kolejnoscLiczb.end(),
                         [&](qsizetype a, qsizetype b) {
                             return ranga[static_cast<size_t>(a)] < ranga[static_cast<size_t>(b)];
                         });
        QStringList poLiczbach;
        poLiczbach.reserve(n);
        for (qsizetype i : kolejnoscLiczb)
            poLiczbach.append(wynik.at(i));
        wynik = poLiczbach;
    }
    cel = wynik;
}

void TObiektyPX::PokazWartosc(int atrybut, const QString& wartosc, bool wszystkieWidoczne) {
    // A value is compared as it is: "?" (the empty value) or a value made of "*" selects exactly
    // the entries holding it, never everything through the wildcard search.
    const QString szukana = wielkieAZ(wartosc.trimmed());
    KolumnaWyswietlana kolumna(atrybut);
    for (TObiektPX* obiekt : Lista) {
        if (wszystkieWidoczne)
            obiekt->Widocznosc = true;
        if (!obiekt->Widoczny(true))
            continue;
        obiekt->Widocznosc = wielkieAZ(kolumna.Tekst(*obiekt).trimmed()) == szukana;
    }
    ZmienionoWidocznosc();
}
