#include "mainwindow/PrzegladarkaSzczegolow.h"

#include "mainwindow/StronaSzczegolow.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The column of names is 150 pixels wide on the page, and the page's tables pad their cells.
constexpr int kKolumnaNazw = 150;
constexpr int kObramowaniaStrony = 40;

// Whether the page lies within `szerokosc` when no word may be broken: a word that does not fit
// would otherwise be cut wherever the line ends ("14-12-2" over "026").
bool MiesciSieBezDzielenia(const QString& html, const QTextDocument& wzor, qreal szerokosc) {
    QTextDocument proba;
    proba.setDefaultFont(wzor.defaultFont());
    proba.setDefaultStyleSheet(wzor.defaultStyleSheet());
    proba.setDocumentMargin(wzor.documentMargin());
    QTextOption opcja = wzor.defaultTextOption();
    opcja.setWrapMode(QTextOption::WordWrap);
    proba.setDefaultTextOption(opcja);
    proba.setHtml(html);
    proba.setTextWidth(szerokosc);
    return proba.size().width() <= szerokosc + 0.5;
}
} // namespace

int SzerokoscPaneluSzczegolow(int zapisana, int razem, int minimum, int minimumListy) {
    const int najwieksza = std::max(razem - minimumListy, 0);
    return std::clamp(zapisana, std::min(minimum, najwieksza), najwieksza);
}

PrzegladarkaSzczegolow::PrzegladarkaSzczegolow(QWidget* rodzic) : QWidget(rodzic) {
    setObjectName(QStringLiteral("PrzegladarkaSzczegolow"));
    CppWebBrowser1 = new QTextBrowser(this);
    CppWebBrowser1->setObjectName(QStringLiteral("CppWebBrowser1"));
    CppWebBrowser1->setOpenLinks(false);
    CppWebBrowser1->setOpenExternalLinks(false);
    connect(CppWebBrowser1, &QTextBrowser::anchorClicked, this,
            &PrzegladarkaSzczegolow::LinkKlikniety);

    PasekZestawu = new QWidget(this);
    AdvComboBoxSchematLista = new QComboBox(PasekZestawu);
    AdvComboBoxSchematLista->setObjectName(QStringLiteral("AdvComboBoxSchematLista"));
    ButtonEdytujZestaw = new QPushButton(QStringLiteral("..."), PasekZestawu);
    ButtonEdytujZestaw->setObjectName(QStringLiteral("ButtonEdytujZestaw"));
    ButtonEdytujZestaw->setFixedWidth(32);
    auto* etykieta = new QLabel(QStringLiteral("Zestaw"), PasekZestawu);
    etykieta->setBuddy(AdvComboBoxSchematLista);
    auto* pasek = new QHBoxLayout(PasekZestawu);
    pasek->setContentsMargins(2, 2, 2, 2);
    pasek->addWidget(etykieta);
    pasek->addWidget(AdvComboBoxSchematLista, 1);
    pasek->addWidget(ButtonEdytujZestaw);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(CppWebBrowser1, 1);
    uklad->addWidget(PasekZestawu);
    CppWebBrowser1->installEventFilter(this);
}

int PrzegladarkaSzczegolow::MinimalnaSzerokosc() const {
    // An amount with its thousands and currency is about the widest of the ordinary values.
    QFont czcionka = CppWebBrowser1->document()->defaultFont();
    czcionka.setPointSizeF(std::max(czcionka.pointSizeF(), 9.0));
    const int wartosc =
        QFontMetrics(czcionka).horizontalAdvance(QStringLiteral("00\u00A0000,00\u00A0PLN"));
    return kKolumnaNazw + wartosc + kObramowaniaStrony +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * CppWebBrowser1->frameWidth();
}

bool PrzegladarkaSzczegolow::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == CppWebBrowser1 && zdarzenie->type() == QEvent::Resize && !m_html.isEmpty())
        UlozStrone(false);
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void PrzegladarkaSzczegolow::UlozStrone(bool nowa) {
    // Counted as if the vertical scroll bar were always there: its coming and going must not
    // turn the layout to and fro.
    const qreal szerokosc =
        CppWebBrowser1->contentsRect().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool podNazwami =
        szerokosc > 0 && !MiesciSieBezDzielenia(m_html, *CppWebBrowser1->document(), szerokosc);
    if (!nowa && podNazwami == m_podNazwami)
        return;
    m_podNazwami = podNazwami;
    const int przewiniecie = CppWebBrowser1->verticalScrollBar()->value();
    CppWebBrowser1->document()->setBaseUrl(m_folder);
    CppWebBrowser1->setHtml(m_podNazwami ? StronaZWartosciamiPodNazwami(m_html) : m_html);
    CppWebBrowser1->document()->setBaseUrl(m_folder);
    if (!nowa)
        CppWebBrowser1->verticalScrollBar()->setValue(przewiniecie);
}

void PrzegladarkaSzczegolow::PokazStrone(const QString& html, const QString& folder) {
    // The page is shown from the text, not loaded again from its file: the browser would keep
    // the pictures of the last page of the same name.
    m_html = html;
    m_folder = QUrl::fromLocalFile(folder);
    UlozStrone(true);
}
