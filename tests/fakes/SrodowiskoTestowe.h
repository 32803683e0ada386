#pragma once

#include "fakes/ZainstalowanyTestowy.h"
#include "platform/Srodowisko.h"

// An environment whose every answer the test sets. Folders default to a temporary tree that the
// test names; the clock stands still unless the test moves it.
class SrodowiskoTestowe : public Srodowisko {
public:
    QString folderDanychAplikacji;
    QString folderDokumentow;
    QString folderObrazow;
    QString folderProgramu;
    QString nazwaExe = QStringLiteral("Tessaro");
    QString sciezkaExe = QStringLiteral("/usr/bin/Tessaro");
    QStringList argumenty;
    QDateTime teraz = QDateTime(QDate(2024, 3, 15), QTime(10, 30));
    QString kodWaluty = QStringLiteral("PLN");
    int interwalStartu = 0;
    int interwalSzukania = 0;

    QString FolderDanychAplikacji() const override { return folderDanychAplikacji; }
    QString FolderDokumentow() const override { return folderDokumentow; }
    QString FolderObrazow() const override { return folderObrazow; }
    QString FolderProgramu() const override { return folderProgramu; }
    QString NazwaExe() const override { return nazwaExe; }
    QString SciezkaExe() const override { return sciezkaExe; }
    QStringList Argumenty() const override { return argumenty; }
    QDateTime Teraz() const override { return teraz; }
    QString KodWalutyLokalnej() const override { return kodWaluty; }
    int InterwalStartu() const override { return interwalStartu; }
    int InterwalSzukania() const override { return interwalSzukania; }
};

using ZainstalowaneSrodowiskoTestowe = ZainstalowanyTestowy<SrodowiskoTestowe, UstawSrodowisko>;
