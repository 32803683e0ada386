#include "model/RegulyAtrybutu.h"

#include "model/OpisAtr.h"
#include "model/TypyAtrybutow.h"

#include <algorithm>

DostepnoscAtrybutu DostepnoscKontrolekAtrybutu(const QString& kodTypu, const TOpisAtr& atrybut) {
    DostepnoscAtrybutu d;
    const bool typWpisu = atrybut.CzyTypWpisu();
    d.Typ = !atrybut.Common;
    d.Dokladnosc = TypMaMiejscaDziesietne(kodTypu);
    d.ListaWyboru = TypMaListeWyboru(kodTypu) && !typWpisu;
    d.Slownik = TypMaSlownik(kodTypu) && !typWpisu;
    d.Unikatowe = TypTekstowy(kodTypu) && !typWpisu &&
                  (!atrybut.Common || atrybut.ID == 1 || atrybut.ID == 2);
    d.LiczbaLinii = TypMemo(kodTypu);
    d.Zlozone = MozeBycZlozony(atrybut);
    return d;
}

bool MozeBycZlozony(const TOpisAtr& atrybut) {
    return !atrybut.Common || atrybut.CzyTEXT();
}

void ZapiszWartosciAtrybutu(const WartosciAtrybutu& w, TOpisAtr& a) {
    const auto liczba = [](const QString& tekst) {
        return tekst.trimmed().toInt();
    };
    a.Name = w.Nazwa;
    a.Group = w.Grupa;
    if (!a.Common)
        a.Type = gTypyAtrybutow.Kod(w.IndeksTypu);
    a.Width = liczba(w.Szerokosc);
    a.Precision = liczba(w.Dokladnosc);
    a.Lookup = w.ListaWyboru;
    a.Unique = w.Unikatowe;
    a.Dictionary = w.Slownik;
    a.OnList = w.NaLiscie;
    a.MemoNumLines = std::clamp(liczba(w.LiczbaLinii), 2, 20);
    a.SubTitle = a.ID == 1 ? false : w.Podtytul;
    a.UstawWyrownanie(w.IndeksWyrownania);
    if (MozeBycZlozony(a)) {
        a.ComplexAtr1 = w.Czesci[0];
        a.ComplexAtr2 = w.Czesci[1];
        a.ComplexAtr3 = w.Czesci[2];
    } else {
        a.ComplexAtr1 = a.ComplexAtr2 = a.ComplexAtr3 = -1;
    }
    a.Precision = std::clamp(a.Precision, 0, 5);
    if (!TypMaMiejscaDziesietne(a.Type))
        a.Precision = 0;
    if (!TypMaListeWyboru(a.Type))
        a.Lookup = 0;
    if (!TypMaSlownik(a.Type))
        a.Dictionary = 0;
    if (a.CzyZlozony()) {
        a.Type = QStringLiteral("TEXT");
        a.Lookup = 0;
        a.Dictionary = 0;
    }
    if (a.Dictionary == 0)
        a.DictionaryValue.clear();
    a.Width = std::clamp(a.Width, 40, 200);
}
