#include "import/SzablonImportu.h"

#include "model/Baza.h"
#include "model/ModulItem.h"

namespace {
QString Tekst(const char* utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}
} // namespace

std::unique_ptr<KWModulItem> ZbudujZbiorZSzablonu(const SzablonImportu& szablon) {
    auto modul = std::make_unique<KWModulItem>(Tekst(szablon.Nazwa), Tekst(szablon.NazwaPojedyncza),
                                               Tekst(szablon.Kod));
    modul->Countable = szablon.Countable;
    modul->Markable = szablon.Markable;
    modul->Value = szablon.Value;
    modul->Buy = szablon.Buy;
    modul->Sell = szablon.Sell;
    modul->DodajAtrybutySystemowe(true);
    // A feature the type does not have takes its attributes with it.
    modul->UstawGrupeAtrybutow(szablon.Countable > 0, 1);
    modul->UstawGrupeAtrybutow(szablon.Value > 0, 2);
    modul->UstawGrupeAtrybutow(szablon.Buy > 0, 3);
    modul->UstawGrupeAtrybutow(szablon.Sell > 0, 4);
    modul->OstatniNumerAtrybutu += szablon.PodniesienieNumeru;

    int pozycja = 2;
    for (const WierszSzablonu& w : szablon.Wiersze) {
        auto opis = TOpisAtr::ZSzablonuImportu(w.Numer, Tekst(w.Typ), Tekst(w.KodImportu),
                                               Tekst(w.Nazwa), Tekst(w.Grupa), w.OnList);
        opis->UstawSlowniki(w.Lookup, w.Dictionary);
        opis->ImportPrice = Tekst(w.CenaImportu);
        opis->SubTitle = w.SubTitle;
        for (const char* wartosc : w.Slownik)
            opis->DictionaryValue << Tekst(wartosc);
        switch (w.Miejsce) {
        case MiejsceWiersza::Pozycja:
        case MiejsceWiersza::TylkoKodPozycja:
            modul->DodajAtrybut(std::move(opis), pozycja++);
            break;
        case MiejsceWiersza::NaKoncu:
        case MiejsceWiersza::TylkoKod:
            modul->DodajAtrybut(std::move(opis));
            break;
        }
    }
    return modul;
}

KWModulItem* ZbiorImportu(KWBaza& baza, const SzablonImportu& szablon, bool& dodano) {
    if (KWModulItem* modul = baza.ZnajdzModul(Tekst(szablon.Kod)))
        return modul;
    dodano = true;
    return baza.DodajModul(ZbudujZbiorZSzablonu(szablon));
}
