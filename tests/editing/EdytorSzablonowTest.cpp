// The editor opened on an entry of each edition template, as the editions start with them: every
// control in its place, readable, and reached by Tab from top to bottom. With the environment
// variable TESSARO_ZRZUTY_EDYTORA naming a folder, each tab of each editor is saved there as a
// PNG to be looked at (run under xvfb-run to see the fonts of a real display).
#include "TestEdytora.h"
#include "model/DMModule.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

struct Szablon {
    const char* plik;
    const char* kod;
};
constexpr Szablon kSzablony[] = {
    {"pl_monety.xml", "monety"},     {"pl_ksiazki.xml", "book"},
    {"pl_fornela.xml", "przepisy"},  {"pl_Lumira.xml", "pamiatki"},
    {"pl_banknoty.xml", "banknoty"}, {"pl_pocztowki.xml", "pocztowki"},
};

// A value of the attribute's type, long enough to show whether it fits.
QString PrzykladowaWartosc(const TOpisAtr& opis) {
    if (opis.CzyLN())
        return QStringLiteral("1234567");
    if (opis.CzyLR())
        return QStringLiteral("12345,678");
    if (opis.CzyPRICE())
        return QStringLiteral("1234,5");
    if (opis.CzyDATE())
        return QStringLiteral("24-12-1999");
    if (opis.CzyTN())
        return QStringLiteral("Y");
    if (opis.CzyMEMO())
        return QStringLiteral("Pierwsza linia opisu.\nDruga linia, nieco dłuższa od pierwszej.");
    return opis.Name + QStringLiteral(" – wartość przykładowa");
}

} // namespace

class EdytorSzablonow : public TestEdytora {};

TEST_F(EdytorSzablonow, EveryEditionTemplateOpensWithReadableControlsInTabOrder) {
    const QString folderZrzutow = qEnvironmentVariable("TESSARO_ZRZUTY_EDYTORA");
    for (const Szablon& s : kSzablony) {
        SCOPED_TRACE(s.plik);
        QString kod;
        QString nazwa;
        ASSERT_EQ(gDM->ImportujSzablonZbioru(gFolderProgramu + QStringLiteral("Template/") +
                                                 QLatin1String(s.plik),
                                             kod, nazwa, false),
                  1)
            << gDM->Blad.toStdString();
        const KWModulItem* m = gBaza->ZnajdzModul(QLatin1String(s.kod));
        ASSERT_NE(m, nullptr);
        TObiektPX* o = DodajObiekt(m->Code);
        for (const TOpisAtr* opis : m->Atrybuty)
            if (opis->ID != 2 && !opis->CzyZlozony())
                o->UstawWartosc(opis->ID, PrzykladowaWartosc(*opis), true);
        o->Dokumenty.push_back(TPlikM{QStringLiteral("https://example.com/katalog"),
                                      QStringLiteral("Katalog"),
                                      QStringLiteral("1"),
                                      {}});
        o->Zdjecia = {
            TPlikM{Obraz(QStringLiteral("awers.png"), QColor(40, 90, 160)),
                   QStringLiteral("Awers"),
                   QStringLiteral("1"),
                   {}},
            TPlikM{Obraz(QStringLiteral("rewers.png"), QColor(160, 120, 40)),
                   QStringLiteral("Rewers"),
                   QStringLiteral("1"),
                   {}},
            TPlikM{katalog.filePath(QStringLiteral("brak.jpg")),
                   QStringLiteral("Brak"),
                   QStringLiteral("1"),
                   {}},
        };
        forma->hide();
        Otworz(o);
        EXPECT_FALSE(forma->CzyZmiany());
        QCoreApplication::processEvents();
        // The name waits for the user without its text selected, so a key typed by chance does
        // not replace it.
        EXPECT_FALSE(K<QLineEdit>(1)->hasSelectedText());

        const QWidget* wnetrze = forma->ScrollBoxCont->widget();
        EXPECT_LE(wnetrze->width(), forma->ScrollBoxCont->viewport()->width());
        // Every label shows its whole text; every control lies inside the page.
        for (const QLabel* etykieta : wnetrze->findChildren<QLabel*>()) {
            SCOPED_TRACE(etykieta->text().toStdString());
            EXPECT_LE(etykieta->fontMetrics().horizontalAdvance(etykieta->text()),
                      etykieta->width());
        }
        for (const QWidget* w : wnetrze->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_GE(w->x(), 0);
            EXPECT_LE(w->x() + w->width(), wnetrze->width());
            EXPECT_LE(w->y() + w->height(), wnetrze->height());
            if (const auto* pole = qobject_cast<const QCheckBox*>(w)) {
                EXPECT_LE(pole->sizeHint().width(), pole->width());
            }
        }
        // Fixed groups: their labels show whole too.
        for (const QGroupBox* ramka : forma->TabSheetNabSprzWyc->findChildren<QGroupBox*>())
            for (const QLabel* etykieta : ramka->findChildren<QLabel*>()) {
                SCOPED_TRACE(etykieta->text().toStdString());
                EXPECT_LE(etykieta->fontMetrics().horizontalAdvance(etykieta->text()),
                          etykieta->width());
            }

        // Tab goes from each control to the one below it (a price's currency right of it).
        QList<QWidget*> kolejnosc;
        QWidget* w = forma->Kontrolki().KontrolkaAtrybutu(2);
        ASSERT_NE(w, nullptr);
        for (QWidget* biezacy = w; biezacy;) {
            if (biezacy->parentWidget() == wnetrze && (biezacy->focusPolicy() & Qt::TabFocus))
                kolejnosc << biezacy;
            biezacy = biezacy->nextInFocusChain();
            if (biezacy == w)
                break;
        }
        int liczbaKontrolek = 0;
        for (const TOpisAtr* opis : m->Atrybuty)
            liczbaKontrolek += forma->Kontrolki().KontrolkaAtrybutu(opis->ID) ? 1 : 0;
        EXPECT_GE(kolejnosc.size(), liczbaKontrolek);
        for (qsizetype i = 1; i < kolejnosc.size(); ++i) {
            const QWidget* a = kolejnosc[i - 1];
            const QWidget* b = kolejnosc[i];
            EXPECT_TRUE(b->y() > a->y() || (b->y() == a->y() && b->x() > a->x()))
                << a->objectName().toStdString() << " -> " << b->objectName().toStdString();
        }

        if (!folderZrzutow.isEmpty()) {
            QDir().mkpath(folderZrzutow);
            forma->ListView1->setCurrentRow(1);
            const QString podstawa = folderZrzutow + QLatin1Char('/') + QLatin1String(s.kod);
            for (int zakladka = 0; zakladka < forma->PageControl1->count(); ++zakladka) {
                if (!forma->PageControl1->isTabVisible(zakladka))
                    continue;
                forma->PageControl1->setCurrentIndex(zakladka);
                QCoreApplication::processEvents();
                EXPECT_TRUE(forma->grab().save(podstawa + QStringLiteral("_%1.png").arg(zakladka)));
            }
            forma->PageControl1->setCurrentIndex(0);
            forma->ScrollBoxCont->verticalScrollBar()->setValue(
                forma->ScrollBoxCont->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
            EXPECT_TRUE(forma->grab().save(podstawa + QStringLiteral("_0_dol.png")));
            if (&s == &kSzablony[0]) {
                dialogi->Dodaj(QStringLiteral("TFormEdycjaPliku"), [&](QDialog& d) {
                    EXPECT_TRUE(d.grab().save(folderZrzutow + QStringLiteral("/dokument.png")));
                    return QDialog::Rejected;
                });
                forma->Button4->click();
            }
        }
    }
}
