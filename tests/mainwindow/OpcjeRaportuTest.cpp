// The detail-report options kept in "RaportDetail" of config.ini: the report dialog reads them on
// the main window's first activation and writes them with the rest of the settings.
#include "fakes/PlikiTestowe.h"
#include "mainwindow/PlikKonfiguracji.h"
#include "model/Zmienneglobalne.h"
#include "platform/PlikIni.h"
#include "reports/TFormRaportListaObiektow.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <variant>

namespace {

using Opcje = UstawieniaRaportuSzczegolowego;

// Each key with the option it keeps, its default and a value other than the default.
struct Opcja {
    const char* klucz;
    // A pointer to a member of either type, so one table and one loop serve both flags and
    // numbers.
    std::variant<bool Opcje::*, int Opcje::*> pole;
    // Flags are held as numbers too: 1 is on, 0 is off.
    int domyslna;
    int inna;
};

// The order of rows matters: the write test compares the keys of the section with this table in
// sequence. A new option belongs at the place where the dialog writes it.
const Opcja kOpcje[] = {
    {"CheckBoxUzyjZZestawu", &Opcje::CheckBoxUzyjZZestawu, 1, 0},
    {"CheckBoxPokazAtrDwieKolumny", &Opcje::CheckBoxPokazAtrDwieKolumny, 0, 1},
    {"CheckBoxGenerujPodtytul", &Opcje::CheckBoxGenerujPodtytul, 1, 0},
    {"CheckBoxDrukujZdjecia", &Opcje::CheckBoxDrukujZdjecia, 1, 0},
    {"AdvComboBoxZdjecieGlowneForma", &Opcje::AdvComboBoxZdjecieGlowneForma, 1, 2},
    {"CheckBoxZdjecieGlowneMultiple", &Opcje::CheckBoxZdjecieGlowneMultiple, 1, 0},
    {"AdvEditImageMaxH", &Opcje::AdvEditImageMaxH, 350, 420},
    {"CheckBoxDrukujDokumenty", &Opcje::CheckBoxDrukujDokumenty, 1, 0},
    {"CheckBoxDolaczNumer", &Opcje::CheckBoxDolaczNumer, 0, 1},
    {"CheckBoxNowaStrona", &Opcje::CheckBoxNowaStrona, 1, 0},
    {"CheckBoxPokazKrawedzie", &Opcje::CheckBoxPokazKrawedzie, 0, 1},
};

// A flag comes out as 0 or 1, so it can be compared with the table's numbers.
int wartosc(const Opcje& opcje, const Opcja& o) {
    return std::visit([&](auto pole) { return static_cast<int>(opcje.*pole); }, o.pole);
}
void ustaw(Opcje& opcje, const Opcja& o, int w) {
    // The expression opcje.*pole has a reference type, which decay_t strips to give the plain bool
    // or int for the cast. For a flag, 0 becomes false and any other number true.
    std::visit(
        [&](auto pole) { opcje.*pole = static_cast<std::decay_t<decltype(opcje.*pole)>>(w); },
        o.pole);
}

const QString kSekcja = QStringLiteral("RaportDetail");

class OpcjeRaportu : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset before and after each test, since one of them points gPlikKonfiguracji into a
        // temporary folder that disappears with the fixture.
        ResetujZmienneGlobalne();
        ASSERT_TRUE(katalog.isValid());
        plik = katalog.filePath(QStringLiteral("config.ini"));
    }
    void TearDown() override { ResetujZmienneGlobalne(); }

    // The options a fresh dialog reads from a file with these bytes.
    Opcje wczytane(const QByteArray& tresc) {
        // The bytes are on disk before PlikIni opens the file, and the dialog is new in each call,
        // so no option carries over from earlier content.
        ZapiszBajty(plik, tresc);
        TFormRaportListaObiektow raport;
        PlikIni ini(plik);
        // True reads the options from the file into Szczegoly; the tests below pass false to write
        // them.
        raport.OpcjeRaportuSzczegolowego(ini, true);
        return raport.Szczegoly;
    }

    QTemporaryDir katalog;
    QString plik;
};

} // namespace

TEST_F(OpcjeRaportu, MissingOrUnreadableValuesReadAsTheDefaults) {
    // Values that are no whole numbers, one kind after another.
    const char* const zle[] = {"tak", "", "1,5", "0x1", "12a", "99999999999"};
    QByteArray tresc = "[RaportDetail]\n";
    // Deals the six bad values to the eleven keys in turn: the first key gets "tak", the second an
    // empty value, and the seventh, AdvEditImageMaxH, gets "tak" again.
    int i = 0;
    for (const Opcja& o : kOpcje)
        tresc += QByteArray(o.klucz) + '=' + zle[i++ % std::size(zle)] + '\n';
    // Three cases: an empty file, a file without the section, and the section with a bad value for
    // each key.
    for (const QByteArray& t : {QByteArray(), QByteArray("[Ogolne]\nProcentZysk=5\n"), tresc}) {
        SCOPED_TRACE(t.toStdString());
        const Opcje opcje = wczytane(t);
        for (const Opcja& o : kOpcje)
            EXPECT_EQ(wartosc(opcje, o), o.domyslna) << o.klucz;
    }
}

TEST_F(OpcjeRaportu, FlagsAreWrittenAsOneAndZeroAndReadBack) {
    TFormRaportListaObiektow raport;
    // No option keeps its default, so one that was not written would show up as a difference.
    for (const Opcja& o : kOpcje)
        ustaw(raport.Szczegoly, o, o.inna);
    {
        // The block ends the writer's life before the file is opened again, so the checks see the
        // file and not what the writer held in memory.
        PlikIni ini(plik);
        ASSERT_TRUE(raport.OpcjeRaportuSzczegolowego(ini, false));
    }
    const PlikIni ini(plik);
    QStringList klucze;
    for (const Opcja& o : kOpcje) {
        klucze << QLatin1String(o.klucz);
        // Compared as text, so a set flag has to be stored as "1" and not as a word such as
        // "true".
        EXPECT_EQ(ini.CzytajTekst(kSekcja, QLatin1String(o.klucz)), QString::number(o.inna))
            << o.klucz;
    }
    // Equal lists mean no key missing, none added and the table's order kept.
    EXPECT_EQ(ini.Klucze(kSekcja), klucze);

    // Any whole number but 0 is a set flag.
    const Opcje opcje =
        wczytane("[RaportDetail]\nCheckBoxPokazKrawedzie=2\nCheckBoxNowaStrona=-1\n");
    // This flag is off by default, so it can only be on because of the 2 in the file.
    EXPECT_TRUE(opcje.CheckBoxPokazKrawedzie);
    EXPECT_TRUE(opcje.CheckBoxNowaStrona);
}

TEST_F(OpcjeRaportu, TheOptionsGoThroughTheSettingsAndComeBack) {
    gPlikKonfiguracji = plik;
    TFormRaportListaObiektow raport;
    for (const Opcja& o : kOpcje)
        ustaw(raport.Szczegoly, o, o.inna);
    QString blad;
    // The width 500 goes to the general section and the options come from the dialog passed in;
    // both are checked in the one file below.
    ASSERT_TRUE(ZapiszUstawienia({}, 500, &raport, nullptr, blad)) << blad.toStdString();

    TFormRaportListaObiektow nastepny;
    PlikIni ini(gPlikKonfiguracji);
    // A second dialog reads them, so the values come from the file and not from the first dialog's
    // memory.
    nastepny.OpcjeRaportuSzczegolowego(ini, true);
    for (const Opcja& o : kOpcje)
        EXPECT_EQ(wartosc(nastepny.Szczegoly, o), o.inna) << o.klucz;
    // The settings themselves are in the same file.
    EXPECT_EQ(ini.CzytajLiczbe(QStringLiteral("Ogolne"), QStringLiteral("SzegolySzerokosc"), -1),
              500);
}
