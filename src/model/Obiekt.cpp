#include "model/Obiekt.h"

#include "model/Baza.h"
#include "model/Liczby.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"

void TDaneAtr::UstawWalute(int indeks) {
    IndeksWaluty = (indeks >= 0 && indeks <= 5 && !Tekst.isEmpty()) ? indeks : 0;
}

TObiektPX::TObiektPX(TObiektyPX* wlasciciel) : TObiektPX(wlasciciel, NowyGuid(true)) {}

TObiektPX::TObiektPX(TObiektyPX* wlasciciel, QString objectId)
    : ObjectID(std::move(objectId)), Wlasciciel(wlasciciel) {}

void TObiektPX::UstawNumer(int numer, bool takzeJakoID) {
    const int stary = ID;
    ID = numer;
    if (Wlasciciel)
        Wlasciciel->ZmienionoNumer(this, stary);
    if (takzeJakoID)
        UstawWartosc(2, QString::number(numer), true, 0);
}

void TObiektPX::UstawWartosc(int numer, const QString& tekst, bool zastap, int waluta) {
    TDaneAtr* wartosc = zastap ? ZnajdzWartosc(numer) : nullptr;
    if (!wartosc) {
        TDaneAtr nowa;
        nowa.NumerAtrybutu = numer;
        wartosc = Wartosci.Dodaj(std::move(nowa));
    }
    wartosc->Tekst = tekst;
    wartosc->UstawWalute(waluta);
    if (Wlasciciel)
        Wlasciciel->ZmienionoWartosci(numer);
}

void TObiektPX::UsunWartosci() {
    Wartosci.Wyczysc();
    if (Wlasciciel)
        Wlasciciel->ZmienionoWartosci(-1);
}

TDaneAtr* TObiektPX::ZnajdzWartosc(int numer) const {
    return Wartosci.Znajdz(numer);
}

bool TObiektPX::Widoczny(bool sprawdzTyp) const {
    if (sprawdzTyp && gBaza && !NalezyDoZbioru(gBaza->KodZbioru))
        return false;
    return Widocznosc;
}

void TObiektPX::UstawWidoczny(bool widoczny) {
    Widocznosc = widoczny;
    if (Wlasciciel)
        Wlasciciel->ZmienionoWidocznosc();
}

bool TObiektPX::NalezyDoZbioru(const QString& kodZbioru) const {
    return kodZbioru == u"ALL" || kodZbioru == KOD;
}

std::unique_ptr<TObiektPX> TObiektPX::Klonuj(bool nowyID) const {
    const int numer = gBaza->Obiekty->NastepnyNumer();
    if (numer == TObiektyPX::BrakNumeru)
        return nullptr;
    std::unique_ptr<TObiektPX> kopia = Kopia();
    kopia->Wlasciciel = Wlasciciel;
    if (nowyID) {
        // The new number stands first, before the values copied.
        kopia->Wartosci.Wyczysc();
        kopia->UstawNumer(numer, true);
        for (const TDaneAtr* wartosc : Wartosci)
            if (wartosc->NumerAtrybutu != 2)
                kopia->Wartosci.Dodaj(*wartosc);
    } else {
        kopia->UstawNumer(numer, false);
    }
    kopia->BudujIndeks();
    kopia->PrzeliczKwoty();
    return kopia;
}

std::unique_ptr<TObiektPX> TObiektPX::Kopia(int zapas) const {
    auto kopia = std::make_unique<TObiektPX>(nullptr);
    // Reserved first, the block is copied into place and not moved again as values are added.
    kopia->Wartosci.Rezerwuj(Wartosci.Rozmiar() + zapas);
    kopia->Wartosci = Wartosci;
    kopia->Zdjecia = Zdjecia;
    kopia->Dokumenty = Dokumenty;
    kopia->KOD_I = KOD_I;
    kopia->KOD = KOD;
    kopia->IloscSztuk = IloscSztuk;
    kopia->KwotaZakupu = KwotaZakupu;
    kopia->KwotaSprzedazy = KwotaSprzedazy;
    kopia->Zysk = Zysk;
    kopia->WartoscBiezaca = WartoscBiezaca;
    kopia->KwotaWyceny = KwotaWyceny;
    return kopia;
}

QString TObiektPX::WartoscSurowa(int numer) const {
    if (numer == 6 || numer == 7 || numer == 8)
        return WartoscWyswietlana(numer);
    const TDaneAtr* wartosc = ZnajdzWartosc(numer);
    return wartosc ? wartosc->Tekst : QString();
}

void TObiektPX::BudujIndeks() {
    const auto wchodzi = [](const TDaneAtr* w) {
        return w->NumerAtrybutu != 10 && w->NumerAtrybutu != 11 && !w->Tekst.isEmpty();
    };
    // Every entry's index is built at every load: it is sized once and its pieces copied in
    // place, without the bookkeeping of an append for each.
    const qsizetype separator = gSeparatorIndeksu.size();
    qsizetype dlugosc = 0;
    for (const TDaneAtr* wartosc : Wartosci)
        if (wchodzi(wartosc))
            dlugosc += wartosc->Tekst.size() + separator;
    if (dlugosc == 0) {
        IndeksPelnotekstowy = QString();
        return;
    }
    QString indeks(separator + dlugosc, Qt::Uninitialized);
    QChar* cel = indeks.data();
    const auto dopisz = [&cel](const QString& tekst) {
        std::copy_n(tekst.constData(), tekst.size(), cel);
        cel += tekst.size();
    };
    dopisz(gSeparatorIndeksu);
    for (const TDaneAtr* wartosc : Wartosci) {
        if (!wchodzi(wartosc))
            continue;
        dopisz(wartosc->Tekst);
        dopisz(gSeparatorIndeksu);
    }
    IndeksPelnotekstowy = std::move(indeks);
}
