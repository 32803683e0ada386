#include "genealogy/KWBaza.h"
#include "genealogy/ZdjeciaOsob.h"
#include "platform/Http_manager.h"
#include "platform/Interakcja.h"
#include "platform/Skroty.h"

#include <QFileInfo>

QString KW_Baza::PlikZdjecia(int id, bool pobieranie) {
    const KW_Miltimedia* zdjecie = ZnajdzZdjecie(id);
    return zdjecie ? PobierzZdjecie(zdjecie->Plik, pobieranie) : QString();
}

QString KW_Baza::PobierzZdjecie(const QString& sciezka, bool pobieranie) {
    if (!PobieranieDozwolone || !CzyAdresInternetowy(sciezka) || !pobieranie ||
        FolderZdjec.isEmpty())
        return sciezka;
    const QString plik = NazwaWPamieciZdjec(FolderZdjec, Plik, sciezka);
    if (plik.isEmpty())
        return sciezka;
    if (QFileInfo(plik).isFile())
        return plik;
    // Only http(s) can be fetched; other addresses come back without bothering the user.
    if (!sciezka.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        return sciezka;
    if (!PobieranieZgoda) {
        const int odpowiedz = PytajOPobranie(sciezka);
        if (odpowiedz == 100) {
            PobieranieZgoda = true;
        } else if (odpowiedz == 101) {
            PobieranieZgoda = false;
            PobieranieDozwolone = false;
        }
    }
    if (PobieranieZgoda && PobierzPlikZSieci(sciezka, plik, true) && QFileInfo(plik).isFile())
        return plik;
    return sciezka;
}

int KW_Baza::PytajOPobranie(const QString&) {
    const int przycisk = interakcja().PytanieZPrzyciskami(
        QStringLiteral("Import zdjęć"),
        QStringLiteral("Pliki zdjęć znajdują się na serwerach internetowych.\r\n\r\n"
                       "Czy chcesz je pobrać?"),
        {QStringLiteral("Tak"), QStringLiteral("Nie")});
    return przycisk == 0 ? 100 : przycisk == 1 ? 101 : przycisk;
}

QString KW_Baza::SciezkaMultimediow(const QString& sciezka) const {
    return ::SciezkaMultimediow(PlikZadany, sciezka);
}
