#include "platform/gui/PowlokaQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QThread>
#include <QUrl>

namespace {
// A path becomes a file URL (blanks and "#" in a name must not read as parts of an address); a
// web address stays as written, and one without its scheme ("www.example.pl") is taken as one.
QUrl AdresDoOtwarcia(const QString& plikLubAdres) {
    const QString tekst = plikLubAdres.trimmed();
    if (tekst.isEmpty())
        return {};
    if (QDir::isAbsolutePath(tekst))
        return QUrl::fromLocalFile(tekst);
    const QUrl adres(tekst, QUrl::StrictMode);
    if (adres.isValid() && !adres.scheme().isEmpty())
        return adres;
    return QUrl::fromUserInput(tekst, QDir::currentPath());
}
} // namespace

bool PowlokaQt::Otworz(const QString& plikLubAdres) {
    const QUrl adres = AdresDoOtwarcia(plikLubAdres);
    return adres.isValid() && QDesktopServices::openUrl(adres);
}

bool PowlokaQt::Uruchom(const QString& program, const QStringList& argumenty) {
    return QProcess::startDetached(program, argumenty);
}

void PowlokaQt::Sygnal(int, int) {
    // Qt has no tone of a chosen pitch and length: the desktop's own bell stands for it.
    QApplication::beep();
}

void PowlokaQt::Czekaj(int czasMs) {
    if (czasMs > 0)
        QThread::msleep(static_cast<unsigned long>(czasMs));
}
