#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

// What the program learns about the machine and the way it was started: the user's folders,
// the program folder, the executable's base name (which picks the edition), the arguments, the
// clock and the locale's currency. The program asks the one installed instance; tests install
// a fake so that nothing depends on the machine the tests run on.
class Srodowisko {
public:
    virtual ~Srodowisko() = default;

    // Every folder ends with "/".
    virtual QString FolderDanychAplikacji() const = 0; // XDG config folder (~/.config/)
    virtual QString FolderDokumentow() const = 0;      // XDG documents folder
    // XDG pictures folder, where photos are looked for first.
    virtual QString FolderObrazow() const { return FolderDokumentow(); }
    virtual QString FolderProgramu() const = 0; // holds Template/, Reports/, IMG/, demo/, help/

    // Base name of argv[0], as typed: the editions are symlinks, so /proc/self/exe would lose it.
    virtual QString NazwaExe() const = 0;
    // argv[0] made absolute at start-up, so that a restart starts the same edition.
    virtual QString SciezkaExe() const = 0;
    // The arguments after argv[0].
    virtual QStringList Argumenty() const = 0;

    virtual QDateTime Teraz() const = 0;

    // ISO 4217 code of the user's locale currency ("PLN"), empty when the locale has none.
    virtual QString KodWalutyLokalnej() const = 0;

    // Timer intervals in milliseconds; tests shorten them.
    virtual int InterwalStartu() const { return 500; }
    virtual int InterwalSzukania() const { return 400; }
};

// The installed environment. Until something is installed, a system environment without
// arguments is used.
Srodowisko& srodowisko();
void UstawSrodowisko(std::unique_ptr<Srodowisko> noweSrodowisko);

// The real machine: XDG folders through QStandardPaths, the program folder from the environment
// variable TESSARO_PROGRAM_DIR, else "resources/" beside the executable (the build tree), else
// "../share/tessaro/" beside it (an installed program).
class SrodowiskoSystemowe : public Srodowisko {
public:
    SrodowiskoSystemowe(int argc, const char* const* argv);
    explicit SrodowiskoSystemowe(const QStringList& argumenty);

    QString FolderDanychAplikacji() const override;
    QString FolderDokumentow() const override;
    QString FolderObrazow() const override;
    QString FolderProgramu() const override;
    QString NazwaExe() const override;
    QString SciezkaExe() const override;
    QStringList Argumenty() const override;
    QDateTime Teraz() const override;
    QString KodWalutyLokalnej() const override;

private:
    QString m_argv0;
    QString m_sciezkaExe;
    QStringList m_argumenty;
};

// A folder path with exactly one "/" at its end ("" stays "").
QString ZUkosnikiem(const QString& folder);
