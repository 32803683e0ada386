#include "model/Utilfunction.h"

#include "TestModelu.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

TEST(NowyGuid, BracesOrNotAndNeverTheSame) {
    const QString zNawiasami = NowyGuid(false);
    const QString bez = NowyGuid(true);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"))
                    .match(zNawiasami)
                    .hasMatch())
        << zNawiasami.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"))
                    .match(bez)
                    .hasMatch())
        << bez.toStdString();
    QSet<QString> widziane;
    for (int i = 0; i < 1000; ++i)
        widziane.insert(NowyGuid(true));
    EXPECT_EQ(widziane.size(), 1000);
}

TEST(NazwyPlikow, UnsafeCharactersBecomeUnderscores) {
    EXPECT_EQ(BezpiecznaNazwaPliku(QStringLiteral("a:b?")), QStringLiteral("a_b_"));
    EXPECT_EQ(BezpiecznaNazwaPliku(QStringLiteral("*")), QStringLiteral("_"));
    EXPECT_EQ(BezpiecznaNazwaPliku(QStringLiteral("../x\\y|z\"<>")), QStringLiteral(".._x_y_z___"));
    EXPECT_EQ(BezpiecznaNazwaPliku(QStringLiteral("Monety #1.xml")), QStringLiteral("Monety #1.xml"));
    // Control characters: a line break in a code must not make a name of several lines.
    EXPECT_EQ(BezpiecznaNazwaPliku(QStringLiteral("a\nb\rc\td\x01" "e\x7F")),
              QStringLiteral("a_b_c_d_e_"));
    EXPECT_EQ(BezpiecznaNazwaPliku(QString::fromUtf8("\xC2\x85z\xE2\x80\xA8\xE2\x80\xA9ż")),
              QString::fromUtf8("_z__ż"));

    EXPECT_EQ(OczyscNazwePliku(QStringLiteral(" Album."), true), QStringLiteral("album_"));
    EXPECT_EQ(OczyscNazwePliku(QStringLiteral("\tA&B's #2 \n"), false), QStringLiteral("A_B_s _2"));

    struct {
        const char* tekst;
        bool maleLitery;
        bool poprawna;
    } const przypadki[] = {
        {"album", true, true},     {"Album", true, false},   {"Album", false, true},
        {"album#1", true, false},  {" album", true, false},  {"album.", false, false},
        {"zażółć", true, true},    {"ZAŻÓŁĆ", true, false},  {"", true, true},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PoprawnaNazwaPliku(QString::fromUtf8(p.tekst), p.maleLitery), p.poprawna)
            << p.tekst;
}

TEST(PolaczZSeparatorem, EmptyPartsAddNoSeparator) {
    const QString sep = QStringLiteral(", ");
    struct {
        const char* pierwszy;
        const char* drugi;
        const char* wynik;
    } const przypadki[] = {
        {"  ", "b", "b"},  {"a ", "", "a "},  {" a ", "b", "a, b"},
        {"", "", ""},      {"a", " b ", "a,  b "},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PolaczZSeparatorem(QString::fromUtf8(p.pierwszy), QString::fromUtf8(p.drugi), sep),
                  QString::fromUtf8(p.wynik))
            << p.pierwszy << "|" << p.drugi;
}

TEST(DataCzesciowaNaDzien, PartialDatesCountFromTheirFirstDay) {
    EXPECT_EQ(DataCzesciowaNaDzien(QStringLiteral("30-12-1899")), 0);
    EXPECT_EQ(DataCzesciowaNaDzien(QStringLiteral("01-01-1900")), 2);
    EXPECT_EQ(DataCzesciowaNaDzien(QStringLiteral("29-12-1899")), -1);
    EXPECT_EQ(DataCzesciowaNaDzien(QStringLiteral("01-01-2000")), 36526);
    EXPECT_EQ(DataCzesciowaNaDzien(QStringLiteral("2000")),
              DataCzesciowaNaDzien(QStringLiteral("01-01-2000")));
    EXPECT_EQ(DataCzesciowaNaDzien(QStringLiteral("02-2000")),
              DataCzesciowaNaDzien(QStringLiteral("01-02-2000")));
    EXPECT_LT(DataCzesciowaNaDzien(QStringLiteral("2000")),
              DataCzesciowaNaDzien(QStringLiteral("15-01-2000")));

    for (const char* zla : {"31-02-2000", "12345", "", "abcd", "13-2000", "00-01-2000",
                            "2000-01-01", "1-2-2000", "01.02.2000", "-1-2000", "0000"}) {
        EXPECT_EQ(DataCzesciowaNaDzien(QString::fromLatin1(zla)), BrakDnia) << zla;
    }
    EXPECT_FALSE(PoprawnyDzien(BrakDnia));
    EXPECT_TRUE(PoprawnyDzien(0));
}

TEST(TekstNaHTML, LineBreaksAndBlanksAndNothingBecomesMarkup) {
    struct {
        const char* tekst;
        const char* html;
    } const przypadki[] = {
        {"a\r\nb", "a<BR>b"},
        {"a\nb", "a<BR>b"},
        {"a    b", "a&nbsp;&nbsp;b"},
        {"a   b", "a&nbsp; b"},
        {"<1 g", "&lt;1 g"},
        {"A&B", "A&amp;B"},
        {"\"x\" > y", "&quot;x&quot; &gt; y"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TekstNaHTML(QString::fromUtf8(p.tekst)), QString::fromUtf8(p.html)) << p.tekst;
}

TEST(PodzielPola, QuotesSeparatorsAndEmptyFields) {
    struct {
        const char* linia;
        char separator;
        QStringList pola;
    } const przypadki[] = {
        {"a;\"b;c\";\"d\"\"e\"", ';', {"a", "b;c", "d\"e"}},
        {"a;b;", ';', {"a", "b", ""}},
        {"a;;b", ';', {"a", "", "b"}},
        {"", ';', {""}},
        {"ab\"c;d\"\"e", ';', {"abc", "d\"e"}},
        {"  x,y \t", ',', {"x", "y"}},
        {"\"a,b\",c", ',', {"a,b", "c"}},
        {"\"niedomknięty;x", ';', {"niedomknięty;x"}},
    };
    for (const auto& p : przypadki) {
        QStringList pola{QStringLiteral("stare")};
        PodzielPola(QString::fromUtf8(p.linia), QLatin1Char(p.separator), pola);
        EXPECT_EQ(pola, p.pola) << p.linia;
    }
}

TEST(WielkaPierwszaLitera, PolishLetters) {
    EXPECT_EQ(WielkaPierwszaLitera(QStringLiteral("łódź"), true), QStringLiteral("Łódź"));
    EXPECT_EQ(WielkaPierwszaLitera(QStringLiteral("łódź"), false), QStringLiteral("łódź"));
    EXPECT_EQ(WielkaPierwszaLitera(QString(), true), QString());
    EXPECT_EQ(WielkaPierwszaLitera(QStringLiteral("żółw i"), true), QStringLiteral("Żółw i"));
}

TEST(CzySciezkaURL, OnlyTheFourSchemes) {
    for (const char* tak : {"https://x.pl/a", "Ftp://host/f", "HTTP://A", "ftps://x", "http://"})
        EXPECT_TRUE(CzySciezkaURL(QString::fromLatin1(tak))) << tak;
    for (const char* nie : {"www.example.com", "jan@example.com", "/home/jan/plik.jpg",
                            "#{ABC}.jpg", "mailto:jan@example.com", " http://x", "file:///x"})
        EXPECT_FALSE(CzySciezkaURL(QString::fromLatin1(nie))) << nie;
}

TEST(RozmiarPliku, KilobytesAndTheTwoHalves) {
    QTemporaryDir katalog;
    quint32 wysoki = 7;
    quint32 niski = 7;
    EXPECT_EQ(RozmiarPlikuWKilobajtach(katalog.filePath(QStringLiteral("brak")), wysoki, niski), 0.0);
    EXPECT_EQ(wysoki, 0u);
    EXPECT_EQ(niski, 0u);
    EXPECT_EQ(RozmiarPlikuWKilobajtach(katalog.path(), wysoki, niski), 0.0); // a folder

    QFile maly(katalog.filePath(QStringLiteral("maly")));
    ASSERT_TRUE(maly.open(QIODevice::WriteOnly));
    maly.write(QByteArray(2048, 'x'));
    maly.close();
    EXPECT_EQ(RozmiarPlikuWKilobajtach(maly.fileName(), wysoki, niski), 2.0);
    EXPECT_EQ(niski, 2048u);
    EXPECT_DOUBLE_EQ(RozmiarPlikuWMegabajtach(maly.fileName()), 2.0 / 1024.0);

    // A sparse file: no 5 GiB of disk needed.
    QFile duzy(katalog.filePath(QStringLiteral("duzy")));
    ASSERT_TRUE(duzy.open(QIODevice::WriteOnly));
    if (!duzy.resize(qint64(5) << 30))
        GTEST_SKIP() << "the file system cannot hold a sparse 5 GiB file";
    duzy.close();
    EXPECT_EQ(RozmiarPlikuWKilobajtach(duzy.fileName(), wysoki, niski), 5242880.0);
    EXPECT_EQ(wysoki, 1u);
    EXPECT_EQ(niski, 1u << 30);
    EXPECT_EQ(RozmiarPlikuWMegabajtach(duzy.fileName()), 5120.0);
}

TEST(EdycjaZPowiazaniemOsob, NoEditionOffersIt) {
    for (const char* kod : {"GE", "FU", "CZ", "LH", "RV", "WY", ""}) {
        gKodEdycji = QString::fromLatin1(kod);
        EXPECT_FALSE(EdycjaZPowiazaniemOsob()) << kod;
    }
    gKodEdycji.clear();
}
