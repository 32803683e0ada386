// Pictures of the windows of the type editor, for a person to look at: written only when
// TESSARO_ZRZUTY names a folder (run under xvfb-run for real fonts and style).
#include "TestEdytora.h"
#include "editing/TEdytorObiektowForm.h"
#include "editing/TFormAtrybutEdycja.h"
#include "editing/TFormListaModulow.h"
#include "editing/TFormSlownikWybor.h"
#include "editing/TFormZestawyParametrow.h"
#include "model/DMModule.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// The tests here share one folder, read from the environment in SetUp, and Zapisz writes each
// window into it as a PNG.
class ZrzutyOkien : public TestEdytora {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("TESSARO_ZRZUTY");
        // The skip returns before the base set-up has run, and GoogleTest then leaves out the test
        // body, so an ordinary run writes nothing.
        if (folder.isEmpty())
            GTEST_SKIP() << "TESSARO_ZRZUTY nie wskazuje folderu";
        TestEdytora::SetUp();
        const QString szablony = QStringLiteral(TESSARO_FIXTURES "/../../resources/Template/");
        // The list is global, so it is emptied first and then holds just the XML files of this
        // folder, ordered by name.
        gListaSzablonow.clear();
        for (const QString& plik :
             QDir(szablony).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
            gListaSzablonow << szablony + plik;
    }
    void Zapisz(QWidget& okno, const QString& nazwa) {
        okno.show();
        QCoreApplication::processEvents();
        // processEvents alone can leave objects handed to deleteLater alive; flushing them here
        // keeps replaced controls out of the picture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(okno.grab().save(folder + QLatin1Char('/') + nazwa + QStringLiteral(".png")));
    }
    QString folder;
};

TEST_F(ZrzutyOkien, EdytorZbiorowNaKazdymSzablonie) {
    for (const QString& plik : gListaSzablonow) {
        QString kod, nazwa;
        ASSERT_EQ(gDM->ImportujSzablonZbioru(plik, kod, nazwa, true), 1) << plik.toStdString();
    }
    TEdytorObiektowForm okno;
    // Starts at 1, so the module at index 0 gets no picture.
    for (int i = 1; i < gBaza->LiczbaModulow(); ++i) {
        gBaza->KodZbioru = gBaza->Modul(i)->Code;
        okno.BudujPrzyAktywacji = true;
        // Hidden so that the show() inside Zapisz is a real showing for each module, with the new
        // code and the flag already set.
        okno.hide();
        Zapisz(okno, QStringLiteral("edytor_") + gBaza->Modul(i)->Code);
    }
    TFormAtrybutEdycja atrybut;
    KWModulItem* m = gBaza->Modul(1);
    TOpisAtr* zlozony = nullptr;
    // Takes the first text attribute that is not common; the last condition keeps later matches
    // from replacing it.
    for (TOpisAtr* a : m->Atrybuty)
        if (!a->Common && a->CzyTEXT() && !zlozony)
            zlozony = a;
    ASSERT_NE(zlozony, nullptr);
    // This changes the module's own attribute, not a copy, so it comes after the editor pictures
    // are taken.
    zlozony->ComplexAtr1 = 1;
    zlozony->ComplexAtr2 = 2;
    atrybut.UstawAtrybut(*zlozony, m);
    Zapisz(atrybut, QStringLiteral("atrybut_zlozony"));

    TFormListaModulow lista;
    lista.show();
    lista.Kafelki().at(0)->LabelCaptionClick();
    lista.Kafelki().at(2)->LabelCaptionClick();
    Zapisz(lista, QStringLiteral("lista_szablonow"));

    TFormZestawyParametrow slowniki;
    slowniki.PokazSlowniki();
    slowniki.show();
    slowniki.ListViewSlowniki->setCurrentItem(slowniki.ListViewSlowniki->topLevelItem(1));
    Zapisz(slowniki, QStringLiteral("slowniki"));

    QStringList slownik{QStringLiteral("Srebro"), QStringLiteral("Złoto"), QStringLiteral("Miedź")};
    TFormSlownikWybor wybor;
    // The current value tries both cases: "złoto" differs from the dictionary's "Złoto" in its
    // first letter's case, and "Platyna" is not in the dictionary at all.
    wybor.WypelnijSlownik(QStringLiteral("Monety: Opis"), &slownik,
                          QStringLiteral("złoto\nPlatyna"), true);
    Zapisz(wybor, QStringLiteral("wybor_slownika"));
}

} // namespace
