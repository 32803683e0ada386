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
