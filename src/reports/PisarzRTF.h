#pragma once

#include <QByteArray>

class DokumentRaportu;

// The document as RTF (code page 1250 declared, every character beyond ASCII as \uN with its
// Windows-1250 byte, or "?", for readers without Unicode): the styles' fonts, sizes and colours,
// paragraph alignment and spacing, page breaks, tables with fixed widths and per-cell borders,
// tables nested in cells, and the pictures as JPEG. The bytes are pure ASCII. A text never
// becomes a control word: "\", "{" and "}" are escaped. Footers are not part of it: they belong
// to printed pages.
QByteArray ZapiszRTF(const DokumentRaportu& dokument);
