#include "import/SzablonyProgramowSiostrzanych.h"

#include <array>

namespace {

using M = MiejsceWiersza;
constexpr int N = WierszSzablonu::kNastepnyNumer;

constexpr std::array kKategorieMonet = {
    "Monety RP 1923-1939", "Monety PRL",  "Monety PRL Próbne", "RP przed denominacją",
    "RP po denominacji",   "Zagraniczne", "Kopie monet",
};

constexpr std::array kKategorieKsiazek = {
    "Albumy",
    "Biografie i wspomnienia",
    "Czasopisma",
    "Dla dzieci i młodzieży",
    "Ekologia i przyroda",
    "Ekonomia i biznes",
    "Encyklopedie, słowniki, leksykony",
    "Etnografia",
    "Europeistyka",
    "Fantastyka",
    "Filozofia",
    "Fotografia",
    "Geografia",
    "Historia",
    "Hobby",
    "Informatory",
    "Informatyka",
    "Języki obce",
    "Kalendarze",
    "Komiksy",
    "Książki audio",
    "Książki w języku obcym",
    "Kulinaria",
    "Kultura",
    "Lektury",
    "Literatura faktu i reportaż",
    "Literatura piękna obca",
    "Literatura piękna polska",
    "Mapy",
    "Medycyna",
    "Militaria i wojskowość",
    "Nauka i technika",
    "Nauki humanistyczne",
    "Nauki społeczne i polityczne",
    "Nuty",
    "Parapsychologia i zjawiska paranormalne",
    "Podręczniki",
    "Podróże",
    "Poradniki",
    "Prawo",
    "Przewodniki i turystyka",
    "Psychologia",
    "Publicystyka i reportaże",
    "Religia",
    "Romanse",
    "Sensacja, kryminał, horror",
    "Socjologia",
    "Sport",
    "Stosunki międzynarodowe",
    "Sztuka",
};

// Number, group, name, type, import code, import price, Lookup, Dictionary, placement. The
// spellings of the coin and home-library programs are kept: their files and users know them.
const WierszSzablonu kWierszeMonet[] = {
    {2, nullptr, nullptr, nullptr, "UID", nullptr, 0, 0, M::TylkoKod},
    {1, nullptr, nullptr, nullptr, "Nazwa", nullptr, 0, 0, M::TylkoKod},
    {1008, nullptr, "Nominał", "LR", "Nominal_F", "TAK", 1, 0, M::Pozycja},
    {1009, nullptr, "Waluta", "TEXT", "Waluta", nullptr, 1, 0, M::Pozycja},
    {N, nullptr, "Państwo", "TEXT", "Panstwo", nullptr, 1, 0, M::Pozycja},
    {1005, nullptr, "Kategoria", "TEXT", "Kategoria", nullptr, 1, 1, M::Pozycja, kKategorieMonet},
    {N, nullptr, "Podkategoria", "TEXT", "Podkategoria", nullptr, 1, 1, M::Pozycja},
    {1006, nullptr, "Seria", "TEXT", "Seria", nullptr, 1, 1, M::Pozycja},
    {1016, "Stop", "Metal", "TEXT", "Metal", nullptr, 1, 0, M::Pozycja},
    {1017, "Stop", "Próba", "LR", "Proba", "TAK", 1, 0, M::Pozycja},
    {N, nullptr, "Rant", "TEXT", "Rant", nullptr, 1, 0, M::Pozycja},
    {1013, nullptr, "Stempel", "TEXT", "Stempel", nullptr, 1, 0, M::Pozycja},
    {N, "Emisja", "Mennica", "TEXT", "Mennica", nullptr, 1, 1, M::Pozycja},
    {1001, "Emisja", "Data", "DATE", "emisja_data", nullptr, 0, 0, M::Pozycja},
    {1002, "Emisja", "Nakład", "LN", "emisja_naklad", nullptr, 0, 0, M::Pozycja},
    {1004, "Emisja", "Cena", "PRICE", "emisja_cena", "TAK", 0, 0, M::Pozycja},
    {1011, "Parametry", "Średnica", "LR", "Srednica", nullptr, 0, 0, M::Pozycja},
    {1012, "Parametry", "Wymiary", "TEXT", "Wymiary", nullptr, 0, 0, M::Pozycja},
    {N, "Parametry", "Grubość", "LR", "Grubosc", "TAK", 0, 0, M::Pozycja},
    {1010, "Parametry", "Waga", "LR", "Waga", "TAK", 0, 0, M::Pozycja},
    {N, nullptr, "Szczegóły", "TEXT", "Szczegoly", nullptr, 0, 0, M::NaKoncu},
    {N, nullptr, "Awers", "MEMO", "Awers", nullptr, 0, 0, M::Pozycja},
    {N, nullptr, "Rewers", "MEMO", "Rewers", nullptr, 0, 0, M::Pozycja},
    {3, nullptr, nullptr, nullptr, "Opis", nullptr, 0, 0, M::TylkoKod},
    {1018, "Lokalizacja", "Miejce", "TEXT", "Lokalizacja", nullptr, 1, 0, M::Pozycja},
    {N, "Lokalizacja", "Klaser", "TEXT", nullptr, nullptr, 1, 0, M::Pozycja},
    {1020, "Wypożyczono", "Status", "TN", nullptr, nullptr, 0, 0, M::Pozycja},
    {N, "Wypożyczono", "Komu/Gdzie", "TEXT", nullptr, nullptr, 0, 0, M::Pozycja},
    {1021, nullptr, "Opis transakcji", "MEMO", "OpisTransakcji", nullptr, 0, 0, M::Pozycja},
    {1019, nullptr, "Stan zachowania", "TEXT", nullptr, nullptr, 1, 0, M::Pozycja},
};

// The sale price (41) has no import price, as in the home-library program's own template.
const WierszSzablonu kWierszeKsiazek[] = {
    {2, nullptr, "Własne ID", nullptr, "UID", nullptr, 0, 0, M::TylkoKod},
    {1, nullptr, "Tytuł", nullptr, "Tytul", nullptr, 0, 0, M::TylkoKod},
    {N, nullptr, "Podtytuł", "TEXT", "TytulPod", nullptr, 0, 0, M::Pozycja},
    {N, nullptr, "Tytuł oryginalny", "TEXT", "TytulOrg", nullptr, 0, 0, M::Pozycja},
    {N, nullptr, "Tom", "TEXT", "tom", nullptr, 1, 0, M::Pozycja},
    {N, nullptr, "Autor", "TEXT", "Autor", nullptr, 1, 0, M::Pozycja},
    {N, nullptr, "ISBN", "TEXT", "ISBN", nullptr, 0, 0, M::Pozycja},
    {N, nullptr, "EAN", "TEXT", "ean", nullptr, 1, 0, M::Pozycja},
    {N, nullptr, "Pod redakcją", "TEXT", "PodRedakcja", nullptr, 1, 0, M::Pozycja},
    {N, nullptr, "Kategoria", "TEXT", "Kategoria", nullptr, 1, 1, M::Pozycja, kKategorieKsiazek},
    {N, nullptr, "Podkategoria", "TEXT", "podkategoria", nullptr, 1, 1, M::Pozycja},
    {N, "Wydanie", "Wydawca", "TEXT", "Wydawca", nullptr, 1, 1, M::Pozycja},
    {N, "Wydanie", "Rok", "DATE", "RokWydania", nullptr, 0, 0, M::Pozycja},
    {N, "Wydanie", "Miejsce", "TEXT", "miesce_wydania", nullptr, 1, 0, M::Pozycja},
    {N, "Wydanie", "Edycja", "TEXT", "Edycja", nullptr, 0, 0, M::Pozycja},
    {N, "Wydanie", "Liczba stron", "LN", "LiczbaStron", nullptr, 0, 0, M::Pozycja},
    {N, "Wydanie", "Język", "TEXT", "Jezyk", nullptr, 1, 0, M::Pozycja},
    {N, "Wydanie", "Oprawa ksiązki", "TEXT", "oprawaksiazki", nullptr, 1, 0, M::Pozycja},
    {N, "Wydanie", "Druk", "TEXT", "Druk", nullptr, 1, 0, M::Pozycja},
    {N, "Seria", "Nazwa", "TEXT", "Seria", nullptr, 1, 0, M::Pozycja},
    {N, "Seria", "Część", "LN", "SeriaCzesc", nullptr, 0, 0, M::Pozycja},
    {N, "Seria", "Numer", "LN", "SeriaCzescNumer", nullptr, 0, 0, M::Pozycja},
    {32, "Zakup", "Data", nullptr, "DataZakupu", nullptr, 0, 0, M::TylkoKod},
    {33, "Zakup", "Miejsce", nullptr, "miejsce_zakupu", nullptr, 0, 0, M::TylkoKod},
    {31, "Zakup", "Cena", nullptr, "cenazakupu", "TAK", 0, 0, M::TylkoKod},
    {42, "Sprzedaż", "Data", nullptr, "sprzedarz_data", nullptr, 0, 0, M::TylkoKod},
    {43, "Sprzedaż", "Miejsce", nullptr, "sprzedaz_miejsce", nullptr, 0, 0, M::TylkoKod},
    {41, "Sprzedaż", "Cena", nullptr, "sprzedaz_cena", nullptr, 0, 0, M::TylkoKod},
    {21, "Wycena", "Cena", nullptr, "cena_aktualna", "TAK", 0, 0, M::TylkoKod},
    {N, "Lokalizacja", "Miejsce", "TEXT", "lokalizacja", nullptr, 1, 0, M::Pozycja},
    {N, "Lokalizacja", "Pokój", "TEXT", "Miejsce", nullptr, 1, 0, M::Pozycja},
    {N, "Lokalizacja", "Regał", "TEXT", "Regal", nullptr, 1, 0, M::Pozycja},
    {N, "Lokalizacja", "Półka", "TEXT", "Polka", nullptr, 1, 0, M::Pozycja},
    {N, "Przekład", "Z języka", "TEXT", "PrzekladJezyk", nullptr, 1, 0, M::Pozycja},
    {N, "Przekład", "Autor", "TEXT", "PrzekladAutor", nullptr, 1, 0, M::Pozycja},
    {N, "Wypożyczono", "Data", "DATE", "WypData", nullptr, 0, 0, M::Pozycja},
    {N, "Wypożyczono", "Komu/Gdzie", "TEXT", "WypOsoba", nullptr, 0, 0, M::Pozycja},
    {N, "Pożyczono", "Od kogo/skąd", "TEXT", "PozyczonaOd", nullptr, 0, 0, M::Pozycja},
    {N, "Pożyczono", "Data", "DATE", "PozyczeniaData", nullptr, 0, 0, M::Pozycja},
    {N, "Status", "Prezent", "TN", "Prezent", nullptr, 0, 0, M::Pozycja},
    {N, "Status", "Używana", "TN", "Uzywana", nullptr, 0, 0, M::Pozycja},
    {N, "Status", "Przeczytana", "TN", "Przeczytana", nullptr, 0, 0, M::Pozycja},
    {N, "Status", "Polecana", "TN", "Polecana", nullptr, 0, 0, M::Pozycja},
    {N, "Status", "Uszkodzona", "TN", "Uszkodzona", nullptr, 0, 0, M::Pozycja},
    {N, "Status", "Na stanie", "TN", "nastanie", nullptr, 0, 0, M::Pozycja},
    {13, nullptr, "Ocena książki", nullptr, "ocena", nullptr, 0, 0, M::TylkoKodPozycja},
    {3, nullptr, nullptr, nullptr, "Uwagi", nullptr, 0, 0, M::TylkoKod},
    {N, nullptr, "Recenzja", "MEMO", "Recenzja", nullptr, 0, 0, M::Pozycja},
    {N, "Źródło", "Kategoria", "TEXT", "zrodlo", nullptr, 1, 0, M::Pozycja},
    {N, "Źródło", "Opis", "TEXT", "zrodlo_opis", nullptr, 1, 0, M::Pozycja},
    {N, nullptr, "Załączniki", "TEXT", "Zalczniki", nullptr, 1, 0, M::Pozycja},
    {10, nullptr, nullptr, nullptr, "DATAWPR", nullptr, 0, 0, M::TylkoKod},
};

QStringList Lista(std::span<const char* const> teksty) {
    QStringList lista;
    for (const char* t : teksty)
        lista << QString::fromUtf8(t);
    return lista;
}

} // namespace

const SzablonImportu& SzablonMonet() {
    static const SzablonImportu szablon{"Monety", "Moneta", "im_coin", 50, kWierszeMonet};
    return szablon;
}

const SzablonImportu& SzablonKsiazek() {
    static const SzablonImportu szablon{"Książki (LH)", "Książka", "im_book", 0, kWierszeKsiazek};
    return szablon;
}

QStringList KategorieMonet() {
    return Lista(kKategorieMonet);
}

QStringList KategorieKsiazek() {
    return Lista(kKategorieKsiazek);
}
