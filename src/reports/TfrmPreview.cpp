#include "reports/TfrmPreview.h"

#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/PlikAtomowy.h"
#include "platform/Powloka.h"
#include "reports/DokumentRaportu.h"
#include "reports/DrukarkiSystemu.h"
#include "reports/EksportPdf.h"
#include "reports/PisarzRTF.h"
#include "reports/StopkaRaportu.h"
#include "reports/UkladRaportu.h"
#include "reports/WidokStron.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kCalaStrona = QStringLiteral("Cała strona");
const QString kSzerokoscStrony = QStringLiteral("Szerokość strony");

} // namespace

TfrmPreview::TfrmPreview(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TfrmPreview"));
    setWindowTitle(QStringLiteral("Podgląd wydruku"));
    resize(769, 570);

    auto* pasek = new QWidget(this);
    pasek->setObjectName(QStringLiteral("Panel1"));
    pasek->setFixedHeight(38);
    auto* uklad = new QHBoxLayout(pasek);
    uklad->setContentsMargins(4, 4, 4, 4);

    cmb = new QComboBox(pasek);
    cmb->setObjectName(QStringLiteral("cmb"));
    cmb->setEditable(true);
    cmb->setInsertPolicy(QComboBox::NoInsert);
    cmb->setFixedWidth(125);
    cmb->setMaxVisibleItems(20);
    cmb->addItems({QStringLiteral("200%"), QStringLiteral("150%"), QStringLiteral("100%"),
                   QStringLiteral("75%"), QStringLiteral("50%"), QStringLiteral("25%"),
                   QStringLiteral("10%"), kSzerokoscStrony, kCalaStrona});
    cmb->setCurrentIndex(2);
    cmb->installEventFilter(this);
    cmb->lineEdit()->installEventFilter(this);
    connect(cmb, &QComboBox::activated, this, [this] { UstawSkale(); });
    uklad->addWidget(cmb);

    const auto przycisk = [&](const char* nazwa, const QString& tekst, void (TfrmPreview::*akcja)(),
                              bool maly = false) {
        auto* b = new QPushButton(tekst, pasek);
        b->setObjectName(QLatin1String(nazwa));
        b->setAutoDefault(false);
        if (maly)
            b->setFixedSize(25, 25);
        connect(b, &QPushButton::clicked, this, akcja);
        uklad->addWidget(b);
        return b;
    };
    przycisk("Button5", QStringLiteral("Drukuj"), &TfrmPreview::Button5Click);
    przycisk("Button6", QStringLiteral("Drukuj bieżącą"), &TfrmPreview::Button6Click);
    auto* drukarka = new QToolButton(pasek);
    drukarka->setObjectName(QStringLiteral("SpeedButton1"));
    drukarka->setText(QStringLiteral("Drukarka"));
    drukarka->setAutoRaise(true);
    drukarka->setIcon(QIcon::fromTheme(QStringLiteral("printer")));
    drukarka->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(drukarka, &QToolButton::clicked, this, &TfrmPreview::BitBtn1Click);
    uklad->addWidget(drukarka);
    przycisk("Button7", QStringLiteral("Eksportuj (DOC, PDF) ..."), &TfrmPreview::Button7Click);
    przycisk("Button1", QStringLiteral("<"), &TfrmPreview::Button1Click, true);
    przycisk("Button2", QStringLiteral("<<"), &TfrmPreview::Button2Click, true);
    przycisk("Button3", QStringLiteral(">>"), &TfrmPreview::Button3Click, true);
    przycisk("Button4", QStringLiteral(">"), &TfrmPreview::Button4Click, true);
    Label1 = new QLabel(pasek);
    Label1->setObjectName(QStringLiteral("Label1"));
    uklad->addWidget(Label1);
    uklad->addStretch(1);
    LabelKom = new QLabel(QStringLiteral("Wpisz skale w zakresie od 10 do 500"), pasek);
    LabelKom->setObjectName(QStringLiteral("LabelKom"));
    LabelKom->hide();

    rvpp = new WidokStron(this);
    connect(rvpp, &WidokStron::ZmianaSkali, this,
            [this](int procent) { cmb->setEditText(QString::number(procent) + QLatin1Char('%')); });

    auto* calosc = new QVBoxLayout(this);
    calosc->setContentsMargins(0, 0, 0, 0);
    calosc->setSpacing(0);
    calosc->addWidget(pasek);
    calosc->addWidget(rvpp, 1);
}

TfrmPreview::~TfrmPreview() = default;

void TfrmPreview::UstawDokument(const DokumentRaportu* dokument,
                                std::shared_ptr<const UkladRaportu> uklad,
                                const GeometriaStrony& geometria, QPrinter* drukarka) {
    UstawDokument(dokument);
    m_uklad = std::move(uklad);
    m_geometria = geometria;
    m_drukarka = drukarka;
    if (m_uklad) {
        const UkladRaportu* u = m_uklad.get();
        rvpp->UstawStrony(
            [u, geometria](QPainter& p, int strona) {
                RysujStroneWydruku(p, *u, geometria, strona, gTytulProgramu);
            },
            m_uklad->LiczbaStron(), geometria);
    }
}

void TfrmPreview::UstawDokument(const DokumentRaportu* dokument, QPrinter* drukarka) {
    Dokument = dokument;
    if (drukarka)
        m_drukarka = drukarka;
    // The export lays the document out as the report builders did: with the print margins.
    MarginesyEksportu = MarginesyZUstawien();
}

QString TfrmPreview::LicznikStron() const {
    return Label1->text();
}

void TfrmPreview::pokazLicznik() {
    Label1->setText(QStringLiteral("%1 z %2").arg(rvpp->Strona() + 1).arg(rvpp->LiczbaStron()));
}

void TfrmPreview::Button1Click() {
    rvpp->UstawStrone(0);
    pokazLicznik();
}

void TfrmPreview::Button2Click() {
    rvpp->UstawStrone(rvpp->Strona() - 1);
    pokazLicznik();
}

void TfrmPreview::Button3Click() {
    rvpp->UstawStrone(rvpp->Strona() + 1);
    pokazLicznik();
}

void TfrmPreview::Button4Click() {
    rvpp->UstawStrone(rvpp->LiczbaStron() - 1);
    pokazLicznik();
}

void TfrmPreview::Button5Click() {
    drukuj(0, rvpp->LiczbaStron() - 1);
}

void TfrmPreview::Button6Click() {
    drukuj(rvpp->Strona(), rvpp->Strona());
}

void TfrmPreview::BitBtn1Click() {
    ZmienDrukarke = true;
    done(QDialog::Rejected);
}

void TfrmPreview::showEvent(QShowEvent* zdarzenie) {
    ZmienDrukarke = false;
    QDialog::showEvent(zdarzenie);
}

bool TfrmPreview::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            UstawSkale();
            return true;
        }
    } else if (zdarzenie->type() == QEvent::FocusOut && obiekt == cmb->lineEdit()) {
        UstawSkale();
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TfrmPreview::UstawSkale() {
    QString tekst = cmb->currentText().trimmed();
    if (tekst == kSzerokoscStrony) {
        rvpp->UstawTryb(WidokStron::Tryb::SzerokoscStrony);
        return;
    }
    if (tekst == kCalaStrona) {
        rvpp->UstawTryb(WidokStron::Tryb::CalaStrona);
        return;
    }
    if (tekst.endsWith(QLatin1Char('%')))
        tekst.chop(1);
    const int procent = tekst.toInt(); // 0 when it is no number
    if (procent >= 10 && procent <= 500)
        rvpp->UstawSkale(procent);
    else
        interakcja().PokazBlad(QStringLiteral("Skala"), LabelKom->text());
}

void TfrmPreview::drukuj(int od, int doStrony) {
    if (!m_uklad || !m_drukarka || od < 0 || doStrony < od)
        return;
    QPrinter& drukarka = *m_drukarka;
    // A print into a file goes there; any other is sent to a printer that exists now.
    const bool doPliku =
        drukarka.outputFormat() == QPrinter::PdfFormat && !drukarka.outputFileName().isEmpty();
    if (!doPliku && !PrzygotujDrukarke(drukarka))
        return;
    drukarka.setDocName(TytulWydruku);
    drukarka.setCopyCount(1);
    drukarka.setCollateCopies(false);
    drukarka.setFullPage(true);
    QPainter p;
    if (!p.begin(&drukarka)) {
        interakcja().PokazOstrzezenie(QStringLiteral("Nie można rozpocząć wydruku."));
        return;
    }
    const double skala = drukarka.resolution() / double(kPikseleNaCal);
    for (int i = od; i <= doStrony; ++i) {
        if (i > od)
            drukarka.newPage();
        p.save();
        p.scale(skala, skala);
        RysujStroneWydruku(p, *m_uklad, m_geometria, i, gTytulProgramu);
        p.restore();
    }
    p.end();
}

void TfrmPreview::Button7Click() {
    if (!Dokument)
        return;
    const QString plik = interakcja().WybierzPlikZapisu(
        QStringLiteral("Eksport to pliku DOC lub PDF"), PoczatekZapisuRaportu(TytulWydruku),
        QStringLiteral("Pliki (*.pdf *.doc);;Plik (*.doc);;Plik (*.pdf)"), QStringLiteral("pdf"));
    if (plik.isEmpty())
        return;
    const QString rozszerzenie = QLatin1Char('.') + QFileInfo(plik).suffix().toUpper();
    if (rozszerzenie == QLatin1String(".RTF") || rozszerzenie == QLatin1String(".DOC")) {
        QString blad;
        // The sheet the preview shows, which the report was laid out for: a word processor
        // would otherwise put the tables on a page of its own choosing and cut them off.
        std::optional<GeometriaStrony> strona;
        if (!m_geometria.strona.isEmpty())
            strona = m_geometria;
        else if (m_drukarka)
            strona = GeometriaDrukarki(*m_drukarka, MarginesyEksportu);
        if (!ZapiszPlikAtomowo(plik, ZapiszRTF(*Dokument, strona), &blad)) {
            interakcja().PokazOstrzezenie(KomunikatZapisuPliku(plik, blad));
            return;
        }
        OtworzZapisanyLubPowiedz(plik);
    } else if (rozszerzenie == QLatin1String(".PDF")) {
        SzerokoscDokumentu = 100;
        // The name as chosen: "Raport.PDF" stays itself and never overwrites "Raport.pdf".
        EksportujDoPDF(plik, true);
    } else {
        interakcja().PokazOstrzezenie(
            QStringLiteral("Raport można zapisać tylko do formatu RTF, DOC lub PDF"));
    }
}

bool TfrmPreview::EksportujDoPDF(const QString& plik, bool otworz) {
    if (!Dokument)
        return false;
    const bool pozioma =
        m_drukarka && m_drukarka->pageLayout().orientation() == QPageLayout::Landscape;
    const GeometriaPdf geometria =
        GeometriaEksportuPdf(MarginesyEksportu, SzerokoscDokumentu, pozioma);
    if (ZaMaloMiejsca(geometria.piksele)) {
        interakcja().PokazOstrzezenie(kKomunikatMarginesy);
        return false;
    }
    PostepEksportu postep;
    if (PasekPostepu) {
        postep = [this](int ile, int wszystkich) {
            PasekPostepu->setMaximum(wszystkich);
            PasekPostepu->setValue(ile);
        };
    }
    QString blad;
    if (!ZapiszPdfRaportu(*Dokument, geometria, NazwaProgramu, plik, &blad, postep)) {
        interakcja().PokazOstrzezenie(KomunikatZapisuPliku(plik, blad));
        return false;
    }
    if (otworz)
        OtworzZapisanyLubPowiedz(plik);
    return true;
}
