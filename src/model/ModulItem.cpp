#include "model/ModulItem.h"

#include "model/Utilfunction.h"
#include "platform/Lokalizacja.h"

#include <algorithm>

KWModulItem::KWModulItem() : ModulID(NowyGuid(true)) {}

KWModulItem::KWModulItem(const QString& nazwa, const QString& nazwaPojedyncza, const QString& kod)
    : ModulID(NowyGuid(true)), Name(nazwa), Code(kod), NameSingle(nazwaPojedyncza),
      ZbiorUzytkownika(kod != u"ALL") {}

TOpisAtr* KWModulItem::ZnajdzAtrybut(int numer) const {
    return Atrybuty.Element(m_poNumerze.Pozycja(Atrybuty, numer));
}

void KWModulItem::DodajAtrybut(std::unique_ptr<TOpisAtr> opis, int pozycja) {
    if (opis->ID == -1) {
        opis->ID = NastepnyNumerAtrybutu();
    } else if (TOpisAtr* istniejacy = ZnajdzAtrybut(opis->ID)) {
        istniejacy->ImportCode = opis->ImportCode;
        istniejacy->ImportPrice = opis->ImportPrice;
        return;
    }
    Atrybuty.Wstaw(pozycja == -1 ? Atrybuty.Rozmiar() : pozycja, std::move(opis));
}

int KWModulItem::IndeksOznaczonego() const {
    for (int i = 0; i < Atrybuty.Rozmiar(); ++i)
        if (Atrybuty[i]->DoUsuniecia)
            return i;
    return -1;
}

void KWModulItem::UsunOznaczoneAtrybuty() {
    Atrybuty.UsunGdy([](const TOpisAtr* opis) { return opis->DoUsuniecia; });
}

void KWModulItem::ListaGrupAtrybutow(QStringList& lista) const {
    lista.clear();
    for (const TOpisAtr* opis : Atrybuty) {
        const bool jest = std::any_of(lista.cbegin(), lista.cend(), [&](const QString& g) {
            return PorownajBezWielkosciLiter(g, opis->Group) == 0;
        });
        if (!jest)
            lista.append(opis->Group);
    }
    std::sort(lista.begin(), lista.end(), [](const QString& a, const QString& b) {
        return PorownajBezWielkosciLiter(a, b) < 0;
    });
}

int KWModulItem::WypelnijListeAtrybutow(ListaPozycji& lista, bool wyczysc, bool wszystkie,
                                        bool zacheta, int pominiety, int zaznaczany,
                                        bool kontrolaCykli) const {
    if (wyczysc)
        lista.clear();
    int wynik = -1;
    if (zacheta) {
        lista.append({QStringLiteral("Wybierz atrybut ->"), -1});
        wynik = 0;
    }
    for (const TOpisAtr* opis : Atrybuty) {
        if (!wszystkie && !opis->Common)
            continue;
        if (opis->ID == pominiety)
            continue;
        if (kontrolaCykli && !MoznaZlozyc(pominiety, opis->ID))
            continue;
        lista.append({opis->NazwaZGrupa(), opis->ID});
        if (opis->ID == zaznaczany)
            wynik = static_cast<int>(lista.size()) - 1;
    }
    return wynik;
}

void KWModulItem::WypelnijListView(QList<QStringList>& wiersze, bool wyczysc) const {
    if (wyczysc)
        wiersze.clear();
    for (const TOpisAtr* opis : Atrybuty)
        wiersze.append({opis->NazwaZGrupa(), QString::number(opis->Width),
                        QString::number(opis->ID), QStringLiteral("1")});
}

void KWModulItem::UsunOdwolaniaZlozone(int numer) {
    for (TOpisAtr* opis : Atrybuty) {
        for (int* skladnik : {&opis->ComplexAtr1, &opis->ComplexAtr2, &opis->ComplexAtr3})
            if (*skladnik == numer)
                *skladnik = -1;
    }
}

namespace {
bool maSkladnik(const TOpisAtr* opis, int numer) {
    return opis->ComplexAtr1 == numer || opis->ComplexAtr2 == numer || opis->ComplexAtr3 == numer;
}
} // namespace

// The walks below follow components through the type; a file may hold components that refer to
// each other, so each walk remembers what it has seen and never goes round a cycle.
bool KWModulItem::CzescZlozonego(int p, int q) const {
    if (p == -1 || q == -1)
        return false;
    // Is p a component of q? Walk upwards from p through the composites that contain it.
    QList<int> doSprawdzenia{p};
    QList<int> widziane{p};
    while (!doSprawdzenia.isEmpty()) {
        const int czesc = doSprawdzenia.takeFirst();
        for (const TOpisAtr* r : Atrybuty) {
            if (!maSkladnik(r, czesc))
                continue;
            if (r->ID == q)
                return true;
            if (!widziane.contains(r->ID)) {
                widziane.append(r->ID);
                doSprawdzenia.append(r->ID);
            }
        }
    }
    return false;
}

bool KWModulItem::ZawieraCzesc(int p, int q) const {
    if (p == -1 || q == -1)
        return false;
    QList<int> doSprawdzenia{p};
    QList<int> widziane{p};
    while (!doSprawdzenia.isEmpty()) {
        const TOpisAtr* opis = ZnajdzAtrybut(doSprawdzenia.takeFirst());
        if (!opis)
            continue;
        for (int c : {opis->ComplexAtr1, opis->ComplexAtr2, opis->ComplexAtr3}) {
            if (c == -1)
                continue;
            if (c == q)
                return true;
            if (!widziane.contains(c)) {
                widziane.append(c);
                doSprawdzenia.append(c);
            }
        }
    }
    return false;
}

bool KWModulItem::MoznaZlozyc(int p, int q) const {
    const TOpisAtr* opis = ZnajdzAtrybut(p);
    if (!opis)
        return true;
    if (q != -1 && maSkladnik(opis, q))
        return true;
    if (CzescZlozonego(p, q))
        return false;
    for (int c : {opis->ComplexAtr1, opis->ComplexAtr2, opis->ComplexAtr3})
        if (ZawieraCzesc(c, q))
            return false;
    return true;
}

std::unique_ptr<KWModulItem> KopiujModul(const KWModulItem& z) {
    auto kopia = std::make_unique<KWModulItem>();
    kopia->Name = z.Name;
    kopia->Code = z.Code;
    kopia->NameSingle = z.NameSingle;
    kopia->ZbiorUzytkownika = z.ZbiorUzytkownika;
    kopia->LastZestawAtrybutow = z.LastZestawAtrybutow;
    kopia->Countable = z.Countable;
    kopia->Markable = z.Markable;
    kopia->Value = z.Value;
    kopia->Buy = z.Buy;
    kopia->Sell = z.Sell;
    kopia->OstatniNumerAtrybutu = z.OstatniNumerAtrybutu;
    kopia->WezelDrzewa = z.WezelDrzewa;
    kopia->Nowy = z.Nowy;
    kopia->LiczbaObiektow = z.LiczbaObiektow;
    kopia->ModulID = NowyGuid(true);
    for (const TOpisAtr* opis : z.Atrybuty) {
        auto nowy = std::make_unique<TOpisAtr>();
        nowy->Kopiuj(*opis);
        kopia->Atrybuty.Dodaj(std::move(nowy));
    }
    return kopia;
}
