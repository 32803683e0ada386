#include "import/CzytnikCSV.h"

#include "model/Utilfunction.h"
#include "platform/Kodowanie.h"

#include <QFile>
#include <QFileInfo>

TekstPliku CzytajTekstCSV(const QString& sciezka) {
    TekstPliku wynik;
    const QFileInfo info(sciezka);
    if (!info.isFile()) {
        wynik.Blad = QStringLiteral("Nie można otworzyć pliku: ") + sciezka;
        return wynik;
    }
    if (info.size() > kNajwiekszyPlikCSV) {
        wynik.Blad = QStringLiteral("Plik jest zbyt duży, aby go wczytać: ") + sciezka;
        return wynik;
    }
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        wynik.Blad = QStringLiteral("Nie można odczytać pliku: ") + sciezka;
        return wynik;
    }
    // The size is checked again on the bytes: the file may have grown since. (read() with the
    // limit would allocate the whole limit for every file.)
    const QByteArray bajty = plik.readAll();
    if (bajty.size() > kNajwiekszyPlikCSV) {
        wynik.Blad = QStringLiteral("Plik jest zbyt duży, aby go wczytać: ") + sciezka;
        return wynik;
    }
    if (plik.error() != QFileDevice::NoError) {
        wynik.Blad = QStringLiteral("Nie można odczytać pliku: ") + sciezka;
        return wynik;
    }
    wynik.Tekst = DekodujTekst(bajty);
    wynik.Ok = true;
    return wynik;
}

namespace {
// The length of the line break at the position: 2 for CR LF, 1 for a lone CR or LF, 0 for none.
qsizetype DlugoscKoncaLinii(const QString& tekst, qsizetype i) {
    const QChar c = tekst.at(i);
    if (c == u'\r')
        return i + 1 < tekst.size() && tekst.at(i + 1) == u'\n' ? 2 : 1;
    return c == u'\n' ? 1 : 0;
}
} // namespace

QString PierwszaLinia(const QString& tekst) {
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if (DlugoscKoncaLinii(tekst, i) > 0)
            return tekst.left(i);
    return tekst;
}

QStringList KolumnyNaglowka(const QString& tekst, QChar separator) {
    QStringList kolumny;
    PodzielPola(PierwszaLinia(tekst), separator, kolumny);
    return kolumny;
}

WynikParsowaniaCSV
ParsujRekordyCSV(const QString& tekst, QChar separator, int liczbaKolumn,
                 const std::function<bool(const QStringList&, qsizetype)>& odbiorca) {
    WynikParsowaniaCSV wynik;
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    // The header line is not a record.
    while (i < n && DlugoscKoncaLinii(tekst, i) == 0)
        ++i;
    if (i < n)
        i += DlugoscKoncaLinii(tekst, i);
    else
        return wynik;

    int linia = 2;
    int liniaCudzyslowu = 0;
    bool wCudzyslowie = false;
    bool bylCudzyslow = false; // the record is not a blank line
    QString pole;
    QStringList rekord;

    const auto koniecRekordu = [&]() -> bool {
        rekord.append(pole.trimmed());
        pole.clear();
        bool dalej = true;
        if (rekord.size() == liczbaKolumn) {
            ++wynik.Rekordy;
            dalej = odbiorca(rekord, i);
        } else if (rekord.size() > 1 || !rekord.first().isEmpty() || bylCudzyslow) {
            ++wynik.Pominiete;
        }
        rekord.clear();
        bylCudzyslow = false;
        return dalej;
    };

    bool zakonczony = true; // the last record ended with a line break
    while (i < n) {
        const QChar c = tekst.at(i);
        const qsizetype koniec = DlugoscKoncaLinii(tekst, i);
        zakonczony = false;
        if (koniec > 0) {
            i += koniec;
            ++linia;
            if (wCudzyslowie) {
                pole.append(QLatin1String("\r\n"));
                continue;
            }
            zakonczony = true;
            if (!koniecRekordu()) {
                wynik.Przerwano = true;
                return wynik;
            }
            continue;
        }
        if (c == u'"') {
            if (!wCudzyslowie) {
                wCudzyslowie = true;
                bylCudzyslow = true;
                liniaCudzyslowu = linia;
            } else if (i + 1 < n && tekst.at(i + 1) == u'"') {
                pole.append(c);
                ++i;
            } else {
                wCudzyslowie = false;
            }
        } else if (c == separator && !wCudzyslowie) {
            rekord.append(pole.trimmed());
            pole.clear();
        } else {
            // Ordinary characters are taken in runs, not one by one.
            qsizetype j = i + 1;
            while (j < n) {
                const QChar d = tekst.at(j);
                if (d == u'"' || d == u'\r' || d == u'\n' || (d == separator && !wCudzyslowie))
                    break;
                ++j;
            }
            pole.append(QStringView(tekst).sliced(i, j - i));
            i = j;
            continue;
        }
        ++i;
    }
    if (wCudzyslowie) {
        // The rest of the file is one unfinished field: nothing of it is taken in.
        wynik.LiniaOtwartegoCudzyslowu = liniaCudzyslowu;
        return wynik;
    }
    // The last line of a file need not end with a line break.
    if (!zakonczony && !koniecRekordu())
        wynik.Przerwano = true;
    return wynik;
}
