#pragma once

#include "reports/GeometriaStrony.h"

#include <QByteArray>
#include <optional>

class DokumentRaportu;

// The document as RTF (code page 1250 declared, every character beyond ASCII as \uN with its
// Windows-1250 byte, or "?", for readers without Unicode): the styles' fonts, sizes and colours,
// paragraph alignment and spacing, page breaks, tables with fixed widths and per-cell borders,
// tables nested in cells, and the pictures as JPEG. The bytes are pure ASCII. A text never
// becomes a control word: "\", "{" and "}" are escaped. Footers are not part of it: they belong
// to printed pages. With `strona`, the sheet the document was laid out for: its size, its
// orientation and its margins, so that a word processor lays the tables out on the same page
// (without it, the reader's own page, which a table made for narrow margins may run off).
QByteArray ZapiszRTF(const DokumentRaportu& dokument,
                     const std::optional<GeometriaStrony>& strona = std::nullopt);
