#pragma once

#include "platform/KlientHttp.h"

#include <QString>
#include <QStringList>

// The web helpers of the online catalogue export and of the genealogy picture cache. The two
// form posts leave the "status" and "msg" of the last JSON reply in these two texts (or the local
// failure); every post empties them first. The hashes (Skroty) leave them alone.
extern QString OstatniStatus;
extern QString OstatniKomunikat;

// Downloads the address into the file. With `pomin` an existing file counts as done and nothing
// is fetched. Only a complete download replaces the file; a failure leaves no new file.
bool PobierzPlikZSieci(const QString& url, const QString& sciezka, bool pomin);

// A multipart/form-data POST of the fields, in their order, to `host` (scheme, host and port)
// followed by `sciezkaUrl`. On HTTP 200 the strings of the array at `sciezkaTablicy` are appended
// to `lista` when one is given, and the result is the reply's "token" (empty when it has none).
// Any other outcome gives the empty text.
QString WyslijFormularz(const QString& host, const QString& sciezkaUrl, const PolaHttp& pola,
                        QStringList* lista = nullptr, const QString& sciezkaTablicy = QString());

// As WyslijFormularz, followed by the field "filename" with the remote name and the file part
// "file" under the local file's name. Always the empty text: "OK" in OstatniStatus tells success.
// With `bajtyPliku` (the file's bytes, already read by the caller) those bytes are sent and the
// file is not read again.
QString WyslijFormularzZPlikiem(const QString& host, const QString& sciezkaUrl,
                                const PolaHttp& pola, const QString& sciezkaPliku,
                                const QString& nazwaZdalna, const QByteArray* bajtyPliku = nullptr);
