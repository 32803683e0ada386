#pragma once

#include "model/KsiazkaZSieci.h"

#include <QList>
#include <QString>

// One field of the book found by its ISBN.
struct isbnItem {
    QString Atrybut; // the book attribute that takes the value, as text ("1005")
    QString Klucz;   // the field's name as the book services use it ("Tytul")
    QString Etykieta;
    QString Wartosc; // "" while nothing was found
};

// The book the last lookup by ISBN found: fifteen fixed fields, each bound to a book attribute,
// and the addresses of the covers. One record serves the whole run (DaneKsiazkiIsbn): the
// services fill it, the lookup dialog shows it, the main window makes an entry of it.
class isbnFields {
public:
    isbnFields();

    void Wyczysc();
    // Stores the value under every field of the key; with `tylkoPierwsza` only into a field that
    // is still empty.
    void DodajWartosc(bool tylkoPierwsza, const QString& klucz, const QString& wartosc);

    int LiczbaPol() const { return static_cast<int>(m_pola.size()); }
    isbnItem& Pole(int indeks) { return m_pola[indeks]; }
    const isbnItem& Pole(int indeks) const { return m_pola[indeks]; }
    // The value of the field of that key, "" when none.
    QString Wartosc(const QString& klucz) const;

    // The record as one HTML table, every text escaped; the front cover stands to its right.
    QString TabelaHTML() const;

    // What the main window makes an entry of. Only web addresses count as covers.
    ZnalezionaKsiazka Ksiazka() const;

    bool Znaleziono = false;
    QString ISBN; // as the user typed it
    QString TekstBledu;
    QString OkladkaPrzod; // web addresses, "" none
    QString OkladkaTyl;
    int AtrybutISBN = 1005;

private:
    void DodajPole(const QString& atrybut, const QString& klucz, const QString& etykieta);

    QList<isbnItem> m_pola;
};

// The one record of the run.
isbnFields& DaneKsiazkiIsbn();

// "Surname, Names" with the first name first ("Names Surname," whose comma the record drops), or
// without commas in the given order.
QString OdwrocImieNazwisko(bool imiePierwsze, const QString& osoba);

// The first person of the national library's author headings ("Sapkowski, Andrzej (1948- )
// SuperNowa ..."), first name first and without the life dates: "Andrzej Sapkowski".
QString OsobaZHaselBN(const QString& hasla);

// A cover address the program may show and download: http or https only.
bool AdresOkladki(const QString& adres);
