#pragma once

#include "reports/DokumentRaportu.h"

#include <QString>

// Pictures for the reports and the details pane: scaled down (never up) and written as JPEG.
// Every failure (a file that is no picture, a folder that cannot be written) gives "" and
// writes nothing; the callers take that as "no picture".

// The temporary picture of the reports: gFolderRaporty + "tempfile.jpg".
QString PlikTymczasowyObrazu();

// To at most `szerokosc` pixels wide, the height in proportion (truncated). Written at `cel`,
// or at the temporary picture when `cel` is empty; the result is the path written.
QString ZmniejszDoSzerokosci(const QString& zrodlo, int szerokosc, const QString& cel);
// To at most `maksSzerokosc` wide and, when `maksWysokosc` > 0, at most that high, written at the
// temporary picture.
QString ZmniejszZdjecie(const QString& zrodlo, int maksSzerokosc, int maksWysokosc);
// As ZmniejszZdjecie, kept in memory for a report document: nothing is written, and a report of
// many pictures does not write each one out only to read it back. Empty bytes when no picture.
ObrazRaportu ZdjecieRaportu(const QString& zrodlo, int maksSzerokosc, int maksWysokosc);

// One A4 page (72 dpi; landscape when width >= height) with the picture at its top-left corner,
// as large as the page allows at its own aspect ratio. True only when the whole file was written;
// otherwise nothing is left at `pdf` (an older file there stays as it was).
bool ObrazDoPdf(const QString& obraz, const QString& pdf, int szerokosc, int wysokosc);
