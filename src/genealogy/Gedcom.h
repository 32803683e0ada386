#pragma once

#include "genealogy/GedcomRekordy.h"
#include "genealogy/RowneTeksty.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <unordered_map>

// One line of the file, split once when the file is read: level, second token (a cross-reference
// or a tag) and value. Lines without a level of their own are continuations already.
template <typename Tekst> struct LiniaZ {
    int Poziom = -1;
    // The level as written is the decimal form of Poziom ("1", not "01" or "+1"): only such
    // lines count as "level 1" for the parsers.
    bool PoziomKanoniczny = true;
    Tekst Znacznik;
    Tekst Wartosc;

    bool NaPoziomie(int poziom) const { return PoziomKanoniczny && Poziom == poziom; }
};

// A line that owns its texts, as the splitter gives a line on its own.
using LiniaGedcom = LiniaZ<QString>;
// A line of the file the reader holds, its tag and value seen in the reader's text of the whole
// file. A text per line value, made and freed for each of a million lines, was most of the cost
// of reading a file; a record makes a text only of what it keeps.
using LiniaPliku = LiniaZ<QStringView>;

// What the splitter carries from one line to the next within one file.
struct StanRozbioru {
    int Poziom = -1;
    bool PoziomKanoniczny = true;
    // The tag of the line before, seen in the text being split; a line given on its own, which
    // may not outlive the call, leaves its tag in ZnacznikWlasny.
    QStringView Znacznik;
    QString ZnacznikWlasny;
};

// The GEDCOM reader: the file's lines and the records parsed from them.
class Gedcom {
public:
    Gedcom();

    gedcom_events Zdarzenia;
    QString Plik;
    std::function<void(int etap, int pozycja, int calosc)> FunkcjaPostepu;
    QString KontekstMalzenstwa, KontekstZareczyn, KontekstAnulowania, KontekstRozwodu,
        KontekstUrodzenia, KontekstChrztu, KontekstZgonu, KontekstPochowku, KontekstAdopcji;
    int Calosc = 0;
    int Etap = 0;
    int Pozycja = 0;
    QList<Osoba> Osoby;
    QList<Fam> Rodziny;
    QList<SOURCE> Zrodla;
    QList<PICTURE> Zdjecia;
    QList<NOTE> Notatki;
    // The lines of the file last read, seen in its text, which is kept while they are.
    QList<LiniaPliku> Linie;
    bool ZAgelongTree = false;

    void Wyczysc();
    const PICTURE* ZnajdzZdjecie(const QString& idTekst) const;
    const NOTE* ZnajdzNotatke(QStringView idTekst) const;
    QString TekstNotatkiId(QStringView idTekst) const;

    // Reads the file into the line list; false (with the reason) when it cannot be read, and the
    // lines of the previous file stay.
    bool WczytajGedcom(const QString& sciezka, QString* blad = nullptr);
    void AnalizujGedcom();

    // The bytes of a file as UTF-8 lines: the encoding settled, the byte rules applied.
    static QStringList LinieZBajtow(const QByteArray& plik);
    static LiniaGedcom RozbierzLinie(QStringView linia, StanRozbioru& stan, bool& zAgelongTree);

    void CzytajNotatki();
    void CzytajOsoby();
    void CzytajRodziny();
    void CzytajZrodla();
    void CzytajZdjecia();

    QStringView SzukajZnacznika(int od, QStringView znacznik, int granica) const;
    QString TekstNotatki(int od, int granica, int poziomNotatki) const;

    bool CzyZdarzenie(QStringView znacznik) const;
    QString NazwaZdarzenia(QStringView znacznik) const;
    void DodajZdarzenie(const QString& znacznik, const QString& etykieta);
    void WypelnijZdarzenia();
    void Postep(int etap, int pozycja);

    static QString KonwertujDate(QStringView data);
    QString SciezkaPliku(const QString& sciezka) const;

private:
    // Walks all lines, finds the records of one kind and hands each record's lines on:
    // poczatek(index of the level-0 line), linia(index), koniec(last line, ended by a level-0
    // line).
    template <typename Poczatek, typename Linia, typename Koniec>
    void Przebieg(int etap, const QString& slowo, Poczatek&& poczatek, Linia&& linia,
                  Koniec&& koniec);
    void CzytajOdwolanie(int indeks, const QString& kontekst, QList<ODWOLANIE>& odwolania) const;
    Multimedia CzytajMedia(int indeks) const;
    event CzytajZdarzenie(int indeks) const;
    QString Notatka(int indeks) const;

    QString m_tekst;
    std::unordered_map<QString, qsizetype> m_indeksZdarzen;
    // A bit for the first character of each event tag (its low six bits): a tag whose bit is
    // not set is no event, which settles most lines of a record without a look at the tags.
    quint64 m_literyZdarzen = 0;
    std::unordered_map<QString, qsizetype> m_indeksZdjec;
    std::unordered_map<QString, qsizetype> m_indeksNotatek;
};
