/*
 * Shows a small dialog describing the running program. The constructor builds the labels, close
 * button and layouts once and leaves the variable texts empty. Each show event then runs FormShow,
 * which fills title, address, description, logo and window caption from global settings, so a
 * dialog kept alive picks up changed settings when shown again.
 */
#include "mainwindow/TOProgramie.h"

#include "model/Zmienneglobalne.h"
#include "platform/Powloka.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kOpisOgolny = QStringLiteral(
    "<p>Program do katalogowania prywatnych kolekcji: monet, banknotów, znaczków, książek, "
    "pocztówek, płyt i wszystkiego, co warto mieć opisane w jednym miejscu.</p>"
    "<p>Każdy rodzaj zbioru ma własny zestaw pól. Do pozycji można dołączyć <b>zdjęcia</b>, "
    "<b>dokumenty</b> i <b>adresy stron</b>, a kolekcję przeszukiwać, filtrować, grupować "
    "w drzewie, wyceniać i drukować w raportach.</p>"
    "<p>Wszystkie dane pozostają na Twoim komputerze.</p>");

const QString kOpisPamiatek = QStringLiteral(
    "<p>Program do opisywania <b>pamiątek rodzinnych</b>: fotografii, listów, dokumentów, "
    "odznaczeń i przedmiotów przekazywanych z pokolenia na pokolenie.</p>"
    "<p>Przy każdej pamiątce zapiszesz, do kogo należała, skąd pochodzi i jaką ma historię, "
    "a do opisu dołączysz <b>skany</b> i <b>zdjęcia</b>. Tak spisane wspomnienia łatwo "
    "przeszukać, wydrukować i przekazać bliskim.</p>");
} // namespace

TOProgramie::TOProgramie(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TOProgramie"));
    resize(764, 435);
    // Background and text colour are set as a pair: under a dark desktop theme, a white ground
    // alone would leave light text on it.
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, Qt::white);
    tlo.setColor(QPalette::WindowText, Qt::black);
    setPalette(tlo);
    setAutoFillBackground(true);

    ImageLOGO = new QLabel(this);
    ImageLOGO->setObjectName(QStringLiteral("ImageLOGO"));
    ImageLOGO->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ImageLOGO->setMinimumWidth(200);

    LabelTytul = new QLabel(this);
    LabelTytul->setObjectName(QStringLiteral("LabelTytul"));
    LabelTytul->setTextFormat(Qt::PlainText);
    QFont czcionkaTytulu = LabelTytul->font();
    czcionkaTytulu.setPixelSize(19);
    czcionkaTytulu.setBold(true);
    LabelTytul->setFont(czcionkaTytulu);

    LabelOpis = new QLabel(this);
    LabelOpis->setObjectName(QStringLiteral("LabelOpis"));
    LabelOpis->setTextFormat(Qt::RichText);
    LabelOpis->setWordWrap(true);
    LabelOpis->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::RichText);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The link goes through the program's shell, not straight to the desktop.
    Label1->setOpenExternalLinks(false);
    // The signal carries the href, but the slot takes no argument, which Qt allows; the address is
    // read again from gAdresSklepu.
    connect(Label1, &QLabel::linkActivated, this, &TOProgramie::Label1Click);

    Button1 = new QPushButton(QStringLiteral("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* tekst = new QVBoxLayout;
    tekst->addWidget(LabelTytul);
    tekst->addSpacing(8);
    tekst->addWidget(LabelOpis);
    tekst->addSpacing(8);
    tekst->addWidget(Label1);
    tekst->addStretch();
    auto* gora = new QHBoxLayout;
    gora->addWidget(ImageLOGO);
    gora->addSpacing(16);
    gora->addLayout(tekst, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(Button1);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(20, 20, 20, 12);
    uklad->addLayout(gora, 1);
    uklad->addLayout(przyciski);
}

void TOProgramie::showEvent(QShowEvent* zdarzenie) {
    // A show event also comes when a minimised window is restored; FormShow only overwrites
    // values, so running it again adds nothing.
    FormShow();
    QDialog::showEvent(zdarzenie);
}

void TOProgramie::FormShow() {
    LabelTytul->setText(gTytulProgramu);
    // Both values go into one arg call, which substitutes in a single pass: with chained calls, an
    // address holding "%1F" would have its "%1" replaced too. Escaping keeps a quote in the
    // address from ending the href.
    Label1->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff\">%2</a>")
                        .arg(gAdresSklepu.toHtmlEscaped(), gAdresSklepu.toHtmlEscaped()));
    // The comparison is exact: "ge" or an empty code gets the general description and logo.
    const bool pamiatki = gKodEdycji == QLatin1String("GE");
    LabelOpis->setText(pamiatki ? kOpisPamiatek : kOpisOgolny);
    // The folder is joined without a separator, so gFolderProgramu must end with one. A picture
    // that cannot be loaded gives a null pixmap and an empty logo area.
    ImageLOGO->setPixmap(QPixmap(gFolderProgramu + (pamiatki ? QStringLiteral("IMG/logo_ge.png")
                                                             : QStringLiteral("IMG/logo.png"))));
    setWindowTitle(gTytulProgramu + QStringLiteral(" v. ") + gWersjaProgramu);
}

void TOProgramie::Label1Click() {
    OtworzLubPowiedz(gAdresSklepu);
}
