/*
 * Answers questions about the machine and the program's start from one process-wide instance,
 * which srodowisko() creates on demand. The constructor splits the arguments and fixes the
 * executable's path once; the program folder is later derived from that path unless the
 * environment names one. Folder answers pass through ZUkosnikiem, so a caller can append a file
 * name directly.
 */
#include "platform/Srodowisko.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace {
std::unique_ptr<Srodowisko>& zainstalowane() {
    static std::unique_ptr<Srodowisko> s;
    return s;
}
} // namespace

Srodowisko& srodowisko() {
    auto& s = zainstalowane();
    // Also true after UstawSrodowisko(nullptr): the next call then builds a fresh default.
    if (!s)
        s = std::make_unique<SrodowiskoSystemowe>(QStringList{});
    return *s;
}

// The previous instance is destroyed here, so references obtained earlier from srodowisko() must
// not be kept across this call.
void UstawSrodowisko(std::unique_ptr<Srodowisko> noweSrodowisko) {
    zainstalowane() = std::move(noweSrodowisko);
}

QString ZUkosnikiem(const QString& folder) {
    if (folder.isEmpty())
        return folder;
    QString f = QDir::fromNativeSeparators(folder);
    // Stopping at one character keeps the root: "///" shrinks to "/", while "/home/a//" becomes
    // "/home/a" and gets its single slash back below.
    while (f.size() > 1 && f.endsWith(u'/'))
        f.chop(1);
    return f == u"/" ? f : f + u'/';
}

static QStringList argumentyZArgv(int argc, const char* const* argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

SrodowiskoSystemowe::SrodowiskoSystemowe(int argc, const char* const* argv)
    : SrodowiskoSystemowe(argumentyZArgv(argc, argv)) {}

// An empty list leaves all three fields empty; FolderProgramu can then answer only from the
// environment variable.
SrodowiskoSystemowe::SrodowiskoSystemowe(const QStringList& argumenty) {
    if (!argumenty.isEmpty()) {
        m_argv0 = argumenty.first();
        m_argumenty = argumenty.mid(1);
        // A bare name was found on PATH; a relative path is relative to the start-up folder.
        if (m_argv0.contains(u'/'))
            m_sciezkaExe = QFileInfo(m_argv0).absoluteFilePath();
        else
            m_sciezkaExe = QStandardPaths::findExecutable(m_argv0);
    }
}

QString SrodowiskoSystemowe::FolderDanychAplikacji() const {
    return ZUkosnikiem(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString SrodowiskoSystemowe::FolderDokumentow() const {
    return ZUkosnikiem(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString SrodowiskoSystemowe::FolderObrazow() const {
    return ZUkosnikiem(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

QString SrodowiskoSystemowe::FolderProgramu() const {
    const QString zmienna = qEnvironmentVariable("TESSARO_PROGRAM_DIR");
    if (!zmienna.isEmpty())
        return ZUkosnikiem(QFileInfo(zmienna).absoluteFilePath());
    // Also reached when the PATH search found nothing. The empty result carries no slash.
    if (m_sciezkaExe.isEmpty())
        return QString();
    const QDir folderExe = QFileInfo(m_sciezkaExe).absoluteDir();
    if (folderExe.exists(QStringLiteral("resources")))
        return ZUkosnikiem(folderExe.absoluteFilePath(QStringLiteral("resources")));
    // cleanPath folds the "..": an executable in /usr/bin gives /usr/share/tessaro/. Whether that
    // folder exists is not checked.
    return ZUkosnikiem(
        QDir::cleanPath(folderExe.absoluteFilePath(QStringLiteral("../share/tessaro"))));
}

QString SrodowiskoSystemowe::NazwaExe() const {
    return QFileInfo(m_argv0).fileName();
}

QString SrodowiskoSystemowe::SciezkaExe() const {
    return m_sciezkaExe;
}

QStringList SrodowiskoSystemowe::Argumenty() const {
    return m_argumenty;
}

QDateTime SrodowiskoSystemowe::Teraz() const {
    return QDateTime::currentDateTime();
}

QString SrodowiskoSystemowe::KodWalutyLokalnej() const {
    return QLocale::system().currencySymbol(QLocale::CurrencyIsoCode);
}
