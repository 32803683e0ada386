/*
 * Checks the about dialog: the title, description and logo of each edition, the link to the shop
 * page and a missing logo file. The fixture builds a program folder with its own logos and points
 * the globals at it, since the dialog takes its texts and paths from there. Each test registers a
 * handler before running the dialog; the handler inspects the form while it is shown and then
 * closes it.
 */
#include "mainwindow/TOProgramie.h"

#include "fakes/PowlokaTestowa.h"
#include "fakes_gui/WykonawcaDialogowTestowy.h"
#include "model/Zmienneglobalne.h"
#include "platform/gui/Dialogi.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// One edition and what its dialog must show. The size stands for the logo file: 20 x 50 is
// logo_ge.png and 40 x 30 is logo.png.
struct Edycja {
    const char* kod;
    const char* tytul;
    QSize logo;
    const char* fragmentOpisu;
};
// Test names in ctest carry the case's name, not its bytes.
void PrintTo(const Edycja& p, std::ostream* os) {
    *os << p.kod;
}

class TOProgramieEdycja : public ::testing::TestWithParam<Edycja> {
protected:
    void SetUp() override {
        // The globals are cleared before they are set and again in TearDown, so no value passes
        // from one test to the next.
        ResetujZmienneGlobalne();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("IMG")));
        // The two logos differ in size, so the test can tell which one is shown.
        ASSERT_TRUE(logo(QSize(40, 30)).save(folder.filePath(QStringLiteral("IMG/logo.png"))));
        ASSERT_TRUE(logo(QSize(20, 50)).save(folder.filePath(QStringLiteral("IMG/logo_ge.png"))));
        // The folder's path ends with a slash, as in the case with the missing logo.
        gFolderProgramu = folder.path() + QLatin1Char('/');
        gWersjaProgramu = QStringLiteral("2.4.0.0");
        gAdresSklepu = QStringLiteral("https://example.pl/kategoria-produktu/kolekcjonerstwo/");
    }
    void TearDown() override { ResetujZmienneGlobalne(); }

    static QImage logo(QSize rozmiar) {
        QImage obraz(rozmiar, QImage::Format_RGB32);
        obraz.fill(Qt::darkCyan);
        return obraz;
    }

    // A new folder for each test, removed with its logos when the fixture is destroyed.
    QTemporaryDir folder;
};
} // namespace

TEST_P(TOProgramieEdycja, ShowsTheEditionsTitleDescriptionAndLogo) {
    // The edition and title are set before the form is created, so they are in place whether it
    // reads them in its constructor or on showing.
    gKodEdycji = QString::fromLatin1(GetParam().kod);
    gTytulProgramu = QString::fromUtf8(GetParam().tytul);
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("TOProgramie"), [](QDialog& dialog) {
        auto& forma = static_cast<TOProgramie&>(dialog);
        EXPECT_EQ(forma.windowTitle(), QString::fromUtf8(GetParam().tytul) + " v. 2.4.0.0");
        EXPECT_EQ(forma.LabelTytul->text(), QString::fromUtf8(GetParam().tytul));
        EXPECT_TRUE(forma.LabelOpis->text().contains(QString::fromUtf8(GetParam().fragmentOpisu)))
            << forma.LabelOpis->text().toStdString();
        EXPECT_EQ(forma.ImageLOGO->pixmap().size(), GetParam().logo);
        EXPECT_TRUE(forma.Label1->text().contains(gAdresSklepu));
        // The button closes the dialog as accepted. The handler returns Rejected on purpose:
        // Accepted below can then only come from the button.
        EXPECT_TRUE(Kliknij(dialog, QStringLiteral("Button1")));
        return int(QDialog::Rejected);
    });
    TOProgramie forma;
    EXPECT_EQ(WykonajDialog(forma), QDialog::Accepted);
}

// The code names each case because test names may hold only letters, digits and underscores, which
// rules out a title such as "Tessaro [Monety]".
INSTANTIATE_TEST_SUITE_P(
    Edycje, TOProgramieEdycja,
    ::testing::Values(Edycja{"GE", "Lumira", QSize(20, 50), "pamiątek rodzinnych"},
                      Edycja{"TS", "Tessaro", QSize(40, 30), "prywatnych kolekcji"},
                      Edycja{"TA", "Tessaro [Monety]", QSize(40, 30), "prywatnych kolekcji"}),
    [](const auto& info) { return std::string(info.param.kod); });

// A plain test on the same fixture: it has no parameter, so GetParam must not be called here and
// the title is set directly.
TEST_F(TOProgramieEdycja, TheLinkOpensTheMakersPageThroughTheShell) {
    gTytulProgramu = QStringLiteral("Tessaro");
    // Stands in for the system shell and records the addresses, so no browser opens during the
    // test.
    ZainstalowanaPowlokaTestowa powloka;
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("TOProgramie"), [](QDialog& dialog) {
        QLabel* link = Kontrolka<QLabel>(dialog, QStringLiteral("Label1"));
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        // The address is the label's only text: a click at its left end is on the link.
        QTest::mouseClick(link, Qt::LeftButton, {},
                          QPoint(link->contentsRect().left() + 5, link->height() / 2));
        return int(QDialog::Accepted);
    });
    TOProgramie forma;
    WykonajDialog(forma);
    // Exactly one address is expected: a single click must not open the page twice.
    EXPECT_EQ(powloka->otwarte, QStringList{gAdresSklepu});
}

TEST_F(TOProgramieEdycja, AMissingLogoLeavesThePlaceEmpty) {
    // This folder does not exist, so no logo can be loaded; the dialog must still open, with a
    // null pixmap.
    gFolderProgramu = folder.path() + QStringLiteral("/brak/");
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("TOProgramie"), [](QDialog& dialog) {
        EXPECT_TRUE(static_cast<TOProgramie&>(dialog).ImageLOGO->pixmap().isNull());
        return int(QDialog::Accepted);
    });
    TOProgramie forma;
    WykonajDialog(forma);
}
