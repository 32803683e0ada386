#pragma once

#include "model/Baza.h"
#include "model/Zmienneglobalne.h"

#include <QString>
#include <QStringList>

// The whole catalogue as text, to compare two loads.
inline QString opisKatalogu() {
    QStringList linie;
    linie
        << QStringLiteral("GUID %1 ostatni %2").arg(gBaza->GUID).arg(gBaza->Obiekty->OstatniNumer);
    for (const KWModulItem* m : gBaza->Moduly) {
        linie << QStringLiteral("typ %1|%2|%3|%4%5%6%7%8|%9|%10")
                     .arg(m->Code, m->Name, m->NameSingle)
                     .arg(m->Countable)
                     .arg(m->Markable)
                     .arg(m->Buy)
                     .arg(m->Sell)
                     .arg(m->Value)
                     .arg(m->ZbiorUzytkownika ? m->ModulID : QStringLiteral("-"),
                          m->LastZestawAtrybutow);
        for (const TOpisAtr* a : m->Atrybuty)
            linie << QStringLiteral("  atr %1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13|%14|%15|%16")
                         .arg(a->ID)
                         .arg(a->Name, a->Group, a->Type)
                         .arg(a->Precision)
                         .arg(a->Width)
                         .arg(a->OnList)
                         .arg(a->Align)
                         .arg(a->Lookup)
                         .arg(a->Dictionary)
                         .arg(a->DictionaryValue.join(u'/'))
                         .arg(QStringLiteral("%1,%2,%3")
                                  .arg(a->ComplexAtr1)
                                  .arg(a->ComplexAtr2)
                                  .arg(a->ComplexAtr3))
                         .arg(a->Common)
                         .arg(a->SubTitle)
                         .arg(a->ImportCode, a->ImportPrice);
    }
    for (const TObiektPX* o : gBaza->Obiekty->Lista) {
        linie << QStringLiteral("obiekt %1|%2|%3|%4").arg(o->ID).arg(o->ObjectID, o->KOD, o->KOD_I);
        for (const TDaneAtr* w : o->Wartosci)
            linie << QStringLiteral("  w %1=%2 (%3)")
                         .arg(w->NumerAtrybutu)
                         .arg(w->Tekst)
                         .arg(w->IndeksWaluty);
        for (const TPlikM& p : o->Zdjecia)
            linie << QStringLiteral("  zdj %1|%2|%3|%4").arg(p.Nazwa, p.Sciezka, p.Wydruk, p.Skrot);
        for (const TPlikM& p : o->Dokumenty)
            linie << QStringLiteral("  dok %1|%2|%3|%4").arg(p.Nazwa, p.Sciezka, p.Wydruk, p.Skrot);
    }
    for (const GroupItem* g : gBaza->Grupowania)
        linie << QStringLiteral("grupa %1|%2|%3").arg(g->Modul).arg(g->Atr_1).arg(g->Atr_2);
    return linie.join(u'\n');
}
