// The main window's statistics command and its menu items.
#include "mainwindow/TFormSlownikDrzew.h"
#include "platform/gui/Dialogi.h"
#include "reports/TFormRaportStatystykaMonety.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

void TFormSlownikDrzew::zbudujMenuWydruku() {
    QMenu* wydruk = menuBar()->addMenu(QStringLiteral("&Wydruk"));
    wydruk->setObjectName(QStringLiteral("Wydruk1"));
    Statystyka1 = wydruk->addAction(QStringLiteral("Statystyka ..."));
    Statystyka1->setObjectName(QStringLiteral("Statystyka1"));
    Statystyka1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

    auto* raporty = new QMenu(QStringLiteral("Raporty i zestawienia"), PopupMenuListy);
    raporty->setObjectName(QStringLiteral("Raportyizestawienia1"));
    const QMenu* kolumny = PopupMenuListy->findChild<QMenu*>(QStringLiteral("DostosujkolumnyP"));
    PopupMenuListy->insertMenu(kolumny ? kolumny->menuAction() : nullptr, raporty);
    StatystykaP = raporty->addAction(QStringLiteral("Statystyka ..."));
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
    m_okna.statystyka->WybraneIdentyfikatory.assign(numery.cbegin(), numery.cend());
    m_okna.statystyka->OtworzZestawienie(true);
    WykonajDialog(*m_okna.statystyka);
}
