#pragma once

#include "model/Obiekt.h"

#include <QString>
#include <map>

// What the readers' tests look at in their results.

// The message of every file a reader rejects.
inline QString BladStrukturyXML(const QString& plik) {
    return QStringLiteral("Błędna struktura pliku XML [") + plik + u']';
}

// Every value of the entry by attribute, in the entry's order.
inline std::map<int, QString> WartosciWpisu(const TObiektPX& obiekt) {
    std::map<int, QString> wynik;
    for (int i = 0; i < obiekt.LiczbaWartosci(); ++i)
        wynik[obiekt.Wartosc(i)->NumerAtrybutu] = obiekt.Wartosc(i)->Tekst;
    return wynik;
}
