// The fake online services on http://127.0.0.1, for trying the program by hand without reaching
// any real service: start it, copy the lines it prints into the shell that starts the program.
#include "fakes/SerwisKopiiTestowy.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication aplikacja(argc, argv);
    SerwisKopiiTestowy kopia(TrybTls::Brak);
    std::printf("export TESSARO_ADRES_KOPII=%s\n", qPrintable(kopia.Adres()));
    std::printf("# konto kopii: e-mail %s, PIN %s, token %s, hasło szyfrowania \"%s\"\n",
                qPrintable(kopia.email), qPrintable(kopia.pin), qPrintable(kopia.token),
                qPrintable(kopia.haslo));
    std::fflush(stdout);
    return aplikacja.exec();
}
