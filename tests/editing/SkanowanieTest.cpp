// The scan window with a fake scanner, and the editor taking its picture as a photo or as an A4
// document.
#include "ObrazZRogiem.h"
#include "TestEdytora.h"
#include "editing/NarzedziaObrazu.h"
#include "editing/TFormSkanuj.h"
#include "editing/TFormWyborSkanera.h"
#include "fakes/LimitRozmiaruPliku.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/SkanerTestowy.h"
#include "model/Multimedia.h"

#include <QGroupBox>
#include <QImageReader>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <cstdlib>

namespace {

struct Wywolanie {
    QObject* wlasciciel;
    int tryb;
    bool operator==(const Wywolanie&) const = default;
};

} // namespace

class Skanowanie : public TestEdytora {
protected:
    void SetUp() override {
        TestEdytora::SetUp();
        gFolderRaporty = katalog.filePath(QStringLiteral("Raporty/"));
        skaner->obraz = ObrazZRogiem();
        okno = std::make_unique<TFormSkanuj>();
        okno->UstawOdbiorce(
            [this](QObject* w, int t) {
                wywolania << Wywolanie{w, t};
                return -1;
            },
            &wlasciciel, 1);
    }
    void TearDown() override {
        okno.reset();
        TestEdytora::TearDown();
    }

    // The user picks the first scanner at the resolution offered first, or cancels.
    void WybierzSkaner(bool skanuj = true) {
        dialogi->Dodaj(QStringLiteral("TFormWyborSkanera"), [this, skanuj](QDialog& d) {
            auto& wybor = static_cast<TFormWyborSkanera&>(d);
            dpiDomyslne = wybor.Rozdzielczosc();
            Kliknij(d, skanuj ? QStringLiteral("ButtonSkanuj") : QStringLiteral("ButtonAnuluj"));
            return d.result();
        });
    }
    void Skanuj(TFormSkanuj& o) {
        WybierzSkaner();
        o.Button3->click();
    }
    bool KontrolkiWidoczne(const TFormSkanuj& o) const {
        return o.AdvGroupBoxObrot->isVisibleTo(&o) && o.SpeedButtonZatwierdz->isVisibleTo(&o) &&
               o.AdvEditNazwaDookumentu->isVisibleTo(&o) &&
               o.DokumentJakoZdjecie->isVisibleTo(&o) && o.DokumentJakoA4Pionowo->isVisibleTo(&o);
    }
    QStringList PlikiTemp() const {
        return QDir(TFormSkanuj::FolderTymczasowy()).entryList(QDir::Files);
    }
    QPushButton* Przycisk(const QString& nazwa) const {
        return okno->findChild<QPushButton*>(nazwa);
    }

    ZainstalowanySkanerTestowy skaner;
    QObject wlasciciel;
    std::unique_ptr<TFormSkanuj> okno;
    QList<Wywolanie> wywolania;
    int dpiDomyslne = 0;
};

TEST_F(Skanowanie, AScanBecomesTheCurrentPictureAndBringsTheWindowBack) {
    EXPECT_FALSE(KontrolkiWidoczne(*okno));
    Skanuj(*okno);
    EXPECT_EQ(dpiDomyslne, 300);
    ASSERT_EQ(skaner->skany.size(), 1);
    EXPECT_EQ(skaner->skany[0].urzadzenie, QStringLiteral("test:0"));
    EXPECT_EQ(skaner->skany[0].dpi, 300);
    EXPECT_TRUE(interakcja->komunikaty.isEmpty())
        << interakcja->komunikaty.join(u'|').toStdString();
    EXPECT_TRUE(KontrolkiWidoczne(*okno));
    EXPECT_EQ(QSize(okno->Szerokosc, okno->Wysokosc), QSize(640, 480));
    EXPECT_TRUE(okno->BiezacyPlik.startsWith(TFormSkanuj::FolderTymczasowy()));
    EXPECT_TRUE(okno->BiezacyPlik.endsWith(QStringLiteral("}.jpeg")));
    EXPECT_EQ(QImageReader(okno->BiezacyPlik).format(), QByteArray("jpeg"));
    // The scanner's raw file is gone once the picture is made.
    EXPECT_EQ(PlikiTemp(), QStringList{QFileInfo(okno->BiezacyPlik).fileName()});
    EXPECT_EQ(wywolania, (QList<Wywolanie>{{nullptr, -1}}));

    // The preview shows the picture, not the empty frame.
    okno->resize(801, 535);
    const QImage podglad = okno->PaintBoxGlowneZdjecie->grab().toImage();
    bool czerwony = false;
    for (int y = 0; y < podglad.height() && !czerwony; y += 2)
        for (int x = 0; x < podglad.width() && !czerwony; x += 2)
            czerwony = qRed(podglad.pixel(x, y)) > 200 && qGreen(podglad.pixel(x, y)) < 60;
    EXPECT_TRUE(czerwony);

    okno->ResetujSkan();
    EXPECT_FALSE(KontrolkiWidoczne(*okno));
    EXPECT_TRUE(okno->BiezacyPlik.isEmpty());
}

TEST_F(Skanowanie, CancellingOnlyBringsTheWindowBack) {
    Skanuj(*okno);
    const QString poprzedni = okno->BiezacyPlik;
    wywolania.clear();

    WybierzSkaner(false);
    okno->Button3->click();
    skaner->wynik = WynikSkanu::Anulowano;
    Skanuj(*okno);

    EXPECT_EQ(wywolania, (QList<Wywolanie>{{nullptr, -1}, {nullptr, -1}}));
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
    EXPECT_EQ(okno->BiezacyPlik, poprzedni);
    EXPECT_TRUE(KontrolkiWidoczne(*okno));
    EXPECT_EQ(PlikiTemp(), QStringList{QFileInfo(poprzedni).fileName()});
}

TEST_F(Skanowanie, FailuresAreToldAndLeaveTheWindowAsItWas) {
    struct {
        const char* opis;
        std::function<void(SkanerTestowy&)> przygotuj;
        bool dialog;
        QString komunikat;
        bool powrot;
    } const przypadki[] = {
        {"bez SANE", [](SkanerTestowy& s) { s.dziala = false; }, false,
         QStringLiteral("Błąd podczas skanowania: [SANE]"), false},
        {"bez urządzeń", [](SkanerTestowy& s) { s.urzadzenia.clear(); }, false,
         QStringLiteral("Nie można połączyć się ze skanerem!"), false},
        {"błąd urządzenia", [](SkanerTestowy& s) { s.wynik = WynikSkanu::Blad; }, true,
         QStringLiteral("Nie można połączyć się ze skanerem!"), false},
        {"nieczytelny skan", [](SkanerTestowy& s) { s.obraz = QImage(); }, true,
         QStringLiteral("Błąd podczas skanowania: Zamiana pliku"), true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        *skaner = SkanerTestowy();
        skaner->obraz = ObrazZRogiem();
        okno->ResetujSkan();
        Skanuj(*okno);
        const QString poprzedni = okno->BiezacyPlik;
        const QByteArray tresc = CzytajBajty(poprzedni);
        interakcja->komunikaty.clear();
        wywolania.clear();

        p.przygotuj(*skaner);
        if (p.dialog)
            WybierzSkaner();
        okno->Button3->click();
        EXPECT_EQ(interakcja->komunikaty, QStringList{p.komunikat});
        EXPECT_EQ(wywolania.size(), p.powrot ? 1 : 0);
        EXPECT_EQ(okno->BiezacyPlik, poprzedni);
        EXPECT_EQ(CzytajBajty(poprzedni), tresc);
        EXPECT_TRUE(KontrolkiWidoczne(*okno));
        EXPECT_EQ(QSize(okno->Szerokosc, okno->Wysokosc), QSize(640, 480));
    }
}

TEST_F(Skanowanie, TwoQuarterTurnsEqualAHalfTurnAndLeaveOneFile) {
    Skanuj(*okno);
    const QString pol = katalog.filePath(QStringLiteral("pol.jpeg"));
    int w = 0;
    int h = 0;
    ASSERT_TRUE(PrzeksztalcObraz(okno->BiezacyPlik, Obrot180, pol, w, h));

    Przycisk(QStringLiteral("SpeedButtonPrawo"))->click();
    EXPECT_EQ(QSize(okno->Szerokosc, okno->Wysokosc), QSize(480, 640));
    Przycisk(QStringLiteral("SpeedButtonPrawo"))->click();
    EXPECT_EQ(QSize(okno->Szerokosc, okno->Wysokosc), QSize(640, 480));
    EXPECT_EQ(PlikiTemp(), QStringList{QFileInfo(okno->BiezacyPlik).fileName()});

    const QImage a = QImage(okno->BiezacyPlik).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(pol).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(a.size(), b.size());
    int najwieksza = 0;
    for (int y = 0; y < a.height(); y += 7)
        for (int x = 0; x < a.width(); x += 7)
            najwieksza = std::max({najwieksza, std::abs(qRed(a.pixel(x, y)) - qRed(b.pixel(x, y))),
                                   std::abs(qGreen(a.pixel(x, y)) - qGreen(b.pixel(x, y))),
                                   std::abs(qBlue(a.pixel(x, y)) - qBlue(b.pixel(x, y)))});
    EXPECT_LE(najwieksza, 40);
    // The red corner went to the bottom right.
    EXPECT_GT(qRed(a.pixel(620, 460)), 180);
}

TEST_F(Skanowanie, ATurnThatCannotBeWrittenKeepsThePicture) {
    Skanuj(*okno);
    const QString plik = okno->BiezacyPlik;
    const QByteArray tresc = CzytajBajty(plik);
    {
        LimitRozmiaruPliku limit(64);
        ASSERT_TRUE(limit.Ustawiony());
        Przycisk(QStringLiteral("SpeedButtonLewo"))->click();
    }
    EXPECT_EQ(okno->BiezacyPlik, plik);
    EXPECT_EQ(CzytajBajty(plik), tresc);
    EXPECT_EQ(QSize(okno->Szerokosc, okno->Wysokosc), QSize(640, 480));
    EXPECT_EQ(PlikiTemp(), QStringList{QFileInfo(plik).fileName()});
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
}

TEST_F(Skanowanie, InsertNeedsANameMadeSafeForAFile) {
    Skanuj(*okno);
    wywolania.clear();
    okno->SpeedButtonZatwierdz->click();
    EXPECT_EQ(interakcja->komunikaty, QStringList{QStringLiteral("Podaj nazwę pliku!")});
    EXPECT_TRUE(wywolania.isEmpty());

    const QByteArray tresc = CzytajBajty(okno->BiezacyPlik);
    okno->AdvEditNazwaDookumentu->setText(QStringLiteral("a/b:c"));
    okno->SpeedButtonZatwierdz->click();
    const QString cel = TFormSkanuj::FolderTymczasowy() + QStringLiteral("a_b_c.jpeg");
    EXPECT_EQ(okno->BiezacyPlik, cel);
    EXPECT_EQ(okno->Nazwa, QStringLiteral("a/b:c"));
    EXPECT_EQ(CzytajBajty(cel), tresc);
    EXPECT_EQ(wywolania, (QList<Wywolanie>{{&wlasciciel, 1}}));

    // The current file's own name once more: the copy onto itself leaves it whole.
    okno->SpeedButtonZatwierdz->click();
    EXPECT_EQ(okno->BiezacyPlik, cel);
    EXPECT_EQ(CzytajBajty(cel), tresc);
    EXPECT_EQ(wywolania.size(), 2);
}

TEST_F(Skanowanie, TheKindOfScanIsAPhotoUnlessA4IsChosen) {
    struct {
        bool zdjecie;
        bool a4;
        int rodzaj;
    } const przypadki[] = {{true, false, 1}, {false, true, 2}, {false, false, 1}};
    for (const auto& p : przypadki) {
        okno->DokumentJakoZdjecie->setAutoExclusive(false);
        okno->DokumentJakoA4Pionowo->setAutoExclusive(false);
        okno->DokumentJakoZdjecie->setChecked(p.zdjecie);
        okno->DokumentJakoA4Pionowo->setChecked(p.a4);
        EXPECT_EQ(okno->RodzajSkanu(), p.rodzaj);
    }
}

// The editor's "Skanuj" and the hand-back.
class SkanowanieEdytora : public Skanowanie {
protected:
    void SetUp() override {
        Skanowanie::SetUp();
        // The program's window: a tool window of the editor.
        okno = std::make_unique<TFormSkanuj>(forma.get());
        forma->UstawOknoSkanu(okno.get());
        wpis = DodajObiekt(ZbiorKazdegoRodzaju()->Code);
        Otworz(wpis);
    }
    // "Skanuj", a scan, the name and the kind, up to just before "Wstaw".
    void Zeskanuj(const QString& nazwa, bool a4) {
        forma->BitBtn1->click();
        Skanuj(*okno);
        okno->AdvEditNazwaDookumentu->setText(nazwa);
        (a4 ? okno->DokumentJakoA4Pionowo : okno->DokumentJakoZdjecie)->setChecked(true);
    }
    QTreeWidget* Dokumenty() const { return forma->ListViewPlikiDodatkowe; }

    TObiektPX* wpis = nullptr;
};

TEST_F(SkanowanieEdytora, SkanujOpensOneWindowAndBringsItForward) {
    EXPECT_TRUE(forma->BitBtn1->isEnabled());
    forma->BitBtn1->click();
    ASSERT_TRUE(okno->isVisible());
    EXPECT_TRUE(okno->isWindow());
    Skanuj(*okno);
    const QString plik = okno->BiezacyPlik;
    // A second press neither resets nor opens another window.
    forma->BitBtn1->click();
    EXPECT_EQ(okno->BiezacyPlik, plik);
    EXPECT_EQ(forma->findChildren<TFormSkanuj*>().size(), 1);
    // Closed and opened again: idle.
    okno->close();
    forma->BitBtn1->click();
    EXPECT_TRUE(okno->BiezacyPlik.isEmpty());
    EXPECT_FALSE(KontrolkiWidoczne(*okno));

    TFormDMonety bezOkna;
    EXPECT_FALSE(bezOkna.BitBtn1->isEnabled());
}

TEST_F(SkanowanieEdytora, APhotoScanIsTakenIntoTheStore) {
    Zeskanuj(QStringLiteral("Awers"), false);
    const QString tymczasowy = TFormSkanuj::FolderTymczasowy() + QStringLiteral("Awers.jpeg");
    okno->SpeedButtonZatwierdz->click();
    EXPECT_FALSE(okno->isVisible());
    ASSERT_EQ(forma->KopiaZdjec.size(), 1u);
    const TPlikM& z = forma->KopiaZdjec[0];
    EXPECT_EQ(z.Nazwa, QStringLiteral("Awers"));
    EXPECT_EQ(z.Wydruk, QStringLiteral("1"));
    ASSERT_TRUE(z.Sciezka.startsWith(u'#'));
    const QString wMagazynie = PelnaSciezkaPliku(z, true);
    EXPECT_TRUE(wMagazynie.startsWith(gFolderMultimedia));
    EXPECT_EQ(CzytajBajty(wMagazynie), CzytajBajty(tymczasowy));
    EXPECT_EQ(forma->WybraneZdjecie(), 0);
    EXPECT_TRUE(forma->CzyZmiany());
    EXPECT_EQ(Dokumenty()->topLevelItemCount(), 0);
}

TEST_F(SkanowanieEdytora, AnA4ScanBecomesAOnePagePdfDocument) {
    Zeskanuj(QStringLiteral("Certyfikat"), true);
    okno->SpeedButtonZatwierdz->click();
    EXPECT_TRUE(forma->KopiaZdjec.empty());
    ASSERT_EQ(Dokumenty()->topLevelItemCount(), 1);
    const QTreeWidgetItem* w = Dokumenty()->topLevelItem(0);
    EXPECT_EQ(w->text(TFormDMonety::KolumnaTyp), QStringLiteral("L"));
    EXPECT_EQ(w->text(TFormDMonety::KolumnaWydruk), QString());
    EXPECT_EQ(w->text(TFormDMonety::KolumnaNazwa), QStringLiteral("Certyfikat"));
    EXPECT_TRUE(w->text(TFormDMonety::KolumnaSciezka).startsWith(u'#'));
    EXPECT_TRUE(w->text(TFormDMonety::KolumnaSciezka).endsWith(QStringLiteral(".pdf")));
    const QString pdf = w->text(TFormDMonety::KolumnaPelnaSciezka);
    EXPECT_TRUE(CzytajBajty(pdf).startsWith("%PDF"));
    EXPECT_TRUE(
        QFileInfo::exists(TFormSkanuj::FolderTymczasowy() + QStringLiteral("Certyfikat.pdf")));
    EXPECT_TRUE(w->isSelected());
    EXPECT_TRUE(forma->ButtonUsun->isEnabled());
    EXPECT_TRUE(forma->CzyZmiany());
}

TEST_F(SkanowanieEdytora, AFailedPdfOrStoreCopyAddsNothing) {
    struct {
        const char* opis;
        bool a4;
        bool zepsujObraz;
        bool bezMagazynu;
    } const przypadki[] = {{"PDF", true, true, false},
                           {"zdjęcie bez magazynu", false, false, true},
                           {"dokument bez magazynu", true, false, true}};
    const QString magazyn = gFolderMultimedia;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        gFolderMultimedia = magazyn;
        interakcja->komunikaty.clear();
        okno->close();
        Zeskanuj(QStringLiteral("Rewers"), p.a4);
        // "Wstaw" copies the picture to its name; what the editor then finds is spoilt here.
        okno->UstawOdbiorce([](QObject*, int) { return -1; }, nullptr, 1);
        okno->SpeedButtonZatwierdz->click();
        if (p.zepsujObraz)
            ZapiszBajty(okno->BiezacyPlik, "to już nie obraz");
        if (p.bezMagazynu)
            gFolderMultimedia = Plik(QStringLiteral("przeszkoda")) + QStringLiteral("/M/");
        forma->ZatwierdzSkan();
        EXPECT_TRUE(forma->KopiaZdjec.empty());
        EXPECT_EQ(Dokumenty()->topLevelItemCount(), 0);
        ASSERT_EQ(interakcja->komunikaty.size(), 1);
        EXPECT_TRUE(interakcja->komunikaty[0].startsWith(
            p.zepsujObraz ? QStringLiteral("Nie można zapisać")
                          : QStringLiteral("Nie można skopiować")))
            << interakcja->komunikaty[0].toStdString();
    }
    gFolderMultimedia = magazyn;
}

TEST_F(SkanowanieEdytora, AnEditorClosedBeforeInsertTakesNothing) {
    Zeskanuj(QStringLiteral("Awers"), false);
    forma->hide();
    okno->SpeedButtonZatwierdz->click();
    EXPECT_FALSE(okno->isVisible());
    EXPECT_TRUE(forma->KopiaZdjec.empty());
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
}
