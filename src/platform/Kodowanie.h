#pragma once

#include <QByteArray>
#include <QString>

// Text encodings of the files the program reads and writes: UTF-8, UTF-16 with its byte order
// mark, and the Windows code page 1250 in which older files of the program and its peers were
// written; files of other programs may also come in ISO 8859-2 or ISO 8859-1. The code pages have
// their own tables here: their mapping must not depend on what the C library or ICU of the
// machine happen to offer.

enum class RodzajBOM { Brak, Utf8, Utf16LE, Utf16BE };

// The byte order mark at the start of the bytes, if any.
RodzajBOM WykryjBOM(const QByteArray& bajty);
// Length in bytes of the mark (0, 2 or 3).
int DlugoscBOM(RodzajBOM bom);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF). Plain ASCII is well-formed. Bytes beyond twice `najmniejszyOdcinek` are checked
// in runs on several threads.
constexpr qsizetype kOdcinekUtf8 = qsizetype{4} << 20;
bool CzyPoprawneUtf8(const QByteArray& bajty, qsizetype najmniejszyOdcinek = kOdcinekUtf8);

// The length of the well-formed UTF-8 character that begins at `p` (1 to 4 bytes); 0 when the
// bytes there begin none.
int DlugoscZnakuUtf8(const unsigned char* p, const unsigned char* koniec);

// The same answer for bytes that arrive piece by piece (a file being read): each piece is checked
// as it comes, so that little is left to check when the last one is there. The bytes given to
// Dalej are the start of the whole, never changed afterwards.
class SprawdzanieUtf8 {
public:
    // Checks what can be checked of the first `dostepne` bytes.
    void Dalej(const char* dane, qsizetype dostepne);
    // The whole has `rozmiar` bytes: checks the rest (on several threads when it is large) and
    // answers as CzyPoprawneUtf8 would.
    bool Koniec(const char* dane, qsizetype rozmiar);
    // How many of the first bytes have been checked.
    qsizetype Sprawdzone() const { return m_sprawdzone; }

private:
    qsizetype m_sprawdzone = 0; // the bytes before are well-formed and end with a whole character
    bool m_poprawne = true;
};

// Code page 1250. The five bytes the code page leaves undefined map to the C1 controls of the
// same value, as Windows maps them, so that decoding and encoding again gives the same bytes.
QString Cp1250NaTekst(const QByteArray& bajty);
// The character of one byte of the code page.
char16_t ZnakCp1250(unsigned char bajt);
// Characters that the code page cannot hold become `zastepczy`.
QByteArray TekstNaCp1250(const QString& tekst, char zastepczy = '?');
// True when every character of the text has a place in the code page.
bool CzyMoznaWCp1250(const QString& tekst);

// The single-byte code pages the program reads.
enum class StronaKodowa { Cp1250, Iso8859_2, Iso8859_1 };
QString JednobajtoweNaTekst(const QByteArray& bajty, StronaKodowa strona);

// The text of a file's bytes: a UTF-16 byte order mark decides when there is one; otherwise each
// line that is well-formed UTF-8 is UTF-8 and any other line code page 1250 (bytes holding a NUL
// are decided for the whole: UTF-8 when well-formed, else code page 1250). The mark is not part
// of the text.
QString DekodujTekst(const QByteArray& bajty);
