#pragma once

#include <QString>
#include <functional>

class DokumentRaportu;
struct GeometriaPdf;

// Progress of a long export: (pages done, pages in all).
using PostepEksportu = std::function<void(int, int)>;

// Writes the document as a PDF of that geometry, every page with its PDF footer. The file is
// replaced only when the whole PDF was made and written; false with the system's reason in
// `blad` otherwise, the previous file kept.
bool ZapiszPdfRaportu(const DokumentRaportu& dokument, const GeometriaPdf& geometria,
                      const QString& tytulProgramu, const QString& plik, QString* blad,
                      const PostepEksportu& postep = {});

// A report's PDF in the reports folder: the title made safe, "Raport" for an empty one (".pdf"
// alone would be a hidden file), the name cut on whole characters to the 255 bytes a file name
// may take.
QString PlikRaportuPdf(const QString& tytul);

// Where a report's save dialog opens: the reports folder, the title made safe as the name it
// offers. The folder is made when missing, since a dialog sent to a missing folder opens in the
// process's working folder instead.
QString PoczatekZapisuRaportu(const QString& tytul);

// What the user is told when a report file could not be written.
QString KomunikatZapisuPliku(const QString& plik, const QString& powod);
