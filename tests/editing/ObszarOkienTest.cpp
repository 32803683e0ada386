// The editing windows as a user sees them: no caption is cut, and the windows that open over the
// entry editor stay inside the screen's work area. With TESSARO_ZRZUTY naming a folder the windows
// are also written there as pictures (run under xvfb-run with QT_QPA_PLATFORM=xcb, once with
// QT_SCALE_FACTOR=2 as well).
#include "TestEdytora.h"
#include "editing/TFormEdycjaZestawu.h"
#include "editing/TFormPwiekszenie.h"
#include "editing/TFormSkanuj.h"
#include "platform/gui/RozmiarOkna.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>

namespace {

class ObszarOkien : public TestEdytora {
protected:
    void Zrzut(QWidget& okno, const QString& nazwa) {
        QCoreApplication::processEvents();
        const QString folder = qEnvironmentVariable("TESSARO_ZRZUTY");
        if (folder.isEmpty())
            return;
        const QString skala = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        EXPECT_TRUE(
            okno.grab().save(folder + u'/' + nazwa + u'_' + skala + QStringLiteral(".png")));
        // The whole screen shows where the window lies.
        if (QScreen* ekran = okno.screen())
            ekran->grabWindow(0).save(folder + u'/' + nazwa + QStringLiteral("_ekran_") + skala +
                                      QStringLiteral(".png"));
    }
    // Every button with a caption is at least as wide as its caption needs.
    static void PrzyciskiCale(const QWidget& okno) {
        for (const QAbstractButton* b : okno.findChildren<QAbstractButton*>()) {
            if (b->text().isEmpty() || !b->isVisibleTo(&okno))
                continue;
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        }
    }
    static void WObszarze(const QWidget& okno) {
        const QRect obszar = okno.screen()->availableGeometry();
        const QRect ramka = okno.frameGeometry();
        EXPECT_TRUE(obszar.contains(ramka))
            << okno.objectName().toStdString() << ": " << ramka.x() << "," << ramka.y() << " "
            << ramka.width() << "x" << ramka.height() << " w " << obszar.width() << "x"
            << obszar.height();
    }
};

TEST_F(ObszarOkien, TheEditorsPhotoButtonsShowTheirCaptionsWhole) {
    PilnujObszaruEkranu();
    Otworz(DodajObiekt(ZbiorKazdegoRodzaju()->Code, QStringLiteral("Denar")));
    QCoreApplication::processEvents();
    for (QToolButton* b :
         {forma->BitBtnDodaj, forma->BitBtnDodajSkrot, forma->BitBtnPowieksz, forma->BitBtnUsun})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    WObszarze(*forma);
    Zrzut(*forma, QStringLiteral("edytor"));
}

// The scan window is placed by the program, not left for the platform to centre over the editor
// once shown: it opens over the editor's middle, moved in where that would hang off the screen.
TEST_F(ObszarOkien, TheScanWindowOpensOverTheEditorInsideTheWorkArea) {
    PilnujObszaruEkranu();
    Otworz(DodajObiekt(ZbiorKazdegoRodzaju()->Code, QStringLiteral("Denar")));
    QCoreApplication::processEvents();
    const QRect obszar = forma->screen()->availableGeometry();
    struct Przypadek {
        const char* opis;
        bool wRoguEkranu; // the editor's corner at the work area's bottom right corner
        int wysokosc;
    };
    for (const Przypadek& p : {Przypadek{"edytor na całą wysokość", false, obszar.height()},
                               Przypadek{"edytor w prawym dolnym rogu", true, 0}}) {
        SCOPED_TRACE(p.opis);
        forma->resize(forma->width(), p.wysokosc > 0 ? p.wysokosc : forma->minimumHeight());
        if (p.wRoguEkranu)
            forma->move(obszar.bottomRight() - QPoint(forma->frameGeometry().width() - 1,
                                                      forma->frameGeometry().height() - 1));
        QCoreApplication::processEvents();
        TFormSkanuj skan(forma.get());
        forma->UstawOknoSkanu(&skan);
        forma->BitBtn1->click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(skan.isVisible());
        WObszarze(skan);
        PrzyciskiCale(skan);
        // Over the editor's middle as far as the work area lets it be.
        const QRect ramka = skan.frameGeometry();
        QRect oczekiwana(QPoint(), ramka.size());
        oczekiwana.moveCenter(forma->frameGeometry().center());
        oczekiwana.moveLeft(
            std::clamp(oczekiwana.left(), obszar.left(), obszar.right() + 1 - oczekiwana.width()));
        oczekiwana.moveTop(
            std::clamp(oczekiwana.top(), obszar.top(), obszar.bottom() + 1 - oczekiwana.height()));
        // Within the frame the platform adds once the window is mapped.
        EXPECT_LE(std::abs(ramka.left() - oczekiwana.left()), 8) << ramka.left();
        EXPECT_LE(std::abs(ramka.top() - oczekiwana.top()), 32) << ramka.top();
        Zrzut(skan, QString::fromLatin1(p.wRoguEkranu ? "skan_w_rogu" : "skan"));
        skan.close();
        forma->UstawOknoSkanu(nullptr);
    }
}

TEST_F(ObszarOkien, TheViewersButtonsShowTheirCaptionsWhole) {
    PilnujObszaruEkranu();
    TFormPwiekszenie przegladarka;
    przegladarka.DodajZdjecie(false, Obraz(QStringLiteral("a.png")), true);
    ASSERT_TRUE(przegladarka.PokazZdjecia(QStringLiteral("Denar"), QString()));
    przegladarka.PokazNad(nullptr);
    QCoreApplication::processEvents();
    WObszarze(przegladarka);
    PrzyciskiCale(przegladarka);
    Zrzut(przegladarka, QStringLiteral("powiekszenie"));
    // Made as small as it may be, the window keeps its buttons whole.
    przegladarka.resize(przegladarka.minimumSize());
    QCoreApplication::processEvents();
    PrzyciskiCale(przegladarka);
    przegladarka.close();
}

TEST_F(ObszarOkien, TheAttributeSetColumnsShowTheirHeadersWhole) {
    PilnujObszaruEkranu();
    KWModulItem* modul = ZbiorKazdegoRodzaju();
    TFormEdycjaZestawu zestawy;
    zestawy.OtworzZestawyAtrybutow(1, modul, QStringLiteral("*"));
    zestawy.show();
    QCoreApplication::processEvents();
    for (QTreeWidget* lista : {zestawy.ListViewPolaAll, zestawy.ListViewPola}) {
        // Every visible column lies whole in the view, with the scroll bar of a long list shown,
        // and is as wide as its caption.
        lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QCoreApplication::processEvents();
        const QHeaderView* naglowek = lista->header();
        for (int k = 0; k < naglowek->count(); ++k) {
            if (naglowek->isSectionHidden(k))
                continue;
            const std::string nazwa = lista->objectName().toStdString() + " " +
                                      lista->headerItem()->text(k).toStdString();
            EXPECT_GE(naglowek->sectionSize(k), naglowek->sectionSizeHint(k)) << nazwa;
            EXPECT_LE(naglowek->sectionViewportPosition(k) + naglowek->sectionSizeHint(k),
                      lista->viewport()->width())
                << nazwa;
        }
    }
    WObszarze(zestawy);
    PrzyciskiCale(zestawy);
    Zrzut(zestawy, QStringLiteral("zestawy"));
    zestawy.close();
}

} // namespace
