#pragma once

#include "platform/DokumentXML.h"
#include "platform/Kodowanie.h"
#include "platform/RozstrzyganieKodowania.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <vector>

// Files that declare UTF-8 and are not plainly UTF-8: each is read right, or its reading is
// reported as not beyond doubt so that the user is asked. One table for the XML layer and for
// the catalogue, which reads the same values as the entries' names.
struct PrzypadekKodowania {
    const char* opis;
    QList<QByteArray> nazwy; // the values as the file holds them
    QStringList oczekiwane;  // as read in the program's reading
    OdczytKodowania odczyt;  // the program's reading
    bool niepewny;           // not beyond doubt: asked
};

inline QByteArray Cp(const char* utf8) {
    return TekstNaCp1250(QString::fromUtf8(utf8));
}

// A windows-1250 catalogue of 20 000 entries, four of whose words make well-formed characters by
// accident; the rest is windows-1250 that begins no character.
inline QList<QByteArray> DuzyKatalogCp1250() {
    QList<QByteArray> nazwy = {Cp("Żubr nr 0"), Cp("WNIOSKOWAĆ…"), Cp("CZĘŚĆ…"), Cp("KÁVÉ…"),
                               Cp("DAS MENÜ…")};
    for (int i = 5; i < 20000; ++i)
        nazwy << (i % 7 == 0 ? Cp("Żubr nr ") : QByteArray("Moneta nr ")) + QByteArray::number(i);
    return nazwy;
}

inline std::vector<PrzypadekKodowania> PrzypadkiKodowania() {
    const QList<QByteArray> nasze = {"S\xC5\x82owa kluczowe", "Z\xC5\x82oty orze\xC5\x82",
                                     "Srebrny \xC5\xBCuraw"};
    return {
        {"wielkie litery: ĘŚ (CA 8C) i ĘŻ (CA AF) jako litery IPA",
         {Cp("SZCZĘŚCIE"), Cp("MĘŻCZYZNA I KOBIETA"), Cp("KSIĘŻYC"), Cp("CZĘŚĆ PIERWSZA"),
          Cp("KSIĘŻNA ANNA")},
         {"SZCZĘŚCIE", "MĘŻCZYZNA I KOBIETA", "KSIĘŻYC", "CZĘŚĆ PIERWSZA", "KSIĘŻNA ANNA"},
         OdczytKodowania::Cp1250,
         false},
        {"wielkie litery, plik poprawny jako UTF-8 tylko przypadkiem",
         {Cp("SZCZĘŚCIE"), Cp("MĘŻCZYZNA I KOBIETA"), Cp("KSIĘŻYC")},
         {"SZCZĘŚCIE", "MĘŻCZYZNA I KOBIETA", "KSIĘŻYC"},
         OdczytKodowania::Cp1250,
         false},
        {"Złoty i gęś… (EA 9C 85, U+A705)",
         {Cp("Złoty"), Cp("gęś…")},
         {"Złoty", "gęś…"},
         OdczytKodowania::Cp1250,
         false},
        {"Złoty i więź– (EA 9F 96, U+A7D6)",
         {Cp("Złoty"), Cp("więź–")},
         {"Złoty", "więź–"},
         OdczytKodowania::Cp1250,
         false},
        {"Gęś\u00a0– bajka (EA 9C A0, U+A720)",
         {Cp("Gęś\u00a0– bajka")},
         {"Gęś\u00a0– bajka"},
         OdczytKodowania::Cp1250,
         false},
        {"Ich weiß… jako jedyny tekst spoza ASCII (DF 85, cyfra NKo; cały plik poprawny)",
         {Cp("Ich weiß…")},
         {"Ich weiß…"},
         OdczytKodowania::Cp1250,
         true},
        {"UTF-8 z notatką wklejoną w windows-1250",
         {"Moneta 5 z\xC5\x82", "Denar 1925", Cp("Zażółć gęślą jaźń, źdźbło")},
         {"Moneta 5 zł", "Denar 1925", "Zażółć gęślą jaźń, źdźbło"},
         OdczytKodowania::Mieszany,
         true},
        {"nasz katalog w UTF-8 z jednym wierszem w windows-1250",
         nasze + QList<QByteArray>{Cp("Żółć, źdźbło, gęś, łąka")},
         {"Słowa kluczowe", "Złoty orzeł", "Srebrny żuraw", "Żółć, źdźbło, gęś, łąka"},
         OdczytKodowania::Mieszany,
         true},
        {"UTF-8 samym ASCII: Kr\\xB3l 1924 (ó bez bajtu wiodącego)",
         {"Kr\xB3l 1924", "Denar 1925"},
         {"Krłl 1924", "Denar 1925"},
         OdczytKodowania::Cp1250,
         true},
        // What must stay as it was.
        {"UTF-8 poprawny: polski, niemiecki, czeski, chiński, cyrylica, grecki",
         {"Z\xC5\x82oty orze\xC5\x82",
          "Stra\xC3\x9F"
          "e",
          "P\xC3\xAD\xC5\xA1\xC5\xA5"
          "ala",
          "\xE9\x87\x91\xE5\xB8\x81", "\xD0\xA0\xD1\x83\xD0\xB1\xD0\xBB\xD1\x8C",
          "\xCE\x94\xCF\x81\xCE\xB1\xCF\x87\xCE\xBC\xCE\xAE", "Hawai\xCA\xBBi"},
         {"Złoty orzeł", "Straße", "Píšťala", "金币", "Рубль", "Δραχμή", "Hawaiʻi"},
         OdczytKodowania::Utf8,
         false},
        {"windows-1250: być\u00a0– (E6 A0 96)",
         {Cp("Złoty orzeł"), Cp("Srebrny żuraw"), Cp("Być albo nie być\u00a0– oto pytanie")},
         {"Złoty orzeł", "Srebrny żuraw", "Być albo nie być\u00a0– oto pytanie"},
         OdczytKodowania::Cp1250,
         false},
        // windows-1250 whose bytes make a well-formed character by accident.
        {"windows-1250: się…” (EA 85 94)",
         {Cp("Złoty orzeł"), Cp("Srebrny żuraw"), Cp("„Co się…”")},
         {"Złoty orzeł", "Srebrny żuraw", "„Co się…”"},
         OdczytKodowania::Cp1250,
         false},
        {"windows-1250: Café…” (E9 85 94)",
         {Cp("Złoty orzeł"), Cp("Srebrny żuraw"), Cp("„Café…”")},
         {"Złoty orzeł", "Srebrny żuraw", "„Café…”"},
         OdczytKodowania::Cp1250,
         false},
        {"windows-1250: Café\u00a0– (E9 A0 96)",
         {Cp("Złoty orzeł"), Cp("Srebrny żuraw"), Cp("Café\u00a0– bar")},
         {"Złoty orzeł", "Srebrny żuraw", "Café\u00a0– bar"},
         OdczytKodowania::Cp1250,
         false},
        {"windows-1250: Píšťala (ED 9A 9D)",
         {Cp("Złoty orzeł"), Cp("Srebrny żuraw"), Cp("Píšťala")},
         {"Złoty orzeł", "Srebrny żuraw", "Píšťala"},
         OdczytKodowania::Cp1250,
         false},
        // Accidents beside windows-1250 text: a character whose bytes are windows-1250 letters
        // and signs in a word, and that no catalogue holds there.
        {"windows-1250: WNIOSKOWAĆ… (C6 85, U+0185)",
         {Cp("Złoty orzeł"), Cp("WNIOSKOWAĆ…")},
         {"Złoty orzeł", "WNIOSKOWAĆ…"},
         OdczytKodowania::Cp1250,
         false},
        {"windows-1250: Plecháčová – … (E1 A0 96, cyfra mongolska)",
         {Cp("Plecháčová – …")},
         {"Plecháčová – …"},
         OdczytKodowania::Cp1250,
         false},
        {"windows-1250: PÄŤ KORÚN SLOVENSKÝCH (C4 8D, č po jednej wielkiej)",
         {Cp("PÄŤ KORÚN SLOVENSKÝCH")},
         {"PÄŤ KORÚN SLOVENSKÝCH"},
         OdczytKodowania::Cp1250,
         false},
        {"windows-1250: KÁVÉ… (C9 85, U+0245)",
         {Cp("KÁVÉ…")},
         {"KÁVÉ…"},
         OdczytKodowania::Cp1250,
         false},
        {"windows-1250: CZĘŚĆ… jako jedyny tekst (CA 8C, C6 85)",
         {Cp("CZĘŚĆ…")},
         {"CZĘŚĆ…"},
         OdczytKodowania::Cp1250,
         false},
        {"windows-1250: RŮŽE, KDO MŮŽE, NŮŽKY (D9 8E, znak arabski)",
         {Cp("RŮŽE"), Cp("KDO MŮŽE"), Cp("NŮŽKY")},
         {"RŮŽE", "KDO MŮŽE", "NŮŽKY"},
         OdczytKodowania::Cp1250,
         false},
        {"windows-1250: DAS MENÜ… (DC 85, znak syryjski)",
         {Cp("Złoty orzeł"), Cp("DAS MENÜ…")},
         {"Złoty orzeł", "DAS MENÜ…"},
         OdczytKodowania::Cp1250,
         false},
        {"windows-1250: CAFÉ…, BYĆ…, MIEĆ” (Latin Extended-B)",
         {Cp("CAFÉ…"), Cp("BYĆ…"), Cp("MIEĆ”")},
         {"CAFÉ…", "BYĆ…", "MIEĆ”"},
         OdczytKodowania::Cp1250,
         false},
        {"windows-1250: DEVÄŤ, PÄŤDESIAT HALIEROV, PĂŞUNE (wielkość liter nie pasuje)",
         {Cp("DEVÄŤ"), Cp("PÄŤDESIAT HALIEROV"), Cp("PĂŞUNE")},
         {"DEVÄŤ", "PÄŤDESIAT HALIEROV", "PĂŞUNE"},
         OdczytKodowania::Cp1250,
         false},
        {"windows-1250: jedna litera obok przypadku: PIĘĆ…, JMÉNO RŮŽE, „CESTA DOMŮ“, „A BETŰ”",
         {Cp("PIĘĆ…"), Cp("JMÉNO RŮŽE"), Cp("„CESTA DOMŮ“"), Cp("„A BETŰ”"), Cp("BYĆ – …")},
         {"PIĘĆ…", "JMÉNO RŮŽE", "„CESTA DOMŮ“", "„A BETŰ”", "BYĆ – …"},
         OdczytKodowania::Cp1250,
         false},
        {"windows-1250: „CESTA DOMŮ“ jako jedyny tekst",
         {Cp("„CESTA DOMŮ“")},
         {"„CESTA DOMŮ“"},
         OdczytKodowania::Cp1250,
         false},
        {"windows-1250: MONEDĂ… jako jedyny tekst (C3 85, Å na końcu wyrazu)",
         {Cp("MONEDĂ…")},
         {"MONEDĂ…"},
         OdczytKodowania::Cp1250,
         true},
        {"nasz katalog w UTF-8 z wklejonym SZCZĘŚCIE w windows-1250",
         nasze + QList<QByteArray>{Cp("SZCZĘŚCIE")},
         {"Słowa kluczowe", "Złoty orzeł", "Srebrny żuraw", "SZCZĘŚCIE"},
         OdczytKodowania::Mieszany,
         true},
        {"katalog windows-1250 z 20 000 obiektów i czterema przypadkami",
         DuzyKatalogCp1250(),
         {"Żubr nr 0", "WNIOSKOWAĆ…", "CZĘŚĆ…", "KÁVÉ…", "DAS MENÜ…", "Moneta nr 5"},
         OdczytKodowania::Cp1250,
         false},
        {"UTF-8 poprawny: Aż, są, voilà, KSIĄŻKĄ, Łódź",
         {"A\xC5\xBC do nieba", "Id\xC4\x85", "voil\xC3\xA0", "KSI\xC4\x84\xC5\xBBK\xC4\x84",
          "\xC5\x81\xC3\xB3"
          "d\xC5\xBA"},
         {"Aż do nieba", "Idą", "voilà", "KSIĄŻKĄ", "Łódź"},
         OdczytKodowania::Utf8,
         false},
    };
}

// A database file of entries named `nazwy` (as the file holds them), then enough plain entries to
// be cut into pieces.
inline QByteArray PlikZNazwami(const QList<QByteArray>& nazwy) {
    QByteArray bajty = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Database><Objects>\n";
    int id = 100001;
    for (const QByteArray& nazwa : nazwy)
        bajty += "<Item ID=\"" + QByteArray::number(id++) + "\" Name=\"" + nazwa + "\"/>\n";
    for (int i = 0; i < 40; ++i)
        bajty += "<Item Name=\"pozycja " + QByteArray::number(i) + "\"/>\n";
    return bajty + "</Objects></Database>\n";
}

// The names of the first `ile` entries of such a file, as loaded.
inline QStringList NazwyWczytane(const DokumentXML& dok, qsizetype ile) {
    QStringList nazwy;
    for (const WezelXML w : dok.Dzieci(dok.Korzen().Dziecko(QStringLiteral("Objects"))))
        if (w.Rodzaj() == RodzajWezlaXML::Element && nazwy.size() < ile)
            nazwy << w.Atrybut(QStringLiteral("Name"));
    return nazwy;
}

// Loads such a file whole, or in pieces of its entries (small pieces, so that it is cut).
inline bool WczytajPlikZNazwami(DokumentXML& dok, const QByteArray& bajty, bool wKawalkach) {
    static const ListaXML kLista{{"Database", "Objects"}, "Item"};
    UstawNajmniejszyKawalekXML(wKawalkach ? 200 : 0);
    return wKawalkach ? dok.WczytajBajty(bajty, kLista) : dok.WczytajBajty(bajty);
}
