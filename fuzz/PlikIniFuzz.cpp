// Feeds arbitrary bytes to the INI reader (config.ini, the sort settings, every settings file):
// every section and key is read, a key is written in a batch and alone, a section removed, what
// was written is read again, and written once more whole by the one-pass writer.
#include "Fuzz.h"
#include "model/RejestrUstawien.h"
#include "platform/PlikIni.h"

namespace {

void przeczytajWszystko(const PlikIni& plik) {
    for (const QString& sekcja : plik.Sekcje())
        for (const auto& [klucz, wartosc] : plik.WartosciSekcji(sekcja)) {
            plik.CzytajLiczbe(sekcja, klucz, 0);
            plik.CzytajLogiczna(sekcja, klucz, false);
        }
}

void wczytajBajty(const QByteArray& bajty) {
    const QString sciezka = fuzz::ZapiszWejscie(QStringLiteral("config.ini"), bajty);
    if (sciezka.isEmpty())
        return;
    PlikIni plik(sciezka);
    przeczytajWszystko(plik);
    const QStringList sekcje = plik.Sekcje();
    {
        PlikIni::Partia partia(plik);
        for (const QString& sekcja : sekcje) {
            const QStringList klucze = plik.Klucze(sekcja);
            if (!klucze.isEmpty())
                plik.ZapiszTekst(sekcja, klucze.constFirst(), sekcja);
            plik.ZapiszLiczbe(BezpiecznaNazwaSekcji(sekcja), QStringLiteral("Liczba"), 7);
        }
    }
    plik.ZapiszTekst(SekcjaSortowania(QString::fromUtf8(bajty.left(16))),
                     QStringLiteral("Kolumna1"), QStringLiteral("3"));
    if (!sekcje.isEmpty())
        plik.UsunSekcje(sekcje.constLast());
    plik.Wczytaj();
    przeczytajWszystko(plik);

    // The same sections and keys through the one-pass writer, over the file they came from.
    PlikIni::Pisarz pisarz(sciezka);
    for (const QString& sekcja : plik.Sekcje()) {
        pisarz.Sekcja(sekcja);
        for (const auto& [klucz, wartosc] : plik.WartosciSekcji(sekcja)) {
            pisarz.Klucz(klucz, wartosc);
            pisarz.Klucz(QLatin1StringView(klucz.toLatin1()), wartosc.size());
        }
    }
    if (pisarz.Zapisz())
        przeczytajWszystko(PlikIni(sciezka));
}

void przygotuj() {
    fuzz::UstawCichaInterakcje();
}

} // namespace

TESSARO_CEL_FUZZ(przygotuj, wczytajBajty)
