// Photos and documents in the entry editor, and the document record dialog.
#include "TestEdytora.h"
#include "editing/TFormEdycjaPliku.h"
#include "model/Multimedia.h"
#include "platform/PlikIni.h"
#include "platform/Skroty.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

// Drives the entry editor through its buttons and lists, with scripted answers standing in for
// file dialogs, questions and messages, and checks what reaches the entry. Photos are changed in
// the form's KopiaZdjec and documents in the rows of a tree widget; the entry stays as it was
// until ZapiszDane carries both over. Answers are taken in the order they were queued, so a test
// has to queue them before the click that uses them. The last fixture runs the record dialog
// alone, to check its input rules without the editor around it.
class EdytorPliki : public TestEdytora {
protected:
    // Asks forma on each call, so it stays right after a test has put a new editor in forma.
    QTreeWidget* Lista() const { return forma->ListViewPlikiDodatkowe; }
    QString Kolumna(int wiersz, int kolumna) const {
        QTreeWidgetItem* pozycja = Lista()->topLevelItem(wiersz);
        // topLevelItem gives null for a row that is not there. The marker text then makes a
        // comparison fail readably instead of crashing, and cannot be mistaken for an empty cell.
        return pozycja ? pozycja->text(kolumna) : QStringLiteral("<brak wiersza>");
    }
    // The kinds from top to bottom: L is a file in the media folder, R a file linked where it
    // lies, W a web address. A row added since the last save has N in front, so a new copy reads
    // NL until ZapiszDane turns it into L.
    QStringList Typy() const {
        QStringList typy;
        for (int i = 0; i < Lista()->topLevelItemCount(); ++i)
            typy << Kolumna(i, TFormDMonety::KolumnaTyp);
        return typy;
    }
    // Row order matters here: the tests for moving and removing compare the whole list, so a row
    // in the wrong place fails as surely as a missing one.
    QStringList Nazwy() const {
        QStringList nazwy;
        for (int i = 0; i < Lista()->topLevelItemCount(); ++i)
            nazwy << Kolumna(i, TFormDMonety::KolumnaNazwa);
        return nazwy;
    }
    // Takes the vector as an argument because photos are compared in the form's working copy, not
    // in the entry or the list widget.
    QStringList NazwyZdjec(const std::vector<TPlikM>& zdjecia) const {
        QStringList nazwy;
        for (const TPlikM& z : zdjecia)
            nazwy << z.Nazwa;
        return nazwy;
    }
    // The edit, open, move and remove buttons act on the current row, so this stands in for the
    // user's click on it.
    void ZaznaczWiersz(int wiersz) { Lista()->setCurrentItem(Lista()->topLevelItem(wiersz)); }
    // Fills the record dialog and presses one of its buttons.
    void WypelnijDialog(const QString& nazwa, const QString& adres, bool wydruk,
                        const QString& przycisk = QStringLiteral("BitBtn1")) {
        // Only queues the handler; it runs when the dialog opens, after this helper has returned.
        // That is why the lambda captures by value, and why the call has to come before the click
        // that opens the dialog.
        dialogi->Dodaj(QStringLiteral("TFormEdycjaPliku"), [=](QDialog& d) {
            // A null string leaves the field as the dialog filled it, so QString() means "do not
            // touch". An empty string that is not null would clear the field.
            if (!nazwa.isNull())
                Kontrolka<QLineEdit>(d, QStringLiteral("AdvEditNazwa"))->setText(nazwa);
            if (!adres.isNull())
                Kontrolka<QLineEdit>(d, QStringLiteral("AdvEditDokument"))->setText(adres);
            // Unlike the two texts, the flag has no "do not touch" value: it is set on each call,
            // also when a row that already has one is edited.
            Kontrolka<QCheckBox>(d, QStringLiteral("CheckBoxWydruk"))->setChecked(wydruk);
            Kliknij(d, przycisk);
            // Read after the click, so the caller gets the code the pressed button left in the
            // dialog.
            return d.result();
        });
    }
};

// One list of photos goes through adding, moving, removing and saving. Each stage starts from the
// order the one before it left, so a step put in between shifts the indexes checked further down.
TEST_F(EdytorPliki, PhotosAreCopiedOrLinkedOrderedAndRemovedOnTheWorkingCopy) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code);
    Otworz(o);
    // The dot inside the name is deliberate: only the last suffix may be cut off, so the photo is
    // to be called "czerwony.kwadrat" and not "czerwony".
    const QString czerwony = Obraz(QStringLiteral("czerwony.kwadrat.png"));
    const QString zielony = Obraz(QStringLiteral("zielony.jpg"), Qt::green);
    const QString niebieski = Obraz(QStringLiteral("niebieski.png"), Qt::blue);

    // One inner list for each file dialog, in the order of the clicks: two files to copy, one to
    // link, and an empty list for a cancelled dialog. That makes 2 + 1 + 0 = 3 photos.
    interakcja->listyPlikow = {{czerwony, zielony}, {niebieski}, {}};
    forma->BitBtnDodaj->click();
    forma->BitBtnDodajSkrot->click();
    forma->BitBtnDodaj->click(); // cancelled: nothing
    EXPECT_EQ(interakcja->oknaPlikow.first().filtr,
              QStringLiteral("All (*.jpg *.jpeg *.bmp *.png *.gif);;JPEG Image File (*.jpg "
                             "*.jpeg);;Bitmaps (*.bmp);;PNG (*.png);;GIF (*.gif)"));
    // An ASSERT, because the lines below index up to element 2 and would read past the end of a
    // shorter vector.
    ASSERT_EQ(forma->KopiaZdjec.size(), 3u);
    EXPECT_TRUE(forma->CzyZmiany());
    // A reference into the vector that is read again after the save. Adding a photo in between
    // could move the elements and leave it dangling; the steps below only exchange places 1 and 2
    // and remove the one at 1.
    const TPlikM& kopia = forma->KopiaZdjec[0];
    EXPECT_EQ(kopia.Nazwa, QStringLiteral("czerwony.kwadrat"));
    // The stored path only marks the file as lying in the media folder; PelnaSciezkaPliku turns it
    // into the path on disk, which is what the next check needs.
    EXPECT_TRUE(CzyPlikWMultimediach(kopia.Sciezka));
    EXPECT_TRUE(QFileInfo(PelnaSciezkaPliku(kopia, true)).isFile());
    // A copied photo has its file and its hash as soon as it is added, before any save. Documents
    // differ: their rows wait for ZapiszDane.
    EXPECT_FALSE(kopia.Skrot.isEmpty());
    EXPECT_EQ(kopia.Wydruk, QStringLiteral("1"));
    EXPECT_EQ(forma->KopiaZdjec[2].Sciezka, niebieski); // linked where it lies
    EXPECT_EQ(forma->ListView1->count(), 3);
    EXPECT_EQ(forma->WybraneZdjecie(), 2); // the last added is selected
    EXPECT_TRUE(o->Zdjecia.empty());       // the entry changes only on save

    // Moving: the last one down does nothing; up exchanges the files, each place keeps its
    // print flag.
    forma->KopiaZdjec[1].Wydruk.clear();
    EXPECT_FALSE(forma->SpeedButtonDol->isEnabled());
    // Called directly because click() on a disabled button does nothing, so only this way is the
    // handler's own check of the last place reached.
    forma->SpeedButtonDolClick();
    EXPECT_EQ(NazwyZdjec(forma->KopiaZdjec),
              (QStringList{QStringLiteral("czerwony.kwadrat"), QStringLiteral("zielony"),
                           QStringLiteral("niebieski")}));
    // Acts on the selected photo, still the last one added: "niebieski" goes from place 2 to place
    // 1.
    forma->SpeedButtonGora->click();
    EXPECT_EQ(NazwyZdjec(forma->KopiaZdjec),
              (QStringList{QStringLiteral("czerwony.kwadrat"), QStringLiteral("niebieski"),
                           QStringLiteral("zielony")}));
    EXPECT_EQ(forma->KopiaZdjec[1].Sciezka, niebieski);
    EXPECT_EQ(forma->KopiaZdjec[1].Wydruk, QString());
    EXPECT_EQ(forma->KopiaZdjec[2].Wydruk, QStringLiteral("1"));
    // The selection follows the moved photo from 2 to 1, so pressing the button again would move
    // the same photo on.
    EXPECT_EQ(forma->WybraneZdjecie(), 1);
    forma->ListView1->setCurrentRow(0);
    EXPECT_FALSE(forma->SpeedButtonGora->isEnabled());
    forma->SpeedButtonGoraClick();
    EXPECT_EQ(forma->KopiaZdjec[0].Nazwa, QStringLiteral("czerwony.kwadrat"));

    // Removing asks; "NIE" keeps the photo, "TAK" removes the record (never the file) and
    // selects the one before it, the first when the first went.
    OdpowiedzNaPytanie(false);
    OdpowiedzNaPytanie(true);
    // Place 1 holds "niebieski", the linked photo, so the later check that its file still exists
    // concerns the user's own file and not a copy.
    forma->ListView1->setCurrentRow(1);
    forma->BitBtnUsun->click();
    EXPECT_EQ(forma->KopiaZdjec.size(), 3u);
    forma->BitBtnUsun->click();
    EXPECT_EQ(NazwyZdjec(forma->KopiaZdjec),
              (QStringList{QStringLiteral("czerwony.kwadrat"), QStringLiteral("zielony")}));
    EXPECT_EQ(forma->WybraneZdjecie(), 0);
    // The linked file lies outside the media folder and belongs to the user; dropping the record
    // must leave it on disk.
    EXPECT_TRUE(QFileInfo::exists(niebieski));
    EXPECT_EQ(dialogi->tytuly.value(0), QStringLiteral("Ostrzeżenie"));

    // Up to here the entry had no photos at all; the save is what puts the two remaining ones into
    // it.
    forma->ZapiszDane();
    ASSERT_EQ(o->Zdjecia.size(), 2u);
    EXPECT_EQ(o->Zdjecia[0].Sciezka, kopia.Sciezka);
    // Value 6 is shown as the number of photos, so it becomes "2" with the save.
    EXPECT_EQ(o->WartoscWyswietlana(6), QStringLiteral("2"));
}

TEST_F(EdytorPliki, RemovingTheOnlyPhotoLeavesAnEmptyList) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code);
    // Put into the entry before the editor opens, so the photo is loaded and not added. A loaded
    // list starts without a selection, whereas adding selects the new photo.
    o->Zdjecia.push_back(TPlikM{Obraz(QStringLiteral("a.png")), QStringLiteral("a"),
                                QStringLiteral("1"), QString()});
    Otworz(o);
    EXPECT_EQ(forma->ListView1->count(), 1);
    EXPECT_FALSE(forma->BitBtnUsun->isEnabled()); // nothing selected yet
    // The button is disabled at this point, so only a direct call reaches the handler's check for
    // a missing selection. No answer is queued yet, and none should be needed.
    forma->BitBtnUsunClick();                     // does nothing without a selection
    forma->ListView1->setCurrentRow(0);
    EXPECT_TRUE(forma->BitBtnUsun->isEnabled());
    OdpowiedzNaPytanie(true);
    forma->BitBtnUsun->click();
    EXPECT_EQ(forma->ListView1->count(), 0);
    EXPECT_FALSE(forma->BitBtnUsun->isEnabled());
    // With the last photo gone there is no selection to act on, so enlarging is switched off
    // together with removing.
    EXPECT_FALSE(forma->BitBtnPowieksz->isEnabled());

    // Closing without saving leaves the entry's photos as they were.
    interakcja->odpowiedzi = {OdpowiedzTNA::Nie};
    forma->BitBtn7->click();
    EXPECT_EQ(o->Zdjecia.size(), 1u);
}

TEST_F(EdytorPliki, FromThreePhotosOnTheTilesLeaveRoomForTheScrollBar) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code);
    Otworz(o);
    QListWidget* lista = forma->ListView1;
    // Taken from the list's own style, so the expected difference in width holds whichever style
    // the tests run under.
    const int pasek = lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lista);
    const TPlikM zdjecie{Obraz(QStringLiteral("a.png")), QStringLiteral("a"), QStringLiteral("1"),
                         QString()};
    QList<QSize> kafelki;
    for (int liczba = 1; liczba <= 4; ++liczba) {
        // Writes straight into the working copy, past the buttons. The form cannot notice that, so
        // OdswiezPliki has to follow before the tiles are measured. One photo repeated is enough,
        // as only the count matters.
        forma->KopiaZdjec.assign(static_cast<size_t>(liczba), zdjecie);
        forma->OdswiezPliki(-1, false, true);
        // The first tile is the measure for its round: the others are compared with it, and the
        // sizes of different rounds with each other afterwards. Index n therefore belongs to n + 1
        // photos.
        kafelki << lista->item(0)->sizeHint();
        for (int i = 1; i < liczba; ++i)
            EXPECT_EQ(lista->item(i)->sizeHint(), kafelki.last()) << liczba;
        // The grid step is 4 pixels more than the tile both ways, which leaves a gap between
        // neighbours.
        EXPECT_EQ(lista->gridSize(), kafelki.last() + QSize(4, 4)) << liczba;
    }
    // One column of tiles as wide as the list less a margin, two in its height.
    EXPECT_EQ(kafelki[0].width(), lista->width() - 2 * lista->frameWidth() - 10);
    // Whole-number division: a list 401 high gives 200 - 20 = 180, so two tiles with their gaps
    // fit in its height.
    EXPECT_EQ(kafelki[0].height(), lista->height() / 2 - 20);
    EXPECT_EQ(kafelki[1], kafelki[0]);
    // Two photos fit without scrolling, so the width first changes at the third, by exactly one
    // scroll bar, and stays the same for the fourth.
    EXPECT_EQ(kafelki[2], kafelki[0] - QSize(pasek, 0));
    EXPECT_EQ(kafelki[3], kafelki[2]);
}

TEST_F(EdytorPliki, APhotoThatCannotBeCopiedIsReportedAndNotAttached) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code);
    Otworz(o);
    const QString pierwszy = Obraz(QStringLiteral("pierwszy.png"));
    const QString drugi = Obraz(QStringLiteral("drugi.png"), Qt::green);
    const QString trzeci = Obraz(QStringLiteral("trzeci.png"), Qt::blue);
    // The first copy succeeds while the media folder is still usable, so there is a photo and a
    // selection that the failure could disturb.
    interakcja->listyPlikow = {{pierwszy}};
    forma->BitBtnDodaj->click();

    // The media folder cannot be made: a file stands where its parent should be.
    const QString przeszkoda = Plik(QStringLiteral("przeszkoda"));
    // A folder cannot be created beneath a regular file, so this makes copying fail on any system
    // and for any user, without playing with access rights.
    gFolderMultimedia = przeszkoda + QStringLiteral("/Multimedia/");
    interakcja->listyPlikow = {{drugi, trzeci}};
    forma->BitBtnDodaj->click();
    // Two files were chosen and neither could be copied, yet the user gets a single message, which
    // has to name the first of them.
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(interakcja->komunikaty.first().contains(drugi));
    EXPECT_TRUE(interakcja->komunikaty.first().contains(QStringLiteral("nie zostało dodane")));
    ASSERT_EQ(forma->KopiaZdjec.size(), 1u);
    EXPECT_EQ(forma->KopiaZdjec[0].Nazwa, QStringLiteral("pierwszy"));
    // The selection stays on the photo that was there before; a failed addition must not move it
    // to a place that does not exist.
    EXPECT_EQ(forma->WybraneZdjecie(), 0);
}

TEST_F(EdytorPliki, DocumentsAreListedWithTheirKindAndSavedAsRecords) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code);
    // The record keeps "#{A1}.pdf", where "#" stands for the media folder, so the file has to lie
    // at that folder's path followed by "{A1}.pdf".
    const QString wMagazynie = gFolderMultimedia + QStringLiteral("{A1}.pdf");
    // QFile::copy creates no folders, so this relies on the media folder being there already.
    QFile(Plik(QStringLiteral("magazyn.pdf"))).copy(wMagazynie);
    // A stored file, a web address and a path with no file behind it. The hashes "abc", "def" and
    // "123" match nothing: the save has to replace the first and empty the other two.
    o->Dokumenty = {
        TPlikM{QStringLiteral("#{A1}.pdf"), QStringLiteral("Faktura"), QStringLiteral("1"),
               QStringLiteral("abc")},
        TPlikM{QStringLiteral("https://example.com/opis"), QStringLiteral("Opis"), QString(),
               QStringLiteral("def")},
        TPlikM{katalog.filePath(QStringLiteral("brak.pdf")), QStringLiteral("Zgubiony"),
               QStringLiteral("1"), QStringLiteral("123")},
    };
    Otworz(o);
    // The kind comes from the form of the path and not from whether the file exists: the missing
    // document is still an R.
    EXPECT_EQ(Typy(), (QStringList{QStringLiteral("L"), QStringLiteral("W"), QStringLiteral("R")}));
    EXPECT_EQ(Kolumna(0, TFormDMonety::KolumnaWydruk), QStringLiteral("+"));
    EXPECT_EQ(Kolumna(1, TFormDMonety::KolumnaWydruk), QString());
    EXPECT_EQ(Kolumna(0, TFormDMonety::KolumnaSciezka), QStringLiteral("#{A1}.pdf"));
    // The list holds both forms of the path: the stored one, which goes back into the record, and
    // this full one, which can be opened.
    EXPECT_EQ(Kolumna(0, TFormDMonety::KolumnaPelnaSciezka), wMagazynie);
    // The tab is looked up through its page, so the check survives a change in the order of the
    // tabs. The number in brackets is the count of rows.
    EXPECT_EQ(forma->PageControl1->tabText(forma->PageControl1->indexOf(forma->TabSheetDokumenty)),
              QStringLiteral("Dokumenty/ Strony WWW (3)"));
    // A missing file is shown in red, the others in the usual colour.
    EXPECT_EQ(Lista()->topLevelItem(2)->foreground(TFormDMonety::KolumnaNazwa).color(), Qt::red);
    // Qt::NoBrush means the cell has no colour of its own and is drawn in the view's normal text
    // colour; comparing with a fixed colour would depend on the palette.
    EXPECT_EQ(Lista()->topLevelItem(0)->foreground(TFormDMonety::KolumnaNazwa).style(),
              Qt::NoBrush);
    EXPECT_EQ(Lista()->topLevelItem(1)->foreground(TFormDMonety::KolumnaNazwa).style(),
              Qt::NoBrush);
    EXPECT_FALSE(forma->ButtonEdytuj->isEnabled());

    // New rows: a copy, a link and a web address.
    const QString kopia = Plik(QStringLiteral("umowa.kupna.odt"), "umowa");
    const QString skrot = Plik(QStringLiteral("certyfikat.pdf"), "certyfikat");
    // Two lists for two dialogs: the first click copies, the second links. The web address asks
    // for no file and takes its input from the record dialog instead.
    interakcja->listyPlikow = {{kopia}, {skrot}};
    forma->ButtonDodajKopiuj->click();
    EXPECT_EQ(Typy().last(), QStringLiteral("NL"));
    EXPECT_EQ(Kolumna(3, TFormDMonety::KolumnaNazwa), QStringLiteral("umowa.kupna"));
    EXPECT_EQ(Kolumna(3, TFormDMonety::KolumnaWydruk), QStringLiteral("+"));
    // The new row becomes the current one, and that is what switches the edit button on.
    EXPECT_EQ(Lista()->currentItem(), Lista()->topLevelItem(3));
    EXPECT_TRUE(forma->ButtonEdytuj->isEnabled());
    forma->ButtonDodajSkrot->click();
    EXPECT_EQ(interakcja->oknaPlikow.last().filtr, QStringLiteral("Wszystkie pliki (*)"));
    // The scheme is typed in capitals on purpose: it is accepted whatever its case, and the
    // address is kept as typed. With the print flag off, the row's print column stays empty.
    WypelnijDialog(QStringLiteral("Katalog"), QStringLiteral("HTTPS://katalog.example"), false);
    forma->Button4->click();
    EXPECT_EQ(Typy(),
              (QStringList{QStringLiteral("L"), QStringLiteral("W"), QStringLiteral("R"),
                           QStringLiteral("NL"), QStringLiteral("NR"), QStringLiteral("NW")}));
    EXPECT_EQ(Kolumna(5, TFormDMonety::KolumnaWydruk), QString());
    EXPECT_EQ(Kolumna(5, TFormDMonety::KolumnaPelnaSciezka),
              QStringLiteral("HTTPS://katalog.example"));
    EXPECT_TRUE(forma->CzyZmiany());
    EXPECT_TRUE(o->Dokumenty.size() == 3u); // the entry changes only on save

    forma->ZapiszDane();
    ASSERT_EQ(o->Dokumenty.size(), 6u);
    // Every hash is read from the file as it is now; an address and a missing file have none.
    EXPECT_EQ(o->Dokumenty[0].Skrot, Sha256Pliku(wMagazynie));
    EXPECT_EQ(o->Dokumenty[1].Skrot, QString());
    EXPECT_EQ(o->Dokumenty[2].Skrot, QString());
    EXPECT_EQ(o->Dokumenty[1].Wydruk, QString());
    // Only the hash is dropped for a missing file. Its name and print flag are the user's data and
    // have to survive the save.
    EXPECT_EQ(o->Dokumenty[2].Wydruk, QStringLiteral("1"));
    // A reference into the entry's own vector, good only until the next save or other change to
    // that vector.
    const TPlikM& skopiowany = o->Dokumenty[3];
    EXPECT_TRUE(CzyPlikWMultimediach(skopiowany.Sciezka));
    // The copy gets another name in the media folder but keeps its extension, by which the system
    // picks the program to open it.
    EXPECT_TRUE(skopiowany.Sciezka.endsWith(QStringLiteral(".odt")));
    EXPECT_TRUE(QFileInfo(PelnaSciezkaPliku(skopiowany, true)).isFile());
    EXPECT_EQ(skopiowany.Nazwa, QStringLiteral("umowa.kupna"));
    EXPECT_EQ(skopiowany.Wydruk, QStringLiteral("1"));
    EXPECT_FALSE(skopiowany.Skrot.isEmpty());
    // A linked document keeps the user's own path; nothing is copied for it.
    EXPECT_EQ(o->Dokumenty[4].Sciezka, skrot);
    EXPECT_EQ(o->Dokumenty[4].Skrot, Sha256Pliku(skrot));
    EXPECT_EQ(o->Dokumenty[5].Sciezka, QStringLiteral("HTTPS://katalog.example"));
    EXPECT_EQ(o->Dokumenty[5].Skrot, QString());
    EXPECT_EQ(o->Dokumenty[5].Nazwa, QStringLiteral("Katalog"));
    // After the save the rows show their final kinds.
    EXPECT_EQ(Typy(), (QStringList{QStringLiteral("L"), QStringLiteral("W"), QStringLiteral("R"),
                                   QStringLiteral("L"), QStringLiteral("R"), QStringLiteral("W")}));
    // Value 7 does for documents what value 6 does for photos: it shows their count.
    EXPECT_EQ(o->WartoscWyswietlana(7), QStringLiteral("6"));
}

TEST_F(EdytorPliki, ALinkedFileChangedOnDiskGetsItsNewHashOnSave) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code);
    const QString plik = Plik(QStringLiteral("instrukcja.pdf"), "wersja 1");
    Otworz(o);
    interakcja->listyPlikow = {{plik}};
    forma->ButtonDodajSkrot->click();
    forma->ZapiszDane();
    ASSERT_EQ(o->Dokumenty.size(), 1u);
    // A copy of the string and not a reference, because the second save may replace the records.
    const QString pierwszy = o->Dokumenty[0].Skrot;
    EXPECT_EQ(pierwszy, Sha256Pliku(plik));

    // Writes other content under the same name, so the linked path stays valid while the hash in
    // the record goes out of date.
    Plik(QStringLiteral("instrukcja.pdf"), "wersja 2 po poprawkach");
    // The document's row is not touched; only the entry's name is edited. The save still has to
    // read the file again, or the old hash would stay in the record.
    K<QLineEdit>(1)->setText(QStringLiteral("Instrukcja"));
    forma->ZapiszDane();
    ASSERT_EQ(o->Dokumenty.size(), 1u);
    EXPECT_EQ(o->Dokumenty[0].Sciezka, plik);
    EXPECT_EQ(o->Dokumenty[0].Skrot, Sha256Pliku(plik));
    // Guards the check above it: if both versions hashed alike, a save that kept the old value
    // would pass unseen.
    EXPECT_NE(o->Dokumenty[0].Skrot, pierwszy);
}

TEST_F(EdytorPliki, ADocumentThatCannotBeCopiedStopsTheSave) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code, QStringLiteral("Przed"));
    Otworz(o);
    const QString plik = Plik(QStringLiteral("skan.pdf"));
    interakcja->listyPlikow = {{plik}};
    forma->ButtonDodajKopiuj->click();
    // A second change, to a plain value, shows whether the failed save is dropped as a whole or
    // half written.
    K<QLineEdit>(1)->setText(QStringLiteral("Po"));
    // A document is copied only by the save, so removing its source after the row was added makes
    // exactly that copying fail.
    QFile::remove(plik);
    forma->ZapiszDane();
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(interakcja->komunikaty.first().contains(plik));
    EXPECT_TRUE(interakcja->komunikaty.first().contains(QStringLiteral("nie zostały zapisane")));
    EXPECT_TRUE(forma->CzyZmiany());
    // The name was edited before the save and could have been written, yet the entry keeps the old
    // one: one failed document holds back all the changes.
    EXPECT_EQ(o->WartoscSurowa(1), QStringLiteral("Przed"));
    EXPECT_TRUE(o->Dokumenty.empty());
    // The row stays and is still marked as new, so the user can remove it or save again once the
    // file is back.
    EXPECT_EQ(Typy(), QStringList{QStringLiteral("NL")});
    // Nothing may be left behind in the media folder, since no record would ever point to it.
    EXPECT_EQ(QDir(gFolderMultimedia).entryList(QDir::Files), QStringList());
}

TEST_F(EdytorPliki, RowsAreEditedMovedShownAndRemoved) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code);
    const QString plik = Plik(QStringLiteral("instrukcja.pdf"));
    // One file and two addresses, because the two sorts follow different rules: a file's path is
    // fixed in the dialog, while an address may be changed. The second address also shows ftp
    // among the web rows.
    o->Dokumenty = {
        TPlikM{plik, QStringLiteral("Instrukcja"), QString(), {}},
        TPlikM{QStringLiteral("http://a.example"),
               QStringLiteral("Strona A"),
               QStringLiteral("1"),
               {}},
        TPlikM{QStringLiteral("ftp://b.example/plik"), QStringLiteral("Serwer B"), QString(), {}},
    };
    Otworz(o);

    // Without a selection the buttons do nothing.
    forma->EdycjaPliku();
    forma->ButtonUsunClick();
    forma->ButtonUruchomClick();
    EXPECT_TRUE(dialogi->pokazane.isEmpty());
    EXPECT_TRUE(powloka->otwarte.isEmpty());

    // A file row: only the name and the print flag change.
    ZaznaczWiersz(0);
    // Written out instead of using WypelnijDialog, because the state of the dialog has to be
    // checked while it is open.
    dialogi->Dodaj(QStringLiteral("TFormEdycjaPliku"), [](QDialog& d) {
        auto* dokument = Kontrolka<QLineEdit>(d, QStringLiteral("AdvEditDokument"));
        EXPECT_TRUE(dokument->isReadOnly());
        EXPECT_EQ(Kontrolka<QLabel>(d, QStringLiteral("LabelDokument"))->text(),
                  QStringLiteral("Plik dokumentu"));
        Kontrolka<QLineEdit>(d, QStringLiteral("AdvEditNazwa"))->setText(QStringLiteral("Obsługa"));
        Kontrolka<QCheckBox>(d, QStringLiteral("CheckBoxWydruk"))->setChecked(true);
        Kliknij(d, QStringLiteral("BitBtn1"));
        return d.result();
    });
    forma->ButtonEdytuj->click();
    EXPECT_EQ(Kolumna(0, TFormDMonety::KolumnaNazwa), QStringLiteral("Obsługa"));
    EXPECT_EQ(Kolumna(0, TFormDMonety::KolumnaWydruk), QStringLiteral("+"));
    EXPECT_EQ(Kolumna(0, TFormDMonety::KolumnaSciezka), plik);

    // A web row: a new address is opened by "Pokaż" before any save.
    ZaznaczWiersz(1);
    // The null name leaves "Strona A" in place, and the messages checked further down rely on it.
    WypelnijDialog(QString(), QStringLiteral("https://nowy.example"), false);
    forma->EdycjaPliku();
    // The full path is what gets opened, so it has to change along with the row; the old address
    // would be opened otherwise.
    EXPECT_EQ(Kolumna(1, TFormDMonety::KolumnaPelnaSciezka),
              QStringLiteral("https://nowy.example"));
    EXPECT_EQ(Kolumna(1, TFormDMonety::KolumnaWydruk), QString());
    forma->ButtonUruchom->click();
    EXPECT_EQ(powloka->otwarte, QStringList{QStringLiteral("https://nowy.example")});
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
    // No browser on the system: the user is told, once.
    powloka->wynikOtwierania = false;
    forma->ButtonUruchom->click();
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(interakcja->komunikaty.first().startsWith(
        QStringLiteral("Nie można otworzyć [Strona A]\nhttps://nowy.example\n\n")));
    // Emptied so that the next count of one concerns the next attempt alone.
    interakcja->komunikaty.clear();
    interakcja->ostrzezenia.clear();
    // The file's viewer started but could not open it: that is the cause named, with the
    // folder the file is in.
    ZaznaczWiersz(0);
    powloka->porazka = Powloka::Otwarcie::ProgramZawiodl;
    forma->ButtonUruchom->click();
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    // Named as the collector named it, the file's path after the name; a failure's icon.
    EXPECT_TRUE(interakcja->komunikaty.first().startsWith(
        QStringLiteral("Nie można otworzyć [Obsługa]\n%1\n\n").arg(plik)));
    // The same text is in both lists: the message was shown once, with the warning icon.
    EXPECT_EQ(interakcja->ostrzezenia, interakcja->komunikaty);
    EXPECT_TRUE(interakcja->komunikaty.first().contains(
        QStringLiteral("Program wybrany w systemie do otwierania plików tego rodzaju nie zdołał "
                       "go otworzyć.")));
    // Two causes in one message would send the user looking for a program that is already there.
    EXPECT_FALSE(interakcja->komunikaty.first().contains(QStringLiteral("nie ma programu")));
    EXPECT_TRUE(interakcja->komunikaty.first().endsWith(
        QStringLiteral("Plik znajduje się w folderze: ") + QFileInfo(plik).absolutePath()));
    interakcja->komunikaty.clear();
    // Puts the fake shell back as it was before the two failures, so nothing later in this test
    // depends on them.
    powloka->porazka = Powloka::Otwarcie::BrakProgramu;
    powloka->wynikOtwierania = true;

    // Moving: the row with all its columns; the first cannot go up, the last not down.
    ZaznaczWiersz(0);
    EXPECT_FALSE(forma->SpeedButtonDokumentUp->isEnabled());
    forma->SpeedButtonDokumentDown->click();
    EXPECT_EQ(Nazwy(), (QStringList{QStringLiteral("Strona A"), QStringLiteral("Obsługa"),
                                    QStringLiteral("Serwer B")}));
    // The path is compared as well as the name, since exchanging only the visible names would
    // leave them on the wrong files.
    EXPECT_EQ(Kolumna(1, TFormDMonety::KolumnaSciezka), plik);
    EXPECT_EQ(Lista()->currentItem(), Lista()->topLevelItem(1));
    ZaznaczWiersz(2);
    EXPECT_FALSE(forma->SpeedButtonDokumentDown->isEnabled());
    // Reached past the disabled button, with the last row current: there is no row below to change
    // places with.
    forma->SpeedButtonDokumentDownClick();
    EXPECT_EQ(Nazwy().last(), QStringLiteral("Serwer B"));

    // Removing asks; the row before is selected, the first when the first went.
    OdpowiedzNaPytanie(true);
    OdpowiedzNaPytanie(true);
    // Row 2, "Serwer B", is still current, so the selection falls back to row 1. The removal after
    // it takes row 0, which has none before it, and the new row 0 is selected.
    forma->ButtonUsun->click();
    EXPECT_EQ(Nazwy(), (QStringList{QStringLiteral("Strona A"), QStringLiteral("Obsługa")}));
    EXPECT_EQ(Lista()->currentItem(), Lista()->topLevelItem(1));
    ZaznaczWiersz(0);
    forma->ButtonUsun->click();
    EXPECT_EQ(Nazwy(), QStringList{QStringLiteral("Obsługa")});
    EXPECT_EQ(Lista()->currentItem(), Lista()->topLevelItem(0));
    EXPECT_EQ(forma->PageControl1->tabText(forma->PageControl1->indexOf(forma->TabSheetDokumenty)),
              QStringLiteral("Dokumenty/ Strony WWW (1)"));

    forma->ZapiszDane();
    ASSERT_EQ(o->Dokumenty.size(), 1u);
    EXPECT_EQ(o->Dokumenty[0].Nazwa, QStringLiteral("Obsługa"));
    EXPECT_EQ(o->Dokumenty[0].Wydruk, QStringLiteral("1"));
    // Removing rows and saving deal in records only; the linked file stays where the user has it.
    EXPECT_TRUE(QFileInfo::exists(plik));
}

TEST_F(EdytorPliki, ACancelledWebAddressAddsNothing) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    Otworz(DodajObiekt(m->Code));
    // Name and address would both be accepted, so the cancel button alone accounts for the missing
    // row.
    WypelnijDialog(QStringLiteral("x"), QStringLiteral("http://x"), true,
                   QStringLiteral("BitBtn2"));
    forma->Button4->click();
    EXPECT_EQ(Lista()->topLevelItemCount(), 0);
    // A cancelled dialog must not count as a change either, or closing the editor would ask about
    // saving nothing.
    EXPECT_FALSE(forma->CzyZmiany());
}

class DialogPliku : public TestEdytora {
protected:
    // One dialog serves all the rounds of a test, so whatever it keeps from one showing could leak
    // into the next.
    TFormEdycjaPliku dialog;
};

TEST_F(DialogPliku, TheInputIsCheckedBeforeItIsTaken) {
    const struct {
        const char* typ;
        const char* nazwa;
        const char* dokument;
        const char* komunikat; // "" when accepted
    } przypadki[] = {
        {"NW", "", "http://a", "Podaj nazwę!"},
        {"NW", "Strona", "", "Adres strony WWW nie może być pusty!"},
        {"L", "Plik", "", "Adres strony WWW nie może być pusty!"},
        {"NW", "Strona", "www.example.com", "Adres strony WWW musi zaczynać się od http lub ftp!"},
        {"W", "Strona", "example.com", "Adres strony WWW musi zaczynać się od http lub ftp!"},
        {"W", "Strona", " http://a", "Adres strony WWW musi zaczynać się od http lub ftp!"},
        {"NW", " Strona ", "fTpS://serwer ", ""},
        {"W", "Strona", "HTTP://A", ""},
        {"R", "Plik", "/home/plik.pdf", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.dokument);
        interakcja->komunikaty.clear();
        // The third argument is the print flag, empty here, and the fourth the kind, which decides
        // what rules apply.
        dialog.UstawDanePliku(QString::fromUtf8(p.nazwa), QString::fromUtf8(p.dokument), QString(),
                              QString::fromUtf8(p.typ));
        dialogi->Dodaj(QStringLiteral("TFormEdycjaPliku"), [](QDialog& d) {
            Kliknij(d, QStringLiteral("BitBtn1"));
            // Refused input leaves the dialog open after the click, with no result yet, so the
            // handler ends it as rejected. An accepted one has closed by then and its own result
            // counts.
            const int wynik = d.isVisible() ? QDialog::Rejected : d.result();
            return wynik;
        });
        WykonajDialog(dialog);
        const QString komunikat = QString::fromUtf8(p.komunikat);
        EXPECT_EQ(dialog.Wynik, komunikat.isEmpty());
        // Compares the whole list, so a second message about the same input would fail too: the
        // first rule broken ends the checking.
        EXPECT_EQ(interakcja->komunikaty,
                  komunikat.isEmpty() ? QStringList() : QStringList{komunikat});
        if (komunikat.isEmpty()) {
            // Blanks stay as typed.
            EXPECT_EQ(dialog.Nazwa, QString::fromUtf8(p.nazwa));
            EXPECT_EQ(dialog.Dokument, QString::fromUtf8(p.dokument));
        }
    }
}

TEST_F(DialogPliku, ThePrintFlagGoesInAsOneOrPlusAndComesBackAsOne) {
    // A record stores "1" and the list shows "+", and the dialog is given either. Both have to
    // tick the box, and it hands back "1" for the record and "+" for the list.
    for (const char* flaga : {"1", "+"}) {
        SCOPED_TRACE(flaga);
        dialog.UstawDanePliku(QStringLiteral("N"), QStringLiteral("http://x"),
                              QString::fromUtf8(flaga), QStringLiteral("W"));
        dialogi->Dodaj(QStringLiteral("TFormEdycjaPliku"), [](QDialog& d) {
            EXPECT_TRUE(Kontrolka<QCheckBox>(d, QStringLiteral("CheckBoxWydruk"))->isChecked());
            // For kind W the address can be edited and has its own label; for a file row the same
            // field is read-only.
            EXPECT_FALSE(Kontrolka<QLineEdit>(d, QStringLiteral("AdvEditDokument"))->isReadOnly());
            EXPECT_EQ(Kontrolka<QLabel>(d, QStringLiteral("LabelDokument"))->text(),
                      QStringLiteral("Adres strony WWW"));
            Kliknij(d, QStringLiteral("BitBtn1"));
            return d.result();
        });
        WykonajDialog(dialog);
        EXPECT_EQ(dialog.Wydruk, QStringLiteral("1"));
        EXPECT_EQ(dialog.FlagaWydruku(), QStringLiteral("+"));
    }

    // Shown again and closed with the close box: nothing was saved.
    dialogi->Dodaj(QStringLiteral("TFormEdycjaPliku"), [](QDialog& d) {
        d.close();
        return QDialog::Rejected;
    });
    WykonajDialog(dialog);
    // The rounds above left Wynik true, so this also shows that a new showing starts by resetting
    // it.
    EXPECT_FALSE(dialog.Wynik);
}

TEST_F(EdytorPliki, EachPhotoTileShowsItsPictureAndTheSelectedOneAnOutline) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code);
    // The second path has no file behind it, so its tile has to be drawn without a photo. Red is a
    // colour the placeholder can be told apart from.
    o->Zdjecia = {
        TPlikM{Obraz(QStringLiteral("czerwony.png"), Qt::red),
               QStringLiteral("a"),
               QStringLiteral("1"),
               {}},
        TPlikM{katalog.filePath(QStringLiteral("brak.png")),
               QStringLiteral("b"),
               QStringLiteral("1"),
               {}},
    };
    Otworz(o);
    QListWidget* lista = forma->ListView1;
    lista->setCurrentRow(0);
    // Grabs the viewport and not the whole list, because visualItemRect gives its rectangles in
    // viewport coordinates. The selection has to be set before, as its outline is part of the
    // picture.
    const QImage obraz = lista->viewport()->grab().toImage();
    const qreal skala = obraz.devicePixelRatio();
    const auto piksel = [&](QPoint p) {
        // The grabbed image is in device pixels: at a ratio of 2 the point (50, 20) is read at
        // (100, 40).
        return obraz.pixelColor((QPointF(p) * skala).toPoint());
    };

    const QRect pierwszy = lista->visualItemRect(lista->item(0));
    const QRect drugi = lista->visualItemRect(lista->item(1));
    // The sample points below are offsets within a tile; in a tile that was not laid out properly
    // they would read something else.
    ASSERT_GT(pierwszy.width(), 100);
    EXPECT_GT(drugi.y(), pierwszy.y()); // one column of tiles
    // The photo at the top of its tile; the missing one the placeholder picture.
    EXPECT_EQ(piksel(QPoint(pierwszy.center().x(), pierwszy.top() + 20)), QColor(Qt::red));
    const QColor zastepczy = piksel(QPoint(drugi.center().x(), drugi.top() + 30));
    EXPECT_NE(zastepczy, QColor(Qt::red));
    // Neither red nor the bare background, so something was really drawn where the photo is
    // missing.
    EXPECT_NE(zastepczy, KontrolkiWartosci::KolorWprowadzania());
    // The selected tile has a grey outline, the other none.
    const QColor obrys = piksel(QPoint(pierwszy.left() + 2, pierwszy.center().y()));
    const QColor tlo = piksel(QPoint(drugi.left() + 2, drugi.center().y()));
    EXPECT_EQ(tlo, KontrolkiWartosci::KolorWprowadzania());
    // Darker than the background, with red and green equal, as in a grey; a coloured selection
    // frame would fail.
    EXPECT_LT(obrys.red(), 230);
    EXPECT_EQ(obrys.red(), obrys.green());
}

// Photos are looked for in the pictures folder, documents in the documents folder, and each
// dialog comes back where files of its kind were last taken from.
TEST_F(EdytorPliki, FileDialogsOpenInTheFolderLastUsedForTheirPurpose) {
    srodowisko->folderObrazow = katalog.filePath(QStringLiteral("Obrazy/"));
    srodowisko->folderDokumentow = katalog.filePath(QStringLiteral("Dokumenty/"));
    // The picture below is written into this subfolder, so it has to exist first.
    QDir().mkpath(katalog.filePath(QStringLiteral("zdjecia")));
    KWModulItem* m = ZbiorKazdegoRodzaju();
    Otworz(DodajObiekt(m->Code));
    const QString zdjecie = Obraz(QStringLiteral("zdjecia/a.png"));
    const QString dokument = Plik(QStringLiteral("opis.txt"));

    // Four dialogs, a choice and a cancel for each purpose. The cancelled ones are there to show
    // where the dialog opens after a choice.
    interakcja->listyPlikow = {{zdjecie}, {}, {dokument}, {}};
    forma->BitBtnDodaj->click();
    forma->BitBtnDodaj->click();
    // A photo has been taken from "zdjecia" by now, yet the first document dialog still starts in
    // the documents folder: the two purposes are remembered apart.
    forma->ButtonDodajKopiuj->click();
    forma->ButtonDodajKopiuj->click();
    QStringList foldery;
    for (const OknoPlikuTestowe& okno : interakcja->oknaPlikow)
        foldery << okno.folder;
    EXPECT_EQ(foldery,
              (QStringList{srodowisko->folderObrazow, QFileInfo(zdjecie).absolutePath(),
                           srodowisko->folderDokumentow, QFileInfo(dokument).absolutePath()}));
    forma->UstawZmiany(false);
}

// The next run's editor starts where the last files were taken from: the folders are kept in
// the settings file beside the others, and one that is gone gives way to the desktop's folder.
TEST_F(EdytorPliki, TheLastFoldersOutliveTheRun) {
    srodowisko->folderObrazow = katalog.filePath(QStringLiteral("Obrazy/"));
    srodowisko->folderDokumentow = katalog.filePath(QStringLiteral("Dokumenty/"));
    // Set before the editor is opened and the photo chosen, so the folder is written to this
    // test's own settings file.
    gPlikKonfiguracji = katalog.filePath(QStringLiteral("config.ini"));
    QDir().mkpath(katalog.filePath(QStringLiteral("zdjecia")));
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* obiekt = DodajObiekt(m->Code);
    Otworz(obiekt);
    const QString zdjecie = Obraz(QStringLiteral("zdjecia/a.png"));
    interakcja->listyPlikow = {{zdjecie}};
    forma->BitBtnDodaj->click();
    forma->UstawZmiany(false);

    // Stands for a new run: a fresh form opens the same entry, and the result is the starting
    // folder for photos followed by the one for documents.
    const auto folderyNowegoEdytora = [&] {
        forma = std::make_unique<TFormDMonety>();
        Otworz(obiekt);
        // Drops the dialogs recorded earlier, so exactly the two opened below are counted.
        interakcja->oknaPlikow.clear();
        // Both dialogs are cancelled, so asking for the folders does not change what is remembered
        // and the helper can be used again.
        interakcja->listyPlikow = {{}, {}};
        forma->BitBtnDodaj->click();
        forma->ButtonDodajKopiuj->click();
        forma->UstawZmiany(false);
        QStringList foldery;
        for (const OknoPlikuTestowe& okno : interakcja->oknaPlikow)
            foldery << okno.folder;
        return foldery;
    };
    // Only a photo was taken, so the photo dialog starts in its folder and the document dialog
    // still in the default one.
    EXPECT_EQ(folderyNowegoEdytora(),
              (QStringList{QFileInfo(zdjecie).absolutePath(), srodowisko->folderDokumentow}));
    EXPECT_EQ(PlikIni(gPlikKonfiguracji)
                  .CzytajTekst(QStringLiteral("Foldery"), QStringLiteral("OstatniFolderZdjec")),
              QFileInfo(zdjecie).absolutePath());

    // The folder disappears between two runs, as with a drive taken out; the next editor must not
    // start in a place that no longer exists.
    QDir(katalog.filePath(QStringLiteral("zdjecia"))).removeRecursively();
    EXPECT_EQ(folderyNowegoEdytora(),
              (QStringList{srodowisko->folderObrazow, srodowisko->folderDokumentow}));
}
