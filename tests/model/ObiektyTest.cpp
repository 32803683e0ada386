#include "TestModelu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

using Obiekty = TestModelu;

TEST_F(Obiekty, NumbersStartAfter100000AndCanBeGivenBack) {
    TObiektyPX& lista = *gBaza->Obiekty;
    EXPECT_EQ(lista.NastepnyNumer(), 100001);
    EXPECT_EQ(lista.NastepnyNumer(), 100002);
    --lista.OstatniNumer; // a cancelled new entry gives its number back
    EXPECT_EQ(lista.NastepnyNumer(), 100002);
    lista.OstatniNumer = 100250; // as a loaded file says
    EXPECT_EQ(lista.NastepnyNumer(), 100251);
}

TEST_F(Obiekty, NumberingStopsAtTheGreatestNumberInsteadOfOverflowing) {
    TObiektyPX& lista = *gBaza->Obiekty;
    TObiektPX* o = DodajObiekt(QStringLiteral("MON"));
    lista.OstatniNumer = TObiektyPX::NajwiekszyNumer - 1;
    EXPECT_EQ(lista.NastepnyNumer(), TObiektyPX::NajwiekszyNumer);
    EXPECT_EQ(lista.NastepnyNumer(), TObiektyPX::BrakNumeru);
    EXPECT_EQ(lista.NastepnyNumer(), TObiektyPX::BrakNumeru);
    EXPECT_EQ(lista.OstatniNumer, TObiektyPX::NajwiekszyNumer);
    // A copy needs a number: none is made.
    EXPECT_EQ(o->Klonuj(true), nullptr);
    EXPECT_EQ(lista.OstatniNumer, TObiektyPX::NajwiekszyNumer);
    // A number a file gave beyond the greatest does not overflow either.
    lista.OstatniNumer = std::numeric_limits<int>::max();
    EXPECT_EQ(lista.NastepnyNumer(), TObiektyPX::BrakNumeru);
}

TEST_F(Obiekty, VisibleOnlyPositionsFollowWhatTheListShows) {
    DodajZbior(QStringLiteral("MON"));
    DodajZbior(QStringLiteral("KS"));
    QList<TObiektPX*> obiekty;
    for (int i = 0; i < 6; ++i)
        obiekty << DodajObiekt(QStringLiteral("MON"));
    for (int i : {1, 2, 3, 4})
        obiekty[i]->UstawWidoczny(false);
    gBaza->KodZbioru = QStringLiteral("MON");
    TObiektyPX& lista = *gBaza->Obiekty;
    EXPECT_EQ(lista.Liczba(true), 2);
    EXPECT_EQ(lista.Obiekt(1, true), obiekty[5]);
    EXPECT_EQ(lista.Obiekt(2, true), nullptr);
    EXPECT_EQ(lista.Obiekt(-1, true), nullptr);
    EXPECT_EQ(lista.Obiekt(6, false), nullptr);
    EXPECT_EQ(lista.Obiekt(3, false), obiekty[3]);

    // Another type shown: none of these; "ALL": each entry by its own flag.
    gBaza->KodZbioru = QStringLiteral("KS");
    EXPECT_EQ(lista.Liczba(true), 0);
    EXPECT_FALSE(obiekty[0]->Widoczny(true));
    EXPECT_TRUE(obiekty[0]->Widoczny(false));
    gBaza->KodZbioru = QStringLiteral("ALL");
    EXPECT_EQ(lista.Liczba(true), 2);
    TObiektPX* ksiazka = DodajObiekt(QStringLiteral("KS"));
    EXPECT_EQ(lista.Liczba(true), 3);
    EXPECT_EQ(lista.Obiekt(2, true), ksiazka);

    obiekty[2]->UstawWidoczny(true);
    EXPECT_EQ(lista.Obiekt(1, true), obiekty[2]);
    lista.Usun(obiekty[0]);
    EXPECT_EQ(lista.Obiekt(0, true), obiekty[2]);
    EXPECT_EQ(lista.Liczba(false), 6);

    // A type code changed in place is seen once the list is told.
    ksiazka->KOD = QStringLiteral("MON");
    lista.ZmienionoWidocznosc();
    gBaza->KodZbioru = QStringLiteral("KS");
    EXPECT_EQ(lista.Liczba(true), 0);
}

TEST_F(Obiekty, NextAndPreviousVisibleEntries) {
    DodajZbior(QStringLiteral("MON"));
    gBaza->KodZbioru = QStringLiteral("MON");
    QList<TObiektPX*> o;
    for (int i = 0; i < 5; ++i)
        o << DodajObiekt(QStringLiteral("MON"));
    o[1]->UstawWidoczny(false);
    o[3]->UstawWidoczny(false);
    TObiektyPX& lista = *gBaza->Obiekty;
    EXPECT_EQ(lista.Nastepny(o[0]), o[2]->ID);
    EXPECT_EQ(lista.Nastepny(o[1]), o[2]->ID); // from a hidden entry too
    EXPECT_EQ(lista.Nastepny(o[4]), -1);
    EXPECT_EQ(lista.Poprzedni(o[4]), o[2]->ID);
    EXPECT_EQ(lista.Poprzedni(o[3]), o[2]->ID);
    EXPECT_EQ(lista.Poprzedni(o[0]), -1);
    EXPECT_EQ(lista.PoprzedniWidoczny(o[2]), o[0]->ID);
    EXPECT_EQ(lista.PoprzedniWidoczny(o[0]), -1);

    TObiektPX obcy(&lista);
    obcy.ID = 42;
    EXPECT_EQ(lista.Nastepny(&obcy), -1);
    EXPECT_EQ(lista.Nastepny(nullptr), -1);
    EXPECT_EQ(lista.PoprzedniWidoczny(&obcy), -1);
    obcy.ID = o[4]->ID; // the walk goes by number
    EXPECT_EQ(lista.PoprzedniWidoczny(&obcy), o[2]->ID);
    // Of several numbers the first that an entry holds counts.
    EXPECT_EQ(lista.PoprzedniWidocznyPierwszego({42, o[4]->ID, o[2]->ID}), o[2]->ID);
    EXPECT_EQ(lista.PoprzedniWidocznyPierwszego({42, 43}), -1);
    EXPECT_EQ(lista.PoprzedniWidocznyPierwszego({}), -1);

    o[2]->UstawWidoczny(false);
    o[4]->UstawWidoczny(false); // one visible entry left
    EXPECT_EQ(lista.Nastepny(o[0]), -1);
    EXPECT_EQ(lista.Poprzedni(o[0]), -1);
}

TEST_F(Obiekty, FoundByNumberAfterRenumberingAndByReferenceKey) {
    DodajZbior(QStringLiteral("MON"));
    TObiektPX* a = DodajObiekt(QStringLiteral("MON"));
    TObiektPX* b = DodajObiekt(QStringLiteral("MON"));
    TObiektyPX& lista = *gBaza->Obiekty;
    EXPECT_EQ(lista.ZnajdzObiekt(a->ID), a);
    const int stary = b->ID;
    b->UstawNumer(500, true);
    EXPECT_EQ(lista.ZnajdzObiekt(stary), nullptr);
    EXPECT_EQ(lista.ZnajdzObiekt(500), b);
    EXPECT_EQ(b->WartoscSurowa(2), QStringLiteral("500"));
    EXPECT_EQ(b->LiczbaWartosci(), 1); // replaced, not appended
    a->UstawNumer(500, false);         // two entries with one number: the first in the list
    EXPECT_EQ(lista.ZnajdzObiekt(500), a);

    EXPECT_FALSE(lista.IstniejeKodI(QStringLiteral("PL-1995-1")));
    auto nowy = std::make_unique<TObiektPX>(&lista);
    nowy->KOD_I = QStringLiteral("PL-1995-1");
    lista.Dodaj(std::move(nowy));
    EXPECT_TRUE(lista.IstniejeKodI(QStringLiteral("PL-1995-1")));
    EXPECT_FALSE(lista.IstniejeKodI(QStringLiteral("pl-1995-1")));
    // Keys changed in place: the key is there while any entry still holds it.
    auto drugi = std::make_unique<TObiektPX>(&lista);
    drugi->KOD_I = QStringLiteral("PL-1995-1");
    lista.Dodaj(std::move(drugi));
    lista.Obiekt(2, false)->KOD_I = QStringLiteral("inny");
    EXPECT_TRUE(lista.IstniejeKodI(QStringLiteral("PL-1995-1")));
    EXPECT_TRUE(lista.IstniejeKodI(QStringLiteral("inny")));
    lista.Obiekt(3, false)->KOD_I = QStringLiteral("inny");
    EXPECT_FALSE(lista.IstniejeKodI(QStringLiteral("PL-1995-1")));
    EXPECT_TRUE(lista.IstniejeKodI(QStringLiteral("inny")));
}

TEST_F(Obiekty, RemovingKeepsLookupsAndVisibleRowsRight) {
    DodajZbior(QStringLiteral("MON"));
    DodajZbior(QStringLiteral("KS"));
    gBaza->KodZbioru = QStringLiteral("MON");
    TObiektyPX& lista = *gBaza->Obiekty;
    QList<TObiektPX*> o = DodajObiekty({"MON", "KS", "MON", "MON", "KS", "MON", "MON"});
    o[3]->UstawWidoczny(false);
    auto widoczne = [&] {
        QList<TObiektPX*> w;
        for (int i = 0; i < lista.Liczba(true); ++i)
            w << lista.Obiekt(i, true);
        return w;
    };
    // Every index is built before the removals, so that each removal has to keep it right.
    ASSERT_EQ(widoczne(), (QList<TObiektPX*>{o[0], o[2], o[5], o[6]}));
    ASSERT_EQ(lista.ZnajdzObiekt(o[6]->ID), o[6]);
    ASSERT_EQ(lista.Nastepny(o[0]), o[2]->ID);

    const struct {
        int usuwany;
        QList<int> zostaja;  // of o, in list order
        QList<int> widoczne; // of o
    } kroki[] = {
        {2, {0, 1, 3, 4, 5, 6}, {0, 5, 6}}, // visible, in the middle
        {3, {0, 1, 4, 5, 6}, {0, 5, 6}},    // hidden
        {6, {0, 1, 4, 5}, {0, 5}},          // the last one
        {1, {0, 4, 5}, {0, 5}},             // of another type
        {0, {4, 5}, {5}},                   // the first one
    };
    for (const auto& k : kroki) {
        const int numer = o[k.usuwany]->ID;
        lista.Usun(o[k.usuwany]);
        EXPECT_EQ(lista.ZnajdzObiekt(numer), nullptr) << k.usuwany;
        QList<TObiektPX*> zostaja;
        for (int i : k.zostaja) {
            zostaja << o[i];
            EXPECT_EQ(lista.ZnajdzObiekt(o[i]->ID), o[i]) << k.usuwany << " " << i;
        }
        EXPECT_EQ(QList<TObiektPX*>(lista.Lista.begin(), lista.Lista.end()), zostaja) << k.usuwany;
        QList<TObiektPX*> w;
        for (int i : k.widoczne)
            w << o[i];
        EXPECT_EQ(widoczne(), w) << k.usuwany;
        for (int j = 0; j + 1 < w.size(); ++j) {
            EXPECT_EQ(lista.Nastepny(w[j]), w[j + 1]->ID) << k.usuwany;
            EXPECT_EQ(lista.Poprzedni(w[j + 1]), w[j]->ID) << k.usuwany;
        }
        EXPECT_EQ(lista.PoprzedniWidoczny(w.back()), w.size() > 1 ? w[w.size() - 2]->ID : -1);
    }
    // An entry added after the removals is found and shown at the end.
    TObiektPX* nowy = DodajObiekt(QStringLiteral("MON"));
    EXPECT_EQ(lista.ZnajdzObiekt(nowy->ID), nowy);
    EXPECT_EQ(widoczne(), (QList<TObiektPX*>{o[5], nowy}));
}

namespace {

// What the indexes must agree with: the list read entry by entry.
void zgodneZListaCzytanaWprost(const TObiektyPX& lista, const char* krok) {
    std::vector<TObiektPX*> widoczne;
    for (TObiektPX* o : lista.Lista)
        if (o->Widoczny(true))
            widoczne.push_back(o);
    ASSERT_EQ(lista.Liczba(true), static_cast<int>(widoczne.size())) << krok;
    for (size_t i = 0; i < widoczne.size(); ++i)
        EXPECT_EQ(lista.Obiekt(static_cast<int>(i), true), widoczne[i]) << krok << " " << i;
    for (const TObiektPX* o : lista.Lista) {
        const int numer = o->ID;
        const auto maNumer = [numer](const TObiektPX* p) {
            return p->ID == numer;
        };
        EXPECT_EQ(lista.ZnajdzObiekt(numer),
                  *std::find_if(lista.Lista.begin(), lista.Lista.end(), maNumer))
            << krok << " " << numer;
        const auto widoczny = std::find_if(widoczne.begin(), widoczne.end(), maNumer);
        EXPECT_EQ(lista.WierszWidocznego(numer),
                  widoczny == widoczne.end() ? -1 : static_cast<int>(widoczny - widoczne.begin()))
            << krok << " " << numer;
    }
    EXPECT_EQ(lista.ZnajdzObiekt(424242), nullptr) << krok;
    EXPECT_EQ(lista.WierszWidocznego(424242), -1) << krok;
}

// A new order of the whole list, as a sort makes it: the list turned round, then its first
// entry moved to the end.
void przestaw(TObiektyPX& lista, bool odwroc) {
    std::vector<int> kolejnosc(static_cast<size_t>(lista.Lista.Rozmiar()));
    for (size_t i = 0; i < kolejnosc.size(); ++i)
        kolejnosc[i] =
            static_cast<int>(odwroc ? kolejnosc.size() - 1 - i : (i + 1) % kolejnosc.size());
    lista.Lista.UlozWedlug(kolejnosc);
}

} // namespace

// The number index and the visible rows outlive a new order of the list; every other change
// after one is still seen, whether or not the indexes were asked between.
TEST_F(Obiekty, IndexesKeptThroughANewOrderAgreeWithTheListReadDirectly) {
    DodajZbior(QStringLiteral("MON"));
    DodajZbior(QStringLiteral("KS"));
    gBaza->KodZbioru = QStringLiteral("ALL");
    TObiektyPX& lista = *gBaza->Obiekty;
    QList<TObiektPX*> o = DodajObiekty({"MON", "KS", "MON", "MON", "KS", "MON"});

    // Each change comes after a new order; with `pytane` the indexes were asked in between.
    const struct {
        const char* nazwa;
        bool pytane;
        std::function<void()> zmiana;
    } kroki[] = {
        {"nothing but the order", false,
         [] {
         }},
        {"nothing but the order, asked", true,
         [] {
         }},
        {"renumbered", false,
         [&] {
             o[2]->UstawNumer(700, true);
         }},
        {"renumbered, asked", true,
         [&] {
             o[2]->UstawNumer(701, true);
         }},
        {"one hidden", false,
         [&] {
             o[3]->UstawWidoczny(false);
         }},
        {"another type shown", true,
         [&] {
             gBaza->KodZbioru = QStringLiteral("MON");
         }},
        {"every type shown again", false,
         [&] {
             gBaza->KodZbioru = QStringLiteral("ALL");
         }},
        {"shown again", true,
         [&] {
             o[3]->UstawWidoczny(true);
         }},
        {"an entry added", false,
         [&] {
             o << DodajObiekt(QStringLiteral("KS"));
         }},
        {"an entry removed", true,
         [&] {
             lista.Usun(o.takeAt(1));
         }},
        {"one out and a hidden one in", false,
         [&] {
             lista.Usun(o.takeAt(1));
             auto ukryty = std::make_unique<TObiektPX>(&lista);
             ukryty->UstawNumer(lista.NastepnyNumer(), true);
             ukryty->KOD = QStringLiteral("MON");
             ukryty->Widocznosc = false;
             o << lista.Dodaj(std::move(ukryty));
         }},
        {"type changed in place", false,
         [&] {
             o[0]->KOD = QStringLiteral("KS");
             lista.ZmienionoWidocznosc();
             gBaza->KodZbioru = QStringLiteral("MON");
         }},
        {"a number held twice", false,
         [&] {
             o[4]->UstawNumer(o[0]->ID, true);
         }},
        {"the first holder hidden", true,
         [&] {
             gBaza->KodZbioru = QStringLiteral("ALL");
             const int numer = o[0]->ID;
             for (TObiektPX* p : lista.Lista)
                 if (p->ID == numer) {
                     p->UstawWidoczny(false);
                     break;
                 }
         }},
        {"renumbered while held twice", false,
         [&] {
             o[4]->UstawNumer(800, true);
         }},
    };
    bool odwroc = false;
    for (const auto& k : kroki) {
        zgodneZListaCzytanaWprost(lista, k.nazwa);
        przestaw(lista, odwroc = !odwroc);
        if (k.pytane)
            zgodneZListaCzytanaWprost(lista, k.nazwa);
        k.zmiana();
        zgodneZListaCzytanaWprost(lista, k.nazwa);
    }
}

TEST_F(Obiekty, RemovingAnEntryWithASharedOrChangedNumber) {
    TObiektyPX& lista = *gBaza->Obiekty;
    TObiektPX* a = DodajObiekt(QStringLiteral("MON"));
    TObiektPX* b = DodajObiekt(QStringLiteral("MON"));
    TObiektPX* c = DodajObiekt(QStringLiteral("MON"));
    b->UstawNumer(a->ID, true); // two entries with one number: the first is found
    ASSERT_EQ(lista.ZnajdzObiekt(a->ID), a);
    const int wspolny = a->ID;
    lista.Usun(a);
    EXPECT_EQ(lista.ZnajdzObiekt(wspolny), b); // the other holder comes forward

    // A number written in place, without telling the list: after the removal nothing may point
    // at the deleted entry (the sanitizer sees a use after free otherwise).
    ASSERT_EQ(lista.ZnajdzObiekt(c->ID), c);
    const int stary = c->ID;
    c->ID = 777;
    lista.Usun(c);
    EXPECT_EQ(lista.ZnajdzObiekt(stary), nullptr);
    EXPECT_EQ(lista.ZnajdzObiekt(777), nullptr);
    EXPECT_EQ(lista.ZnajdzObiekt(wspolny), b);

    // So too for a reference key changed in place.
    TObiektPX* d = DodajObiekt(QStringLiteral("MON"));
    d->KOD_I = QStringLiteral("K2");
    ASSERT_TRUE(lista.IstniejeKodI(QString())); // b's
    ASSERT_TRUE(lista.IstniejeKodI(QStringLiteral("K2")));
    b->KOD_I = QStringLiteral("K1");
    lista.Usun(b);
    EXPECT_FALSE(lista.IstniejeKodI(QString()));
    EXPECT_FALSE(lista.IstniejeKodI(QStringLiteral("K1")));
    EXPECT_TRUE(lista.IstniejeKodI(QStringLiteral("K2")));
}

TEST_F(Obiekty, RenumberingAnEntryOutsideTheListLeavesTheListAlone) {
    TObiektyPX& lista = *gBaza->Obiekty;
    TObiektPX* a = DodajObiekt(QStringLiteral("MON"));
    ASSERT_EQ(lista.ZnajdzObiekt(a->ID), a);
    TObiektPX obcy(&lista);
    obcy.ID = a->ID; // made with a listed entry's number, then renumbered
    obcy.UstawNumer(500, true);
    EXPECT_EQ(lista.ZnajdzObiekt(a->ID), a);
    EXPECT_EQ(lista.ZnajdzObiekt(500), nullptr);
    a->UstawNumer(600, false); // a listed one is found under its new number
    EXPECT_EQ(lista.ZnajdzObiekt(600), a);
    obcy.UstawNumer(600, false);
    EXPECT_EQ(lista.ZnajdzObiekt(600), a);
}

TEST_F(Obiekty, RemovingByNumbersInOnePass) {
    DodajZbior(QStringLiteral("MON"));
    gBaza->KodZbioru = QStringLiteral("MON");
    TObiektyPX& lista = *gBaza->Obiekty;
    QList<TObiektPX*> o;
    for (int i = 0; i < 6; ++i)
        o << DodajObiekt(QStringLiteral("MON"));
    o[4]->UstawNumer(o[1]->ID, true); // o[1] and o[4] share a number
    ASSERT_EQ(lista.Liczba(true), 6);
    ASSERT_EQ(lista.ZnajdzObiekt(o[5]->ID), o[5]);

    struct {
        QList<int> numery;
        int usuniete;
        QList<int> zostaja; // of o, in list order
    } const przypadki[] = {
        {{}, 0, {0, 1, 2, 3, 4, 5}},
        {{42, 100}, 0, {0, 1, 2, 3, 4, 5}},      // numbers no entry holds
        {{100003, 42, 100001}, 2, {1, 3, 4, 5}}, // order of the numbers does not count
        {{100002}, 1, {3, 4, 5}},                // the first holder of a shared number
        {{100002, 100006, 100006}, 2, {3}},      // a number given twice: once gone
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(lista.UsunNumery(p.numery), p.usuniete);
        QList<TObiektPX*> zostaja;
        for (int i : p.zostaja)
            zostaja << o[i];
        EXPECT_EQ(QList<TObiektPX*>(lista.Lista.begin(), lista.Lista.end()), zostaja);
        EXPECT_EQ(lista.Liczba(true), zostaja.size());
        for (int i = 0; i < zostaja.size(); ++i) {
            EXPECT_EQ(lista.Obiekt(i, true), zostaja[i]);
            const TObiektPX* pierwszy =
                *std::find_if(zostaja.cbegin(), zostaja.cend(),
                              [&](const TObiektPX* z) { return z->ID == zostaja[i]->ID; });
            EXPECT_EQ(lista.ZnajdzObiekt(zostaja[i]->ID), pierwszy);
        }
    }
    EXPECT_EQ(lista.ZnajdzObiekt(100002), nullptr);
}

TEST_F(Obiekty, RemovingAndClearing) {
    TObiektyPX& lista = *gBaza->Obiekty;
    TObiektPX* a = DodajObiekt(QStringLiteral("MON"));
    DodajObiekt(QStringLiteral("MON"));
    lista.Usun(a);
    EXPECT_EQ(lista.Liczba(false), 1);
    EXPECT_EQ(lista.ZnajdzObiekt(100001), nullptr);
    // An entry that is not in the list is deleted all the same (the sanitizer sees a leak or a
    // double delete otherwise).
    lista.Usun(new TObiektPX(&lista));
    EXPECT_EQ(lista.Liczba(false), 1);
    lista.Usun(nullptr);
    lista.Wyczysc();
    EXPECT_EQ(lista.Liczba(false), 0);
    EXPECT_EQ(lista.Liczba(true), 0);
}

TEST_F(Obiekty, ValuesAndCurrencies) {
    TObiektPX* o = DodajObiekt(QStringLiteral("MON"));
    o->UstawWartosc(1001, QStringLiteral("a"), false);
    o->UstawWartosc(1001, QStringLiteral("b"), false); // a second value of the number
    EXPECT_EQ(o->LiczbaWartosci(), 3);
    EXPECT_EQ(o->ZnajdzWartosc(1001)->Tekst, QStringLiteral("a"));
    o->UstawWartosc(1001, QStringLiteral("c"), true, 2);
    EXPECT_EQ(o->ZnajdzWartosc(1001)->Tekst, QStringLiteral("c"));
    EXPECT_EQ(o->ZnajdzWartosc(1001)->Waluta(), 2);
    EXPECT_EQ(o->ZnajdzWartosc(9), nullptr);
    EXPECT_EQ(o->WartoscSurowa(9), QString());

    struct {
        const char* tekst;
        int indeks;
        int waluta;
    } const przypadki[] = {{"", 3, 0},       {"12,50", 3, 3}, {"12,50", 7, 0},
                           {"12,50", -1, 0}, {"1", 5, 5},     {"1", 0, 0}};
    for (const auto& p : przypadki) {
        TDaneAtr wartosc;
        EXPECT_EQ(wartosc.NumerAtrybutu, -2);
        wartosc.IndeksWaluty = 4;
        wartosc.Tekst = QString::fromLatin1(p.tekst);
        wartosc.UstawWalute(p.indeks);
        EXPECT_EQ(wartosc.Waluta(), p.waluta) << p.tekst << " " << p.indeks;
        EXPECT_EQ(wartosc.CzyWaluta(), p.waluta > 0);
    }
    o->UsunWartosci();
    EXPECT_EQ(o->LiczbaWartosci(), 0);
    EXPECT_TRUE(o->NalezyDoZbioru(QStringLiteral("ALL")));
    EXPECT_TRUE(o->NalezyDoZbioru(QStringLiteral("MON")));
    EXPECT_FALSE(o->NalezyDoZbioru(QStringLiteral("mon")));
}

TEST_F(Obiekty, CloneIsADeepCopyWithTheNextNumber) {
    TObiektPX* o = DodajObiekt(QStringLiteral("MON"));
    o->KOD_I = QStringLiteral("K1");
    o->UstawWartosc(1, QStringLiteral("Dukat"), true);
    o->UstawWartosc(10, QStringLiteral("01-02-2020"), true);
    o->UstawWartosc(31, QStringLiteral("10"), true, 2);
    o->UstawWartosc(5, QStringLiteral("2"), true);
    o->Zdjecia.push_back({QStringLiteral("#{A}.jpg"), QStringLiteral("awers"), QStringLiteral("1"),
                          QStringLiteral("ab")});
    o->Dokumenty.push_back(
        {QStringLiteral("https://x.pl"), QStringLiteral("opis"), QString(), QString()});
    o->IdZrodla = 77;
    o->UstawWidoczny(false);
    const QString staryNumer = o->WartoscSurowa(2);

    auto kopia = o->Klonuj(true);
    EXPECT_EQ(kopia->ID, o->ID + 1);
    EXPECT_EQ(kopia->WartoscSurowa(2), QString::number(kopia->ID));
    int ileId = 0;
    for (const TDaneAtr* w : kopia->Wartosci)
        ileId += w->NumerAtrybutu == 2;
    EXPECT_EQ(ileId, 1);
    EXPECT_NE(kopia->ObjectID, o->ObjectID);
    EXPECT_TRUE(kopia->Widocznosc);
    EXPECT_EQ(kopia->KOD, QStringLiteral("MON"));
    EXPECT_EQ(kopia->KOD_I, QStringLiteral("K1"));
    EXPECT_EQ(kopia->IdZrodla, 0);
    EXPECT_EQ(kopia->Wlasciciel, o->Wlasciciel);
    EXPECT_EQ(kopia->Zdjecia.size(), 1u);
    EXPECT_EQ(kopia->Zdjecia[0].Sciezka, QStringLiteral("#{A}.jpg"));
    EXPECT_EQ(kopia->Zdjecia[0].Skrot, QStringLiteral("ab"));
    EXPECT_EQ(kopia->Dokumenty[0].Nazwa, QStringLiteral("opis"));
    EXPECT_EQ(kopia->ZnajdzWartosc(31)->Waluta(), 2);
    EXPECT_NE(kopia->ZnajdzWartosc(1), o->ZnajdzWartosc(1));
    EXPECT_FALSE(kopia->IndeksPelnotekstowy.isEmpty());
    EXPECT_DOUBLE_EQ(kopia->KwotaZakupu, 20.0);  // rate of EUR unset: 1.0
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 1); // not added anywhere

    kopia->ZnajdzWartosc(1)->Tekst = QStringLiteral("zmieniony");
    EXPECT_EQ(o->WartoscSurowa(1), QStringLiteral("Dukat"));

    const auto bezNumeru = o->Klonuj(false);
    EXPECT_EQ(bezNumeru->WartoscSurowa(2), staryNumer);
    EXPECT_EQ(bezNumeru->ID, o->ID + 2);
}

// The copy a reader makes for another entry of one record: the values in their order (as
// copies, not the same objects), files, type, key and amounts; a new identifier, no number, no
// index, no owner.
TEST_F(Obiekty, ACopyForAnotherEntryOfTheRecord) {
    TObiektPX* o = DodajObiekt(QStringLiteral("MON"));
    o->KOD_I = QStringLiteral("K1");
    o->UstawWartosc(31, QStringLiteral("10"), true, 2);
    o->UstawWartosc(1, QStringLiteral("Dukat"), true);
    o->UstawWartosc(1, QStringLiteral("drugi"), false);
    o->UstawWartosc(5, QStringLiteral("2"), true);
    o->Zdjecia.push_back({QStringLiteral("#{A}.jpg"), QStringLiteral("awers"), QStringLiteral("1"),
                          QStringLiteral("ab")});
    o->Dokumenty.push_back(
        {QStringLiteral("https://x.pl"), QStringLiteral("opis"), QString(), QString()});
    o->BudujIndeks();
    o->PrzeliczKwoty();

    const auto kopia = o->Kopia();
    EXPECT_EQ(kopia->ID, -1);
    EXPECT_EQ(kopia->Wlasciciel, nullptr);
    EXPECT_NE(kopia->ObjectID, o->ObjectID);
    EXPECT_TRUE(kopia->IndeksPelnotekstowy.isEmpty());
    EXPECT_EQ(kopia->KOD, o->KOD);
    EXPECT_EQ(kopia->KOD_I, QStringLiteral("K1"));
    ASSERT_EQ(kopia->LiczbaWartosci(), o->LiczbaWartosci());
    for (int i = 0; i < o->LiczbaWartosci(); ++i) {
        EXPECT_NE(kopia->Wartosc(i), o->Wartosc(i));
        EXPECT_EQ(kopia->Wartosc(i)->NumerAtrybutu, o->Wartosc(i)->NumerAtrybutu);
        EXPECT_EQ(kopia->Wartosc(i)->Tekst, o->Wartosc(i)->Tekst);
        EXPECT_EQ(kopia->Wartosc(i)->Waluta(), o->Wartosc(i)->Waluta());
    }
    EXPECT_TRUE(kopia->Wartosci.MogaSiePowtarzac());
    EXPECT_EQ(kopia->ZnajdzWartosc(1)->Tekst, QStringLiteral("Dukat"));
    EXPECT_EQ(kopia->IloscSztuk, 2);
    EXPECT_DOUBLE_EQ(kopia->KwotaZakupu, o->KwotaZakupu);
    EXPECT_EQ(kopia->Zdjecia[0].Skrot, QStringLiteral("ab"));
    EXPECT_EQ(kopia->Dokumenty[0].Sciezka, QStringLiteral("https://x.pl"));

    kopia->UstawWartosc(1, QStringLiteral("zmieniony"), true);
    EXPECT_EQ(o->WartoscSurowa(1), QStringLiteral("Dukat"));
    kopia->BudujIndeks();
    EXPECT_NE(kopia->IndeksPelnotekstowy, o->IndeksPelnotekstowy);
}

// Entries appended without their index get it when the run ends, the same as one by one, on one
// thread or, for many, on several; entries listed before the run are left alone.
TEST_F(Obiekty, IndexesOfAppendedEntriesAreBuiltWhenTheRunEnds) {
    TObiektPX* wczesniejszy = DodajObiekt(QStringLiteral("MON"));
    wczesniejszy->IndeksPelnotekstowy = QStringLiteral("nie ruszać");
    for (const int ile : {3, 10000}) {
        SCOPED_TRACE(ile);
        const int od = gBaza->Obiekty->Liczba(false);
        {
            const IndeksyDopisanych indeksy(*gBaza->Obiekty);
            for (int i = 0; i < ile; ++i) {
                auto o = std::make_unique<TObiektPX>(nullptr);
                o->KOD = QStringLiteral("MON");
                o->UstawWartosc(1, QStringLiteral("nazwa %1").arg(i), false);
                o->UstawWartosc(10, QStringLiteral("01-02-2020"), false);
                if (i % 3)
                    o->UstawWartosc(3, QStringLiteral("opis"), false);
                gBaza->Obiekty->Dodaj(std::move(o));
            }
            EXPECT_TRUE(gBaza->Obiekty->Obiekt(od, false)->IndeksPelnotekstowy.isEmpty());
        }
        ASSERT_EQ(gBaza->Obiekty->Liczba(false), od + ile);
        for (int i = od; i < od + ile; ++i) {
            TObiektPX* o = gBaza->Obiekty->Obiekt(i, false);
            const QString zbudowany = o->IndeksPelnotekstowy;
            o->BudujIndeks();
            ASSERT_EQ(zbudowany, o->IndeksPelnotekstowy) << i;
            ASSERT_FALSE(zbudowany.isEmpty());
        }
    }
    EXPECT_EQ(wczesniejszy->IndeksPelnotekstowy, QStringLiteral("nie ruszać"));
}

// An index built before the number's value has its text, with the number written in once it
// has, is the index built whole afterwards, whatever the values and the number.
TEST_F(Obiekty, AnIndexWithTheNumberWrittenInLaterIsTheWholeIndex) {
    struct Przypadek {
        const char* nazwa;
        bool numerPierwszy;                     // the empty number's value stands first
        std::vector<std::pair<int, QString>> wartosci; // after it
        QString numer;                          // the text the number's value gets
    };
    const std::vector<Przypadek> przypadki = {
        {"values", true, {{1, "Dukat"}, {10, "01-02-2020"}, {3, ""}, {1005, "srebro"}}, "100001"},
        {"no other value", true, {}, "7"},
        {"only dates and empty texts", true, {{10, "01-02-2020"}, {11, "x"}, {3, ""}}, "100002"},
        {"the greatest number", true, {{1, "a"}}, "2000000000"},
        {"a text longer than any number", true, {{1, "a"}}, "12345678901234"},
        {"a second value of the number", true, {{1, "a"}, {2, "drugi"}}, "100003"},
        {"the number not first", false, {{1, "a"}}, "100004"},
        {"the number's value left empty", true, {{1, "a"}}, ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TObiektPX o(nullptr);
        const auto dodajNumer = [&o] {
            TDaneAtr numer;
            numer.NumerAtrybutu = 2;
            o.Wartosci.Dodaj(std::move(numer));
        };
        if (p.numerPierwszy)
            dodajNumer();
        for (const auto& [numer, tekst] : p.wartosci)
            o.UstawWartosc(numer, tekst, false);
        if (!p.numerPierwszy)
            dodajNumer();
        o.BudujIndeksBezNumeru();
        o.ZnajdzWartosc(2)->Tekst = p.numer;
        o.UzupelnijIndeksONumer();
        const QString zapisany = o.IndeksPelnotekstowy;
        o.BudujIndeks();
        EXPECT_EQ(zapisany, o.IndeksPelnotekstowy);
        // Written in once only: a second call rebuilds it whole, the same.
        o.UzupelnijIndeksONumer();
        EXPECT_EQ(zapisany, o.IndeksPelnotekstowy);
    }
}

TEST_F(Obiekty, TheFullTextIndex) {
    TObiektPX* o = DodajObiekt(QStringLiteral("MON"));
    o->UsunWartosci();
    o->BudujIndeks();
    EXPECT_EQ(o->IndeksPelnotekstowy, QString());
    o->UstawWartosc(1, QStringLiteral("Moneta"), false);
    o->UstawWartosc(10, QStringLiteral("01-02-2020"), false);
    o->UstawWartosc(11, QStringLiteral("02-02-2020"), false);
    o->UstawWartosc(3, QString(), false);
    o->UstawWartosc(1005, QStringLiteral("srebro"), false);
    o->UstawWartosc(12, QStringLiteral("Y"), false);
    o->BudujIndeks();
    const QString s = gSeparatorIndeksu;
    EXPECT_EQ(o->IndeksPelnotekstowy, s + "Moneta" + s + "srebro" + s + "Y" + s);
    EXPECT_EQ(gSeparatorIndeksu, QString(QChar(0x2333)));
}

using Baza = TestModelu;

TEST_F(Baza, TypesAreFoundByTheirExactCode) {
    KWModulItem* monety = DodajZbior(QStringLiteral("MON"));
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("MON")), monety);
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("all")), nullptr);
    EXPECT_EQ(gBaza->IndeksModulu(QStringLiteral("MON")), 1);
    EXPECT_EQ(gBaza->IndeksModulu(QStringLiteral("XX")), -1);
    EXPECT_EQ(gBaza->AtrybutZbioru(QStringLiteral("MON"), 31), monety->ZnajdzAtrybut(31));
    EXPECT_EQ(gBaza->AtrybutZbioru(QStringLiteral("MON"), 9999), nullptr);
    EXPECT_EQ(gBaza->AtrybutZbioru(QStringLiteral("XX"), 1), nullptr);

    // The type editor renames a code in place: the new code is found at once, before the old
    // one is ever looked up, and the old one no more.
    monety->Code = QStringLiteral("MN");
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("MN")), monety);
    EXPECT_EQ(gBaza->IndeksModulu(QStringLiteral("MN")), 1);
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("MON")), nullptr);
    gBaza->KodZbioru = QStringLiteral("MN");
    EXPECT_EQ(gBaza->BiezacyModul(), monety);
    // A second type takes the freed code: the old index entry must not answer with the first.
    KWModulItem* inny = DodajZbior(QStringLiteral("KS"));
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("KS")), inny);
    inny->Code = QStringLiteral("MON");
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("MON")), inny);
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("KS")), nullptr);
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("MN")), monety);

    // An attribute renumbered in place is found under its new number at once.
    TOpisAtr* opis = DodajAtrybut(monety, QStringLiteral("TEXT"));
    TOpisAtr* drugi = DodajAtrybut(monety, QStringLiteral("TEXT"));
    EXPECT_EQ(monety->ZnajdzAtrybut(1001), opis);
    EXPECT_EQ(monety->ZnajdzAtrybut(1002), drugi);
    opis->ID = 1500;
    EXPECT_EQ(monety->ZnajdzAtrybut(1500), opis);
    EXPECT_EQ(monety->ZnajdzAtrybut(1001), nullptr);
    drugi->ID = 1001; // the number given up is taken by another definition
    EXPECT_EQ(monety->ZnajdzAtrybut(1001), drugi);
    EXPECT_EQ(monety->ZnajdzAtrybut(1002), nullptr);
    EXPECT_EQ(monety->ZnajdzAtrybut(1500), opis);
}

TEST_F(Baza, RemovingATypeTakesItsEntriesAndColumnsFile) {
    QTemporaryDir katalog;
    gFolderUstawienia = katalog.path() + u'/';
    DodajZbior(QStringLiteral("MON"));
    DodajZbior(QStringLiteral("KS"));
    DodajObiekty({"MON", "KS", "MON", "MON", "KS"});
    for (const char* plik : {"MON.columns", "MON.set", "KS.columns"}) {
        QFile f(katalog.filePath(QLatin1String(plik)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    gBaza->Obiekty->UstawZmodyfikowany(false);
    gBaza->UsunModul(1, true);
    EXPECT_EQ(gBaza->LiczbaModulow(), 2);
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 2);
    for (const TObiektPX* o : gBaza->Obiekty->Lista)
        EXPECT_EQ(o->KOD, QStringLiteral("KS"));
    EXPECT_FALSE(QFile::exists(katalog.filePath(QStringLiteral("MON.columns"))));
    EXPECT_TRUE(QFile::exists(katalog.filePath(QStringLiteral("MON.set"))));
    EXPECT_FALSE(gBaza->CzyZmodyfikowana()); // the caller marks the change

    gBaza->UsunModul(1, false);
    EXPECT_TRUE(QFile::exists(katalog.filePath(QStringLiteral("KS.columns"))));
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 0);

    auto bezKodu = std::make_unique<KWModulItem>();
    gBaza->DodajModul(std::move(bezKodu));
    DodajObiekt(QString());
    gBaza->UsunModul(1, true);
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 1); // a type without a code removes no entries
}

TEST_F(Baza, RemovingATypeKeepsTheOtherEntriesInOrderFoundByNumberAndCounted) {
    DodajZbior(QStringLiteral("MON"));
    DodajZbior(QStringLiteral("KS"));
    // Codes shared between entries and codes each entry holds a copy of, more of them than the
    // count keeps addresses of.
    std::vector<int> zostaja;
    std::vector<int> ida;
    for (int i = 0; i < 100; ++i) {
        const QString kod = i % 3 == 0 ? QStringLiteral("MON")
                                        : QString::fromLatin1(i % 2 ? "KS" : "XX");
        TObiektPX* o = DodajObiekt(i % 5 == 0 ? QString(kod.constData(), kod.size()) : kod);
        (o->KOD == u"MON" ? ida : zostaja).push_back(o->ID);
    }
    // The number index is current before, as a shown list has it.
    ASSERT_NE(gBaza->Obiekty->ZnajdzObiekt(ida.front()), nullptr);
    gBaza->UsunModul(gBaza->IndeksModulu(QStringLiteral("MON")), false);
    std::vector<int> numery;
    for (const TObiektPX* o : gBaza->Obiekty->Lista)
        numery.push_back(o->ID);
    EXPECT_EQ(numery, zostaja);
    for (const int numer : zostaja)
        EXPECT_EQ(gBaza->Obiekty->ZnajdzObiekt(numer)->ID, numer);
    for (const int numer : ida)
        EXPECT_EQ(gBaza->Obiekty->ZnajdzObiekt(numer), nullptr);
    gBaza->PrzeliczObiektyZbiorow();
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("KS"))->LiczbaObiektow, 33);
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("ALL"))->LiczbaObiektow, 66);
}

TEST_F(Baza, ACodeNeverNamesAFileOutsideTheSettingsFolder) {
    QTemporaryDir katalog;
    QDir(katalog.path()).mkdir(QStringLiteral("Ustawienia"));
    gFolderUstawienia = katalog.filePath(QStringLiteral("Ustawienia/"));
    QFile poza(katalog.filePath(QStringLiteral("x.columns")));
    ASSERT_TRUE(poza.open(QIODevice::WriteOnly));
    poza.close();
    auto zly =
        std::make_unique<KWModulItem>(QStringLiteral("Zły"), QString(), QStringLiteral("../x"));
    gBaza->DodajModul(std::move(zly));
    gBaza->UsunModul(1, true);
    EXPECT_TRUE(poza.exists());
    EXPECT_EQ(PlikUstawienZbioru(QStringLiteral("../x"), QStringLiteral(".set")),
              gFolderUstawienia + QStringLiteral(".._x.set"));
}

TEST_F(Baza, CountsPerTypeFilesAndTheModifiedMark) {
    DodajZbior(QStringLiteral("MON"));
    DodajZbior(QStringLiteral("KS"));
    for (const char* kod : {"MON", "MON", "XX", "KS"})
        DodajObiekt(QLatin1String(kod))->UstawWidoczny(false);
    gBaza->PrzeliczObiektyZbiorow();
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("MON"))->LiczbaObiektow, 2);
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("KS"))->LiczbaObiektow, 1);
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("ALL"))->LiczbaObiektow, 4);

    TObiektPX* o = gBaza->Obiekty->Obiekt(0, false);
    o->Zdjecia.resize(2);
    o->Dokumenty.resize(1);
    gBaza->Obiekty->Obiekt(3, false)->Dokumenty.resize(3);
    EXPECT_EQ(gBaza->LiczbaPlikow(), 6);

    EXPECT_FALSE(gBaza->CzyZmodyfikowana());
    gBaza->OznaczZmiany();
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    gBaza->Wyczysc();
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 0);

    gBaza->Grupowania.Dodaj(std::make_unique<GroupItem>());
    EXPECT_EQ(gBaza->LiczbaGrupowan(), 1);
    EXPECT_EQ(gBaza->Grupowanie(0)->Modul, QString());
    EXPECT_EQ(gBaza->Grupowanie(0)->Atr_1, -1);
    EXPECT_EQ(gBaza->Grupowanie(0)->Atr_2, -1);
}
