// The entry editor's photos (a working copy put back on save) and documents (list rows turned
// into records on save): adding, removing, ordering, editing and opening them.
#include "editing/DelegatZdjec.h"
#include "editing/KontrolkiWartosci.h"
#include "editing/TFormDMonety.h"
#include "editing/TFormEdycjaPliku.h"
#include "editing/TFormSkanuj.h"
#include "model/Multimedia.h"
#include "model/RodzajeDokumentow.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/PlikIni.h"
#include "platform/Powloka.h"
#include "platform/Srodowisko.h"
#include "platform/gui/Dialogi.h"
#include "platform/gui/TFormPytanie.h"
#include "reports/ObrazyRaportu.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Entries are separated by ";;" and the dialog offers the first one first. "All" there still means
// only the listed picture extensions, so an extension added to one of the later entries has to go
// into the first as well.
const QString kFiltrZdjec = QStringLiteral(
    "All (*.jpg *.jpeg *.bmp *.png *.gif);;JPEG Image File (*.jpg *.jpeg);;Bitmaps (*.bmp);;"
    "PNG (*.png);;GIF (*.gif)");
const QString kFiltrDokumentow = QStringLiteral("Wszystkie pliki (*)");
// The section of "config.ini" that keeps the folders the program remembers.
const QString kSekcjaFolderow = QStringLiteral("Foldery");

// The buttons with an empty text are the two arrows, which get an icon from the caller. The new
// button belongs to the given parent, so nobody deletes it by hand.
QToolButton* przyciskZdjec(const QString& tekst, const QString& nazwa, const QString& podpowiedz,
                           QWidget* rodzic) {
    auto* b = new QToolButton(rodzic);
    b->setObjectName(nazwa);
    b->setText(tekst);
    b->setToolTip(podpowiedz);
    b->setMinimumHeight(28);
    return b;
}

// A file that could not be taken into the media store, and what that means for the user.
void NieSkopiowano(const QString& plik, const QString& skutek) {
    // Only tells the user. The caller decides what happens to the file and puts that outcome in
    // `skutek`, which is shown as a paragraph of its own after the path.
    interakcja().PokazOstrzezenie(QStringLiteral("Nie można skopiować pliku:\n") + plik +
                                  QStringLiteral("\ndo folderu multimediów.\n\n") + skutek);
}

// The name a new file is listed under: its name without folder and extension.
QString NazwaPliku(const QString& sciezka) {
    // Only the last extension is cut: "moneta.awers.jpg" is listed as "moneta.awers".
    return QFileInfo(sciezka).completeBaseName();
}

} // namespace

// Builds the photo list with its two rows of buttons and wires them to the handlers below.
// OdswiezPliki, WybraneZdjecie and ListView1SelectItem use the members set here without a null
// check, so this has to run before any of them.
QWidget* TFormDMonety::zbudujZdjecia() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelZdjecia"));
    panel->setFixedWidth(270);
    auto* tytul = new QLabel(QStringLiteral("Zdjęcia"), panel);
    QFont pogrubiona = tytul->font();
    pogrubiona.setBold(true);
    tytul->setFont(pogrubiona);

    ListView1 = new QListWidget(panel);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setViewMode(QListView::IconMode);
    // The user cannot drag the tiles. The order changes only through PrzesunZdjecie, which changes
    // KopiaZdjec first and then rebuilds the list, so a row and its record keep the same position.
    ListView1->setMovement(QListView::Static);
    ListView1->setFlow(QListView::LeftToRight);
    ListView1->setWrapping(true);
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // UstawRozmiarKafelkow fits the tiles to the width of the list, so there is nothing to scroll
    // to sideways.
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView1->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The items get just an index and a tooltip from OdswiezPliki, no text and no icon, so what a
    // tile shows has to come from this delegate.
    ListView1->setItemDelegate(new DelegatZdjec(this, ListView1));
    KontrolkiWartosci::UstawKolor(ListView1, KontrolkiWartosci::KolorWprowadzania());
    ListView1->installEventFilter(this);
    connect(ListView1, &QListWidget::itemSelectionChanged, this,
            &TFormDMonety::ListView1SelectItem);
    connect(ListView1, &QListWidget::itemDoubleClicked, this, &TFormDMonety::Powieksz);

    BitBtnDodaj = przyciskZdjec(QStringLiteral("Kopiuj"), QStringLiteral("BitBtnDodaj"),
                                QStringLiteral("Wybrane zdjęcia zostaną skopiowane do folderu na "
                                               "zdjęcia."),
                                panel);
    BitBtnDodajSkrot = przyciskZdjec(
        QStringLiteral("Dołącz"), QStringLiteral("BitBtnDodajSkrot"),
        QStringLiteral("Wybrane zdjęcia zostaną tylko dołączone do programu i nie zostaną "
                       "skopiowane do folderu na zdjęcia."),
        panel);
    BitBtnPowieksz = przyciskZdjec(QStringLiteral("Powiększ"), QStringLiteral("BitBtnPowieksz"),
                                   QStringLiteral("Powiększenie wybranego zdjęcia"), panel);
    SpeedButtonGora = przyciskZdjec(QString(), QStringLiteral("SpeedButtonGora"),
                                    QStringLiteral("Przesuń w górę"), panel);
    SpeedButtonGora->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    SpeedButtonDol = przyciskZdjec(QString(), QStringLiteral("SpeedButtonDol"),
                                   QStringLiteral("Przesuń w dół"), panel);
    SpeedButtonDol->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    BitBtnUsun = przyciskZdjec(QStringLiteral("Usuń"), QStringLiteral("BitBtnUsun"),
                               QStringLiteral("Usunięcie zaznaczonego zdjęcia"), panel);
    // Until the picture viewer is handed over (UstawPrzegladarke).
    BitBtnPowieksz->setEnabled(false);
    // The lambda is needed because `clicked` carries a bool of its own, the checked state.
    // Connected directly, that value (false for a plain button) would arrive as `kopiuj`, and this
    // button would attach the photos instead of copying them.
    connect(BitBtnDodaj, &QToolButton::clicked, this, [this] { BitBtnDodajSkrotClick(true); });
    connect(BitBtnDodajSkrot, &QToolButton::clicked, this,
            [this] { BitBtnDodajSkrotClick(false); });
    connect(BitBtnPowieksz, &QToolButton::clicked, this, &TFormDMonety::Powieksz);
    connect(SpeedButtonGora, &QToolButton::clicked, this, &TFormDMonety::SpeedButtonGoraClick);
    connect(SpeedButtonDol, &QToolButton::clicked, this, &TFormDMonety::SpeedButtonDolClick);
    connect(BitBtnUsun, &QToolButton::clicked, this, &TFormDMonety::BitBtnUsunClick);

    // Two rows in the order of one: in a single row of the panel's width the captions were cut.
    auto* przyciski = new QHBoxLayout;
    przyciski->setSpacing(2);
    // The expanding width lets the three captioned buttons share the whole row, while the arrows
    // below keep their natural size and the stretch pushes "Usuń" to the right edge.
    for (QToolButton* b : {BitBtnDodaj, BitBtnDodajSkrot, BitBtnPowieksz}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        przyciski->addWidget(b);
    }
    auto* przyciskiKolejnosci = new QHBoxLayout;
    przyciskiKolejnosci->setSpacing(2);
    przyciskiKolejnosci->addWidget(SpeedButtonGora);
    przyciskiKolejnosci->addWidget(SpeedButtonDol);
    przyciskiKolejnosci->addStretch(1);
    przyciskiKolejnosci->addWidget(BitBtnUsun);
    auto* uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(0, 4, 0, 0);
    uklad->addWidget(tytul);
    uklad->addWidget(ListView1, 1);
    uklad->addLayout(przyciski);
    uklad->addLayout(przyciskiKolejnosci);
    return panel;
}

// Builds the documents page. The page is made without a parent, so the caller takes it over by
// putting it into a layout or a tab widget. Until a save the rows of this list are the only place
// that holds added or edited documents, hidden columns included.
QWidget* TFormDMonety::zbudujDokumenty() {
    auto* strona = new QWidget;
    strona->setObjectName(QStringLiteral("TabSheetDokumenty"));
    ListViewPlikiDodatkowe = new QTreeWidget(strona);
    ListViewPlikiDodatkowe->setObjectName(QStringLiteral("ListViewPlikiDodatkowe"));
    // Must match KolumnaDokumentu, whose values run from 0 to 5, and the number of header labels
    // below. A new column needs a change in all three.
    ListViewPlikiDodatkowe->setColumnCount(6);
    ListViewPlikiDodatkowe->setHeaderLabels({QString(), QStringLiteral("Typ"),
                                             QStringLiteral("Wydruk"), QStringLiteral("Nazwa"),
                                             QStringLiteral("Plik / URL"), QStringLiteral("-")});
    ListViewPlikiDodatkowe->setRootIsDecorated(false);
    ListViewPlikiDodatkowe->setUniformRowHeights(true);
    ListViewPlikiDodatkowe->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewPlikiDodatkowe->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewPlikiDodatkowe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewPlikiDodatkowe->setAllColumnsShowFocus(true);
    // The kind and the resolved path are the rows' own data, never shown.
    ListViewPlikiDodatkowe->setColumnHidden(KolumnaPusta, true);
    ListViewPlikiDodatkowe->setColumnHidden(KolumnaTyp, true);
    ListViewPlikiDodatkowe->setColumnHidden(KolumnaPelnaSciezka, true);
    ListViewPlikiDodatkowe->setColumnWidth(KolumnaWydruk, 60);
    ListViewPlikiDodatkowe->setColumnWidth(KolumnaNazwa, 150);
    ListViewPlikiDodatkowe->setColumnWidth(KolumnaSciezka, 300);
    ListViewPlikiDodatkowe->headerItem()->setTextAlignment(KolumnaWydruk, Qt::AlignCenter);
    connect(ListViewPlikiDodatkowe, &QTreeWidget::itemSelectionChanged, this,
            &TFormDMonety::ListViewPlikiDodatkoweSelectItem);
    connect(ListViewPlikiDodatkowe, &QTreeWidget::itemDoubleClicked, this,
            &TFormDMonety::ButtonUruchomClick);

    const auto przycisk = [strona](const QString& tekst, const QString& nazwa,
                                   const QString& podpowiedz = QString()) {
        auto* b = new QPushButton(tekst, strona);
        b->setObjectName(nazwa);
        b->setToolTip(podpowiedz);
        // Push buttons in a QDialog are auto-default otherwise, and Enter pressed in the dialog
        // could then set off one of these commands.
        b->setAutoDefault(false);
        return b;
    };
    ButtonDodajKopiuj = przycisk(QStringLiteral("Dodaj plik"), QStringLiteral("ButtonDodajKopiuj"),
                                 QStringLiteral("Wybrane pliki zostaną skopiowane do folderu na "
                                                "dokumenty."));
    ButtonDodajSkrot =
        przycisk(QStringLiteral("Dodaj skrót do pliku"), QStringLiteral("ButtonDodajSkrot"),
                 QStringLiteral("Wybrane pliki zostaną tylko dołączone do programu "
                                "i nie zostaną skopiowane do folderu na "
                                "dokumenty."));
    Button4 = przycisk(QStringLiteral("Adres internetowy"), QStringLiteral("Button4"),
                       QStringLiteral("Dodaj adres strony WWW. Adres musi zaczynać się od http "
                                      "lub ftp"));
    ButtonEdytuj = przycisk(QStringLiteral("Edytuj"), QStringLiteral("ButtonEdytuj"));
    ButtonUruchom = przycisk(QStringLiteral("Pokaż"), QStringLiteral("ButtonUruchom"));
    SpeedButtonDokumentUp = new QToolButton(strona);
    SpeedButtonDokumentUp->setObjectName(QStringLiteral("SpeedButtonDokumentUp"));
    SpeedButtonDokumentUp->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    SpeedButtonDokumentUp->setToolTip(QStringLiteral("Przesuń w górę"));
    SpeedButtonDokumentDown = new QToolButton(strona);
    SpeedButtonDokumentDown->setObjectName(QStringLiteral("SpeedButtonDokumentDown"));
    SpeedButtonDokumentDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    SpeedButtonDokumentDown->setToolTip(QStringLiteral("Przesuń w dół"));
    ButtonUsun = przycisk(QStringLiteral("Usuń"), QStringLiteral("ButtonUsun"));

    // As with the photo buttons, a lambda keeps the checked state of `clicked` from being taken
    // for `kopiuj`.
    connect(ButtonDodajKopiuj, &QPushButton::clicked, this,
            [this] { ButtonDodajKopiujClick(true); });
    connect(ButtonDodajSkrot, &QPushButton::clicked, this,
            [this] { ButtonDodajKopiujClick(false); });
    connect(Button4, &QPushButton::clicked, this, &TFormDMonety::Button4Click);
    connect(ButtonEdytuj, &QPushButton::clicked, this, &TFormDMonety::EdycjaPliku);
    connect(ButtonUruchom, &QPushButton::clicked, this, &TFormDMonety::ButtonUruchomClick);
    connect(SpeedButtonDokumentUp, &QToolButton::clicked, this,
            &TFormDMonety::SpeedButtonDokumentUpClick);
    connect(SpeedButtonDokumentDown, &QToolButton::clicked, this,
            &TFormDMonety::SpeedButtonDokumentDownClick);
    connect(ButtonUsun, &QPushButton::clicked, this, &TFormDMonety::ButtonUsunClick);

    auto* strzalki = new QHBoxLayout;
    strzalki->addWidget(SpeedButtonDokumentUp);
    strzalki->addWidget(SpeedButtonDokumentDown);
    strzalki->addStretch(1);
    auto* przyciski = new QVBoxLayout;
    for (QPushButton* b :
         {ButtonDodajKopiuj, ButtonDodajSkrot, Button4, ButtonEdytuj, ButtonUruchom})
        przyciski->addWidget(b);
    przyciski->addLayout(strzalki);
    przyciski->addStretch(1);
    przyciski->addWidget(ButtonUsun);
    auto* uklad = new QHBoxLayout(strona);
    uklad->addWidget(ListViewPlikiDodatkowe, 1);
    uklad->addLayout(przyciski);
    return strona;
}

// Rebuilds either list from its data; `indeks` is the photo to select and has no effect on
// documents. The document rows are read again from the entry, so `dokumenty` discards row changes
// that are not saved yet. The photo commands therefore pass false for it.
void TFormDMonety::OdswiezPliki(int indeks, bool dokumenty, bool zdjecia) {
    if (zdjecia) {
        // Only the tiles go away here. The records stay in KopiaZdjec, from which the loop makes
        // the tiles anew with fresh indexes.
        ListView1->clear();
        for (size_t i = 0; i < KopiaZdjec.size(); ++i) {
            auto* pozycja = new QListWidgetItem(ListView1);
            // The item finds its record by this index, one more than the record's position.
            pozycja->setData(Qt::UserRole, static_cast<int>(i) + 1);
            pozycja->setToolTip(KopiaZdjec[i].Nazwa);
        }
        // The tiles get their size before the selection below, because scrolling to an item
        // depends on the final tile positions.
        UstawRozmiarKafelkow();
        // An index outside the list selects nothing. This covers the -1 that comes from an empty
        // KopiaZdjec and the 0 that BitBtnUsunClick passes after the last photo is gone.
        if (indeks >= 0 && indeks < ListView1->count()) {
            ListView1->setCurrentRow(indeks);
            ListView1->scrollToItem(ListView1->item(indeks));
            ListView1->setFocus();
        }
        // Called directly because the buttons depend on the number of photos too, and a rebuild
        // that selects nothing need not end with a selection signal.
        ListView1SelectItem();
    }
    if (dokumenty) {
        ListViewPlikiDodatkowe->clear();
        if (EdytowanyWpis)
            for (const TPlikM& dokument : EdytowanyWpis->Dokumenty)
                DodajWierszDokumentu(RodzajDokumentu(dokument), ZnakWydruku(dokument),
                                     dokument.Nazwa, dokument.Sciezka,
                                     PelnaSciezkaPliku(dokument, true));
        // The rebuilt list has no selected row, so this turns off the buttons that need one.
        ListViewPlikiDodatkoweSelectItem();
    }
}

void TFormDMonety::UstawRozmiarKafelkow() {
    // One column of tiles, two of them in the list's height; from three photos on the scroll
    // bar takes its width.
    int szerokosc = ListView1->width() - 2 * ListView1->frameWidth();
    if (ListView1->count() > 2)
        szerokosc -=
            ListView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ListView1);
    // For a list 400 high with 268 left of its width, a tile is 258 by 180 and the grid cell 262
    // by 184: two rows take 368 and a second column does not fit. The lower limit of 20 keeps the
    // sizes positive while the list is still very small.
    const QSize kafelek(std::max(20, szerokosc - 10), std::max(20, ListView1->height() / 2 - 20));
    ListView1->setGridSize(kafelek + QSize(4, 4));
    for (int i = 0; i < ListView1->count(); ++i)
        ListView1->item(i)->setSizeHint(kafelek);
}

// Turns the stored number, counted from one, back into a position. An item without that data reads
// as 0 and gives -1. The range check matters while KopiaZdjec has already changed and the tiles
// have not been rebuilt, so a result of 0 or more can index KopiaZdjec directly.
int TFormDMonety::WybraneZdjecie() const {
    const QList<QListWidgetItem*> wybrane = ListView1->selectedItems();
    if (wybrane.isEmpty())
        return -1;
    const int indeks = wybrane.first()->data(Qt::UserRole).toInt() - 1;
    return indeks >= 0 && indeks < static_cast<int>(KopiaZdjec.size()) ? indeks : -1;
}

// Sets the buttons from the selection. With three photos, the first one selected allows only a
// move down, the last one only a move up, and no selection (-1) turns off moving and removing.
void TFormDMonety::ListView1SelectItem() {
    const int wybrane = WybraneZdjecie();
    BitBtnUsun->setEnabled(wybrane >= 0);
    SpeedButtonGora->setEnabled(wybrane > 0);
    SpeedButtonDol->setEnabled(wybrane >= 0 && wybrane < ListView1->count() - 1);
    // With photos the viewer shows the selected one or the first; without them it has nothing.
    BitBtnPowieksz->setEnabled(m_przegladarka != nullptr && ListView1->count() > 0);
}

// `ostatni` is both input and output: the settings file is read only while it is empty, and a
// successful choice overwrites it. The caller passes a member of its own for each kind of file, so
// photos and documents remember separate folders. An empty result means that nothing was chosen.
QStringList TFormDMonety::WybierzPlikiZFolderu(const QString& tytul, const QString& filtr,
                                               QString& ostatni, const QString& domyslny,
                                               const QString& klucz) {
    // The dialog opens where the user last took files of this kind from, in this run or an
    // earlier one (kept beside the other folders in the settings file), else in the folder of
    // the desktop for them; never in the program's working folder.
    if (ostatni.isEmpty() && !gPlikKonfiguracji.isEmpty())
        ostatni = PlikIni(gPlikKonfiguracji).CzytajTekst(kSekcjaFolderow, klucz);
    // The remembered folder may have been removed or be on a drive that is not connected, and an
    // empty text is no folder either. In all these cases the dialog opens in `domyslny`.
    const QStringList pliki =
        interakcja().WybierzPliki(tytul, QFileInfo(ostatni).isDir() ? ostatni : domyslny, filtr);
    if (!pliki.isEmpty()) {
        // The folder comes from the first chosen file. A cancelled dialog does not get here, so it
        // leaves the remembered folder as it was.
        ostatni = QFileInfo(pliki.first()).absolutePath();
        // Losing it costs only a click in the next run: a failed write is not worth a message.
        if (!gPlikKonfiguracji.isEmpty()) {
            PlikIni plik(gPlikKonfiguracji);
            plik.UstawPrywatny(true);
            plik.ZapiszTekst(kSekcjaFolderow, klucz, ostatni);
        }
    }
    return pliki;
}

// Serves both "Kopiuj" and "Dołącz"; `kopiuj` is handed on to DodajPlikDoMultimediow. Each new
// photo starts with the print flag "1" and goes to the end of KopiaZdjec. The entry's own photos
// are not touched here.
void TFormDMonety::BitBtnDodajSkrotClick(bool kopiuj) {
    const QStringList pliki =
        WybierzPlikiZFolderu(QStringLiteral("Wybierz zdjęcia"), kFiltrZdjec, m_folderZdjec,
                             srodowisko().FolderObrazow(), QStringLiteral("OstatniFolderZdjec"));
    if (pliki.isEmpty())
        return;
    OznaczZmiane();
    for (const QString& plik : pliki) {
        TPlikM zdjecie;
        zdjecie.Nazwa = NazwaPliku(plik);
        zdjecie.Wydruk = QStringLiteral("1");
        if (!DodajPlikDoMultimediow(zdjecie, plik, false, kopiuj, false)) {
            // Attaching the original instead would leave the photo outside the store the user
            // asked for: it is left out, with the files after it.
            NieSkopiowano(plik, QStringLiteral("Zdjęcie nie zostało dodane."));
            break;
        }
        KopiaZdjec.push_back(std::move(zdjecie));
    }
    // Selects the last photo added: with three photos before and two added, the index is 4. When
    // the first file failed, this is the photo that was last already.
    OdswiezPliki(static_cast<int>(KopiaZdjec.size()) - 1, false, true);
}

void TFormDMonety::BitBtnUsunClick() {
    const int wybrane = WybraneZdjecie();
    if (wybrane < 0)
        return;
    if (!formPytanie().PytanieTakNie(QStringLiteral("Czy chcesz usunąć wybrany plik?")))
        return;
    // From here until OdswiezPliki the tiles behind the removed photo carry numbers one too high,
    // so the rebuild has to follow. Only the record goes; the picture file is not deleted here.
    KopiaZdjec.erase(KopiaZdjec.begin() + wybrane);
    OznaczZmiane();
    // The photo before the removed one is selected. Removing the first gives 0, which is now the
    // photo that used to be second.
    OdswiezPliki(std::max(0, wybrane - 1), false, true);
}

void TFormDMonety::PrzesunZdjecie(int oIle) {
    const int wybrane = WybraneZdjecie();
    const int cel = wybrane + oIle;
    // The test of `wybrane` cannot be left out: with nothing selected and a step of 1, `cel` is 0
    // and looks like a valid place.
    if (wybrane < 0 || cel < 0 || cel >= static_cast<int>(KopiaZdjec.size()))
        return;
    // The print flag stays with its place in the list.
    TPlikM& a = KopiaZdjec[static_cast<size_t>(wybrane)];
    TPlikM& b = KopiaZdjec[static_cast<size_t>(cel)];
    // With A flagged "1" and B not flagged, moving A down gives B flagged "1" and then A without a
    // flag. Fields are swapped one by one for this reason, so a new field of TPlikM that belongs
    // to the file has to be added here.
    std::swap(a.Sciezka, b.Sciezka);
    std::swap(a.Nazwa, b.Nazwa);
    std::swap(a.Skrot, b.Skrot);
    OznaczZmiane();
    // Selecting the target place keeps the moved photo selected, so repeated clicks carry it
    // further.
    OdswiezPliki(cel, false, true);
}

void TFormDMonety::SpeedButtonGoraClick() {
    PrzesunZdjecie(-1);
}

void TFormDMonety::SpeedButtonDolClick() {
    PrzesunZdjecie(1);
}

// BitBtn1 is used without a check, so the window's controls must be built before this call.
// Passing nullptr turns scanning off again.
void TFormDMonety::UstawOknoSkanu(TFormSkanuj* okno) {
    m_skan = okno;
    BitBtn1->setEnabled(okno != nullptr);
}

void TFormDMonety::BitBtn1Click() {
    if (!m_skan)
        return;
    // A scan window that is already open is only brought to the front. Resetting it here would
    // disturb a scan in progress.
    if (m_skan->isVisible()) {
        m_skan->raise();
        m_skan->activateWindow();
        return;
    }
    m_skan->ResetujSkan();
    // The receiver is in place before the window appears. `show` returns at once, so the scan
    // arrives later through this callback; it captures the editor, which therefore has to live as
    // long as the scan window can call it.
    m_skan->UstawOdbiorce(
        [this](QObject* wlasciciel, int tryb) { return OdbiorSkanu(wlasciciel, tryb); }, this, 1);
    m_skan->show();
}

int TFormDMonety::OdbiorSkanu(QObject* wlasciciel, int tryb) {
    Q_UNUSED(tryb);
    // The cast gives null both for no owner and for an object of another class, and both lead to
    // the branch that raises the window. The scan goes to the editor named as the owner, which
    // need not be this one.
    if (auto* edytor = qobject_cast<TFormDMonety*>(wlasciciel))
        edytor->ZatwierdzSkan();
    else if (m_skan && m_skan->isVisible()) {
        // Back in front of the editor after the scanner's dialog.
        m_skan->raise();
        m_skan->activateWindow();
    }
    return -1;
}

// Takes the scan in one of two ways. A photo is copied into the media store and added to
// KopiaZdjec; anything else is first turned into a PDF, then stored and added as a document row.
// Each failure shows a message and returns before the entry is marked as changed.
void TFormDMonety::ZatwierdzSkan() {
    if (!m_skan)
        return;
    // The scan window's fields are read after this call, so closing it has to leave the file, the
    // name, the kind and the sizes in place.
    m_skan->close();
    // A scan that arrives when the editor is no longer shown is dropped, as there is no entry
    // being edited to take it.
    if (!isVisible())
        return;
    const QString plik = m_skan->BiezacyPlik;
    const QString nazwa = m_skan->Nazwa;
    if (m_skan->RodzajSkanu() == 1) {
        TPlikM zdjecie;
        zdjecie.Nazwa = nazwa;
        zdjecie.Wydruk = QStringLiteral("1");
        // A record naming the "Temp" file would lose the photo to the next scan of that name.
        if (!DodajPlikDoMultimediow(zdjecie, plik, false, true, false)) {
            NieSkopiowano(plik, QStringLiteral("Zdjęcie nie zostało dodane."));
            return;
        }
        KopiaZdjec.push_back(std::move(zdjecie));
        OznaczZmiane();
        OdswiezPliki(static_cast<int>(KopiaZdjec.size()) - 1, false, true);
        return;
    }
    const QFileInfo info(plik);
    // The PDF is written beside the scan under the same base name: "skan.jpg" gives "skan.pdf" in
    // the same folder.
    const QString pdf = info.path() + u'/' + info.completeBaseName() + QStringLiteral(".pdf");
    if (!ObrazDoPdf(plik, pdf, m_skan->Szerokosc, m_skan->Wysokosc)) {
        interakcja().PokazOstrzezenie(QStringLiteral("Nie można zapisać dokumentu:\n") + pdf);
        return;
    }
    TPlikM dokument;
    // The record serves only to learn the stored path. The document itself lives in the row added
    // below until the entry is saved.
    if (!DodajPlikDoMultimediow(dokument, pdf, false, true, false)) {
        NieSkopiowano(pdf, QStringLiteral("Dokument nie został dodany."));
        return;
    }
    // The kind is "L", not the "NL" that ButtonDodajKopiujClick uses: this file is in the media
    // store already and the row holds its stored path, while an "NL" row still names the user's
    // original file.
    DodajWierszDokumentu(QStringLiteral("L"), QString(), nazwa, dokument.Sciezka,
                         PelnaSciezkaPliku(dokument, true));
    ZaznaczDokument(ListViewPlikiDodatkowe->topLevelItemCount() - 1);
    ListViewPlikiDodatkoweSelectItem();
    OdswiezZakladki();
    OznaczZmiane();
}

// Adds a row at the end; giving the list to the constructor both appends the item and makes the
// list its owner. It does not mark a change, because OdswiezPliki also uses it to load saved
// documents. Commands of the user call OznaczZmiane themselves.
QTreeWidgetItem* TFormDMonety::DodajWierszDokumentu(const QString& typ, const QString& wydruk,
                                                    const QString& nazwa, const QString& sciezka,
                                                    const QString& pelnaSciezka) {
    auto* wiersz = new QTreeWidgetItem(ListViewPlikiDodatkowe);
    wiersz->setText(KolumnaTyp, typ);
    wiersz->setText(KolumnaWydruk, wydruk);
    wiersz->setTextAlignment(KolumnaWydruk, Qt::AlignCenter);
    wiersz->setText(KolumnaNazwa, nazwa);
    wiersz->setText(KolumnaSciezka, sciezka);
    wiersz->setText(KolumnaPelnaSciezka, pelnaSciezka);
    // Has to come after the full path is set, since the check reads it from that column.
    OznaczBrakujacy(wiersz);
    return wiersz;
}

void TFormDMonety::OznaczBrakujacy(QTreeWidgetItem* wiersz) const {
    const QString sciezka = wiersz->text(KolumnaPelnaSciezka);
    // A web address counts as present without being looked up. An empty path, a missing file and a
    // folder all count as missing.
    const bool jest = CzySciezkaURL(sciezka) || (!sciezka.isEmpty() && QFileInfo(sciezka).isFile());
    // The empty brush gives the row its normal colour back, so a row that was red recovers once
    // its path is right.
    for (int k = 0; k < ListViewPlikiDodatkowe->columnCount(); ++k)
        wiersz->setForeground(k, jest ? QBrush() : QBrush(Qt::red));
}

// A row number outside the list does nothing, so callers need not check for an empty list:
// ButtonUsunClick passes 0 even after removing the only row.
void TFormDMonety::ZaznaczDokument(int wiersz) {
    QTreeWidgetItem* pozycja = ListViewPlikiDodatkowe->topLevelItem(wiersz);
    if (!pozycja)
        return;
    ListViewPlikiDodatkowe->setCurrentItem(pozycja);
    pozycja->setSelected(true);
    ListViewPlikiDodatkowe->scrollToItem(pozycja);
    ListViewPlikiDodatkowe->setFocus();
}

// The -1 can go straight to topLevelItem, which returns nullptr for it. EdycjaPliku and
// ButtonUruchomClick rely on that as their test for a selection.
int TFormDMonety::WybranyDokument() const {
    const QList<QTreeWidgetItem*> wybrane = ListViewPlikiDodatkowe->selectedItems();
    return wybrane.isEmpty() ? -1 : ListViewPlikiDodatkowe->indexOfTopLevelItem(wybrane.first());
}

void TFormDMonety::ListViewPlikiDodatkoweSelectItem() {
    const int wiersz = WybranyDokument();
    const bool jest = wiersz >= 0;
    ButtonUsun->setEnabled(jest);
    ButtonEdytuj->setEnabled(jest);
    ButtonUruchom->setEnabled(jest);
    SpeedButtonDokumentUp->setEnabled(wiersz > 0);
    SpeedButtonDokumentDown->setEnabled(jest &&
                                        wiersz < ListViewPlikiDodatkowe->topLevelItemCount() - 1);
}

// Nothing is copied at this point. Both buttons add rows with the original path in both path
// columns, and the choice is kept only in the kind: "NL" for a copy, "NR" for a link.
void TFormDMonety::ButtonDodajKopiujClick(bool kopiuj) {
    const QStringList pliki = WybierzPlikiZFolderu(
        QStringLiteral("Wybierz pliki"), kFiltrDokumentow, m_folderDokumentow,
        srodowisko().FolderDokumentow(), QStringLiteral("OstatniFolderDokumentow"));
    if (pliki.isEmpty())
        return;
    // The count before adding is the index of the first new row: with four rows present it is 4.
    // That row is selected afterwards, whereas adding photos selects the last one.
    const int pierwszy = ListViewPlikiDodatkowe->topLevelItemCount();
    for (const QString& plik : pliki)
        DodajWierszDokumentu(kopiuj ? QStringLiteral("NL") : QStringLiteral("NR"),
                             QStringLiteral("+"), NazwaPliku(plik), plik, plik);
    OznaczZmiane();
    ZaznaczDokument(pierwszy);
    OdswiezZakladki();
}

// Opens the shared edit dialog empty, in its web address mode "W". A confirmed address becomes a
// row of kind "NW" with the address in both path columns, since there is no file path to resolve.
void TFormDMonety::Button4Click() {
    FormEdycjaPliku->UstawDanePliku(QString(), QString(), QString(), QStringLiteral("W"));
    WykonajDialog(*FormEdycjaPliku);
    if (FormEdycjaPliku->Wynik) {
        DodajWierszDokumentu(QStringLiteral("NW"), FormEdycjaPliku->FlagaWydruku(),
                             FormEdycjaPliku->Nazwa, FormEdycjaPliku->Dokument,
                             FormEdycjaPliku->Dokument);
        OznaczZmiane();
        ZaznaczDokument(ListViewPlikiDodatkowe->topLevelItemCount() - 1);
    }
    OdswiezZakladki();
}

// Works on the row alone: the entry's record stays as it is until a save, and the kind of the row
// does not change.
void TFormDMonety::EdycjaPliku() {
    QTreeWidgetItem* wiersz = ListViewPlikiDodatkowe->topLevelItem(WybranyDokument());
    if (!wiersz)
        return;
    const QString typ = wiersz->text(KolumnaTyp);
    FormEdycjaPliku->UstawDanePliku(wiersz->text(KolumnaNazwa), wiersz->text(KolumnaSciezka),
                                    wiersz->text(KolumnaWydruk), typ);
    WykonajDialog(*FormEdycjaPliku);
    if (FormEdycjaPliku->Wynik) {
        wiersz->setText(KolumnaNazwa, FormEdycjaPliku->Nazwa);
        wiersz->setText(KolumnaSciezka, FormEdycjaPliku->Dokument);
        wiersz->setText(KolumnaWydruk, FormEdycjaPliku->FlagaWydruku());
        // For a web address the shown text is also the target, so both columns must change
        // together or "Pokaż" would open the old address. A file row keeps the full path it had.
        if (TFormEdycjaPliku::CzyAdresWWW(typ))
            wiersz->setText(KolumnaPelnaSciezka, FormEdycjaPliku->Dokument);
        OznaczBrakujacy(wiersz);
        OznaczZmiane();
    }
    OdswiezZakladki();
}

void TFormDMonety::ButtonUsunClick() {
    const int wiersz = WybranyDokument();
    if (wiersz < 0)
        return;
    if (!formPytanie().PytanieTakNie(QStringLiteral("Czy chcesz usunąć wybraną pozycję?")))
        return;
    // takeTopLevelItem only detaches the row and hands it to the caller, so it has to be deleted
    // here.
    delete ListViewPlikiDodatkowe->takeTopLevelItem(wiersz);
    OznaczZmiane();
    ZaznaczDokument(std::max(0, wiersz - 1));
    // Needed after the last row is removed: ZaznaczDokument then finds nothing to select, and the
    // buttons would stay enabled.
    ListViewPlikiDodatkoweSelectItem();
    OdswiezZakladki();
}

void TFormDMonety::ButtonUruchomClick() {
    // Opens the hidden full path, not the text of the visible path column. A double click with no
    // row selected does nothing.
    if (const QTreeWidgetItem* wiersz = ListViewPlikiDodatkowe->topLevelItem(WybranyDokument()))
        OtworzNazwanyLubPowiedz(wiersz->text(KolumnaNazwa), wiersz->text(KolumnaPelnaSciezka));
}

// Moves the whole row, so the print flag travels with the document, unlike the photos, where it
// stays with the place.
void TFormDMonety::PrzesunDokument(int oIle) {
    const int wiersz = WybranyDokument();
    const int cel = wiersz + oIle;
    if (wiersz < 0 || cel < 0 || cel >= ListViewPlikiDodatkowe->topLevelItemCount())
        return;
    QTreeWidgetItem* pozycja = ListViewPlikiDodatkowe->takeTopLevelItem(wiersz);
    // `cel` needs no correction for the removed row: with A, B, C and B moved down, taking B
    // leaves A, C, and inserting at 2 gives A, C, B.
    ListViewPlikiDodatkowe->insertTopLevelItem(cel, pozycja);
    // Taking the row out loses its selection. Selecting it again also sends the selection signal,
    // which sets the arrows for the new position.
    ZaznaczDokument(cel);
    OznaczZmiane();
}

void TFormDMonety::SpeedButtonDokumentUpClick() {
    PrzesunDokument(-1);
}

void TFormDMonety::SpeedButtonDokumentDownClick() {
    PrzesunDokument(1);
}
