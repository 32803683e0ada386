#include "platform/gui/PowlokaQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMimeDatabase>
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
// The opener's exit status, -1 when it did not start.
Powloka::Otwarcie OtwarcieOtwieracza(int kod) {
    switch (kod) {
    case 0:
        return Powloka::Otwarcie::Otwarto;
    case 2:
        return Powloka::Otwarcie::BrakPliku;
    case -1:
    case 3:
        return Powloka::Otwarcie::BrakProgramu;
    default:
        return Powloka::Otwarcie::ProgramZawiodl;
    }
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
    const auto powiedz = [&wynik](Otwarcie otwarcie) {
        if (wynik)
            wynik(otwarcie);
    };
    const QUrl adres = AdresDoOtwarcia(plikLubAdres);
    if (!adres.isValid()) {
        powiedz(Otwarcie::BrakProgramu);
        return;
    }
    // QDesktopServices says only that the opener started, never whether it found a program for
    // the file, so the opener is run here and its exit status read. Without one, Qt's own way
    // is the best there is.
    const QString otwieracz = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (otwieracz.isEmpty()) {
        powiedz(QDesktopServices::openUrl(adres) ? Otwarcie::Otwarto : Otwarcie::BrakProgramu);
        return;
    }
    auto* proces =
        nowyProces(otwieracz, {adres.isLocalFile() ? adres.toLocalFile()
                                                   : adres.toString(QUrl::FullyEncoded)});
    // The viewer it starts may live on with the same output: nothing of it is kept.
    proces->setStandardOutputFile(QProcess::nullDevice());
    auto zakonczone = std::make_shared<bool>(false);
    const auto koniec = [this, proces, wynik, zakonczone, adres](int kod) {
        if (*zakonczone)
            return;
        *zakonczone = true;
        proces->deleteLater();
        // The opener's documented statuses: 2 the file is not there, 3 no program for it,
        // 4 the program failed. Without a desktop session the opener tries the program chosen
        // for the type and, when that fails, falls back on others and ends with 3: the type's
        // chosen program tells the two apart.
        if (kod == 3 && adres.isLocalFile())
            ZapytajOProgram(adres.toLocalFile(), wynik);
        else if (wynik)
            wynik(OtwarcieOtwieracza(kod));
    };
    QObject::connect(proces, &QProcess::finished, proces,
                     [koniec](int kod, QProcess::ExitStatus stan) {
                         koniec(stan == QProcess::NormalExit ? kod : 4);
                     });
    QObject::connect(proces, &QProcess::errorOccurred, proces, [koniec](QProcess::ProcessError b) {
        if (b == QProcess::FailedToStart)
            koniec(-1);
    });
    proces->start();
}

QProcess* PowlokaQt::nowyProces(const QString& program, const QStringList& argumenty) {
    auto* proces = new QProcess(&m_otwierajace);
    proces->setProgram(program);
    proces->setArguments(argumenty);
    proces->setStandardInputFile(QProcess::nullDevice());
    proces->setStandardErrorFile(QProcess::nullDevice());
    return proces;
}

void PowlokaQt::ZapytajOProgram(const QString& plik, const WynikOtwarcia& wynik) {
    const QString zapytanie = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (zapytanie.isEmpty()) {
        if (wynik)
            wynik(Otwarcie::BrakProgramu);
        return;
    }
    const QString typ = QMimeDatabase().mimeTypeForFile(plik).name();
    auto* proces = nowyProces(zapytanie, {QStringLiteral("query"), QStringLiteral("default"), typ});
    auto zakonczone = std::make_shared<bool>(false);
    const auto koniec = [proces, wynik, zakonczone](bool jestProgram) {
        if (*zakonczone)
            return;
        *zakonczone = true;
        proces->deleteLater();
        if (wynik)
            wynik(jestProgram ? Otwarcie::ProgramZawiodl : Otwarcie::BrakProgramu);
    };
    QObject::connect(proces, &QProcess::finished, proces,
                     [proces, koniec](int kod, QProcess::ExitStatus stan) {
                         koniec(stan == QProcess::NormalExit && kod == 0 &&
                                !proces->readAllStandardOutput().trimmed().isEmpty());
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
