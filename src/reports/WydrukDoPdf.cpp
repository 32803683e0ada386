/*
 * Exports the report to PDF through the preview form, lending it the progress bar for the call and
 * clearing that pointer afterwards.
 */
#include "reports/TFormCreateWydruk.h"
#include "reports/TfrmPreview.h"

bool TFormCreateWydruk::RaportDoPDF(const QString& plik, bool otworz, QProgressBar* pasek) {
    m_podglad.SzerokoscDokumentu = 100;
    m_podglad.UstawDokument(&Dokument, m_drukarka.get());
    m_podglad.TytulWydruku = TytulWydruku;
    m_podglad.PasekPostepu = pasek;
    const bool zapisano = m_podglad.EksportujDoPDF(plik, otworz);
    m_podglad.PasekPostepu = nullptr;
    return zapisano;
}
