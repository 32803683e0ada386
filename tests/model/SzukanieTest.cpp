#include "TestModelu.h"
#include "model/Liczby.h"

#include <algorithm>

namespace {

class Szukanie : public TestModelu {
protected:
    void SetUp() override {
        TestModelu::SetUp();
        m_monety = DodajZbior(QStringLiteral("MON"));
        DodajZbior(QStringLiteral("KS"));
        gBaza->KodZbioru = QStringLiteral("MON");
    }

    // An entry named by attribute 1, with further values, its index built.
    TObiektPX* Wpis(const QString& kod, const QString& nazwa,
                    std::initializer_list<std::pair<int, QString>> wartosci = {}) {
        TObiektPX* obiekt = DodajObiekt(kod);
        obiekt->UstawWartosc(1, nazwa, true);
        for (const auto& [numer, tekst] : wartosci)
            obiekt->UstawWartosc(numer, tekst, false);
        obiekt->BudujIndeks();
        return obiekt;
    }

    // Names of the entries whose flag is set, of every type, in list order.
    static QStringList Widoczne() {
        QStringList nazwy;
        for (const TObiektPX* obiekt : gBaza->Obiekty->Lista)
            if (obiekt->Widocznosc)
                nazwy << obiekt->WartoscSurowa(1);
        return nazwy;
    }

    static void Szukaj(int atrybut, const QString& wzorzec, int tryb, bool dokladnie = false) {
        gBaza->Obiekty->Szukaj(atrybut, wzorzec, true, dokladnie, tryb);
    }

    KWModulItem* m_monety = nullptr;
};

TEST_F(Szukanie, TheIndexHoldsStoredValuesBetweenSeparators) {
    TObiektPX* o = DodajObiekt(QStringLiteral("MON"));
    o->UsunWartosci();
    o->UstawWartosc(1, QStringLiteral("Moneta"), true);
    o->UstawWartosc(10, QStringLiteral("01-02-2020"), true);
    o->UstawWartosc(3, QString(), true);
    o->UstawWartosc(1005, QStringLiteral("srebro"), true);
    o->BudujIndeks();
    const QString s = gSeparatorIndeksu;
    EXPECT_EQ(o->IndeksPelnotekstowy, s + "Moneta" + s + "srebro" + s);
}

TEST_F(Szukanie, AllValuesInEveryMode) {
    Wpis(QStringLiteral("MON"), QStringLiteral("Moneta"),
         {{10, QStringLiteral("01-02-2020")}, {1005, QStringLiteral("srebro próby 925")}});
    Wpis(QStringLiteral("MON"), QStringLiteral("Medal"), {{1005, QStringLiteral("srebro")}});
    Wpis(QStringLiteral("MON"), QStringLiteral("Żeton"), {{1005, QStringLiteral("mosiądz")}});
    const struct {
        const char* wzorzec; // as the search bar passes it
        int tryb;
        QStringList widoczne;
    } przypadki[] = {
        {"srebro", 2, {"Medal"}},          // one value equals it
        {"SREBRO", 2, {"Medal"}},          // letter case ignored
        {"sreb", 2, {}},                   // no value equals it
        {"sreb*", 0, {"Moneta", "Medal"}}, // a value starts with it
        {"próby*", 0, {}},                 // inside a value, not at its start
        {"*próby*", 1, {"Moneta"}},        // inside a value
        {"*PRÓBY*", 1, {"Moneta"}},        // ł, ó: the matcher ignores their case
        {"*on*", 1, {"Moneta", "Żeton"}},  // contains
        {"on*", 1, {"Moneta", "Żeton"}},   // mode 1 adds the leading star
        {"2020*", 0, {}},                  // the dates are not in the index
        {"ż?ton", 2, {"Żeton"}},           // one character
        // Each ";" alternative gets the mode's wildcards.
        {"medal;mosiądz", 2, {"Medal", "Żeton"}},
        {"medal;sreb", 2, {"Medal"}},
        {"żeton*;sreb*", 0, {"Moneta", "Medal", "Żeton"}},
        {"xyz*; sreb*", 0, {"Moneta", "Medal"}},
        {"medal*;*mosiądz", 1, {"Medal", "Żeton"}},
        {"medal*;ądz*", 1, {"Medal", "Żeton"}},
        {"xyz*;", 0, {}},                        // an empty alternative matches nothing
        {"m*", 0, {"Moneta", "Medal", "Żeton"}}, // mosiądz, Moneta, Medal
        {"*", 1, {"Moneta", "Medal", "Żeton"}},  // no pattern
        {"", 0, {"Moneta", "Medal", "Żeton"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wzorzec);
        Szukaj(-100, QString::fromUtf8(p.wzorzec), p.tryb);
        EXPECT_EQ(Widoczne(), p.widoczne);
    }
}

TEST_F(Szukanie, OneAttributeInEveryMode) {
    Wpis(QStringLiteral("MON"), QStringLiteral("Moneta polska"));
    Wpis(QStringLiteral("MON"), QStringLiteral("  Moneta  "));
    Wpis(QStringLiteral("MON"), QStringLiteral("Kraków"));
    const struct {
        int atrybut;
        const char* wzorzec;
        int tryb;
        QStringList widoczne;
    } przypadki[] = {
        {1, "mon*", 0, {"Moneta polska", "  Moneta  "}},
        {1, "moneta", 2, {"  Moneta  "}}, // the display text is trimmed
        {1, "pol*", 1, {"Moneta polska"}},
        {1, "KRAKÓW", 2, {"Kraków"}}, // not exact: the matcher folds every letter
        {1, "xyz;kra*", 0, {"Kraków"}},
        {1, "złoto*;kra*", 0, {"Kraków"}},
        {1, "xyz*;ków*", 1, {"Kraków"}}, // each alternative gets the leading star
        {1, "xyz*; pol*", 1, {"Moneta polska"}},
        {1, "xyz*;", 1, {}},
        {1, "***", 1, {"Moneta polska", "  Moneta  ", "Kraków"}},
        {2, "1000*", 0, {"Moneta polska", "  Moneta  ", "Kraków"}}, // the numbers 100001...
        {2, "100002", 2, {"  Moneta  "}},
        {4242, "*a*", 1, {}}, // no such attribute: an empty text
        {-1, "Kraków", 2, {"Moneta polska", "  Moneta  ", "Kraków"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wzorzec);
        Szukaj(p.atrybut, QString::fromUtf8(p.wzorzec), p.tryb);
        EXPECT_EQ(Widoczne(), p.widoczne);
    }
}

TEST_F(Szukanie, ExactModeUpperCasesOnlyLettersAToZ) {
    const struct {
        const char* wartosc;
        const char* wzorzec;
        bool pasuje;
    } przypadki[] = {
        {"Krakow", "KRAKOW", true}, {"KRAKOW", "krakow", true}, {"Kraków", "KRAKÓW", false},
        {"Kraków", "KRAKóW", true}, {"Łódź", "łódź", false},    {"Łódź", "Łódź", true},
        {" Łódź ", "Łódź", true},   {"Łódź", "Łódź*", false}, // no wildcards in exact mode
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.wartosc) + " / " + p.wzorzec);
        gBaza->Obiekty->Wyczysc();
        Wpis(QStringLiteral("MON"), QString::fromUtf8(p.wartosc));
        Szukaj(1, QString::fromUtf8(p.wzorzec), 2, true);
        EXPECT_EQ(Widoczne().size(), p.pasuje ? 1 : 0);
    }
}

TEST_F(Szukanie, CallsNarrowAndOnlyTheTypeShownIsSearched) {
    Wpis(QStringLiteral("MON"), QStringLiteral("abc moneta"), {{1005, QStringLiteral("złoto")}});
    Wpis(QStringLiteral("MON"), QStringLiteral("abc medal"), {{1005, QStringLiteral("srebro")}});
    Wpis(QStringLiteral("MON"), QStringLiteral("xyz"), {{1005, QStringLiteral("złoto")}});
    Wpis(QStringLiteral("KS"), QStringLiteral("książka"));
    TObiektyPX& lista = *gBaza->Obiekty;

    // A search for the name, then a word of all values: both must match.
    lista.Szukaj(1, QStringLiteral("abc*"), true, false, 0);
    lista.Szukaj(-100, QStringLiteral("złoto"), false, false, 2);
    EXPECT_EQ(Widoczne(), (QStringList{"abc moneta", "książka"}));
    EXPECT_EQ(lista.Liczba(true), 1); // the book is not of the type shown
    EXPECT_EQ(lista.Obiekt(0, true)->WartoscSurowa(1), "abc moneta");

    // Without the reset an entry hidden before stays hidden, even if it would match.
    lista.Szukaj(1, QStringLiteral("xyz"), false, false, 2);
    EXPECT_EQ(Widoczne(), (QStringList{"książka"}));
    EXPECT_EQ(lista.Liczba(true), 0);

    // "*" and an empty pattern change nothing, after the optional reset.
    lista.Szukaj(1, QStringLiteral("*"), false, false, 1);
    lista.Szukaj(-100, QString(), false, false, 0);
    EXPECT_EQ(Widoczne(), (QStringList{"książka"}));
    lista.Szukaj(-1, QString(), true, false, 0);
    EXPECT_EQ(lista.Liczba(true), 3);

    // Another type's hidden entries stay hidden too.
    gBaza->KodZbioru = QStringLiteral("KS");
    lista.Szukaj(1, QStringLiteral("zzz"), false, false, 0);
    gBaza->KodZbioru = QStringLiteral("MON");
    lista.Szukaj(1, QStringLiteral("abc*"), false, false, 0);
    EXPECT_EQ(Widoczne(), (QStringList{"abc moneta", "abc medal"}));

    // Under "ALL" every type is searched.
    gBaza->KodZbioru = QStringLiteral("ALL");
    lista.Szukaj(1, QStringLiteral("*k*"), true, false, 1);
    EXPECT_EQ(Widoczne(), (QStringList{"książka"}));
}

TEST_F(Szukanie, AWholeValueSelectsExactlyTheEntriesHoldingIt) {
    const int miasto = DodajAtrybut(m_monety, QStringLiteral("TEXT"), QStringLiteral("Miasto"))->ID;
    const int rok = DodajAtrybut(m_monety, QStringLiteral("TEXT"), QStringLiteral("Rok"))->ID;
    // Each entry is named after its value in brackets; "[]" has none.
    const std::pair<const char*, const char*> wpisy[] = {
        {"Krakow", "1923"}, {"KRAKOW", "1950"}, {"Kraków", "1923"}, {"KRAKÓW", ""},
        {"", ""},           {"*", ""},          {"**", ""},         {"?", ""},
        {"  Gdańsk  ", ""}, {"Gdańsk", ""},
    };
    for (const auto& [wartosc, r] : wpisy) {
        const QString tekst = QString::fromUtf8(wartosc);
        TObiektPX* o = Wpis(QStringLiteral("MON"), u'[' + tekst + u']');
        if (!tekst.isEmpty())
            o->UstawWartosc(miasto, tekst, false);
        if (*r)
            o->UstawWartosc(rok, QString::fromUtf8(r), false);
    }
    TObiektyPX& lista = *gBaza->Obiekty;

    const struct {
        const char* wartosc;
        QStringList widoczne;
    } przypadki[] = {
        {"Krakow", {"[Krakow]", "[KRAKOW]"}}, // a..z fold
        {"krakow", {"[Krakow]", "[KRAKOW]"}},
        {"KRAKÓW", {"[KRAKÓW]"}}, // ó does not
        {"kraków", {"[Kraków]"}},
        {"", {"[]"}}, // the "?" node: only the entries without a value
        {"?", {"[?]"}},
        {"*", {"[*]"}}, // stars are the text itself, not wildcards
        {"**", {"[**]"}},
        {"Krak*", {}},
        {" Gdańsk  ", {"[  Gdańsk  ]", "[Gdańsk]"}}, // blanks trimmed on both sides
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wartosc);
        lista.PokazWartosc(miasto, QString::fromUtf8(p.wartosc), true);
        EXPECT_EQ(Widoczne(), p.widoczne);
        EXPECT_EQ(lista.Liczba(true), p.widoczne.size());
    }

    // Without the reset a second value narrows what the first one left.
    lista.PokazWartosc(miasto, QStringLiteral("KRAKOW"), true);
    lista.PokazWartosc(rok, QStringLiteral("1923"), false);
    EXPECT_EQ(Widoczne(), QStringList{"[Krakow]"});
    lista.PokazWartosc(miasto, QStringLiteral("Kraków"), false); // hidden before: stays hidden
    EXPECT_EQ(Widoczne(), QStringList{});
}

TEST_F(Szukanie, AManyStarPatternOnALongMemoReturns) {
    const QString dlugi(100000, u'a');
    Wpis(QStringLiteral("MON"), QStringLiteral("bez b"), {{3, dlugi}});
    Wpis(QStringLiteral("MON"), QStringLiteral("z b"), {{3, dlugi + u'b'}});
    Szukaj(3, QStringLiteral("*a*a*a*a*a*a*b"), 1);
    EXPECT_EQ(Widoczne(), (QStringList{"z b"}));
    Szukaj(-100, QStringLiteral("*a*a*a*a*a*a*b"), 1);
    EXPECT_EQ(Widoczne(), (QStringList{"z b"}));
}

// --- distinct values --------------------------------------------------------------------

class WartosciAtrybutu : public Szukanie {
protected:
    static QStringList Wartosci(const QString& kod, int numer) {
        QStringList cel{QStringLiteral("stara")};
        gBaza->Obiekty->WartosciAtrybutu(kod, numer, cel, true);
        return cel;
    }
};

TEST_F(WartosciAtrybutu, WholeNumbersInNumericOrder) {
    const int ln = DodajAtrybut(m_monety, QStringLiteral("LN"))->ID;
    for (const char* w : {"10", "9", "100", "9", "1000", "", "-5"})
        Wpis(QStringLiteral("MON"), QStringLiteral("m"), {{ln, QLatin1String(w)}});
    EXPECT_EQ(Wartosci(QStringLiteral("MON"), ln), (QStringList{"-5", "9", "10", "100", "1 000"}));
}

TEST_F(WartosciAtrybutu, TextsSortedOnceEachWhateverTheirCase) {
    for (const char* w :
         {"Warszawa", "Łódź", "warszawa", "Lublin", "WARSZAWA", "łódź", "Zabrze", "Lódź"})
        Wpis(QStringLiteral("MON"), QString::fromUtf8(w));
    Wpis(QStringLiteral("KS"), QStringLiteral("Alfa"));
    EXPECT_EQ(Wartosci(QStringLiteral("MON"), 1),
              (QStringList{"Lódź", "Lublin", "Łódź", "Warszawa", "Zabrze"}));
    EXPECT_EQ(Wartosci(QStringLiteral("ALL"), 1),
              (QStringList{"Alfa", "Lódź", "Lublin", "Łódź", "Warszawa", "Zabrze"}));
    EXPECT_EQ(Wartosci(QStringLiteral("NIE_MA"), 1), QStringList());

    // Without the clearing flag the list is still the values alone.
    QStringList cel{QStringLiteral("stara")};
    gBaza->Obiekty->WartosciAtrybutu(QStringLiteral("KS"), 1, cel, false);
    EXPECT_EQ(cel, QStringList{"Alfa"});
}

TEST_F(WartosciAtrybutu, DictionaryFirstOnlyForWayAndPlaceOfMoney) {
    const int wlasny = DodajAtrybut(m_monety, QStringLiteral("TEXT"))->ID;
    const int liczba = DodajAtrybut(m_monety, QStringLiteral("LN"))->ID;
    for (int numer : {20, 23, 30, 33, 40, 43, 1, wlasny, liczba})
        m_monety->ZnajdzAtrybut(numer)->DictionaryValue = {"Zakup", "aukcja", "", "99"};
    for (int numer : {20, 23, 30, 33, 40, 43, 1, wlasny, liczba})
        Wpis(QStringLiteral("MON"), QStringLiteral("x"), {{numer, QStringLiteral("Aukcja")}});
    for (int numer : {20, 23, 30, 33, 40, 43}) {
        SCOPED_TRACE(numer);
        EXPECT_EQ(Wartosci(QStringLiteral("MON"), numer), (QStringList{"99", "aukcja", "Zakup"}));
    }
    EXPECT_EQ(Wartosci(QStringLiteral("MON"), wlasny), QStringList{"Aukcja"});
    EXPECT_EQ(Wartosci(QStringLiteral("MON"), liczba), QStringList{"Aukcja"});
    EXPECT_EQ(Wartosci(QStringLiteral("MON"), 1), QStringList{"x"});

    // An attribute the type does not define: the texts alone, alphabetically, even numbers.
    for (const char* w : {"b", "10", "a", "9"})
        Wpis(QStringLiteral("KS"), QStringLiteral("k"), {{liczba, QLatin1String(w)}});
    EXPECT_EQ(Wartosci(QStringLiteral("KS"), liczba), (QStringList{"10", "9", "a", "b"}));
}

TEST_F(WartosciAtrybutu, PricesByAmountNotByText) {
    const struct { const char* waluta; } waluty[] = {{"PLN"}, {"zł"}, {"€"}, {""}, {"US $"}};
    for (const auto& w : waluty) {
        SCOPED_TRACE(w.waluta);
        gBaza->Obiekty->Wyczysc();
        gWaluta = QString::fromUtf8(w.waluta);
        const struct {
            const char* kwota;
            int waluta;
        } ceny[] = {{"5", 0}, {"20", 1}, {"1234,5", 0}, {"100", 0}, {"-3", 0}, {"6", 1}};
        for (const auto& c : ceny) {
            TObiektPX* o = Wpis(QStringLiteral("MON"), QStringLiteral("m"));
            o->UstawWartosc(31, QLatin1String(c.kwota), true, c.waluta);
        }
        const QString dom = gWaluta.isEmpty() ? QString() : u' ' + gWaluta;
        QStringList oczekiwane{"-3,00" + dom, "5,00" + dom,   "6,00 USD",
                               "20,00 USD",   "100,00" + dom, "1 234,50" + dom};
        if (gWaluta.isEmpty())
            for (QString& t : oczekiwane)
                if (!t.endsWith(QStringLiteral("USD")))
                    t += u' ';
        EXPECT_EQ(Wartosci(QStringLiteral("MON"), 31), oczekiwane);
        // Where the currency is letters alone, the shared numeric reading agrees.
        if (std::all_of(gWaluta.cbegin(), gWaluta.cend(), [](QChar z) { return z.isLetter(); })) {
            for (int i = 0; i + 1 < oczekiwane.size(); ++i) {
                EXPECT_LT(PorownajLiczbowo(oczekiwane, i, i + 1), 0)
                    << oczekiwane.at(i).toStdString();
            }
        }
    }
}

} // namespace
