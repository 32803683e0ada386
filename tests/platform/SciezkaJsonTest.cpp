/*
 * Pins how a path of dotted keys and bracketed indices finds a value in a JSON document, read as
 * text by TekstJson or as an array length by RozmiarTablicyJson.
 */
#include "platform/SciezkaJson.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

TEST(SciezkaJsonTest, CzytaWartosciPoSciezce) {
    const QJsonValue json = QJsonDocument::fromJson(R"({
        "status": "OK", "n": 1024, "r": 12.5, "b": false, "nul": null,
        "a": {"items": [{"name": "x"}, {"name": "y", "t": [[1, 2], [3]]}]}})")
                                .object();
    // A path that leads nowhere gives empty text, as do null and a whole object. In
    // a.items[1].t[0][1], items[1] is "y", t[0] is [1, 2] and its element 1 is 2.
    const struct {
        const char* sciezka;
        const char* tekst;
    } przypadki[] = {
        {"status", "OK"},
        {"n", "1024"},
        {"r", "12.5"},
        {"b", "false"},
        {"nul", ""},
        {"brak", ""},
        {"a.items[1].name", "y"},
        {"a.items[0].name", "x"},
        {"a.items[2].name", ""},
        {"a.items[1].t[0][1]", "2"},
        {"a.items[-1].name", ""},
        {"a.items[x]", ""},
        {"status.x", ""},
        {"a", ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TekstJson(json, QString::fromLatin1(p.sciezka)), QString::fromLatin1(p.tekst))
            << p.sciezka;
    EXPECT_EQ(RozmiarTablicyJson(json, QStringLiteral("a.items")), 2);
    EXPECT_EQ(RozmiarTablicyJson(json, QStringLiteral("a.items[1].t[0]")), 2);
    EXPECT_EQ(RozmiarTablicyJson(json, QStringLiteral("status")), 0);
}

} // namespace
