#include "mainwindow/Edycje.h"

#include "model/Zmienneglobalne.h"

namespace {

struct Edycja {
    const char* nazwaExe;
    const char* kod;
    const char* tytul;
    const char* podfolder;
    const char* szablon;
    int import; // the one import command a themed edition shows, 0 none
};

// Compared in this order, exactly: letter case counts and nothing may follow.
constexpr Edycja kEdycje[] = {
    {"TessaroGE", "GE", "Lumira", "Lumira", "pl_Lumira.xml", 0},
    {"TessaroFU", "FU", "Tessaro [Fornela]", "Fornela", "pl_fornela.xml", 0},
    {"TessaroCZ", "TA", "Tessaro [Monety]", "Monety", "pl_monety.xml", 2},
    {"TessaroLH", "TB", "Tessaro [Wolumina]", "Wolumina", "pl_ksiazki.xml", 3},
    {"TessaroRV", "TD", "Tessaro [Banknoty]", "Banknoty", "pl_banknoty.xml", 0},
    {"TessaroWY", "TF", "Tessaro [Pocztówki]", "Pocztówki", "pl_pocztowki.xml", 0},
};

} // namespace

QList<int> UstalEdycje() {
    gJednaEdycja = false;
    gSzablonEdycji.clear();
    gAdresSklepu = QStringLiteral("https://www.halvane.pl/kategoria-produktu/kolekcjonerstwo/");
    gAdresPomocy = QStringLiteral("https://www.halvane.pl/pomoc-techniczna/pomoc-tessaro/");

    for (const Edycja& e : kEdycje) {
        if (gNazwaExe != QLatin1String(e.nazwaExe))
            continue;
        gTytulProgramu = QString::fromUtf8(e.tytul);
        gPodfolderProgramu = QString::fromUtf8(e.podfolder);
        gKodEdycji = QLatin1String(e.kod);
        gSzablonEdycji = QLatin1String(e.szablon);
        gJednaEdycja = true;
        return e.import ? QList<int>{e.import} : QList<int>{};
    }
    gNazwaExe = QStringLiteral("Tessaro");
    gTytulProgramu = QStringLiteral("Tessaro");
    gPodfolderProgramu = gTytulProgramu;
    gKodEdycji = QStringLiteral("TS");
    return {std::begin(kImportyEdycji), std::end(kImportyEdycji)};
}

QList<QString> NazwyEdycji() {
    QList<QString> nazwy{QStringLiteral("Tessaro")};
    for (const Edycja& e : kEdycje)
        nazwy << QLatin1String(e.nazwaExe);
    return nazwy;
}
