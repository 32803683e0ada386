#pragma once

#include "online/BackupFileInfo.h"
#include "online/SzyfrowanieKopii.h"

#include <QString>
#include <functional>

// The client of the cloud backup service: one function per action of the service. Each returns
// whether it succeeded and leaves the service's "status" and "msg" (or the local reason) in the
// two texts below, which the windows show. The service's address is AdresUslugi(KopiaOnline).

extern QString StatusKopii;
extern QString KomunikatKopii;
// Where the last download went when it could not go to its own path.
extern QString ZapisanyJako;
extern bool ZapisanoWInnymMiejscu;
extern BackupApiAccountInfo KontoKopii;
// Whether the last call failed because the service could not be reached at all (no answer, no
// connection), as opposed to an answer that refused or could not be read.
extern bool BrakPolaczeniaKopii;

// "Nie można połączyć się z serwisem kopii online [host]." for the windows.
QString KomunikatBrakuPolaczeniaKopii();

bool ZalozKonto(const QString& email);
bool WyslijTokenIPin(const QString& email);
// Refills KontoKopii and `lista` (emptied first) from account_info.
bool InfoKonta(const QString& email, const QString& pin, const QString& token,
               ListaPlikowSerwera& lista);
// `typPliku` 0: a media file, named on the service by its content hash (not sent again when
// `naSerwerze` holds the hash); 1: a data file, sent with the manifest under `nazwaZdalna`.
bool WyslijPlik(const QString& email, const QString& pin, const QString& token,
                const QString& haslo, const QString& sciezka, const ListaPlikowSerwera& naSerwerze,
                int typPliku, const QString& nazwaZdalna);
// Downloads, decrypts and writes the item to `cel`; when `cel` cannot be written, to
// `folderZastepczy` (when given) under the target's file name, or a free variant of it. With
// `oczekiwanyHash` nothing is written unless the plain bytes have that SHA-256. `rozmiarNaLiscie`
// (the size the account list gives, 0 when unknown) bounds the download. The download is
// stopped when `przerwij` (when given) says so.
bool PobierzPlik(const QString& email, const QString& pin, const QString& token,
                 const QString& haslo, const QString& nazwaZdalna, const QString& oczekiwanyHash,
                 const QString& cel, const QString& folderZastepczy, double rozmiarNaLiscie = 0,
                 const std::function<bool()>& przerwij = {});
bool UsunPlikDanych(const QString& email, const QString& pin, const QString& token,
                    const QString& nazwaZdalna);
bool UsunNieuzywanePlikiZSerwera(const QString& email, const QString& pin, const QString& token);

// Base64 of the text's UTF-8 bytes, and back.
QString DoBase64(const QString& tekst);
QString ZBase64(const QString& base64);
QString ZBase64(QStringView base64);

// The remote name of a data file: the database code, "#", and the Base64 of name "#" remarks.
QString NazwaZdalnaPlikuDanych(const QString& kodBazy, const QString& nazwa, const QString& uwagi);

// The last component of a path written with "/" or "\".
QString NazwaOstatniegoCzlonu(const QString& sciezka);

// The first variant of `sciezka` with "_1" ... "_1000" before the extension that does not exist or
// holds the content of `oczekiwanyHash`; "" when all are taken.
QString UnikalnaNazwaPliku(const QString& sciezka, const QString& oczekiwanyHash);
