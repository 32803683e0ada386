/*
 * Checks the templates from which an import builds the eight household collection types against
 * tables written out by hand. The parameterised test takes a module's word, finds its template,
 * builds the type and compares the order of attributes, their total and then the attributes that
 * have a row in the table. The remaining tests cover what the tables leave out: the header flags
 * with the groups they switch on, the list of modules, the built-in attributes' own names, and the
 * independence of two builds. Tables and strings are constants and each test builds its own types,
 * so the tests may run in any order.
 */
#include "import/SzablonyProgramuDomowego.h"

#include "model/ModulItem.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// A row of a household template as the module's description lists it: a built-in attribute
// (no name) only takes the import code.
struct Wiersz {
    // The test looks the attribute up by this number, so the order of rows has no effect on the
    // result. Built-in attributes have numbers below 1000, and the template's own ones start at
    // 1001 in each table.
    int numer;
    // An empty string and a null differ here: "" means an attribute of the template that must have
    // no group, while null appears only in built-in rows, whose group the table does not check.
    const char* grupa;
    // Null marks a built-in attribute. The test then stops after the import code, so the other
    // columns of such a row are fillers and their zeros say nothing about the real settings.
    const char* nazwa;
    const char* typ;
    // Compared with letter case kept and required to be unique within one table. Codes often
    // differ in case from table to table, for example "DataZakupu" for books and "DATAZAKUPU" for
    // equipment, so they have to be copied exactly.
    const char* kod;
    int onList;
    int lookup;
    int slownik;
    // Kept as a number like its neighbours, but compared as a truth value, whereas onList, lookup
    // and slownik must match as exact numbers.
    int podtytul;
};

// A name alone does not identify an attribute: "Miejsce" is 1010 in the group Wydanie and 1018 in
// Lokalizacja. Names and codes do not have to agree either, since the code "Miejsce" belongs to
// 1019, which is shown as "Pokój".
const Wiersz kKsiazki[] = {
    {2, nullptr, nullptr, nullptr, "UID", 0, 0, 0, 0},
    {1, nullptr, nullptr, nullptr, "Tytul", 0, 0, 0, 0},
    {1001, "", "Tytuł oryginalny", "TEXT", "TytulOrg", 0, 0, 0, 0},
    {1002, "", "Autor", "TEXT", "Autor", 1, 1, 1, 1},
    {1003, "", "ISBN", "TEXT", "ISBN", 0, 0, 0, 0},
    {1004, "", "Kategoria", "TEXT", "Kategoria", 1, 1, 1, 1},
    {1005, "", "Podkategoria", "TEXT", "podkategoria", 0, 1, 1, 0},
    {1006, "", "Język", "TEXT", "Jezyk", 1, 1, 1, 0},
    {1007, "", "Redakcja", "TEXT", "PodRedakcja", 0, 1, 0, 0},
    {1008, "Wydanie", "Wydawca", "TEXT", "Wydawca", 1, 1, 1, 0},
    {1009, "Wydanie", "Rok", "DATE", "RokWydania", 1, 0, 0, 1},
    {1010, "Wydanie", "Miejsce", "TEXT", "miesce_wydania", 0, 1, 0, 0},
    {1011, "Wydanie", "Edycja", "TEXT", "Edycja", 0, 0, 0, 0},
    {1012, "Wydanie", "Liczba stron", "LN", "LiczbaStron", 0, 0, 0, 0},
    {1013, "", "Druk", "TEXT", "Druk", 0, 1, 0, 0},
    {1014, "", "Oprawa ksiązki", "TEXT", "oprawaksiazki", 1, 1, 1, 0},
    {1015, "Seria", "Nazwa", "TEXT", "Seria", 1, 1, 0, 0},
    {1016, "Seria", "Część", "TEXT", "SeriaCzesc", 0, 0, 0, 0},
    {1017, "Seria", "Numer", "TEXT", "SeriaCzescNumer", 0, 0, 0, 0},
    {1018, "Lokalizacja", "Miejsce", "TEXT", "lokalizacja", 0, 1, 0, 0},
    {1019, "Lokalizacja", "Pokój", "TEXT", "Miejsce", 0, 1, 0, 0},
    {1020, "Lokalizacja", "Regał", "TEXT", "Regal", 0, 1, 0, 0},
    {1021, "Lokalizacja", "Półka", "TEXT", "Polka", 0, 1, 0, 0},
    {1022, "Przekład", "Język", "TEXT", "PrzekladJezyk", 0, 1, 0, 0},
    {1023, "Przekład", "Autor", "TEXT", "PrzekladAutor", 0, 1, 0, 0},
    {1024, "Status", "Prezent", "TN", "Prezent", 0, 0, 0, 0},
    {1025, "Status", "Używana", "TN", "Uzywana", 0, 0, 0, 0},
    {1026, "Status", "Przeczytana", "TN", "Przeczytana", 0, 0, 0, 0},
    {1027, "Status", "Polecana", "TN", "Polecana", 0, 0, 0, 0},
    {1028, "Status", "Uszkodzona", "TN", "Uszkodzona", 0, 0, 0, 0},
    {1029, "Status", "Na stanie", "TN", "nastanie", 0, 0, 0, 0},
    {13, nullptr, nullptr, nullptr, "ocena", 0, 0, 0, 0},
    {1030, "", "EAN", "TEXT", "ean", 0, 0, 0, 0},
    {1031, "", "Recenzja", "MEMO", "Recenzja", 0, 0, 0, 0},
    {1032, "Czas czytania", "Rozpoczęcie", "DATE", "data_czyt_pocz", 0, 0, 0, 0},
    {1033, "Czas czytania", "Zakończenie", "DATE", "data_czyt_kon", 0, 0, 0, 0},
    {1034, "Czas czytania", "Ilość dni", "LN", "czas_czytania", 0, 0, 0, 0},
    {32, nullptr, nullptr, nullptr, "DataZakupu", 0, 0, 0, 0},
    {31, nullptr, nullptr, nullptr, "cenazakupu", 0, 0, 0, 0},
    {33, nullptr, nullptr, nullptr, "miejsce_zakupu", 0, 0, 0, 0},
    {21, nullptr, nullptr, nullptr, "cena_aktualna", 0, 0, 0, 0},
    {1035, "Przyjęcie", "Data", "DATE", "WypData", 0, 0, 0, 0},
    {1036, "Przyjęcie", "Od kogo/Skąd", "TEXT", "WypOsoba", 0, 1, 0, 0},
    {1037, "Przekazanie", "Data", "DATE", "PozyczeniaData", 0, 0, 0, 0},
    {1038, "Przekazanie", "Komu/Gdzie", "TEXT", "PozyczonaOd", 0, 1, 0, 0},
    {3, nullptr, nullptr, nullptr, "Uwagi", 0, 0, 0, 0},
    {10, nullptr, nullptr, nullptr, "DATAWPR", 0, 0, 0, 0},
    {12, nullptr, nullptr, nullptr, "wybrana_poz", 0, 0, 0, 0},
};
// The full order in the built type, including built-in attributes that have no row above because
// they take no import code, such as 4, 6 and 7. It starts with 2 and then 1, goes on with the
// template's own numbers and ends with the built-in ones. The separator has to be a comma and one
// space, as the test compares the whole text.
constexpr const char* kKolejnoscKsiazki =
    "2, 1, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, "
    "1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, "
    "1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038, 3, 4, 6, 7, 8, 10, 11, 12, 13, 5, 20, "
    "21, 22, 23, 30, 31, 32, 33, 40, 41, 42, 43";
// The template numbers its own attributes afresh, so a number means something only within its
// table: Kategoria is 1002 here and 1004 for books.
const Wiersz kFilmy[] = {
    {2, nullptr, nullptr, nullptr, "UID", 0, 0, 0, 0},
    {1, nullptr, nullptr, nullptr, "Tytul", 0, 0, 0, 0},
    {1001, "", "Tytuł oryginalny", "TEXT", "TytulOrg", 0, 0, 0, 0},
    {1002, "", "Kategoria", "TEXT", "Kategoria", 1, 1, 1, 1},
    {1003, "", "Reżyser", "TEXT", "Rezyser", 1, 1, 1, 0},
    {1004, "", "Aktorzy", "TEXT", "aktor", 1, 1, 1, 0},
    {1005, "", "Producent", "TEXT", "Producent", 1, 1, 1, 0},
    {1006, "", "Produkcja", "TEXT", "produkcja", 0, 1, 1, 0},
    {1007, "", "Dystrybutor", "TEXT", "Dystrybutor", 1, 1, 1, 0},
    {1008, "", "Rok wydania", "DATE", "RokWydania", 1, 0, 0, 1},
    {1009, "", "Nośnik", "TEXT", "Nosnik", 1, 1, 0, 1},
    {1010, "", "Liczba nośników", "LN", "LiczbaNosnikow", 0, 0, 0, 0},
    {1011, "", "Format", "TEXT", "Format", 1, 1, 0, 0},
    {1012, "", "Czas trwania", "LN", "Czas", 1, 0, 0, 1},
    {1013, "Seria", "Nazwa", "TEXT", "Seria", 1, 1, 1, 0},
    {1014, "Seria", "Część", "TEXT", "SeriaCzesc", 0, 0, 0, 0},
    {1015, "Seria", "Numer", "TEXT", "SeriaCzescNumer", 0, 0, 0, 0},
    {1016, "", "Język", "TEXT", "Jezyk", 1, 1, 0, 1},
    {32, nullptr, nullptr, nullptr, "DataZakupu", 0, 0, 0, 0},
    {31, nullptr, nullptr, nullptr, "cenazakupu", 0, 0, 0, 0},
    {1017, "Status", "Prezent", "TN", "Prezent", 0, 0, 0, 0},
    {1018, "Status", "Używana", "TN", "Uzywana", 0, 0, 0, 0},
    {1019, "Status", "Polecana", "TN", "Polecana", 0, 0, 0, 0},
    {1020, "Status", "Uszkodzona", "TN", "Uszkodzona", 0, 0, 0, 0},
    {1021, "Status", "Oglądany", "TN", "Ogladany", 0, 0, 0, 0},
    {1022, "Status", "Na stanie", "TN", "nastanie", 0, 0, 0, 0},
    {3, nullptr, nullptr, nullptr, "Uwagi", 0, 0, 0, 0},
    {1023, "", "Recenzja", "MEMO", "Recenzja", 0, 0, 0, 0},
    {1024, "Przekazanie", "Data", "DATE", "WypData", 0, 0, 0, 0},
    {1025, "Przekazanie", "Komu/Gdzie", "TEXT", "WypOsoba", 0, 1, 0, 0},
    {1026, "Przyjęcie", "Data", "DATE", "PozyczeniaData", 0, 0, 0, 0},
    {1027, "Przyjęcie", "Od kogo/Skąd", "TEXT", "PozyczonaOd", 0, 1, 0, 0},
    {10, nullptr, nullptr, nullptr, "DATAWPR", 0, 0, 0, 0},
    {13, nullptr, nullptr, nullptr, "ocena", 0, 0, 0, 0},
    {1028, "", "Lokalizacja", "TEXT", "lokalizacja", 1, 1, 0, 0},
    {1029, "", "EAN", "TEXT", "ean", 0, 0, 0, 0},
    {1030, "", "Obsada", "MEMO", "obsada", 0, 1, 1, 0},
    {12, nullptr, nullptr, nullptr, "wybrana_poz", 0, 0, 0, 0},
};
// Here 3 stands between 1022 and 1023, while in the other seven orders it follows the last of the
// template's own numbers. The numbers 20 to 23 and 40 to 43 are missing because films have the
// value and sell flags off.
constexpr const char* kKolejnoscFilmy =
    "2, 1, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, "
    "1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 3, 1023, 1024, 1025, 1026, 1027, 1028, 1029, "
    "1030, 4, 6, 7, 8, 10, 11, 12, 13, 5, 30, 31, 32, 33";
// The yes/no attributes 1013 to 1017 have an empty group here, while books and films keep theirs
// under "Status". The empty text is checked too, so giving them a group in the template would fail
// the test.
const Wiersz kMuzyka[] = {
    {2, nullptr, nullptr, nullptr, "UID", 0, 0, 0, 0},
    {1, nullptr, nullptr, nullptr, "Tytul", 0, 0, 0, 0},
    {1001, "", "Tytuł oryginalny", "TEXT", "TytulOrg", 0, 0, 0, 0},
    {1002, "", "Wykonawca", "TEXT", "Wykonawca", 1, 1, 0, 1},
    {1003, "", "Kompozytor", "TEXT", "Kompozytor", 1, 1, 0, 0},
    {1004, "", "Kategoria", "TEXT", "Kategoria", 1, 1, 1, 1},
    {1005, "", "Wydawca", "TEXT", "Wydawca", 1, 1, 1, 0},
    {1006, "", "Rok wydania", "DATE", "RokWydania", 1, 0, 0, 1},
    {1007, "", "Nośnik", "TEXT", "Nosnik", 1, 1, 0, 0},
    {1008, "", "Liczba nośników", "LN", "LiczbaNosnikow", 0, 0, 0, 0},
    {1009, "Seria", "Nazwa", "TEXT", "Seria", 1, 1, 1, 0},
    {1010, "Seria", "Część", "TEXT", "SeriaCzesc", 0, 0, 0, 0},
    {1011, "Seria", "Numer", "TEXT", "SeriaCzescNumer", 0, 0, 0, 0},
    {1012, "", "Język", "TEXT", "Jezyk", 1, 1, 0, 1},
    {32, nullptr, nullptr, nullptr, "DataZakupu", 0, 0, 0, 0},
    {31, nullptr, nullptr, nullptr, "cenazakupu", 0, 0, 0, 0},
    {1013, "", "Prezent", "TN", "Prezent", 0, 0, 0, 0},
    {1014, "", "Używana", "TN", "Uzywana", 0, 0, 0, 0},
    {1015, "", "Polecana", "TN", "Polecana", 0, 0, 0, 0},
    {1016, "", "Uszkodzona", "TN", "Uszkodzona", 0, 0, 0, 0},
    {1017, "", "Przesłuchana", "TN", "Przesluchana", 0, 0, 0, 0},
    {3, nullptr, nullptr, nullptr, "Uwagi", 0, 0, 0, 0},
    {1018, "", "Recenzja", "MEMO", "Recenzja", 0, 0, 0, 0},
    {10, nullptr, nullptr, nullptr, "DATAWPR", 0, 0, 0, 0},
    {13, nullptr, nullptr, nullptr, "ocena", 0, 0, 0, 0},
    {1019, "", "EAN", "TEXT", "ean", 0, 0, 0, 0},
    {1020, "Przekazanie", "Data", "DATE", "WypData", 0, 0, 0, 0},
    {1021, "Przekazanie", "Komu/Gdzie", "TEXT", "WypOsoba", 0, 1, 0, 0},
    {1022, "Przyjęcie", "Data", "DATE", "PozyczeniaData", 0, 0, 0, 0},
    {1023, "Przyjęcie", "Od kogo/Skąd", "TEXT", "PozyczonaOd", 0, 1, 0, 0},
    {12, nullptr, nullptr, nullptr, "wybrana_poz", 0, 0, 0, 0},
};
// The row of 3 stands between 1017 and 1018 in the table, yet 3 comes after 1023 here. The order
// of the rows therefore cannot be used to work out this text.
constexpr const char* kKolejnoscMuzyka =
    "2, 1, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, "
    "1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 3, 4, 6, 7, 8, 10, 11, 12, 13, 5, 30, "
    "31, 32, 33";
// Two attributes that are easy to mix up: the built-in 3 takes the code "opis", and "uwagi" goes
// to the template's own 1012. For books it is 3 that takes "Uwagi". The purchase price 31 takes
// "cena" here and "cenazakupu" for books.
const Wiersz kProgramy[] = {
    {2, nullptr, nullptr, nullptr, "idu", 0, 0, 0, 0},
    {1, nullptr, nullptr, nullptr, "nazwa", 0, 0, 0, 0},
    {1001, "", "Wersja", "TEXT", "wersja", 0, 1, 0, 0},
    {1002, "", "Wersja językowa", "TEXT", "wersja_jezykowa", 0, 1, 0, 0},
    {1003, "", "Producent", "TEXT", "producent", 1, 1, 0, 1},
    {1004, "", "Kategoria", "TEXT", "kategoria", 1, 1, 1, 0},
    {1005, "", "Nośnik", "TEXT", "nosnik", 1, 1, 1, 1},
    {1006, "", "Liczba nośników", "LN", "liczbanosnikow", 0, 1, 0, 0},
    {1007, "", "Liczba stanowisk", "LN", "liczbastanowisk", 0, 1, 0, 0},
    {1008, "", "Typ licencji", "TEXT", "typlicencji", 1, 1, 1, 1},
    {33, nullptr, nullptr, nullptr, "miejsce_zakupu", 0, 0, 0, 0},
    {31, nullptr, nullptr, nullptr, "cena", 0, 0, 0, 0},
    {32, nullptr, nullptr, nullptr, "data_zakupu", 0, 0, 0, 0},
    {1009, "", "Data ważności", "DATE", "data_waznosci", 1, 0, 0, 0},
    {1010, "", "Zainstalowano", "TN", "zainstalowano", 0, 0, 0, 0},
    {1011, "", "Na stanie", "TN", "nastanie", 0, 0, 0, 0},
    {3, nullptr, nullptr, nullptr, "opis", 0, 0, 0, 0},
    {1012, "", "Uwagi", "MEMO", "uwagi", 0, 0, 0, 0},
    {1013, "", "Recenzja", "MEMO", "recenzja", 0, 0, 0, 0},
    {12, nullptr, nullptr, nullptr, "wybrana_poz", 0, 0, 0, 0},
    {10, nullptr, nullptr, nullptr, "DataWPR", 0, 0, 0, 0},
};
// After 13 come 5 and then 30 to 33, because programs have the countable and buy flags on and the
// value and sell flags off.
constexpr const char* kKolejnoscProgramy =
    "2, 1, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 3, 4, 6, "
    "7, 8, 10, 11, 12, 13, 5, 30, 31, 32, 33";
// The one table with rows for built-in attributes numbered 40 and above: 40, 41 and 42 take import
// codes. They can be found only because the sell flag is on for equipment; without that group the
// lookup would give null and stop the test.
const Wiersz kSprzet[] = {
    {2, nullptr, nullptr, nullptr, "UIDSP", 0, 0, 0, 0},
    {1, nullptr, nullptr, nullptr, "NAZWASPRZETU", 0, 0, 0, 0},
    {1001, "", "Grupa", "TEXT", "GRUPASPRZETU", 1, 1, 1, 1},
    {1002, "", "Producent", "TEXT", "PRODUCENT", 1, 1, 0, 1},
    {1003, "", "Nr seryjny", "TEXT", "NRSERYJNY", 1, 0, 0, 0},
    {1004, "", "Rok produkcji", "DATE", "rok_produkcji", 1, 0, 0, 1},
    {1005, "", "Gwarancja", "DATE", "DATAGWARANCJI", 1, 0, 0, 0},
    {32, nullptr, nullptr, nullptr, "DATAZAKUPU", 0, 0, 0, 0},
    {31, nullptr, nullptr, nullptr, "kwotazakupu", 0, 0, 0, 0},
    {33, nullptr, nullptr, nullptr, "MIEJSCEZAKUPU", 0, 0, 0, 0},
    {30, nullptr, nullptr, nullptr, "DOKZAKUPU", 0, 0, 0, 0},
    {21, nullptr, nullptr, nullptr, "cena_aktualna", 0, 0, 0, 0},
    {42, nullptr, nullptr, nullptr, "ODDANODATA", 0, 0, 0, 0},
    {40, nullptr, nullptr, nullptr, "ODDANOKOMU", 0, 0, 0, 0},
    {41, nullptr, nullptr, nullptr, "kwotaoddania", 0, 0, 0, 0},
    {1006, "Przyjęcie", "Data", "DATE", "WYPOZYCZONYDATA", 0, 0, 0, 0},
    {1007, "Przyjęcie", "Od kogo/Skąd", "TEXT", "WYPOZYCZONYODKOGO", 0, 1, 1, 0},
    {1008, "Przekazanie", "Data", "DATE", "POZYCZONYDATA", 0, 0, 0, 0},
    {1009, "Przekazanie", "Komu/Gdzie", "TEXT", "POZYCZONYKOMU", 0, 1, 0, 0},
    {1010, "", "Prezent", "TN", "PREZENT", 0, 0, 0, 0},
    {1011, "", "Używany", "TN", "UZYWANY", 0, 0, 0, 0},
    {1012, "", "Uszkodzony", "TN", "USZKODZONY", 0, 0, 0, 0},
    {1013, "", "EAN", "TEXT", "ean", 0, 0, 0, 0},
    {3, nullptr, nullptr, nullptr, "OPISSPRZETU", 0, 0, 0, 0},
    {10, nullptr, nullptr, nullptr, "DATAWPR", 0, 0, 0, 0},
    {12, nullptr, nullptr, nullptr, "wybrana_poz", 0, 0, 0, 0},
};
// All optional groups are present: 5, then 20 to 23, 30 to 33 and 40 to 43. Together with the 2
// leading numbers, 13 of the template's own and 9 from 3 to 13, that makes 2 + 13 + 9 + 1 + 4 + 4
// + 4 = 37.
constexpr const char* kKolejnoscSprzet =
    "2, 1, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 3, 4, 6, "
    "7, 8, 10, 11, 12, 13, 5, 20, 21, 22, 23, 30, 31, 32, 33, 40, 41, 42, 43";
// There is no row for 2, as this template gives it no import code to check. The attribute still
// exists and still opens the order below.
const Wiersz kPrzepisy[] = {
    {1, nullptr, nullptr, nullptr, "NAZWAPRZEPISU", 0, 0, 0, 0},
    {1001, "", "Grupa", "TEXT", "GRUPAPRZEPISU", 1, 1, 1, 1},
    {1002, "", "Data", "DATE", "DATAPRZEPISU", 0, 0, 0, 0},
    {3, nullptr, nullptr, nullptr, "OPISPRZEPISU", 0, 0, 0, 0},
    {1003, "", "Źródło", "TEXT", "ZRODLOPRZEPISU", 1, 1, 1, 1},
    {10, nullptr, nullptr, nullptr, "DATAWPR", 0, 0, 0, 0},
    {1004, "", "Czas", "LN", "czasprzygotowania", 1, 0, 0, 1},
    {1005, "Status", "Polecam", "TN", "polecam", 0, 0, 0, 0},
    {13, nullptr, nullptr, nullptr, "ocena", 0, 0, 0, 0},
    {1006, "Status", "Sprawdzony", "TN", "sprawdzony", 0, 0, 0, 0},
    {12, nullptr, nullptr, nullptr, "wybrana_poz", 0, 0, 0, 0},
};
// The shortest order: 2 leading numbers, 6 of the template's own and 9 built-in ones, 17 in all.
// It ends at 13 because recipes have the countable, value, buy and sell flags off.
constexpr const char* kKolejnoscPrzepisy =
    "2, 1, 1001, 1002, 1003, 1004, 1005, 1006, 3, 4, 6, 7, 8, 10, 11, 12, 13";
// The group tells apart attributes of the same name: "Prywatny" is the text attribute 1027 in
// "E-mail" and the yes/no attribute 1030 in "Status". As in recipes and expenses, 2 has no row.
const Wiersz kKontakty[] = {
    {1, nullptr, nullptr, nullptr, "NAME_KONTAKT", 0, 0, 0, 0},
    {1001, "", "Nazwisko", "TEXT", "NAZWISKO", 1, 1, 0, 0},
    {1002, "", "Imię p.", "TEXT", "IMIE1", 1, 1, 0, 0},
    {1003, "", "Imię d.", "TEXT", "IMIE2", 0, 1, 0, 0},
    {1004, "", "Imieniny", "TEXT", "IMIENINY", 0, 0, 0, 0},
    {1005, "", "Stanowisko", "TEXT", "STANOWISKO", 1, 1, 0, 1},
    {1006, "", "Firma", "TEXT", "FIRMA", 0, 1, 0, 0},
    {1007, "", "Tytuł", "TEXT", "TYTUL", 0, 1, 1, 0},
    {1008, "", "Pseudonim", "TEXT", "PSEUDONIM", 0, 0, 0, 0},
    {1009, "", "Data ur.", "DATE", "DATA_UR", 1, 0, 0, 0},
    {1010, "", "Grupa", "TEXT", "GRUPA", 1, 1, 1, 1},
    {1011, "Współmałżonek", "Imię i nazwisko", "TEXT", "NAZIMIEWSP", 0, 1, 0, 0},
    {1012, "Współmałżonek", "Rocznica", "DATE", "ROCZNICA", 0, 0, 0, 0},
    {1013, "Adres", "Etykieta adresowa", "TEXT", "etykieta", 0, 0, 0, 0},
    {1014, "Adres", "Miejscowość", "TEXT", "ADR_MIEJSCOWOSC", 1, 1, 0, 0},
    {1015, "Adres", "Kod", "TEXT", "ADR_KOD", 0, 1, 0, 0},
    {1016, "Adres", "Ulica", "TEXT", "ADR_ULICA", 0, 1, 0, 0},
    {1017, "Adres", "Województwo", "TEXT", "ADR_WOJ", 0, 1, 0, 0},
    {1018, "Adres", "Państwo", "TEXT", "ADR_PANSTWO", 0, 1, 0, 0},
    {1019, "Telefon", "Ogólny", "TEXT", "TEL_OGL", 0, 0, 0, 1},
    {1020, "Telefon", "Komórkowy", "TEXT", "TEL_KOM", 1, 0, 0, 1},
    {1021, "Telefon", "Domowy", "TEXT", "TEL_DOM", 0, 0, 0, 0},
    {1022, "Telefon", "Praca", "TEXT", "TEL_PRACA", 0, 0, 0, 0},
    {1023, "Telefon", "Fax", "TEXT", "TEL_FAX", 0, 0, 0, 0},
    {1024, "Internet", "Strona WWW", "TEXT", "WWW", 0, 0, 0, 0},
    {1025, "Internet", "Komunikator #1", "TEXT", "KOMUNIKATOR", 0, 0, 0, 0},
    {1026, "Internet", "Komunikator #2", "TEXT", "INNY", 0, 0, 0, 0},
    {1027, "E-mail", "Prywatny", "TEXT", "EMAIL_PR", 1, 0, 0, 0},
    {1028, "E-mail", "Służbowy", "TEXT", "EMAIL_SL", 0, 0, 0, 0},
    {1029, "Status", "Ważny", "TN", "WAZNY", 0, 0, 0, 0},
    {1030, "Status", "Prywatny", "TN", "PRYWATNY", 0, 0, 0, 0},
    {1031, "Status", "Nie aktywny", "TN", "NIEAKTYWNY", 0, 0, 0, 0},
    {3, nullptr, nullptr, nullptr, "UWAGI", 0, 0, 0, 0},
    {10, nullptr, nullptr, nullptr, "DATAWPR", 0, 0, 0, 0},
    {12, nullptr, nullptr, nullptr, "wybrana_poz", 0, 0, 0, 0},
};
// The number 12 is present although contacts have the markable flag off, so that flag, unlike the
// other four, does not decide whether an attribute of this list exists.
constexpr const char* kKolejnoscKontakty =
    "2, 1, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, "
    "1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, "
    "1030, 1031, 3, 4, 6, 7, 8, 10, 11, 12, 13";
// The only table with attributes of type PRICE: 1004, 1007 and 1008. They too carry just a plain
// import code, and the test requires their ImportPrice to be empty.
const Wiersz kWydatki[] = {
    {1, nullptr, nullptr, nullptr, "NAZWAWYDATKU", 0, 0, 0, 0},
    {1001, "", "Grupa", "TEXT", "GRUPAWYDATKU", 1, 1, 1, 1},
    {1002, "", "Dotyczy", "TEXT", "Dotyczy", 1, 1, 1, 0},
    {1003, "Należność", "Data", "DATE", "DATAWYDATKUPLAN", 1, 0, 0, 0},
    {1004, "Należność", "Kwota", "PRICE", "Wydatek", 1, 0, 0, 1},
    {1005, "Płatność", "Zapłacono", "TN", "WYDATEK_ZAPLACONO", 1, 0, 0, 0},
    {1006, "Płatność", "Data", "DATE", "DATAWYDATKUFAKT", 1, 0, 0, 0},
    {1007, "Płatność", "Prowizja", "PRICE", "wydatek_pro", 0, 0, 0, 0},
    {1008, "Płatność", "Odsetki", "PRICE", "wydatek_ods", 0, 0, 0, 0},
    {3, nullptr, nullptr, nullptr, "OPISWYDATKU", 0, 0, 0, 0},
    {10, nullptr, nullptr, nullptr, "DATAWPR", 0, 0, 0, 0},
    {12, nullptr, nullptr, nullptr, "wybrana_poz", 0, 0, 0, 0},
};
// Expenses have the countable, value, buy and sell flags off, so nothing follows 13 and the sum is
// 2 + 8 + 9 = 19.
constexpr const char* kKolejnoscWydatki =
    "2, 1, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 3, 4, 6, 7, 8, 10, 11, 12, 13";

// One module's expected result. It only points at the tables above and copies no rows, which works
// because those arrays live as long as the program, and so longer than the parameters the test
// library keeps.
struct Przypadek {
    // Serves three purposes: the key for finding the template, the ending of the type's code after
    // "im_", and the name of the test case.
    const char* slowo;
    std::span<const Wiersz> wiersze;
    const char* kolejnosc;
    int liczba; // attributes of the built type
};

// A new module needs a line here and also in the flags table and the module list further down,
// which do not read this array. The last number must agree with the order text: for music it is 2
// + 23 + 9 + 1 + 4 = 39.
const Przypadek kPrzypadki[] = {
    {"ksiazki", kKsiazki, kKolejnoscKsiazki, 62},
    {"kontakty", kKontakty, kKolejnoscKontakty, 42},
    {"sprzet", kSprzet, kKolejnoscSprzet, 37},
    {"wydatki", kWydatki, kKolejnoscWydatki, 19},
    {"przepisy", kPrzepisy, kKolejnoscPrzepisy, 17},
    {"muzyka", kMuzyka, kKolejnoscMuzyka, 39},
    {"filmy", kFilmy, kKolejnoscFilmy, 46},
    {"programy", kProgramy, kKolejnoscProgramy, 29},
};

// The tables hold narrow text with Polish letters, so it has to be decoded as UTF-8. A Latin-1
// conversion would turn "ł" into two characters and the comparisons would fail.
QString T(const char* t) {
    return QString::fromUtf8(t);
}

// Reads the list of attributes in its stored order, without sorting, and writes it in the same
// form as the order constants. A difference then shows up as two texts to compare by eye instead
// of a mismatch at one index.
QString Kolejnosc(const KWModulItem& modul) {
    QStringList numery;
    for (const TOpisAtr* opis : modul.Atrybuty)
        numery << QString::number(opis->ID);
    return numery.join(QStringLiteral(", "));
}

// Has no shared state or setup; it exists to pass one Przypadek to the test.
class SzablonyDomowe : public ::testing::TestWithParam<Przypadek> {};

// Checks from the general to the detailed: the template exists, the order and the total are right,
// then the attributes row by row. The total repeats what the order text implies, so it also guards
// against a slip made while editing that text.
TEST_P(SzablonyDomowe, KolejnoscIDefinicjeJakWOpisieModulu) {
    const Przypadek& p = GetParam();
    const ModulProgramuDomowego* m = ModulProgramuDomowegoSlowa(T(p.slowo));
    ASSERT_NE(m, nullptr);
    const auto modul = ZbudujZbiorZSzablonu(m->Szablon);
    EXPECT_EQ(Kolejnosc(*modul), T(p.kolejnosc));
    EXPECT_EQ(modul->LiczbaAtrybutow(), p.liczba);
    EXPECT_EQ(modul->Code, QStringLiteral("im_") + T(p.slowo));

    // Collects the codes met so far in this type. Two attributes with the same code could not be
    // told apart by that code.
    std::set<QString> kody;
    for (const Wiersz& w : p.wiersze) {
        // Adds the attribute number to failure messages, which would otherwise point to the same
        // line for any row.
        SCOPED_TRACE(w.numer);
        const TOpisAtr* opis = modul->ZnajdzAtrybut(w.numer);
        // A missing attribute ends the test for this module at once, because the lines below read
        // through the pointer. Rows after it are then not checked.
        ASSERT_NE(opis, nullptr);
        EXPECT_EQ(opis->ImportCode, T(w.kod));
        EXPECT_TRUE(opis->ImportPrice.isEmpty());
        // The second part of the result is false when the set already holds the code. The
        // comparison is case-sensitive, so "Uwagi" and "uwagi" would count as two codes.
        EXPECT_TRUE(kody.insert(opis->ImportCode).second) << "import code twice";
        if (!w.nazwa) {
            // Guards the table as much as the code: a row of the template's own whose name was
            // left null by mistake would have a number from 1001 up and fail here, rather than
            // skip the checks below unnoticed.
            EXPECT_LT(w.numer, 1000);
            EXPECT_TRUE(opis->Common) << "a built-in attribute keeps its own settings";
            // The rest of the row is null or zero for a built-in attribute, so comparing it would
            // set real names and types against fillers.
            continue;
        }
        EXPECT_EQ(opis->Name, T(w.nazwa));
        EXPECT_EQ(opis->Type, T(w.typ));
        EXPECT_EQ(opis->Group, T(w.grupa));
        EXPECT_EQ(opis->OnList, w.onList);
        EXPECT_EQ(opis->Lookup, w.lookup);
        EXPECT_EQ(opis->Dictionary, w.slownik);
        EXPECT_EQ(opis->SubTitle, w.podtytul != 0);
        // From here on the expected values are not columns of the table but the same for all the
        // template's own attributes. A template that needs another width or precision would also
        // need a new column in Wiersz.
        EXPECT_EQ(opis->Width, 120);
        EXPECT_EQ(opis->MemoNumLines, 3);
        EXPECT_EQ(opis->Precision, 0);
        // The expected alignment is worked out from the type by the model's own function, so a
        // change of the default there changes both sides and does not break this test.
        EXPECT_EQ(opis->Align, TOpisAtr::DomyslneWyrownanie(opis->Type));
        EXPECT_EQ(opis->Unique, 0);
        EXPECT_FALSE(opis->Common);
        EXPECT_FALSE(opis->CzyZlozony());
        EXPECT_TRUE(opis->DictionaryValue.isEmpty());
        EXPECT_EQ(opis->Edytowalny, 1);
    }
}

// The word becomes the last part of the test's name, for instance "filmy". The test library
// accepts only unique names made of ASCII letters, digits and underscores, and a new word has to
// keep to that.
INSTANTIATE_TEST_SUITE_P(Moduly, SzablonyDomowe, ::testing::ValuesIn(kPrzypadki),
                         [](const auto& info) { return std::string(info.param.slowo); });

// The flags are compared as exact numbers, since countable is 2 and not 1 where it is on. For the
// presence of a group only being above zero matters.
TEST(SzablonyDomoweNaglowki, FlagiIGrupyWedlugNaglowka) {
    struct Flagi {
        const char* slowo;
        const char* nazwa;
        const char* pojedyncza;
        int countable, markable, value, buy, sell;
    };
    // The display name is separate from the word used as the key: "ksiazki" gives the type
    // "Książki (PX)", and for music the plural and singular names are the same.
    const Flagi kFlagi[] = {
        {"ksiazki", "Książki (PX)", "Książka", 2, 1, 1, 1, 1},
        {"kontakty", "Kontakty", "Kontakt", 0, 0, 0, 0, 0},
        {"sprzet", "Sprzęty", "Sprzęt", 2, 1, 1, 1, 1},
        {"wydatki", "Wydatki", "Wydatek", 0, 0, 0, 0, 0},
        {"przepisy", "Przepisy", "Przepis", 0, 1, 0, 0, 0},
        {"muzyka", "Muzyka", "Muzyka", 2, 1, 0, 1, 0},
        {"filmy", "Filmy", "Film", 2, 1, 0, 1, 0},
        {"programy", "Programy", "Program", 2, 1, 0, 1, 0},
    };
    for (const Flagi& f : kFlagi) {
        SCOPED_TRACE(f.slowo);
        const auto modul = ZbudujZbiorZSzablonu(ModulProgramuDomowegoSlowa(T(f.slowo))->Szablon);
        EXPECT_EQ(modul->Name, T(f.nazwa));
        EXPECT_EQ(modul->NameSingle, T(f.pojedyncza));
        EXPECT_EQ(modul->Countable, f.countable);
        EXPECT_EQ(modul->Markable, f.markable);
        EXPECT_EQ(modul->Value, f.value);
        EXPECT_EQ(modul->Buy, f.buy);
        EXPECT_EQ(modul->Sell, f.sell);
        // Each optional group is there exactly when its flag is on.
        EXPECT_EQ(modul->ZnajdzAtrybut(5) != nullptr, f.countable > 0);
        // One attribute stands for its whole group, here 20 for 20 to 23. Music shows that the
        // groups are independent: value is 0 and buy is 1, so 20 must be missing while 30 is
        // present.
        EXPECT_EQ(modul->ZnajdzAtrybut(20) != nullptr, f.value > 0);
        EXPECT_EQ(modul->ZnajdzAtrybut(30) != nullptr, f.buy > 0);
        EXPECT_EQ(modul->ZnajdzAtrybut(43) != nullptr, f.sell > 0);
    }
}

// Fixes the order in which the modules are listed and the identifier field of each one. Both are
// joined into one text, so a module added, removed or moved fails the comparison.
TEST(SzablonyDomoweNaglowki, KolejnoscModulowIPolaIdentyfikatora) {
    QStringList slowa, pola;
    for (const ModulProgramuDomowego& m : ModulyProgramuDomowego()) {
        slowa << T(m.Slowo);
        pola << T(m.PoleId);
    }
    EXPECT_EQ(slowa.join(u' '),
              QStringLiteral("ksiazki kontakty sprzet wydatki przepisy muzyka filmy programy"));
    // Books, music and films share the field "IDK", so the field cannot tell which module it
    // belongs to. The last one is in lower case, and the comparison keeps case.
    EXPECT_EQ(pola.join(u' '), QStringLiteral("IDK IDKON IDSP IDWY IDPR IDK IDK idp"));
    // The word is matched with its case kept: a capital first letter finds nothing and gives null,
    // not the nearest module.
    EXPECT_EQ(ModulProgramuDomowegoSlowa(QStringLiteral("Ksiazki")), nullptr);
}

// Giving a built-in attribute an import code must leave its own name, group and type alone. The
// parameterised test skips these fields for built-in rows, so a few are checked here.
TEST(SzablonyDomoweNaglowki, WbudowaneZachowujaNazweITyp) {
    const auto sprzet =
        ZbudujZbiorZSzablonu(ModulProgramuDomowegoSlowa(QStringLiteral("sprzet"))->Szablon);
    const TOpisAtr* sposob = sprzet->ZnajdzAtrybut(40);
    EXPECT_EQ(sposob->ImportCode, QStringLiteral("ODDANOKOMU"));
    EXPECT_EQ(sposob->Name, QStringLiteral("Sposób"));
    EXPECT_EQ(sposob->Group, QStringLiteral("Sprzedaż"));
    const auto ksiazki =
        ZbudujZbiorZSzablonu(ModulProgramuDomowegoSlowa(QStringLiteral("ksiazki"))->Szablon);
    EXPECT_EQ(ksiazki->ZnajdzAtrybut(1)->Name, QStringLiteral("Nazwa"));
    // This call takes a position, while the line before takes a number. Books begin with the
    // numbers 2, 1, 1001, so position 2 holds attribute 1001, not the attribute numbered 2.
    EXPECT_EQ(ksiazki->Atrybut(2)->Name, QStringLiteral("Tytuł oryginalny"));
    const auto przepisy =
        ZbudujZbiorZSzablonu(ModulProgramuDomowegoSlowa(QStringLiteral("przepisy"))->Szablon);
    EXPECT_EQ(przepisy->ZnajdzAtrybut(13)->Type, QStringLiteral("LN"));
}

// Building twice from one template must give two separate types with equal contents. If a build
// changed the template or carried its numbering on into the next build, the attribute numbers or
// the last number would differ.
TEST(SzablonyDomoweNaglowki, DwieBudowyRoznaSieTylkoIdentyfikatorem) {
    const SzablonImportu& szablon = ModulProgramuDomowegoSlowa(QStringLiteral("filmy"))->Szablon;
    const auto a = ZbudujZbiorZSzablonu(szablon);
    const auto b = ZbudujZbiorZSzablonu(szablon);
    EXPECT_NE(a->ModulID, b->ModulID);
    // Has to stop the test on a difference, because the loop uses the count of the first type to
    // index both.
    ASSERT_EQ(a->LiczbaAtrybutow(), b->LiczbaAtrybutow());
    for (int i = 0; i < a->LiczbaAtrybutow(); ++i) {
        EXPECT_EQ(a->Atrybut(i)->ID, b->Atrybut(i)->ID);
        EXPECT_EQ(a->Atrybut(i)->Name, b->Atrybut(i)->Name);
        EXPECT_EQ(a->Atrybut(i)->ImportCode, b->Atrybut(i)->ImportCode);
    }
    EXPECT_EQ(a->OstatniNumerAtrybutu, b->OstatniNumerAtrybutu);
}

} // namespace
