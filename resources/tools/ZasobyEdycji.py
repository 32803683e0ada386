#!/usr/bin/env python3
"""Writes the collection templates of the six themed editions (resources/Template/) and the
sample databases of the family-keepsakes and recipes editions (resources/demo/TessaroGE/,
resources/demo/TessaroFU/), in the program's own file formats, byte for byte as the program
itself writes them: templates indented with tabs, the database on one line.

    ZasobyEdycji.py <folder resources> <folder of the drawn sample photos>

The photos come from RysujObrazki under plain names; here they get their media-store names
(a GUID in braces and the extension) and their SHA-256 goes into the records. Identifiers are
fixed: the ModulIDs are written out below, the entry and file identifiers are derived from
names, so running this again gives the same files.
"""

import hashlib
import os
import shutil
import sys
import uuid
from dataclasses import dataclass, field, replace

# Entry and media identifiers are version-5 GUIDs under this namespace.
PRZESTRZEN = uuid.UUID("01DCFE6C-23D7-4DEC-A4DA-0E0BB3792CD5")


def guid(nazwa):
    return str(uuid.uuid5(PRZESTRZEN, nazwa)).upper()


# --- attribute definitions ---------------------------------------------------------------------


def wyrownanie(typ):
    if typ == "TN":
        return "C"
    if typ in ("LN", "LR", "PRICE", "DATE"):
        return "R"
    return "L"


@dataclass
class Atr:
    ID: int
    Name: str
    Type: str = "TEXT"
    Width: int = 120
    Group: str = ""
    OnList: int = 0
    Lookup: int = 0
    Slownik: list = field(default_factory=list)  # a dictionary when not empty
    SubTitle: bool = False
    Precision: int = 0
    MemoNumLines: int = 3
    ImportCode: str = ""
    ImportPrice: str = ""
    Unique: int = 0
    Common: bool = False
    Align: str = ""

    def __post_init__(self):
        if not self.Align:
            self.Align = wyrownanie(self.Type)


# The built-in attributes as the program builds them (KWModulItem::DodajAtrybutySystemowe):
# number, name, type, width, shown on the list, group.
SYSTEMOWE = [
    (2, "ID", "TEXT", 100, 1, ""),
    (1, "Nazwa", "TEXT", 200, 1, ""),
    (3, "Opis", "MEMO", 200, 0, ""),
    (4, "Słowa kluczowe", "MEMO", 200, 1, ""),
    (6, "Liczba zdjęć", "LN", 100, 1, ""),
    (7, "Liczba dokumentów", "LN", 100, 1, ""),
    (8, "Typ wpisu", "TEXT", 100, 1, ""),
    (10, "Data wprowadzenia", "DATE", 100, 1, ""),
    (11, "Data modyfikacji", "DATE", 100, 0, ""),
    (12, "Wyróżniony", "TN", 100, 0, ""),
    (13, "Ocena", "LN", 100, 0, ""),
]
GRUPY = {
    "Countable": [(5, "Ilość", "LN", 100, 1, "")],
    "Value": [(20, "Sposób", "TEXT", 150, 0, "Wycena"), (21, "Cena", "PRICE", 150, 0, "Wycena"),
              (22, "Data", "DATE", 150, 0, "Wycena"), (23, "Miejsce", "TEXT", 150, 0, "Wycena")],
    "Buy": [(30, "Sposób", "TEXT", 150, 0, "Zakup"), (31, "Cena", "PRICE", 150, 1, "Zakup"),
            (32, "Data", "DATE", 150, 0, "Zakup"), (33, "Miejsce", "TEXT", 150, 0, "Zakup")],
    "Sell": [(40, "Sposób", "TEXT", 150, 0, "Sprzedaż"), (41, "Cena", "PRICE", 150, 0, "Sprzedaż"),
             (42, "Data", "DATE", 150, 0, "Sprzedaż"), (43, "Miejsce", "TEXT", 150, 0, "Sprzedaż")],
}


def wbudowany(wzor):
    numer, nazwa, typ, szerokosc, naLiscie, grupa = wzor
    return Atr(numer, nazwa, typ, szerokosc, grupa, naLiscie, Common=True,
               Align="R" if numer == 2 else "")


@dataclass
class Szablon:
    plik: str
    Code: str
    Name: str
    NameSingle: str
    ModulID: str
    Countable: int
    Markable: int
    Buy: int
    Sell: int
    Value: int
    # The user attributes in display order, with the built-in ones named by number where they
    # stand among them; the built-in ones not named follow in the program's order.
    uklad: list
    # Import keys of built-in attributes: number -> (ImportCode, ImportPrice).
    kluczeWbudowanych: dict = field(default_factory=dict)

    def atrybuty(self):
        wbudowane = [wbudowany(w) for w in SYSTEMOWE]
        for przelacznik in ("Countable", "Value", "Buy", "Sell"):
            if getattr(self, przelacznik) > 0:
                wbudowane += [wbudowany(w) for w in GRUPY[przelacznik]]
        poNumerze = {a.ID: a for a in wbudowane}
        for numer, (kod, cena) in self.kluczeWbudowanych.items():
            poNumerze[numer] = replace(poNumerze[numer], ImportCode=kod, ImportPrice=cena)
        wynik = []
        for pozycja in self.uklad:
            wynik.append(poNumerze.pop(pozycja) if isinstance(pozycja, int) else pozycja)
        wynik += [poNumerze[a.ID] for a in wbudowane if a.ID in poNumerze]
        numery = [a.ID for a in wynik]
        assert len(numery) == len(set(numery)), f"{self.Code}: powtórzony numer atrybutu"
        assert all(a.Common or a.ID >= 1001 for a in wynik), f"{self.Code}: numer poniżej 1001"
        return wynik


# --- XML, as the program's XML layer writes it ---------------------------------------------------


def xmlAtrybut(tekst):
    wynik = []
    for znak in tekst:
        if znak == "&":
            wynik.append("&amp;")
        elif znak == "<":
            wynik.append("&lt;")
        elif znak == '"':
            wynik.append("&quot;")
        elif ord(znak) < 32:
            wynik.append("&#%02d;" % ord(znak))
        else:
            wynik.append(znak)
    return "".join(wynik)


def element(nazwa, atrybuty):
    return "<" + nazwa + "".join(f' {k}="{xmlAtrybut(str(v))}"' for k, v in atrybuty)


def atrybutyTypu(s):
    return [("Code", s.Code), ("Name", s.Name), ("NameSingle", s.NameSingle),
            ("Countable", s.Countable), ("Markable", s.Markable), ("Buy", s.Buy),
            ("Sell", s.Sell), ("Value", s.Value), ("ModulID", s.ModulID),
            ("LastZestawAtrybutow", "*")]


def prawda(b):
    return "true" if b else "false"


def atrybutyDefinicji(a):
    return [("ID", a.ID), ("Name", a.Name), ("Group", a.Group), ("Type", a.Type),
            ("Precision", a.Precision), ("Width", a.Width), ("OnList", a.OnList),
            ("Align", a.Align), ("Lookup", a.Lookup), ("MemoNumLines", a.MemoNumLines),
            ("Unique", a.Unique), ("Dictionary", 1 if a.Slownik else 0),
            ("DictionaryValue", "".join(w + "\r\n" for w in a.Slownik)),
            ("ComplexAtr1", -1), ("ComplexAtr2", -1), ("ComplexAtr3", -1),
            ("Common", prawda(a.Common)), ("SubTitle", prawda(a.SubTitle)),
            ("ImportCode", a.ImportCode), ("ImportPrice", a.ImportPrice)]


DEKLARACJA = '<?xml version="1.0" encoding="UTF-8"?>\n'


def tekstSzablonu(s):
    atrybuty = s.atrybuty()
    linie = [element("Template", atrybutyTypu(s)) + ">",
             "\t" + element("Attributes", [("Number", len(atrybuty))]) + ">"]
    linie += ["\t\t" + element("Item", atrybutyDefinicji(a)) + " />" for a in atrybuty]
    linie += ["\t</Attributes>", "</Template>"]
    return DEKLARACJA + "\n".join(linie) + "\n"


@dataclass
class Plik:
    klucz: str   # the drawn picture's plain name, without ".jpg"
    nazwa: str   # display name
    wydruk: str = "1"


@dataclass
class Wpis:
    wartosci: dict  # attribute number -> stored text
    zdjecia: list = field(default_factory=list)


def tekstBazy(s, guidBazy, wpisy, grupowania, folderZdjec, wydanie, pierwszyNumer=100001):
    """The database file, and the media-store names it gives the pictures (plain name -> file
    name), under which the caller copies them."""
    atrybuty = s.atrybuty()
    czesci = [element("Database", [("ID", pierwszyNumer + len(wpisy) - 1), ("GUID", guidBazy)]),
              ">", "<Types>", element("Type", atrybutyTypu(s)), ">",
              element("Attributes", [("Number", len(atrybuty))]), ">"]
    czesci += [element("Item", atrybutyDefinicji(a)) + "/>" for a in atrybuty]
    czesci += ["</Attributes></Type></Types>", element("Objects", [("Number", len(wpisy))]), ">"]
    pliki = {}
    for i, wpis in enumerate(wpisy):
        numer = pierwszyNumer + i
        wartosci = dict(wpis.wartosci)
        wartosci[2] = str(numer)
        nieznane = set(wartosci) - {a.ID for a in atrybuty}
        assert not nieznane, f"{s.Code}: wartości bez definicji {nieznane}"
        pola = [("ID", numer), ("ObjectID", guid(f"{wydanie}/obiekt/{numer}")), ("KOD", s.Code),
                ("KOD_I", "")]
        pola += [(f"F_{a.ID}", wartosci[a.ID]) for a in atrybuty if wartosci.get(a.ID)]
        pola.append(("ZDJ", len(wpis.zdjecia)))
        for k, zdjecie in enumerate(wpis.zdjecia, start=1):
            if zdjecie.klucz not in pliki:
                pliki[zdjecie.klucz] = "{" + guid(f"{wydanie}/zdjecie/{zdjecie.klucz}") + "}.jpg"
            nazwaPliku = pliki[zdjecie.klucz]
            with open(os.path.join(folderZdjec, zdjecie.klucz + ".jpg"), "rb") as f:
                skrot = hashlib.sha256(f.read()).hexdigest()
            pola += [(f"ZDJN_{k}", zdjecie.nazwa), (f"ZDJP_{k}", "#" + nazwaPliku),
                     (f"ZDJS_{k}", zdjecie.wydruk), (f"ZDJH_{k}", skrot)]
        pola.append(("DOK", 0))
        czesci.append(element("Item", pola) + "/>")
    czesci += ["</Objects>", element("Groups", [("Number", len(grupowania))]), ">"]
    czesci += [element("Item", [("Modul", s.Code), ("Atr_1", a1), ("Atr_2", a2)]) + "/>"
               for a1, a2 in grupowania]
    czesci += ["</Groups></Database>"]
    return DEKLARACJA + "".join(czesci) + "\n", pliki


def zapisz(sciezka, tekst):
    tymczasowy = sciezka + ".tmp"
    with open(tymczasowy, "w", encoding="utf-8", newline="") as f:
        f.write(tekst)
    os.replace(tymczasowy, sciezka)


# --- the templates -------------------------------------------------------------------------------

KATEGORIE_MONET = ["Monety RP 1923-1939", "Monety PRL", "Monety PRL Próbne",
                   "RP przed denominacją", "RP po denominacji", "Zagraniczne", "Kopie monet"]
METALE = ["Ag", "Au", "Pt", "Pd", "Cu", "CuNi", "CuZn (mosiądz)", "CuSn (brąz)",
          "CuAl5Zn5Sn1 (nordic gold)", "Al", "Zn", "Ni", "Fe (stal)", "stal platerowana",
          "bimetal", "GN"]
STANY_MONET = ["I (UNC) – menniczy", "I- (AU) – prawie menniczy", "II (XF) – bardzo ładny",
               "III (VF) – ładny", "IV (F) – dostateczny", "V (VG) – dobry", "VI (G) – słaby",
               "lustrzanka (PROOF)"]

MONETY = Szablon(
    "pl_monety.xml", "monety", "Monety", "Moneta", "EB2D6871-2E63-471F-81D3-51EB21D5DB7B",
    Countable=2, Markable=1, Buy=1, Sell=1, Value=1,
    # The numbers and import keys are those of the coin program's import, so that coins read
    # from that program and from the collector-coin list land on the same attributes.
    kluczeWbudowanych={2: ("UID", ""), 1: ("Nazwa", ""), 3: ("Opis", "")},
    uklad=[
        2, 1,
        Atr(1008, "Nominał", "LR", 80, OnList=1, Lookup=1, ImportCode="Nominal_F",
            ImportPrice="TAK"),
        Atr(1009, "Waluta", "TEXT", 80, OnList=1, Lookup=1, ImportCode="Waluta"),
        Atr(1051, "Państwo", "TEXT", 130, OnList=1, Lookup=1, SubTitle=True,
            ImportCode="Panstwo"),
        Atr(1005, "Kategoria", "TEXT", 150, Lookup=1, Slownik=KATEGORIE_MONET,
            ImportCode="Kategoria"),
        Atr(1052, "Podkategoria", "TEXT", 150, Lookup=1, ImportCode="Podkategoria"),
        Atr(1006, "Seria", "TEXT", 160, Lookup=1, ImportCode="Seria"),
        Atr(1016, "Metal", "TEXT", 90, "Stop", OnList=1, Lookup=1, Slownik=METALE,
            ImportCode="Metal"),
        Atr(1017, "Próba", "LR", 60, "Stop", Lookup=1, ImportCode="Proba", ImportPrice="TAK"),
        Atr(1053, "Rant", "TEXT", 110, Lookup=1,
            Slownik=["gładki", "ząbkowany", "gładki z napisem", "ząbkowany z napisem",
                     "ornamentowany", "przerywany"],
            ImportCode="Rant"),
        Atr(1013, "Stempel", "TEXT", 100, Lookup=1,
            Slownik=["zwykły", "lustrzany", "lustrzany z elementami matowymi", "matowy",
                     "oksydowany"],
            ImportCode="Stempel"),
        Atr(1054, "Mennica", "TEXT", 140, "Emisja", Lookup=1, ImportCode="Mennica"),
        Atr(1001, "Data", "DATE", 90, "Emisja", OnList=1, SubTitle=True,
            ImportCode="emisja_data"),
        Atr(1002, "Nakład", "LN", 90, "Emisja", ImportCode="emisja_naklad"),
        Atr(1004, "Cena", "PRICE", 90, "Emisja", ImportCode="emisja_cena", ImportPrice="TAK"),
        Atr(1011, "Średnica", "LR", 70, "Parametry", ImportCode="Srednica"),
        Atr(1012, "Wymiary", "TEXT", 90, "Parametry", ImportCode="Wymiary"),
        Atr(1055, "Grubość", "LR", 70, "Parametry", ImportCode="Grubosc", ImportPrice="TAK"),
        Atr(1010, "Waga", "LR", 70, "Parametry", ImportCode="Waga", ImportPrice="TAK"),
        Atr(1056, "Szczegóły", "TEXT", 160, ImportCode="Szczegoly"),
        Atr(1057, "Awers", "MEMO", 200, ImportCode="Awers"),
        Atr(1058, "Rewers", "MEMO", 200, ImportCode="Rewers"),
        Atr(1018, "Miejsce", "TEXT", 130, "Lokalizacja", Lookup=1, ImportCode="Lokalizacja"),
        Atr(1059, "Klaser", "TEXT", 100, "Lokalizacja", Lookup=1),
        Atr(1020, "Status", "TN", 70, "Wypożyczono"),
        Atr(1060, "Komu/Gdzie", "TEXT", 140, "Wypożyczono", Lookup=1),
        Atr(1021, "Opis transakcji", "MEMO", 200, ImportCode="OpisTransakcji"),
        Atr(1019, "Stan zachowania", "TEXT", 130, OnList=1, Lookup=1, Slownik=STANY_MONET),
        3,
    ])

KATEGORIE_KSIAZEK = [
    "Albumy", "Biografie i wspomnienia", "Czasopisma", "Dla dzieci i młodzieży",
    "Ekologia i przyroda", "Ekonomia i biznes", "Encyklopedie, słowniki, leksykony", "Etnografia",
    "Europeistyka", "Fantastyka", "Filozofia", "Fotografia", "Geografia", "Historia", "Hobby",
    "Informatory", "Informatyka", "Języki obce", "Kalendarze", "Komiksy", "Książki audio",
    "Książki w języku obcym", "Kulinaria", "Kultura", "Lektury", "Literatura faktu i reportaż",
    "Literatura piękna obca", "Literatura piękna polska", "Mapy", "Medycyna",
    "Militaria i wojskowość", "Nauka i technika", "Nauki humanistyczne",
    "Nauki społeczne i polityczne", "Nuty", "Parapsychologia i zjawiska paranormalne",
    "Podręczniki", "Podróże", "Poradniki", "Prawo", "Przewodniki i turystyka", "Psychologia",
    "Publicystyka i reportaże", "Religia", "Romanse", "Sensacja, kryminał, horror", "Socjologia",
    "Sport", "Stosunki międzynarodowe", "Sztuka"]
JEZYKI = ["polski", "angielski", "niemiecki", "francuski", "rosyjski", "hiszpański", "włoski",
          "czeski", "ukraiński", "łaciński"]

KSIAZKI = Szablon(
    "pl_ksiazki.xml", "book", "Książki", "Książka", "9AEFE76C-3B5C-4E29-B669-47F62D4167C5",
    Countable=2, Markable=1, Buy=1, Sell=1, Value=1,
    # The numbers are those under which the ISBN lookup stores what it finds (ISBN 1005,
    # author 1004, publisher 1010, ...) and those of the home-library program's import.
    kluczeWbudowanych={2: ("UID", ""), 1: ("Tytul", ""), 32: ("DataZakupu", ""),
                       33: ("miejsce_zakupu", ""), 31: ("cenazakupu", "TAK"),
                       42: ("sprzedarz_data", ""), 43: ("sprzedaz_miejsce", ""),
                       41: ("sprzedaz_cena", ""), 21: ("cena_aktualna", "TAK"),
                       13: ("ocena", ""), 3: ("Uwagi", ""), 10: ("DATAWPR", "")},
    uklad=[
        2, 1,
        Atr(1001, "Podtytuł", "TEXT", 180, SubTitle=True, ImportCode="TytulPod"),
        Atr(1002, "Tytuł oryginalny", "TEXT", 180, ImportCode="TytulOrg"),
        Atr(1003, "Tom", "TEXT", 50, Lookup=1, ImportCode="tom"),
        Atr(1004, "Autor", "TEXT", 170, OnList=1, Lookup=1, SubTitle=True, ImportCode="Autor"),
        Atr(1005, "ISBN", "TEXT", 120, ImportCode="ISBN"),
        Atr(1006, "EAN", "TEXT", 110, Lookup=1, ImportCode="ean"),
        Atr(1007, "Pod redakcją", "TEXT", 150, Lookup=1, ImportCode="PodRedakcja"),
        Atr(1008, "Kategoria", "TEXT", 150, OnList=1, Lookup=1, Slownik=KATEGORIE_KSIAZEK,
            ImportCode="Kategoria"),
        Atr(1009, "Podkategoria", "TEXT", 130, Lookup=1, ImportCode="podkategoria"),
        Atr(1010, "Wydawca", "TEXT", 150, "Wydanie", OnList=1, Lookup=1, ImportCode="Wydawca"),
        Atr(1011, "Rok", "DATE", 60, "Wydanie", OnList=1, ImportCode="RokWydania"),
        Atr(1012, "Miejsce", "TEXT", 110, "Wydanie", Lookup=1, ImportCode="miesce_wydania"),
        Atr(1013, "Edycja", "TEXT", 80, "Wydanie", ImportCode="Edycja"),
        Atr(1014, "Liczba stron", "LN", 70, "Wydanie", ImportCode="LiczbaStron"),
        Atr(1015, "Język", "TEXT", 90, "Wydanie", Lookup=1, Slownik=JEZYKI, ImportCode="Jezyk"),
        Atr(1016, "Oprawa", "TEXT", 100, "Wydanie", Lookup=1,
            Slownik=["twarda", "twarda z obwolutą", "miękka", "miękka ze skrzydełkami",
                     "płócienna", "skórzana", "spiralna", "zszywana"],
            ImportCode="oprawaksiazki"),
        Atr(1017, "Druk", "TEXT", 100, "Wydanie", Lookup=1, ImportCode="Druk"),
        Atr(1018, "Nazwa", "TEXT", 150, "Seria", Lookup=1, ImportCode="Seria"),
        Atr(1019, "Część", "LN", 50, "Seria", ImportCode="SeriaCzesc"),
        Atr(1020, "Numer", "LN", 50, "Seria", ImportCode="SeriaCzescNumer"),
        Atr(1021, "Miejsce", "TEXT", 110, "Lokalizacja", Lookup=1, ImportCode="lokalizacja"),
        Atr(1022, "Pokój", "TEXT", 90, "Lokalizacja", Lookup=1, ImportCode="Miejsce"),
        Atr(1023, "Regał", "TEXT", 70, "Lokalizacja", Lookup=1, ImportCode="Regal"),
        Atr(1024, "Półka", "TEXT", 60, "Lokalizacja", Lookup=1, ImportCode="Polka"),
        Atr(1025, "Z języka", "TEXT", 90, "Przekład", Lookup=1, Slownik=JEZYKI,
            ImportCode="PrzekladJezyk"),
        Atr(1026, "Autor", "TEXT", 150, "Przekład", Lookup=1, ImportCode="PrzekladAutor"),
        Atr(1027, "Data", "DATE", 90, "Wypożyczono", ImportCode="WypData"),
        Atr(1028, "Komu/Gdzie", "TEXT", 140, "Wypożyczono", Lookup=1, ImportCode="WypOsoba"),
        Atr(1029, "Od kogo/skąd", "TEXT", 140, "Pożyczono", Lookup=1, ImportCode="PozyczonaOd"),
        Atr(1030, "Data", "DATE", 90, "Pożyczono", ImportCode="PozyczeniaData"),
        Atr(1031, "Prezent", "TN", 60, "Status", ImportCode="Prezent"),
        Atr(1032, "Używana", "TN", 60, "Status", ImportCode="Uzywana"),
        Atr(1033, "Przeczytana", "TN", 70, "Status", ImportCode="Przeczytana"),
        Atr(1034, "Polecana", "TN", 60, "Status", ImportCode="Polecana"),
        Atr(1035, "Uszkodzona", "TN", 70, "Status", ImportCode="Uszkodzona"),
        Atr(1036, "Na stanie", "TN", 60, "Status", ImportCode="nastanie"),
        3,
        Atr(1037, "Recenzja", "MEMO", 200, MemoNumLines=6, ImportCode="Recenzja"),
        Atr(1038, "Kategoria", "TEXT", 120, "Źródło", Lookup=1,
            Slownik=["księgarnia", "antykwariat", "aukcja internetowa", "prezent", "wymiana",
                     "spadek", "biblioteka"],
            ImportCode="zrodlo"),
        Atr(1039, "Opis", "TEXT", 150, "Źródło", Lookup=1, ImportCode="zrodlo_opis"),
        Atr(1040, "Załączniki", "TEXT", 120, Lookup=1, ImportCode="Zalczniki"),
    ])

GRUPY_PRZEPISOW = ["Zupy", "Dania główne", "Przystawki", "Sałatki", "Desery", "Ciasta i ciasteczka",
                   "Pieczywo", "Śniadania", "Napoje", "Przetwory", "Sosy"]

PRZEPISY = Szablon(
    "pl_fornela.xml", "przepisy", "Przepisy", "Przepis", "1B63F82E-993F-4841-9CDD-EEA98AF18253",
    Countable=0, Markable=1, Buy=0, Sell=0, Value=0,
    # The import keys are those of the household program's recipes module.
    kluczeWbudowanych={1: ("NAZWAPRZEPISU", ""), 3: ("OPISPRZEPISU", ""), 10: ("DATAWPR", ""),
                       13: ("ocena", ""), 12: ("wybrana_poz", "")},
    uklad=[
        2, 1,
        Atr(1001, "Grupa", "TEXT", 130, OnList=1, Lookup=1, Slownik=GRUPY_PRZEPISOW,
            SubTitle=True, ImportCode="GRUPAPRZEPISU"),
        Atr(1007, "Kuchnia", "TEXT", 110, OnList=1, Lookup=1,
            Slownik=["polska", "staropolska", "regionalna", "włoska", "francuska", "grecka",
                     "węgierska", "żydowska", "azjatycka", "meksykańska", "amerykańska"]),
        Atr(1011, "Okazja", "TEXT", 110, Lookup=1,
            Slownik=["na co dzień", "Wigilia", "Boże Narodzenie", "Wielkanoc", "urodziny",
                     "przyjęcie", "grill", "piknik"]),
        Atr(1012, "Dieta", "TEXT", 110, Lookup=1,
            Slownik=["wegetariańska", "wegańska", "bezglutenowa", "bez laktozy",
                     "lekkostrawna", "niskokaloryczna"]),
        Atr(1004, "Czas (min)", "LN", 70, OnList=1, SubTitle=True,
            ImportCode="czasprzygotowania"),
        Atr(1008, "Liczba porcji", "LN", 70, OnList=1),
        Atr(1009, "Trudność", "TEXT", 80, Lookup=1, Slownik=["łatwy", "średni", "trudny"]),
        Atr(1013, "Koszt", "PRICE", 80),
        Atr(1010, "Składniki", "MEMO", 220, MemoNumLines=10),
        3,
        Atr(1003, "Źródło", "TEXT", 140, OnList=1, Lookup=1,
            Slownik=["przepis rodzinny", "książka kucharska", "czasopismo", "internet",
                     "telewizja", "od znajomych", "własny pomysł"],
            SubTitle=True, ImportCode="ZRODLOPRZEPISU"),
        Atr(1002, "Data", "DATE", 90, ImportCode="DATAPRZEPISU"),
        Atr(1005, "Polecam", "TN", 70, "Status", ImportCode="polecam"),
        Atr(1006, "Sprawdzony", "TN", 80, "Status", ImportCode="sprawdzony"),
    ])

RODZAJE_PAMIATEK = ["Fotografia", "Album", "List", "Kartka pocztowa", "Dokument", "Pamiętnik",
                    "Książka", "Odznaczenie", "Biżuteria", "Zegarek", "Strój lub tkanina",
                    "Naczynie", "Mebel", "Narzędzie", "Zabawka", "Nagranie", "Inna pamiątka"]

PAMIATKI = Szablon(
    "pl_Lumira.xml", "pamiatki", "Pamiątki rodzinne", "Pamiątka",
    "3FEE04C0-8724-4160-A352-73A21378FE60",
    Countable=0, Markable=0, Buy=0, Sell=0, Value=1,
    uklad=[
        2, 1,
        Atr(1001, "Rodzaj", "TEXT", 120, OnList=1, Lookup=1, Slownik=RODZAJE_PAMIATEK),
        Atr(1002, "Należała do", "TEXT", 160, OnList=1, Lookup=1, SubTitle=True),
        Atr(1003, "Pokrewieństwo", "TEXT", 110, Lookup=1,
            Slownik=["prapradziadek", "praprababcia", "pradziadek", "prababcia", "dziadek",
                     "babcia", "ojciec", "matka", "stryj", "wuj", "ciotka", "brat", "siostra",
                     "kuzyn", "kuzynka", "cała rodzina"]),
        Atr(1004, "Data powstania", "DATE", 90, OnList=1, SubTitle=True),
        Atr(1005, "Okres", "TEXT", 110, Lookup=1,
            Slownik=["przed 1900", "1900–1918", "1918–1939", "1939–1945", "1945–1989",
                     "po 1989"]),
        Atr(1006, "Miejsce pochodzenia", "TEXT", 140, Lookup=1),
        Atr(1007, "Osoby", "TEXT", 200, Lookup=1),
        Atr(1008, "Materiał", "TEXT", 110, Lookup=1,
            Slownik=["papier", "karton", "płótno", "skóra", "drewno", "srebro", "złoto",
                     "mosiądz", "brąz", "porcelana", "szkło", "tkanina"]),
        Atr(1009, "Wymiary", "TEXT", 100),
        Atr(1010, "Stan", "TEXT", 120, Lookup=1,
            Slownik=["bardzo dobry", "dobry", "dostateczny", "zniszczony",
                     "wymaga konserwacji", "po konserwacji"]),
        Atr(1011, "Od kogo", "TEXT", 140, "Przekazanie", Lookup=1),
        Atr(1012, "Data", "DATE", 90, "Przekazanie"),
        Atr(1013, "Okoliczności", "TEXT", 200, "Przekazanie"),
        Atr(1014, "U kogo", "TEXT", 140, "Przechowywanie", OnList=1, Lookup=1),
        Atr(1015, "Miejsce", "TEXT", 140, "Przechowywanie", Lookup=1),
        Atr(1016, "Przeznaczona dla", "TEXT", 140, Lookup=1),
        Atr(1017, "Zdigitalizowana", "TN", 90),
        Atr(1018, "Napisy i dedykacje", "MEMO", 200),
        3,
        Atr(1019, "Historia", "MEMO", 220, MemoNumLines=8),
    ])

STANY_BANKNOTOW = ["UNC (I) – bankowy", "AU (I-) – prawie bankowy", "XF (II) – bardzo ładny",
                   "VF (III) – ładny", "F (IV) – dostateczny", "VG (V) – dobry",
                   "G (VI) – słaby", "P – bardzo słaby"]

BANKNOTY = Szablon(
    "pl_banknoty.xml", "banknoty", "Banknoty", "Banknot", "A8DF3CD6-B3D1-4754-99A3-3C18D61A8097",
    Countable=2, Markable=1, Buy=1, Sell=1, Value=1,
    uklad=[
        2, 1,
        Atr(1001, "Państwo", "TEXT", 130, OnList=1, Lookup=1, SubTitle=True),
        Atr(1002, "Nominał", "LR", 80, OnList=1, Lookup=1),
        Atr(1003, "Waluta", "TEXT", 80, OnList=1, Lookup=1),
        Atr(1004, "Data emisji", "DATE", 90, OnList=1, SubTitle=True),
        Atr(1005, "Emitent", "TEXT", 170, Lookup=1),
        Atr(1006, "Seria", "TEXT", 60, Lookup=1),
        Atr(1007, "Numer seryjny", "TEXT", 110),
        Atr(1008, "Podpisy", "TEXT", 180, Lookup=1),
        Atr(1009, "Nr katalogowy (Pick)", "TEXT", 90, OnList=1),
        Atr(1010, "Inny katalog", "TEXT", 110),
        Atr(1011, "Rodzaj", "TEXT", 110, Lookup=1,
            Slownik=["obiegowy", "okolicznościowy", "kolekcjonerski", "wzór (SPECIMEN)",
                     "próbny", "zastępczy", "nadruk", "fałszerstwo z epoki"]),
        Atr(1012, "Stan zachowania", "TEXT", 130, OnList=1, Lookup=1, Slownik=STANY_BANKNOTOW),
        Atr(1013, "Drukarnia", "TEXT", 150, Lookup=1),
        Atr(1014, "Wymiary (mm)", "TEXT", 90),
        Atr(1015, "Znak wodny", "TEXT", 140, Lookup=1),
        Atr(1016, "Awers", "MEMO", 200),
        Atr(1017, "Rewers", "MEMO", 200),
        Atr(1018, "Album", "TEXT", 100, "Lokalizacja", Lookup=1),
        Atr(1019, "Strona", "TEXT", 60, "Lokalizacja"),
    ])

POCZTOWKI = Szablon(
    "pl_pocztowki.xml", "pocztowki", "Pocztówki", "Pocztówka",
    "043E2288-8896-4354-B379-CBBA8726ABD0",
    Countable=2, Markable=1, Buy=1, Sell=1, Value=1,
    uklad=[
        2, 1,
        Atr(1001, "Miejscowość", "TEXT", 140, OnList=1, Lookup=1, SubTitle=True),
        Atr(1002, "Państwo", "TEXT", 110, Lookup=1),
        Atr(1003, "Region", "TEXT", 120, Lookup=1),
        Atr(1004, "Temat", "TEXT", 130, OnList=1, Lookup=1,
            Slownik=["widok ogólny", "ulica lub plac", "architektura", "kościół", "krajobraz",
                     "uzdrowisko", "kolej i transport", "okolicznościowa", "świąteczna",
                     "z życzeniami", "patriotyczna", "wojskowa", "reprodukcja dzieła sztuki",
                     "humorystyczna", "reklamowa"]),
        Atr(1005, "Wydawca", "TEXT", 150, OnList=1, Lookup=1),
        Atr(1006, "Numer wydawniczy", "TEXT", 90),
        Atr(1007, "Rok wydania", "DATE", 70, OnList=1, SubTitle=True),
        Atr(1008, "Technika", "TEXT", 130, Lookup=1,
            Slownik=["światłodruk", "litografia", "chromolitografia", "fotochromia",
                     "heliograwiura", "fotografia (odbitka)", "offset", "druk cyfrowy"]),
        Atr(1009, "Kolor", "TEXT", 100, Lookup=1,
            Slownik=["czarno-biała", "sepia", "kolorowa", "ręcznie kolorowana"]),
        Atr(1010, "Format", "TEXT", 90, Lookup=1,
            Slownik=["9 x 14 cm", "10 x 15 cm", "panoramiczna", "składana", "inny"]),
        Atr(1011, "Obiegowa", "TN", 70, "Obieg", OnList=1),
        Atr(1012, "Data stempla", "DATE", 90, "Obieg"),
        Atr(1013, "Stempel pocztowy", "TEXT", 140, "Obieg", Lookup=1),
        Atr(1014, "Znaczek", "TEXT", 150, "Obieg", Lookup=1),
        Atr(1015, "Nadawca", "TEXT", 140, "Obieg", Lookup=1),
        Atr(1016, "Adresat", "TEXT", 140, "Obieg", Lookup=1),
        Atr(1017, "Stan zachowania", "TEXT", 120, OnList=1, Lookup=1,
            Slownik=["idealny", "bardzo dobry", "dobry", "dostateczny", "zły",
                     "uszkodzona"]),
        Atr(1018, "Treść korespondencji", "MEMO", 200, MemoNumLines=6),
        Atr(1019, "Album", "TEXT", 100, "Lokalizacja", Lookup=1),
        Atr(1020, "Strona", "TEXT", 60, "Lokalizacja"),
    ])

SZABLONY = [MONETY, KSIAZKI, PRZEPISY, PAMIATKI, BANKNOTY, POCZTOWKI]

# --- the sample data -------------------------------------------------------------------------------


def wpisy(dane):
    return [Wpis(wartosci, [Plik(klucz, nazwa) for klucz, nazwa in zdjecia])
            for wartosci, zdjecia in dane]


def main():
    if len(sys.argv) != 3:
        sys.exit("Użycie: ZasobyEdycji.py <folder resources> <folder narysowanych zdjęć>")
    zasoby, rysunki = sys.argv[1], sys.argv[2]
    folderSzablonow = os.path.join(zasoby, "Template")
    os.makedirs(folderSzablonow, exist_ok=True)
    for s in SZABLONY:
        zapisz(os.path.join(folderSzablonow, s.plik), tekstSzablonu(s))

    # The entries live beside this file; no compiled copy of them is left in the tree.
    sys.dont_write_bytecode = True
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from DaneDemo import PAMIATKI_WPISY, PRZEPISY_WPISY

    przyklady = [("TessaroGE", PAMIATKI, "{456DAFCA-5768-418E-A725-D611D7F76863}",
                  wpisy(PAMIATKI_WPISY), [(1001, -1), (1002, -1)]),
                 ("TessaroFU", PRZEPISY, "{051DB0A4-81E7-4A0B-82B3-5698FF37EC3C}",
                  wpisy(PRZEPISY_WPISY), [(1001, -1), (1011, -1)])]
    for wydanie, szablon, guidBazy, wpisyBazy, grupowania in przyklady:
        folderZdjec = os.path.join(rysunki, wydanie)
        folder = os.path.join(zasoby, "demo", wydanie)
        # Every file of the folder is copied into the media store at first start: nothing but
        # the database and its pictures may lie there.
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        tekst, pliki = tekstBazy(szablon, guidBazy, wpisyBazy, grupowania, folderZdjec, wydanie)
        for klucz, nazwa in pliki.items():
            shutil.copyfile(os.path.join(folderZdjec, klucz + ".jpg"), os.path.join(folder, nazwa))
        zapisz(os.path.join(folder, "baza.xml"), tekst)


if __name__ == "__main__":
    main()
