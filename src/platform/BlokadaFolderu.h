#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

// One running program per data folder: the folder is held by lock files for as long as the
// program runs, so that two windows never write the same catalogue over each other. A lock left
// by a program that crashed or was killed is taken over at the next start (its process is gone);
// a lock of a program that runs is never broken, however old.
//
// There are two: one at the root of the folder and one in "BazaDanych", where the catalogue is
// written. Each is taken where it can be made, so that a root the user may not write to (with a
// "BazaDanych" they may) still holds the folder; a start that finds either held gives up.
//
// The holder also listens for the next program started on its folder, which asks it to come
// forward before it gives up.
class BlokadaFolderu : public QObject {
    Q_OBJECT
public:
    enum class Wynik {
        Zajeta,              // this program holds the folder now
        UzywanaGdzieIndziej, // another program holds it and keeps it
        BezBlokady,          // no lock file can be made (a read-only folder): nothing to hold
        Zastawiona,          // something that is not a lock file stands where one must be made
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
    bool CzyZajeta() const { return m_plik.isLocked() || m_plikBazy.isLocked(); }

    // Where another program holds the folder: the computer's name when it is not this one.
    QString KomputerWlasciciela() const;
    // After Zajmij: the lock file that another program holds (UzywanaGdzieIndziej) or the path
    // that is in the way (Zastawiona).
    const QString& PlikBlokady() const { return m_sciezkaWyniku; }

    // Whether a running program holds the folder now (nothing is taken).
    static bool CzyUzywany(const QString& folderDanych);
    // The path where something that is not a lock file stands instead of one of the folder's
    // lock files, "" when there is none.
    static QString Zawada(const QString& folderDanych);
    // The lock files of a data folder (which ends with "/"): at its root and in "BazaDanych".
    static QString SciezkaBlokady(const QString& folderDanych);
    static QString SciezkaBlokadyBazy(const QString& folderDanych);

private:
    enum class Stan { Zajety, Uzywany, NieDoZrobienia, Zawadza };
    Stan zajmij(QLockFile& plik, const QString& sciezka, int czekajMs);
    // Whether a holder answers on the folder's channel; with `prosba` it is asked to come
    // forward.
    bool polacz(const char* prosba) const;
    void nasluchuj();

    QString m_folder;
    QString m_nazwaSerwera;
    QLockFile m_plik;
    QLockFile m_plikBazy;
    QString m_sciezkaWyniku;
    const QLockFile* m_wlasciciel = nullptr;
    std::unique_ptr<QLocalServer> m_serwer;
    std::function<void()> m_pokaz;
};
