// The entry editor's values: the fixed purchase, sale and valuation groups, building the value
// controls for the entry's type, loading the entry into them and the change handler.
#include "editing/KontrolkiEdycji.h"
#include "editing/KontrolkiWartosci.h"
#include "editing/TFormDMonety.h"
#include "editing/TFormSlownikWybor.h"
#include "editing/WalidatorWartosci.h"
#include "model/Baza.h"
#include "model/Liczby.h"
#include "model/Zmienneglobalne.h"
#include "platform/gui/Dialogi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QString kPrzedrostek = QStringLiteral("ATR_");

// The text as stored, shown from its beginning.
void UstawTekstListy(QComboBox& lista, const QString& tekst) {
    lista.setEditText(tekst);
    lista.lineEdit()->setCursorPosition(0);
}
} // namespace

QWidget* TFormDMonety::GrupaStala::kontrolka(int numer) const {
    switch (numer - pierwszy) {
    case 0:
        return sposob;
    case 1:
        return cena;
    case 2:
        return data;
    case 3:
        return miejsce;
    default:
        return nullptr;
    }
}

const TFormDMonety::GrupaStala* TFormDMonety::grupaAtrybutu(int numer) const {
    for (const GrupaStala& grupa : m_grupy)
        if (numer >= grupa.pierwszy && numer <= grupa.pierwszy + 3)
            return &grupa;
    return nullptr;
}

QWidget* TFormDMonety::zbudujKupnoSprzedaz() {
    auto* strona = new QWidget;
    strona->setObjectName(QStringLiteral("TabSheetNabSprzWyc"));
    QFont czcionka = strona->font();
    czcionka.setPointSize(KontrolkiWartosci::RozmiarCzcionki);
    strona->setFont(czcionka);
    GroupBoxKupno = new QGroupBox(QStringLiteral(" Kupno "), strona);
    GroupBoxKupno->setObjectName(QStringLiteral("GroupBoxKupno"));
    GroupBoxSprzedaz = new QGroupBox(QStringLiteral(" Sprzedaż "), strona);
    GroupBoxSprzedaz->setObjectName(QStringLiteral("GroupBoxSprzedaz"));
    GroupBoxWycena = new QGroupBox(QStringLiteral(" Wycena "), strona);
    GroupBoxWycena->setObjectName(QStringLiteral("GroupBoxWycena"));
    zbudujGrupe(m_grupy[0], GroupBoxKupno, 30);
    zbudujGrupe(m_grupy[1], GroupBoxSprzedaz, 40);
    zbudujGrupe(m_grupy[2], GroupBoxWycena, 20);

    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(8, 8, 8, 8);
    uklad->setSpacing(8);
    for (const GrupaStala& grupa : m_grupy)
        uklad->addWidget(grupa.ramka);
    uklad->addStretch(1);
    return strona;
}

void TFormDMonety::zbudujGrupe(GrupaStala& grupa, QGroupBox* ramka, int pierwszy) {
    grupa.pierwszy = pierwszy;
    grupa.ramka = ramka;
    const auto nazwa = [pierwszy](int przesuniecie) {
        return kPrzedrostek + QString::number(pierwszy + przesuniecie);
    };
    const auto lista = [&](int przesuniecie) {
        auto* l = new ListaZHistoria(ramka);
        l->setObjectName(nazwa(przesuniecie));
        UstawTag(l, pierwszy + przesuniecie);
        l->PrzedRozwinieciem = [this](ListaZHistoria& rozwijana) {
            if (EdytowanyWpis)
                LadujPola(rozwijana, EdytowanyWpis->KOD);
        };
        connect(l, &QComboBox::editTextChanged, this, &TFormDMonety::ZmianaNazwiska);
        return l;
    };
    const auto edycja = [&](int przesuniecie) {
        auto* e = new QLineEdit(ramka);
        e->setObjectName(nazwa(przesuniecie));
        connect(e, &QLineEdit::textChanged, this, &TFormDMonety::ZmianaNazwiska);
        return e;
    };
    grupa.sposob = lista(0);
    grupa.cena = edycja(1);
    KontrolkiWartosci::OznaczKwote(*grupa.cena);
    WalidatorWartosci::Ustaw(*grupa.cena, WalidatorWartosci::Rodzaj::Kwota);
    grupa.cena->installEventFilter(this);
    grupa.waluta = new QComboBox(ramka);
    grupa.waluta->setObjectName(nazwa(1) + QStringLiteral("_W"));
    connect(grupa.waluta, &QComboBox::currentIndexChanged, this, &TFormDMonety::ZmianaNazwiska);
    grupa.data = edycja(2);
    grupa.data->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    WalidatorWartosci::Ustaw(*grupa.data, WalidatorWartosci::Rodzaj::Data);
    grupa.miejsce = lista(3);

    const char* const etykiety[] = {"Sposób", "Cena", "Data", "Miejsce"};
    for (int i = 0; i < 4; ++i) {
        grupa.etykiety[static_cast<size_t>(i)] = new QLabel(QString::fromUtf8(etykiety[i]), ramka);
        grupa.etykiety[static_cast<size_t>(i)]->setTextFormat(Qt::PlainText);
        grupa.etykiety[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grupa.etykiety[static_cast<size_t>(i)]->setBuddy(grupa.kontrolka(pierwszy + i));
    }

    // Two rows of controls under the caption, as high as the platform's controls are.
    const int wysokosc =
        std::max(grupa.sposob->sizeHint().height(), grupa.cena->sizeHint().height());
    const int wiersz1 = QFontMetrics(ramka->font()).height() + 10;
    const int wiersz2 = wiersz1 + wysokosc + 6;
    // The currency is as wide as the one beside a price on the "Ogólne" tab.
    constexpr int waluta = KontrolkiWartosci::SzerokoscWaluty;
    grupa.sposob->setGeometry(94, wiersz1, 169, wysokosc);
    grupa.cena->setGeometry(94, wiersz2, 107, wysokosc);
    grupa.waluta->setGeometry(204, wiersz2, waluta, wysokosc);
    grupa.data->setGeometry(330, wiersz1, 107, wysokosc);
    grupa.miejsce->setGeometry(330, wiersz2, 247, wysokosc);
    grupa.etykiety[0]->setGeometry(6, wiersz1, 84, wysokosc);
    grupa.etykiety[1]->setGeometry(6, wiersz2, 84, wysokosc);
    // The second column's labels take the room between the currency and the controls.
    const int lewaEtykiet = 204 + waluta + KontrolkiWartosci::MarginesEtykiety;
    const int szerokoscEtykiet = 330 - KontrolkiWartosci::MarginesEtykiety - lewaEtykiet;
    grupa.etykiety[2]->setGeometry(lewaEtykiet, wiersz1, szerokoscEtykiet, wysokosc);
    grupa.etykiety[3]->setGeometry(lewaEtykiet, wiersz2, szerokoscEtykiet, wysokosc);
    ramka->setFixedHeight(std::max(100, wiersz2 + wysokosc + 12));
}

QWidget* TFormDMonety::KontrolkaWartosci(int numer) const {
    if (const GrupaStala* grupa = grupaAtrybutu(numer))
        return grupa->kontrolka(numer);
    return m_kontrolki->KontrolkaAtrybutu(numer);
}

void TFormDMonety::BudujAtrybuty() {
    const KWModulItem* m = modul();
    if (!m)
        return;
    // Every entry opens on "Ogólne" with the cursor in its first value, whatever tab the last
    // one was saved or closed on: the name typed at once must go into the entry.
    PageControl1->setCurrentWidget(TabSheetAtrList);
    if (KluczUkladu == m->Code) {
        ScrollBoxCont->verticalScrollBar()->setValue(0);
        UstawFokusWartosci();
        return;
    }
    KluczUkladu = m->Code;
    for (const TOpisAtr* opis : m->Atrybuty) {
        const GrupaStala* grupa = grupaAtrybutu(opis->ID);
        if (!grupa)
            continue;
        if (opis->ID == grupa->pierwszy)
            grupa->ramka->setTitle(QLatin1Char(' ') + opis->Group + QLatin1Char(' '));
        grupa->etykiety[static_cast<size_t>(opis->ID - grupa->pierwszy)]->setText(opis->Name);
    }
    // The controls are sized to the scroll area as the window lays it out.
    if (layout())
        layout()->activate();
    m_kontrolki->Buduj(*m);
    UstawFokusWartosci();
}

void TFormDMonety::UstawFokusWartosci() {
    // Set also while the window is hidden: the dialog gives it to this control when shown.
    QWidget* fokus = m_kontrolki->KontrolkaFokusu();
    if (fokus && fokus->isEnabled() && fokus->focusPolicy() != Qt::NoFocus)
        fokus->setFocus(Qt::OtherFocusReason);
}

void TFormDMonety::UstawKoloryIWaluty() {
    for (const GrupaStala& grupa : m_grupy) {
        for (int n = grupa.pierwszy; n <= grupa.pierwszy + 3; ++n)
            KontrolkiWartosci::UstawKolor(grupa.kontrolka(n),
                                          KontrolkiWartosci::KolorWprowadzania());
        const QSignalBlocker blokada(grupa.waluta);
        KontrolkiWartosci::WypelnijWaluty(*grupa.waluta);
    }
    KontrolkiWartosci::UstawKolor(ListViewPlikiDodatkowe, KontrolkiWartosci::KolorWprowadzania());
}

void TFormDMonety::WczytajWartosci() {
    const KWModulItem* m = modul();
    if (!m)
        return;
    const TObiektPX& obiekt = *EdytowanyWpis;
    const bool oceniany = m->CzyOceniany();
    PaintBoxOcena->setVisible(oceniany);
    LabelOcenaText->setVisible(oceniany);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetNabSprzWyc),
                                m->Value > 0 || m->Buy > 0 || m->Sell > 0);
    GroupBoxKupno->setVisible(m->Buy > 0);
    GroupBoxSprzedaz->setVisible(m->Sell > 0);
    GroupBoxWycena->setVisible(m->Value > 0);

    OsobaOpis = obiekt.OsobaOpis;
    OsobaKlucz = obiekt.OsobaKlucz;
    OsobaID = obiekt.OsobaID;

    for (const TOpisAtr* opis : m->Atrybuty) {
        const int n = opis->ID;
        if (n == 13) {
            int ocena = 0;
            TekstNaLiczbeCalkowita(obiekt.WartoscWyswietlana(n, opis), ocena, 0);
            Ocena = std::clamp(ocena, 0, 10);
            continue;
        }
        const GrupaStala* grupa = grupaAtrybutu(n);
        if (!grupa)
            continue;
        switch (n - grupa->pierwszy) {
        case 0:
            UstawTekstListy(*grupa->sposob, obiekt.WartoscWyswietlana(n, opis));
            break;
        case 1: {
            UstawPole(opis, grupa->cena, QString(), obiekt.WartoscSurowa(n));
            const TDaneAtr* wartosc = obiekt.ZnajdzWartosc(n);
            grupa->waluta->setCurrentIndex(wartosc ? wartosc->Waluta() : 0);
            break;
        }
        case 2:
            grupa->data->setText(obiekt.WartoscWyswietlana(n, opis));
            break;
        case 3:
            UstawTekstListy(*grupa->miejsce, obiekt.WartoscWyswietlana(n, opis));
            break;
        default:
            break;
        }
    }
    m_kontrolki->Wstaw(*m, obiekt);
    OdswiezOcene();
    OdswiezPliki(-1, true, true);
    OdswiezZakladki();
}

QString TFormDMonety::OdczytajPole(QWidget* kontrolka, const QString& nazwa, bool surowy,
                                   const TOpisAtr* opis) const {
    return m_kontrolki->OdczytajPole(kontrolka, nazwa, surowy, opis);
}

void TFormDMonety::UstawPole(const TOpisAtr* opis, QWidget* kontrolka, const QString& nazwa,
                             const QString& tekst) {
    m_kontrolki->UstawPole(opis, kontrolka, nazwa, tekst, EdytowanyWpis);
}

void TFormDMonety::ZmianaNazwiska() {
    if (Wczytywanie || m_wZmianie)
        return;
    m_wZmianie = true;
    UstawZmiany(true);
    PanelTytul->clear();
    Tytul.clear();
    if (const KWModulItem* m = modul())
        m_kontrolki->PrzeliczZlozone(*m);
    Tytul = OdczytajPole(nullptr, kPrzedrostek + QStringLiteral("1"), true, nullptr);
    PanelTytul->setText(Tytul);
    OdswiezZakladki();
    m_wZmianie = false;
}

void TFormDMonety::ObslugaSlownika(int numer) {
    const KWModulItem* m = modul();
    TOpisAtr* opis = m ? m->ZnajdzAtrybut(numer) : nullptr;
    if (!m_slownik || !opis)
        return;
    const QString nazwa = kPrzedrostek + QString::number(numer);
    m_slownik->WypelnijSlownik(m->Name + QStringLiteral(": ") + opis->NazwaZGrupa(),
                               &opis->DictionaryValue, OdczytajPole(nullptr, nazwa, true, opis),
                               opis->CzyMEMO());
    WykonajDialog(*m_slownik);
    if (m_slownik->Wybrano)
        UstawPole(opis, nullptr, nazwa, m_slownik->WybraneWartosci(opis->CzyMEMO()));
}
