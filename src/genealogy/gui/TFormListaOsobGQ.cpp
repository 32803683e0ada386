#include "genealogy/gui/TFormListaOsobGQ.h"

#include "genealogy/FiltrOsob.h"
#include "genealogy/KWBaza.h"
#include "genealogy/ListaOsob.h"
#include "genealogy/gui/ModelListyOsob.h"
#include "model/Utilfunction.h"
#include "platform/Interakcja.h"
#include "platform/gui/Dialogi.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
MalarzZdjec& malarz() {
    static MalarzZdjec m;
    return m;
}
} // namespace

void UstawMalarzaZdjec(MalarzZdjec nowy) {
    malarz() = std::move(nowy);
}

const QString TFormListaOsobGQ::TekstBleduWczytania =
    QStringLiteral("Wystąpił błąd podczas wczytywania danych. Proszę wybrać inny plik z danymi!");

// The picture box: shows the bitmap drawn by the timer.
class PoleZdjeciaOsoby : public QWidget {
public:
    PoleZdjeciaOsoby(TFormListaOsobGQ* okno) : QWidget(okno), m_okno(okno) {
        setFixedSize(175, 188);
        setObjectName(QStringLiteral("PaintBoxZdjecie"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_okno->m_obraz.isNull())
            return;
        QPainter p(this);
        p.drawImage(0, 0, m_okno->m_obraz);
    }

private:
    TFormListaOsobGQ* m_okno;
};

TFormListaOsobGQ::TFormListaOsobGQ(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormListaOsobGQ"));
    setWindowTitle(QStringLiteral("Wybierz osobę"));
    resize(973, 661);

    m_grupaPliku = new QGroupBox(QStringLiteral("  Domyślny plik z danymi genealogicznymi "), this);
    AdvEditPlikDane = new QLineEdit(m_grupaPliku);
    AdvEditPlikDane->setObjectName(QStringLiteral("AdvEditPlikDane"));
    AdvEditPlikDane->setReadOnly(true);
    AdvEditPlikDane->setToolTip(QStringLiteral("Źródło danych genealogicznych (*.kw, *.kw8)  "));
    AdvGlowButton6 = new QPushButton(QStringLiteral("Zmień ..."), m_grupaPliku);
    AdvGlowButton6->setObjectName(QStringLiteral("AdvGlowButton6"));
    auto* ukladPliku = new QHBoxLayout(m_grupaPliku);
    ukladPliku->addWidget(new QLabel(QStringLiteral("Format KW"), m_grupaPliku));
    ukladPliku->addWidget(AdvEditPlikDane, 1);
    ukladPliku->addWidget(AdvGlowButton6);
    m_grupaPliku->hide();

    auto* grupa = new QGroupBox(QStringLiteral("  Pokaż tylko osoby spełniające kryteria  "), this);
    EditSzukaj = new QLineEdit(grupa);
    EditSzukaj->setObjectName(QStringLiteral("EditSzukaj"));
    auto pole = [grupa](const char* nazwa, const QString& napis, bool zaznaczone) {
        auto* p = new QCheckBox(napis, grupa);
        p->setObjectName(QString::fromLatin1(nazwa));
        p->setChecked(zaznaczone);
        return p;
    };
    CheckBoxKobiety = pole("CheckBoxKobiety", QStringLiteral("Kobiety"), true);
    CheckBoxMezczyzni = pole("CheckBoxMezczyzni", QStringLiteral("Mężczyżni"), true);
    CheckBoxZyjace = pole("CheckBoxZyjace", QStringLiteral("Osoby żyjące"), true);
    CheckBoxZmarle = pole("CheckBoxZmarle", QStringLiteral("Osoby zmarłe"), true);
    AdvOfficeCheckBoxZdjecieDomyslne =
        pole("AdvOfficeCheckBoxZdjecieDomyslne", QStringLiteral("Zdjęcie domyślne"), false);
    AdvOfficeCheckBoxShowOnyl200 =
        pole("AdvOfficeCheckBoxShowOnyl200", QStringLiteral("Pokaż tylko 200 wyników"), true);
    QFont pogrubiona = AdvOfficeCheckBoxShowOnyl200->font();
    pogrubiona.setBold(true);
    AdvOfficeCheckBoxShowOnyl200->setFont(pogrubiona);
    m_wyczysc = new QPushButton(QStringLiteral("Wyczyść (F10)"), grupa);
    m_znajdz = new QPushButton(QStringLiteral("Znajdź (F2)"), grupa);
    m_znajdz->hide();
    auto* ukladGrupy = new QVBoxLayout(grupa);
    ukladGrupy->addWidget(new QLabel(
        QStringLiteral("Imię, Nazwisko, Rodowe, Daty (tylko rok), Identyfikator"), grupa));
    auto* wierszSzukaj = new QHBoxLayout;
    wierszSzukaj->addWidget(EditSzukaj, 1);
    wierszSzukaj->addWidget(m_wyczysc);
    wierszSzukaj->addWidget(m_znajdz);
    ukladGrupy->addLayout(wierszSzukaj);
    auto* wierszPol = new QHBoxLayout;
    for (QCheckBox* p : {CheckBoxKobiety, CheckBoxMezczyzni, CheckBoxZyjace, CheckBoxZmarle,
                         AdvOfficeCheckBoxZdjecieDomyslne, AdvOfficeCheckBoxShowOnyl200})
        wierszPol->addWidget(p);
    wierszPol->addStretch(1);
    ukladGrupy->addLayout(wierszPol);

    LabelIlosc = new QLabel(this);
    LabelIlosc->setObjectName(QStringLiteral("LabelIlosc"));
    LabelIlosc->setAlignment(Qt::AlignCenter);

    PaintBoxZdjecie = new PoleZdjeciaOsoby(this);
    HTMLStaticText1 = new QLabel(this);
    HTMLStaticText1->setObjectName(QStringLiteral("HTMLStaticText1"));
    HTMLStaticText1->setTextFormat(Qt::RichText);
    HTMLStaticText1->setWordWrap(true);
    HTMLStaticText1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    HTMLStaticText1->setFixedWidth(175);

    ListViewOsoby = new QTreeView(this);
    ListViewOsoby->setObjectName(QStringLiteral("ListViewOsoby"));
    m_model = new ModelListyOsob(ListViewOsoby);
    ListViewOsoby->setModel(m_model);
    ListViewOsoby->setRootIsDecorated(false);
    ListViewOsoby->setUniformRowHeights(true);
    ListViewOsoby->setAllColumnsShowFocus(true);
    ListViewOsoby->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewOsoby->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewOsoby->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewOsoby->header()->setSectionsClickable(true);
    ListViewOsoby->header()->setSectionsMovable(false);
    ListViewOsoby->header()->setStretchLastSection(false);
    // The selection keeps its highlight when the list loses the focus.
    QPalette paleta = ListViewOsoby->palette();
    for (QPalette::ColorRole rola : {QPalette::Highlight, QPalette::HighlightedText})
        paleta.setColor(QPalette::Inactive, rola, paleta.color(QPalette::Active, rola));
    ListViewOsoby->setPalette(paleta);
    const auto& kolumny = ModelListyOsob::Kolumny();
    for (int i = 0; i < kolumny.size(); ++i) {
        if (kolumny[i].szerokosc == 0)
            ListViewOsoby->setColumnHidden(i, true);
        else
            ListViewOsoby->setColumnWidth(i, kolumny[i].szerokosc);
    }

    m_wybierz = new QPushButton(QStringLiteral("Wybierz"), this);
    m_wybierz->setFont(pogrubiona);
    m_zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    for (QPushButton* b : {AdvGlowButton6, m_wyczysc, m_znajdz, m_wybierz, m_zamknij}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* lewa = new QVBoxLayout;
    lewa->addWidget(PaintBoxZdjecie);
    lewa->addWidget(HTMLStaticText1, 1);
    auto* srodek = new QHBoxLayout;
    srodek->addLayout(lewa);
    srodek->addWidget(ListViewOsoby, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(m_wybierz);
    przyciski->addWidget(m_zamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(m_grupaPliku);
    uklad->addWidget(grupa);
    uklad->addWidget(LabelIlosc);
    uklad->addLayout(srodek, 1);
    uklad->addLayout(przyciski);

    TimerPokazZdjecie.setSingleShot(true);
    TimerPokazZdjecie.setInterval(250);
    connect(&TimerPokazZdjecie, &QTimer::timeout, this, &TFormListaOsobGQ::TimerPokazZdjecieTimer);

    connect(EditSzukaj, &QLineEdit::textChanged, this, &TFormListaOsobGQ::ZnajdzDane);
    for (QCheckBox* p : {CheckBoxKobiety, CheckBoxMezczyzni, CheckBoxZyjace, CheckBoxZmarle,
                         AdvOfficeCheckBoxZdjecieDomyslne, AdvOfficeCheckBoxShowOnyl200})
        connect(p, &QCheckBox::clicked, this, &TFormListaOsobGQ::ZnajdzDane);
    connect(m_znajdz, &QPushButton::clicked, this, &TFormListaOsobGQ::ZnajdzDane);
    connect(m_wyczysc, &QPushButton::clicked, this, &TFormListaOsobGQ::wyczyscfiltr);
    connect(m_wybierz, &QPushButton::clicked, this, &TFormListaOsobGQ::wybierzOsobe);
    connect(m_zamknij, &QPushButton::clicked, this, &QDialog::reject);
    connect(AdvGlowButton6, &QPushButton::clicked, this, &TFormListaOsobGQ::AdvGlowButton6Click);
    connect(ListViewOsoby, &QTreeView::doubleClicked, this, &TFormListaOsobGQ::wybierzOsobe);
    connect(ListViewOsoby->header(), &QHeaderView::sectionClicked, this,
            &TFormListaOsobGQ::ListViewOsobyColumnClick);
    connect(ListViewOsoby->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormListaOsobGQ::ListViewOsobySelectItem);
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, &TFormListaOsobGQ::ZnajdzDane);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &TFormListaOsobGQ::wyczyscfiltr);
    EditSzukaj->installEventFilter(this);
    ListViewOsoby->installEventFilter(this);
}

TFormListaOsobGQ::~TFormListaOsobGQ() = default;

void TFormListaOsobGQ::OdswiezTeksty() {
    m_teksty.clear();
    m_teksty.reserve(gBazaKW->Osoby.size());
    for (const KW_Osoba& o : gBazaKW->Osoby)
        m_teksty.append(TekstyWyszukiwania(o));
}

void TFormListaOsobGQ::FiltrujOsoby() {
    KW_Baza& baza = *gBazaKW;
    if (KluczSortowaniaOsob == -1) {
        baza.SortujListeOsob(KolumnaNazwisko, RosnacoSortowanieOsob);
        m_model->Obrazy()[2] = ObrazRosnaco;
        m_model->OdswiezNaglowki();
        m_teksty.clear();
    }
    if (m_teksty.size() != baza.Osoby.size())
        OdswiezTeksty();
    KryteriaOsob k;
    k.Szukaj = EditSzukaj->text();
    k.Kobiety = CheckBoxKobiety->isChecked();
    k.Mezczyzni = CheckBoxMezczyzni->isChecked();
    k.Zyjace = CheckBoxZyjace->isChecked();
    k.Zmarle = CheckBoxZmarle->isChecked();
    k.ZdjecieDomyslne = AdvOfficeCheckBoxZdjecieDomyslne->isChecked();
    k.Tylko200 = AdvOfficeCheckBoxShowOnyl200->isChecked();
    QList<ModelListyOsob::Wiersz> wiersze;
    int lp = 0;
    for (qsizetype i : ::FiltrujOsoby(baza, m_teksty, k)) {
        const KW_Osoba& o = baza.Osoby[i];
        wiersze.append({o, KomorkiOsoby(++lp, o, baza.PlikZdjecia(o.IdZdjecieDomyslne, false))});
    }
    m_model->UstawWiersze(std::move(wiersze));
    LabelIlosc->setText(QStringLiteral("Liczba osób spełniających kryteria: %1 z %2")
                            .arg(m_model->rowCount())
                            .arg(baza.LiczbaOsob()));
}

void TFormListaOsobGQ::wyczyscfiltr() {
    // One refill for all the changes.
    const QSignalBlocker blokada(EditSzukaj);
    for (QCheckBox* p : {CheckBoxMezczyzni, CheckBoxKobiety, CheckBoxZmarle, CheckBoxZyjace})
        p->setChecked(true);
    AdvOfficeCheckBoxZdjecieDomyslne->setChecked(false);
    EditSzukaj->clear();
    FiltrujOsoby();
}

void TFormListaOsobGQ::wybierzOsobe() {
    WybraneOsoby.clear();
    QModelIndexList wybrane = ListViewOsoby->selectionModel()->selectedRows();
    std::sort(wybrane.begin(), wybrane.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& i : wybrane) {
        const KW_Osoba& o = m_model->WierszNa(i.row()).osoba;
        WybraneOsoby.append(o.ID);
        WybranyIdentyfikator = o.IdTekst;
    }
    accept();
}

void TFormListaOsobGQ::ListViewOsobyColumnClick(int kolumna) {
    const int klucz =
        KliknijNaglowekOsob(ModelListyOsob::Tagi(), m_model->Obrazy(), Rosnaco, kolumna);
    m_model->OdswiezNaglowki();
    if (klucz > 1) {
        gBazaKW->SortujListeOsob(klucz, Rosnaco);
        m_teksty.clear();
    }
    FiltrujOsoby();
}

void TFormListaOsobGQ::ListViewOsobySelectItem() {
    TimerPokazZdjecie.stop();
    TimerPokazZdjecie.start();
}

void TFormListaOsobGQ::TimerPokazZdjecieTimer() {
    TimerPokazZdjecie.stop();
    if (m_obraz.isNull()) {
        m_obraz = QImage(PaintBoxZdjecie->size(), QImage::Format_RGB32);
        m_obraz.fill(Qt::white);
    }
    HTMLStaticText1->clear();
    const QModelIndexList wybrane = ListViewOsoby->selectionModel()->selectedRows();
    if (!wybrane.isEmpty()) {
        const QModelIndex pierwszy = *std::min_element(
            wybrane.begin(), wybrane.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
        const KW_Osoba o = m_model->WierszNa(pierwszy.row()).osoba;
        KW_Baza& baza = *gBazaKW;
        const QString plik = baza.SciezkaMultimediow(baza.PlikZdjecia(o.IdZdjecieDomyslne, true));
        m_obraz.fill(Qt::white);
        // Only a regular file is opened: a path naming a device or a pipe draws the empty frame.
        if (malarz())
            malarz()(m_obraz, QFileInfo(plik).isFile() ? plik : QString());
        QStringList linie = {TekstNaHTML(o.Imiona), TekstNaHTML(o.Nazwisko)};
        if (!o.Rodowe.isEmpty() && o.Rodowe != o.Nazwisko)
            linie << TekstNaHTML(QStringLiteral("z d.") + o.Rodowe);
        const QString dataUr = o.DataUr.Tekst(false, true);
        linie << (dataUr.isEmpty() ? QString() : TekstNaHTML(u'*' + dataUr));
        if (o.Zmarla == 1) {
            const QString dataZg = o.DataZg.Tekst(false, true);
            linie << TekstNaHTML(u'+' + (dataZg.isEmpty() ? QStringLiteral("?") : dataZg));
        } else {
            linie << QString();
        }
        HTMLStaticText1->setText(QStringLiteral("<p align=\"center\">") +
                                 linie.join(QStringLiteral("<br>")) + QStringLiteral("</p>"));
    } else {
        m_obraz.fill(Qt::white);
    }
    PaintBoxZdjecie->update();
}

bool TFormListaOsobGQ::WczytajPlik(const QString& sciezka) {
    KW_Baza& baza = *gBazaKW;
    baza.Blad.clear();
    const bool wczytany = baza.WczytajBaze(m_dokument, sciezka, true, FolderZdjec);
    if (wczytany) {
        AdvEditPlikDane->setText(sciezka);
        WczytanyPlik = sciezka;
    } else {
        interakcja().PokazOstrzezenie(baza.Blad.isEmpty() ? TekstBleduWczytania
                                                          : TekstBleduWczytania +
                                                                QStringLiteral("\n\n") + baza.Blad);
    }
    m_teksty.clear();
    return wczytany;
}

void TFormListaOsobGQ::FormActivate() {
    if (!AktywacjaOczekuje)
        return;
    // Cleared first: a message shown by the load activates the window again.
    AktywacjaOczekuje = false;
    if (WczytajPrzyAktywacji) {
        WczytajPlik(PlikDoWczytania);
        if (KluczSortowaniaOsob != -1)
            gBazaKW->SortujListeOsob(KluczSortowaniaOsob, RosnacoSortowanieOsob);
        m_teksty.clear();
        wyczyscfiltr();
    } else if (OdswiezPrzyAktywacji) {
        m_teksty.clear();
        FiltrujOsoby();
    }
}

void TFormListaOsobGQ::AdvGlowButton6Click() {
    const QString plik =
        interakcja().WybierzPlik(QStringLiteral("Wskaż plik z danym genealogicznymi"), QString(),
                                 QStringLiteral("Plik w formacie KW (*.kw8 *.kw)"));
    if (plik.isEmpty())
        return;
    AdvEditPlikDane->setText(plik);
    const bool wczytany = WczytajPlik(plik);
    FiltrujOsoby();
    Rosnaco = false;
    ListViewOsobyColumnClick(2);
    if (wczytany) {
        WczytanyPlik = plik;
        PlikZmieniony = true;
    }
}

void TFormListaOsobGQ::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    if (m_pierwszePokazanie) {
        m_pierwszePokazanie = false;
        FiltrujOsoby();
    }
    WybraneOsoby.clear();
    ListViewOsoby->setSelectionMode(JedenWybor ? QAbstractItemView::SingleSelection
                                               : QAbstractItemView::ExtendedSelection);
    // Should the window never become active (no window manager), the work runs all the same.
    QMetaObject::invokeMethod(this, &TFormListaOsobGQ::FormActivate, Qt::QueuedConnection);
}

void TFormListaOsobGQ::changeEvent(QEvent* zdarzenie) {
    QDialog::changeEvent(zdarzenie);
    if (zdarzenie->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

bool TFormListaOsobGQ::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        if (obiekt == EditSzukaj && (klawisz == Qt::Key_Down || klawisz == Qt::Key_Up) &&
            m_model->rowCount() > 0) {
            ListViewOsoby->setFocus();
            return true;
        }
        if (obiekt == ListViewOsoby && (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) &&
            m_model->rowCount() > 0) {
            wybierzOsobe();
            return true;
        }
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}
