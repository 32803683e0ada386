/*
 * Drives the backup window against a test service and checks how copies of a database are listed,
 * sorted, deleted and restored, and how missing or changed media files are fetched back. The tests
 * put items into serwis, start a session and show the window, then press its buttons. Answers to
 * the window's questions are queued in interakcja before the press, since the button's handler
 * runs to its end before control returns to the test. Results are read from the rows, the log, the
 * service's record of actions and the files left on disk.
 */
#include "SrodowiskoKopii.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Reads one column from top to bottom in the order now displayed, so a comparison with the result
// checks the texts and the sorting together. An empty list gives an empty QStringList.
QStringList Kolumna(const QTreeWidget* lista, int kolumna) {
    QStringList teksty;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        teksty << lista->topLevelItem(i)->text(kolumna);
    return teksty;
}

// A file that cannot be opened gives the same empty array as an empty file. Comparing the result
// with expected content that is not empty therefore also fails when the file is missing.
QByteArray Odczytaj(const QString& sciezka) {
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// The stored copies are this text followed by spaces, so tests that restore one compare just the
// first kBaza.size() bytes, which is 45, and not the whole download.
const QByteArray kBaza = "<?xml version=\"1.0\"?>\n<Database GUID=\"{A}\"/>\n";

} // namespace

// Fixture with three copies of the database "TSS". Listed newest first they are row 0 Beta (3
// May), row 1 Gamma (2 May) and row 2 Alfa (1 May), and the row numbers used in the tests rely on
// this order. Two more items, one under another code and one without a "#", must stay out of the
// list.
class KopieDanychTest : public OknoKopiiTest {
protected:
    void SetUp() override {
        OknoKopiiTest::SetUp();
        UstawKonto();
        // Sizes: the encrypted length (marker, content, padding): 9 KB and 10 KB apart.
        Umiesc(kBaza + QByteArray(10 * 1024 - 200, ' '), NazwaZdalnaPlikuDanych("TSS", "Beta", "b"),
               "2024-05-03 10:00:00");
        // The content is 45 + 9016 = 9061 bytes, which becomes 9072 once encrypted. The Beta copy
        // above goes from 45 + 10040 = 10085 to 10096 in the same way. Changing either number, or
        // kBaza, changes the sizes expected in the sorting test.
        Umiesc(kBaza + QByteArray(9 * 1024 - 200, ' '), NazwaZdalnaPlikuDanych("TSS", "Alfa", ""),
               "2024-05-01 10:00:00");
        Umiesc("<x/>", "TSS#" + DoBase64("Gamma"), "2024-05-02 10:00:00");
        Umiesc("<x/>", NazwaZdalnaPlikuDanych("CZS", "Inna", ""));
        Umiesc("abc", "abc");
        okno.RozpocznijSesje(TBackupOnlineForm::TrybOdtworzDane, "TSS", Sciezka("Temp/"),
                             Sciezka("M"), "", false);
        okno.show();
    }
    // The window is closed before the base fixture is taken down, so it is not still open while
    // what it works with is being removed.
    void TearDown() override {
        okno.close();
        OknoKopiiTest::TearDown();
    }
    // The window opened again, over what the service holds now.
    void OtworzPonownie() {
        okno.close();
        okno.RozpocznijSesje(TBackupOnlineForm::TrybOdtworzDane, "TSS", Sciezka("Temp/"),
                             Sciezka("M"), "", false);
        okno.show();
    }
    // Makes the selection exactly the given rows by dropping the earlier one first. The numbers
    // are positions in the order now displayed, so they must be chosen again after a sort or a
    // refresh. A number outside the list would give a null item.
    void Zaznacz(std::initializer_list<int> wiersze) {
        okno.ListViewKopie->clearSelection();
        for (int w : wiersze)
            okno.ListViewKopie->topLevelItem(w)->setSelected(true);
    }
};

// Checks the list as first shown, then its order after clicks on the headers. The expected size
// texts are the encrypted lengths in KB with a decimal comma: 10096 / 1024 = 9.859 gives "9,86",
// and 16 / 1024 = 0.0156 gives "0,02".
TEST_F(KopieDanychTest, ListaTylkoTejBazyPoDacieMalejacoISortowanieKolumn) {
    QTreeWidget* lista = okno.ListViewKopie;
    EXPECT_EQ(okno.Strony->currentWidget(), okno.TabSheetOdtwarzanieZKopii);
    EXPECT_EQ(okno.LabelLiczbaPlikowData->text(), "3");
    EXPECT_EQ(Kolumna(lista, 2), (QStringList{"Beta", "Gamma", "Alfa"}));
    EXPECT_EQ(Kolumna(lista, 3), (QStringList{"b", "", ""}));
    EXPECT_EQ(Kolumna(lista, 1), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Kolumna(lista, 5), (QStringList{"9,86", "0,02", "8,86"}));
    EXPECT_EQ(Kolumna(lista, 0), (QStringList{"", "", ""}));
    QStringList rozmiary;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* w = lista->topLevelItem(i);
        // The type name is joined to the value so that a size kept as text or as an integer fails
        // the comparison, even when its digits are right.
        rozmiary << w->data(0, Qt::UserRole + 1).toString() + u' ' +
                        w->data(0, Qt::UserRole + 1).metaType().name();
        // What each of the row's columns holds besides its text.
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(w->data(k, Qt::EditRole), w->data(k, Qt::DisplayRole));
            EXPECT_EQ(w->textAlignment(k), k == 5 ? Qt::AlignRight | Qt::AlignVCenter
                                                  : Qt::Alignment()) << k;
            EXPECT_FALSE(w->data(k, Qt::ToolTipRole).isValid());
            // Looks at columns 1 to 6, one further than the texts above. Column 0 is left out
            // because its UserRole holds the copy's remote name.
            EXPECT_FALSE(w->data(k + 1, Qt::UserRole).isValid());
        }
    }
    EXPECT_EQ(rozmiary, (QStringList{"10096 double", "16 double", "9072 double"}));
    EXPECT_EQ(lista->header()->sortIndicatorSection(), 4);
    EXPECT_EQ(lista->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    Zrzut(okno, "kopie_danych");

    // The list starts sorted by column 4 descending, so a click on that column turns it to
    // ascending. A click on another column starts ascending, and a second click there reverses it,
    // as the two clicks on column 2 show.
    okno.ListViewKopieColumnClick(4);
    EXPECT_EQ(Kolumna(lista, 2), (QStringList{"Alfa", "Gamma", "Beta"}));
    okno.ListViewKopieColumnClick(2);
    EXPECT_EQ(Kolumna(lista, 2), (QStringList{"Alfa", "Beta", "Gamma"}));
    okno.ListViewKopieColumnClick(2);
    EXPECT_EQ(Kolumna(lista, 2), (QStringList{"Gamma", "Beta", "Alfa"}));
    // The numbers still read 1, 2, 3 from the top after the sort, so they belong to positions in
    // the list and not to particular copies.
    EXPECT_EQ(Kolumna(lista, 1), (QStringList{"1", "2", "3"}));
    // Sizes as numbers: 9 KB before 10 KB.
    okno.ListViewKopieColumnClick(5);
    // Gamma, with its 16 bytes, is the smallest copy and takes the first row, so mid(1) leaves
    // just the two large copies to compare.
    EXPECT_EQ(Kolumna(lista, 2).mid(1), (QStringList{"Alfa", "Beta"}));
    okno.ListViewKopieColumnClick(1);
    EXPECT_EQ(Kolumna(lista, 2).mid(1), (QStringList{"Alfa", "Beta"}));
}

// A copy whose name decodes to nothing shows "?" as its name, so the row is not blank.
TEST_F(KopieDanychTest, KopiaBezNazwyMaZnakZapytania) {
    // Two ways to have no name: an empty description, and a description that starts with "#" and
    // so holds only remarks. The second has the later date and comes first, which is why "tylko
    // uwagi" stands in row 0.
    Umiesc("<x/>", "TSS#", "2024-05-04 10:00:00");
    Umiesc("<x/>", "TSS#" + DoBase64("#tylko uwagi"), "2024-05-05 10:00:00");
    OtworzPonownie();
    QTreeWidget* lista = okno.ListViewKopie;
    EXPECT_EQ(Kolumna(lista, 2), (QStringList{"?", "?", "Beta", "Gamma", "Alfa"}));
    EXPECT_EQ(Kolumna(lista, 3), (QStringList{"tylko uwagi", "", "b", "", ""}));
}

// The row's name and remarks are the first two parts of the decoded description; parts after
// them, and after the encoded description in the remote name, are not shown.
TEST_F(KopieDanychTest, NazwaIUwagiToDwieCzesciOpisu) {
    // Of "Delta#u1#u2" the row shows "Delta" and "u1". The "u2" and the "#dopisek" after the
    // encoded part appear in neither column. Epsilon, with a closing "#", and Zeta, with none,
    // both end up with empty remarks.
    Umiesc("<x/>", "TSS#" + DoBase64("Delta#u1#u2") + "#dopisek", "2024-05-06 10:00:00");
    Umiesc("<x/>", "TSS#" + DoBase64("Epsilon#"), "2024-05-07 10:00:00");
    Umiesc("<x/>", "TSS#" + DoBase64("Zeta"), "2024-05-08 10:00:00");
    OtworzPonownie();
    QTreeWidget* lista = okno.ListViewKopie;
    EXPECT_EQ(Kolumna(lista, 2), (QStringList{"Zeta", "Epsilon", "Delta", "Beta", "Gamma", "Alfa"}));
    EXPECT_EQ(Kolumna(lista, 3), (QStringList{"", "", "u1", "b", "", ""}));
}

// Only the copies of this database count: the code exactly, then "#", and no list of files.
// Copies of one date keep the order of their remote names.
TEST_F(KopieDanychTest, KopieTejBazyPoKodzieIKrzyzykuARowneDatyWedlugNazwy) {
    // Near misses of a valid name: no "#", a longer code, a shorter one, lower case, a list of
    // files, and an empty code. They carry the latest date, so one that slipped through would
    // stand at the top and also raise the count above 5.
    for (const char* obca : {"TSS", "TSSX#QQ==", "TS#QQ==", "tss#QQ==", "TSS#QQ==.files", "#QQ=="})
        Umiesc("<x/>", obca, "2024-05-09 10:00:00");
    Umiesc("<x/>", "TSS#" + DoBase64("Zeta"), "2024-05-08 10:00:00");
    // Eta is stored after Zeta but expected before it, so the order of equal dates cannot come
    // from the order of storing. It follows the encoded remote names.
    Umiesc("<x/>", "TSS#" + DoBase64("Eta"), "2024-05-08 10:00:00");
    OtworzPonownie();
    QTreeWidget* lista = okno.ListViewKopie;
    EXPECT_EQ(okno.LabelLiczbaPlikowData->text(), "5");
    EXPECT_EQ(Kolumna(lista, 2), (QStringList{"Eta", "Zeta", "Beta", "Gamma", "Alfa"}));
    EXPECT_EQ(Kolumna(lista, 1), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Kolumna(lista, 4), (QStringList{"2024-05-08 10:00:00", "2024-05-08 10:00:00",
                                              "2024-05-03 10:00:00", "2024-05-02 10:00:00",
                                              "2024-05-01 10:00:00"}));
    // Ascending by date, the two of one date still in the order of their names.
    okno.ListViewKopieColumnClick(4);
    // Turning the direction does not simply reverse the rows: Eta stays before Zeta although the
    // dates now ascend. The sort must leave rows of equal date in name order both ways.
    EXPECT_EQ(Kolumna(lista, 2), (QStringList{"Alfa", "Gamma", "Beta", "Eta", "Zeta"}));
    EXPECT_EQ(lista->selectedItems().size(), 0);
}

// A refresh over a changed account shows exactly what the service holds now, whether it has
// fewer copies than the list had or more, and no row keeps anything of the previous refresh.
TEST_F(KopieDanychTest, OdswiezenieMaTylkoObecneKopie) {
    QTreeWidget* lista = okno.ListViewKopie;
    const QString beta = NazwaZdalnaPlikuDanych("TSS", "Beta", "b");
    const QString delta = NazwaZdalnaPlikuDanych("TSS", "Delta", "");
    // The cases build on one another. The first takes the account from three copies to two by
    // removing Beta and Gamma and adding Delta; the second starts from that state, removes Delta
    // and adds three, which gives four. Reordering them would break the expected rows.
    const struct {
        QStringList usun;
        QStringList dodaj; // "name|remarks|date"
        QStringList nazwy, uwagi, daty, lp;
    } przypadki[]{
        {{beta, "TSS#" + DoBase64("Gamma")},
         {"Delta||2024-05-07 10:00:00"},
         {"Delta", "Alfa"},
         {"", ""},
         {"2024-05-07 10:00:00", "2024-05-01 10:00:00"},
         {"1", "2"}},
        {{delta},
         {"Epsilon|e|2024-05-06 10:00:00", "Zeta|z|2024-05-02 10:00:00",
          "Eta||2024-05-08 10:00:00"},
         {"Eta", "Epsilon", "Zeta", "Alfa"},
         {"", "e", "z", ""},
         {"2024-05-08 10:00:00", "2024-05-06 10:00:00", "2024-05-02 10:00:00",
          "2024-05-01 10:00:00"},
         {"1", "2", "3", "4"}},
    };
    for (const auto& p : przypadki) {
        for (const QString& n : p.usun)
            serwis.elementy.erase(n);
        for (const QString& d : p.dodaj) {
            const QStringList c = d.split(u'|');
            Umiesc("<x/>", NazwaZdalnaPlikuDanych("TSS", c[0], c[1]), c[2]);
        }
        // A row is selected before the refresh so that the checks below mean something: the
        // selection must be gone afterwards, and the restore button disabled with it.
        Zaznacz({0});
        okno.OdswiezKonto(true);
        EXPECT_EQ(Kolumna(lista, 2), p.nazwy);
        EXPECT_EQ(Kolumna(lista, 3), p.uwagi);
        EXPECT_EQ(Kolumna(lista, 4), p.daty);
        EXPECT_EQ(Kolumna(lista, 1), p.lp);
        EXPECT_EQ(lista->selectedItems().size(), 0);
        EXPECT_FALSE(okno.ButtonWczytaj->isEnabled());
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* w = lista->topLevelItem(i);
            // Column 0 shows no text but carries the full remote name under UserRole. It has to
            // match the name and remarks displayed in the same row, or the row would stand for a
            // different copy than it shows.
            EXPECT_EQ(w->data(0, Qt::UserRole).toString(),
                      NazwaZdalnaPlikuDanych("TSS", p.nazwy[i], p.uwagi[i]));
            EXPECT_EQ(w->textAlignment(5), int(Qt::AlignRight | Qt::AlignVCenter));
        }
    }
}

// The window opened again for another session, over an account that lost some items, gained
// others and changed the time of one, holds exactly what the service lists now.
TEST_F(KopieDanychTest, NowaSesjaMaTylkoObecneElementyKonta) {
    // Turns each entry into "name|time|size", so a difference in any of the three makes the lists
    // differ and a failed comparison prints readable text.
    const auto opis = [](const ListaPlikowSerwera& lista) {
        QStringList s;
        for (const auto& [nazwa, info] : lista)
            s << nazwa + u'|' + info.modifytime + u'|' + QString::number(info.size);
        return s;
    };
    // Kept by value, since reopening the window changes the original. Comparing with it later
    // shows that the second session really holds something new.
    const ListaPlikowSerwera pierwsze = okno.ElementyNaSerwerze;
    serwis.elementy.erase(NazwaZdalnaPlikuDanych("TSS", "Beta", "b"));
    serwis.elementy.erase("abc");
    // The new time is the latest in the account, so Gamma must move from the middle to the top:
    // Gamma in June, Omega on 9 May, Alfa on 1 May.
    serwis.elementy["TSS#" + DoBase64("Gamma")].modifytime = "2024-06-01 08:00:00";
    Umiesc("<x/>", NazwaZdalnaPlikuDanych("TSS", "Omega", ""), "2024-05-09 10:00:00");
    Umiesc("<x/>", "0abc");
    OtworzPonownie();
    QStringList oczekiwane;
    // The expected list is built from the service's own items, whose size is the length of the
    // encrypted bytes. The two lists are compared entry by entry, so both containers must run
    // through the names in the same order.
    for (const auto& [nazwa, e] : serwis.elementy)
        oczekiwane << nazwa + u'|' + e.modifytime + u'|' + QString::number(e.zaszyfrowany.size());
    EXPECT_EQ(opis(okno.ElementyNaSerwerze), oczekiwane);
    EXPECT_NE(opis(okno.ElementyNaSerwerze), opis(pierwsze));
    EXPECT_EQ(Kolumna(okno.ListViewKopie, 2), (QStringList{"Gamma", "Omega", "Alfa"}));
}

// Two selected rows allow deleting but not restoring. The restore handler is called directly, past
// the disabled button, so the handler itself must refuse when the selection is not a single copy.
TEST_F(KopieDanychTest, DwaWierszeNieOdtwarzajaAUsuwanieStajePrzyBledzie) {
    Zaznacz({0, 1});
    EXPECT_FALSE(okno.ButtonWczytaj->isEnabled());
    EXPECT_TRUE(okno.ButtonUsun->isEnabled());
    okno.ButtonWczytajClick(); // no question scripted: nothing asked
    EXPECT_FALSE(serwis.akcje.contains("getfile"));

    // The first copy is gone from the service meanwhile: its deletion fails and nothing more
    // is tried.
    serwis.elementy.erase(NazwaZdalnaPlikuDanych("TSS", "Beta", "b"));
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    okno.ButtonUsunClick();
    EXPECT_EQ(interakcja->pytania.last().tekst, "Czy chcesz usunąć wszystkie zaznaczone kopie [2]");
    // One request for two selected copies: the failure on Beta ended the loop before Gamma was
    // tried. The list still has three rows, with Beta among them.
    EXPECT_EQ(serwis.akcje.count("delete_db_file"), 1);
    EXPECT_EQ(Log().last(), "Wystąpił błąd podczas usuwania pliku [Beta b]: Plik nie istnieje!");
    EXPECT_EQ(okno.ListViewKopie->topLevelItemCount(), 3);

    Zaznacz({1, 2});
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    okno.ButtonUsunClick();
    // Two copies were selected, yet the list ends empty. Beta had already gone from the service,
    // and its stale row disappears as well once the deletion succeeds.
    EXPECT_EQ(okno.ListViewKopie->topLevelItemCount(), 0);
    EXPECT_TRUE(Log().contains("Plik zotał usunięty [Gamma]"));
    EXPECT_TRUE(Log().contains("Plik zotał usunięty [Alfa]"));
    EXPECT_EQ(okno.LabelLiczbaPlikowData->text(), "0");
}

TEST_F(KopieDanychTest, PrzerwijKonczyUsuwaniePoBiezacejKopii) {
    Zaznacz({0, 1, 2});
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    // The zero timer cannot fire until events are processed, which happens inside ButtonUsunClick
    // while the first deletion is under way. The stop then takes effect between copies: one is
    // deleted, two stay.
    QTimer::singleShot(0, &okno, [this] { okno.ButtonPrzerwij->click(); });
    okno.ButtonUsunClick();
    EXPECT_EQ(serwis.akcje.count("delete_db_file"), 1);
    EXPECT_EQ(okno.ListViewKopie->topLevelItemCount(), 2);
}

TEST_F(KopieDanychTest, OdtworzenieTylkoDobregoPlikuDanych) {
    // The refused copy has to come first, because a successful restore hides the window and ends
    // its work. Row 1 is Gamma, whose content is just "<x/>"; row 0 is Beta, which starts with
    // kBaza.
    const struct {
        int wiersz;
        bool odtworzono;
    } przypadki[]{{1, false}, {0, true}}; // "Gamma" is not a catalogue
    for (const auto& p : przypadki) {
        Zaznacz({p.wiersz});
        interakcja->odpowiedzi << OdpowiedzTNA::Tak;
        okno.ButtonWczytaj->click();
        EXPECT_EQ(okno.Odtworzono, p.odtworzono);
        if (p.odtworzono) {
            EXPECT_EQ(Odczytaj(okno.PlikTymczasowy).left(kBaza.size()), kBaza);
            EXPECT_FALSE(okno.isVisible());
        } else {
            EXPECT_TRUE(okno.PlikTymczasowy.isEmpty());
            EXPECT_TRUE(Log().last().startsWith(
                "Wystąpił błąd podczas pobierania bazy danych [Gamma]: Uszkodzony plik danych"));
            // A refused download must leave nothing in the Temp folder, besides leaving
            // PlikTymczasowy empty.
            EXPECT_EQ(QDir(Sciezka("Temp")).entryList(QDir::Files), QStringList());
        }
    }
    // The next use deletes the download.
    const QString pobrany = okno.PlikTymczasowy;
    // Starting a session removes the file the previous one downloaded, so whoever restores a copy
    // has to take the file over before the window is used again.
    okno.RozpocznijSesje(2, "TSS", Sciezka("Temp/"), Sciezka("M"), "", false);
    EXPECT_FALSE(QFile::exists(pobrany));
}

// An answer that claims JSON but is none says why the copy did not come, as the account list does.
TEST_F(KopieDanychTest, OdpowiedzUdajacaJsonMowiDlaczego) {
    const QString powod =
        QStringLiteral("Wystąpił błąd podczas pobierania bazy danych [Beta b]: Nie można odczytać "
                       "odpowiedzi serwisu kopii online [127.0.0.1]: to nie jest odpowiedź tego "
                       "serwisu.");
    const QByteArray odmowa = R"({"status":"ERROR","msg":"Limit pobrań."})";
    // The first case is a well-formed refusal and must show the service's own message. The other
    // bodies cannot be read as an answer and share one general reason. All are sent under the same
    // JSON content type, so the header alone does not decide.
    const struct {
        const char* opis;
        QByteArray tresc;
        QString wpis;
    } przypadki[] = {
        {"odmowa serwisu", odmowa,
         QStringLiteral("Wystąpił błąd podczas pobierania bazy danych [Beta b]: Limit pobrań.")},
        {"JSON urwany", odmowa.left(20), powod},
        {"śmieci", "\x89PNG\r\n garbage", powod},
        {"JSON zbyt głęboki", QByteArray(3000, '{') + QByteArray(3000, '}'), powod},
        {"treść skompresowana", qCompress(odmowa), powod},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The handler replaces the headers and body of the answer to "getfile". The body is
        // captured by copy, so the handler does not depend on the loop variable, and each pass
        // overwrites the handler of the one before.
        serwis.awarie["getfile"] = [t = p.tresc](OdpowiedzSerweraTestowego& o) {
            o.naglowki = {{"Content-Type", "application/json; charset=utf-8"}};
            o.tresc = t;
        };
        Zaznacz({0});
        interakcja->odpowiedzi << OdpowiedzTNA::Tak;
        okno.ButtonWczytaj->click();
        EXPECT_FALSE(okno.Odtworzono);
        EXPECT_EQ(Log().last(), p.wpis);
        EXPECT_EQ(QDir(Sciezka("Temp")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

// A copy damaged on the service or on the way may still decrypt: the hash it was sent with
// decides, and nothing of it is kept when that does not agree.
TEST_F(KopieDanychTest, UszkodzonaKopiaNieZastepujePlikuDanych) {
    // Each pass flips one bit in a different place: near the start, in the middle and near the
    // end, which is 10096 - 17 = 10079. The length stays the same, so the size cannot give the
    // damage away.
    const QString nazwa = NazwaZdalnaPlikuDanych("TSS", "Beta", "b");
    const QByteArray dobry = serwis.elementy[nazwa].zaszyfrowany;
    for (const qsizetype przesuniecie : {qsizetype(16), qsizetype(5000), dobry.size() - 17}) {
        SCOPED_TRACE(przesuniecie);
        // The sound bytes are put back first, so a pass tests a single flipped bit and not the sum
        // of the earlier ones. Writing through the index detaches the shared array and leaves
        // dobry unchanged.
        serwis.elementy[nazwa].zaszyfrowany = dobry;
        serwis.elementy[nazwa].zaszyfrowany[przesuniecie] ^= 0x20;
        // The refresh drops the selection, so the row has to be selected after it, not before.
        okno.OdswiezKonto(true);
        Zaznacz({0});
        interakcja->odpowiedzi << OdpowiedzTNA::Tak;
        okno.ButtonWczytaj->click();
        EXPECT_FALSE(okno.Odtworzono);
        EXPECT_TRUE(okno.PlikTymczasowy.isEmpty());
        EXPECT_EQ(Log().last(),
                  QStringLiteral("Wystąpił błąd podczas pobierania bazy danych "
                                 "[Beta b]: Plik pobrany z serwera jest uszkodzony!"));
        EXPECT_EQ(QDir(Sciezka("Temp")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

// A long restore can be stopped with the window's stop button while it downloads.
TEST_F(KopieDanychTest, PrzerwijZatrzymujePobieranieKopii) {
    serwis.awarie["getfile"] = [](OdpowiedzSerweraTestowego& o) {
        // Minutes of download, stopped after a moment.
        o.liczbaKawalkow = 1000;
        // 1000 pieces with 200 ms between them take about 200 seconds. The limit of 120 seconds
        // checked below can therefore be met only if the download was really cut short.
        o.odstepKawalkowMs = 200;
    };
    Zaznacz({0});
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    bool stopWidoczny = false;
    // The timer fires while click() further down is still running the download, so the window must
    // process events during it. Visibility is noted at that moment, because by the time click()
    // returns the button may be hidden again.
    QTimer::singleShot(300, &okno, [this, &stopWidoczny] {
        stopWidoczny = okno.ButtonPrzerwij->isVisible();
        okno.ButtonPrzerwij->click();
    });
    QElapsedTimer czas;
    czas.start();
    okno.ButtonWczytaj->click();
    EXPECT_LT(czas.elapsed(), 120000);
    EXPECT_TRUE(stopWidoczny);
    EXPECT_FALSE(okno.Odtworzono);
    EXPECT_EQ(Log().last(), QStringLiteral("Wystąpił błąd podczas pobierania bazy danych [Beta b]: "
                                           "Przerwano na żądanie użytkownika."));
    EXPECT_EQ(QDir(Sciezka("Temp")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Without a hash there is nothing to compare the download with, so a second question follows the
// usual one. Its answer is the index of a button: 1 refuses and 0 agrees.
TEST_F(KopieDanychTest, KopiaBezSumyKontrolnejTylkoZaZgoda) {
    const QString nazwa = NazwaZdalnaPlikuDanych("TSS", "Beta", "b");
    serwis.elementy[nazwa].filehash.clear();
    okno.OdswiezKonto(true);
    Zaznacz({0});
    // Counted after the refresh, so that its requests are not included. An equal count later shows
    // that refusing sends nothing at all to the service, not even a request for something other
    // than the file.
    const qsizetype zapytan = serwis.akcje.size();
    // "Nie": nothing is fetched.
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    interakcja->wyboryPrzyciskow << 1;
    okno.ButtonWczytaj->click();
    EXPECT_FALSE(okno.Odtworzono);
    EXPECT_EQ(serwis.akcje.size(), zapytan);
    ASSERT_EQ(interakcja->pytania.size(), 2);
    EXPECT_TRUE(interakcja->pytania.last().tekst.contains("nie można sprawdzić"));
    // "Tak": restored as before.
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    interakcja->wyboryPrzyciskow << 0;
    okno.ButtonWczytaj->click();
    EXPECT_TRUE(okno.Odtworzono);
    EXPECT_EQ(Odczytaj(okno.PlikTymczasowy).left(kBaza.size()), kBaza);
}

// Without its service the window says so, not that the account is wrong.
TEST_F(KopieDanychTest, BezUslugiMowiOBrakuPolaczenia) {
    okno.close();
    serwis.serwer.odpowiadaj = [](const OdebraneZadanieHttp&) {
        return OdpowiedzSerweraTestowego{.zamknijBezOdpowiedzi = true};
    };
    const QString brak = QStringLiteral("Nie można połączyć się z serwisem kopii online "
                                        "[127.0.0.1]. Sprawdź połączenie z internetem i spróbuj "
                                        "ponownie.");
    // The window is opened twice to make sure that the failure is told again each time, and not
    // remembered as already told.
    for (int otwarcie = 0; otwarcie < 2; ++otwarcie) {
        SCOPED_TRACE(otwarcie);
        interakcja->komunikaty.clear();
        okno.RozpocznijSesje(TBackupOnlineForm::TrybOdtworzMultimedia, "TSS", Sciezka("Temp/"),
                             Sciezka("M"), "", false);
        okno.show();
        // Lets work that show() left in the event queue finish before the messages are compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(interakcja->komunikaty, QStringList{brak});
        interakcja->komunikaty.clear();
        okno.ButtonOdtworzPliki->setEnabled(true);
        okno.OdtworzPliki(); // told once, by the refresh
        EXPECT_EQ(interakcja->komunikaty, QStringList{brak});
        okno.close();
    }
}

// Fixture for restoring media files. It starts the session but does not show the window, because
// the tests first queue their files; they also close the window themselves. The "Multimedia"
// folder is not created here, and the text passed after it is what the user is told when that
// folder is missing.
class MultimediaTest : public OknoKopiiTest {
protected:
    void SetUp() override {
        OknoKopiiTest::SetUp();
        UstawKonto();
        okno.RozpocznijSesje(TBackupOnlineForm::TrybOdtworzMultimedia, "TSS", Sciezka("Temp/"),
                             Sciezka("Multimedia"), "Brak folderu na pliki multimedialne: x",
                             false);
    }
};

// Of five files two are queued: the one whose content no longer matches its hash and the one
// missing from disk. A file equal to its hash, one without a hash and an ftp address are left out.
TEST_F(MultimediaTest, KolejkaPlikowZmienionychIBrakujacych) {
    const QString rowny = Zapisz("rowny.jpg", "ten sam");
    const QString zmieniony = Zapisz("zmieniony.jpg", "zmieniony");
    okno.DodajPlikDoOdtworzenia(1, nullptr, rowny, "Zdjęcie ID: a", Sha("ten sam"));
    okno.DodajPlikDoOdtworzenia(1, nullptr, zmieniony, "Zdjęcie ID: b", Sha("pierwotny"));
    okno.DodajPlikDoOdtworzenia(1, nullptr, Sciezka("brak.jpg"), "Zdjęcie ID: c", Sha("brak"));
    okno.DodajPlikDoOdtworzenia(1, nullptr, Sciezka("bez.jpg"), "Zdjęcie ID: d", "");
    okno.DodajPlikDoOdtworzenia(1, nullptr, "ftp://x/y.jpg", "Dokument ID: e", Sha("x"));
    ASSERT_EQ(okno.LiczbaPlikowMultimedialnych(), 2);
    Umiesc("pierwotny");
    okno.show();
    EXPECT_EQ(Kolumna(okno.ListViewPlikiDoOdtworzenia, 1),
              (QStringList{"do pobrania", "brak kopii na serwerze"}));
    int koniec = 0;
    // Counts event 1, which must come once for the whole run and not once per file. The log also
    // ends with success although one queued file has no copy on the service.
    okno.UstawPowiadomienie([&](int zdarzenie, int, TPlikM*, const QString&) {
        koniec += zdarzenie == 1;
        return 1;
    });
    Zrzut(okno, "multimedia_przed");
    okno.ButtonOdtworzPliki->click();
    EXPECT_EQ(Odczytaj(zmieniony), "pierwotny");
    EXPECT_EQ(koniec, 1);
    EXPECT_EQ(Log().last(), "Operacja została zakończona poprawnie");
    EXPECT_TRUE(Log().contains("   -> Status: Brak kopii pliku na serwerze"));
    okno.close();
}

TEST_F(MultimediaTest, ZapisDoFolderuZastepczegoPowiadamiaONowejSciezce) {
    ASSERT_TRUE(QDir().mkpath(Sciezka("Multimedia")));
    // The name foto.jpg is already taken in the substitute folder by other content, so the
    // restored file must become foto_1.jpg and not overwrite it. Event 2 passes that new path on.
    Zapisz("Multimedia/foto.jpg", "inna treść");
    Zapisz("plik", "zwykły plik zamiast folderu");
    const QString cel = Sciezka("plik/podfolder/foto.jpg"); // its folder cannot be made
    okno.DodajPlikDoOdtworzenia(1, nullptr, cel, "Zdjęcie ID: a", Umiesc("zdjęcie"));
    okno.show();
    QString zapisanyJako;
    okno.UstawPowiadomienie([&](int zdarzenie, int, TPlikM*, const QString& sciezka) {
        if (zdarzenie == 2)
            zapisanyJako = sciezka;
        return 1;
    });
    okno.CheckBoxImportujDoDomyslnegoFolderu->setChecked(true);
    okno.OdtworzPliki();
    EXPECT_EQ(zapisanyJako, Sciezka("Multimedia/foto_1.jpg"));
    EXPECT_EQ(Odczytaj(zapisanyJako), "zdjęcie");

    // Without the box the failure is logged, no box shown.
    okno.RozpocznijSesje(3, "TSS", Sciezka("Temp/"), Sciezka("Multimedia"), "", false);
    // A new session starts with an empty queue, so the file is added again. Its copy is still on
    // the service and cel still does not exist, since the first run wrote elsewhere.
    okno.DodajPlikDoOdtworzenia(1, nullptr, cel, "Zdjęcie ID: a", Sha("zdjęcie"));
    okno.CheckBoxImportujDoDomyslnegoFolderu->setChecked(false);
    okno.OdtworzPliki();
    EXPECT_TRUE(Log().contains("!!!!!   -> Status: Plik został pobrany ale nie można było go "
                               "zapisać jako: " +
                               cel))
        << Log().join('\n').toStdString();
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
    okno.close();
}

// Checks two reasons to stop. With the box set and no media folder, nothing is requested. With a
// wrong password the run gives up after the third failure in a row, so of f0.jpg to f4.jpg the
// last two are never requested.
TEST_F(MultimediaTest, BrakFolderuIZleHasloZatrzymujaPoTrzech) {
    for (int i = 0; i < 5; ++i)
        okno.DodajPlikDoOdtworzenia(1, nullptr, Sciezka(QString("f%1.jpg").arg(i)), "",
                                    Umiesc(QByteArray::number(i)));
    okno.show();
    okno.CheckBoxImportujDoDomyslnegoFolderu->setChecked(true);
    okno.OdtworzPliki();
    EXPECT_EQ(interakcja->komunikaty, QStringList{"Brak folderu na pliki multimedialne: x"});
    EXPECT_FALSE(serwis.akcje.contains("getfile"));

    okno.CheckBoxImportujDoDomyslnegoFolderu->setChecked(false);
    okno.Haslo = "złe hasło";
    okno.OdtworzPliki();
    EXPECT_EQ(serwis.akcje.count("getfile"), 3);
    EXPECT_EQ(Log().filter(KomunikatHaslaLubUszkodzenia).size(), 3);
    EXPECT_EQ(Log().last(), "Wystąpił błąd podczas wykonywania operacji.");
    okno.close();
}

// The stored item belongs to no copy's list of files, so the cleaning removes it and the account
// ends up empty.
TEST_F(MultimediaTest, PorzadkowanieKontaPokazujeOdpowiedz) {
    Umiesc("nieużywany");
    okno.show();
    okno.ButtonPorzadkujClick();
    EXPECT_EQ(interakcja->komunikaty, QStringList{"Usunięto nieużywane pliki."});
    EXPECT_TRUE(serwis.elementy.empty());
    okno.close();
}
