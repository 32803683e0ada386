// The main window's pictures: "Znajdź zdjęcie..." for the selected entry and the details pane's
// picture links in the viewer.
#include "OknoListy.h"
#include "editing/TFormPwiekszenie.h"
#include "editing/TFormZnajdzZdjecie.h"
#include "fakes/PowlokaTestowa.h"
#include "mainwindow/PrzegladarkaSzczegolow.h"
#include "mainwindow/StronaSzczegolow.h"
#include "model/Obiekty.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>

namespace {

const QString kAdres = QStringLiteral("http://www.bing.com/images/search?q=");

class ZdjeciaOkna : public OknoListy {
protected:
    void SetUp() override {
        OknoListy::SetUp();
        gFolderRaporty = katalog.filePath(QStringLiteral("Raporty/"));
        gFolderMultimedia = katalog.filePath(QStringLiteral("Multimedia/"));
        QDir().mkpath(gFolderRaporty);
        QDir().mkpath(gFolderMultimedia);
        OknaProgramu okna;
        okna.znajdzZdjecie = znajdz.get();
        okna.przegladarka = przegladarka.get();
        okno->UstawOkna(okna);
    }
    void TearDown() override {
        QGuiApplication::clipboard()->clear();
        // Both may have become the main window's children.
        znajdz.reset();
        przegladarka.reset();
        OknoListy::TearDown();
    }
    // Runs the command; the window is closed at once, or after `wstaw` pressed its insert.
    void Znajdz(bool wstaw = false) {
        dialogi->Dodaj(QStringLiteral("TFormZnajdzZdjecie"), [wstaw](QDialog& d) {
            if (wstaw)
                Kliknij(d, QStringLiteral("Button1"));
            return int(QDialog::Rejected);
        });
        okno->Znajdzdjcie1Click();
    }

    ZainstalowanaPowlokaTestowa powloka;
    std::unique_ptr<TFormZnajdzZdjecie> znajdz = std::make_unique<TFormZnajdzZdjecie>();
    std::unique_ptr<TFormPwiekszenie> przegladarka = std::make_unique<TFormPwiekszenie>();
};

TEST_F(ZdjeciaOkna, FrazaZNazwyIZbioru) {
    dodajZbior(QStringLiteral("MON"), QStringLiteral("Moneta"));
    dodajObiekt(QStringLiteral("MON"), {{1, QStringLiteral("Denar #5")}});
    pokaz(QStringLiteral("MON"));
    // The command is off while no row is selected, and does nothing when reached anyway.
    zaznaczenie()->clearSelection();
    okno->SprawdzMenu();
    EXPECT_FALSE(okno->Znajdzdjcie1->isEnabled());
    okno->Znajdzdjcie1Click();
    EXPECT_TRUE(dialogi->pokazane.isEmpty());

    zaznacz({0});
    okno->SprawdzMenu();
    EXPECT_TRUE(okno->Znajdzdjcie1->isEnabled());
    Znajdz();
    EXPECT_EQ(powloka->otwarte, QStringList({kAdres + QStringLiteral("Denar+%235+Moneta")}));
    EXPECT_FALSE(znajdz->Ksiazka());
    EXPECT_FALSE(okno->windowTitle().endsWith(u'*'));
}

TEST_F(ZdjeciaOkna, KsiazkaWedlugKoduZbioru) {
    const std::pair<const char*, bool> przypadki[] = {
        {"book", true}, {"BOOK_x", true}, {"im_book", false}, {"", false}};
    for (const auto& [kod, ksiazka] : przypadki) {
        gBaza->Obiekty->Wyczysc();
        const QString k = QString::fromUtf8(kod);
        if (!k.isEmpty())
            dodajZbior(k, QStringLiteral("Tom"));
        // An entry whose type is missing.
        dodajObiekt(k.isEmpty() ? QStringLiteral("brak") : k, {{1, QStringLiteral("Lalka")}});
        pokaz(k.isEmpty() ? QStringLiteral("ALL") : k);
        zaznacz({0});
        Znajdz();
        EXPECT_EQ(znajdz->Ksiazka(), ksiazka) << kod;
        EXPECT_EQ(znajdz->Fraza(), k.isEmpty() ? u"Lalka" : u"Lalka+Tom") << kod;
    }
}

TEST_F(ZdjeciaOkna, WstawioneZdjecieZmieniaWpis) {
    gFolderProgramu = QStringLiteral(TESSARO_FIXTURES "/../../resources/");
    dodajZbior(QStringLiteral("MON"), QStringLiteral("Moneta"));
    TObiektPX* o = dodajObiekt(QStringLiteral("MON"), {{1, QStringLiteral("Denar")}});
    pokaz(QStringLiteral("MON"));
    zaznacz({0});
    QImage obraz(30, 20, QImage::Format_RGB32);
    obraz.fill(Qt::darkGreen);
    QGuiApplication::clipboard()->setImage(obraz);
    okno->PokazSzczegoly();
    ASSERT_FALSE(okno->Szczegoly->CppWebBrowser1->toHtml().contains(QStringLiteral("img_1.jpeg")));
    Znajdz(true);
    ASSERT_EQ(o->Zdjecia.size(), 1u);
    EXPECT_EQ(o->Zdjecia[0].Nazwa, u"Zdjęcie");
    // The details pane shows the picture at once, not after the next refresh.
    EXPECT_TRUE(okno->Szczegoly->CppWebBrowser1->toHtml().contains(QStringLiteral("img_1.jpeg")));
    EXPECT_TRUE(QFile::exists(gFolderRaporty + QStringLiteral("img_1.jpeg")));
    EXPECT_TRUE(gBaza->Obiekty->CzyZmodyfikowany());
    EXPECT_TRUE(okno->windowTitle().endsWith(u'*'));
    EXPECT_EQ(interakcja->komunikaty, QStringList({"Zdjęcie zostało wstawione."}));
}

TEST_F(ZdjeciaOkna, LinkZdjeciaWPrzegladarce) {
    dodajZbior(QStringLiteral("MON"), QStringLiteral("Moneta"));
    TObiektPX* o = dodajObiekt(QStringLiteral("MON"), {{1, QStringLiteral("Denar")}});
    QStringList sciezki;
    for (const char* nazwa : {"a.png", "B.png"}) {
        QImage obraz(40, 30, QImage::Format_RGB32);
        obraz.fill(Qt::yellow);
        sciezki << katalog.filePath(QString::fromUtf8(nazwa));
        ASSERT_TRUE(obraz.save(sciezki.last()));
        TPlikM z;
        z.Sciezka = sciezki.last();
        o->Zdjecia.push_back(z);
    }
    okno->NumerWybranego = o->ID;
    const QUrl strona = QUrl::fromLocalFile(gFolderRaporty);
    auto kliknij = [&](const QString& sciezka) {
        okno->CppWebBrowser1BeforeNavigate2(
            strona.resolved(QUrl(LinkSzczegolow(QStringLiteral("zw_"), sciezka))));
    };
    // The second photo, its path in other letter case.
    kliknij(katalog.filePath(QStringLiteral("b.png")));
    EXPECT_TRUE(powloka->otwarte.isEmpty());
    EXPECT_TRUE(przegladarka->isVisible());
    EXPECT_EQ(przegladarka->Zdjecia(), sciezki);
    EXPECT_EQ(przegladarka->Biezace(), 1);
    EXPECT_EQ(przegladarka->PanelTytul->text(), u"Denar");

    // An entry without photos, and no viewer: the desktop opens the file.
    o->Zdjecia.clear();
    kliknij(sciezki[0]);
    okno->UstawOkna(OknaProgramu());
    o->Zdjecia.push_back(TPlikM{sciezki[1], QString(), QString(), QString()});
    kliknij(sciezki[1]);
    EXPECT_EQ(powloka->otwarte, sciezki);
}

} // namespace
