/*
 * Runs the print preview without a user: scripted dialogs, recorded messages and a fake list of
 * printers stand in for the desktop, while prints and exports write real files that outside tools
 * then read. TestPodgladu owns the preview window and the report builder that shows it; Pokaz
 * fills the document, queues a handler that plays the user and opens the window. Handlers have to
 * be queued before the action that opens their dialog. GenerujPonownie ties the preview to the
 * loop that builds the report: it says whether to build and show once more.
 */
#include "PomocnicyRaportow.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/PowlokaTestowa.h"
#include "fakes_gui/WykonawcaDialogowTestowy.h"
#include "reports/DrukarkiSystemu.h"
#include "reports/StopkaRaportu.h"
#include "reports/StyleRaportu.h"
#include "reports/TFormCreateWydruk.h"
#include "reports/TfrmPreview.h"
#include "reports/WidokStron.h"

#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>

namespace {

// Each paragraph after the first starts a new page, so the number of short paragraphs is the
// number of pages.
void DodajStrony(DokumentRaportu& d, int stron) {
    for (int i = 1; i <= stron; ++i)
        d.DodajAkapit(QStringLiteral("Treść strony %1").arg(i), StylNormalny, 0, i > 1);
}

// The fakes are declared before the window and the builder, so they are in place when these are
// created and still there when they are destroyed. m_podglad has to stay above m_wydruk, which is
// constructed from it.
class TestPodgladu : public TestRaportow {
protected:
    void SetUp() override {
        TestRaportow::SetUp();
        m_wydruk.UstawNazweProgramu();
        // Prints go to a PDF file, whatever printers this machine has.
        QPrinter& d = m_wydruk.Drukarka();
        d.setOutputFormat(QPrinter::PdfFormat);
        // Sheet and orientation are fixed because later checks count in pixels and points of a
        // portrait A4 page, 794 × 1123 pixels at 96 dpi.
        d.setPageSize(QPageSize(QPageSize::A4));
        d.setPageOrientation(QPageLayout::Portrait);
    }

    // Shows the preview of a document of that many pages and lets `obsluga` play the user.
    void Pokaz(int stron, std::function<void(TfrmPreview&)> obsluga) {
        m_wydruk.Dokument.Wyczysc();
        DodajStrony(m_wydruk.Dokument, stron);
        // The handler holds its own copy of obsluga, and it has to be queued before PokazPodglad
        // asks for the dialog. Returning Rejected stands for the user closing the preview.
        m_dialogi->Dodaj(QStringLiteral("TfrmPreview"), [obsluga](QDialog& okno) {
            obsluga(static_cast<TfrmPreview&>(okno));
            return int(QDialog::Rejected);
        });
        m_wydruk.PokazPodglad(100);
    }

    static QComboBox& Skala(TfrmPreview& okno) { return *Kontrolka<QComboBox>(okno, "cmb"); }

    ZainstalowanaInterakcjaTestowa m_interakcja;
    ZainstalowanaPowlokaTestowa m_powloka;
    ZainstalowanyWykonawcaDialogowTestowy m_dialogi;
    TfrmPreview m_podglad;
    TFormCreateWydruk m_wydruk{m_podglad};
};

} // namespace

// The captions do not say what the buttons do: Button1 and Button4 jump to the first and last
// page, Button2 and Button3 move by one. From page 1, three steps forward give 4; at either end a
// further step changes nothing.
TEST_F(TestPodgladu, PrzyciskiNawigacjiJakStojaNaPasku) {
    Pokaz(9, [](TfrmPreview& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Podgląd wydruku"));
        EXPECT_EQ(okno.LicznikStron(), QStringLiteral("1 z 9"));
        for (int i = 0; i < 3; ++i)
            Kliknij(okno, QStringLiteral("Button3")); // ">>"
        EXPECT_EQ(okno.LicznikStron(), QStringLiteral("4 z 9"));
        // Strona counts from 0, the counter on the bar from 1.
        EXPECT_EQ(okno.Widok()->Strona(), 3);
        Kliknij(okno, QStringLiteral("Button1")); // "<"
        EXPECT_EQ(okno.LicznikStron(), QStringLiteral("1 z 9"));
        Kliknij(okno, QStringLiteral("Button2")); // "<<" stays on the first page
        EXPECT_EQ(okno.LicznikStron(), QStringLiteral("1 z 9"));
        Kliknij(okno, QStringLiteral("Button4")); // ">"
        EXPECT_EQ(okno.LicznikStron(), QStringLiteral("9 z 9"));
        Kliknij(okno, QStringLiteral("Button3"));
        EXPECT_EQ(okno.LicznikStron(), QStringLiteral("9 z 9"));
        Kliknij(okno, QStringLiteral("Button2"));
        EXPECT_EQ(okno.LicznikStron(), QStringLiteral("8 z 9"));
    });
    EXPECT_FALSE(m_wydruk.GenerujPonownie);
}

TEST_F(TestPodgladu, SkalaWpisanaIWybrana) {
    struct Przypadek {
        const char* tekst;
        int skala; // 0: the "Skala" message, the zoom unchanged
    };
    // Blanks and a percent sign around the number are accepted, and both limits, 10 and 500,
    // belong to the range. Numbers outside it, letters and an empty field share one message.
    const Przypadek przypadki[] = {{"  75% ", 75}, {"75", 75}, {"500", 500}, {"10%", 10},
                                   {"5", 0},       {"600", 0}, {"abc", 0},   {"", 0}};
    Pokaz(2, [&](TfrmPreview& okno) {
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(p.tekst);
            // Each row starts from 100, a value no row sets, so a rejected text that changed the
            // zoom all the same would show.
            okno.Widok()->UstawSkale(100);
            m_interakcja->bledy.clear();
            Skala(okno).setEditText(QString::fromUtf8(p.tekst));
            QTest::keyClick(&Skala(okno), Qt::Key_Return);
            EXPECT_EQ(okno.Widok()->Skala(), p.skala ? p.skala : 100);
            if (p.skala) {
                EXPECT_TRUE(m_interakcja->bledy.isEmpty());
            } else {
                ASSERT_EQ(m_interakcja->bledy.size(), 1);
                EXPECT_EQ(m_interakcja->bledy[0].tytul, QStringLiteral("Skala"));
                EXPECT_EQ(m_interakcja->bledy[0].tekst,
                          QStringLiteral("Wpisz skale w zakresie od 10 do 500"));
            }
        }
        // Chosen from the list, the whole page applies at once and the combo shows its percent.
        okno.resize(769, 570);
        const int indeks = Skala(okno).findText(QStringLiteral("Cała strona"));
        Skala(okno).setCurrentIndex(indeks);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the test emits it itself.
        emit Skala(okno).activated(indeks);
        EXPECT_EQ(okno.Widok()->TrybSkali(), WidokStron::Tryb::CalaStrona);
        EXPECT_LT(okno.Widok()->Skala(), 100);
        EXPECT_EQ(Skala(okno).currentText(), QString::number(okno.Widok()->Skala()) + "%");
        // A zoom set inside the view shows in the combo too.
        okno.Widok()->UstawSkale(150);
        EXPECT_EQ(Skala(okno).currentText(), QStringLiteral("150%"));
    });
}

// The flag is raised first to show that it gets cleared even though no window opens; left raised,
// a loop that builds while it is set would never end.
TEST_F(TestPodgladu, PustyDokumentNiczegoNiePokazuje) {
    m_wydruk.GenerujPonownie = true;
    m_wydruk.Dokument.Wyczysc();
    m_wydruk.PokazPodglad(100);
    EXPECT_FALSE(m_wydruk.GenerujPonownie);
    EXPECT_TRUE(m_dialogi->pokazane.isEmpty());
}

// 120 mm on each side make 240 mm, more than the 210 mm width of the sheet. DodajStrony is called
// directly and no handler is queued, since the preview must not open.
TEST_F(TestPodgladu, MarginesyBezMiejscaNaTresc) {
    gMarginL = 120;
    gMarginR = 120;
    m_wydruk.GenerujPonownie = true;
    DodajStrony(m_wydruk.Dokument, 2);
    m_wydruk.PokazPodglad(100);
    EXPECT_FALSE(m_wydruk.GenerujPonownie);
    EXPECT_TRUE(m_dialogi->pokazane.isEmpty());
    EXPECT_EQ(
        m_interakcja->komunikaty,
        QStringList{QStringLiteral("Marginesy wydruku są za duże: nie zostaje miejsce na treść.")});
}

TEST_F(TestPodgladu, DrukarkaZamykaPodgladABudowaRaportuWracaPoUstawieniach) {
    // First "Drukarka", then the set-up cancelled: the same report is built and shown again,
    // then the preview is closed.
    m_dialogi->Dodaj(QStringLiteral("TfrmPreview"), [](QDialog& okno) {
        Kliknij(okno, QStringLiteral("SpeedButton1"));
        return okno.result();
    });
    m_dialogi->Dodaj(QStringLiteral("TFormUstawieniaDrukarki"),
                     [](QDialog&) { return int(QDialog::Rejected); });
    m_dialogi->Dodaj(QStringLiteral("TfrmPreview"), [](QDialog& okno) {
        // The same window object is shown twice, so the flag raised by the first click must be
        // lowered before the second showing.
        EXPECT_FALSE(static_cast<TfrmPreview&>(okno).ZmienDrukarke);
        return int(QDialog::Rejected);
    });
    m_wydruk.TytulWydruku = QStringLiteral("Raport");
    m_wydruk.GenerujPonownie = true;
    int budowy = 0;
    while (m_wydruk.GenerujPonownie) {
        // A flag that never goes down would loop forever; this ends the test after five builds.
        ASSERT_LT(budowy, 5);
        ++budowy;
        m_wydruk.Dokument.Wyczysc();
        DodajStrony(m_wydruk.Dokument, 2);
        m_wydruk.PokazPodglad(100);
    }
    EXPECT_EQ(budowy, 2);
    EXPECT_EQ(m_dialogi->pokazane,
              (QStringList{"TfrmPreview", "TFormUstawieniaDrukarki", "TfrmPreview"}));
}

// SetUp left the printer in portrait, so landscape can only come from the confirmed dialog.
TEST_F(TestPodgladu, UstawieniaDrukarkiZmieniajaOrientacje) {
    m_dialogi->Dodaj(QStringLiteral("TFormUstawieniaDrukarki"), [](QDialog& okno) {
        Kontrolka<QRadioButton>(okno, QStringLiteral("RadioPoziomo"))->setChecked(true);
        Kliknij(okno, QStringLiteral("ButtonOK"));
        return okno.result();
    });
    EXPECT_TRUE(m_wydruk.UstawieniaDrukarki());
    EXPECT_EQ(m_wydruk.Drukarka().pageLayout().orientation(), QPageLayout::Landscape);
}

// Button5 prints the whole document and Button6 just the page in view. The output name is switched
// between the two clicks so that each print gets its own file.
TEST_F(TestPodgladu, DrukDwunastuStronZeStopkami) {
    const QString pdf = Sciezka(QStringLiteral("druk.pdf"));
    const QString jedna = Sciezka(QStringLiteral("biezaca.pdf"));
    m_wydruk.TytulWydruku = QStringLiteral("Raport kolekcji");
    Pokaz(12, [&](TfrmPreview& okno) {
        m_wydruk.Drukarka().setOutputFileName(pdf);
        Kliknij(okno, QStringLiteral("Button5"));
        Kliknij(okno, QStringLiteral("Button3"));
        Kliknij(okno, QStringLiteral("Button3"));
        m_wydruk.Drukarka().setOutputFileName(jedna);
        Kliknij(okno, QStringLiteral("Button6"));
    });
    EXPECT_EQ(PolePdfinfo(pdf, QStringLiteral("Pages")), QStringLiteral("12"));
    EXPECT_EQ(PolePdfinfo(pdf, QStringLiteral("Title")), QStringLiteral("Raport kolekcji"));
    EXPECT_EQ(PolePdfinfo(jedna, QStringLiteral("Pages")), QStringLiteral("1"));
    const QString tekst = WynikNarzedzia(QStringLiteral("pdftotext"), {jedna, QStringLiteral("-")});
    EXPECT_TRUE(tekst.contains(QStringLiteral("Treść strony 3")));
    // A single printed page keeps its number and the total of the whole document, not 1 of 1.
    EXPECT_TRUE(tekst.contains(QStringLiteral("-- Strona 3 z 12 --")));

    // Page 3 of the whole print: the footer just under the print area (76..717 × 76..1047
    // pixels), the page text flush right, the printout line at the left, the rule on the edge.
    const QString bbox =
        WynikNarzedzia(QStringLiteral("pdftotext"),
                       {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("3"),
                        QStringLiteral("-l"), QStringLiteral("3"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(bbox.contains(QStringLiteral(">12</word>")));
    // Takes the last occurrence of the word and returns its opening tag with the coordinates. For
    // the dashes that is the pair closing the footer, whose right edge ends the flush-right text.
    const auto slowo = [&](const QString& s) {
        const int i = bbox.lastIndexOf(QStringLiteral(">") + s + QStringLiteral("</word>"));
        const int p = bbox.lastIndexOf(QStringLiteral("<word "), i);
        return bbox.mid(p, i - p);
    };
    const auto liczba = [](const QString& w, const char* atrybut) {
        const QString klucz = QString::fromLatin1(atrybut) + QStringLiteral("=\"");
        const int p = w.indexOf(klucz) + klucz.size();
        return w.mid(p, w.indexOf('"', p) - p).toDouble();
    };
    // A pixel is 0.75 point: 717 gives 537.75, 1047 gives 785.25 and 76 gives 57. The checks allow
    // a point or two either way.
    EXPECT_NEAR(liczba(slowo(QStringLiteral("--")), "xMax"), 537.75, 1.5);
    EXPECT_NEAR(liczba(slowo(QStringLiteral("--")), "yMin"), 785.25, 2.0);
    EXPECT_NEAR(liczba(slowo(QStringLiteral("Wydruk")), "xMin"), 57.0, 1.5);
    EXPECT_NEAR(liczba(slowo(QStringLiteral("Wydruk")), "yMin"), 785.25, 2.0);

    // At 96 dpi one picture pixel is one layout pixel, so row 1047 can be read directly below;
    // with -singlefile the name gets no page number.
    WynikNarzedzia(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                    QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-l"),
                    QStringLiteral("3"), QStringLiteral("-singlefile"), pdf,
                    Sciezka(QStringLiteral("strona3"))});
    const QImage strona(Sciezka(QStringLiteral("strona3.png")));
    ASSERT_EQ(strona.size(), QSize(794, 1123));
    int ciemne = 0;
    // 630 columns inside the print area are looked at, clear of its ends at 76 and 717. More than
    // 600 have to be dark, which a line of text could not manage.
    for (int x = 80; x < 710; ++x)
        ciemne += qGray(strona.pixel(x, 1047)) < 160;
    EXPECT_GT(ciemne, 600) << "kreska nad stopką";
}

// The printers as the system would list them at that moment.
class DrukarkiTestowe {
public:
    // The source installed here captures this, so the object has to stay in place while it is
    // installed. The remembered choice lives outside the object and is wiped, or a printer picked
    // by an earlier test would count as chosen.
    explicit DrukarkiTestowe(DrukarkiSystemu drukarki) {
        UstawZrodloDrukarek([this] {
            ++zapytania;
            return m_drukarki;
        });
        m_drukarki = std::move(drukarki);
        ZapamietajWybranaDrukarke({});
    }
    // Replaces the source before the list it reads goes away, and leaves no choice behind for the
    // next test.
    ~DrukarkiTestowe() {
        UstawZrodloDrukarek({});
        ZapamietajWybranaDrukarke({});
    }
    void Zmien(DrukarkiSystemu drukarki) { m_drukarki = std::move(drukarki); }
    int zapytania = 0;

private:
    DrukarkiSystemu m_drukarki;
};

// The order is: the printer chosen before if it is still listed, then the system default if it
// exists, then a printer that is the only one. An empty result means that nothing can be picked
// without asking.
TEST(DrukarkaBezPytania, TheChosenTheDefaultOrTheOnlyOne) {
    const QString a = QStringLiteral("Biuro"), b = QStringLiteral("Piwnica");
    struct Przypadek {
        DrukarkiSystemu drukarki;
        QString wybrana;
        QString wynik;
    };
    const Przypadek przypadki[] = {
        {{{}, {}}, {}, {}},
        {{{a}, {}}, {}, a},                          // a queue without a system default
        {{{a, b}, {}}, {}, {}},                      // the user chooses
        {{{a, b}, b}, {}, b},                        // the default
        {{{a, b}, b}, a, a},                         // chosen before, still there
        {{{a, b}, {}}, QStringLiteral("Stara"), {}}, // chosen before, gone since
        {{{a}, QStringLiteral("Stara")}, {}, a},     // a default that no longer exists
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(DrukarkaBezPytania(p.drukarki, p.wybrana), p.wynik)
            << p.drukarki.nazwy.join(',').toStdString() << " / " << p.wybrana.toStdString();
}

// No set-up dialog is queued: with no printers there is nothing to choose, and each of the two
// clicks gets the same message.
TEST_F(TestPodgladu, DrukBezDrukarki) {
    DrukarkiTestowe drukarki({});
    Pokaz(2, [](TfrmPreview& okno) {
        Kliknij(okno, QStringLiteral("Button5"));
        Kliknij(okno, QStringLiteral("Button6"));
    });
    EXPECT_EQ(m_interakcja->komunikaty,
              QStringList(2, QStringLiteral("Nie zainstalowano żadnej drukarki.")));
}

// The printers are asked for at each print: one added while the program runs is seen, and with
// several and no default the user chooses among them.
TEST_F(TestPodgladu, DrukPytaODrukarkiPrzyKazdymWydruku) {
    DrukarkiTestowe drukarki({});
    QStringList doWyboru;
    m_dialogi->Dodaj(QStringLiteral("TFormUstawieniaDrukarki"), [&](QDialog& okno) {
        const auto* lista = Kontrolka<QComboBox>(okno, QStringLiteral("ComboDrukarka"));
        for (int i = 0; i < lista->count(); ++i)
            doWyboru << lista->itemText(i);
        return int(QDialog::Rejected);
    });
    Pokaz(2, [&](TfrmPreview& okno) {
        Kliknij(okno, QStringLiteral("Button5"));
        drukarki.Zmien({{QStringLiteral("Biuro"), QStringLiteral("Piwnica")}, {}});
        Kliknij(okno, QStringLiteral("Button5"));
    });
    // Two clicks, two queries: the set-up dialog lists the printers without a third.
    EXPECT_EQ(drukarki.zapytania, 2);
    EXPECT_EQ(doWyboru, (QStringList{QStringLiteral("Biuro"), QStringLiteral("Piwnica")}));
    // Cancelling the choice prints nothing and says nothing more.
    EXPECT_EQ(m_interakcja->komunikaty,
              QStringList{QStringLiteral("Nie zainstalowano żadnej drukarki.")});
}

// Two printers and no system default: "Drukuj" asks which one, through the same set-up as
// "Drukarka", until the user has confirmed one; a confirmed printer that is gone since is asked
// for again. Whatever Qt names in the printer meanwhile (its first printer) is no choice.
TEST_F(TestPodgladu, DrukBezDomyslnejPytaAzUzytkownikWybierze) {
    DrukarkiTestowe drukarki({{QStringLiteral("Biuro"), QStringLiteral("Piwnica")}, {}});
    int pytania = 0;
    // Every call queues one answer, so two calls cover the two expected questions. The answers
    // pick the second name in the list, Piwnica at first and Strych after the change.
    const auto wybierzDruga = [&] {
        m_dialogi->Dodaj(QStringLiteral("TFormUstawieniaDrukarki"), [&](QDialog& okno) {
            ++pytania;
            Kontrolka<QComboBox>(okno, QStringLiteral("ComboDrukarka"))->setCurrentIndex(1);
            Kliknij(okno, QStringLiteral("ButtonOK"));
            return okno.result();
        });
    };
    wybierzDruga();
    wybierzDruga();
    Pokaz(1, [&](TfrmPreview& okno) {
        Kliknij(okno, QStringLiteral("Button5"));
        EXPECT_EQ(pytania, 1);
        EXPECT_EQ(WybranaDrukarka(), QStringLiteral("Piwnica"));
        Kliknij(okno, QStringLiteral("Button6"));
        EXPECT_EQ(pytania, 1) << "wybrana drukarka nadal jest";
        drukarki.Zmien({{QStringLiteral("Biuro"), QStringLiteral("Strych")}, {}});
        Kliknij(okno, QStringLiteral("Button5"));
        EXPECT_EQ(pytania, 2) << "wybranej drukarki już nie ma";
    });
    // With a system default nobody is asked.
    drukarki.Zmien({{QStringLiteral("Biuro"), QStringLiteral("Strych")}, QStringLiteral("Strych")});
    // The second answer left Strych as the remembered choice, which alone would keep the question
    // away. Forgetting it leaves only the default to decide.
    ZapamietajWybranaDrukarke({});
    Pokaz(1, [](TfrmPreview& okno) { Kliknij(okno, QStringLiteral("Button5")); });
    EXPECT_EQ(pytania, 2);
}

// The suffix decides the format: .doc receives RTF, .PDF is recognised in capitals, a name without
// a suffix gets .pdf added, and .txt is refused with a warning.
TEST_F(TestPodgladu, EksportWedlugRozszerzenia) {
    const QString doc = Sciezka(QStringLiteral("Raport.doc"));
    const QString bezRozszerzenia = Sciezka(QStringLiteral("Raport"));
    const QString duze = Sciezka(QStringLiteral("Duzy.PDF"));
    const QString txt = Sciezka(QStringLiteral("Raport.txt"));
    m_interakcja->plikiDoZapisu << doc << bezRozszerzenia << duze << txt;
    Pokaz(2, [](TfrmPreview& okno) {
        for (int i = 0; i < 4; ++i)
            Kliknij(okno, QStringLiteral("Button7"));
    });
    EXPECT_TRUE(CzytajBajty(doc).startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    EXPECT_EQ(PolePdfinfo(bezRozszerzenia + ".pdf", QStringLiteral("Pages")), QStringLiteral("2"));
    // The name as chosen: "Duzy.PDF" never becomes (and overwrites) "Duzy.pdf".
    EXPECT_EQ(PolePdfinfo(duze, QStringLiteral("Pages")), QStringLiteral("2"));
    EXPECT_FALSE(QFile::exists(Sciezka(QStringLiteral("Duzy.pdf"))));
    EXPECT_FALSE(QFile::exists(txt));
    // Each saved file is opened under the name it was really saved as; the refused one is not.
    EXPECT_EQ(m_powloka->otwarte, (QStringList{doc, bezRozszerzenia + ".pdf", duze}));
    EXPECT_EQ(
        m_interakcja->ostrzezenia,
        QStringList{QStringLiteral("Raport można zapisać tylko do formatu RTF, DOC lub PDF")});
    ASSERT_FALSE(m_interakcja->oknaPlikow.isEmpty());
    EXPECT_EQ(m_interakcja->oknaPlikow[0].tytul, QStringLiteral("Eksport to pliku DOC lub PDF"));
}

// A DOC (RTF) names the sheet the preview shows: the printer's paper in its orientation and the
// print margins, so that a word processor lays the report on the same page.
TEST_F(TestPodgladu, EksportRtfZeStronaPodgladu) {
    // Unequal sides show that left and right are not swapped: 5 mm are 19 pixels or 285 twips, 30
    // mm are 113 pixels or 1695 twips.
    gMarginL = 5;
    gMarginR = 30;
    m_wydruk.Drukarka().setPageOrientation(QPageLayout::Landscape);
    const QString doc = Sciezka(QStringLiteral("Poziomo.doc"));
    m_interakcja->plikiDoZapisu << doc;
    Pokaz(1, [](TfrmPreview& okno) { Kliknij(okno, QStringLiteral("Button7")); });
    const QByteArray rtf = CzytajBajty(doc);
    EXPECT_TRUE(rtf.contains("\\paperw16845\\paperh11895\\margl285\\margr1695\\margt1140"
                             "\\margb1140\\landscape\n"))
        << rtf.left(400).toStdString();
}

// The export's dialog opens in the reports folder (made when it is missing), the title offered
// as the name, as the CSV export's does; a "/" in the title never leads into another folder.
TEST_F(TestPodgladu, EksportZaczynaWFolderzeRaportow) {
    // Removed first, so the folder found at the end can only have been made by the export.
    ASSERT_TRUE(QDir(gFolderRaporty).removeRecursively());
    m_wydruk.TytulWydruku = QStringLiteral("Zestawienie 1/2");
    // An empty name is a cancelled dialog, after which no message may appear.
    m_interakcja->plikiDoZapisu << QString();
    Pokaz(1, [](TfrmPreview& okno) { Kliknij(okno, QStringLiteral("Button7")); });
    ASSERT_EQ(m_interakcja->oknaPlikow.size(), 1);
    EXPECT_EQ(m_interakcja->oknaPlikow[0].folder,
              gFolderRaporty + QStringLiteral("Zestawienie 1_2"));
    EXPECT_TRUE(QFileInfo(gFolderRaporty).isDir());
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
}

// The button's method is called before anything was shown in the window, and no file dialog may
// open.
TEST_F(TestPodgladu, EksportBezDokumentuNicNieRobi) {
    m_podglad.Button7Click();
    EXPECT_TRUE(m_interakcja->oknaPlikow.isEmpty());
}

// The folder brak does not exist. The message has to name the path, and a file that was not
// written must not be opened.
TEST_F(TestPodgladu, EksportKtoregoNieDaSieZapisacMowiDlaczego) {
    const QString pdf = Sciezka(QStringLiteral("brak/Raport.pdf"));
    m_interakcja->plikiDoZapisu << pdf;
    Pokaz(1, [](TfrmPreview& okno) { Kliknij(okno, QStringLiteral("Button7")); });
    ASSERT_EQ(m_interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(m_interakcja->komunikaty[0].contains(pdf));
    EXPECT_TRUE(m_powloka->otwarte.isEmpty());
}

TEST_F(TestPodgladu, EksportPdfMaMarginesyUstawien) {
    gMarginL = gMarginR = gMarginT = gMarginB = 15;
    const QString pdf = Sciezka(QStringLiteral("marginesy.pdf"));
    QProgressBar pasek;
    m_podglad.PasekPostepu = &pasek;
    // False as the second argument leaves the finished file unopened; the progress bar ends at its
    // maximum, one step a page.
    Pokaz(3, [&](TfrmPreview& okno) { EXPECT_TRUE(okno.EksportujDoPDF(pdf, false)); });
    EXPECT_EQ(pasek.maximum(), 3);
    EXPECT_EQ(pasek.value(), 3);
    EXPECT_TRUE(m_powloka->otwarte.isEmpty());
    const QString bbox = WynikNarzedzia(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // 15 mm are 57 pixels, 42.75 points.
    EXPECT_TRUE(bbox.contains(QStringLiteral("<word xMin=\"42.7")) ||
                bbox.contains(QStringLiteral("<word xMin=\"42.8")))
        << bbox.left(600).toStdString();
}

TEST_F(TestPodgladu, EksportBezMiejscaNaTrescNicNieZapisuje) {
    const QString pdf = Sciezka(QStringLiteral("raport.pdf"));
    Pokaz(1, [&](TfrmPreview& okno) {
        // These margins belong to the export alone. The global ones stay usable, so the preview
        // opens and only the export runs out of room.
        okno.MarginesyEksportu = {20, 150, 20, 150};
        // Opening was asked for here, yet a failed export must open nothing.
        EXPECT_FALSE(okno.EksportujDoPDF(pdf, true));
    });
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(
        m_interakcja->komunikaty,
        QStringList{QStringLiteral("Marginesy wydruku są za duże: nie zostaje miejsce na treść.")});
    EXPECT_TRUE(m_powloka->otwarte.isEmpty());
}

// An empty program name simply drops out of the line and leaves the two spaces that stood around
// it.
TEST(StopkaRaportu, PustyTytulProgramu) {
    EXPECT_EQ(LiniaWydrukuStopki(QString()), QStringLiteral("Wydruk z programu  [www.halvane.pl]"));
    EXPECT_EQ(TekstStronyStopki(3, 12), QStringLiteral("-- Strona 3 z 12 --"));
}
