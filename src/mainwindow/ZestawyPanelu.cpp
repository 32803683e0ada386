/*
 * Lists a collection type's attribute sets for a combo and expands a chosen set into ordered keys
 * and captions, keeping no state between calls.
 */
#include "mainwindow/ZestawyPanelu.h"

#include "model/ModulItem.h"
#include "model/UTILStrStrList.h"
#include "model/ZestawyAtrybutow.h"

void WczytajZestawAtrybutow(const QString& nazwa, const KWModulItem& modul,
                            UTILStrStrList& zestaw) {
    zestaw.Wyczysc();
    const ZestawyAtrybutow plik(modul.Code);
    int kolejny = 1000;
    if (plik.MaSekcje(nazwa)) {
        for (const WpisZestawuAtrybutow& wpis : plik.Wpisy(nazwa)) {
            // Skipped before the counter moves: codes 7, -1, 9 give "1000_7" and "1001_9".
            if (wpis.Kod.isEmpty() || wpis.Kod == u"-1")
                continue;
            zestaw.Dodaj(QStringLiteral("%1_%2").arg(kolejny++).arg(wpis.Kod),
                         wpis.Nazwa.isEmpty() ? QStringLiteral("?") : wpis.Nazwa);
        }
        // A section without usable entries leaves the set empty; it does not fall back to all
        // attributes.
        return;
    }
    for (const TOpisAtr* opis : modul.Atrybuty)
        zestaw.Dodaj(QStringLiteral("%1_%2").arg(kolejny++).arg(opis->ID), opis->NazwaZGrupa());
}

QStringList ZestawyPanelu(const QString& kod, const QString& wybrany, int& indeks) {
    const QString gwiazdka = QString::fromLatin1(ZestawyAtrybutow::kZestawDomyslny);
    QStringList nazwy = ZestawyAtrybutow(kod).NazwyZestawow();
    if (!nazwy.contains(gwiazdka))
        nazwy.prepend(gwiazdka);
    // A missing name gives -1, raised to 0.
    indeks = std::max(0, int(nazwy.indexOf(wybrany)));
    return nazwy;
}
