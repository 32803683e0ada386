// Opening and saving the database file of the data root, and the window caption.
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Multimedia.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"
#include "platform/PlikAtomowy.h"
#include "platform/Srodowisko.h"
#include "platform/gui/TFormPytanie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString NazwaPlikuBazy() {
    return QStringLiteral("baza.xml");
}

bool TFormSlownikDrzew::WczytajZapiszDane(bool wczytaj, bool scalanie) {
    TWaitCursor klepsydra;
    const QString plik = gFolderBazyDanych + NazwaPlikuBazy();
    gBaza->UstawPlik(plik);
    if (!wczytaj) {
        if (gMakeBackupBeforeSave)
            kopiaArchiwalna();
        return gBaza->Zapisz();
    }
    if (!QFileInfo(plik).isFile()) {
        if (gNazwaExe != u"TessaroGE" && gNazwaExe != u"TessaroFU")
            return true; // a first start: an empty catalogue
        KopiujDaneDemo(QStringLiteral("demo"));
        if (!QFileInfo(plik).isFile())
            return true;
    }
    if (!gBaza->Wczytaj(plik, scalanie))
        return false;
    if (gDM->NoweIdentyfikatory)
        gBaza->OznaczZmiany();
    gBaza->PrzeliczObiektyZbiorow();
    return true;
}

// The copy "baza yyyy-MM-dd hh-mm.xml"; a second save within the same minute gets a copy of its
// own (" (2)", " (3)"…) instead of overwriting the first. A save goes on after a failure; a
// restore of the file does not.
bool TFormSlownikDrzew::kopiaArchiwalna() {
    const QFileInfo plik(gBaza->Plik);
    if (!plik.isFile())
        return true;
    QDir().mkpath(gFolderArchiwum);
    const QString podstawa = gFolderArchiwum + plik.completeBaseName() + u' ' +
                             srodowisko().Teraz().toString(QStringLiteral("yyyy-MM-dd hh-mm"));
    QString kopia = podstawa + QStringLiteral(".xml");
    for (int n = 2; QFileInfo::exists(kopia); ++n)
        kopia = podstawa + QStringLiteral(" (%1).xml").arg(n);
    return QFile::copy(gBaza->Plik, kopia);
}

bool TFormSlownikDrzew::ZapiszDaneZPytaniem(bool pytaj, bool wymus) {
    if (!gBaza->CzyZmodyfikowana() && !wymus) {
        OdswiezTytul();
        return true;
    }
    if (pytaj) {
        switch (formPytanie().PytanieTakNieAnuluj(
            QStringLiteral("Dane zostały zmienione! Czy zapisać dane?"))) {
        case OdpowiedzTNA::Tak:
            break;
        case OdpowiedzTNA::Nie:
            OdswiezTytul();
            return true;
        case OdpowiedzTNA::Anuluj:
            // Escape or the close box: whatever was to happen (closing, a restart) does not.
            return false;
        }
    }
    if (!WczytajZapiszDane(false, false)) {
        interakcja().PokazOstrzezenie(
            QStringLiteral("Wystąpił problem z zapisaniem danych do pliku [%1]").arg(gBaza->Plik));
        return false;
    }
    OdswiezTytul();
    return true;
}

// The sample database of the edition and its pictures. One program folder serves every edition,
// so each edition's sample lies in demo/<its name>/ when there is one.
void TFormSlownikDrzew::KopiujDaneDemo(const QString& podfolder) {
    QString folder = gFolderProgramu + podfolder + u'/';
    if (QFileInfo(folder + gNazwaExe).isDir())
        folder += gNazwaExe + u'/';
    int liczba = 0;
    QStringList bazy;
    ListaPlikow(folder, &bazy, QStringLiteral("*.xml"), liczba);
    for (const QString& plik : bazy)
        KopiujPlikAtomowo(plik, gFolderBazyDanych + QFileInfo(plik).fileName());
    QStringList wszystkie;
    ListaPlikow(folder, &wszystkie, QStringLiteral("*.*"), liczba);
    for (const QString& plik : wszystkie)
        KopiujPlikAtomowo(plik, gFolderMultimedia + QFileInfo(plik).fileName());
}

void TFormSlownikDrzew::OdswiezTytul() {
    QString tytul = gTytulProgramu + QStringLiteral(" [") + gFolderBazyDanych + NazwaPlikuBazy() +
                    QStringLiteral("] ");
    if (gBaza->CzyZmodyfikowana())
        tytul += u'*';
    setWindowTitle(tytul);
}

void TFormSlownikDrzew::ZapiszMClick() {
    ZapiszDaneZPytaniem(false, true);
}
