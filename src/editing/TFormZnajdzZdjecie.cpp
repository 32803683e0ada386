#include "editing/TFormZnajdzZdjecie.h"

#include "editing/NarzedziaObrazu.h"
#include "model/ModulItem.h"
#include "model/Multimedia.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Powloka.h"
#include "platform/gui/Dialogi.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// No encoded phrase holds a character beyond ASCII: the first phrase always counts as new.
const QString kBrakFrazy = QString(QChar(0x00A7));

const QString kBrakObrazu = QStringLiteral(
    "Żaden obraz nie został skopiowany do schowka systemowego.\n\nKliknij prawym klawiszem "
    "myszy na wybranym zdjęciu i z menu podręcznego wybierz funkcję Kopiuj.\nNastępnie użyj "
    "ponownie tej funkcji.");

} // namespace

QString KodujFrazeWyszukiwania(const QString& fraza) {
    QString t = fraza;
    t.replace(u'%', QStringLiteral("%25"));
    t.replace(u',', QStringLiteral("%2C"));
    t.replace(u' ', u'+');
    t.replace(u'&', QStringLiteral("%26"));
    t.replace(u'#', QStringLiteral("%23"));
    QString wynik;
    wynik.reserve(t.size());
    for (const char bajt : t.toUtf8()) {
        const auto b = static_cast<unsigned char>(bajt);
        if (b < 0x80)
            wynik += QLatin1Char(bajt);
        else
            wynik += QStringLiteral("%%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    }
    return wynik;
}

bool CzyKodKsiazki(const KWModulItem* modul) {
    return modul && (modul->Code == u"book" ||
                     modul->Code.startsWith(QStringLiteral("book_"), Qt::CaseInsensitive));
}

TFormZnajdzZdjecie::TFormZnajdzZdjecie(QWidget* rodzic) : QDialog(rodzic), m_fraza(kBrakFrazy) {
    setObjectName(QStringLiteral("TFormZnajdzZdjecie"));
    setWindowTitle(QStringLiteral("Znajdź zdjęcie"));
    resize(934, 501);

    LabelNaglowek = new QLabel(QStringLiteral("Wyszukaj zdjęcia"), this);
    LabelNaglowek->setObjectName(QStringLiteral("LabelNaglowek"));
    QFont naglowek = LabelNaglowek->font();
    naglowek.setBold(true);
    naglowek.setPointSizeF(naglowek.pointSizeF() * 1.4);
    LabelNaglowek->setFont(naglowek);

    LabelWskazowka = new QLabel(this);
    LabelWskazowka->setObjectName(QStringLiteral("LabelWskazowka"));
    LabelWskazowka->setWordWrap(true);
    LabelWskazowka->setAlignment(Qt::AlignCenter);
    LabelWskazowka->setText(QStringLiteral(
        "Wyniki wyszukiwania zdjęć otwierają się w przeglądarce internetowej.\n\n"
        "Kliknij tam prawym klawiszem myszy na wybranym zdjęciu i wybierz funkcję kopiowania "
        "obrazu, a następnie wróć do tego okna i naciśnij „Wstaw skopiowane zdjęcie”."));
    LabelWskazowka->setFrameShape(QFrame::StyledPanel);
    LabelWskazowka->setMargin(24);

    Button1 = new QPushButton(QStringLiteral("Wstaw skopiowane zdjęcie"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(
        QStringLiteral("Zdjecia [%1]").arg(QLatin1String(kDomenaWyszukiwaniaZdjec)), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    BitBtn3 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    for (QPushButton* b : {Button1, Button2, BitBtn3}) {
        b->setMinimumHeight(30);
        b->setAutoDefault(false);
    }
    connect(Button1, &QPushButton::clicked, this, &TFormZnajdzZdjecie::WstawZdjecie);
    connect(Button2, &QPushButton::clicked, this, &TFormZnajdzZdjecie::Button2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);

    auto* dol = new QHBoxLayout;
    dol->addWidget(Button1);
    dol->addWidget(Button2);
    dol->addStretch(1);
    dol->addWidget(BitBtn3);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(12, 10, 12, 10);
    uklad->addWidget(LabelNaglowek);
    uklad->addWidget(LabelWskazowka, 1);
    uklad->addLayout(dol);
}

void TFormZnajdzZdjecie::UstawFrazeWyszukiwania(const QString& fraza, std::vector<TPlikM>* zdjecia,
                                                bool ksiazka) {
    WstawionoZdjecie = false;
    m_zdjecia = zdjecia;
    m_ksiazka = ksiazka;
    const QString zakodowana = KodujFrazeWyszukiwania(fraza);
    if (zakodowana != m_fraza)
        m_zmianaFrazy = true;
    m_fraza = zakodowana;
}

QString TFormZnajdzZdjecie::AdresWyszukiwania() const {
    return QStringLiteral("http://") + QLatin1String(kHostWyszukiwaniaZdjec) +
           QStringLiteral("/images/search?q=") + m_fraza;
}

int TFormZnajdzZdjecie::Pokaz(QWidget* wlasciciel) {
    if (parentWidget() != wlasciciel)
        setParent(wlasciciel, windowFlags());
    return WykonajDialog(*this);
}

void TFormZnajdzZdjecie::FormActivate() {
    if (!m_zmianaFrazy)
        return;
    // Cleared first: every message box over this window activates it again, and each would
    // otherwise open one more tab in the browser.
    m_zmianaFrazy = false;
    Button2Click();
}

void TFormZnajdzZdjecie::Button2Click() {
    OtworzLubPowiedz(AdresWyszukiwania());
}

void TFormZnajdzZdjecie::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    FormActivate();
}

bool TFormZnajdzZdjecie::event(QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(zdarzenie);
}

void TFormZnajdzZdjecie::WstawZdjecie() {
    QClipboard* schowek = QGuiApplication::clipboard();
    const QMimeData* dane = schowek ? schowek->mimeData(QClipboard::Clipboard) : nullptr;
    const QImage obraz =
        dane && dane->hasImage() ? qvariant_cast<QImage>(dane->imageData()) : QImage();
    if (obraz.isNull() || !m_zdjecia) {
        interakcja().PokazOstrzezenie(kBrakObrazu);
        return;
    }
    const QString bmp = gFolderRaporty + QStringLiteral("tempFile.bmp");
    const QString jpg = gFolderRaporty + QStringLiteral("tempFile.jpg");
    // A file left by an earlier insert must never be taken for this picture.
    QFile::remove(bmp);
    QFile::remove(jpg);
    if (!obraz.save(bmp, "BMP") || !ZapiszObrazZRamka(bmp, jpg)) {
        interakcja().PokazOstrzezenie(QStringLiteral("Nie można zapisać zdjęcia ze schowka."));
        return;
    }
    TPlikM zdjecie;
    zdjecie.Nazwa = QStringLiteral("Zdjęcie");
    if (!DodajPlikDoMultimediow(zdjecie, jpg, false, true, false)) {
        interakcja().PokazOstrzezenie(QStringLiteral("Nie można skopiować pliku:\n") + jpg +
                                      QStringLiteral("\ndo folderu multimediów.\n\nZdjęcie nie "
                                                     "zostało dodane."));
        return;
    }
    // One copied picture is inserted once; one that could not be taken stays for another try.
    schowek->clear(QClipboard::Clipboard);
    m_zdjecia->push_back(std::move(zdjecie));
    WstawionoZdjecie = true;
    interakcja().PokazKomunikat(QStringLiteral("Zdjęcie zostało wstawione."));
}
