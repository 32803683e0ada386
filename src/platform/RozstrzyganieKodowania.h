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

// What the whole file shows for each reading.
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
// is ASCII, a letter of Latin-1 or Latin Extended-A, or a sign of General Punctuation or the
// currencies. Such bytes, when well-formed, are UTF-8 without weighing. Quick (several threads
// for a large file); bytes that begin no character are passed by, the UTF-8 check finds them.
bool MozliweCp1250(const QByteArray& bajty);

// The bytes read as `odczyt`, in UTF-8. The place in the result of each U+FFFD put for a run of
// bytes that begin no character goes to `zastapione`.
QByteArray TekstWOdczycie(const QByteArray& bajty, OdczytKodowania odczyt,
                          std::vector<qsizetype>* zastapione = nullptr);
