// The money of an entry: quantity, purchase, sale, valuation, current value and profit, all in
// the home currency.
#include "model/Liczby.h"
#include "model/Obiekt.h"
#include "model/Zmienneglobalne.h"

// `domyslna` is returned as given, without the exchange rate. Fractions are read too: "1/2" at a
// rate of 4.0 gives 2.0.
double KwotaWgKursu(const QString& kwota, int waluta, double domyslna) {
    double liczba = 0.0;
    if (!TekstNaLiczbe(kwota, liczba, true))
        return domyslna;
    return liczba * KursWaluty(waluta);
}

int TObiektPX::Ilosc() const {
    // Only the leading digits count: "3 szt." is 3, and a text without them is 0, which makes
    // every amount of the entry zero.
    return WiodaceCyfry(WartoscSurowa(5));
}

double TObiektPX::cena(int numer) const {
    const TDaneAtr* wartosc = ZnajdzWartosc(numer);
    if (!wartosc || wartosc->Tekst.isEmpty())
        return 0.0;
    return KwotaWgKursu(wartosc->Tekst, wartosc->IndeksWaluty, 0.0);
}

double TObiektPX::CenaZakupu() const { return cena(31); }
double TObiektPX::CenaWyceny() const { return cena(21); }
double TObiektPX::CenaSprzedazy() const { return cena(41); }

void TObiektPX::PrzeliczKwoty() {
    IloscSztuk = Ilosc();
    KwotaZakupu = IloscSztuk * CenaZakupu();
    KwotaSprzedazy = IloscSztuk * CenaSprzedazy();
    KwotaWyceny = IloscSztuk * CenaWyceny();
    WartoscBiezaca = KwotaWyceny > 0 ? KwotaWyceny : KwotaZakupu;
    Zysk = 0.0;
    // A sold entry has no current value: 2 pieces bought at 10 and sold at 15 give a profit of 30
    // - 20 = 10.
    if (KwotaSprzedazy > 0) {
        WartoscBiezaca = 0.0;
        Zysk = KwotaSprzedazy - KwotaZakupu;
    }
}
