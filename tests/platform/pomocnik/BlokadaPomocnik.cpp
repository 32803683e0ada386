// A start of the program on a data folder, as far as holding the folder goes, in a process of its
// own: "folder wait-ms". It writes what happened to standard output, one fact a line, and while
// it holds the folder it runs until it is killed.
#include "platform/BlokadaFolderu.h"

#include <QCoreApplication>
#include <cstdio>

namespace {
void wypisz(const char* wiersz) {
    std::fputs(wiersz, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikacja(argc, argv);
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() != 3)
        return 2;
    BlokadaFolderu blokada(argumenty.at(1));
    blokada.PoProsbieOPokazanie([] { wypisz("pokaz"); });
    switch (blokada.Zajmij(argumenty.at(2).toInt())) {
    case BlokadaFolderu::Wynik::Zajeta:
        wypisz("zajeta");
        return QCoreApplication::exec();
    case BlokadaFolderu::Wynik::UzywanaGdzieIndziej:
        wypisz("uzywana");
        blokada.PrzywolajWlasciciela();
        return 0;
    case BlokadaFolderu::Wynik::BezBlokady:
        wypisz("bez blokady");
        return 0;
    case BlokadaFolderu::Wynik::Zastawiona:
        wypisz("zastawiona");
        return 0;
    }
    return 1;
}
