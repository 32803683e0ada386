/*
 * Ties the codes of the household program's export files to attributes of collection types, one
 * constant table per module. Two small builders make the rows: one for attributes the module adds,
 * one for attributes that have a fixed number. Each table goes into a template object together
 * with the type's names and flags, and kModuly joins that template to the module's word, caption
 * and identifier attribute. The two functions at the end are the way in, giving the whole list or
 * one entry by its word. The data is constant with static storage, so what they return stays valid
 * for the whole run.
 */
#include "import/SzablonyProgramuDomowego.h"

namespace {

using M = MiejsceWiersza;

// A new attribute of the module, placed at the running position.
constexpr WierszSzablonu Nowy(const char* grupa, const char* nazwa, const char* typ,
                              const char* kod, int onList, int lookup, int slownik, int podtytul) {
    // The values go in by position, and not in the order of the parameters: onList is the first
    // flag in a call but goes in near the end, after lookup and slownik. A call ending in 1, 0, 0,
    // 1 therefore means onList 1, lookup 0, slownik 0, podtytul 1. podtytul is compared with 0 to
    // yield a bool, since braces do not accept a plain int parameter for one.
    return {WierszSzablonu::kNastepnyNumer,
            grupa,
            nazwa,
            typ,
            kod,
            nullptr,
            lookup,
            slownik,
            M::Pozycja,
            {},
            onList,
            podtytul != 0};
}

// A built-in attribute that only takes the import code.
constexpr WierszSzablonu Kod(int numer, const char* kod, M miejsce = M::TylkoKod) {
    // The null group, name and type leave the row with just its number, code and place, so Kod(2,
    // "UID") is number 2 with the code "UID" and nothing else. Members after miejsce keep their
    // defaults.
    return {numer, nullptr, nullptr, nullptr, kod, nullptr, 0, 0, miejsce};
}

// Row order matters: each Nowy row takes the running position, so moving a row moves its
// attribute. A name may repeat under another group, as Data does under Przyjęcie and Przekazanie,
// with a separate code each time. Go by the code and not by likeness of names: the code
// "lokalizacja" fills Miejsce in the group Lokalizacja, while the code "Miejsce" fills Pokój.
const WierszSzablonu kKsiazki[] = {
    Kod(2, "UID"),
    Kod(1, "Tytul"),
    Nowy(nullptr, "Tytuł oryginalny", "TEXT", "TytulOrg", 0, 0, 0, 0),
    Nowy(nullptr, "Autor", "TEXT", "Autor", 1, 1, 1, 1),
    Nowy(nullptr, "ISBN", "TEXT", "ISBN", 0, 0, 0, 0),
    Nowy(nullptr, "Kategoria", "TEXT", "Kategoria", 1, 1, 1, 1),
    Nowy(nullptr, "Podkategoria", "TEXT", "podkategoria", 0, 1, 1, 0),
    Nowy(nullptr, "Język", "TEXT", "Jezyk", 1, 1, 1, 0),
    Nowy(nullptr, "Redakcja", "TEXT", "PodRedakcja", 0, 1, 0, 0),
    Nowy("Wydanie", "Wydawca", "TEXT", "Wydawca", 1, 1, 1, 0),
    Nowy("Wydanie", "Rok", "DATE", "RokWydania", 1, 0, 0, 1),
    Nowy("Wydanie", "Miejsce", "TEXT", "miesce_wydania", 0, 1, 0, 0),
    Nowy("Wydanie", "Edycja", "TEXT", "Edycja", 0, 0, 0, 0),
    Nowy("Wydanie", "Liczba stron", "LN", "LiczbaStron", 0, 0, 0, 0),
    Nowy(nullptr, "Druk", "TEXT", "Druk", 0, 1, 0, 0),
    Nowy(nullptr, "Oprawa ksiązki", "TEXT", "oprawaksiazki", 1, 1, 1, 0),
    Nowy("Seria", "Nazwa", "TEXT", "Seria", 1, 1, 0, 0),
    Nowy("Seria", "Część", "TEXT", "SeriaCzesc", 0, 0, 0, 0),
    Nowy("Seria", "Numer", "TEXT", "SeriaCzescNumer", 0, 0, 0, 0),
    Nowy("Lokalizacja", "Miejsce", "TEXT", "lokalizacja", 0, 1, 0, 0),
    Nowy("Lokalizacja", "Pokój", "TEXT", "Miejsce", 0, 1, 0, 0),
    Nowy("Lokalizacja", "Regał", "TEXT", "Regal", 0, 1, 0, 0),
    Nowy("Lokalizacja", "Półka", "TEXT", "Polka", 0, 1, 0, 0),
    Nowy("Przekład", "Język", "TEXT", "PrzekladJezyk", 0, 1, 0, 0),
    Nowy("Przekład", "Autor", "TEXT", "PrzekladAutor", 0, 1, 0, 0),
    Nowy("Status", "Prezent", "TN", "Prezent", 0, 0, 0, 0),
    Nowy("Status", "Używana", "TN", "Uzywana", 0, 0, 0, 0),
    Nowy("Status", "Przeczytana", "TN", "Przeczytana", 0, 0, 0, 0),
    Nowy("Status", "Polecana", "TN", "Polecana", 0, 0, 0, 0),
    Nowy("Status", "Uszkodzona", "TN", "Uszkodzona", 0, 0, 0, 0),
    Nowy("Status", "Na stanie", "TN", "nastanie", 0, 0, 0, 0),
    Kod(13, "ocena"),
    Nowy(nullptr, "EAN", "TEXT", "ean", 0, 0, 0, 0),
    Nowy(nullptr, "Recenzja", "MEMO", "Recenzja", 0, 0, 0, 0),
    Nowy("Czas czytania", "Rozpoczęcie", "DATE", "data_czyt_pocz", 0, 0, 0, 0),
    Nowy("Czas czytania", "Zakończenie", "DATE", "data_czyt_kon", 0, 0, 0, 0),
    Nowy("Czas czytania", "Ilość dni", "LN", "czas_czytania", 0, 0, 0, 0),
    Kod(32, "DataZakupu"),
    Kod(31, "cenazakupu"),
    Kod(33, "miejsce_zakupu"),
    Kod(21, "cena_aktualna"),
    Nowy("Przyjęcie", "Data", "DATE", "WypData", 0, 0, 0, 0),
    Nowy("Przyjęcie", "Od kogo/Skąd", "TEXT", "WypOsoba", 0, 1, 0, 0),
    Nowy("Przekazanie", "Data", "DATE", "PozyczeniaData", 0, 0, 0, 0),
    Nowy("Przekazanie", "Komu/Gdzie", "TEXT", "PozyczonaOd", 0, 1, 0, 0),
    Kod(3, "Uwagi"),
    Kod(10, "DATAWPR"),
    Kod(12, "wybrana_poz"),
};

// The same code does not mean the same place in every table. WypData fills Przekazanie here but
// Przyjęcie in kKsiazki, and PozyczeniaData the reverse; "lokalizacja" is an attribute without a
// group here and part of a group of four there. Check group, name and flags before carrying a row
// from one table to another. Obsada is the one MEMO row in these tables with lookup and slownik
// set.
const WierszSzablonu kFilmy[] = {
    Kod(2, "UID"),
    Kod(1, "Tytul"),
    Nowy(nullptr, "Tytuł oryginalny", "TEXT", "TytulOrg", 0, 0, 0, 0),
    Nowy(nullptr, "Kategoria", "TEXT", "Kategoria", 1, 1, 1, 1),
    Nowy(nullptr, "Reżyser", "TEXT", "Rezyser", 1, 1, 1, 0),
    Nowy(nullptr, "Aktorzy", "TEXT", "aktor", 1, 1, 1, 0),
    Nowy(nullptr, "Producent", "TEXT", "Producent", 1, 1, 1, 0),
    Nowy(nullptr, "Produkcja", "TEXT", "produkcja", 0, 1, 1, 0),
    Nowy(nullptr, "Dystrybutor", "TEXT", "Dystrybutor", 1, 1, 1, 0),
    Nowy(nullptr, "Rok wydania", "DATE", "RokWydania", 1, 0, 0, 1),
    Nowy(nullptr, "Nośnik", "TEXT", "Nosnik", 1, 1, 0, 1),
    Nowy(nullptr, "Liczba nośników", "LN", "LiczbaNosnikow", 0, 0, 0, 0),
    Nowy(nullptr, "Format", "TEXT", "Format", 1, 1, 0, 0),
    Nowy(nullptr, "Czas trwania", "LN", "Czas", 1, 0, 0, 1),
    Nowy("Seria", "Nazwa", "TEXT", "Seria", 1, 1, 1, 0),
    Nowy("Seria", "Część", "TEXT", "SeriaCzesc", 0, 0, 0, 0),
    Nowy("Seria", "Numer", "TEXT", "SeriaCzescNumer", 0, 0, 0, 0),
    Nowy(nullptr, "Język", "TEXT", "Jezyk", 1, 1, 0, 1),
    Kod(32, "DataZakupu"),
    Kod(31, "cenazakupu"),
    Nowy("Status", "Prezent", "TN", "Prezent", 0, 0, 0, 0),
    Nowy("Status", "Używana", "TN", "Uzywana", 0, 0, 0, 0),
    Nowy("Status", "Polecana", "TN", "Polecana", 0, 0, 0, 0),
    Nowy("Status", "Uszkodzona", "TN", "Uszkodzona", 0, 0, 0, 0),
    Nowy("Status", "Oglądany", "TN", "Ogladany", 0, 0, 0, 0),
    Nowy("Status", "Na stanie", "TN", "nastanie", 0, 0, 0, 0),
    // Opis stands here, so the rows after it follow it in the list.
    Kod(3, "Uwagi", M::TylkoKodPozycja),
    Nowy(nullptr, "Recenzja", "MEMO", "Recenzja", 0, 0, 0, 0),
    Nowy("Przekazanie", "Data", "DATE", "WypData", 0, 0, 0, 0),
    Nowy("Przekazanie", "Komu/Gdzie", "TEXT", "WypOsoba", 0, 1, 0, 0),
    Nowy("Przyjęcie", "Data", "DATE", "PozyczeniaData", 0, 0, 0, 0),
    Nowy("Przyjęcie", "Od kogo/Skąd", "TEXT", "PozyczonaOd", 0, 1, 0, 0),
    Kod(10, "DATAWPR"),
    Kod(13, "ocena"),
    Nowy(nullptr, "Lokalizacja", "TEXT", "lokalizacja", 1, 1, 0, 0),
    Nowy(nullptr, "EAN", "TEXT", "ean", 0, 0, 0, 0),
    Nowy(nullptr, "Obsada", "MEMO", "obsada", 0, 1, 1, 0),
    Kod(12, "wybrana_poz"),
};

// The TN rows have no group here, while books and films keep theirs under Status, so their names
// must differ from those of the other ungrouped rows. Flags are set per module too: Język has 1,
// 1, 0, 1 here, with slownik off, but 1, 1, 1, 0 in kKsiazki.
const WierszSzablonu kMuzyka[] = {
    Kod(2, "UID"),
    Kod(1, "Tytul"),
    Nowy(nullptr, "Tytuł oryginalny", "TEXT", "TytulOrg", 0, 0, 0, 0),
    Nowy(nullptr, "Wykonawca", "TEXT", "Wykonawca", 1, 1, 0, 1),
    Nowy(nullptr, "Kompozytor", "TEXT", "Kompozytor", 1, 1, 0, 0),
    Nowy(nullptr, "Kategoria", "TEXT", "Kategoria", 1, 1, 1, 1),
    Nowy(nullptr, "Wydawca", "TEXT", "Wydawca", 1, 1, 1, 0),
    Nowy(nullptr, "Rok wydania", "DATE", "RokWydania", 1, 0, 0, 1),
    Nowy(nullptr, "Nośnik", "TEXT", "Nosnik", 1, 1, 0, 0),
    Nowy(nullptr, "Liczba nośników", "LN", "LiczbaNosnikow", 0, 0, 0, 0),
    Nowy("Seria", "Nazwa", "TEXT", "Seria", 1, 1, 1, 0),
    Nowy("Seria", "Część", "TEXT", "SeriaCzesc", 0, 0, 0, 0),
    Nowy("Seria", "Numer", "TEXT", "SeriaCzescNumer", 0, 0, 0, 0),
    Nowy(nullptr, "Język", "TEXT", "Jezyk", 1, 1, 0, 1),
    Kod(32, "DataZakupu"),
    Kod(31, "cenazakupu"),
    Nowy(nullptr, "Prezent", "TN", "Prezent", 0, 0, 0, 0),
    Nowy(nullptr, "Używana", "TN", "Uzywana", 0, 0, 0, 0),
    Nowy(nullptr, "Polecana", "TN", "Polecana", 0, 0, 0, 0),
    Nowy(nullptr, "Uszkodzona", "TN", "Uszkodzona", 0, 0, 0, 0),
    Nowy(nullptr, "Przesłuchana", "TN", "Przesluchana", 0, 0, 0, 0),
    Kod(3, "Uwagi"),
    Nowy(nullptr, "Recenzja", "MEMO", "Recenzja", 0, 0, 0, 0),
    Kod(10, "DATAWPR"),
    Kod(13, "ocena"),
    Nowy(nullptr, "EAN", "TEXT", "ean", 0, 0, 0, 0),
    Nowy("Przekazanie", "Data", "DATE", "WypData", 0, 0, 0, 0),
    Nowy("Przekazanie", "Komu/Gdzie", "TEXT", "WypOsoba", 0, 1, 0, 0),
    Nowy("Przyjęcie", "Data", "DATE", "PozyczeniaData", 0, 0, 0, 0),
    Nowy("Przyjęcie", "Od kogo/Skąd", "TEXT", "PozyczonaOd", 0, 1, 0, 0),
    Kod(12, "wybrana_poz"),
};

// Number 3 is taken by the code "opis", so "uwagi" gets a MEMO attribute of its own; in the book,
// film and music tables it is "Uwagi" that goes to number 3. The code of number 2, "idu", is not
// the record's identifier: kModuly names "idp" for that, and it has no row here.
const WierszSzablonu kProgramy[] = {
    Kod(2, "idu"),
    Kod(1, "nazwa"),
    Nowy(nullptr, "Wersja", "TEXT", "wersja", 0, 1, 0, 0),
    Nowy(nullptr, "Wersja językowa", "TEXT", "wersja_jezykowa", 0, 1, 0, 0),
    Nowy(nullptr, "Producent", "TEXT", "producent", 1, 1, 0, 1),
    Nowy(nullptr, "Kategoria", "TEXT", "kategoria", 1, 1, 1, 0),
    Nowy(nullptr, "Nośnik", "TEXT", "nosnik", 1, 1, 1, 1),
    Nowy(nullptr, "Liczba nośników", "LN", "liczbanosnikow", 0, 1, 0, 0),
    Nowy(nullptr, "Liczba stanowisk", "LN", "liczbastanowisk", 0, 1, 0, 0),
    Nowy(nullptr, "Typ licencji", "TEXT", "typlicencji", 1, 1, 1, 1),
    Kod(33, "miejsce_zakupu"),
    Kod(31, "cena"),
    Kod(32, "data_zakupu"),
    Nowy(nullptr, "Data ważności", "DATE", "data_waznosci", 1, 0, 0, 0),
    Nowy(nullptr, "Zainstalowano", "TN", "zainstalowano", 0, 0, 0, 0),
    Nowy(nullptr, "Na stanie", "TN", "nastanie", 0, 0, 0, 0),
    Kod(3, "opis"),
    Nowy(nullptr, "Uwagi", "MEMO", "uwagi", 0, 0, 0, 0),
    Nowy(nullptr, "Recenzja", "MEMO", "recenzja", 0, 0, 0, 0),
    Kod(12, "wybrana_poz"),
    Kod(10, "DataWPR"),
};

// Rows for number 30 and for 40 to 42 occur in this table alone. The code of a shared number
// differs between modules: number 32 is "DATAZAKUPU" here, "DataZakupu" for books and
// "data_zakupu" for programs, so a code cannot be derived from the number.
const WierszSzablonu kSprzet[] = {
    Kod(2, "UIDSP"),
    Kod(1, "NAZWASPRZETU"),
    Nowy(nullptr, "Grupa", "TEXT", "GRUPASPRZETU", 1, 1, 1, 1),
    Nowy(nullptr, "Producent", "TEXT", "PRODUCENT", 1, 1, 0, 1),
    Nowy(nullptr, "Nr seryjny", "TEXT", "NRSERYJNY", 1, 0, 0, 0),
    Nowy(nullptr, "Rok produkcji", "DATE", "rok_produkcji", 1, 0, 0, 1),
    Nowy(nullptr, "Gwarancja", "DATE", "DATAGWARANCJI", 1, 0, 0, 0),
    Kod(32, "DATAZAKUPU"),
    Kod(31, "kwotazakupu"),
    Kod(33, "MIEJSCEZAKUPU"),
    Kod(30, "DOKZAKUPU"),
    Kod(21, "cena_aktualna"),
    Kod(42, "ODDANODATA"),
    Kod(40, "ODDANOKOMU"),
    Kod(41, "kwotaoddania"),
    Nowy("Przyjęcie", "Data", "DATE", "WYPOZYCZONYDATA", 0, 0, 0, 0),
    Nowy("Przyjęcie", "Od kogo/Skąd", "TEXT", "WYPOZYCZONYODKOGO", 0, 1, 1, 0),
    Nowy("Przekazanie", "Data", "DATE", "POZYCZONYDATA", 0, 0, 0, 0),
    Nowy("Przekazanie", "Komu/Gdzie", "TEXT", "POZYCZONYKOMU", 0, 1, 0, 0),
    Nowy(nullptr, "Prezent", "TN", "PREZENT", 0, 0, 0, 0),
    Nowy(nullptr, "Używany", "TN", "UZYWANY", 0, 0, 0, 0),
    Nowy(nullptr, "Uszkodzony", "TN", "USZKODZONY", 0, 0, 0, 0),
    Nowy(nullptr, "EAN", "TEXT", "ean", 0, 0, 0, 0),
    Kod(3, "OPISSPRZETU"),
    Kod(10, "DATAWPR"),
    Kod(12, "wybrana_poz"),
};

// Number 2 has no row here, nor in the contact and expense tables, so nothing from these three
// modules is tied to that attribute. Their records are still identified, through PoleId in
// kModuly.
const WierszSzablonu kPrzepisy[] = {
    Kod(1, "NAZWAPRZEPISU"),
    Nowy(nullptr, "Grupa", "TEXT", "GRUPAPRZEPISU", 1, 1, 1, 1),
    Nowy(nullptr, "Data", "DATE", "DATAPRZEPISU", 0, 0, 0, 0),
    Kod(3, "OPISPRZEPISU"),
    Nowy(nullptr, "Źródło", "TEXT", "ZRODLOPRZEPISU", 1, 1, 1, 1),
    Kod(10, "DATAWPR"),
    Nowy(nullptr, "Czas", "LN", "czasprzygotowania", 1, 0, 0, 1),
    Nowy("Status", "Polecam", "TN", "polecam", 0, 0, 0, 0),
    Kod(13, "ocena"),
    Nowy("Status", "Sprawdzony", "TN", "sprawdzony", 0, 0, 0, 0),
    Kod(12, "wybrana_poz"),
};

// The flags are independent of each other: Ogólny under Telefon has onList 0 with podtytul 1, the
// one row in these tables with that pairing. Number 1 takes NAME_KONTAKT, while NAZWISKO, IMIE1
// and IMIE2 go to attributes of their own and are not joined into it. Prywatny stands under both
// E-mail and Status, told apart by group and code.
const WierszSzablonu kKontakty[] = {
    Kod(1, "NAME_KONTAKT"),
    Nowy(nullptr, "Nazwisko", "TEXT", "NAZWISKO", 1, 1, 0, 0),
    Nowy(nullptr, "Imię p.", "TEXT", "IMIE1", 1, 1, 0, 0),
    Nowy(nullptr, "Imię d.", "TEXT", "IMIE2", 0, 1, 0, 0),
    Nowy(nullptr, "Imieniny", "TEXT", "IMIENINY", 0, 0, 0, 0),
    Nowy(nullptr, "Stanowisko", "TEXT", "STANOWISKO", 1, 1, 0, 1),
    Nowy(nullptr, "Firma", "TEXT", "FIRMA", 0, 1, 0, 0),
    Nowy(nullptr, "Tytuł", "TEXT", "TYTUL", 0, 1, 1, 0),
    Nowy(nullptr, "Pseudonim", "TEXT", "PSEUDONIM", 0, 0, 0, 0),
    Nowy(nullptr, "Data ur.", "DATE", "DATA_UR", 1, 0, 0, 0),
    Nowy(nullptr, "Grupa", "TEXT", "GRUPA", 1, 1, 1, 1),
    Nowy("Współmałżonek", "Imię i nazwisko", "TEXT", "NAZIMIEWSP", 0, 1, 0, 0),
    Nowy("Współmałżonek", "Rocznica", "DATE", "ROCZNICA", 0, 0, 0, 0),
    Nowy("Adres", "Etykieta adresowa", "TEXT", "etykieta", 0, 0, 0, 0),
    Nowy("Adres", "Miejscowość", "TEXT", "ADR_MIEJSCOWOSC", 1, 1, 0, 0),
    Nowy("Adres", "Kod", "TEXT", "ADR_KOD", 0, 1, 0, 0),
    Nowy("Adres", "Ulica", "TEXT", "ADR_ULICA", 0, 1, 0, 0),
    Nowy("Adres", "Województwo", "TEXT", "ADR_WOJ", 0, 1, 0, 0),
    Nowy("Adres", "Państwo", "TEXT", "ADR_PANSTWO", 0, 1, 0, 0),
    Nowy("Telefon", "Ogólny", "TEXT", "TEL_OGL", 0, 0, 0, 1),
    Nowy("Telefon", "Komórkowy", "TEXT", "TEL_KOM", 1, 0, 0, 1),
    Nowy("Telefon", "Domowy", "TEXT", "TEL_DOM", 0, 0, 0, 0),
    Nowy("Telefon", "Praca", "TEXT", "TEL_PRACA", 0, 0, 0, 0),
    Nowy("Telefon", "Fax", "TEXT", "TEL_FAX", 0, 0, 0, 0),
    Nowy("Internet", "Strona WWW", "TEXT", "WWW", 0, 0, 0, 0),
    Nowy("Internet", "Komunikator #1", "TEXT", "KOMUNIKATOR", 0, 0, 0, 0),
    Nowy("Internet", "Komunikator #2", "TEXT", "INNY", 0, 0, 0, 0),
    Nowy("E-mail", "Prywatny", "TEXT", "EMAIL_PR", 1, 0, 0, 0),
    Nowy("E-mail", "Służbowy", "TEXT", "EMAIL_SL", 0, 0, 0, 0),
    Nowy("Status", "Ważny", "TN", "WAZNY", 0, 0, 0, 0),
    Nowy("Status", "Prywatny", "TN", "PRYWATNY", 0, 0, 0, 0),
    Nowy("Status", "Nie aktywny", "TN", "NIEAKTYWNY", 0, 0, 0, 0),
    Kod(3, "UWAGI"),
    Kod(10, "DATAWPR"),
    Kod(12, "wybrana_poz"),
};

// Both groups have an attribute Data: DATAWYDATKUPLAN fills the one under Należność,
// DATAWYDATKUFAKT the one under Płatność. The amounts are new PRICE attributes and not built-in
// numbers such as 31, in keeping with the Buy flag of 0 in kSzablonWydatkow.
const WierszSzablonu kWydatki[] = {
    Kod(1, "NAZWAWYDATKU"),
    Nowy(nullptr, "Grupa", "TEXT", "GRUPAWYDATKU", 1, 1, 1, 1),
    Nowy(nullptr, "Dotyczy", "TEXT", "Dotyczy", 1, 1, 1, 0),
    Nowy("Należność", "Data", "DATE", "DATAWYDATKUPLAN", 1, 0, 0, 0),
    Nowy("Należność", "Kwota", "PRICE", "Wydatek", 1, 0, 0, 1),
    Nowy("Płatność", "Zapłacono", "TN", "WYDATEK_ZAPLACONO", 1, 0, 0, 0),
    Nowy("Płatność", "Data", "DATE", "DATAWYDATKUFAKT", 1, 0, 0, 0),
    Nowy("Płatność", "Prowizja", "PRICE", "wydatek_pro", 0, 0, 0, 0),
    Nowy("Płatność", "Odsetki", "PRICE", "wydatek_ods", 0, 0, 0, 0),
    Kod(3, "OPISWYDATKU"),
    Kod(10, "DATAWPR"),
    Kod(12, "wybrana_poz"),
};

// Name, single name, code, number raise, rows, Countable, Markable, Value, Buy, Sell.
const SzablonImportu kSzablonKsiazek{
    "Książki (PX)", "Książka", "im_ksiazki", 0, kKsiazki, 2, 1, 1, 1, 1};
// The flags agree with the rows. The five templates with Buy 1 are those whose tables use numbers
// from 30 to 33, and the two with Value 1 are those with a row for number 21. Contacts have
// neither, hence the zeros. When a row for such a number is added to another table, look at its
// flags here as well.
const SzablonImportu kSzablonKontaktow{"Kontakty", "Kontakt", "im_kontakty", 0, kKontakty, 0, 0, 0,
                                       0,          0};
const SzablonImportu kSzablonSprzetu{"Sprzęty", "Sprzęt", "im_sprzet", 0, kSprzet, 2, 1, 1, 1, 1};
const SzablonImportu kSzablonWydatkow{"Wydatki", "Wydatek", "im_wydatki", 0, kWydatki, 0, 0, 0,
                                      0,         0};
// Markable is the one flag set here; recipes have no rows for purchase, value or sale.
const SzablonImportu kSzablonPrzepisow{"Przepisy", "Przepis", "im_przepisy", 0, kPrzepisy, 0, 1, 0,
                                       0,          0};
// Music, films and programs share 2, 1, 0, 1, 0: their tables have rows for 31 and 32, which goes
// with Buy, but none for 21 or for 40 to 42.
const SzablonImportu kSzablonMuzyki{"Muzyka", "Muzyka", "im_muzyka", 0, kMuzyka, 2, 1, 0, 1, 0};
const SzablonImportu kSzablonFilmow{"Filmy", "Film", "im_filmy", 0, kFilmy, 2, 1, 0, 1, 0};
const SzablonImportu kSzablonProgramow{"Programy", "Program", "im_programy", 0, kProgramy, 2, 1, 0,
                                       1,          0};

// Szablon is a reference, so the templates have to be declared above this table. Slowo is the
// search key and must stay unique, whereas PoleId may repeat: "IDK" serves books, music and films.
// Nazwa contains letters outside Latin-1, such as the one in "Książki", so it must not be read the
// way Slowo is below. A new module needs an entry here and no change in the functions.
const ModulProgramuDomowego kModuly[] = {
    {"ksiazki", "Książki", "IDK", kSzablonKsiazek},
    {"kontakty", "Kontakty", "IDKON", kSzablonKontaktow},
    {"sprzet", "Sprzęt", "IDSP", kSzablonSprzetu},
    {"wydatki", "Wydatki", "IDWY", kSzablonWydatkow},
    {"przepisy", "Przepisy", "IDPR", kSzablonPrzepisow},
    {"muzyka", "Muzyka", "IDK", kSzablonMuzyki},
    {"filmy", "Filmy", "IDK", kSzablonFilmow},
    {"programy", "Programy", "idp", kSzablonProgramow},
};

} // namespace

// The span takes its length from the array's type, eight at present, so it follows the table when
// an entry is added. It is a view of the table and not a copy.
std::span<const ModulProgramuDomowego> ModulyProgramuDomowego() {
    return kModuly;
}

// The whole word is compared, with case: "filmy" gives the seventh entry, while "Filmy" or a name
// with an extension gives nullptr. With a duplicate word the earlier entry would win.
const ModulProgramuDomowego* ModulProgramuDomowegoSlowa(const QString& slowo) {
    // m has to be a reference, because its address is returned; the address of a loop copy would
    // dangle.
    for (const ModulProgramuDomowego& m : kModuly)
        if (slowo == QLatin1String(m.Slowo))
            return &m;
    // An unknown word is an ordinary outcome, so the caller must test the pointer before using it.
    return nullptr;
}
