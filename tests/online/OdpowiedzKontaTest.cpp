#include "online/OdpowiedzKonta.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <random>

namespace {

// What the reader of bytes does with a reply.
enum class Szybki {
    Czyta,     // reads it, with QJsonDocument's result
    Zostawia,  // leaves a valid reply to QJsonDocument
    Odrzuca,   // refuses it, as QJsonDocument does
    Dowolnie,  // either, consistently with QJsonDocument
};

struct Wynik {
    bool poprawny = false;
    OdczytKonta odczyt;
    ListaPlikowSerwera lista;
};

Wynik Czytaj(const QByteArray& tresc, bool szybko) {
    Wynik w;
    w.poprawny = szybko ? CzytajOdpowiedzKonta(tresc, w.odczyt)
                        : OdczytajKontoZJson(tresc, w.odczyt);
    if (w.poprawny)
        UlozPozycjeKonta(w.odczyt, w.lista);
    return w;
}

std::string Opis(const Wynik& w) {
    QString s = QStringLiteral("status=[%1] msg=[%2] konto=[%3|%4|%5|%6|%7|%8]\n")
                    .arg(w.odczyt.status, w.odczyt.msg, w.odczyt.konto.account_maxsize,
                         w.odczyt.konto.account_filelimit, w.odczyt.konto.account_create,
                         w.odczyt.konto.count, w.odczyt.konto.size,
                         w.odczyt.konto.account_max_db_files_num);
    for (const auto& [nazwa, info] : w.lista)
        s += QStringLiteral("[%1] size=%2 hash=[%3] czas=[%4]\n")
                 .arg(nazwa)
                 .arg(info.size, 0, 'g', 17)
                 .arg(info.hash, info.modifytime);
    return s.toStdString();
}

// The reader of bytes gives what QJsonDocument gives, or leaves the reply to it.
void Porownaj(const QByteArray& tresc, Szybki oczekiwany, const std::string& nazwa) {
    SCOPED_TRACE(nazwa);
    const Wynik wzor = Czytaj(tresc, false);
    const Wynik szybki = Czytaj(tresc, true);
    switch (oczekiwany) {
    case Szybki::Czyta:
        ASSERT_TRUE(szybki.poprawny);
        break;
    case Szybki::Zostawia:
        ASSERT_TRUE(wzor.poprawny);
        ASSERT_FALSE(szybki.poprawny);
        break;
    case Szybki::Odrzuca:
        ASSERT_FALSE(wzor.poprawny);
        break;
    case Szybki::Dowolnie:
        break;
    }
    if (!wzor.poprawny) {
        EXPECT_FALSE(szybki.poprawny) << "accepted what QJsonDocument refuses";
    }
    if (szybki.poprawny) {
        EXPECT_EQ(Opis(szybki), Opis(wzor));
    }
}

TEST(OdpowiedzKonta, CzytnikBajtowDajeToCoQJsonDocument) {
    const auto konto = [](const QByteArray& elementy) {
        return QByteArray(R"({"status":"OK","msg":"","account":{"account_maxsize":"5000",)"
                          R"("account_filelimit":100000,"count":3,"size":"100","items":[)") +
               elementy + "]}}";
    };
    const struct {
        const char* nazwa;
        QByteArray tresc;
        Szybki szybki;
    } przypadki[] = {
        {"zwykła", konto(R"({"name":"b","size":"2048","modifytime":"t1"},)"
                         R"({"name":"a","size":"1","modifytime":"t2","filehash":"ABCdef"})"),
         Szybki::Czyta},
        {"pusta lista", konto(""), Szybki::Czyta},
        {"odstępy", " \r\n\t{ \"status\" : \"OK\" , \"account\" : { \"items\" : [ { \"name\" : "
                    "\"a\" , \"size\" : \"1\" } , { } ] } } \n\t ",
         Szybki::Czyta},
        {"ucieczki proste", konto(R"({"name":"TSS#a\/b","size":"1"},{"name":"x\"y\\z"},)"
                                  R"({"name":"t\tn\nr\rb\bf\f"},{"name":"TSS#a/b","size":"2"})"),
         Szybki::Czyta},
        {"ucieczki \\u", konto(R"({"name":"\u0041\u00f3\u017c","modifytime":"\u0032\u0030"},)"
                               R"({"name":"\ud83d\ude00","size":"3"},{"name":"A\u00f3\u017c"})"),
         Szybki::Czyta},
        {"samotny surogat", konto(R"({"name":"\ud800x"},{"name":"\udc00"})"), Szybki::Dowolnie},
        {"UTF-8", QByteArray(R"({"status":"OK","msg":"Zażółć gęślą","account":{"items":[)"
                             R"({"name":"żółw","size":"1"},{"name":"zolw"},{"name":"😀"}]}})"),
         Szybki::Czyta},
        {"zły UTF-8", konto("{\"name\":\"a\xff\"}"), Szybki::Dowolnie},
        {"UTF-8 za długi", konto("{\"name\":\"a\xc0\xaf\"}"), Szybki::Dowolnie},
        {"znak sterujący", konto("{\"name\":\"a\x01\"}"), Szybki::Dowolnie},
        {"znak DEL", konto("{\"name\":\"a\x7f\"}"), Szybki::Dowolnie},
        {"liczby", konto(R"({"name":"a","size":2048},{"name":"b","size":-0},{"name":"c","size":1e3},)"
                         R"({"name":"d","size":12.5},{"name":"e","size":123456789012345678},)"
                         R"({"name":"f","size":-5},{"name":"g","size":0.1},{"name":"h","size":1.0},)"
                         R"({"name":"i","size":999999999999999},{"name":"j","size":1E+2},)"
                         R"({"name":"k","size":12345678901234567890123},{"name":5},{"name":-7.25})"),
         Szybki::Czyta},
        {"liczba za duża", konto(R"({"name":"a","size":1e400})"), Szybki::Dowolnie},
        {"zero na początku", konto(R"({"name":"a","size":007})"), Szybki::Odrzuca},
        {"sam minus", konto(R"({"name":"a","size":-})"), Szybki::Odrzuca},
        {"rozmiary jako tekst", konto(R"({"name":"a","size":"007"},{"name":"b","size":"1e3"},)"
                                      R"({"name":"c","size":" 42"},{"name":"d","size":"duży"},)"
                                      R"({"name":"e","size":""},{"name":"f","size":"1234567890123456789"})"),
         Szybki::Czyta},
        {"null i logiczne", konto(R"({"name":null,"size":null},{"name":"a","size":true,)"
                                  R"("modifytime":false,"filehash":null},{"name":true,"filehash":7})"),
         Szybki::Czyta},
        {"braki i nieznane", konto(R"({"size":"5"},{"name":"a","extra":{"x":[1,{"y":null}],"z":"q"},)"
                                   R"("size":"6","tags":[[],{}]},{"modifytime":"t"})"),
         Szybki::Czyta},
        {"pola obiektami", konto(R"({"name":{"a":1},"size":[1],"modifytime":{},"filehash":[]})"),
         Szybki::Czyta},
        {"elementy nie obiektami", konto(R"(1,"x",null,[],{},true,{"name":"a"})"), Szybki::Czyta},
        {"konto nie obiektem", R"({"status":"OK","msg":"m","account":["x"]})", Szybki::Czyta},
        {"lista nie tablicą", R"({"status":"OK","account":{"count":"1","items":{"name":"a"}}})",
         Szybki::Czyta},
        {"status liczbą", R"({"status":200,"msg":["x"],"items":[{"name":"a"}]})", Szybki::Czyta},
        {"klucze z ucieczkami", R"({"st\u0061tus":"OK","account":{"item\u0073":[{"n\u0061me":"a",)"
                                R"("size":"4"}],"c\/ount":"9"}})",
         Szybki::Czyta},
        {"powtórzona nazwa", konto(R"({"name":"a","name":"b"})"), Szybki::Zostawia},
        {"powtórzone konto", R"({"account":{"count":"1"},"status":"OK","account":{"count":"2"}})",
         Szybki::Zostawia},
        {"powtórzony status", R"({"status":"ERROR","status":"OK"})", Szybki::Zostawia},
        {"powtórzone nieznane", konto(R"({"name":"a","x":1,"x":2})"), Szybki::Czyta},
        {"BOM", "\xef\xbb\xbf" + konto(""), Szybki::Dowolnie},
        {"pusta", "", Szybki::Odrzuca},
        {"tablica", "[]", Szybki::Odrzuca},
        {"ucięta", konto(R"({"name":"a","size":"1"})").chopped(3), Szybki::Odrzuca},
        {"ucięty napis", R"({"status":"OK)", Szybki::Odrzuca},
        {"ucięta ucieczka", R"({"status":"OK\)", Szybki::Odrzuca},
        {"przecinek na końcu tablicy", konto(R"({"name":"a"},)"), Szybki::Dowolnie},
        {"przecinek na końcu obiektu", konto(R"({"name":"a",})"), Szybki::Dowolnie},
        {"śmieci na końcu", konto("") + "x", Szybki::Odrzuca},
        {"drugi obiekt", konto("") + "{}", Szybki::Odrzuca},
        {"apostrofy", R"({'status':'OK'})", Szybki::Odrzuca},
        {"klucz bez cudzysłowu", R"({status:"OK"})", Szybki::Odrzuca},
        {"brak dwukropka", R"({"status" "OK"})", Szybki::Odrzuca},
        {"ucieczka nieznana", konto(R"({"name":"a\x"})"), Szybki::Zostawia},
        {"zła \\u", konto(R"({"name":"a\u12"})"), Szybki::Odrzuca},
        {"literał z błędem", konto(R"({"name":nul})"), Szybki::Odrzuca},
        {"literał z ogonem", konto(R"({"name":nullx})"), Szybki::Odrzuca},
        {"strona HTML", "<html><body>Zaloguj się</body></html>", Szybki::Odrzuca},
        {"bajt zerowy", QByteArray(R"({"status":"OK"})") + QByteArray(1, '\0'), Szybki::Dowolnie},
        {"głębokie zagnieżdżenie", konto(R"({"name":"a","x":)" + QByteArray(300, '[') +
                                         QByteArray(300, ']') + "}"),
         Szybki::Dowolnie},
        {"zbyt głębokie", konto(R"({"name":"a","x":)" + QByteArray(5000, '[') +
                                QByteArray(5000, ']') + "}"),
         Szybki::Dowolnie},
    };
    for (const auto& p : przypadki)
        Porownaj(p.tresc, p.szybki, p.nazwa);
}

// Long strings are looked through many bytes at a time: each byte that ends a plain run (an
// escape, a quote, a control character, DEL, a byte from 0x80) is put at every position around
// those steps, and the reply is cut inside the run.
TEST(OdpowiedzKonta, ZnakiSpecjalneWKazdymMiejscuDlugiegoNapisu) {
    const struct {
        const char* nazwa;
        QByteArray znak;
        Szybki szybki;
    } znaki[] = {
        {"ucieczka", "\\/", Szybki::Czyta},       {"cudzysłów", "\\\"", Szybki::Czyta},
        {"\\u", "\\u0041", Szybki::Czyta},       {"UTF-8", "ż", Szybki::Czyta},
        {"sterujący", "\x1f", Szybki::Dowolnie}, {"DEL", "\x7f", Szybki::Dowolnie},
        {"bajt 0x80", "\x80", Szybki::Dowolnie},  {"spacja i tylda", " ~", Szybki::Czyta},
    };
    for (const auto& z : znaki)
        for (int miejsce = 0; miejsce <= 50; ++miejsce) {
            const QByteArray nazwa = QByteArray(miejsce, 'n') + z.znak + QByteArray(40, 'k');
            const QByteArray tresc = R"({"status":"OK","account":{"items":[{"name":")" + nazwa +
                                     R"(","modifytime":")" + nazwa + R"("},{"name":"a"}]}})";
            Porownaj(tresc, z.szybki, z.nazwa + std::string(" w ") + std::to_string(miejsce));
            // Cut inside the string: no end quote to be found.
            Porownaj(tresc.left(tresc.indexOf(nazwa) + miejsce + 20), Szybki::Odrzuca,
                     z.nazwa + std::string(" ucięte w ") + std::to_string(miejsce));
        }
}

// Many items in a mixed order, names repeated, with and without escapes that decode to the
// same name, in the order of bytes and of characters outside ASCII: the first of a name stays.
TEST(OdpowiedzKonta, WieleElementowWKolejnosciIPierwszyZNazw) {
    std::mt19937 los(11);
    const char* const czesci[] = {"0", "00", "a", "A", "TSS#", "\\/", "/", "~", " ", "\\u0041"};
    // 20 000 items: a list large enough to be sorted in two halves, with names repeated across
    // them.
    for (const auto& [liczba, zPozaAscii] :
         {std::pair{3000, false}, std::pair{3000, true}, std::pair{20000, false}}) {
        QByteArray elementy;
        for (int i = 0; i < liczba; ++i) {
            QByteArray nazwa;
            for (int n = 1 + int(los() % 4); n > 0; --n)
                nazwa += czesci[los() % std::size(czesci)];
            if (zPozaAscii && i % 100 == 7)
                nazwa += "ż";
            if (i > 0)
                elementy += ',';
            elementy += R"({"name":")" + nazwa + R"(","size":")" + QByteArray::number(i) +
                        R"(","modifytime":"t)" + QByteArray::number(i) + R"("})";
        }
        Porownaj(R"({"status":"OK","account":{"items":[)" + elementy + "]}}", Szybki::Czyta,
                 (zPozaAscii ? "poza ASCII " : "ASCII ") + std::to_string(liczba));
    }
}

// An account read again takes the nodes and names of the one before: whatever the two held (fewer
// or more items, longer or shorter names, names outside ASCII, a name still held elsewhere, names
// kept, gone and come), the map is the one a first reading makes, and the texts held elsewhere
// stay as they were.
TEST(OdpowiedzKonta, KontoCzytaneZnowuJestJakCzytanePierwszyRaz) {
    const auto odpowiedz = [](int liczba, const char* przedrostek, const char* dopisek) {
        QByteArray elementy;
        for (int i = 0; i < liczba; ++i) {
            if (i > 0)
                elementy += ',';
            elementy += R"({"name":")" + QByteArray(przedrostek) +
                        QByteArray::number(i * 7919 % liczba) + dopisek + R"(","size":")" +
                        QByteArray::number(i) + R"(","modifytime":")" + przedrostek +
                        QByteArray::number(i) + R"("})";
        }
        return R"({"status":"OK","account":{"items":[)" + elementy + "]}}";
    };
    const QByteArray kolejne[] = {
        odpowiedz(50, "krotka", ""), odpowiedz(50, "nazwa znacznie dluzsza niz poprzednie ", ""),
        odpowiedz(30, "x", ""),      odpowiedz(9000, "0000000000", "#TSS"),
        odpowiedz(9000, "zz", ""),   odpowiedz(40, "ż", ""),
        odpowiedz(40, "z\\/", ""),   odpowiedz(40, "bardzo dluga nazwa i czas ", ""),
        odpowiedz(20, "a", ""),      odpowiedz(0, "", ""),
        odpowiedz(25, "b", ""),
        // Names kept, gone and come between readings, with other values for the same name.
        odpowiedz(50, "b", ""),      odpowiedz(50, "b", ""),
        odpowiedz(10, "b", ""),      odpowiedz(9000, "0000000000", "#TSS"),
        odpowiedz(8000, "0000000000", "#TSS"), odpowiedz(9000, "0000000000", "#TSS"),
        odpowiedz(40, "ż", ""),      odpowiedz(45, "z", ""),
    };
    ListaPlikowSerwera lista;
    QStringList trzymane; // names of the last map held elsewhere, as the copies list holds them
    QStringList kopieTrzymanych;
    for (size_t k = 0; k < std::size(kolejne); ++k) {
        SCOPED_TRACE(k);
        Wynik wzor = Czytaj(kolejne[k], true);
        ASSERT_TRUE(wzor.poprawny);
        OdczytKonta odczyt;
        ASSERT_TRUE(CzytajOdpowiedzKonta(kolejne[k], odczyt));
        ListaPlikowSerwera stare;
        stare.swap(lista);
        UlozPozycjeKonta(odczyt, lista, &stare);
        Wynik wynik;
        wynik.odczyt = std::move(odczyt);
        wynik.lista = lista;
        EXPECT_EQ(Opis(wynik), Opis(wzor));
        EXPECT_EQ(trzymane, kopieTrzymanych);
        trzymane.clear();
        kopieTrzymanych.clear();
        int i = 0;
        for (const auto& para : lista)
            if (i++ % 3 == 0) {
                trzymane << para.first;
                kopieTrzymanych << QString(para.first.constData(), para.first.size());
            }
    }
}

} // namespace
