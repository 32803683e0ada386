// Pictures of the scan window over SANE's test backend, for a person to look at: written only
// when TESSARO_ZRZUTY names a folder (run under xvfb-run for real fonts and style).
#include "TestEdytora.h"
#include "editing/TFormSkanuj.h"
#include "editing/TFormWyborSkanera.h"
#include "fakes/PlikiTestowe.h"
#include "platform/Skaner.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

TEST_F(TestEdytora, ZrzutySkanowania) {
    const QString folder = qEnvironmentVariable("TESSARO_ZRZUTY");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_ZRZUTY nie wskazuje folderu";
    // SANE gets a configuration folder of its own whose dll.conf names just the test backend, so
    // scanners attached to the machine play no part.
    QTemporaryDir konfiguracja;
    ZapiszBajty(konfiguracja.filePath(QStringLiteral("dll.conf")), "test\n");
    ZapiszBajty(konfiguracja.filePath(QStringLiteral("test.conf")),
                "number_of_devices 2\nmode Color\ndepth 8\ntest-picture \"Color pattern\"\n"
                "br_x 120.0\nbr_y 160.0\n");
    // The variable has to be set before the scanner is first used below, because SANE looks for
    // its configuration there.
    qputenv("SANE_CONFIG_DIR", konfiguracja.path().toLocal8Bit());
    UstawSkaner(nullptr);
    gFolderRaporty = katalog.filePath(QStringLiteral("Raporty/"));
    auto zapisz = [&](QWidget& okno, const QString& nazwa) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(okno.grab().save(folder + QLatin1Char('/') + nazwa + QStringLiteral(".png")));
    };

    TFormSkanuj okno(forma.get());
    forma->UstawOknoSkanu(&okno);
    Otworz(DodajObiekt(ZbiorKazdegoRodzaju()->Code, QStringLiteral("Moneta 5 zł")));
    forma->resize(1000, 700);
    forma->BitBtn1->click();
    zapisz(okno, QStringLiteral("skan_1_pusty"));
    for (const char* rodzaj : {"zdjecie", "a4"}) {
        dialogi->Dodaj(QStringLiteral("TFormWyborSkanera"), [&](QDialog& d) {
            // Both passes use this file name, so the picture from the second one stays.
            zapisz(d, QStringLiteral("skan_0_wybor"));
            Kliknij(d, QStringLiteral("ButtonSkanuj"));
            // The button's click has already closed the dialog, so its own result is passed on
            // instead of a fixed one.
            return d.result();
        });
        okno.Button3->click();
        zapisz(okno, QStringLiteral("skan_2_zeskanowany_") + QString::fromLatin1(rodzaj));
        okno.findChild<QPushButton*>(QStringLiteral("SpeedButtonPrawo"))->click();
        zapisz(okno, QStringLiteral("skan_3_obrocony_") + QString::fromLatin1(rodzaj));
        okno.AdvEditNazwaDookumentu->setText(QStringLiteral("Skan ") + QString::fromLatin1(rodzaj));
        // The A4 portrait choice is made in the second pass alone; the first keeps the window's
        // default.
        if (QByteArray(rodzaj) == "a4")
            okno.DokumentJakoA4Pionowo->setChecked(true);
        okno.SpeedButtonZatwierdz->click();
        // Opens the scan window again for the next pass. After the last pass it is left open,
        // hence the close() after the loop.
        forma->BitBtn1->click();
    }
    // Any message shown during the two scans fails the test, with its text in the output.
    EXPECT_TRUE(interakcja->komunikaty.isEmpty())
        << interakcja->komunikaty.join(u'|').toStdString();
    okno.close();
    zapisz(*forma, QStringLiteral("skan_4_edytor_zdjecia"));
    forma->PageControl1->setCurrentWidget(forma->TabSheetDokumenty);
    zapisz(*forma, QStringLiteral("skan_5_edytor_dokumenty"));
    // The row keeps the document's full path in a column of its own; that file is the PDF made
    // from the A4 pass.
    const QString pdf =
        forma->ListViewPlikiDodatkowe->topLevelItem(0)->text(TFormDMonety::KolumnaPelnaSciezka);
    // QFile::copy does not overwrite, so the target folder must not already hold skan_6.pdf from
    // an earlier run.
    EXPECT_TRUE(QFile::copy(pdf, folder + QStringLiteral("/skan_6.pdf")));
    // The variable belongs to the whole process and its folder disappears with this test, so later
    // tests must not see it.
    qunsetenv("SANE_CONFIG_DIR");
}
