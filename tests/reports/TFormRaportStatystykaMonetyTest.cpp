/*
 * Drives the statistics window from its lists and options through "Generuj raport" to the laid-out
 * table and the exported PDF. OknoZestawien supplies a test catalogue, a PDF printer and a
 * performer that answers the dialogs. A test adds entries, calls OtworzZestawienie to fill the
 * lists, changes the controls and calls Generuj, then reads the table from m_wydruk.Dokument. The
 * printer is shared between runs, so its page orientation is part of what is checked.
 */
#include "reports/TFormRaportStatystykaMonety.h"

#include "PomocnicyRaportow.h"
#include "ZestawienieDane.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes_gui/WykonawcaDialogowTestowy.h"
#include "reports/RaportZestawienie.h"
#include "reports/TFormCreateWydruk.h"
#include "reports/TfrmPreview.h"
#include "reports/Zestawienie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QRadioButton>
#include <optional>

namespace {

// The window and the preview are members, so they are built before SetUp and thus before the
// catalogue exists. That is why each test calls OtworzZestawienie before using the lists.
class OknoZestawien : public TestRaportow {
protected:
    void SetUp() override {
        TestRaportow::SetUp();
        // The catalogue is built only after the base SetUp has run, which is the reason for the
        // optional; TearDown destroys it while the window is still alive.
        k.emplace(false);
        QPrinter& d = m_wydruk.Drukarka();
        d.setOutputFormat(QPrinter::PdfFormat);
        d.setPageSize(QPageSize(QPageSize::A4));
    }
    void TearDown() override { k.reset(); }

    // The items of "Dodaj atrybuty:" as (code, checked) and of "Sortuj wyniki wg:" as codes.
    std::vector<std::pair<int, bool>> Kolumny() const {
        std::vector<std::pair<int, bool>> wynik;
        for (int i = 0; i < okno.CheckListBoxPola->count(); ++i)
            wynik.emplace_back(okno.CheckListBoxPola->item(i)->data(Qt::UserRole).toInt(),
                               okno.CheckListBoxPola->item(i)->checkState() == Qt::Checked);
        return wynik;
    }
    std::vector<int> Sortowanie() const {
        std::vector<int> wynik;
        for (int i = 0; i < okno.AdvComboBoxNazwa->count(); ++i)
            wynik.push_back(okno.AdvComboBoxNazwa->itemData(i).toInt());
        return wynik;
    }
    void WybierzPole(int atrybut) {
        // findData gives -1 for a code that is not in the list, which would clear the selection
        // without an error.
        okno.ComboBoxPole->setCurrentIndex(okno.ComboBoxPole->findData(atrybut));
    }
    // "Generuj raport" with the preview closed at once; the document stays in the host.
    void Generuj(std::function<void(TfrmPreview&)> wPodgladzie = {}) {
        // BitBtn2Click opens the preview and waits for it, so the answer has to be queued first.
        // wPodgladzie is copied into the callback and runs while the preview is open, the moment
        // for an export.
        m_dialogi->Dodaj(QStringLiteral("TfrmPreview"), [wPodgladzie](QDialog& podglad) {
            if (wPodgladzie)
                wPodgladzie(static_cast<TfrmPreview&>(podglad));
            return int(QDialog::Rejected);
        });
        okno.BitBtn2Click();
    }
    // Includes the header row and the totals row. The column number is the position in
    // Raport.KodyKolumn, so 1 is the name and 2 the first chosen column.
    QStringList KolumnaTabeli(int kolumna) const {
        QStringList teksty;
        const TabelaRaportu& t = TabelaZestawienia(m_wydruk.Dokument);
        for (size_t w = 0; w < t.wiersze.size(); ++w)
            teksty << TekstKomorki(t, int(w), kolumna);
        return teksty;
    }

    std::optional<KatalogZestawienia> k;
    ZainstalowanaInterakcjaTestowa m_interakcja;
    // From here on the order of declaration matters: m_wydruk is built from m_podglad and okno
    // from m_wydruk, and they are destroyed in reverse.
    ZainstalowanyWykonawcaDialogowTestowy m_dialogi;
    TfrmPreview m_podglad;
    TFormCreateWydruk m_wydruk{m_podglad};
    TFormRaportStatystykaMonety okno{&m_wydruk};
};

// Checks which columns are offered, which are ticked at first, and that the sort list holds the
// same codes in the same order with the name, code 1, in front.
TEST_F(OknoZestawien, KolumnyISortowanieWedlugZbioru) {
    okno.OtworzZestawienie(true);
    EXPECT_EQ(okno.ComboBoxTypyObiektow->currentText(), QStringLiteral("Monety"));
    EXPECT_EQ(okno.ComboBoxPole->currentData().toInt(), 1);
    const int kk = k->cenaKatalogowa;
    EXPECT_EQ(Kolumny(), (std::vector<std::pair<int, bool>>{{2, true},
                                                            {3, true},
                                                            {21, true},
                                                            {31, true},
                                                            {41, true},
                                                            {kk, true},
                                                            {4, false},
                                                            {5, false}}));
    EXPECT_EQ(Sortowanie(), (std::vector<int>{1, 2, 3, 21, 31, 41, kk, 4, 5}));
    EXPECT_EQ(okno.AdvComboBoxNazwa->currentIndex(), 0);

    // Neither countable nor bought and sold: no copies, no profit.
    k->zbior->Countable = 0;
    k->zbior->Sell = 0;
    // The lists are refilled on opening, so the changed collection shows only after this call.
    // Codes 3, 4 and 5 drop out of both lists.
    okno.OtworzZestawienie(true);
    EXPECT_EQ(Kolumny(), (std::vector<std::pair<int, bool>>{
                             {2, true}, {21, true}, {31, true}, {41, true}, {kk, true}}));
    EXPECT_EQ(Sortowanie(), (std::vector<int>{1, 2, 21, 31, 41, kk}));
}

TEST_F(OknoZestawien, ZaznaczoneKolumnyWKolejnosciListy) {
    // The numbers here are attributes, not column codes: attribute 5 holds the number of copies,
    // while column code 5 further down is "Stopa zysku".
    k->dodaj({{k->kraj, "PL", 0}, {5, "2", 0}, {31, "10", 0}});
    okno.OtworzZestawienie(true);
    WybierzPole(k->kraj);
    for (int i = 0; i < okno.CheckListBoxPola->count(); ++i) {
        QListWidgetItem* pozycja = okno.CheckListBoxPola->item(i);
        const int kod = pozycja->data(Qt::UserRole).toInt();
        pozycja->setCheckState(kod == 2 || kod == 21 || kod == 41 ? Qt::Unchecked : Qt::Checked);
    }
    // The columns follow the list, whatever order it holds.
    okno.CheckListBoxPola->insertItem(0, okno.CheckListBoxPola->takeItem(7));
    Generuj();
    // The codes -1 and 1 come first regardless of the list. Without the unticked 2, 21 and 41 the
    // rest is 5, 3, 31, catalogue price, 4.
    EXPECT_EQ(okno.Raport.KodyKolumn, (std::vector<qint32>{-1, 1, 5, 3, 31, k->cenaKatalogowa, 4}));
    EXPECT_EQ(okno.Raport.Tytul, QStringLiteral("Zestawienie ilościowe według pola: [Kraj]"));
    EXPECT_EQ(okno.LabeledEditRaportName->text(), okno.Raport.Tytul);
    EXPECT_EQ(KolumnaTabeli(2), (QStringList{"Stopa zysku", "0,00", "0,00"}));
}

// The year and month boxes work for a date field such as attribute 10. "Rok wydania" is a text
// attribute, so neither its name nor its date-like values may switch them on.
TEST_F(OknoZestawien, RokTylkoDlaPolaDaty) {
    const int rok = k->dodajAtrybut(QStringLiteral("Rok wydania"), QStringLiteral("TEXT"));
    auto inny = std::make_unique<KWModulItem>(QStringLiteral("Książki"), QStringLiteral("Książka"),
                                              QStringLiteral("KS"));
    inny->DodajAtrybutySystemowe(true);
    // Ownership of the second type passes to gBaza. It is there so that the test has another type
    // to switch to.
    gBaza->DodajModul(std::move(inny));
    k->dodaj({{rok, "1984", 0}, {10, "15-05-2020", 0}});
    k->dodaj({{rok, "05-2020", 0}, {10, "20-05-2020", 0}});

    okno.OtworzZestawienie(true);
    EXPECT_FALSE(okno.CheckBoxTylkoRok->isEnabled());
    WybierzPole(10);
    EXPECT_TRUE(okno.CheckBoxTylkoRok->isEnabled());
    EXPECT_TRUE(okno.CheckBoxTylkoRokMiesiac->isEnabled());
    okno.CheckBoxTylkoRok->setChecked(true);
    okno.CheckBoxTylkoRokMiesiac->setChecked(true);
    okno.RadioButtonZbiorczyWszystko->setChecked(true);
    Generuj();
    // 15-05-2020 and 20-05-2020 fall into one group when both year and month are ticked.
    EXPECT_EQ(KolumnaTabeli(1), (QStringList{"Nazwa", "2020 maj", "Razem  "}));

    // Another type and back: the field is refilled, and with it "Rok" and "Miesiąc" follow it.
    for (const char* zbior : {"Książki", "Monety"}) {
        okno.ComboBoxTypyObiektow->setCurrentIndex(
            okno.ComboBoxTypyObiektow->findText(QString::fromUtf8(zbior)));
        // The refill is called explicitly after the index is changed from code. The loop ends on
        // "Monety", the type it started from.
        okno.WypelnijKolumnyZestawienia();
    }
    ASSERT_EQ(okno.WybranyZbior(), k->zbior);
    EXPECT_FALSE(okno.CheckBoxTylkoRok->isEnabled());
    WybierzPole(rok);
    EXPECT_FALSE(okno.CheckBoxTylkoRok->isEnabled());
    EXPECT_TRUE(okno.CheckBoxTylkoRok->isChecked()); // kept for the next date field
    Generuj();
    // The year box is ticked but disabled, so it must have no effect: the text values stay as
    // entered and form separate groups.
    EXPECT_EQ(KolumnaTabeli(1), (QStringList{"Nazwa", "05-2020", "1984", "Razem  "}));
}

// Reopening keeps the title, the scope and the sort direction, but the column ticks and the sort
// key return to their defaults because those lists are filled again.
TEST_F(OknoZestawien, StanMiedzyOtwarciami) {
    okno.OtworzZestawienie(true);
    okno.CheckBoxTytul->setChecked(false);
    okno.LabeledEditRaportName->setText(QStringLiteral("Moje monety"));
    okno.RadioButtonZaznaczone->setChecked(true);
    okno.AdvComboBoxKierunek->setCurrentIndex(1);
    okno.CheckListBoxPola->item(0)->setCheckState(Qt::Unchecked);
    okno.AdvComboBoxNazwa->setCurrentIndex(2);
    okno.OtworzZestawienie(true);
    EXPECT_EQ(okno.LabeledEditRaportName->text(), QStringLiteral("Moje monety"));
    EXPECT_TRUE(okno.RadioButtonZaznaczone->isChecked());
    EXPECT_EQ(okno.AdvComboBoxKierunek->currentIndex(), 1);
    EXPECT_EQ(okno.CheckListBoxPola->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(okno.AdvComboBoxNazwa->currentIndex(), 0);
}

// An empty selection means no entries, not all of them. The catalogue has one entry, yet the table
// holds just the header and a total of 0, and no message appears.
TEST_F(OknoZestawien, ZaznaczonePozycjePustyZakres) {
    k->dodaj({{k->kraj, "PL", 0}, {5, "1", 0}});
    okno.OtworzZestawienie(true);
    okno.RadioButtonZaznaczone->setChecked(true);
    okno.WybraneIdentyfikatory = {};
    m_wydruk.Drukarka().setPageOrientation(QPageLayout::Landscape);
    Generuj();
    EXPECT_EQ(KolumnaTabeli(1), (QStringList{"Nazwa", "Razem  "}));
    EXPECT_EQ(KolumnaTabeli(2), (QStringList{"Liczba wpisów", "0"}));
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
    // The statistics leave the shared printer in portrait.
    EXPECT_EQ(m_wydruk.Drukarka().pageLayout().orientation(), QPageLayout::Portrait);
}

// "Poziomo" chosen in the preview's printer set-up holds when the statistics are laid out again:
// the table then takes the landscape page's width, as the PDF export's page does.
TEST_F(OknoZestawien, PoziomoZPodgladuZostajePrzyPonownymUkladzie) {
    // A4 is 210 mm wide, so these margins leave 150 mm, which is 567 pixels at 96 per inch. They
    // have to be set before the report is laid out.
    gMarginL = gMarginR = 30;
    k->dodaj({{k->kraj, "Rzeczpospolita Obojga Narodów", 0}, {5, "1", 0}, {31, "12,5", 0}});
    okno.OtworzZestawienie(true);
    WybierzPole(k->kraj);
    okno.RadioButtonZbiorczyWszystko->setChecked(true);
    // Reads the document at the moment of the call, so the two previews measure two different
    // layouts. The sum covers the columns without the table's edges.
    const auto szerokoscTabeli = [this] {
        int suma = 0;
        for (int s : TabelaZestawienia(m_wydruk.Dokument).szerokosci)
            suma += s;
        return suma;
    };
    int pionowo = 0, poziomo = 0;
    QString pdfPoziomo;
    // The three answers are used in the order the dialogs open: preview, printer settings, preview
    // again. The two queued for TfrmPreview therefore serve the first and the second showing.
    m_dialogi->Dodaj(QStringLiteral("TfrmPreview"), [&](QDialog& podglad) {
        pionowo = szerokoscTabeli();
        Kliknij(podglad, QStringLiteral("SpeedButton1")); // "Drukarka"
        // Passes on the result set by the click instead of a fixed Rejected, so the calling code
        // learns that the printer settings were asked for.
        return podglad.result();
    });
    m_dialogi->Dodaj(QStringLiteral("TFormUstawieniaDrukarki"), [](QDialog& ustawienia) {
        Kontrolka<QRadioButton>(ustawienia, QStringLiteral("RadioPoziomo"))->setChecked(true);
        Kliknij(ustawienia, QStringLiteral("ButtonOK"));
        return ustawienia.result();
    });
    const QString pdf = Sciezka(QStringLiteral("poziomo.pdf"));
    m_dialogi->Dodaj(QStringLiteral("TfrmPreview"), [&](QDialog& podglad) {
        poziomo = szerokoscTabeli();
        EXPECT_EQ(m_wydruk.Drukarka().pageLayout().orientation(), QPageLayout::Landscape);
        EXPECT_TRUE(static_cast<TfrmPreview&>(podglad).EksportujDoPDF(pdf, false));
        // Rejected ends the round of previews; no further answers are queued.
        return int(QDialog::Rejected);
    });
    okno.BitBtn2Click();
    EXPECT_EQ(m_dialogi->pokazane,
              (QStringList{"TfrmPreview", "TFormUstawieniaDrukarki", "TfrmPreview"}));
    EXPECT_EQ(m_wydruk.Drukarka().pageLayout().orientation(), QPageLayout::Landscape);
    // Portrait A4 inside 30 mm margins leaves 567 pixels, which the table with its edges fits;
    // landscape leaves room for the table's own width (its 600 pixels, columns widened to
    // their captions).
    EXPECT_LE(pionowo + SzerokoscRamkiZestawienia(), 567);
    EXPECT_GT(poziomo, 600);
    // The value reads as width, x, height and unit, so items 0 and 2 are the two sides. A
    // landscape page is wider than it is high.
    const QStringList wymiary = PolePdfinfo(pdf, QStringLiteral("Page size")).split(' ');
    ASSERT_GE(wymiary.size(), 3);
    EXPECT_GT(wymiary[0].toDouble(), wymiary[2].toDouble()) << wymiary.join(' ').toStdString();

    // The next "Generuj raport" starts in portrait again.
    Generuj();
    EXPECT_EQ(m_wydruk.Drukarka().pageLayout().orientation(), QPageLayout::Portrait);
}

// Sorts by number of copies in descending order. Poland's two entries are added up first, so the
// order is Czechy 5, Węgry 3, Polska 1 + 1 = 2, and the total stays last.
TEST_F(OknoZestawien, PdfZPodgladuWierszeWWybranejKolejnosci) {
    for (const auto& [kraj, ilosc] : {std::pair{"Polska", "1"}, std::pair{"Czechy", "5"},
                                      std::pair{"Węgry", "3"}, std::pair{"Polska", "1"}})
        k->dodaj({{k->kraj, QString::fromUtf8(kraj), 0},
                  {5, QString::fromUtf8(ilosc), 0},
                  {31, "12,5", 0}});
    okno.OtworzZestawienie(true);
    WybierzPole(k->kraj);
    okno.RadioButtonZbiorczyWszystko->setChecked(true);
    // Found by code, since the position in the list depends on the columns the collection offers.
    okno.AdvComboBoxNazwa->setCurrentIndex(okno.AdvComboBoxNazwa->findData(KodLiczbaEgzemplarzy));
    okno.AdvComboBoxKierunek->setCurrentIndex(1);
    const QString pdf = Sciezka(QStringLiteral("zestawienie.pdf"));
    Generuj([&](TfrmPreview& podglad) { EXPECT_TRUE(podglad.EksportujDoPDF(pdf, false)); });

    // -layout keeps the cells of a table row on one line, which the check of the Polish row relies
    // on.
    const QString tekst = WynikNarzedzia(QStringLiteral("pdftotext"),
                                         {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(tekst.contains(QStringLiteral("Zestawienie ilościowe według pola: [Kraj]")))
        << tekst.toStdString();
    const qsizetype czechy = tekst.indexOf(QStringLiteral("Czechy"));
    const qsizetype wegry = tekst.indexOf(QStringLiteral("Węgry"));
    const qsizetype polska = tekst.indexOf(QStringLiteral("Polska"));
    const qsizetype razem = tekst.indexOf(QStringLiteral("Razem"));
    // indexOf gives -1 for a missing text. With the first position at least 0 and each next one
    // greater, the chain also proves that all four were found.
    EXPECT_TRUE(czechy >= 0 && czechy < wegry && wegry < polska && polska < razem)
        << tekst.toStdString();
    // The Polish group: two entries, two copies, 25,00 bought.
    const QString wierszPolski = tekst.mid(polska, tekst.indexOf(u'\n', polska) - polska);
    // simplified turns the runs of spaces between columns into single ones, so the check does not
    // depend on the column widths.
    EXPECT_EQ(wierszPolski.simplified(), QStringLiteral("Polska 2 2 25,00 25,00 0,00 0,00"))
        << wierszPolski.toStdString();
}

} // namespace
