#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The records the GEDCOM reader fills: plain values that own their texts and lists, appended to
// the reader's lists by copy and reset for the next record.

struct gedcom_event {
    QString Znacznik;
    QString Etykieta;
};
using gedcom_events = QList<gedcom_event>;

struct Adres {
    QString Ulica, Miasto, Stan, KodPocztowy, Kraj;
    void Wyczysc() { *this = Adres(); }
};

struct ODWOLANIE {
    QString Zrodlo;
    int Jakosc = 0;
    QString Strona;
    QString Zdarzenie;
    QString Data;
    QString Tekst;
};

struct Multimedia {
    QString Forma;
    QString Plik;
    QString Tytul;
    QString Notatka;
};

struct event {
    QString Znacznik;
    QString Typ;
    QString Etykieta;
    QString Data;
    QString Miejsce;
    QString Notatka;
};

class Osoba {
public:
    Osoba() = default;
    // A copy is a new individual of the reader: it has no person of the database yet.
    Osoba(const Osoba& inna);
    Osoba(Osoba&& inna) noexcept;
    Osoba& operator=(const Osoba& inna) = default;
    Osoba& operator=(Osoba&& inna) noexcept = default;

    void Wyczysc();
    // Completes the given names, surname, suffix and maiden name from the one NAME line.
    void RozdzielNazwisko(bool zAgelongTree);

    int IdOsoby = -1;
    QString Nazwa;
    QString NazwiskoRodowe;
    QString IdTekst;
    QString Imiona;
    QString Nazwisko;
    QString PrefiksNazwy;
    QString SufiksNazwy;
    QString Narodowosc;
    QString Religia;
    QString Przydomek;
    bool MaNazwiskoPoSlubie = false;
    QString NazwiskoPoSlubie;
    QString Plec;
    QString DataUr, MiejsceUr, NotatkaUr;
    QString DataChrztu, MiejsceChrztu, RodzicieChrzestni, NotatkaChrztu;
    bool Zmarla = false;
    QString DataZg, MiejsceZg, PrzyczynaZg, NotatkaZg;
    QString Zawod;
    QString DataPochowku, MiejscePochowku, NotatkaPochowku;
    QString Zdjecia;
    QString ZdjecieGlowne;
    QString RodzinaAdopcyjna;
    QString Notatki;
    Adres Adres_;
    QList<ODWOLANIE> Odwolania;
    QList<Multimedia> Media;
    QList<event> Zdarzenia;
    int PierwszaLinia = -1;
    int OstatniaLinia = -1;
};

struct Fam {
    QString IdTekst;
    QString Maz;
    QString Zona;
    int Slub = 0;
    QString DataSlubu, MiejsceSlubu, NotatkaSlubu;
    int Zareczyny = 0;
    QString DataZareczyn, MiejsceZareczyn, NotatkaZareczyn;
    int Koniec = 0;
    QString DataKonca, MiejsceKonca, NotatkaKonca;
    QString Notatki;
    int PierwszaLinia = -1;
    int OstatniaLinia = -1;
    QStringList Dzieci;
    QList<ODWOLANIE> Odwolania;
    QList<Multimedia> Media;
    QList<event> Zdarzenia;

    void Wyczysc() { *this = Fam(); }
};

struct SOURCE {
    QString IdTekst, Tytul, Publikacja, Autor, Skrot, Sygnatura, Nosnik, Tekst;
    void Wyczysc() { *this = SOURCE(); }
};

struct PICTURE {
    QString IdTekst, Sciezka, Nazwa, Opis;
    void Wyczysc() { *this = PICTURE(); }
};

struct NOTE {
    QString IdTekst, Tekst;
    void Wyczysc() { *this = NOTE(); }
};
