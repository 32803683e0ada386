// The text the user sees for a value: every list, tile, details page, grouping, search and
// report goes through here.
#include "model/Baza.h"
#include "model/KolumnaWyswietlana.h"
#include "model/Liczby.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"

#include <QVarLengthArray>
#include <algorithm>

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

QString wedlugTypu(const TDaneAtr& wartosc, const TOpisAtr& opis) {
    const QString& tekst = wartosc.Tekst;
    if (opis.CzyLR()) {
        double liczba = 0.0;
        if (!TekstNaLiczbe(tekst, liczba, true))
            return tekst;
        // FormatujLiczbe groups the digits itself.
        return opis.Precision > 0 ? FormatujLiczbe(liczba, opis.Precision)
                                  : KWBaza::GrupujCyfry(FormatujOgolnie(liczba), false);
    }
    if (opis.CzyTN()) {
        if (tekst == u"Y")
            return QStringLiteral("tak");
        if (tekst == u"N")
            return QStringLiteral("nie");
        return QString();
    }
    if (opis.CzyLN())
        return KWBaza::GrupujCyfry(tekst, true);
    if (opis.CzyPRICE()) {
        // The blanks stay for the reading: "12 1/2" is twelve and a half (a plain number loses
        // its blanks in the reading anyway).
        const QString kwota = tekst.trimmed();
        if (kwota.isEmpty())
            return QString();
        double liczba = 0.0;
        TekstNaLiczbe(kwota, liczba, true);
        return FormatujLiczbe(liczba, 2, NazwaWaluty(wartosc.IndeksWaluty));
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
    return opis ? wedlugTypu(wartosc, *opis) : wartosc.Tekst;
}

QString TObiektPX::WartoscWyswietlana(int numer, const TOpisAtr* opis, int przekazywany,
                                      int glebokosc) const {
    Rozwijanie rozwijanie;
    return wyswietlana(*this, numer, opis, false, przekazywany, glebokosc, rozwijanie);
}

QString KolumnaWyswietlana::Tekst(const TObiektPX& obiekt) {
    Rozwijanie rozwijanie;
    return wyswietlana(obiekt, m_numer, definicja(obiekt.KOD), true, 0, 0, rozwijanie,
                       &m_wskazowka);
}

const TOpisAtr* KolumnaWyswietlana::definicja(const QString& kod) {
    // Entries of a type share its code's text, so that the last one is told at a glance.
    if (m_jest && kod.size() == m_kod.size() &&
        (kod.constData() == m_kod.constData() || kod == m_kod))
        return m_opis;
    const auto znany = std::find_if(m_typy.cbegin(), m_typy.cend(),
                                    [&](const auto& typ) { return typ.first == kod; });
    if (znany != m_typy.cend()) {
        m_opis = znany->second;
    } else {
        m_opis = gBaza->AtrybutZbioru(kod, m_numer);
        // Codes of no type are not kept: a run over entries of many such would grow without end.
        if (m_opis || m_typy.size() < 64)
            m_typy.append({kod, m_opis});
    }
    m_kod = kod;
    m_jest = true;
    return m_opis;
}
