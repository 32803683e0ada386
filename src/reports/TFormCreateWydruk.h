#pragma once

#include "reports/DokumentRaportu.h"

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class ListaGrupRaportu;
struct GrupaZestawienia;
class QPrinter;
class QProgressBar;
class RaportStatystyka;
class TObiektPX;
class TfrmPreview;

// The host of the rich-text reports: the one report document, the one printer of the program,
// and the preview loop. A report run goes
//
//     host.TytulWydruku = tytul;
//     host.GenerujPonownie = true;
//     while (host.GenerujPonownie) {
//         host.Dokument.Wyczysc();
//         ... build into host.Dokument, measuring widths from host.Drukarka() ...
//         host.PokazPodglad(szerokosc);
//     }
//
// The loop runs again when the user asked for the printer set-up in the preview, so that a
// report measured for the page follows a new paper or orientation.
class TFormCreateWydruk : public QObject {
    Q_OBJECT
public:
    explicit TFormCreateWydruk(TfrmPreview& podglad, QObject* rodzic = nullptr);
    ~TFormCreateWydruk() override;

    // The program's title, known once the edition is, goes to the preview's page footers.
    void UstawNazweProgramu();

    // Lays the document out for the printer's sheet with the print margins and shows the preview
    // modally; nothing is shown for a document without pages. `szerokosc` is the document's
    // width hint for the PDF export (screen pixels).
    void PokazPodglad(int szerokosc);
    // False (and the user told why) when the print margins leave no room for a report; every
    // report builder asks before building.
    bool SprawdzMarginesy() const;
    // The printer set-up dialog; true when the user confirmed it.
    bool UstawieniaDrukarki();
    // The program's printer. Without any installed printer it is a PDF printer (1200 dpi, A4
    // portrait, no hardware margins) that prints only where an output file is set.
    QPrinter& Drukarka() const { return *m_drukarka; }

    // The detail report of the first group into Dokument: a heading, the attribute table, the
    // main photos, the documents and the photo list of every entry. In single-entry mode an
    // entry number the list lacks means `obiekt` (an entry not yet in the list). The progress
    // bar, when given, is shown while the document is built.
    void RaportSzczegolowy(QProgressBar* pasek, const TObiektPX* obiekt,
                           const RaportStatystyka& opis, const ListaGrupRaportu& grupy,
                           bool jedenObiekt);
    // Writes the built document to that PDF file through the preview's export, laid out as the
    // preview would for this printer, without showing the preview; `pasek` follows the pages.
    // Opened when asked and written; false, the reason shown, when nothing was written.
    bool RaportDoPDF(const QString& plik, bool otworz, QProgressBar* pasek = nullptr);
    // The statistics table of the sorted groups into Dokument, for the printer's page as it is
    // set now (RaportZestawienie.cpp; the statistics dialog turns it to portrait once, before
    // the first build, so that a landscape chosen in the preview stays for the next).
    void RaportZestawienie(const RaportStatystyka& opis,
                           const std::vector<GrupaZestawienia>& grupy);
    // The printable width of the printer's page inside the print margins, in screen pixels.
    int SzerokoscDrukowania() const;
    // Hands the print margins of the settings to the printer.
    void UstawMarginesy();

    // The list report of the groups (a heading before each one when grouped; portrait or
    // landscape) written straight to the reports folder as "<title>.pdf", replacing a file of
    // that name, and opened. False, the user told which file and why, when it was not written.
    bool ListaDoPDF(const RaportStatystyka& opis, const ListaGrupRaportu& grupy, bool grupowanie,
                    bool pionowo);

    // Pictures (see ObrazyRaportu.h).
    QString ZmniejszZdjecieDoSzerokosci(const QString& zrodlo, int szerokosc, const QString& cel);
    QString ZmniejszZdjecieRaportu(const QString& zrodlo, int maksSzerokosc, int maksWysokosc);
    // The picture scaled to `maksSzerokosc` and MaksWysokoscZdjecia, appended to the table's cell
    // (or to the document without a table) in that paragraph style (-1: the current paragraph).
    // A picture that cannot be read is left out without a word.
    void WstawZdjecieRaportu(const QString& zrodlo, int stylAkapitu, int maksSzerokosc,
                             TabelaRaportu* tabela, int wiersz, int kolumna);
    // One picture as a one-page A4 PDF; true only when the file was written. The scan kind is not
    // used.
    bool ObrazyDoPDF(const QString& obraz, const QString& pdf, int rodzajSkanu, int szerokosc,
                     int wysokosc);

    DokumentRaportu Dokument;
    bool GenerujPonownie = false;
    QString TytulWydruku;
    int MaksWysokoscZdjecia = 0; // pixels; 0 or less: no limit

private:
    TfrmPreview& m_podglad;
    std::unique_ptr<QPrinter> m_drukarka;
};
