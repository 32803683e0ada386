#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

// One running program per data folder: the folder is held by a lock file in it for as long as
// the program runs, so that two windows never write the same catalogue over each other. A lock
// left by a program that crashed or was killed is taken over at the next start (its process is
// gone); a lock of a program that runs is never broken, however old.
//
// The holder also listens for the next program started on its folder, which asks it to come
// forward before it gives up.
class BlokadaFolderu : public QObject {
    Q_OBJECT
public:
    enum class Wynik {
        Zajeta,              // this program holds the folder now
        UzywanaGdzieIndziej, // another program holds it and keeps it
        BezBlokady,          // the lock file cannot be made (a read-only folder): nothing to hold
    };

    explicit BlokadaFolderu(const QString& folderDanych);
    ~BlokadaFolderu() override;

    // A holder that answers is a program that runs: given up at once. One that does not answer
    // (it is closing, as before a restart, or it runs on another computer) is waited for up to
    // `czekajMs`.
    Wynik Zajmij(int czekajMs);
    // After Zajmij found the folder in use: asks the holder to bring its window forward (after
    // this start has said why it ends, so that its message is not hidden under that window).
    void PrzywolajWlasciciela() const;
    // What the holder must do when another start asks for it (bring its window forward).
    void PoProsbieOPokazanie(std::function<void()> pokaz) { m_pokaz = std::move(pokaz); }
    // Lets the folder go (before a restart starts the next program on it).
    void Zwolnij();
    bool CzyZajeta() const { return m_plik.isLocked(); }

    // Where another program holds the folder: the computer's name when it is not this one.
    QString KomputerWlasciciela() const;
    const QString& PlikBlokady() const { return m_sciezka; }

    // Whether a running program holds the folder now (nothing is taken).
    static bool CzyUzywany(const QString& folderDanych);
    // The lock file of a data folder (which ends with "/").
    static QString SciezkaBlokady(const QString& folderDanych);

private:
    // Whether a holder answers on the folder's channel; with `prosba` it is asked to come
    // forward.
    bool polacz(const char* prosba) const;
    void nasluchuj();

    QString m_sciezka;
    QString m_nazwaSerwera;
    QLockFile m_plik;
    std::unique_ptr<QLocalServer> m_serwer;
    std::function<void()> m_pokaz;
};
