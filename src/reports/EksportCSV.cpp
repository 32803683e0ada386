/*
 * Turns the entries in a report's scope into CSV text, encodes it and saves it where the user
 * chooses. TekstCSV walks the scope twice: first to learn how many document and photo columns the
 * widest entry needs, then to write the lines, so both walks must cover the same entries.
 * EksportujListeCSV runs the whole chain, from the save dialog through TekstCSV and KodujCSV to
 * the atomic write and the opening of the file.
 */
#include "reports/EksportCSV.h"

#include "model/Obiekt.h"
#include "model/OpisAtr.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"
#include "platform/Kodowanie.h"
#include "platform/PlikAtomowy.h"
#include "platform/Powloka.h"
#include "reports/EksportPdf.h"

#include <algorithm>

const QString kFiltryCSV =
    QStringLiteral("Plik CSV [Windows 1250] (*.csv);;Plik CSV [UTF-8] (*.csv)");

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The value between quotes, its own quotes doubled: a separator or a line break inside stays
// part of the value.
void DopiszPole(QString& linia, const QString& wartosc) {
    // The quotes are written even around an empty value, which becomes two quote characters; a"b
    // becomes "a""b".
    linia += QLatin1Char('"');
    if (wartosc.contains(QLatin1Char('"'))) {
        QString podwojone = wartosc;
        podwojone.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        linia += podwojone;
    } else {
        linia += wartosc;
    }
    linia += QLatin1Char('"');
}

// A document or photo field comes after a separator even when it is the line's first field.
void DopiszPoSeparatorze(QString& linia, const QString& separator, const QString& wartosc) {
    linia += separator;
    DopiszPole(linia, wartosc);
}

void DopiszPola(QString& linia, const std::vector<QString>& wartosci, const QString& separator) {
    for (size_t i = 0; i < wartosci.size(); ++i) {
        // The separator goes between fields and not after the last one, because the file columns
        // that may follow bring their own in front.
        if (i > 0)
            linia += separator;
        DopiszPole(linia, wartosci[i]);
    }
}

// Two fields per attached file: "<kind> #n - nazwa" and "<kind> #n - plik".
void DopiszNaglowkiPlikow(QString& linia, const QString& separator, const QString& rodzaj,
                          int liczba) {
    // Numbering starts at 1 for the reader, while the data rows index the same files from 0. The
    // order of name, then path must match the order in which the rows are written.
    for (int n = 1; n <= liczba; ++n) {
        const QString poczatek = rodzaj + QStringLiteral(" #") + QString::number(n);
        DopiszPoSeparatorze(linia, separator, poczatek + QStringLiteral(" - nazwa"));
        DopiszPoSeparatorze(linia, separator, poczatek + QStringLiteral(" - plik"));
    }
}

} // namespace

QString TytulListyCSV(const QString& nazwaZbioru, const TOpisAtr* atrybutGrupowania) {
    QString tytul = QStringLiteral("Lista obiektów ") + nazwaZbioru;
    if (atrybutGrupowania)
        tytul += QStringLiteral(" grupowanie wg. pola - ") + atrybutGrupowania->NazwaZGrupa();
    return tytul;
}

QString TekstCSV(const TObiektyPX& obiekty, const KWModulItem& zbior, const RaportStatystyka& opis,
                 const ParametryCSV& parametry) {
    const QString& sep = parametry.separator;
    int dokumentow = 0;
    int zdjec = 0;
    // The column counts have to be known before the header is written. With entries holding 1 and
    // 3 documents the maximum is 3, which gives six document columns on every line.
    DlaObiektowWZakresie(obiekty, zbior, opis, [&](const TObiektPX& obiekt) {
        dokumentow = std::max(dokumentow, static_cast<int>(obiekt.Dokumenty.size()));
        zdjec = std::max(zdjec, static_cast<int>(obiekt.Zdjecia.size()));
    });
    // A count of zero drops both the header columns and the row fields of that kind, so the two
    // stay in step.
    if (!parametry.dokumenty)
        dokumentow = 0;
    if (!parametry.zdjecia)
        zdjec = 0;

    QString tekst;
    std::vector<QString> naglowki;
    for (const StatystykaItem& pole : parametry.pola)
        naglowki.push_back(pole.Naglowek);
    DopiszPola(tekst, naglowki, sep);
    DopiszNaglowkiPlikow(tekst, sep, QStringLiteral("Dokument"), dokumentow);
    DopiszNaglowkiPlikow(tekst, sep, QStringLiteral("Zdjęcie"), zdjec);
    tekst += kCRLF;

    DlaObiektowWZakresie(obiekty, zbior, opis, [&](const TObiektPX& obiekt) {
        for (size_t i = 0; i < parametry.pola.size(); ++i) {
            if (i > 0)
                tekst += sep;
            DopiszPole(tekst, obiekt.WartoscWyswietlana(parametry.pola[i].Kod));
        }
        // Runs to the widest entry's count, not this entry's own, so that each line has as many
        // fields as the header. The index can therefore pass the end of this entry's documents.
        // Arguments 1 and 2 fill the name and path columns in turn.
        for (int d = 0; d < dokumentow; ++d) {
            DopiszPoSeparatorze(tekst, sep, obiekt.DaneDokumentu(d, 1));
            DopiszPoSeparatorze(tekst, sep, obiekt.DaneDokumentu(d, 2));
        }
        for (int z = 0; z < zdjec; ++z) {
            DopiszPoSeparatorze(tekst, sep, obiekt.DaneZdjecia(z, 1));
            DopiszPoSeparatorze(tekst, sep, obiekt.DaneZdjecia(z, 2));
        }
        tekst += kCRLF;
    });
    return tekst;
}

QByteArray KodujCSV(const QString& tekst, int indeksFiltra) {
    // The three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding.
    if (indeksFiltra == kFiltrCSVUtf8)
        return QByteArrayLiteral("\xEF\xBB\xBF") + tekst.toUtf8();
    return TekstNaCp1250(tekst);
}

bool EksportujListeCSV(const TObiektyPX& obiekty, const KWModulItem& zbior,
                       const RaportStatystyka& opis, const ParametryCSV& parametry,
                       const QString& tytul) {
    // A "/" in a type's or an attribute's name would send the dialog into another folder.
    int filtr = kFiltrCSVUtf8;
    // filtr enters as the UTF-8 choice and afterwards decides the encoding in KodujCSV, so the
    // bytes are produced after the dialog has closed.
    const QString plik = interakcja().WybierzPlikZapisuZFiltrem(
        QStringLiteral("Zapisz plik z danymi w formacie CSV"), PoczatekZapisuRaportu(tytul),
        kFiltryCSV, QStringLiteral("csv"), filtr);
    if (plik.isEmpty())
        return false;
    QString blad;
    bool zapisany = false;
    {
        // The enclosing block ends the wait cursor's lifetime before a warning or the finished
        // file is shown. Building the text is inside it too, since that walks all entries in
        // scope.
        TWaitCursor klepsydra;
        zapisany = ZapiszPlikAtomowo(
            plik, KodujCSV(TekstCSV(obiekty, zbior, opis, parametry), filtr), &blad);
    }
    if (!zapisany) {
        interakcja().PokazOstrzezenie(KomunikatZapisuPliku(plik, blad));
        return false;
    }
    // The export counts as done once the file is written; what comes of opening it does not change
    // the result.
    OtworzZapisanyLubPowiedz(plik, QStringLiteral("Plik został utworzony"));
    return true;
}
