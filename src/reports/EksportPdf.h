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
