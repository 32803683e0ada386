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
        m_zapisWstrzymany = false;
        const bool nadpisanie = stanPliku(plik) != m_znanyPlik;
        if (nadpisanie && !zgodaNaZapis(plik))
            return false;
        // A file read in part is kept by the save itself, once, and its failure stops the save.
        if (!gBaza->ZachowaPrzedZapisem(plik)) {
            if (nadpisanie) {
                // The other version is kept whatever the archive option says: it is someone's
                // work.
                if (!kopiaArchiwalna()) {
                    interakcja().PokazOstrzezenie(
                        QStringLiteral("Nie można zachować zmienionego pliku danych [%1] w folderze "
                                       "[%2]. Dane nie zostały zapisane.")
                            .arg(plik, gFolderArchiwum));
                    m_zapisWstrzymany = true;
                    return false;
                }
            } else if (gMakeBackupBeforeSave) {
                kopiaArchiwalna();
            }
        }
        if (!gBaza->Zapisz())
            return false;
        m_znanyPlik = stanPliku(plik);
        return true;
    }
    if (!QFileInfo(plik).isFile()) {
        if (gNazwaExe != u"TessaroGE" && gNazwaExe != u"TessaroFU") {
            m_znanyPlik = stanPliku(plik);
            return true; // a first start: an empty catalogue
        }
        KopiujDaneDemo(QStringLiteral("demo"));
        if (!QFileInfo(plik).isFile()) {
            m_znanyPlik = stanPliku(plik);
            return true;
        }
    }
    // Taken before the reading: a file changed while it is read differs at the next save.
    if (!scalanie)
        m_znanyPlik = stanPliku(plik);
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

TFormSlownikDrzew::StanPliku TFormSlownikDrzew::stanPliku(const QString& sciezka) {
    const QFileInfo plik(sciezka);
    if (!plik.isFile())
        return {};
    return {true, plik.size(), plik.lastModified()};
}

bool TFormSlownikDrzew::zgodaNaZapis(const QString& plik) {
    // A file that went away holds no one's work; writing it anew loses nothing.
    if (!stanPliku(plik).istnieje)
        return true;
    const int wybor = interakcja().PytanieZPrzyciskami(
        QStringLiteral("Uwaga"),
        QStringLiteral("Plik danych [%1] został zmieniony przez inny program (lub inne okno "
                       "programu) po tym, jak to okno go wczytało lub zapisało.\n\n"
                       "Zapisanie danych z tego okna zastąpi tamte zmiany; tamta wersja pliku "
                       "zostanie najpierw zachowana w folderze Archiwum.\n\n"
                       "Czy zapisać dane z tego okna?")
            .arg(plik),
        {QStringLiteral("Zapisz mimo to"), QStringLiteral("Nie zapisuj")});
    if (wybor == 0)
        return true;
    m_zapisWstrzymany = true;
    return false;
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
        // Not written on purpose: the changes stay, with their "*", and nothing was wrong.
        if (m_zapisWstrzymany) {
            OdswiezTytul();
            return false;
        }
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
