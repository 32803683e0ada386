/*
 * Looks a book up by its ISBN in a modal dialog and shows the result as an HTML page. The record
 * lives in the shared object from DaneKsiazkiIsbn: WyszukajKsiazke clears it, a lookup clears and
 * refills it, and both the page and the returned book are made from it. Each refresh goes through
 * ZapiszStroneISBN, which gets the cover first, then writes the page to disk and loads it into the
 * browser. The browser serves just that page file and the cover already fetched, so displaying a
 * page starts no download. The name-order choice outlives the dialog in gISBNImiePierwsze.
 */
#include "online/TFormEisbn.h"

#include "model/Duplikaty.h"
#include "model/Zmienneglobalne.h"
#include "online/UslugiKsiazek.h"
#include "online/isbnFields.h"
#include "platform/AdresyUslug.h"
#include "platform/Interakcja.h"
#include "platform/KlientHttp.h"
#include "platform/PlikAtomowy.h"
#include "platform/Powloka.h"
#include "platform/gui/Dialogi.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

const QString TFormEisbn::KomunikatDlugosc =
    QStringLiteral("Niepoprawny numer ISBN. Poprawny numer ma 13 lub 10 znaków!");

namespace {

// Hands the widget back with its own type, so it can be created, named and assigned in one
// expression.
template <typename T> T* Nazwany(T* w, const char* nazwa) {
    w->setObjectName(QLatin1StringView(nazwa));
    return w;
}

// The cover is only a picture on the page: a slow picture server must not hold the dialog for
// the client's full time limit.
constexpr int kLimitOkladki = 5000;
constexpr qint64 kNajwiekszaOkladka = 5 * LimityHttp::MB;
constexpr int kSzerokoscOkladki = 145;

// The link shows only the host but opens the full address. Both are escaped because they go into
// rich text.
QString Odnosnik(UslugaSieciowa usluga) {
    const QString adres = AdresUslugi(usluga);
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(adres.toHtmlEscaped(), QUrl(adres).host().toHtmlEscaped());
}

} // namespace

// The pair is kept in members as well as in the document, so that loadResource can answer when the
// document asks for the picture again.
void PrzegladarkaIsbn::UstawOkladke(const QUrl& adres, const QImage& okladka) {
    m_adresOkladki = adres;
    m_okladka = okladka;
    if (!adres.isEmpty())
        document()->addResource(QTextDocument::ImageResource, adres, okladka);
}

QVariant PrzegladarkaIsbn::loadResource(int typ, const QUrl& adres) {
    // Only the page file itself is read, and the cover fetched before the page was shown.
    if (typ == QTextDocument::ImageResource && !m_adresOkladki.isEmpty() && adres == m_adresOkladki)
        return m_okladka;
    // QFileInfo equality compares the files rather than the text, so another spelling of the same
    // path still matches.
    if (typ == QTextDocument::HtmlResource && adres.isLocalFile() &&
        QFileInfo(adres.toLocalFile()) == QFileInfo(TFormEisbn::SciezkaStrony()))
        return QTextBrowser::loadResource(typ, adres);
    // Everything else gets an empty value, so a picture or style sheet named in the page is not
    // read from disk or network.
    return QVariant();
}

TFormEisbn::TFormEisbn(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormEisbn"));
    setWindowTitle(QStringLiteral("Wyszukiwanie książek w systemach ") + HostySerwisowKsiazek());
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPointSize(8);
    setFont(czcionka);

    AdvEditISBN = Nazwany(new QLineEdit(this), "AdvEditISBN");
    QFont duza = czcionka;
    duza.setPixelSize(16);
    AdvEditISBN->setFont(duza);
    AdvEditISBN->setFixedWidth(240);
    AdvEditISBN->installEventFilter(this);
    auto* etykieta = new QLabel(QStringLiteral("Numer ISBN"), this);
    etykieta->setBuddy(AdvEditISBN);
    ButtonPobierzDane =
        Nazwany(new QPushButton(QStringLiteral("Pobierz dane"), this), "ButtonPobierzDane");
    // Push buttons in a dialog are auto-default, and a focused one would take over Enter;
    // switching this off leaves "Wstaw dane" as the default.
    ButtonPobierzDane->setAutoDefault(false);
    CheckBoxInvertName =
        Nazwany(new QCheckBox(QStringLiteral("Dane autora  [ustaw imię jako pierwsze]"), this),
                "CheckBoxInvertName");
    CheckBoxInvertName->setToolTip(
        QStringLiteral("W danych autora i tłumacza ustaw imię jako pierwsze"));

    WebBrowser1 = Nazwany(new PrzegladarkaIsbn(this), "WebBrowser1");
    // A clicked link must not replace the page in the view.
    WebBrowser1->setOpenLinks(false);

    HTMLabel1 = Nazwany(new QLabel(this), "HTMLabel1");
    HTMLabel1->setTextFormat(Qt::RichText);
    HTMLabel1->setText(QStringLiteral("Dane pochodzą z serwisu ") +
                       Odnosnik(UslugaSieciowa::Eisbn) + QStringLiteral(", ") +
                       Odnosnik(UslugaSieciowa::OpenLibrary) + QStringLiteral(" lub ") +
                       Odnosnik(UslugaSieciowa::BibliotekaNarodowa));
    connect(HTMLabel1, &QLabel::linkActivated, this,
            [](const QString& adres) { OtworzLubPowiedz(adres); });

    BitBtnWstawDane =
        Nazwany(new QPushButton(QStringLiteral("Wstaw dane"), this), "BitBtnWstawDane");
    BitBtnWstawDane->setFixedWidth(180);
    BitBtnWstawDane->setDefault(true);
    BitBtnWstawDane->setEnabled(false);
    BitBtn3 = Nazwany(new QPushButton(QStringLiteral("Anuluj"), this), "BitBtn3");
    BitBtn3->setAutoDefault(false);

    connect(ButtonPobierzDane, &QPushButton::clicked, this, &TFormEisbn::ButtonPobierzDaneClick);
    // Bound to clicked, which setChecked does not emit, so setting the box in FormActivate does
    // not run the handler.
    connect(CheckBoxInvertName, &QCheckBox::clicked, this, &TFormEisbn::CheckBoxInvertNameClick);
    connect(BitBtnWstawDane, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);

    auto* gora = new QHBoxLayout;
    gora->addWidget(etykieta);
    gora->addWidget(AdvEditISBN);
    gora->addWidget(ButtonPobierzDane);
    gora->addSpacing(12);
    gora->addWidget(CheckBoxInvertName);
    gora->addStretch();
    auto* dol = new QHBoxLayout;
    dol->addWidget(HTMLabel1);
    dol->addStretch();
    dol->addWidget(BitBtnWstawDane);
    dol->addWidget(BitBtn3);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(WebBrowser1, 1);
    uklad->addLayout(dol);
    resize(865, 517);
}

// No separator is added here, so gFolderRaporty has to end with one.
QString TFormEisbn::SciezkaStrony() {
    return gFolderRaporty + QStringLiteral("isbn.html");
}

// The record is cleared first, so a book from an earlier use cannot be returned. The result is
// empty when the dialog is cancelled or no book was found.
std::optional<ZnalezionaKsiazka> TFormEisbn::WyszukajKsiazke() {
    isbnFields& dane = DaneKsiazkiIsbn();
    dane.Wyczysc();
    if (WykonajDialog(*this) != QDialog::Accepted || !dane.Znaleziono)
        return std::nullopt;
    return dane.Ksiazka();
}

void TFormEisbn::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    FormActivate();
}

void TFormEisbn::FormActivate() {
    const isbnFields& dane = DaneKsiazkiIsbn();
    CheckBoxInvertName->setChecked(gISBNImiePierwsze);
    AdvEditISBN->setText(dane.ISBN);
    ZapiszStroneISBN();
    BitBtnWstawDane->setEnabled(dane.Znaleziono);
    AdvEditISBN->setFocus();
}

bool TFormEisbn::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == AdvEditISBN && zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        // Enter asks the services; it must not reach "Wstaw dane", the default button.
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            ButtonPobierzDaneClick();
            return true;
        }
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

// The length is counted on the normalised text, but the services get the text as typed. Ten or 13
// characters start a search; 12, for example, only bring up KomunikatDlugosc.
void TFormEisbn::ButtonPobierzDaneClick() {
    BitBtnWstawDane->setEnabled(false);
    const QString isbn = AdvEditISBN->text();
    const qsizetype dlugosc = NormalizujTekst(isbn, 1).size();
    isbnFields& dane = DaneKsiazkiIsbn();
    dane.Wyczysc();
    if (dlugosc == 13 || dlugosc == 10) {
        if (!WyszukajKsiazkeWSerwisach(isbn, CheckBoxInvertName->isChecked()))
            interakcja().PokazOstrzezenie(KomunikatBrakuWyniku(isbn));
        ZapiszStroneISBN();
    } else {
        interakcja().PokazOstrzezenie(KomunikatDlugosc);
    }
    // Follows the record on both paths, so data can be inserted only after a successful lookup.
    BitBtnWstawDane->setEnabled(dane.Znaleziono);
}

void TFormEisbn::CheckBoxInvertNameClick() {
    gISBNImiePierwsze = CheckBoxInvertName->isChecked();
}

// Accepting, cancelling and closing the window all end here, so the option is saved whichever way
// the dialog is left.
void TFormEisbn::done(int wynik) {
    gISBNImiePierwsze = CheckBoxInvertName->isChecked();
    QDialog::done(wynik);
}

void TFormEisbn::ZapiszStroneISBN() {
    const isbnFields& dane = DaneKsiazkiIsbn();
    const QString tresc =
        dane.Znaleziono
            ? dane.TabelaHTML()
            : QStringLiteral("<div style=\"font-family:tahoma;font-size:10pt\"><br><br><center>"
                             "Wpisz numer ISBN i kliknij przycisk [Pobierz dane]!</center></dv>");
    const QStringList linie{
        QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"),
        QStringLiteral("<html><head>"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"),
        QStringLiteral("</head><body style=\"background-color: #fffbe0;\">"),
        tresc,
        QStringLiteral("</body></html>"),
    };
    // Has to come before the page is loaded, because loadResource can only return a cover that is
    // already stored.
    PokazOkladke();
    const QString sciezka = SciezkaStrony();
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    QString blad;
    if (!ZapiszPlikAtomowo(
            sciezka, QByteArray("\xEF\xBB\xBF") + (linie.join(u'\n') + u'\n').toUtf8(), &blad)) {
        // The page is only a view of the record: show it all the same.
        WebBrowser1->setHtml(linie.join(u'\n'));
        return;
    }
    const QUrl adres = QUrl::fromLocalFile(sciezka);
    // The page address is the same each time, and setSource does not load an unchanged address
    // again; reload picks up the rewritten file.
    if (WebBrowser1->source() == adres)
        WebBrowser1->reload();
    else
        WebBrowser1->setSource(adres, QTextDocument::HtmlResource);
}

void TFormEisbn::PokazOkladke() {
    const isbnFields& dane = DaneKsiazkiIsbn();
    if (!dane.Znaleziono || !AdresOkladki(dane.OkladkaPrzod))
        return;
    const QUrl adres(dane.OkladkaPrzod);
    // Fetched once for the page: the view serves it again whenever the page is rewritten.
    if (adres == WebBrowser1->AdresOkladki())
        return;
    KlientHttp& klient = klientHttp();
    const int limit = klient.LimitCzasu();
    // The cover may shorten the client's limit but not lengthen it: 30000 becomes 5000, 3000
    // stays, and zero or less becomes 5000.
    klient.UstawLimitCzasu(limit > 0 ? std::min(limit, kLimitOkladki) : kLimitOkladki);
    // Declared outside the block because the limits object lives only inside it. The total time
    // allowed is 10000 ms, or the client's default if that is smaller.
    OdpowiedzHttp odp;
    {
        // A cover is a picture for a small frame: a larger answer is no cover.
        const ZakresLimitowHttp limity(
            {.najwiekszaTresc = kNajwiekszaOkladka,
             .calkowityMs = std::min(2 * kLimitOkladki, KlientHttp::DomyslneLimity().calkowityMs)});
        odp = klient.Pobierz(dane.OkladkaPrzod);
    }
    // The shorter limit was meant for this picture alone, so the value read above is put back.
    klient.UstawLimitCzasu(limit);
    // Stays null if the download or decoding fails. Otherwise the width becomes 145 with the
    // proportions kept: 290 by 400 turns into 145 by 200, and narrower pictures are enlarged.
    QImage okladka;
    // A cover that does not come leaves an empty frame, as a page without the picture would.
    if (odp.ok && okladka.loadFromData(odp.tresc) && okladka.width() != kSzerokoscOkladki)
        okladka = okladka.scaledToWidth(kSzerokoscOkladki, Qt::SmoothTransformation);
    // Stored even when the image is null: the address then counts as fetched, and rewriting the
    // page does not wait for the same picture again.
    WebBrowser1->UstawOkladke(adres, okladka);
}
