#pragma once

#include "reports/GeometriaStrony.h"

#include <QDialog>
#include <QString>
#include <memory>

class DokumentRaportu;
class QComboBox;
class QLabel;
class QPrinter;
class QProgressBar;
class QPushButton;
class UkladRaportu;
class WidokStron;

// The print preview of the reports: pages, zoom, printing, the printer set-up request and the
// export to RTF/DOC/PDF. One instance is reused; the host (TFormCreateWydruk) points it at a laid
// out document before each showing. It never owns the document.
class TfrmPreview : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPreview(QWidget* rodzic = nullptr);
    ~TfrmPreview() override;

    // Points the preview at a document laid out for that sheet of that printer. The export's
    // margins follow the print-margin settings from here on.
    void UstawDokument(const DokumentRaportu* dokument, std::shared_ptr<const UkladRaportu> uklad,
                       const GeometriaStrony& geometria, QPrinter* drukarka);
    // For the detail report's PDF run without showing the window: the document alone, and the
    // printer whose orientation the export follows (none: the one set last).
    void UstawDokument(const DokumentRaportu* dokument, QPrinter* drukarka = nullptr);

    // The navigation buttons as their captions stand: "<" first, "<<" previous, ">>" next,
    // ">" last page.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click(); // "Drukuj": every page
    void Button6Click(); // "Drukuj bieżącą": the page shown
    void BitBtn1Click(); // "Drukarka"
    void Button7Click(); // "Eksportuj (DOC, PDF) ..."
    // Applies the zoom typed or chosen in `cmb`.
    void UstawSkale();

    // Writes Dokument as a PDF of the export's geometry; opened when asked and written. False
    // (and the reason shown) when nothing was written.
    bool EksportujDoPDF(const QString& plik, bool otworz);

    QString TytulWydruku;
    const DokumentRaportu* Dokument = nullptr;
    int SzerokoscDokumentu = 0;
    QString NazwaProgramu;
    QProgressBar* PasekPostepu = nullptr;
    bool ZmienDrukarke = false;
    // The margins of the PDF export (whole millimetres).
    MarginesyMm MarginesyEksportu;

    WidokStron* Widok() const { return rvpp; }
    QString LicznikStron() const;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void drukuj(int od, int doStrony);
    void pokazLicznik();

    QComboBox* cmb = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LabelKom = nullptr;
    WidokStron* rvpp = nullptr;
    std::shared_ptr<const UkladRaportu> m_uklad;
    GeometriaStrony m_geometria;
    QPrinter* m_drukarka = nullptr;
};
