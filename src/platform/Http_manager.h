#pragma once

#include <QString>

// Fetches the address into the file. With `pominIstniejacy`, a file already there counts as
// done and nothing is fetched. True when the file holds the complete body of a 2xx answer;
// otherwise no partial file is left. Only http:// and https:// are fetched: any other address
// (ftp included) is refused unsent.
bool PobierzPlikZSieci(const QString& adres, const QString& sciezkaPliku, bool pominIstniejacy);
