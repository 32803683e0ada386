#include "platform/gui/PowlokaQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <memory>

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

PowlokaQt::PowlokaQt() = default;

PowlokaQt::~PowlokaQt() {
    // An opener may run as long as the viewer it started (it does without a desktop session):
    // it is let go, not killed, so that the document stays open when the program ends.
    for (QProcess* p : m_otwierajace.findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        p->disconnect();
        p->setParent(nullptr);
    }
}

void PowlokaQt::Otworz(const QString& plikLubAdres, WynikOtwarcia wynik) {
    const auto powiedz = [&wynik](bool otwarto) {
        if (wynik)
            wynik(otwarto);
    };
    const QUrl adres = AdresDoOtwarcia(plikLubAdres);
    if (!adres.isValid()) {
        powiedz(false);
        return;
    }
    // QDesktopServices says only that the opener started, never whether it found a program for
    // the file, so the opener is run here and its exit status read. Without one, Qt's own way
    // is the best there is.
    const QString otwieracz = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (otwieracz.isEmpty()) {
        powiedz(QDesktopServices::openUrl(adres));
        return;
    }
    auto* proces = new QProcess(&m_otwierajace);
    proces->setProgram(otwieracz);
    proces->setArguments(
        {adres.isLocalFile() ? adres.toLocalFile() : adres.toString(QUrl::FullyEncoded)});
    proces->setStandardInputFile(QProcess::nullDevice());
    proces->setStandardOutputFile(QProcess::nullDevice());
    proces->setStandardErrorFile(QProcess::nullDevice());
    auto zakonczone = std::make_shared<bool>(false);
    const auto koniec = [proces, wynik, zakonczone](bool otwarto) {
        if (*zakonczone)
            return;
        *zakonczone = true;
        proces->deleteLater();
        if (wynik)
            wynik(otwarto);
    };
    QObject::connect(proces, &QProcess::finished, proces,
                     [koniec](int kod, QProcess::ExitStatus stan) {
                         koniec(stan == QProcess::NormalExit && kod == 0);
                     });
    QObject::connect(proces, &QProcess::errorOccurred, proces, [koniec](QProcess::ProcessError b) {
        if (b == QProcess::FailedToStart)
            koniec(false);
    });
    proces->start();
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
