// Saving an entry: the unique-value check, the values, the modification date, the documents and
// the photos, in that order; a save either stops before writing anything or runs to its end.
#include "editing/KontrolkiWartosci.h"
#include "editing/OknoGlowneEdytora.h"
#include "editing/TFormDMonety.h"
#include "editing/WalidatorWartosci.h"
#include "model/Baza.h"
#include "model/Duplikaty.h"
#include "model/Multimedia.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Srodowisko.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>

namespace {
const QString kPrzedrostek = QStringLiteral("ATR_");

// The switch of the type under which a fixed group's values are written.
int PrzelacznikGrupy(const KWModulItem& modul, int pierwszy) {
    switch (pierwszy) {
    case 20:
        return modul.Value;
    case 30:
        return modul.Buy;
    default:
        return modul.Sell;
    }
}
} // namespace

void TFormDMonety::ZapiszDane() {
    const KWModulItem* m = modul();
    if (!m) {
        interakcja().PokazOstrzezenie(QStringLiteral("Brak definicji modułu!"));
        return;
    }
    TObiektPX& obiekt = *EdytowanyWpis;

    // A number or date left unfinished would be stored as text the catalogue cannot read, and
    // dropped when the entry is next opened: the user finishes it first. The group is named, as
    // several groups may hold a "Cena".
    for (const TOpisAtr* opis : m->Atrybuty) {
        auto* edycja = qobject_cast<QLineEdit*>(KontrolkaWartosci(opis->ID));
        if (!edycja)
            continue;
        const QString blad = WalidatorWartosci::Blad(*edycja);
        if (blad.isEmpty())
            continue;
        WalidatorWartosci::OznaczStan(*edycja);
        interakcja().PokazOstrzezenie(
            QStringLiteral("Niepełna wartość [%1] w polu: %2\n\n%3\n\nDane "
                           "nie zostały zapisane.")
                .arg(edycja->text(), opis->NazwaZGrupa(), blad));
        for (int i = 0; i < PageControl1->count(); ++i)
            if (PageControl1->widget(i)->isAncestorOf(edycja))
                PageControl1->setCurrentIndex(i);
        if (ScrollBoxCont->widget()->isAncestorOf(edycja))
            ScrollBoxCont->ensureWidgetVisible(edycja);
        edycja->setFocus(Qt::OtherFocusReason);
        return;
    }

    for (const TOpisAtr* opis : m->Atrybuty) {
        if (!opis->CzyUnikalny())
            continue;
        const QString tekst = OdczytajPole(KontrolkaWartosci(opis->ID),
                                           kPrzedrostek + QString::number(opis->ID), false, opis);
        if (const TObiektPX* inny =
                ZnajdzDuplikat(*gBaza->Obiekty, m->Code, opis->ID, tekst, obiekt.ID, 0)) {
            interakcja().PokazOstrzezenie(
                QStringLiteral("Atrybut [") + opis->Name +
                QStringLiteral("] ma ustawiony status [Unikatowe wartości].\r\n\r\nW bazie "
                               "danych jest już obiekt o nazwie [") +
                inny->WartoscWyswietlana(1) + QStringLiteral("], który ma taką wartość: ") + tekst);
            return;
        }
    }

    // The document records, with the new files copied into the media store first: a file that
    // cannot be copied stops the save before anything is written, and its row stays for the
    // user to remove or try again.
    std::vector<TPlikM> dokumenty;
    for (int i = 0; i < ListViewPlikiDodatkowe->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* wiersz = ListViewPlikiDodatkowe->topLevelItem(i);
        const QString typ = wiersz->text(KolumnaTyp);
        TPlikM dokument;
        dokument.Nazwa = wiersz->text(KolumnaNazwa);
        dokument.Wydruk = wiersz->text(KolumnaWydruk) == u"+" ? QStringLiteral("1") : QString();
        const QString sciezka = wiersz->text(KolumnaSciezka);
        if (typ == u"NL") {
            if (!DodajPlikDoMultimediow(dokument, sciezka, false, true, false)) {
                interakcja().PokazOstrzezenie(
                    QStringLiteral("Nie można skopiować pliku:\n") + sciezka +
                    QStringLiteral("\ndo folderu multimediów.\n\nDane nie zostały zapisane."));
                return;
            }
        } else if (typ == u"NR")
            DodajPlikDoMultimediow(dokument, sciezka, false, false, false);
        else
            dokument.Sciezka = sciezka;
        // The record is made anew and its hash read from the file as it is now: a linked file
        // may have changed since it was attached. A web address and a file that cannot be read
        // get none.
        dokument.UzupelnijSkrot(true);
        dokumenty.push_back(std::move(dokument));
    }

    for (const TOpisAtr* opis : m->Atrybuty) {
        const int n = opis->ID;
        if (n == 13) {
            obiekt.UstawWartosc(13, QString::number(Ocena), true, 0);
            continue;
        }
        const GrupaStala* grupa = grupaAtrybutu(n);
        if (!grupa || PrzelacznikGrupy(*m, grupa->pierwszy) < 1)
            continue;
        if (n == grupa->pierwszy + 1)
            obiekt.UstawWartosc(n, OdczytajPole(grupa->cena, QString(), false, opis), true,
                                grupa->waluta->currentIndex());
        else
            obiekt.UstawWartosc(n, OdczytajPole(grupa->kontrolka(n), QString(), true, nullptr),
                                true, 0);
    }
    m_kontrolki->Odczytaj(*m, obiekt);
    // After the values: a date typed into the field is replaced.
    obiekt.UstawWartosc(11, DataDzisiejsza(), true, 0);
    obiekt.OsobaOpis = OsobaOpis;
    obiekt.OsobaKlucz = OsobaKlucz;
    obiekt.OsobaID = OsobaID;

    obiekt.Dokumenty = std::move(dokumenty);
    OdswiezPliki(-1, true, false);
    obiekt.Zdjecia = KopiaZdjec;
    obiekt.BudujIndeks();

    gBaza->Obiekty->UstawZmodyfikowany(true);
    if (m_oknoGlowne)
        m_oknoGlowne->OdswiezTytul();
    UstawZmiany(false);
    Zapisano = true;
    if (NowyWpis)
        NowyZapisany = true;
}
