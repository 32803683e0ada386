#include "platform/BlokadaFolderu.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>

namespace {

// The holder's answer is a connection accepted by the system: it comes at once from a program
// that runs, whatever it is doing.
constexpr int kCzasPolaczenia = 2000;

// The channel is named after the user and the folder, so that each folder has its own and no
// other user's program answers for it.
QString NazwaSerwera(const QString& folder) {
    const QString klucz =
        QDir::homePath() + u'|' + QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return QStringLiteral("tessaro-") +
           QString::fromLatin1(QCryptographicHash::hash(klucz.toUtf8(), QCryptographicHash::Sha256)
                                   .toHex()
                                   .left(24));
}

} // namespace

QString BlokadaFolderu::SciezkaBlokady(const QString& folderDanych) {
    return QDir(folderDanych).filePath(QStringLiteral("tessaro.lock"));
}

BlokadaFolderu::BlokadaFolderu(const QString& folderDanych)
    : m_sciezka(SciezkaBlokady(folderDanych)), m_nazwaSerwera(NazwaSerwera(folderDanych)),
      m_plik(m_sciezka) {
    // Held for the whole run: only a holder whose process is gone leaves a stale lock, never
    // one that has merely held it long.
    m_plik.setStaleLockTime(0);
}

BlokadaFolderu::~BlokadaFolderu() {
    Zwolnij();
}

BlokadaFolderu::Wynik BlokadaFolderu::Zajmij(int czekajMs) {
    if (m_plik.isLocked())
        return Wynik::Zajeta;
    if (!m_plik.tryLock(0)) {
        if (m_plik.error() != QLockFile::LockFailedError)
            return Wynik::BezBlokady;
        if (polacz(nullptr))
            return Wynik::UzywanaGdzieIndziej;
        if (!m_plik.tryLock(czekajMs))
            return m_plik.error() == QLockFile::LockFailedError ? Wynik::UzywanaGdzieIndziej
                                                                : Wynik::BezBlokady;
    }
    nasluchuj();
    return Wynik::Zajeta;
}

void BlokadaFolderu::Zwolnij() {
    // The channel goes first: a start that finds no one to answer waits for the lock instead of
    // giving up.
    if (m_serwer) {
        m_serwer->close();
        m_serwer.reset();
    }
    m_plik.unlock();
}

QString BlokadaFolderu::KomputerWlasciciela() const {
    qint64 pid = 0;
    QString komputer;
    QString program;
    if (!m_plik.getLockInfo(&pid, &komputer, &program) || komputer == QSysInfo::machineHostName())
        return QString();
    return komputer;
}

bool BlokadaFolderu::CzyUzywany(const QString& folderDanych) {
    QLockFile plik(SciezkaBlokady(folderDanych));
    plik.setStaleLockTime(0);
    if (plik.tryLock(0)) {
        plik.unlock();
        return false;
    }
    return plik.error() == QLockFile::LockFailedError;
}

void BlokadaFolderu::PrzywolajWlasciciela() const {
    polacz("pokaz\n");
}

bool BlokadaFolderu::polacz(const char* prosba) const {
    QLocalSocket gniazdo;
    gniazdo.connectToServer(m_nazwaSerwera);
    if (!gniazdo.waitForConnected(kCzasPolaczenia))
        return false;
    if (prosba) {
        gniazdo.write(prosba);
        gniazdo.waitForBytesWritten(kCzasPolaczenia);
    }
    gniazdo.disconnectFromServer();
    return true;
}

void BlokadaFolderu::nasluchuj() {
    m_serwer = std::make_unique<QLocalServer>();
    m_serwer->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a channel of that name is a leftover of a holder that died.
    if (!m_serwer->listen(m_nazwaSerwera)) {
        QLocalServer::removeServer(m_nazwaSerwera);
        if (!m_serwer->listen(m_nazwaSerwera)) {
            // The next start then just waits and says the folder is in use.
            m_serwer.reset();
            return;
        }
    }
    connect(m_serwer.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* gniazdo = m_serwer->nextPendingConnection()) {
            connect(gniazdo, &QLocalSocket::disconnected, gniazdo, &QObject::deleteLater);
            // Only a start that has said its piece asks for the window; a mere check does not.
            const auto czytaj = [this, gniazdo] {
                while (gniazdo->canReadLine())
                    if (gniazdo->readLine().trimmed() == "pokaz" && m_pokaz)
                        m_pokaz();
            };
            connect(gniazdo, &QLocalSocket::readyRead, this, czytaj);
            czytaj();
        }
    });
}
