// The text the user sees for a value: every list, tile, details page, grouping, search and
// report goes through here.
#include "model/Baza.h"
#include "model/KolumnaWyswietlana.h"
#include "model/Liczby.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"

#include <QVarLengthArray>
#include <algorithm>
#include <utility>

namespace {

const QString kBladZlozonego = QStringLiteral("ERROR L-120");
constexpr int kMaksGlebokosc = 10;
// A composite made of composites is shown by expanding its parts. A file may hold components
// that name each other, or a tree of components that names one attribute many times over; both
// stay bounded: a part that leads back into itself is shown as the error, and one value never
// takes more than this many expansions.
constexpr int kMaksRozwiniec = 256;

struct Rozwijanie {
    QVarLengthArray<int, kMaksGlebokosc + 2> lancuch; // composites being expanded, outermost first
    int rozwiniecia = 0;
};

RodzajWyswietlania rodzajDefinicji(const TOpisAtr& opis) {
    if (opis.CzyLR())
        return RodzajWyswietlania::Rzeczywista;
    if (opis.CzyTN())
        return RodzajWyswietlania::TakNie;
    if (opis.CzyLN())
        return RodzajWyswietlania::Calkowita;
    if (opis.CzyPRICE())
        return RodzajWyswietlania::Kwota;
    return RodzajWyswietlania::Tekst;
}

QString wedlugRodzaju(const TDaneAtr& wartosc, const TOpisAtr& opis, RodzajWyswietlania rodzaj) {
    const QString& tekst = wartosc.Tekst;
    switch (rodzaj) {
    case RodzajWyswietlania::Rzeczywista: {
        double liczba = 0.0;
        if (!TekstNaLiczbe(tekst, liczba, true))
            return tekst;
        // FormatujLiczbe groups the digits itself.
        return opis.Precision > 0 ? FormatujLiczbe(liczba, opis.Precision)
                                  : FormatujOgolniePogrupowane(liczba);
    }
    case RodzajWyswietlania::TakNie:
        if (tekst == u"Y")
            return QStringLiteral("tak");
        if (tekst == u"N")
            return QStringLiteral("nie");
        return QString();
    case RodzajWyswietlania::Calkowita:
        return KWBaza::GrupujCyfry(tekst, true);
    case RodzajWyswietlania::Kwota: {
        // The blanks stay for the reading: "12 1/2" is twelve and a half (a plain number loses
        // its blanks in the reading anyway).
        const QString kwota = tekst.trimmed();
        if (kwota.isEmpty())
            return QString();
        double liczba = 0.0;
        TekstNaLiczbe(kwota, liczba, true);
        return FormatujLiczbe(liczba, 2, NazwaWaluty(wartosc.IndeksWaluty));
    }
    case RodzajWyswietlania::Tekst:
        break;
    }
    return tekst;
}

// `opisZnany`: `opis` is the definition of the attribute for the entry's type, even when null.
// `wskazowka`: a run's hint where the value stood (WartosciObiektu::Znajdz), or nullptr.
QString wyswietlana(const TObiektPX& obiekt, int numer, const TOpisAtr* opis, bool opisZnany,
                    int przekazywany, int glebokosc, Rozwijanie& rozwijanie,
                    int* wskazowka = nullptr) {
    if (numer == -1)
        return QString();
    if (glebokosc > kMaksGlebokosc)
        return kBladZlozonego;
    if (numer == 8) {
        const KWModulItem* modul = gBaza->ZnajdzModul(obiekt.KOD);
        return modul ? modul->NameSingle : QString();
    }
    if (numer == 6 || numer == 7) {
        const size_t liczba = numer == 6 ? obiekt.Zdjecia.size() : obiekt.Dokumenty.size();
        return liczba == 0 ? QString() : QString::number(liczba);
    }
    if (!opis && !opisZnany)
        opis = gBaza->AtrybutZbioru(obiekt.KOD, numer);

    if (opis && opis->CzyZlozony()) {
        if (rozwijanie.lancuch.contains(numer) || ++rozwijanie.rozwiniecia > kMaksRozwiniec)
            return kBladZlozonego;
        rozwijanie.lancuch.append(numer);
        QString tekst;
        for (int skladnik : {opis->ComplexAtr1, opis->ComplexAtr2, opis->ComplexAtr3}) {
            const QString czesc = wyswietlana(obiekt, skladnik, nullptr, false, przekazywany,
                                              glebokosc + 1, rozwijanie);
            tekst = PolaczZSeparatorem(tekst, czesc, QStringLiteral(" "));
        }
        rozwijanie.lancuch.removeLast();
        return tekst;
    }

    const TDaneAtr* wartosc =
        wskazowka ? obiekt.Wartosci.Znajdz(numer, *wskazowka) : obiekt.ZnajdzWartosc(numer);
    if (!wartosc)
        return QString();
    return TekstWartosci(*wartosc, opis);
}

} // namespace

QString TekstWartosci(const TDaneAtr& wartosc, const TOpisAtr* opis) {
    return opis ? wedlugRodzaju(wartosc, *opis, rodzajDefinicji(*opis)) : wartosc.Tekst;
}

QString TObiektPX::WartoscWyswietlana(int numer, const TOpisAtr* opis, int przekazywany,
                                      int glebokosc) const {
    Rozwijanie rozwijanie;
    return wyswietlana(*this, numer, opis, false, przekazywany, glebokosc, rozwijanie);
}

KolumnaWyswietlana::Typ& KolumnaWyswietlana::typ(const TObiektPX& obiekt) {
    return m_typy.Znajdz(obiekt.KOD, [&](const QString& kod) {
        Typ nowy;
        nowy.opis = gBaza->AtrybutZbioru(kod, m_numer);
        nowy.prosty = m_numer != -1 && m_numer != 6 && m_numer != 7 && m_numer != 8 &&
                      !(nowy.opis && nowy.opis->CzyZlozony());
        if (nowy.opis)
            nowy.rodzaj = rodzajDefinicji(*nowy.opis);
        return nowy;
    });
}

QString KolumnaWyswietlana::Tekst(const TObiektPX& obiekt) {
    QString bufor;
    const QString& tekst = Tekst(obiekt, bufor);
    return &tekst == &bufor ? std::move(bufor) : tekst;
}

const QString& KolumnaWyswietlana::Tekst(const TObiektPX& obiekt, QString& bufor) {
    static const QString kPusty;
    Typ& t = typ(obiekt);
    if (t.prosty) {
        // What wyswietlana does for such a value, without what composites need.
        const TDaneAtr* wartosc = obiekt.Wartosci.Znajdz(m_numer, t.wskazowka);
        if (!wartosc)
            return kPusty;
        if (!t.opis || t.rodzaj == RodzajWyswietlania::Tekst)
            return wartosc->Tekst;
        bufor = wedlugRodzaju(*wartosc, *t.opis, t.rodzaj);
        return bufor;
    }
    Rozwijanie rozwijanie;
    bufor = wyswietlana(obiekt, m_numer, t.opis, true, 0, 0, rozwijanie, &t.wskazowka);
    return bufor;
}

bool KolumnaWyswietlana::Pusty(const TObiektPX& obiekt) {
    Typ& t = typ(obiekt);
    if (!t.prosty)
        return Tekst(obiekt).isEmpty();
    const TDaneAtr* wartosc = obiekt.Wartosci.Znajdz(m_numer, t.wskazowka);
    if (!wartosc)
        return true;
    const QString& tekst = wartosc->Tekst;
    switch (t.opis ? t.rodzaj : RodzajWyswietlania::Tekst) {
    case RodzajWyswietlania::TakNie:
        return tekst != u"Y" && tekst != u"N";
    case RodzajWyswietlania::Kwota:
        return QStringView(tekst).trimmed().isEmpty();
    case RodzajWyswietlania::Rzeczywista: // a number is never shown empty, other texts as stored
    case RodzajWyswietlania::Calkowita:
    case RodzajWyswietlania::Tekst:
        break;
    }
    return tekst.isEmpty();
}
