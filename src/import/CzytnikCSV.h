#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>

// Delimited text files as the CSV import reads them: the whole file decoded once, its first line
// the header, the rest the records. Nothing here knows about entries or windows.

// What reading a file gave: its text, or why there is none.
struct TekstPliku {
    bool Ok = false;
    QString Tekst;
    QString Blad; // a Polish message when not Ok
};

// Files larger than this are not taken in: their text alone would not fit in memory.
constexpr qint64 kNajwiekszyPlikCSV = 256LL * 1024 * 1024;

// Reads the file's bytes and decodes them (a byte order mark decides, else UTF-8 when
// well-formed, else Windows-1250). Only a regular file is read: a pipe or a device would never
// end.
TekstPliku CzytajTekstCSV(const QString& sciezka);

// The text up to its first line break (CR LF, a lone CR or a lone LF).
QString PierwszaLinia(const QString& tekst);

// The column names of the header line, as read.
QStringList KolumnyNaglowka(const QString& tekst, QChar separator);

struct WynikParsowaniaCSV {
    int Rekordy = 0;   // records handed on
    int Pominiete = 0; // records whose field count differs from the header's (blank lines not)
    // The line (the header is line 1) where a quote opened that was never closed; 0 when none.
    int LiniaOtwartegoCudzyslowu = 0;
    bool Przerwano = false; // the receiver asked to stop
};

// Parses the records after the header line. Every line break (CR LF, a lone CR, a lone LF) ends a
// record outside quotes and becomes CR LF inside them, as if the lines had been joined with CR LF.
// A quote anywhere outside quotes opens quoting; two quotes inside stand for one. Fields are
// trimmed. Records with exactly `liczbaKolumn` fields go to `odbiorca` with the position reached
// in the text; it returns false to stop.
WynikParsowaniaCSV
ParsujRekordyCSV(const QString& tekst, QChar separator, int liczbaKolumn,
                 const std::function<bool(const QStringList&, qsizetype)>& odbiorca);
