/*
 * Lays the report document out for the sheet of one QPrinter and runs the modal preview over it.
 * PokazPodglad checks the margins, builds the page layout from Dokument and lends the preview the
 * document and the printer, which the host goes on owning. The preview answers through
 * ZmienDrukarke: the host then opens the printer set-up and raises GenerujPonownie, which sends
 * the caller round its build loop again. The picture methods scale an image or append it to the
 * document or to a table cell.
 */
#include "reports/TFormCreateWydruk.h"

#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/gui/Dialogi.h"
#include "reports/GeometriaStrony.h"
#include "reports/ObrazyRaportu.h"
#include "reports/TFormUstawieniaDrukarki.h"
#include "reports/TfrmPreview.h"
#include "reports/UkladRaportu.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

std::unique_ptr<QPrinter> NowaDrukarka() {
    const QPrinterInfo domyslna = QPrinterInfo::defaultPrinter();
    std::unique_ptr<QPrinter> drukarka;
    if (!domyslna.isNull()) {
        drukarka = std::make_unique<QPrinter>(domyslna, QPrinter::HighResolution);
    } else {
        drukarka = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drukarka->setOutputFormat(QPrinter::PdfFormat);
        drukarka->setPageSize(QPageSize(QPageSize::A4));
        drukarka->setPageOrientation(QPageLayout::Portrait);
    }
    // Full-page mode puts the painter's origin at the corner of the sheet instead of the printable
    // area, for a real printer and the PDF one alike.
    drukarka->setFullPage(true);
    return drukarka;
}

} // namespace

TFormCreateWydruk::TFormCreateWydruk(TfrmPreview& podglad, QObject* rodzic)
    : QObject(rodzic), m_podglad(podglad), m_drukarka(NowaDrukarka()) {
    setObjectName(QStringLiteral("TFormCreateWydruk"));
}

// Defaulted here because the header only forward-declares QPrinter, and unique_ptr needs the
// complete type to delete it.
TFormCreateWydruk::~TFormCreateWydruk() = default;

void TFormCreateWydruk::UstawNazweProgramu() {
    m_podglad.NazwaProgramu = gTytulProgramu;
}

bool TFormCreateWydruk::SprawdzMarginesy() const {
    if (!ZaMaloMiejsca(GeometriaDrukarki(*m_drukarka, MarginesyZUstawien())))
        return true;
    interakcja().PokazOstrzezenie(kKomunikatMarginesy);
    return false;
}

void TFormCreateWydruk::PokazPodglad(int szerokosc) {
    // Cleared before the early returns: if it stayed true, a margin warning or a document without
    // pages would keep the caller's loop building for ever.
    GenerujPonownie = false;
    m_podglad.SzerokoscDokumentu = szerokosc;
    if (!SprawdzMarginesy())
        return;
    const GeometriaStrony geometria = GeometriaDrukarki(*m_drukarka, MarginesyZUstawien());
    auto uklad = std::make_shared<const UkladRaportu>(Dokument, geometria.ObszarDruku().size());
    if (uklad->LiczbaStron() <= 0)
        return;
    m_podglad.UstawDokument(&Dokument, std::move(uklad), geometria, m_drukarka.get());
    m_podglad.Button1Click();
    m_podglad.TytulWydruku = TytulWydruku;
    WykonajDialog(m_podglad);
    if (m_podglad.ZmienDrukarke) {
        // Rebuilt whatever the user chose: a cancelled set-up shows the same report again.
        UstawieniaDrukarki();
        GenerujPonownie = true;
    }
}

bool TFormCreateWydruk::UstawieniaDrukarki() {
    TFormUstawieniaDrukarki okno(*m_drukarka);
    return WykonajDialog(okno) == QDialog::Accepted;
}

QString TFormCreateWydruk::ZmniejszZdjecieDoSzerokosci(const QString& zrodlo, int szerokosc,
                                                       const QString& cel) {
    return ZmniejszDoSzerokosci(zrodlo, szerokosc, cel);
}

QString TFormCreateWydruk::ZmniejszZdjecieRaportu(const QString& zrodlo, int maksSzerokosc,
                                                  int maksWysokosc) {
    return ZmniejszZdjecie(zrodlo, maksSzerokosc, maksWysokosc);
}

void TFormCreateWydruk::WstawZdjecieRaportu(const QString& zrodlo, int stylAkapitu,
                                            int maksSzerokosc, TabelaRaportu* tabela, int wiersz,
                                            int kolumna) {
    ObrazRaportu obraz = ZdjecieRaportu(zrodlo, maksSzerokosc, MaksWysokoscZdjecia);
    // An empty jpeg is how a picture that gave no image shows itself; nothing is appended then,
    // with or without a table.
    if (obraz.jpeg.isEmpty())
        return;
    if (!tabela) {
        Dokument.DodajObraz(std::move(obraz), stylAkapitu);
        return;
    }
    // A cell outside the table drops the picture: with 3 rows, wiersz 0 to 2 is accepted and 3 is
    // not.
    if (wiersz < 0 || wiersz >= int(tabela->wiersze.size()) || kolumna < 0 ||
        kolumna >= tabela->Kolumny())
        return;
    tabela->Komorka(wiersz, kolumna).tresc.DodajObraz(std::move(obraz), stylAkapitu);
}

bool TFormCreateWydruk::ObrazyDoPDF(const QString& obraz, const QString& pdf, int rodzajSkanu,
                                    int szerokosc, int wysokosc) {
    Q_UNUSED(rodzajSkanu);
    return ObrazDoPdf(obraz, pdf, szerokosc, wysokosc);
}
