// The main window's statistics command and its menu items.
#include "mainwindow/TFormSlownikDrzew.h"
#include "platform/gui/Dialogi.h"
#include "reports/TFormRaportStatystykaMonety.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Builds the print menu and runs the statistics command that closes it. The menu reuses the
// QAction objects of RaportyP, so zbudujMenuListy must have created them first. Both statistics
// actions share one handler and one enabled state, which depends on whether m_okna holds the
// statistics dialog. The handler hands the selected entries to that dialog and then runs it.
void TFormSlownikDrzew::zbudujMenuWydruku() {
    // "Wydruk" holds the very report actions of the list's pop-up, grouped by separators, and
    // the statistics after them.
    QMenu* wydruk = menuBar()->addMenu(QStringLiteral("&Wydruk"));
    wydruk->setObjectName(QStringLiteral("Wydruk1"));
    // Read before StatystykaP joins RaportyP below, so the statistics entry does not turn up among
    // the reports.
    const QList<QAction*> raporty = RaportyP->actions();
    for (qsizetype i = 0; i < raporty.size(); ++i) {
        if (i == 3)
            wydruk->addSeparator();
        wydruk->addAction(raporty[i]);
    }
    wydruk->addSeparator();
    Statystyka1 = wydruk->addAction(QStringLiteral("Statystyka ..."));
    Statystyka1->setObjectName(QStringLiteral("Statystyka1"));
    Statystyka1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

    StatystykaP = RaportyP->addAction(QStringLiteral("Statystyka ..."));
    StatystykaP->setObjectName(QStringLiteral("StatystykaP"));

    for (QAction* polecenie : {Statystyka1, StatystykaP})
        connect(polecenie, &QAction::triggered, this, &TFormSlownikDrzew::Statystyka1Click);
    ustawPolecenieStatystyki();
}

void TFormSlownikDrzew::ustawPolecenieStatystyki() {
    for (QAction* polecenie : {Statystyka1, StatystykaP})
        if (polecenie)
            polecenie->setEnabled(m_okna.statystyka != nullptr);
}

void TFormSlownikDrzew::Statystyka1Click() {
    if (!m_okna.statystyka)
        return;
    const QList<int> numery = ZaznaczoneNumery();
    // Replaces the numbers of the previous opening; an empty selection is passed on as an empty
    // list.
    m_okna.statystyka->WybraneIdentyfikatory.assign(numery.cbegin(), numery.cend());
    m_okna.statystyka->OtworzZestawienie(true);
    WykonajDialog(*m_okna.statystyka);
}
