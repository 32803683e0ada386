#include "editing/TFormAtrybutEdycja.h"

#include "editing/TFormSlownikEdycja.h"
#include "model/ModulItem.h"
#include "model/Pomoc.h"
#include "model/RegulyAtrybutu.h"
#include "model/TypyAtrybutow.h"
#include "model/Zmienneglobalne.h"
#include "platform/Powloka.h"
#include "platform/gui/Dialogi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* ListaNieTak(QWidget* rodzic, const QString& nazwa) {
    auto* lista = new QComboBox(rodzic);
    lista->setObjectName(nazwa);
    lista->addItems({QStringLiteral("Nie"), QStringLiteral("Tak")});
    UstawTloWprowadzania(lista);
    return lista;
}

QLineEdit* PoleLiczby(QWidget* rodzic, const QString& nazwa) {
    auto* pole = new QLineEdit(rodzic);
    pole->setObjectName(nazwa);
    pole->setAlignment(Qt::AlignRight);
    pole->setValidator(new QIntValidator(0, 9999, pole));
    pole->setMaximumWidth(80);
    UstawTloWprowadzania(pole);
    return pole;
}

int IndeksNieTak(int wartosc) {
    return wartosc ? 1 : 0;
}

} // namespace

TFormAtrybutEdycja::TFormAtrybutEdycja(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormAtrybutEdycja"));
    resize(586, 475);

    LabelTytul = new QLabel(this);
    LabelTytul->setObjectName(QStringLiteral("LabelTytul"));
    QFont pogrubiona = LabelTytul->font();
    pogrubiona.setBold(true);
    pogrubiona.setPixelSize(16);
    LabelTytul->setFont(pogrubiona);

    AdvEditNazwa = new QLineEdit(this);
    AdvEditNazwa->setObjectName(QStringLiteral("AdvEditNazwa"));
    UstawTloWprowadzania(AdvEditNazwa);
    AdvComboBoxGrupa = new QComboBox(this);
    AdvComboBoxGrupa->setObjectName(QStringLiteral("AdvComboBoxGrupa"));
    AdvComboBoxGrupa->setEditable(true);
    AdvComboBoxGrupa->setInsertPolicy(QComboBox::NoInsert);
    UstawTloWprowadzania(AdvComboBoxGrupa);
    AdvComboBoxZestawy = new QComboBox(this);
    AdvComboBoxZestawy->setObjectName(QStringLiteral("AdvComboBoxZestawy"));
    UstawTloWprowadzania(AdvComboBoxZestawy);
    CheckBoxPodtutul = new QCheckBox(
        QStringLiteral("Pokaż atrybut pod atrybutem Nazwa /podgląd lub raport szczegółowy/"), this);
    CheckBoxPodtutul->setObjectName(QStringLiteral("CheckBoxPodtutul"));
    AdvEditSzerokosc = PoleLiczby(this, QStringLiteral("AdvEditSzerokosc"));
    AdvComboBoxWyrownanie = new QComboBox(this);
    AdvComboBoxWyrownanie->setObjectName(QStringLiteral("AdvComboBoxWyrownanie"));
    AdvComboBoxWyrownanie->addItems(
        {QStringLiteral("Do lewej"), QStringLiteral("Do prawej"), QStringLiteral("Do środka")});
    UstawTloWprowadzania(AdvComboBoxWyrownanie);
    AdvComboBoxPokazNaLiscie = ListaNieTak(this, QStringLiteral("AdvComboBoxPokazNaLiscie"));
    AdvEditDokladnosc = PoleLiczby(this, QStringLiteral("AdvEditDokladnosc"));
    AdvComboBoxListaPodpowiedzi = ListaNieTak(this, QStringLiteral("AdvComboBoxListaPodpowiedzi"));
    AdvComboBoxSlownikWartosci = ListaNieTak(this, QStringLiteral("AdvComboBoxSlownikWartosci"));
    SpeedButtonSlownik = new QPushButton(QStringLiteral("..."), this);
    SpeedButtonSlownik->setObjectName(QStringLiteral("SpeedButtonSlownik"));
    SpeedButtonSlownik->setFixedWidth(32);
    AdvComboBoxUnique = ListaNieTak(this, QStringLiteral("AdvComboBoxUnique"));
    AdvEditMemNumRows = PoleLiczby(this, QStringLiteral("AdvEditMemNumRows"));

    GroupBoxZlozony = new QGroupBox(
        QStringLiteral(" Atrybut złożony.  Wartość tego atrybutu to złączenie innych atrybutów  "),
        this);
    GroupBoxZlozony->setObjectName(QStringLiteral("GroupBoxZlozony"));
    auto* zlozony = new QFormLayout(GroupBoxZlozony);
    for (int i = 0; i < 3; ++i) {
        AdvComboBoxAtr[i] = new QComboBox(GroupBoxZlozony);
        AdvComboBoxAtr[i]->setObjectName(QStringLiteral("AdvComboBoxAtr%1").arg(i + 1));
        UstawTloWprowadzania(AdvComboBoxAtr[i]);
        zlozony->addRow(QStringLiteral("Atrybut %1").arg(i + 1), AdvComboBoxAtr[i]);
    }

    SpeedButtonHELP = new QPushButton(QStringLiteral("Pomoc"), this);
    SpeedButtonHELP->setObjectName(QStringLiteral("SpeedButtonHELP"));
    BitBtn1 = new QPushButton(QStringLiteral("Zapisz"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn3 = new QPushButton(QStringLiteral("Anuluj"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    EdytorSlownika = new TFormSlownikEdycja(this);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormAtrybutEdycja::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormAtrybutEdycja::BitBtn3Click);
    connect(AdvComboBoxZestawy, &QComboBox::currentIndexChanged, this,
            &TFormAtrybutEdycja::AdvComboBoxZestawyChange);
    connect(AdvComboBoxSlownikWartosci, &QComboBox::currentIndexChanged, this,
            &TFormAtrybutEdycja::AdvComboBoxSlownikWartosciChange);
    connect(AdvComboBoxUnique, &QComboBox::currentIndexChanged, this,
            &TFormAtrybutEdycja::AdvComboBoxSlownikWartosciChange);
    connect(SpeedButtonSlownik, &QPushButton::clicked, this,
            &TFormAtrybutEdycja::SpeedButtonSlownikClick);
    connect(SpeedButtonHELP, &QPushButton::clicked, this,
            [] { OtworzPomoc(StronaPomocy::EdycjaPola); });

    auto* pola = new QFormLayout;
    pola->addRow(QStringLiteral("Nazwa"), AdvEditNazwa);
    pola->addRow(QStringLiteral("Nazwa grupy"), AdvComboBoxGrupa);
    pola->addRow(QStringLiteral("Typ atrybutu"), AdvComboBoxZestawy);
    pola->addRow(QString(), CheckBoxPodtutul);
    pola->addRow(QStringLiteral("Szerokość"), AdvEditSzerokosc);
    pola->addRow(QStringLiteral("Wyrównanie [widok Lista]"), AdvComboBoxWyrownanie);
    pola->addRow(QStringLiteral("Pokaż [widok Lista]"), AdvComboBoxPokazNaLiscie);
    pola->addRow(QStringLiteral("Liczba miejsc po przecinku"), AdvEditDokladnosc);
    pola->addRow(QStringLiteral("Lista wyboru"), AdvComboBoxListaPodpowiedzi);
    auto* slownik = new QHBoxLayout;
    slownik->addWidget(AdvComboBoxSlownikWartosci, 1);
    slownik->addWidget(SpeedButtonSlownik);
    pola->addRow(QStringLiteral("Słownik wartości"), slownik);
    pola->addRow(QStringLiteral("Unikatowe wartości"), AdvComboBoxUnique);
    pola->addRow(QStringLiteral("Liczba linii tekstu"), AdvEditMemNumRows);

    auto* pasek = new QHBoxLayout;
    pasek->addWidget(SpeedButtonHELP);
    pasek->addStretch();
    pasek->addWidget(BitBtn1);
    pasek->addWidget(BitBtn3);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(LabelTytul);
    uklad->addLayout(pola);
    uklad->addWidget(GroupBoxZlozony);
    uklad->addStretch();
    uklad->addLayout(pasek);
}

TFormAtrybutEdycja::~TFormAtrybutEdycja() = default;

void TFormAtrybutEdycja::UstawAtrybut(const TOpisAtr& opis, const KWModulItem* zbior) {
    Zaakceptowano = false;
    EdytowanyAtrybut = std::make_unique<TOpisAtr>();
    EdytowanyAtrybut->Kopiuj(opis);
    PokazPrzyAktywacji = true;
    Zbior = zbior;
    {
        const QSignalBlocker blokada(AdvComboBoxZestawy);
        AdvComboBoxZestawy->clear();
        AdvComboBoxZestawy->addItems(gTypyAtrybutow.Nazwy());
        AdvComboBoxZestawy->setCurrentIndex(0);
    }
    CheckBoxPodtutul->setVisible(opis.ID != 1);
    const std::array<int, 3> czesci{opis.ComplexAtr1, opis.ComplexAtr2, opis.ComplexAtr3};
    for (int i = 0; i < 3; ++i) {
        ListaPozycji pozycje;
        int wybrana = 0;
        if (zbior)
            wybrana = zbior->WypelnijListeAtrybutow(pozycje, true, true, true, opis.ID,
                                                    czesci[static_cast<size_t>(i)], true);
        else
            pozycje.append({QStringLiteral("Wybierz atrybut ->"), -1});
        QComboBox* lista = AdvComboBoxAtr[static_cast<size_t>(i)];
        lista->clear();
        for (const PozycjaListy& p : pozycje)
            lista->addItem(p.Tekst, p.Numer);
        lista->setCurrentIndex(std::max(0, wybrana));
    }
}

void TFormAtrybutEdycja::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    if (PokazPrzyAktywacji)
        PokazAtrybut();
}

void TFormAtrybutEdycja::PokazAtrybut() {
    PokazPrzyAktywacji = false;
    if (!EdytowanyAtrybut)
        return;
    const TOpisAtr& a = *EdytowanyAtrybut;
    setWindowTitle(a.ID == 0 ? QStringLiteral("Nowy atrybut") : QStringLiteral("Edycja atrybutu"));
    LabelTytul->setText(QStringLiteral("Atrybut: ") + a.NazwaZGrupa());
    AdvEditNazwa->setText(a.Name);
    AdvComboBoxGrupa->setCurrentText(a.Group);
    AdvEditSzerokosc->setText(QString::number(a.Width));
    AdvComboBoxListaPodpowiedzi->setCurrentIndex(IndeksNieTak(a.Lookup));
    AdvComboBoxSlownikWartosci->setCurrentIndex(IndeksNieTak(a.Dictionary));
    AdvComboBoxUnique->setCurrentIndex(IndeksNieTak(a.Unique));
    AdvEditMemNumRows->setText(QString::number(a.MemoNumLines));
    AdvEditDokladnosc->setText(QString::number(a.Precision));
    AdvComboBoxPokazNaLiscie->setCurrentIndex(IndeksNieTak(a.OnList));
    CheckBoxPodtutul->setChecked(a.SubTitle);
    // An alignment the list does not know shows no item, and is kept unless one is chosen.
    AdvComboBoxWyrownanie->setCurrentIndex(a.IndeksWyrownania());
    {
        const QSignalBlocker blokada(AdvComboBoxZestawy);
        AdvComboBoxZestawy->setCurrentIndex(gTypyAtrybutow.IndeksTypu(a.Type));
    }
    AdvComboBoxZestawy->setEnabled(!a.Common);
    AdvComboBoxZestawyChange();
    AdvComboBoxSlownikWartosciChange();
    AdvEditNazwa->setFocus();
}

void TFormAtrybutEdycja::AdvComboBoxZestawyChange() {
    if (!EdytowanyAtrybut)
        return;
    const DostepnoscAtrybutu d = DostepnoscKontrolekAtrybutu(
        gTypyAtrybutow.Kod(AdvComboBoxZestawy->currentIndex()), *EdytowanyAtrybut);
    AdvEditDokladnosc->setEnabled(d.Dokladnosc);
    AdvComboBoxListaPodpowiedzi->setEnabled(d.ListaWyboru);
    AdvComboBoxSlownikWartosci->setEnabled(d.Slownik);
    AdvComboBoxUnique->setEnabled(d.Unikatowe);
    AdvEditMemNumRows->setEnabled(d.LiczbaLinii);
    GroupBoxZlozony->setEnabled(d.Zlozone);
    AdvComboBoxSlownikWartosciChange();
}

void TFormAtrybutEdycja::AdvComboBoxSlownikWartosciChange() {
    SpeedButtonSlownik->setEnabled(AdvComboBoxSlownikWartosci->isEnabled() &&
                                   AdvComboBoxSlownikWartosci->currentIndex() == 1);
}

void TFormAtrybutEdycja::SpeedButtonSlownikClick() {
    if (!EdytowanyAtrybut)
        return;
    EdytorSlownika->UstawSlownik(EdytowanyAtrybut->NazwaZGrupa(),
                                 &EdytowanyAtrybut->DictionaryValue);
    WykonajDialog(*EdytorSlownika);
}

WartosciAtrybutu TFormAtrybutEdycja::Wartosci() const {
    WartosciAtrybutu w;
    w.Nazwa = AdvEditNazwa->text();
    w.Grupa = AdvComboBoxGrupa->currentText();
    w.IndeksTypu = AdvComboBoxZestawy->currentIndex();
    w.Szerokosc = AdvEditSzerokosc->text();
    w.Dokladnosc = AdvEditDokladnosc->text();
    w.LiczbaLinii = AdvEditMemNumRows->text();
    w.NaLiscie = AdvComboBoxPokazNaLiscie->currentIndex();
    w.ListaWyboru = AdvComboBoxListaPodpowiedzi->currentIndex();
    w.Slownik = AdvComboBoxSlownikWartosci->currentIndex();
    w.Unikatowe = AdvComboBoxUnique->currentIndex();
    w.Podtytul = CheckBoxPodtutul->isChecked();
    w.IndeksWyrownania = AdvComboBoxWyrownanie->currentIndex();
    for (size_t i = 0; i < 3; ++i)
        w.Czesci[i] = AdvComboBoxAtr[i]->currentData().isValid()
                          ? AdvComboBoxAtr[i]->currentData().toInt()
                          : -1;
    return w;
}

void TFormAtrybutEdycja::BitBtn1Click() {
    if (EdytowanyAtrybut)
        ZapiszWartosciAtrybutu(Wartosci(), *EdytowanyAtrybut);
    Zaakceptowano = true;
    accept();
}

void TFormAtrybutEdycja::BitBtn3Click() {
    Zaakceptowano = false;
    reject();
}
