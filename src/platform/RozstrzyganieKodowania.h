#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Bytes that declare UTF-8 (or nothing) are not always UTF-8: the older programs, ours among
// them, declared UTF-8 and wrote windows-1250, a UTF-8 file may have damaged bytes, and a note
// pasted from an older file leaves windows-1250 letters among UTF-8 ones. Which of these a file
// is, is weighed on the whole file, never on one sequence; where the weighing cannot tell for
// sure the caller is told so, and can read the bytes the other way to ask the user.

enum class OdczytKodowania {
    Utf8,     // UTF-8; runs of bytes that begin no character become U+FFFD
    Cp1250,   // windows-1250 throughout
    Mieszany, // the natural UTF-8 characters as UTF-8, every other byte as windows-1250
};

// As the user reads it in a question: "UTF-8", "windows-1250", ...
QString NazwaOdczytu(OdczytKodowania odczyt);

// What the whole file shows for each reading. A well-formed character is natural unless it is
// what windows-1250 text makes by accident: its bytes read as windows-1250 letters and signs in a
// word, and it is nothing a catalogue holds there (a letter in a case that does not fit the word,
// "DEVÄŤ" as "DEVč"; a letter of a rare Latin extension, "CAFÉ…" as "CAFɅ"; a digit, sign or mark
// of another script beside a Latin letter, "RŮŽE" as "R\u064EE"). An accident's bytes count as
// windows-1250.
struct SwiadectwaKodowania {
    qsizetype znakiUtf8 = 0;    // well-formed multi-byte characters that read naturally
    qsizetype literyCp1250 = 0; // other bytes that read as letters within words
    qsizetype znakiCp1250 = 0; // other bytes that read as the signs typists use (– „ ” … nbsp)
    qsizetype obce = 0;        // other bytes that neither reading makes sense of
};

struct RozstrzygniecieKodowania {
    OdczytKodowania odczyt = OdczytKodowania::Utf8;
    // False when the evidence is thin or mixed: the user is to be asked, `inny` offered beside
    // `odczyt`.
    bool pewne = true;
    OdczytKodowania inny = OdczytKodowania::Utf8;
    bool poprawneUtf8 = true; // the bytes are well-formed UTF-8
    SwiadectwaKodowania swiadectwa;
};

SwiadectwaKodowania ZbierzSwiadectwa(const QByteArray& bajty);

// The reading of bytes that declare UTF-8. `poprawneUtf8` when the caller has checked already.
RozstrzygniecieKodowania RozstrzygnijKodowanie(const QByteArray& bajty,
                                               std::optional<bool> poprawneUtf8 = std::nullopt);

// False when nothing in the bytes can be what windows-1250 makes by accident: each character
// is ASCII, a sign of Latin-1, General Punctuation or the currencies, or a letter of Latin-1 or
// Latin Extended-A in a case that fits its word. Such bytes, when well-formed, are UTF-8 without
// weighing. Quick (several threads for a large file); bytes that begin no character are passed by,
// the UTF-8 check finds them.
bool MozliweCp1250(const QByteArray& bajty);

// Bytes declared UTF-8 (or nothing) as the text a parser of UTF-8 is given, the one way every
// reader takes: checked for UTF-8 once (not at all where `poprawneUtf8` says already, nor for a
// reading that does not need it), weighed once where windows-1250 may have made them, and read as
// decided or as `wymuszony` says.
struct TekstJakoUtf8 {
    QByteArray tekst;
    // How the bytes were read; nullopt when they came back unchecked (`odlozSprawdzenie`).
    std::optional<RozstrzygniecieKodowania> rozstrzygniecie;
    std::vector<qsizetype> zastapione; // the place in `tekst` of each U+FFFD put for damaged bytes
};
// With `odlozSprawdzenie`, bytes not known to be UTF-8 that hold nothing windows-1250 could have
// made come back as they are, unchecked: the caller checks them as it parses them, and reads them
// again, knowing they are not UTF-8, where they are not.
TekstJakoUtf8 CzytajJakoUtf8(QByteArray bajty, std::optional<bool> poprawneUtf8 = std::nullopt,
                             std::optional<OdczytKodowania> wymuszony = std::nullopt,
                             bool odlozSprawdzenie = false);

// The bytes read as `odczyt`, in UTF-8. The place in the result of each U+FFFD put for a run of
// bytes that begin no character goes to `zastapione`.
QByteArray TekstWOdczycie(const QByteArray& bajty, OdczytKodowania odczyt,
                          std::vector<qsizetype>* zastapione = nullptr,
                          std::optional<bool> poprawneUtf8 = std::nullopt);
