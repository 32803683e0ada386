#include "model/Baza.h"
#include "model/ModulItem.h"
#include "model/Zmienneglobalne.h"
#include "reports/EdytorZestawow.h"
#include "reports/TFormRaportListaObiektow.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The set editor as the report dialog sees it: records how it was opened and ends on the set
// the test names.
class EdytorTestowy : public EdytorZestawow {
public:
    void OtworzZestawyAtrybutow(std::uint8_t tryb, KWModulItem* modul, const QString& nazwa,
                                int) override {
        otwarcia.push_back({tryb, modul, nazwa});
    }
    bool UtworzZestawAtrybutow(KWModulItem*, const QString&) override { return true; }
    int PokazEdytorZestawow() override { return ++pokazania; }
    QString ZestawPoZamknieciu() const override { return koncowy; }

    struct Otwarcie {
        int tryb;
        KWModulItem* modul;
        QString nazwa;
    };
    std::vector<Otwarcie> otwarcia;
    int pokazania = 0;
    QString koncowy = QStringLiteral("Katalog");
};

class EdytorZestawowRaportu : public ::testing::Test {
protected:
    void SetUp() override {
        ResetujZmienneGlobalne();
        modul = gBaza->DodajModul(std::make_unique<KWModulItem>(
            QStringLiteral("Monety"), QStringLiteral("Moneta"), QStringLiteral("MON")));
    }
    void TearDown() override { ResetujZmienneGlobalne(); }
    KWModulItem* modul = nullptr;
};

TEST_F(EdytorZestawowRaportu, EditOpensTheSetsOfTheReportsTypeAndGivesTheSetItEndedOn) {
    TFormRaportListaObiektow raport;
    EdytorTestowy edytor;
    raport.OtworzRaport(false, QString(), QStringLiteral("MON"));
    // Without an editor there is nothing to change.
    EXPECT_EQ(raport.EdytujZestawy(QStringLiteral("Podgląd")), QStringLiteral("Podgląd"));

    raport.UstawEdytorZestawow(&edytor);
    EXPECT_EQ(raport.EdytujZestawy(QStringLiteral("Podgląd")), QStringLiteral("Katalog"));
    ASSERT_EQ(edytor.otwarcia.size(), 1u);
    EXPECT_EQ(edytor.otwarcia[0].tryb, 0);
    EXPECT_EQ(edytor.otwarcia[0].modul, modul);
    EXPECT_EQ(edytor.otwarcia[0].nazwa, QStringLiteral("Podgląd"));
    EXPECT_EQ(edytor.pokazania, 1);

    // A dialog opened for no type of its own has no sets to edit.
    raport.OtworzRaport(false, QString(), QStringLiteral("XYZ"));
    EXPECT_EQ(raport.EdytujZestawy(QStringLiteral("*")), QStringLiteral("*"));
    EXPECT_EQ(edytor.pokazania, 1);
}

} // namespace
