#pragma once

#include "editing/Miniaturyunit.h"

#include "editing/KontrolkiWartosci.h"
#include "editing/OknoGlowneEdytora.h"
#include "editing/TFormDMonety.h"
#include "fakes/DrukQt.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/PowlokaTestowa.h"
#include "fakes/SrodowiskoTestowe.h"
#include "fakes_gui/WykonawcaDialogowTestowy.h"
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The main window as the editor sees it: what it was asked to do.
struct OknoGlowneTestowe : OknoGlowneEdytora {
    void ZaznaczObiekt(int numer) override { zaznaczone << numer; }
    void OdswiezTytul() override { ++odswiezeniaTytulu; }
    QList<int> zaznaczone;
    int odswiezeniaTytulu = 0;
};

// Numbers of the attributes of the type "kolekcja", which has one of every kind.
constexpr int kTekst = 1001;
constexpr int kMemo = 1002;
constexpr int kCalkowita = 1003;
constexpr int kRzeczywista = 1004;
constexpr int kTakNie = 1005;
constexpr int kCena = 1006;
constexpr int kData = 1007;
constexpr int kLista = 1008;
constexpr int kSlownik = 1009;
constexpr int kZlozony = 1010;
constexpr int kUnikalny = 1011;
constexpr int kSzerokosc = 1012;
constexpr int kWysokosc = 1013;

// Every test of the editor starts from the program's state before start-up, with a media store
// in a temporary folder, the program folder of the repository, a clock standing at 15-03-2024
// and fakes for every window the editor may show.
class TestEdytora : public ::testing::Test {
protected:
    void SetUp() override {
        ResetujZmienneGlobalne();
        ASSERT_TRUE(katalog.isValid());
        gFolderProgramu = QStringLiteral(TESSARO_FIXTURES "/../../resources/");
        gFolderMultimedia = katalog.filePath(QStringLiteral("Multimedia/"));
        QDir().mkpath(gFolderMultimedia);
        gMiniatury.FolderMiniatur = katalog.filePath(QStringLiteral("Miniatury/"));
        gWaluta = QStringLiteral("PLN");
        gAdresWWW = QStringLiteral("https://tessaro.example/");
        forma = std::make_unique<TFormDMonety>();
        forma->UstawOknoGlowne(&oknoGlowne);
    }
    void TearDown() override {
        forma.reset();
        gMiniatury.FolderMiniatur.clear();
        gMiniatury.WyczyscPamiec();
        ResetujZmienneGlobalne();
    }

    // A user type with its system attributes and every optional group.
    KWModulItem* DodajZbior(const QString& kod, const QString& nazwaPojedyncza) {
        auto modul =
            std::make_unique<KWModulItem>(kod + QStringLiteral(" (zbiór)"), nazwaPojedyncza, kod);
        modul->DodajAtrybutySystemowe(true);
        return gBaza->DodajModul(std::move(modul));
    }

    TOpisAtr* DodajAtrybut(KWModulItem* modul, int numer, const QString& typ, const QString& nazwa,
                           const QString& grupa = QString()) {
        auto opis = std::make_unique<TOpisAtr>(numer, nazwa, 100);
        opis->Type = typ;
        opis->Group = grupa;
        TOpisAtr* wynik = opis.get();
        modul->DodajAtrybut(std::move(opis));
        return wynik;
    }

    // "kolekcja": an attribute of every kind, a lookup, a dictionary, a composite of the name
    // and the text, a unique attribute and two attributes sharing a group.
    KWModulItem* ZbiorKazdegoRodzaju() {
        KWModulItem* m = DodajZbior(QStringLiteral("kolekcja"), QStringLiteral("Eksponat"));
        DodajAtrybut(m, kTekst, QStringLiteral("TEXT"), QStringLiteral("Autor"));
        DodajAtrybut(m, kMemo, QStringLiteral("MEMO"), QStringLiteral("Historia"))->MemoNumLines =
            4;
        DodajAtrybut(m, kCalkowita, QStringLiteral("LN"), QStringLiteral("Nakład"));
        DodajAtrybut(m, kRzeczywista, QStringLiteral("LR"), QStringLiteral("Waga"));
        DodajAtrybut(m, kTakNie, QStringLiteral("TN"), QStringLiteral("Oryginał"));
        DodajAtrybut(m, kCena, QStringLiteral("PRICE"), QStringLiteral("Cena katalogowa"));
        DodajAtrybut(m, kData, QStringLiteral("DATE"), QStringLiteral("Data wydania"));
        DodajAtrybut(m, kLista, QStringLiteral("TEXT"), QStringLiteral("Kraj"))->Lookup = 1;
        TOpisAtr* slownik =
            DodajAtrybut(m, kSlownik, QStringLiteral("TEXT"), QStringLiteral("Stan"));
        slownik->Dictionary = 1;
        slownik->DictionaryValue = {QStringLiteral("dobry"), QStringLiteral("zły")};
        TOpisAtr* zlozony =
            DodajAtrybut(m, kZlozony, QStringLiteral("TEXT"), QStringLiteral("Opis skrócony"));
        zlozony->ComplexAtr1 = 1;
        zlozony->ComplexAtr2 = kTekst;
        DodajAtrybut(m, kUnikalny, QStringLiteral("TEXT"), QStringLiteral("Sygnatura"))->Unique = 1;
        DodajAtrybut(m, kSzerokosc, QStringLiteral("LN"), QStringLiteral("Szerokość"),
                     QStringLiteral("Wymiary"));
        DodajAtrybut(m, kWysokosc, QStringLiteral("LN"), QStringLiteral("Wysokość"),
                     QStringLiteral("Wymiary"));
        return m;
    }

    // Another type whose unique attribute has the same number as that of "kolekcja".
    KWModulItem* ZbiorKazdegoRodzaju2() {
        KWModulItem* m = DodajZbior(QStringLiteral("inna"), QStringLiteral("Inny"));
        DodajAtrybut(m, kUnikalny, QStringLiteral("TEXT"), QStringLiteral("Sygnatura"))->Unique = 1;
        return m;
    }

    // An entry of the type in the entry list, shown in the list (the type is the one shown).
    TObiektPX* DodajObiekt(const QString& kod, const QString& nazwa = QString()) {
        auto obiekt = std::make_unique<TObiektPX>(gBaza->Obiekty.get());
        obiekt->UstawNumer(gBaza->Obiekty->NastepnyNumer(), true);
        obiekt->KOD = kod;
        if (!nazwa.isEmpty())
            obiekt->UstawWartosc(1, nazwa, true);
        gBaza->KodZbioru = kod;
        return gBaza->Obiekty->Dodaj(std::move(obiekt));
    }

    // A new entry that the main window's add command would make: not in the list.
    std::unique_ptr<TObiektPX> NowyObiekt(const QString& kod) {
        auto obiekt = std::make_unique<TObiektPX>(gBaza->Obiekty.get());
        obiekt->UstawNumer(gBaza->Obiekty->NastepnyNumer(), true);
        obiekt->KOD = kod;
        return obiekt;
    }

    // Opens the entry as the main window does and shows the editor.
    void Otworz(TObiektPX* obiekt, bool nowy = false) {
        forma->OtworzObiekt(obiekt, nowy, true);
        forma->show();
    }

    // The controls of the "Ogólne" tab and of the purchase, sale and valuation tab.
    template <typename T = QWidget> T* K(int numer) const {
        T* k = qobject_cast<T*>(forma->KontrolkaWartosci(numer));
        if (!k)
            ADD_FAILURE() << "Brak kontrolki atrybutu " << numer;
        return k;
    }
    QComboBox* Waluta(int numer) const { return forma->Kontrolki().WalutaAtrybutu(numer); }
    QComboBox* WalutaStala(int numer) const {
        return forma->findChild<QComboBox*>(QStringLiteral("ATR_%1_W").arg(numer));
    }

    // A picture file of the given colour in the temporary folder.
    QString Obraz(const QString& nazwa, QColor kolor = Qt::red) const {
        QImage obraz(40, 30, QImage::Format_RGB32);
        obraz.fill(kolor);
        const QString sciezka = katalog.filePath(nazwa);
        EXPECT_TRUE(obraz.save(sciezka));
        return sciezka;
    }
    QString Plik(const QString& nazwa, const QByteArray& tresc = "dokument") const {
        QFile f(katalog.filePath(nazwa));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return f.fileName();
    }

    // Answers the shared yes/no question once.
    void OdpowiedzNaPytanie(bool tak) {
        dialogi->Dodaj(QStringLiteral("TFormPytanie"), [tak](QDialog& d) {
            Kliknij(d, tak ? QStringLiteral("ButtonTak") : QStringLiteral("ButtonNie"));
            return d.result();
        });
    }

    QTemporaryDir katalog;
    ZainstalowaneSrodowiskoTestowe srodowisko;
    ZainstalowanaInterakcjaTestowa interakcja;
    ZainstalowanaPowlokaTestowa powloka;
    ZainstalowanyWykonawcaDialogowTestowy dialogi;
    OknoGlowneTestowe oknoGlowne;
    std::unique_ptr<TFormDMonety> forma;
};
