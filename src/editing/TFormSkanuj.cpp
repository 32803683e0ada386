/*
 * Takes one picture from the scanner to a named .jpeg file, keeping each stage on disk and only a
 * reduced copy in memory for painting. Button3Click scans into a raw .pnm file and converts it.
 * Each successful turn or mirror then writes another file, and UstawBiezacy makes the newest one
 * current. SpeedButtonZatwierdzClick copies the current file under the typed name and calls the
 * receiver, which finds the result in the public fields. UstawOdbiorce has to come before that,
 * because with no receiver set the calls are simply skipped.
 */
#include "editing/TFormSkanuj.h"

#include "editing/Malowanie.h"
#include "editing/NarzedziaObrazu.h"
#include "editing/TFormWyborSkanera.h"
#include "model/Multimedia.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/PlikAtomowy.h"
#include "platform/Skaner.h"
#include "platform/gui/Dialogi.h"
#include "platform/gui/ObrazyPomniejszone.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kRozszerzenie = QStringLiteral(".jpeg");

// Only builds a path, with a new GUID each time, so a conversion never writes over the file it is
// reading. The folder must already exist; Button3Click creates it before the first use.
QString NowyPlik(const QString& rozszerzenie) {
    return TFormSkanuj::FolderTymczasowy() + NowyGuidWKlamrach() + rozszerzenie;
}

} // namespace

TFormSkanuj::TFormSkanuj(QWidget* rodzic) : QWidget(rodzic, Qt::Window | Qt::Tool) {
    setObjectName(QStringLiteral("TFormSkanuj"));
    setWindowTitle(QStringLiteral("Skanowanie"));
    resize(801, 535);

    auto* grupaPodgladu = new QGroupBox(QStringLiteral(" Podgląd "), this);
    PaintBoxGlowneZdjecie = new QWidget(grupaPodgladu);
    PaintBoxGlowneZdjecie->setObjectName(QStringLiteral("PaintBoxGlowneZdjecie"));
    // 375 x 427 at the window's own size; on a small screen the preview gives way (the picture
    // is drawn to whatever size it has), so that the whole window stays on the screen.
    PaintBoxGlowneZdjecie->setMinimumSize(250, 285);
    // The preview is a plain QWidget with no paint code of its own; eventFilter draws it.
    PaintBoxGlowneZdjecie->installEventFilter(this);
    auto* ukladPodgladu = new QVBoxLayout(grupaPodgladu);
    ukladPodgladu->addWidget(PaintBoxGlowneZdjecie);

    Button3 = new QPushButton(QStringLiteral("Rozpocznij skanowanie"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button1 = new QPushButton(QStringLiteral("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button3, &QPushButton::clicked, this, &TFormSkanuj::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);

    AdvGroupBoxObrot = new QGroupBox(QStringLiteral(" Obrót "), this);
    AdvGroupBoxObrot->setObjectName(QStringLiteral("AdvGroupBoxObrot"));
    auto* ukladObrotu = new QVBoxLayout(AdvGroupBoxObrot);
    const struct {
        const char16_t* tekst;
        const char* nazwa;
        int kod;
    } obroty[] = {{u"W prawo o 90°", "SpeedButtonPrawo", WPrawo90},
                  {u"W lewo o 90°", "SpeedButtonLewo", WLewo90},
                  {u"Obrót o 180°", "SpeedButton180", Obrot180},
                  {u"Przerzuć w poziomie", "SpeedButtonPoziomo", PrzerzutPoziomy},
                  {u"Przerzuć w pionie", "SpeedButtonPionowo", PrzerzutPionowy}};
    for (const auto& o : obroty) {
        auto* b = new QPushButton(QString::fromUtf16(o.tekst), AdvGroupBoxObrot);
        b->setObjectName(QString::fromLatin1(o.nazwa));
        // Copied out of the loop because the lambda runs long after `o` and the local array are
        // gone.
        const int kod = o.kod;
        connect(b, &QPushButton::clicked, this, [this, kod] { SpeedButton1Click(kod); });
        ukladObrotu->addWidget(b);
    }

    LabelNazwa = new QLabel(QStringLiteral("Nazwa"), this);
    AdvEditNazwaDookumentu = new QLineEdit(this);
    AdvEditNazwaDookumentu->setObjectName(QStringLiteral("AdvEditNazwaDookumentu"));
    LabelNazwa->setBuddy(AdvEditNazwaDookumentu);
    DokumentJakoZdjecie = new QRadioButton(QStringLiteral("Zdjęcie"), this);
    DokumentJakoZdjecie->setObjectName(QStringLiteral("DokumentJakoZdjecie"));
    DokumentJakoZdjecie->setChecked(true);
    DokumentJakoA4Pionowo = new QRadioButton(QStringLiteral("Dokument w formacie A4"), this);
    DokumentJakoA4Pionowo->setObjectName(QStringLiteral("DokumentJakoA4Pionowo"));
    SpeedButtonZatwierdz = new QPushButton(QStringLiteral("Wstaw"), this);
    SpeedButtonZatwierdz->setObjectName(QStringLiteral("SpeedButtonZatwierdz"));
    connect(SpeedButtonZatwierdz, &QPushButton::clicked, this,
            &TFormSkanuj::SpeedButtonZatwierdzClick);

    // A fixed column: the preview keeps its size while the picture's controls come and go.
    auto* kolumna = new QWidget(this);
    kolumna->setFixedWidth(200);
    // Adding the controls here moves them from the window to `kolumna`. Both radio buttons end up
    // under the same parent, which is what makes them exclude each other.
    auto* prawa = new QVBoxLayout(kolumna);
    prawa->setContentsMargins(0, 0, 0, 0);
    prawa->addWidget(Button3);
    prawa->addSpacing(8);
    prawa->addWidget(AdvGroupBoxObrot);
    prawa->addSpacing(8);
    prawa->addWidget(LabelNazwa);
    prawa->addWidget(AdvEditNazwaDookumentu);
    prawa->addWidget(DokumentJakoZdjecie);
    prawa->addWidget(DokumentJakoA4Pionowo);
    prawa->addWidget(SpeedButtonZatwierdz);
    prawa->addStretch(1);
    prawa->addWidget(Button1);
    auto* uklad = new QHBoxLayout(this);
    uklad->addWidget(grupaPodgladu, 1);
    uklad->addWidget(kolumna);

    // Comes last because it hides and clears controls that must already exist.
    ResetujSkan();
}

QString TFormSkanuj::FolderTymczasowy() {
    return gFolderRaporty + QStringLiteral("Temp/");
}

// The scan and close buttons are left out on purpose: they must stay usable while there is no
// picture. The casts give the list a single element type, which the loop needs.
void TFormSkanuj::PokazKontrolkiZdjecia(bool widoczne) {
    for (QWidget* w :
         {static_cast<QWidget*>(AdvGroupBoxObrot), static_cast<QWidget*>(LabelNazwa),
          static_cast<QWidget*>(AdvEditNazwaDookumentu), static_cast<QWidget*>(DokumentJakoZdjecie),
          static_cast<QWidget*>(DokumentJakoA4Pionowo),
          static_cast<QWidget*>(SpeedButtonZatwierdz)})
        w->setVisible(widoczne);
}

// Only the paths are forgotten; the files stay on disk. The receiver, Nazwa and the chosen kind of
// scan keep their last values.
void TFormSkanuj::ResetujSkan() {
    PokazKontrolkiZdjecia(false);
    PlikSkanera.clear();
    BiezacyPlik.clear();
    Szerokosc = 0;
    Wysokosc = 0;
    m_podglad = QImage();
    AdvEditNazwaDookumentu->clear();
    PaintBoxGlowneZdjecie->update();
}

// The owner is a bare pointer that is neither owned nor dereferenced here, just handed back with
// the mode on "Wstaw". A later call replaces all three values together.
void TFormSkanuj::UstawOdbiorce(Odbiorca odbiorca, QObject* wlasciciel, int tryb) {
    m_odbiorca = std::move(odbiorca);
    m_wlasciciel = wlasciciel;
    m_tryb = tryb;
}

int TFormSkanuj::RodzajSkanu() const {
    if (DokumentJakoZdjecie->isChecked())
        return 1;
    return DokumentJakoA4Pionowo->isChecked() ? 2 : 1;
}

// The null owner and -1 let the receiver tell a finished or cancelled scan from "Wstaw", which
// passes the stored owner and mode. The receiver's return value is ignored.
void TFormSkanuj::ZwrocPoSkanie() {
    if (m_odbiorca)
        m_odbiorca(nullptr, -1);
}

// The width and height describe the full picture in the file, as PrzeksztalcObraz reported them,
// not the reduced preview.
void TFormSkanuj::UstawBiezacy(const QString& plik, int szerokosc, int wysokosc) {
    BiezacyPlik = plik;
    Szerokosc = szerokosc;
    Wysokosc = wysokosc;
    // Twice the preview's size: sharp on a high-density screen too.
    const QSize pole = PaintBoxGlowneZdjecie->size().expandedTo(QSize(375, 427)) * 2;
    // The callback gets the picture's full size and returns the size to read it at. With the
    // preview at 375 x 427 or less, `pole` is 750 x 854: a 2480 x 3508 scan is read at 603 x 854,
    // while a 600 x 400 picture fits and is not enlarged.
    m_podglad = CzytajPomniejszony(plik, [pole](QSize rozmiar) {
        return rozmiar.width() <= pole.width() && rozmiar.height() <= pole.height()
                   ? rozmiar
                   : rozmiar.scaled(pole, Qt::KeepAspectRatio);
    });
    PaintBoxGlowneZdjecie->update();
}

void TFormSkanuj::Button3Click() {
    QList<UrzadzenieSkanera> urzadzenia;
    QString powod;
    if (!skaner().Urzadzenia(urzadzenia, &powod)) {
        interakcja().PokazOstrzezenie(QStringLiteral("Błąd podczas skanowania: [SANE]"));
        return;
    }
    if (urzadzenia.isEmpty()) {
        interakcja().PokazOstrzezenie(QStringLiteral("Nie można połączyć się ze skanerem!"));
        return;
    }
    TFormWyborSkanera wybor(urzadzenia, this);
    if (WykonajDialog(wybor) != QDialog::Accepted) {
        ZwrocPoSkanie();
        return;
    }
    // Creates missing parent folders too and does nothing when the folder is there. It has to
    // precede the scan, which writes its raw file into it.
    QDir().mkpath(FolderTymczasowy());
    const QString plikSkanera = NowyPlik(QStringLiteral(".pnm"));
    switch (skaner().Skanuj(wybor.Urzadzenie(), wybor.Rozdzielczosc(), plikSkanera, &powod)) {
    case WynikSkanu::Anulowano:
        ZwrocPoSkanie();
        return;
    case WynikSkanu::Blad:
        interakcja().PokazOstrzezenie(QStringLiteral("Nie można połączyć się ze skanerem!"));
        return;
    case WynikSkanu::Zeskanowano:
        break;
    }
    PlikSkanera = plikSkanera;
    const QString nowy = NowyPlik(kRozszerzenie);
    int szerokosc = 0;
    int wysokosc = 0;
    // BezZmian leaves the picture unturned, so this step serves only to get the .jpeg and its
    // dimensions. The raw file is deleted only on success; after a failure the previous picture,
    // if there was one, stays current.
    if (PrzeksztalcObraz(PlikSkanera, BezZmian, nowy, szerokosc, wysokosc)) {
        QFile::remove(PlikSkanera);
        UstawBiezacy(nowy, szerokosc, wysokosc);
        PokazKontrolkiZdjecia(true);
    } else {
        interakcja().PokazOstrzezenie(QStringLiteral("Błąd podczas skanowania: Zamiana pliku"));
    }
    ZwrocPoSkanie();
}

// Works on the current file, so the steps add up: two turns of 90° to the right give 180°. When
// the conversion fails, the picture on show stays as it was.
void TFormSkanuj::SpeedButton1Click(int kod) {
    if (BiezacyPlik.isEmpty())
        return;
    const QString nowy = NowyPlik(kRozszerzenie);
    int szerokosc = 0;
    int wysokosc = 0;
    // The old picture goes only once its successor is written.
    if (!PrzeksztalcObraz(BiezacyPlik, kod, nowy, szerokosc, wysokosc))
        return;
    // Remembered before UstawBiezacy overwrites BiezacyPlik; removing BiezacyPlik afterwards would
    // delete the new picture.
    const QString poprzedni = BiezacyPlik;
    UstawBiezacy(nowy, szerokosc, wysokosc);
    QFile::remove(poprzedni);
}

void TFormSkanuj::SpeedButtonZatwierdzClick() {
    const QString nazwa = AdvEditNazwaDookumentu->text();
    // Trimming serves this test alone: a name of spaces is refused, but an accepted one goes on
    // exactly as typed.
    if (nazwa.trimmed().isEmpty()) {
        interakcja().PokazKomunikat(QStringLiteral("Podaj nazwę pliku!"));
        return;
    }
    // The file lies in a temporary folder and may have disappeared since the scan, so its
    // existence is checked again before copying.
    if (BiezacyPlik.isEmpty() || !QFileInfo::exists(BiezacyPlik))
        return;
    Nazwa = nazwa;
    // Nazwa keeps the user's text, while the file gets the form returned by BezpiecznaNazwaPliku,
    // so the two may differ.
    const QString cel = FolderTymczasowy() + BezpiecznaNazwaPliku(nazwa) + kRozszerzenie;
    // A copy onto the current file itself (the same name given twice) leaves it whole.
    QString blad;
    if (!KopiujPlikAtomowo(BiezacyPlik, cel, &blad)) {
        interakcja().PokazOstrzezenie(
            QStringLiteral("Nie można skopiować pliku:\n%1\n\n%2").arg(cel, blad));
        return;
    }
    // Set before the receiver is called, so that it reads the path of the named copy. Later turns
    // start from that copy as well.
    BiezacyPlik = cel;
    if (m_odbiorca)
        m_odbiorca(m_wlasciciel, m_tryb);
}

bool TFormSkanuj::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // Painting on the widget from outside its class works here because the filter runs during that
    // widget's own paint event. Returning true ends the event, so the default painting does not
    // follow.
    if (obiekt == PaintBoxGlowneZdjecie && zdarzenie->type() == QEvent::Paint) {
        QPainter p(PaintBoxGlowneZdjecie);
        p.setRenderHint(QPainter::Antialiasing);
        RysujPodgladZdjecia(p, PaintBoxGlowneZdjecie->rect(), 10, true, m_podglad, 0x00FFFFFF,
                            false, true, true);
        return true;
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}
