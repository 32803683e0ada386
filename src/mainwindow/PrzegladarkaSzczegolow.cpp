#include "mainwindow/PrzegladarkaSzczegolow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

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
}

void PrzegladarkaSzczegolow::PokazStrone(const QString& html, const QString& folder) {
    // The page is shown from the text, not loaded again from its file: the browser would keep
    // the pictures of the last page of the same name.
    CppWebBrowser1->document()->setBaseUrl(QUrl::fromLocalFile(folder));
    CppWebBrowser1->setHtml(html);
    CppWebBrowser1->document()->setBaseUrl(QUrl::fromLocalFile(folder));
}
