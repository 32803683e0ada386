/*
 * Runs the Qt message, question, colour and file dialogs with a scripted executor in the user's
 * place. A handler is added under the Qt class name of the dialog it expects, which is what its
 * static_cast relies on; it checks what the user would see, acts on the dialog, and the test then
 * checks what the call gave back. The conversions between QColor and the program's integer colours
 * are checked directly.
 */
#include "platform/gui/InterakcjaQt.h"

#include "fakes_gui/WykonawcaDialogowTestowy.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

TEST(InterakcjaQt, AMessageIsAnInformationBoxWithTheProgramsTitleAndOk) {
    // The title is shared by the whole program, so the old one is kept and put back at the end for
    // the tests that follow.
    const QString dawnyTytul = TytulKomunikatow();
    UstawTytulKomunikatow(QStringLiteral("Tessaro Monety"));
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("QMessageBox"), [](QDialog& dialog) {
        auto& okno = static_cast<QMessageBox&>(dialog);
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Tessaro Monety"));
        // The angle brackets must reach the box as they were given, neither escaped nor cut out.
        EXPECT_EQ(okno.text(), QStringLiteral("Zapisano <3> pozycje"));
        EXPECT_EQ(okno.textFormat(), Qt::AutoText);
        EXPECT_EQ(okno.icon(), QMessageBox::Information);
        EXPECT_EQ(okno.standardButtons(), QMessageBox::Ok);
        okno.button(QMessageBox::Ok)->click();
        return QDialog::Rejected;
    });
    InterakcjaQt().PokazKomunikat(QStringLiteral("Zapisano <3> pozycje"));
    EXPECT_EQ(wykonawca->pokazane, QStringList{QStringLiteral("QMessageBox")});
    UstawTytulKomunikatow(dawnyTytul);
}

namespace {
// One act of the user on the box and the answer it must lead to. opis also becomes part of the
// test's name, so it must be unique and fit for a gtest name, without spaces or punctuation.
struct PrzypadekPytania {
    const char* opis;
    std::function<void(QMessageBox&)> uzytkownik;
    OdpowiedzTNA odpowiedz;
};
// Test names in ctest carry the case's name, not its bytes.
void PrintTo(const PrzypadekPytania& p, std::ostream* os) {
    *os << p.opis;
}
} // namespace

class InterakcjaQtPytanie : public ::testing::TestWithParam<PrzypadekPytania> {};

TEST_P(InterakcjaQtPytanie, TheButtonPressedIsTheAnswer) {
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("QMessageBox"), [](QDialog& dialog) {
        auto& okno = static_cast<QMessageBox&>(dialog);
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Uwaga"));
        EXPECT_EQ(okno.text(), QStringLiteral("Zapisać zmiany?"));
        EXPECT_EQ(okno.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        GetParam().uzytkownik(okno);
        return QDialog::Accepted; // what exec() returned must not matter
    });
    EXPECT_EQ(InterakcjaQt().PytanieTakNieAnuluj(QStringLiteral("Uwaga"),
                                                 QStringLiteral("Zapisać zmiany?")),
              GetParam().odpowiedz);
}

// Only a click on Yes or No counts as Tak or Nie. Closing the window and Escape both end at the
// box's escape button, Cancel, and in the last case no button is clicked at all; each of these
// must give Anuluj, although the handler returns Accepted.
INSTANTIATE_TEST_SUITE_P(
    Przyciski, InterakcjaQtPytanie,
    ::testing::Values(
        PrzypadekPytania{"Tak", [](QMessageBox& o) { o.button(QMessageBox::Yes)->click(); },
                         OdpowiedzTNA::Tak},
        PrzypadekPytania{"Nie", [](QMessageBox& o) { o.button(QMessageBox::No)->click(); },
                         OdpowiedzTNA::Nie},
        PrzypadekPytania{"Anuluj", [](QMessageBox& o) { o.button(QMessageBox::Cancel)->click(); },
                         OdpowiedzTNA::Anuluj},
        PrzypadekPytania{"ZamkniecieOkna", [](QMessageBox& o) { o.close(); }, OdpowiedzTNA::Anuluj},
        PrzypadekPytania{"Escape", [](QMessageBox& o) { QTest::keyClick(&o, Qt::Key_Escape); },
                         OdpowiedzTNA::Anuluj},
        PrzypadekPytania{"NicNieNacisnieto", [](QMessageBox&) {}, OdpowiedzTNA::Anuluj}),
    [](const auto& info) { return std::string(info.param.opis); });

TEST(InterakcjaQt, TheBoxBelongsToTheActiveWindow) {
    QWidget okno;
    okno.show();
    okno.activateWindow();
    // The window system grants activation some time after the request. Without this wait there
    // might be no active window yet, and the check of the parent would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("QMessageBox"), [&okno](QDialog& dialog) {
        EXPECT_EQ(dialog.parentWidget(), &okno);
        return QDialog::Accepted;
    });
    InterakcjaQt().PokazKomunikat(QStringLiteral("Gotowe"));
}

TEST(InterakcjaQt, TheColourDialogWorksInTheProgramsByteOrder) {
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("QColorDialog"), [](QDialog& dialog) {
        auto& okno = static_cast<QColorDialog&>(dialog);
        // The starting colour 0x00336699 is read from its low byte up: red 0x99, green 0x66, blue
        // 0x33.
        EXPECT_EQ(okno.currentColor(), QColor(0x99, 0x66, 0x33));
        okno.setCurrentColor(QColor(0x12, 0x34, 0x56));
        return QDialog::Accepted;
    });
    // The second user picks white but cancels, so the call must return false and leave kolor as
    // the first choice set it.
    wykonawca->Dodaj(QStringLiteral("QColorDialog"), [](QDialog& dialog) {
        static_cast<QColorDialog&>(dialog).setCurrentColor(Qt::white);
        return QDialog::Rejected;
    });
    int kolor = 0x00336699;
    EXPECT_TRUE(InterakcjaQt().WybierzKolor(kolor));
    // Red 0x12 goes into the low byte, green 0x34 into the next and blue 0x56 into the third.
    EXPECT_EQ(kolor, 0x00563412);
    EXPECT_FALSE(InterakcjaQt().WybierzKolor(kolor));
    EXPECT_EQ(kolor, 0x00563412);
}

TEST(InterakcjaQt, ColoursConvertWithRedInTheLowByte) {
    struct Przypadek {
        int kolor;
        QColor qt;
    };
    // The pure colours show up swapped channels. In 0x00E1FFFF the low byte 0xFF is red, the next
    // 0xFF green and 0xE1 blue, a pale yellow that would turn pale blue if read the other way
    // round.
    for (const Przypadek& p :
         {Przypadek{0x000000FF, Qt::red}, Przypadek{0x0000FF00, Qt::green},
          Przypadek{0x00FF0000, Qt::blue}, Przypadek{0x00E1FFFF, QColor(0xFF, 0xFF, 0xE1)}}) {
        // QColor's equality compares the colour model as well as the values, so KolorQt has to
        // return an RGB colour.
        EXPECT_EQ(KolorQt(p.kolor), p.qt) << std::hex << p.kolor;
        EXPECT_EQ(KolorProgramu(p.qt), p.kolor) << std::hex << p.kolor;
    }
    // A system colour's mark is not part of the colour.
    EXPECT_EQ(KolorQt(static_cast<int>(0xFF00000FU)), QColor(0x0F, 0, 0));
    // Any colour model reads back as its RGB value.
    EXPECT_EQ(KolorProgramu(QColor::fromHsv(0, 255, 255)), 0x000000FF);
}

TEST(InterakcjaQt, AFilteredSaveDialogStartsWithTheFilterAskedAndReturnsTheOneChosen) {
    const QString filtry =
        QStringLiteral("Plik CSV [Windows 1250] (*.csv);;Plik CSV [UTF-8] (*.csv)");
    const QString folder = QDir::tempPath();
    // The index starts at 1 in both rounds: choosing 0 shows that it is written back, choosing 1
    // that it stays when the filter is not changed.
    for (const int wybrany : {0, 1}) {
        ZainstalowanyWykonawcaDialogowTestowy wykonawca;
        wykonawca->Dodaj(QStringLiteral("QFileDialog"), [&](QDialog& dialog) {
            auto& okno = static_cast<QFileDialog&>(dialog);
            EXPECT_EQ(okno.acceptMode(), QFileDialog::AcceptSave);
            // Filters are counted from zero in the list split at ";;", so index 1 asks for the
            // UTF-8 entry.
            EXPECT_EQ(okno.selectedNameFilter(), QStringLiteral("Plik CSV [UTF-8] (*.csv)"));
            // Both filters have the same *.csv mask, so the file name cannot tell which one was
            // chosen; only filtr carries that back.
            okno.selectNameFilter(okno.nameFilters().at(wybrany));
            okno.selectFile(folder + QStringLiteral("/lista"));
            return int(QDialog::Accepted);
        });
        int filtr = 1;
        const QString plik = InterakcjaQt().WybierzPlikZapisuZFiltrem(
            QStringLiteral("Zapisz"), folder + QStringLiteral("/lista"), filtry,
            QStringLiteral("csv"), filtr);
        EXPECT_EQ(filtr, wybrany);
        // The handler chose "lista" without an extension; the suffix passed to the call has to
        // complete it.
        EXPECT_EQ(QFileInfo(plik).fileName(), QStringLiteral("lista.csv"));
    }
    // Cancelled: no file, and the filter index as it was.
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("QFileDialog"),
                     [](QDialog&) { return int(QDialog::Rejected); });
    // Set to 1 and not 0, so that a cancelled dialog resetting the index would be noticed.
    int filtr = 1;
    EXPECT_TRUE(InterakcjaQt()
                    .WybierzPlikZapisuZFiltrem(QStringLiteral("Zapisz"), folder, filtry,
                                               QStringLiteral("csv"), filtr)
                    .isEmpty());
    EXPECT_EQ(filtr, 1);
}
