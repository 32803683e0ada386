#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// A file the user relies on, written whole or not at all: the bytes go to a temporary file
// beside the target, which replaces the target only when everything was written. A failure
// leaves the previous file as it was.
//
// Written without Qt's buffer on purpose: a buffered flush takes a short write (a full disk, the
// file-size limit) for success and would put a cut-off file in place. Written directly, each
// short write shows at once.
class PlikAtomowy {
public:
    explicit PlikAtomowy(const QString& sciezka);
    ~PlikAtomowy(); // not committed: the temporary file goes, the target stays

    PlikAtomowy(const PlikAtomowy&) = delete;
    PlikAtomowy& operator=(const PlikAtomowy&) = delete;

    // Readable and writable by its owner only (a file that may hold passwords); before Otworz.
    void UstawPrywatny() { m_prywatny = true; }
    bool Otworz();
    // Writes all the bytes or fails; after a failure nothing more is written.
    bool Zapisz(const char* dane, qint64 rozmiar);
    bool Zapisz(const QByteArray& bajty) { return Zapisz(bajty.constData(), bajty.size()); }
    // Puts the file in place; false when anything failed on the way.
    bool Zatwierdz();
    void Porzuc();

    bool Udany() const { return m_udany; }
    // The system's reason of the first failure.
    QString Blad() const { return m_blad; }
    const QString& Sciezka() const { return m_sciezka; }

private:
    void niepowodzenie();

    QString m_sciezka;
    QSaveFile m_plik;
    bool m_udany = true;
    bool m_prywatny = false;
    QString m_blad;
};

// The whole file at once; the reason of a failure goes to `blad`.
bool ZapiszPlikAtomowo(const QString& sciezka, const QByteArray& bajty, QString* blad = nullptr,
                       bool prywatny = false);
// A copy streamed into place the same way. The target is never removed first, so copying a file
// onto itself leaves it whole.
bool KopiujPlikAtomowo(const QString& zrodlo, const QString& cel, QString* blad = nullptr);
