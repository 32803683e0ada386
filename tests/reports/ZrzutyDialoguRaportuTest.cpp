// Pictures of the report dialog in both modes and of a detail preview, for a person to look at:
// written only when TESSARO_ZRZUTY names a folder (run under xvfb-run for real fonts and style).
#include "TestDialoguRaportu.h"

#include <QCoreApplication>
#include <QRadioButton>

namespace {

class ZrzutyDialoguRaportu : public TestDialoguRaportu {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("TESSARO_ZRZUTY");
        if (folder.isEmpty())
            GTEST_SKIP() << "TESSARO_ZRZUTY nie wskazuje folderu";
        TestDialoguRaportu::SetUp();
    }
    void Zapisz(QWidget& okno, const QString& nazwa) {
        okno.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(okno.grab().save(folder + QLatin1Char('/') + nazwa + QStringLiteral(".png")));
        okno.hide();
    }
    QString folder;
};

TEST_F(ZrzutyDialoguRaportu, DialogWObuTrybachIPodglad) {
    ZapiszZestawy(QStringLiteral("MON"), "[Dataset]\nCount=1\nSet_1=Katalog\n[Katalog]\nCount=2\n"
                                         "Code_1=1\nWidth_1=180\nCode_2=103\nWidth_2=60\n");
    for (const char* nazwa : {"Dukat", "Talar", "Grosz"})
        DodajObiekt(QStringLiteral("MON"), QLatin1String(nazwa), QStringLiteral("Polska"));
    raport.OtworzRaport(true, QString(), QStringLiteral("MON"));
    Zapisz(raport, QStringLiteral("raport_lista"));
    raport.OtworzRaport(false, QStringLiteral("Katalog"), QStringLiteral("MON"));
    Zapisz(raport, QStringLiteral("raport_szczegoly"));

    raport.RadioButtonZbiorczyWszystko->setChecked(true);
    m_dialogi->Dodaj(QStringLiteral("TfrmPreview"), [this](QDialog& okno) {
        Zapisz(okno, QStringLiteral("raport_podglad"));
        return int(QDialog::Rejected);
    });
    raport.BitBtnRaportListaClick(1);
}

} // namespace
