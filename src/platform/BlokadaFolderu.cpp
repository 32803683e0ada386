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

// What stands where a lock file goes and can be no lock: a folder, a link or a device, which
// QLockFile would take for a lock it cannot read and never take over.
bool NieBlokada(const QString& sciezka) {
    const QFileInfo cel(sciezka);
    return cel.isSymLink() || (cel.exists() && !cel.isFile());
}

// A file there that names no process: no lock file either.
bool BezWlasciciela(const QString& sciezka) {
    qint64 pid = 0;
    QString komputer;
    QString program;
    return !QLockFile(sciezka).getLockInfo(&pid, &komputer, &program);
}

} // namespace

QString BlokadaFolderu::SciezkaBlokady(const QString& folderDanych) {
    return QDir(folderDanych).filePath(QStringLiteral("tessaro.lock"));
}

QString BlokadaFolderu::SciezkaBlokadyBazy(const QString& folderDanych) {
    return QDir(folderDanych).filePath(QStringLiteral("BazaDanych/tessaro.lock"));
}

BlokadaFolderu::BlokadaFolderu(const QString& folderDanych)
    : m_folder(folderDanych), m_nazwaSerwera(NazwaSerwera(folderDanych)),
      m_plik(SciezkaBlokady(folderDanych)), m_plikBazy(SciezkaBlokadyBazy(folderDanych)) {
    // Held for the whole run: only a holder whose process is gone leaves a stale lock, never
    // one that has merely held it long.
    m_plik.setStaleLockTime(0);
    m_plikBazy.setStaleLockTime(0);
}

BlokadaFolderu::~BlokadaFolderu() {
    Zwolnij();
}

BlokadaFolderu::Wynik BlokadaFolderu::Zajmij(int czekajMs) {
    if (CzyZajeta())
        return Wynik::Zajeta;
    m_wlasciciel = nullptr;
    m_sciezkaWyniku.clear();
    bool zajeta = false;
    // The root's lock first: a start that finds it held gives up before it makes anything in
    // the folder, and a program that holds it keeps out every start, whichever it can make.
    for (QLockFile* plik : {&m_plik, &m_plikBazy}) {
        // A "BazaDanych" not made yet holds nothing: the root's lock alone keeps others out
        // until the folder is made.
        const QString sciezka =
            plik == &m_plikBazy ? SciezkaBlokadyBazy(m_folder) : SciezkaBlokady(m_folder);
        switch (zajmij(*plik, sciezka, czekajMs)) {
        case Stan::Zajety:
            zajeta = true;
            break;
        case Stan::NieDoZrobienia:
            break;
        case Stan::Uzywany:
            m_wlasciciel = plik;
            m_sciezkaWyniku = sciezka;
            m_plik.unlock();
            m_plikBazy.unlock();
            return Wynik::UzywanaGdzieIndziej;
        case Stan::Zawadza:
            m_sciezkaWyniku = sciezka;
            m_plik.unlock();
            m_plikBazy.unlock();
            return Wynik::Zastawiona;
        }
    }
    if (!zajeta)
        return Wynik::BezBlokady;
    nasluchuj();
    return Wynik::Zajeta;
}

BlokadaFolderu::Stan BlokadaFolderu::zajmij(QLockFile& plik, const QString& sciezka, int czekajMs) {
    // Every start would give up before something that can be no lock.
    if (NieBlokada(sciezka))
        return Stan::Zawadza;
    if (plik.tryLock(0))
        return Stan::Zajety;
    if (plik.error() != QLockFile::LockFailedError)
        return Stan::NieDoZrobienia;
    if (polacz(nullptr))
        return Stan::Uzywany;
    if (plik.tryLock(czekajMs))
        return Stan::Zajety;
    if (plik.error() != QLockFile::LockFailedError)
        return Stan::NieDoZrobienia;
    // A file that names no process after the wait (a lock being made names its own at once) is
    // not a lock file: QLockFile never takes it over.
    return BezWlasciciela(sciezka) ? Stan::Zawadza : Stan::Uzywany;
}

void BlokadaFolderu::Zwolnij() {
    // The channel goes first: a start that finds no one to answer waits for the lock instead of
    // giving up.
    if (m_serwer) {
        m_serwer->close();
        m_serwer.reset();
    }
    m_plik.unlock();
    m_plikBazy.unlock();
}

QString BlokadaFolderu::KomputerWlasciciela() const {
    qint64 pid = 0;
    QString komputer;
    QString program;
    if (!m_wlasciciel || !m_wlasciciel->getLockInfo(&pid, &komputer, &program) ||
        komputer == QSysInfo::machineHostName())
        return QString();
    return komputer;
}

bool BlokadaFolderu::CzyUzywany(const QString& folderDanych) {
    for (const QString& sciezka :
         {SciezkaBlokady(folderDanych), SciezkaBlokadyBazy(folderDanych)}) {
        QLockFile plik(sciezka);
        plik.setStaleLockTime(0);
        if (plik.tryLock(0))
            plik.unlock();
        else if (plik.error() == QLockFile::LockFailedError)
            return true;
    }
    return false;
}

QString BlokadaFolderu::Zawada(const QString& folderDanych) {
    for (const QString& sciezka :
         {SciezkaBlokady(folderDanych), SciezkaBlokadyBazy(folderDanych)}) {
        if (NieBlokada(sciezka) || (QFileInfo::exists(sciezka) && BezWlasciciela(sciezka)))
            return sciezka;
    }
    return QString();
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
