#pragma once

#include <QByteArray>
#include <QtGlobal>

// The catalogue the benchmarks measure: the size the program is designed for, made from a seed
// so that every run of every machine measures the same data.
struct ParametryKatalogu {
    quint32 Ziarno = 20240601;
    int LiczbaZbiorow = 10;
    int AtrybutowNaZbior = 40; // user attributes; the seven type codes in turn
    int LiczbaObiektow = 100000;
};

// Resets the program's globals and fills gBaza: the types with their system and user
// attributes, then the entries (about 30 values each, prices in the six currencies, one to
// three photos and documents), numbered by the list and with their full-text index built.
// The exchange rates are set too, as the settings file would set them.
void GenerujKatalog(const ParametryKatalogu& parametry = {});

// SHA-256 over everything the generator made, in list order: equal digests, equal catalogues.
QByteArray SkrotKatalogu();
