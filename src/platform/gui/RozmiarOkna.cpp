#include "platform/gui/RozmiarOkna.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The frame's width and height (borders and title bar). A window not yet mapped has no frame:
// a title bar and borders of this size are assumed.
QSize RamkaOkna(const QWidget& okno) {
    const QRect ramowa = okno.frameGeometry();
    const QRect wnetrze = okno.geometry();
    if (okno.isVisible() && ramowa != wnetrze)
        return ramowa.size() - wnetrze.size();
    return {8, 32};
}

// The room for the window's inside in the work area.
QSize MiejsceWObszarze(const QRect& obszar, QSize ramka) {
    return (obszar.size() - ramka).expandedTo(QSize(1, 1));
}

// A window never placed is put by the platform once it is mapped, after every check made on
// showing it: over the middle of the window it belongs to, or of the screen, with no regard for
// the screen's edges (a window centred over a tall one hangs below the screen). It is placed here
// instead, as the platform would, so that the check that follows holds where it lands; a dialog
// was placed over its parent by Qt already, and keeps that place.
void UstalPolozenie(QWidget& okno) {
    const QScreen* ekran = okno.screen();
    if (!ekran || okno.isMaximized() || okno.isFullScreen())
        return;
    QPoint polozenie = okno.pos();
    if (!qobject_cast<QDialog*>(&okno)) {
        const QWidget* rodzic = okno.parentWidget() ? okno.parentWidget()->window() : nullptr;
        const QRect wokol =
            rodzic && rodzic->isVisible() ? rodzic->frameGeometry() : ekran->availableGeometry();
        const QSize zewnetrzny = okno.size() + RamkaOkna(okno);
        polozenie = wokol.center() - QPoint(zewnetrzny.width() / 2, zewnetrzny.height() / 2);
    }
    okno.move(polozenie);
}

// Watches every window of the application as it is shown.
class StrazObszaruEkranu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        // A window restored from the task bar comes back where the user left it.
        if (zdarzenie->type() == QEvent::Show && !zdarzenie->spontaneous() &&
            obiekt->isWidgetType()) {
            auto* okno = static_cast<QWidget*>(obiekt);
            const Qt::WindowType typ = okno->windowType();
            if (okno->isWindow() && (typ == Qt::Window || typ == Qt::Dialog || typ == Qt::Tool)) {
                const bool nieumieszczone = !okno->testAttribute(Qt::WA_Moved);
                if (nieumieszczone)
                    UstalPolozenie(*okno);
                UmiescWObszarzeEkranu(*okno);
                if (nieumieszczone)
                    okno->setAttribute(Qt::WA_Moved, false);
            }
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }
};

} // namespace

QSize DopasujDoEkranu(QWidget& okno, QSize minimum) {
    const QScreen* ekran = okno.screen();
    if (!ekran)
        return {};
    const QRect obszar = ekran->availableGeometry();
    const QSize dostepne = MiejsceWObszarze(obszar, RamkaOkna(okno));
    okno.setMinimumSize(minimum.boundedTo(dostepne));
    return dostepne;
}

void UmiescWObszarzeEkranu(QWidget& okno) {
    const QScreen* ekran = okno.screen();
    if (!ekran || okno.isMaximized() || okno.isFullScreen())
        return;
    const QRect obszar = ekran->availableGeometry();
    const QSize ramka = RamkaOkna(okno);
    const QSize dostepne = MiejsceWObszarze(obszar, ramka);
    if (okno.width() > dostepne.width() || okno.height() > dostepne.height()) {
        okno.setMinimumSize(okno.minimumSize().boundedTo(dostepne));
        okno.resize(okno.size().boundedTo(dostepne));
    }
    // For a window pos() is the top left corner of its frame.
    const QSize zewnetrzny = okno.size() + ramka;
    const QPoint przed = okno.pos();
    QPoint po = przed;
    po.setX(std::max(obszar.left(), std::min(przed.x(), obszar.right() + 1 - zewnetrzny.width())));
    po.setY(std::max(obszar.top(), std::min(przed.y(), obszar.bottom() + 1 - zewnetrzny.height())));
    if (po != przed)
        okno.move(po);
}

void PilnujObszaruEkranu() {
    static QPointer<QObject> straz;
    if (straz || !qApp)
        return;
    straz = new StrazObszaruEkranu(qApp);
    qApp->installEventFilter(straz);
}
