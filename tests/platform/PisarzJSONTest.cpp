#include "platform/PisarzJSON.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

TEST(PisarzJSON, KeepsTheOrderOfTheCallsAndWritesNoWhiteSpace) {
    PisarzJSON json;
    json.PoczatekTablicy();
    json.PoczatekObiektu();
    json.Pole(QStringLiteral("Z"), 1);
    json.Pole(QStringLiteral("A"), QStringLiteral("x"));
    json.Nazwa(QStringLiteral("lista"));
    json.PoczatekTablicy();
    json.Liczba(-5);
    json.Tekst(QString());
    json.PoczatekObiektu();
    json.KoniecObiektu();
    json.KoniecTablicy();
    json.Pole(QStringLiteral("duza"), Q_INT64_C(9007199254740993));
    json.KoniecObiektu();
    json.PoczatekTablicy();
    json.KoniecTablicy();
    json.KoniecTablicy();
    EXPECT_EQ(json.Wynik(),
              QByteArray("[{\"Z\":1,\"A\":\"x\",\"lista\":[-5,\"\",{}],\"duza\":9007199254740993},"
                         "[]]"));
}

struct PrzypadekTekstu {
    QString tekst;
    QByteArray zapis;
};

class TekstyJSON : public ::testing::TestWithParam<PrzypadekTekstu> {};

TEST_P(TekstyJSON, EscapesAsTheStandardAsksAndReadsBack) {
    PisarzJSON json;
    json.PoczatekObiektu();
    json.Pole(GetParam().tekst, GetParam().tekst);
    json.KoniecObiektu();
    const QByteArray oczekiwany = "{" + GetParam().zapis + ":" + GetParam().zapis + "}";
    EXPECT_EQ(json.Wynik(), oczekiwany);
    // Any JSON reader gets the text back.
    const QJsonObject o = QJsonDocument::fromJson(json.Wynik()).object();
    EXPECT_EQ(o.value(GetParam().tekst).toString(), GetParam().tekst);
}

INSTANTIATE_TEST_SUITE_P(
    Teksty, TekstyJSON,
    ::testing::Values(
        PrzypadekTekstu{QStringLiteral("zwykły"), "\"zwyk\xc5\x82y\""},
        PrzypadekTekstu{QStringLiteral("a\"b\\c"), "\"a\\\"b\\\\c\""},
        PrzypadekTekstu{QStringLiteral("w1\r\nw2\t"), "\"w1\\u000d\\u000aw2\\u0009\""},
        PrzypadekTekstu{QString(QChar(0)) + QChar(0x1f) + QChar(0x7f), "\"\\u0000\\u001f\x7f\""},
        PrzypadekTekstu{QStringLiteral("/ € 😀"), "\"/ \xe2\x82\xac \xf0\x9f\x98\x80\""},
        PrzypadekTekstu{QString(), "\"\""},
        PrzypadekTekstu{QStringLiteral("\"ż\\"), "\"\\\"\xc5\xbc\\\\\""},
        PrzypadekTekstu{QStringLiteral("\n\n"), "\"\\u000a\\u000a\""}));
