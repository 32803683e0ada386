#include "platform/PlikAtomowy.h"

#include "platform/PlikZwykly.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PlikAtomowy::PlikAtomowy(const QString& sciezka) : m_sciezka(sciezka), m_plik(sciezka) {}

PlikAtomowy::~PlikAtomowy() {
    if (m_plik.isOpen())
        m_plik.cancelWriting();
}

bool PlikAtomowy::Otworz() {
    // A private file is created private: never readable by others, not even for a moment.
    const mode_t poprzednia = m_prywatny ? ::umask(077) : 0;
    if (!m_plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        niepowodzenie();
    if (m_prywatny)
        ::umask(poprzednia);
    return m_udany;
}

bool PlikAtomowy::Zapisz(const char* dane, qint64 rozmiar) {
    qint64 zapisane = 0;
    while (m_udany && zapisane < rozmiar) {
        const qint64 ile = m_plik.write(dane + zapisane, rozmiar - zapisane);
        if (ile <= 0)
            niepowodzenie();
        else
            zapisane += ile;
    }
    return m_udany;
}

bool PlikAtomowy::Zatwierdz() {
    if (!m_plik.isOpen())
        return false;
    if (!m_udany) {
        m_plik.cancelWriting();
        m_plik.commit(); // closes the device; the cancelled file is not put in place
        return false;
    }
    if (!m_plik.commit()) {
        niepowodzenie();
        return false;
    }
    // The replaced file's permissions were kept; a private one loses what others had.
    if (m_prywatny)
        QFile::setPermissions(m_sciezka, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

void PlikAtomowy::Porzuc() {
    if (m_plik.isOpen()) {
        m_plik.cancelWriting();
        m_plik.commit();
    }
}

void PlikAtomowy::niepowodzenie() {
    const int kod = errno;
    if (m_udany) {
        m_blad = m_plik.errorString();
        m_brakMiejsca = kod == ENOSPC || kod == EFBIG || kod == EDQUOT;
    }
    m_udany = false;
}

bool ZapiszPlikAtomowo(const QString& sciezka, const QByteArray& bajty, QString* blad,
                       bool prywatny) {
    PlikAtomowy plik(sciezka);
    if (prywatny)
        plik.UstawPrywatny();
    const bool dobrze = plik.Otworz() && plik.Zapisz(bajty) && plik.Zatwierdz();
    if (!dobrze && blad)
        *blad = plik.Blad();
    return dobrze;
}

namespace {

// Six random letters of both cases after a dot, as Qt names its temporary files: a leftover of a
// write killed before its rename is removed at the next start like theirs.
QString NazwaTymczasowa(const QString& sciezka) {
    QString nazwa;
    do {
        nazwa = sciezka + u'.';
        for (int i = 0; i < 6; ++i) {
            const quint32 los = QRandomGenerator::global()->bounded(52u);
            nazwa += QChar(los < 26 ? u'A' + los : u'a' + (los - 26));
        }
    } while (!PozostaloscZapisu(QFileInfo(nazwa).fileName()));
    return nazwa;
}

} // namespace

bool ZapiszPlikOdtwarzalny(const QString& sciezka, const QByteArray& bajty, QString* blad) {
    const auto niepowodzenie = [&](int kod) {
        if (blad)
            *blad = qt_error_string(kod);
        return false;
    };
    QByteArray tymczasowy;
    int plik = -1;
    for (int proba = 0; plik < 0 && proba < 100; ++proba) {
        tymczasowy = QFile::encodeName(NazwaTymczasowa(sciezka));
        // The permissions a new file of QSaveFile gets: all that the umask leaves.
        plik = ::open(tymczasowy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (plik < 0 && errno != EEXIST)
            return niepowodzenie(errno);
    }
    if (plik < 0)
        return niepowodzenie(EEXIST);
    qsizetype zapisane = 0;
    int kod = 0;
    while (zapisane < bajty.size()) {
        const ssize_t ile = ::write(plik, bajty.constData() + zapisane,
                                    static_cast<size_t>(bajty.size() - zapisane));
        if (ile < 0 && errno == EINTR)
            continue;
        if (ile <= 0) {
            kod = ile < 0 ? errno : ENOSPC;
            break;
        }
        zapisane += ile;
    }
    if (::close(plik) != 0 && kod == 0)
        kod = errno;
    if (kod == 0 && ::rename(tymczasowy.constData(), QFile::encodeName(sciezka).constData()) != 0)
        kod = errno;
    if (kod == 0)
        return true;
    ::unlink(tymczasowy.constData());
    return niepowodzenie(kod);
}

bool KopiujPlikAtomowo(const QString& zrodlo, const QString& cel, QString* blad) {
    QFile wejscie(zrodlo);
    if (!OtworzPlikZwykly(wejscie, blad))
        return false;
    PlikAtomowy plik(cel);
    bool dobrze = plik.Otworz();
    QByteArray kawalek;
    while (dobrze && !wejscie.atEnd()) {
        kawalek = wejscie.read(1 << 20);
        if (kawalek.isEmpty() && wejscie.error() != QFileDevice::NoError) {
            if (blad)
                *blad = wejscie.errorString();
            plik.Porzuc();
            return false;
        }
        dobrze = plik.Zapisz(kawalek);
    }
    dobrze = dobrze && plik.Zatwierdz();
    if (!dobrze && blad && blad->isEmpty())
        *blad = plik.Blad();
    return dobrze;
}

bool PozostaloscZapisu(const QString& nazwaPliku) {
    constexpr qsizetype kLitery = 6;
    const qsizetype kropka = nazwaPliku.size() - kLitery - 1;
    if (kropka < 1 || nazwaPliku.at(kropka) != u'.')
        return false;
    int wielkie = 0;
    int male = 0;
    for (qsizetype i = kropka + 1; i < nazwaPliku.size(); ++i) {
        const char16_t z = nazwaPliku.at(i).unicode();
        if (z >= u'A' && z <= u'Z')
            ++wielkie;
        else if (z >= u'a' && z <= u'z')
            ++male;
        else
            return false;
    }
    const bool jakWyraz = wielkie == 1 && nazwaPliku.at(kropka + 1).isUpper();
    return wielkie > 0 && male > 0 && !jakWyraz;
}

int UsunPozostalosciZapisow(const QString& folder) {
    if (folder.isEmpty())
        return 0;
    // Run at every start over folders like the media store and the thumbnails, which hold tens
    // of thousands of files: the entries are read one by one, unsorted, and only a name of a
    // leftover's form costs more than its reading; no list of the whole folder is built.
    int usuniete = 0;
    QDirIterator pliki(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    while (pliki.hasNext()) {
        pliki.next();
        if (PozostaloscZapisu(pliki.fileName()) && QFile::remove(pliki.filePath()))
            ++usuniete;
    }
    return usuniete;
}
