#include "mainwindow/FolderDanych.h"

#include "model/Zmienneglobalne.h"
#include "platform/PlikAtomowy.h"
#include "platform/Srodowisko.h"

#include <QDir>

QString FolderMiniatur() {
    return gFolderDanych + QStringLiteral("Miniatury/");
}

bool UtworzFolderyDanych(const QString& folderDanych) {
    gFolderDanych = ZUkosnikiem(folderDanych);
    gFolderRaporty = gFolderDanych + QStringLiteral("Raporty/");
    gFolderUstawienia = gFolderDanych + QStringLiteral("Ustawienia/");
    gFolderBazyDanych = gFolderDanych + QStringLiteral("BazaDanych/");
    gFolderArchiwum = gFolderBazyDanych + QStringLiteral("Archiwum/");
    gFolderMultimedia = gFolderBazyDanych + QStringLiteral("Multimedia/");
    bool wszystkie = true;
    for (const QString& folder :
         {gFolderDanych, gFolderRaporty, gFolderUstawienia, FolderMiniatur(), gFolderBazyDanych,
          gFolderArchiwum, gFolderMultimedia}) {
        wszystkie = QDir().mkpath(folder) && wszystkie;
        // Complete copies of saves killed before they were put in place.
        UsunPozostalosciZapisow(folder);
    }
    return wszystkie;
}
