/*
 * Edits a dictionary as plain text and provides the memo helpers that go with it. UstawSlownik
 * loads the caller's list and keeps a pointer to it, so the list must live until the dialog is
 * closed. "Zapisz" passes the memo's lines to ZapiszLinieSlownika and turns the running Zmieniono
 * flag into ZapisanoZmiany for the caller.
 */
#include "editing/TFormSlownikEdycja.h"

#include "editing/KontrolkiWartosci.h"
#include "model/Slowniki.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QStringList LinieMemo(const QPlainTextEdit& memo) {
    return LinieTekstu(memo.toPlainText());
}

void UstawLinieMemo(QPlainTextEdit& memo, const QStringList& linie) {
    memo.setPlainText(linie.join(QLatin1Char('\n')));
}

void UstawTloWprowadzania(QWidget* kontrolka) {
    KontrolkiWartosci::UstawKolor(kontrolka, KontrolkiWartosci::KolorWprowadzania());
}

QLabel* EtykietaTytulu(QWidget* rodzic) {
    auto* etykieta = new QLabel(rodzic);
    etykieta->setObjectName(QStringLiteral("LabelTytul"));
    etykieta->setWordWrap(true);
    // The label's font is changed through a copy, which keeps its family and size and adds only
    // the weight.
    QFont pogrubiona = etykieta->font();
    pogrubiona.setBold(true);
    etykieta->setFont(pogrubiona);
    return etykieta;
}

TFormSlownikEdycja::TFormSlownikEdycja(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormSlownikEdycja"));
    setWindowTitle(QStringLiteral("Edycja słownika"));
    resize(359, 506);

    LabelTytul = EtykietaTytulu(this);
    MemoLista = new QPlainTextEdit(this);
    MemoLista->setObjectName(QStringLiteral("MemoLista"));
    // Without wrapping, one row on the screen is exactly one dictionary value, however long.
    MemoLista->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoLista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    UstawTloWprowadzania(MemoLista);
    auto* uwaga = new QLabel(QStringLiteral("Każda pozycję słownika należy wprowadzić do nowej "
                                            "linii.  W powyższe pole można także wkleić  dowolny "
                                            "tekst."),
                             this);
    uwaga->setWordWrap(true);

    SpeedButtonSort = new QPushButton(QStringLiteral("Sortuj"), this);
    SpeedButtonSort->setObjectName(QStringLiteral("SpeedButtonSort"));
    BitBtn1 = new QPushButton(QStringLiteral("Zapisz"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn3 = new QPushButton(QStringLiteral("Anuluj"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    connect(SpeedButtonSort, &QPushButton::clicked, this,
            &TFormSlownikEdycja::SpeedButtonSortClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormSlownikEdycja::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    // Fires for changes made by code as well as by typing, which matters to the order of steps in
    // UstawSlownik.
    connect(MemoLista, &QPlainTextEdit::textChanged, this, [this] { Zmieniono = true; });

    auto* pasek = new QHBoxLayout;
    pasek->addWidget(SpeedButtonSort);
    pasek->addStretch();
    pasek->addWidget(BitBtn1);
    pasek->addWidget(BitBtn3);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(LabelTytul);
    uklad->addWidget(MemoLista, 1);
    uklad->addWidget(uwaga);
    uklad->addLayout(pasek);
}

void TFormSlownikEdycja::UstawSlownik(const QString& tytul, QStringList* slownik) {
    Slownik = slownik;
    // A null list gives an empty memo, and "Zapisz" then stores nothing.
    UstawLinieMemo(*MemoLista, slownik ? *slownik : QStringList());
    // Must follow the filling of the memo, which raises textChanged and would leave the flag true
    // before the user touched anything.
    Zmieniono = false;
    ZapisanoZmiany = false;
    LabelTytul->setText(tytul);
}

void TFormSlownikEdycja::BitBtn1Click() {
    // Records whether the text was edited, not whether it differs: a change typed and then undone
    // by hand still counts. The list is written in either case.
    ZapisanoZmiany = Zmieniono;
    if (Slownik)
        ZapiszLinieSlownika(LinieMemo(*MemoLista), *Slownik);
    accept();
}

// Sorts only the memo; the dictionary gets the new order on "Zapisz". Sorting counts as a change
// even if the lines were already in order.
void TFormSlownikEdycja::SpeedButtonSortClick() {
    UstawLinieMemo(*MemoLista, SortujLinie(LinieMemo(*MemoLista)));
    Zmieniono = true;
}
