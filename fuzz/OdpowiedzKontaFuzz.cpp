// Feeds arbitrary bytes as the backup service's account_info reply to the byte reader of
// online/OdpowiedzKonta, and checks it against the QJsonDocument reader it stands in for: when it
// takes a reply, QJsonDocument must take it too and give the same status, message, account values
// and items, and the map made from them, fresh or over an earlier account's map, must be the one
// QJsonDocument's items make. A reply it leaves goes to QJsonDocument, so the verdict the client
// gives is QJsonDocument's either way. A difference aborts the run.
#include "Fuzz.h"
#include "online/OdpowiedzKonta.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Roznica(const char* co) {
    std::fprintf(stderr, "czytnik bajtów i QJsonDocument różnią się: %s\n", co);
    std::abort();
}

bool TeSameInfo(const BackupFileInfo& a, const BackupFileInfo& b) {
    const bool rozmiar = a.size == b.size || (std::isnan(a.size) && std::isnan(b.size));
    return rozmiar && a.hash == b.hash && a.modifytime == b.modifytime && a.label == b.label &&
           a.kind == b.kind && a.owner == b.owner;
}

bool TeSameMapy(const ListaPlikowSerwera& a, const ListaPlikowSerwera& b) {
    if (a.size() != b.size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || !TeSameInfo(i->second, j->second))
            return false;
    return true;
}

// An earlier account: some of the names of this one, gone ones, and texts still shared, as the
// window's rows share them.
ListaPlikowSerwera Wczesniejsza(const ListaPlikowSerwera& wzor, std::vector<QString>& wspolne) {
    ListaPlikowSerwera stare;
    int i = 0;
    for (const auto& [nazwa, info] : wzor) {
        if (i % 3 != 1)
            stare.emplace(nazwa, BackupFileInfo(QString(), 1, QStringLiteral("x"), 0, nullptr));
        if (i % 5 == 0)
            stare.emplace(nazwa + QStringLiteral("~gone"), info);
        ++i;
    }
    stare.emplace(QStringLiteral("0123456789abcdef0123456789abcdef"), BackupFileInfo());
    for (const auto& [nazwa, info] : stare)
        if (wspolne.size() < 4)
            wspolne.push_back(nazwa);
    return stare;
}

void czytaj(const QByteArray& bajty) {
    OdczytKonta wzor;
    const bool jsonCzyta = OdczytajKontoZJson(bajty, wzor);
    OdczytKonta odczyt;
    if (!CzytajOdpowiedzKonta(bajty, odczyt))
        return; // left to QJsonDocument, whose verdict is then the client's
    if (!jsonCzyta)
        Roznica("przyjęta odpowiedź, którą QJsonDocument odrzuca");
    if (odczyt.status != wzor.status || odczyt.msg != wzor.msg)
        Roznica("status lub komunikat");
    const BackupApiAccountInfo& a = odczyt.konto;
    const BackupApiAccountInfo& b = wzor.konto;
    if (a.account_maxsize != b.account_maxsize || a.account_filelimit != b.account_filelimit ||
        a.account_create != b.account_create || a.count != b.count || a.size != b.size ||
        a.account_max_db_files_num != b.account_max_db_files_num)
        Roznica("wartości konta");
    if (odczyt.pozycje.size() != wzor.pozycje.size())
        Roznica("liczba pozycji");

    // The map as plainly as it can be made: the first item of a name stays.
    ListaPlikowSerwera oczekiwana;
    for (const OdczytKonta::Pozycja& p : wzor.pozycje)
        oczekiwana.emplace(p.nazwa, p.info);
    ListaPlikowSerwera nowa;
    {
        OdczytKonta kopia;
        if (!CzytajOdpowiedzKonta(bajty, kopia))
            Roznica("drugi odczyt tych samych bajtów");
        UlozPozycjeKonta(kopia, nowa);
    }
    if (!TeSameMapy(nowa, oczekiwana))
        Roznica("pozycje");

    std::vector<QString> wspolne;
    ListaPlikowSerwera stare = Wczesniejsza(oczekiwana, wspolne);
    ListaPlikowSerwera lista;
    UlozPozycjeKonta(odczyt, lista, &stare);
    if (!TeSameMapy(lista, oczekiwana))
        Roznica("pozycje ułożone na wcześniejszym koncie");
}

void przygotuj() {
    fuzz::UstawCichaInterakcje();
}

} // namespace

TESSARO_CEL_FUZZ(przygotuj, czytaj)
