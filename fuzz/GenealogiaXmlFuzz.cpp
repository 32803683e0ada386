// Feeds arbitrary bytes to the genealogy XML reader as a ".kw8" file, every reading option on,
// then sorts the persons by every column key and makes every text the person picker shows of
// them. Built as a libFuzzer target with clang (TESSARO_LIBFUZZER), and otherwise as a program
// that loads each file named on its command line and prints what it read, which the test suite
// runs over the fixtures.
#include "genealogy/FiltrOsob.h"
#include "genealogy/KWBaza.h"
#include "genealogy/ListaOsob.h"
#include "platform/DokumentXML.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>

namespace {

QTemporaryDir& katalog() {
    static QTemporaryDir k;
    return k;
}

volatile qsizetype gSuma = 0;

bool wczytajBajty(const QByteArray& bajty) {
    const QString plik = katalog().filePath(QStringLiteral("plik.kw8"));
    {
        QFile f(plik);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(bajty);
    }
    ResetujGenealogie();
    KW_Baza& baza = *gBazaKW;
    baza.CzytajImieDrugie = baza.CzytajMiejsca = baza.CzytajKartyG = true;
    DokumentXML dokument;
    const bool wczytana = baza.WczytajBaze(dokument, plik, true, QString());
    for (int klucz : {2, 3, 4, 5, 6, 10, 11, 20})
        for (bool rosnaco : {true, false})
            baza.SortujListeOsob(klucz, rosnaco);
    for (const KW_Osoba& o : baza.Osoby) {
        gSuma = gSuma + NazwaOsoby(o).size() + TekstyWyszukiwania(o).size() +
                IdentyfikatorOsoby(o).size() + o.DataUr.Tekst(false, true).size() +
                o.DataZg.Tekst(false, true).size() +
                baza.SciezkaMultimediow(baza.PlikZdjecia(o.IdZdjecieDomyslne, false)).size();
    }
    KryteriaOsob k;
    k.Szukaj = QStringLiteral("a \"b c\" 1?");
    k.Tylko200 = false;
    QList<QStringList> teksty;
    for (const KW_Osoba& o : baza.Osoby)
        teksty << TekstyWyszukiwania(o);
    gSuma = gSuma + FiltrujOsoby(baza, teksty, k).size();
    return wczytana;
}

} // namespace

#ifdef TESSARO_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    wczytajBajty(QByteArray(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar)));
    return 0;
}
#else
int main(int argc, char** argv) {
    QCoreApplication aplikacja(argc, argv);
    for (int i = 1; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "nie można otworzyć %s\n", argv[i]);
            return 1;
        }
        const bool wczytana = wczytajBajty(f.readAll());
        std::printf("%s: %s, osoby %lld, rodziny %lld\n", argv[i],
                    wczytana ? "wczytano" : "nie wczytano",
                    static_cast<long long>(gBazaKW->Osoby.size()),
                    static_cast<long long>(gBazaKW->Rodziny.size()));
    }
    ResetujGenealogie();
    return 0;
}
#endif
