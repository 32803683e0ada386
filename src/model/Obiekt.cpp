#include "model/Obiekt.h"

#include "model/Baza.h"
#include "model/Liczby.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"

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
    TDaneAtr* wartosc = zastap ? Wartosci.Znajdz(numer) : nullptr;
    if (wartosc)
        wartosc->Tekst = tekst;
    else // made with its text (a reader sets millions), not an empty text assigned over
        wartosc = Wartosci.Dodaj(TDaneAtr{0, numer, tekst});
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
    budujIndeks(0);
}

void TObiektPX::BudujIndeksBezNumeru() {
    const TDaneAtr* numer = Wartosci.Pusta() ? nullptr : Wartosci[0];
    if (!numer || numer->NumerAtrybutu != 2 || !numer->Tekst.isEmpty()) {
        BudujIndeks();
        return;
    }
    // The separator before the number and its digits: ten for the greatest number given.
    budujIndeks(gSeparatorIndeksu.size() + 10);
}

void TObiektPX::UzupelnijIndeksONumer() {
    const qsizetype zapas = m_miejsceNaNumer;
    const TDaneAtr* numer = Wartosci.Pusta() ? nullptr : Wartosci[0];
    if (zapas == 0 || !numer || numer->NumerAtrybutu != 2 || numer->Tekst.isEmpty() ||
        gSeparatorIndeksu.size() + numer->Tekst.size() > zapas ||
        IndeksPelnotekstowy.size() <= zapas) {
        BudujIndeks();
        return;
    }
    const qsizetype potrzeba = gSeparatorIndeksu.size() + numer->Tekst.size();
    // The separator and the number stand at the end of the room, which is then let go: the
    // text begins at the separator (Qt moves its start instead of the characters).
    QChar* cel = IndeksPelnotekstowy.data() + (zapas - potrzeba);
    cel = std::copy_n(gSeparatorIndeksu.constData(), gSeparatorIndeksu.size(), cel);
    std::copy_n(numer->Tekst.constData(), numer->Tekst.size(), cel);
    IndeksPelnotekstowy.remove(0, zapas - potrzeba);
    m_miejsceNaNumer = 0;
}

// The index with `zapas` characters left free before it for the separator and the number still
// to come (the number's own value being empty, it is left out like any empty value). Without the
// room it is the index as ever: every entry's index is built at every load, so it is sized once
// and its pieces copied in place, without the bookkeeping of an append for each.
void TObiektPX::budujIndeks(qsizetype zapas) {
    const auto wchodzi = [](const TDaneAtr* w) {
        return w->NumerAtrybutu != 10 && w->NumerAtrybutu != 11 && !w->Tekst.isEmpty();
    };
    m_miejsceNaNumer = static_cast<int>(zapas);
    const qsizetype separator = gSeparatorIndeksu.size();
    qsizetype dlugosc = 0;
    for (const TDaneAtr* wartosc : Wartosci)
        if (wchodzi(wartosc))
            dlugosc += wartosc->Tekst.size() + separator;
    if (dlugosc == 0 && zapas == 0) {
        IndeksPelnotekstowy = QString();
        return;
    }
    // With the number to come the index after it is the separator and the other values each
    // followed by a separator: the separator alone when there are none.
    QString indeks(zapas + separator + dlugosc, Qt::Uninitialized);
    QChar* cel = indeks.data() + zapas;
    // The separator, a character or two, is written in place: a library copy for each would
    // cost more than the copy itself.
    const QChar* const znakiSeparatora = gSeparatorIndeksu.constData();
    const auto dopiszSeparator = [&] {
        for (qsizetype i = 0; i < separator; ++i)
            *cel++ = znakiSeparatora[i];
    };
    dopiszSeparator();
    for (const TDaneAtr* wartosc : Wartosci) {
        if (!wchodzi(wartosc))
            continue;
        cel = std::copy_n(wartosc->Tekst.constData(), wartosc->Tekst.size(), cel);
        dopiszSeparator();
    }
    IndeksPelnotekstowy = std::move(indeks);
}
