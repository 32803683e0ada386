#pragma once

#include "online/BackupFileInfo.h"

#include <QByteArray>
#include <QString>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// The reply of account_info as the backup client uses it: the status, the message, the account's
// values (each as text, as TekstJson gives it) and the items in the order of the reply.
struct OdczytKonta {
    struct Pozycja {
        QString nazwa;
        BackupFileInfo info;
        // The name's bytes (every character below 0x80) while `kluczeBajtowe` holds.
        std::string_view klucz;
        // With `czasZBajtow`, info.modifytime is not made yet: it is these bytes (every one
        // below 0x80), made into the text when the item goes into the map.
        std::string_view czas;
        bool czasZBajtow = false;
    };
    QString status;
    QString msg;
    BackupApiAccountInfo konto;
    std::vector<Pozycja> pozycje;
    // Whether every name has its bytes in `klucz`; they order the names as QString does.
    bool kluczeBajtowe = false;
    // Names that had escapes, decoded; `klucz` points into them.
    std::deque<std::string> zdekodowane;
};

// Reads the reply through QJsonDocument. False when it is no JSON object; `odczyt` is then empty.
bool OdczytajKontoZJson(const QByteArray& tresc, OdczytKonta& odczyt);

// Reads the reply straight from its bytes, with the same result as OdczytajKontoZJson. It takes
// only what it is sure of: false for anything else (invalid JSON, and also valid JSON of forms it
// leaves to QJsonDocument, such as a repeated member it needs or deep nesting), and the caller
// then reads the bytes with OdczytajKontoZJson. `klucz` points into `tresc`, which must outlive
// the result's use of it.
bool CzytajOdpowiedzKonta(const QByteArray& tresc, OdczytKonta& odczyt);

// The items by name, the first of a name staying; `lista` must be empty. `stare` (an account
// read before) is made into the new map where names are plain bytes: its nodes of names still
// there stay, with their names, and those of names gone serve names that came, with the names'
// buffers where they are large enough; `stare` is then empty. Otherwise what is in `stare` stays.
void UlozPozycjeKonta(OdczytKonta& odczyt, ListaPlikowSerwera& lista,
                      ListaPlikowSerwera* stare = nullptr);
