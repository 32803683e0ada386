/*
 * Builds and runs the dialog for full online copies: an account panel on top, three stacked pages
 * below it (make a copy, restore a data file, import missing media), and a log of what happened.
 * The caller loads the account and starts a session first, and only then names the data file and
 * adds the media files, because starting a session empties both. The first show of a session reads
 * the account, and its file list then feeds the page picked by the session's mode. Sending runs on
 * the window's own thread, so the busy flag and the stop flag are what keep clicks handled between
 * files from disturbing it.
 */
#include "online/TBackupOnlineForm.h"

#include "model/Liczby.h"
#include "model/Utilfunction.h"
#include "online/Backuonlineapi.h"
#include "online/TBackupOnlineFormTeksty.h"
#include "online/TOKRightDlg.h"
#include "platform/DokumentXML.h"
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"
#include "platform/PlikIni.h"
#include "platform/Srodowisko.h"
#include "platform/gui/Dialogi.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTreeWidget>
#include <utility>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString kSekcjaKonta = QStringLiteral("BackupOnline");
const QString kSekcjaOstatniejKopii = QStringLiteral("BackupOnline_LastCopy");
// Neither the copy's name nor its remarks may hold one of these; ButtonTworzKopieClick checks both
// and prints this same string in its warning. The "#" matters most here, as NazwaIOpisKopii and
// the prefix in kopieTejBazy use it as a separator.
const QString kZnakiZabronione = QStringLiteral("&\\/:*?\"'<>|.#");
// OpisWiekuKopii reads the stored time by character position: day at 0, month at 3, year at 6. If
// this order changes, it returns "-" or reads the wrong numbers.
const QString kFormatCzasu = QStringLiteral("dd-MM-yyyy hh:mm:ss");

// Returns the pointer it was given, so a widget is created, named and assigned in one expression.
// The names are not only labels: OdswiezKonto finds the separators by theirs.
template <typename T> T* Nazwany(T* w, const char* nazwa) {
    w->setObjectName(QLatin1StringView(nazwa));
    return w;
}

// The format is fixed to plain text because the labels show file names, an e-mail and values from
// the service; with Qt's automatic detection a "<" in them could be taken for markup.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst = QStringLiteral("-")) {
    auto* l = Nazwany(new QLabel(tekst, rodzic), nazwa);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A config.ini value is read without a pair of matching quotes around it and trimmed: a value
// that would lose either gets one more pair of double quotes, which the reader takes off again.
QString WartoscDoIni(const QString& wartosc) {
    // The length test keeps a lone quote from being taken for a pair, since its first and last
    // character are the same one.
    const bool wCudzyslowach = wartosc.size() >= 2 &&
                               (wartosc.front() == u'"' || wartosc.front() == u'\'') &&
                               wartosc.back() == wartosc.front();
    // The test for empty text comes first because front() and back() need at least one character.
    const bool zOdstepami =
        !wartosc.isEmpty() && (wartosc.front().isSpace() || wartosc.back().isSpace());
    return wCudzyslowach || zOdstepami ? u'"' + wartosc + u'"' : wartosc;
}

// A size for the window: rounded to 2 decimals, decimal comma, no trailing zeros.
QString Rozmiar(double wartosc) {
    return FormatujOgolnie(std::round(wartosc * 100.0) / 100.0);
}

// A size the service sends ("0.00", "500") shown as the window's own sizes beside it; a text
// that is no number stays as it came.
QString RozmiarKonta(const QString& tekst) {
    double wartosc = 0;
    return TekstNaLiczbe(tekst, wartosc, false) ? Rozmiar(wartosc) : tekst;
}

// An e-mail or a token is one line of config.ini: a line break (a token pasted from a wrapped
// message) and the blanks around it are not part of it.
QString BezOdstepow(QString tekst) {
    // Breaks are removed from inside the text as well, so "ab", a line break and "cd" join into
    // "abcd"; blanks between other characters stay.
    tekst.remove(u'\r').remove(u'\n');
    return tekst.trimmed();
}

} // namespace

TBackupOnlineForm::TBackupOnlineForm(TOKRightDlg* dialogKonta, QWidget* rodzic)
    : QDialog(rodzic), m_dialogKonta(dialogKonta) {
    setObjectName(QStringLiteral("TBackupOnlineForm"));
    setWindowTitle(QStringLiteral("Pełna kopia danych - chmura Halvane (Kopia Online)"));
    // The whole widget tree is built here and not at the first show, since UstawPlikDanych and
    // RozpocznijSesje already write to the widgets before the window appears.
    zbudujUklad();
}

TBackupOnlineForm::~TBackupOnlineForm() = default;

// ---------------------------------------------------------------------------------------------
// Layout

void TBackupOnlineForm::zbudujUklad() {
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(zbudujPanelKonta());

    Strony = Nazwany(new QStackedWidget(this), "Strony");
    // The three pages are created without a parent; addWidget below hands them to the stack, which
    // owns them from then on.
    TabSheetTworzKopie = zbudujStroneKopii();
    TabSheetOdtwarzanieZKopii = zbudujStroneKopiiDanych();
    TabSheetImportujMultimedia = zbudujStroneMultimediow();
    Strony->addWidget(TabSheetTworzKopie);
    Strony->addWidget(TabSheetOdtwarzanieZKopii);
    Strony->addWidget(TabSheetImportujMultimedia);
    // The stretch factors 3 here and 2 on the log share spare height 3:2 between the pages and the
    // log.
    uklad->addWidget(Strony, 3);

    uklad->addWidget(new QLabel(QStringLiteral("Komunikacja z serwerem"), this));
    ListBoxLog = Nazwany(new QListWidget(this), "ListBoxLog");
    uklad->addWidget(ListBoxLog, 2);

    PanelPostep = Nazwany(new QWidget(this), "PanelPostep");
    auto* stopka = new QHBoxLayout(PanelPostep);
    stopka->setContentsMargins(0, 0, 0, 0);
    ProgressBarKopia = Nazwany(new QProgressBar(PanelPostep), "ProgressBarKopia");
    ButtonPrzerwij =
        Nazwany(new QPushButton(QStringLiteral("Przerwij"), PanelPostep), "ButtonPrzerwij");
    stopka->addWidget(ProgressBarKopia, 1);
    stopka->addWidget(ButtonPrzerwij);
    // Hidden until zacznijPrace shows it, so the stop button is on screen only while there is
    // something to stop.
    PanelPostep->hide();
    uklad->addWidget(PanelPostep);

    auto* dol = new QHBoxLayout;
    dol->addStretch();
    ButtonZamknij = Nazwany(new QPushButton(QStringLiteral("Zamknij"), this), "ButtonZamknij");
    dol->addWidget(ButtonZamknij);
    uklad->addLayout(dol);

    connect(ButtonPrzerwij, &QPushButton::clicked, this, &TBackupOnlineForm::ButtonStopClick);
    connect(ButtonZamknij, &QPushButton::clicked, this, &TBackupOnlineForm::Button3Click);
    resize(720, 640);
}

QWidget* TBackupOnlineForm::zbudujPanelKonta() {
    auto* panel = new QGroupBox(QStringLiteral(" Konto "), this);
    auto* siatka = new QGridLayout(panel);
    LabelAdresEmail = Etykieta(panel, "LabelAdresEmail", QStringLiteral("[brak]"));
    ButtonEdytujKonto = Nazwany(new QPushButton(QStringLiteral("Edytuj dane konta..."), panel),
                                "ButtonEdytujKonto");
    LabelPojemnosc = Etykieta(panel, "LabelPojemnosc");
    LabelPojemnoscMax = Etykieta(panel, "LabelPojemnoscMax");
    LabelPojemnoscMaxJednostka =
        Etykieta(panel, "LabelPojemnoscMaxJednostka", QStringLiteral("MB"));
    LabelPlikiLiczba = Etykieta(panel, "LabelPlikiLiczba");
    LabelPlikiLiczbaMax = Etykieta(panel, "LabelPlikiLiczbaMax");
    LabelLiczbaPlikowData = Etykieta(panel, "LabelLiczbaPlikowData");
    HTMLabelPorzadkujDane = Nazwany(new QLabel(panel), "HTMLabelPorzadkujDane");
    // Rich text is needed for the link: it makes the label emit linkActivated. The href is only a
    // marker, which the handler below drops.
    HTMLabelPorzadkujDane->setTextFormat(Qt::RichText);
    HTMLabelPorzadkujDane->setText(
        QStringLiteral("<a href=\"porzadkuj\">optymalizuj zajętość konta</a>"));
    connect(HTMLabelPorzadkujDane, &QLabel::linkActivated, this,
            [this](const QString&) { ButtonPorzadkujClick(); });
    connect(ButtonEdytujKonto, &QPushButton::clicked, this, &TBackupOnlineForm::Button1Click);

    // Packs widgets into one row of the grid; the trailing stretch keeps them together at the left
    // edge.
    auto wiersz = [panel](std::initializer_list<QWidget*> elementy) {
        auto* w = new QHBoxLayout;
        for (QWidget* e : elementy)
            w->addWidget(e);
        w->addStretch();
        return w;
    };
    // The separators have no member of their own. OdswiezKonto finds them by the "LabelSeparator"
    // start of their names, so one named otherwise would stay visible when the numbers around it
    // are hidden.
    auto* separator1 = Etykieta(panel, "LabelSeparatorPojemnosci", QStringLiteral(" / "));
    auto* separator2 = Etykieta(panel, "LabelSeparatorPlikow", QStringLiteral(" / "));
    siatka->addWidget(new QLabel(QStringLiteral("Adres konta:"), panel), 0, 0);
    siatka->addLayout(wiersz({LabelAdresEmail, ButtonEdytujKonto}), 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Zajętość konta:"), panel), 1, 0);
    siatka->addLayout(wiersz({LabelPojemnosc, separator1, LabelPojemnoscMax,
                              LabelPojemnoscMaxJednostka, HTMLabelPorzadkujDane}),
                      1, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Liczba wszystkich plików:"), panel), 2, 0);
    siatka->addLayout(wiersz({LabelPlikiLiczba, separator2, LabelPlikiLiczbaMax}), 2, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Liczba plików z danymi:"), panel), 3, 0);
    siatka->addLayout(wiersz({LabelLiczbaPlikowData}), 3, 1);
    siatka->setColumnStretch(1, 1);
    return panel;
}

QWidget* TBackupOnlineForm::zbudujStroneKopii() {
    auto* strona = Nazwany(new QGroupBox(QStringLiteral("Tworzenie pełnej kopii danych")),
                           "TabSheetTworzKopie");
    LabelPlikDanych = Etykieta(strona, "LabelPlikDanych");
    LabelOstatniaKopia = Etykieta(strona, "LabelOstatniaKopia");
    LabelLiczbaPlikowMultimedialnych = Etykieta(strona, "LabelLiczbaPlikowMultimedialnych");
    LabelRozmiarPlikowMultimedialnych = Etykieta(strona, "LabelRozmiarPlikowMultimedialnych");
    LabelLiczbaBrakujacychPlikow = Etykieta(strona, "LabelLiczbaBrakujacychPlikow");
    LabelLiczbaPlikowDowyslania = Etykieta(strona, "LabelLiczbaPlikowDowyslania");
    LabelRozmiarPlikowDoWyslania = Etykieta(strona, "LabelRozmiarPlikowDoWyslania");
    auto* opisy = new QFormLayout;
    opisy->addRow(QStringLiteral("Nazwa pliku danych:"), LabelPlikDanych);
    opisy->addRow(QStringLiteral("Data ostatniej kopii:"), LabelOstatniaKopia);
    auto para = [](QLabel* a, QLabel* b) {
        auto* w = new QHBoxLayout;
        w->addWidget(a);
        w->addSpacing(12);
        w->addWidget(b);
        w->addStretch();
        return w;
    };
    opisy->addRow(QStringLiteral("Liczba plików multimedialnych:"),
                  para(LabelLiczbaPlikowMultimedialnych, LabelRozmiarPlikowMultimedialnych));
    opisy->addRow(QStringLiteral("Liczba brakujących plików:"), LabelLiczbaBrakujacychPlikow);
    opisy->addRow(QStringLiteral("Liczba plików multimedialnych do wysłania:"),
                  para(LabelLiczbaPlikowDowyslania, LabelRozmiarPlikowDoWyslania));

    auto* opcje = new QGroupBox(QStringLiteral(" Opcje "), strona);
    AdvEditKopiaDanychNazwa = Nazwany(new QLineEdit(opcje), "AdvEditKopiaDanychNazwa");
    AdvEditKopiaDanychOpis = Nazwany(new QLineEdit(opcje), "AdvEditKopiaDanychOpis");
    // The limit holds for setText too, so a longer default name passed to UstawPlikDanych is cut
    // to 30 characters.
    AdvEditKopiaDanychNazwa->setMaxLength(30);
    AdvEditKopiaDanychOpis->setMaxLength(30);
    // The threshold in force is the 10 MB of the caption, not the number in the identifier;
    // CzyRozmiarDozwolony holds the same 10, and the two must change together.
    CheckBoxSkip5MB =
        Nazwany(new QCheckBox(QStringLiteral("Pomiń pliki multimedialne większe niż 10 MB"), opcje),
                "CheckBoxSkip5MB");
    CheckBoxSkip5MB->setChecked(true);
    auto* uOpcji = new QFormLayout(opcje);
    uOpcji->addRow(QStringLiteral("Nazwa kopii"), AdvEditKopiaDanychNazwa);
    uOpcji->addRow(QStringLiteral("Uwagi"), AdvEditKopiaDanychOpis);
    uOpcji->addRow(CheckBoxSkip5MB);

    ButtonTworzKopie =
        Nazwany(new QPushButton(QStringLiteral("Utwórz kopię"), strona), "ButtonTworzKopie");
    auto* przycisk = new QHBoxLayout;
    przycisk->addStretch();
    przycisk->addWidget(ButtonTworzKopie);

    auto* uklad = new QVBoxLayout(strona);
    uklad->addLayout(opisy);
    uklad->addWidget(opcje);
    uklad->addLayout(przycisk);
    uklad->addStretch();
    // The clicked signal comes from the user's action and not from setChecked, so setting the box
    // in code does not recount the summary.
    connect(CheckBoxSkip5MB, &QCheckBox::clicked, this, &TBackupOnlineForm::CheckBoxSkip5MBClick);
    connect(ButtonTworzKopie, &QPushButton::clicked, this,
            &TBackupOnlineForm::ButtonTworzKopieClick);
    return strona;
}

QWidget* TBackupOnlineForm::zbudujStroneKopiiDanych() {
    auto* strona = Nazwany(new QGroupBox(QStringLiteral("Odtwarzanie pliku danych z kopii online")),
                           "TabSheetOdtwarzanieZKopii");
    ListViewKopie = Nazwany(new QTreeWidget(strona), "ListViewKopie");
    ListViewKopie->setRootIsDecorated(false);
    // Several copies can be selected at once, so the selection handlers have to reckon with more
    // than one row.
    ListViewKopie->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewKopie->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewKopie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewKopie->setHeaderLabels({QString(), QStringLiteral("LP"), QStringLiteral("Nazwa kopii"),
                                    QStringLiteral("Uwagi"), QStringLiteral("Data utworzenia"),
                                    QStringLiteral("Rozmiar [KB]")});
    // The header labels set the number of columns, so hiding column 0 has to come after them. The
    // visible columns therefore start at index 1 with "LP".
    ListViewKopie->setColumnHidden(0, true);
    // The tree's own sorting is not switched on here; a click on a header goes to
    // ListViewKopieColumnClick instead.
    ListViewKopie->header()->setSectionsClickable(true);
    ListViewKopie->header()->setSortIndicatorShown(false);
    ButtonWczytaj =
        Nazwany(new QPushButton(QStringLiteral("Odtwórz dane"), strona), "ButtonWczytaj");
    ButtonUsun = Nazwany(new QPushButton(QStringLiteral("Usuń plik"), strona), "ButtonUsun");
    // Nothing is selected in a new list, so both buttons start disabled.
    ButtonWczytaj->setEnabled(false);
    ButtonUsun->setEnabled(false);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ButtonWczytaj);
    przyciski->addWidget(ButtonUsun);
    auto* uklad = new QVBoxLayout(strona);
    uklad->addWidget(ListViewKopie);
    uklad->addLayout(przyciski);
    connect(ListViewKopie, &QTreeWidget::itemSelectionChanged, this,
            &TBackupOnlineForm::ListViewKopieSelectItem);
    connect(ListViewKopie->header(), &QHeaderView::sectionClicked, this,
            &TBackupOnlineForm::ListViewKopieColumnClick);
    connect(ButtonWczytaj, &QPushButton::clicked, this, &TBackupOnlineForm::ButtonWczytajClick);
    connect(ButtonUsun, &QPushButton::clicked, this, &TBackupOnlineForm::ButtonUsunClick);
    return strona;
}

QWidget* TBackupOnlineForm::zbudujStroneMultimediow() {
    auto* strona =
        Nazwany(new QGroupBox(QStringLiteral(
                    "Importowanie brakujących plików multimedialnych z pełnej kopii online")),
                "TabSheetImportujMultimedia");
    // Kept as a member because RozpocznijSesje shows or hides the whole group for each session.
    AdvGroupBoxOpcjeImportu =
        Nazwany(new QGroupBox(QStringLiteral(" Opcje "), strona), "AdvGroupBoxOpcjeImportu");
    CheckBoxImportujDoDomyslnegoFolderu = Nazwany(
        new QCheckBox(QStringLiteral("Jeżeli brak pierwotnej lokalizacji pliku to importuj taki "
                                     "plik do domyślnego folderu na pliki multimedialne"),
                      AdvGroupBoxOpcjeImportu),
        "CheckBoxImportujDoDomyslnegoFolderu");
    (new QVBoxLayout(AdvGroupBoxOpcjeImportu))->addWidget(CheckBoxImportujDoDomyslnegoFolderu);
    ListViewPlikiDoOdtworzenia = Nazwany(new QTreeWidget(strona), "ListViewPlikiDoOdtworzenia");
    ListViewPlikiDoOdtworzenia->setRootIsDecorated(false);
    ListViewPlikiDoOdtworzenia->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewPlikiDoOdtworzenia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewPlikiDoOdtworzenia->setHeaderLabels({QStringLiteral("LP"), QStringLiteral("Status"),
                                                 QStringLiteral("Opis"),
                                                 QStringLiteral("Nazwa pliku")});
    ButtonOdtworzPliki =
        Nazwany(new QPushButton(QStringLiteral("Importuj pliki"), strona), "ButtonOdtworzPliki");
    // Starts disabled, as the list of files to import is still empty.
    ButtonOdtworzPliki->setEnabled(false);
    auto* przycisk = new QHBoxLayout;
    przycisk->addStretch();
    przycisk->addWidget(ButtonOdtworzPliki);
    auto* uklad = new QVBoxLayout(strona);
    uklad->addWidget(AdvGroupBoxOpcjeImportu);
    uklad->addWidget(ListViewPlikiDoOdtworzenia);
    uklad->addLayout(przycisk);
    connect(ButtonOdtworzPliki, &QPushButton::clicked, this, &TBackupOnlineForm::OdtworzPliki);
    return strona;
}

// ---------------------------------------------------------------------------------------------
// The account

void TBackupOnlineForm::WczytajDaneKonta(const QString& sciezkaKonfiguracji) {
    // Remembers the path as well as the four values: ZapiszDaneKonta writes back to it, and the
    // times of the last copies are kept in the same file. It has to run before the window is
    // shown, or the first refresh has no account to ask about.
    PlikIni ini(sciezkaKonfiguracji);
    Email = ini.CzytajTekst(kSekcjaKonta, QStringLiteral("Email"));
    Token = ini.CzytajTekst(kSekcjaKonta, QStringLiteral("Token"));
    Pin = ini.CzytajTekst(kSekcjaKonta, QStringLiteral("Pin"));
    Haslo = ini.CzytajTekst(kSekcjaKonta, QStringLiteral("Password"));
    m_plikKonfiguracji = sciezkaKonfiguracji;
    m_daneKontaWczytane = true;
}

bool TBackupOnlineForm::ZapiszDaneKonta() {
    // Without an earlier load the four fields are merely empty, and writing them would wipe the
    // stored account. Having nothing to save counts as success.
    if (!m_daneKontaWczytane)
        return true;
    // A fresh read: the main window writes the same file, and its keys must stay.
    PlikIni ini(m_plikKonfiguracji);
    // Requested before the first write, because this file holds the password and the token.
    ini.UstawPrywatny(true);
    // Groups the four writes, so that one result from Zakoncz covers them all.
    PlikIni::Partia partia(ini);
    ini.ZapiszTekst(kSekcjaKonta, QStringLiteral("Pin"), WartoscDoIni(Pin));
    ini.ZapiszTekst(kSekcjaKonta, QStringLiteral("Token"), WartoscDoIni(Token));
    ini.ZapiszTekst(kSekcjaKonta, QStringLiteral("Email"), WartoscDoIni(Email));
    ini.ZapiszTekst(kSekcjaKonta, QStringLiteral("Password"), WartoscDoIni(Haslo));
    if (partia.Zakoncz())
        return true;
    interakcja().PokazOstrzezenie(QStringLiteral("Nie można zapisać danych konta w pliku: ") +
                                  m_plikKonfiguracji + u'\n' + ini.OstatniBlad());
    return false;
}

// Tests only that the four values are not empty; whether they are right is known after InfoKonta.
// It decides both whether a copy may be started and whether the service is asked at all.
bool TBackupOnlineForm::CzyDaneKontaKompletne() const {
    return !Pin.isEmpty() && !Token.isEmpty() && !Email.isEmpty() && !Haslo.isEmpty();
}

void TBackupOnlineForm::Button1Click() {
    // The sending loop passes these account fields with every file and handles clicks between
    // files, so changing them halfway would split one copy between two accounts.
    if (Zajety || !m_dialogKonta)
        return;
    TOKRightDlg& d = *m_dialogKonta;
    // The same dialog object is used each time, so every field is filled again; otherwise text
    // left from a cancelled edit would come back.
    d.AdvEditPin->setText(Pin);
    d.AdvEditEmail->setText(Email);
    d.MemoToken->setPlainText(Token);
    d.AdvEditHaslo->setText(Haslo);
    d.CheckBoxMamKonto->setChecked(CzyDaneKontaKompletne());
    if (WykonajDialog(d) == QDialog::Accepted) {
        Pin = d.AdvEditPin->text();
        // The e-mail and the token lose their line breaks, the password only its outer blanks, and
        // the PIN is taken exactly as typed.
        Email = BezOdstepow(d.AdvEditEmail->text());
        Token = BezOdstepow(d.MemoToken->toPlainText());
        Haslo = d.AdvEditHaslo->text().trimmed();
        ButtonTworzKopie->setEnabled(CzyDaneKontaKompletne());
        // The new data is tried first and saved whatever the answer, so an account entered without
        // a connection is not lost. ZapiszDaneKonta reports its own failure, which is why its
        // result is not used here.
        OdswiezKonto(true);
        ZapiszDaneKonta();
    }
    LabelAdresEmail->setText(Email.isEmpty() ? QStringLiteral("[brak]") : Email);
}

// ---------------------------------------------------------------------------------------------
// One use of the window

void TBackupOnlineForm::RozpocznijSesje(int tryb, const QString& kodBazy,
                                        const QString& folderTymczasowy,
                                        const QString& folderMultimediow,
                                        const QString& komunikatBrakFolderu,
                                        bool ukryjOpcjeImportu) {
    // The code becomes the prefix by which kopieTejBazy recognises this database's copies. A wrong
    // length brings a warning only; the session is set up either way.
    if (kodBazy.size() != 3)
        interakcja().PokazOstrzezenie(QStringLiteral("Kod bazy danych musi być 3 znakowy!!!"));
    // Everything the last session gathered is dropped here, so UstawPlikDanych and
    // DodajPlikMultimedialny must be called after this method and not before it.
    wyczyscSesje();
    FolderTymczasowy = folderTymczasowy;
    FolderMultimediow = folderMultimediow;
    KomunikatBrakFolderu = komunikatBrakFolderu;
    m_powiadomienie = nullptr;
    // The file is deleted before its path is cleared, since afterwards nothing here would know
    // what to delete.
    if (!PlikTymczasowy.isEmpty() && QFile::exists(PlikTymczasowy))
        QFile::remove(PlikTymczasowy);
    PlikTymczasowy.clear();
    Odtworzono = false;
    PlikDanych.clear();
    KluczOstatniejKopii.clear();
    ListBoxLog->clear();
    // Zeroed apart from the queue, which wyczyscSesje emptied; DodajPlikMultimedialny only adds to
    // it, so an old total would carry over.
    RozmiarMultimediow = 0;
    // Makes the next show read the account again, even though the window object is the same one.
    m_pierwszaAktywacja = true;
    m_tryb = tryb;
    KodBazy = kodBazy;
    AdvGroupBoxOpcjeImportu->setVisible(!ukryjOpcjeImportu);
}

void TBackupOnlineForm::wyczyscSesje() {
    KolejkaPlikow.clear();
    ElementyNaSerwerze.clear();
    BrakujacePliki.clear();
    // Lowered together with the list it describes: an empty list must not pass for an account that
    // was read and holds nothing.
    KontoOdczytane = false;
}

bool TBackupOnlineForm::CzyPoprawnyXML(const QString& sciezka, const QString& korzen) {
    DokumentXML dokument;
    if (!dokument.WczytajPlik(sciezka))
        return false;
    // With no root name given, a file that loads as XML is enough; otherwise the root's name must
    // match exactly.
    return korzen.isEmpty() || dokument.Korzen().Nazwa() == korzen;
}

void TBackupOnlineForm::UstawPlikDanych(const QString& sciezka, const QString& domyslnaNazwa,
                                        const QString& klucz) {
    // Both fields are cleared before the check, so a rejected file leaves no path from an earlier
    // call. An empty PlikDanych is what ButtonTworzKopieClick later refuses to send.
    PlikDanych.clear();
    KluczOstatniejKopii.clear();
    if (CzyPoprawnyXML(sciezka)) {
        RozmiarPlikuDanych = RozmiarPlikuWMegabajtach(sciezka);
        PlikDanych = sciezka;
        KluczOstatniejKopii = klucz;
        AdvEditKopiaDanychNazwa->setText(domyslnaNazwa);
    } else {
        DodajDoLogu(QStringLiteral("Plik z danymi"), TekstyKopii::UszkodzonyPlik + sciezka);
    }
}

// Returns the hash the caller should keep for this file: a fresh one if the file was read from
// disk, otherwise the one passed in.
QString TBackupOnlineForm::DodajPlikMultimedialny(const QString& sciezka, const QString& etykieta,
                                                  const QString& zapisanyHash) {
    const QString s = sciezka.trimmed();
    // Web and FTP addresses are not files on this computer, so they are neither queued nor
    // reported as missing. The comparison ignores case, and "http" covers "https" as well.
    if (s.isEmpty() || s.startsWith(QStringLiteral("http"), Qt::CaseInsensitive) ||
        s.startsWith(QStringLiteral("ftp"), Qt::CaseInsensitive))
        return zapisanyHash;
    if (!QFileInfo(sciezka).isFile()) {
        // A missing file is listed with its caption for the summary, and its old hash is kept, as
        // that is the only remaining link to its content.
        BrakujacePliki << (etykieta + u' ' + sciezka).trimmed();
        return zapisanyHash;
    }
    BackupFileInfo info;
    info.size = RozmiarPlikuWMegabajtach(sciezka);
    info.hash = HashPliku(sciezka);
    RozmiarMultimediow += info.size;
    // The queue keeps the order of the calls, and the files are later sent in that order.
    KolejkaPlikow.push_back({sciezka, info});
    return info.hash;
}

// There are two limits: 10 MB, which the user can lift, and 100 MB, which stays. With the box
// ticked a file of exactly 10 passes and one of 10.5 does not; unticked, 10.5 passes, while 100 is
// refused in both cases.
bool TBackupOnlineForm::CzyRozmiarDozwolony(double rozmiarMB) const {
    if (CheckBoxSkip5MB->isChecked() && rozmiarMB > 10)
        return false;
    return rozmiarMB < 100;
}

void TBackupOnlineForm::DodajDoLogu(const QString& tekst, const QString& szczegoly) {
    ListBoxLog->addItem(szczegoly.isEmpty() ? tekst : tekst + QStringLiteral(": ") + szczegoly);
    ListBoxLog->scrollToBottom();
}

QString TBackupOnlineForm::CzasOstatniejKopii(bool zapisz, const QString& klucz,
                                              const QString& sciezka) {
    PlikIni ini(sciezka);
    if (zapisz) {
        ini.UstawPrywatny(true);
        const QString teraz = srodowisko().Teraz().toString(kFormatCzasu);
        if (!ini.ZapiszTekst(kSekcjaOstatniejKopii, klucz, teraz))
            DodajDoLogu(QStringLiteral("Nie można zapisać czasu kopii"), ini.OstatniBlad());
        // The current time is returned even when writing it failed; the failure appears only in
        // the log and does not spoil a copy already made.
        return teraz;
    }
    const QString czas = ini.CzytajTekst(kSekcjaOstatniejKopii, klucz);
    return czas.isEmpty() ? QStringLiteral("-") : czas;
}

// Turns a stored time into words using its first ten characters only; the hour plays no part. Text
// of another shape, an impossible date or one after today gives "-". A copy made three days ago
// gives its date followed by "(3 dni temu)".
QString TBackupOnlineForm::OpisWiekuKopii(const QString& czas, const QDate& dzisiaj) {
    const QString brak = QStringLiteral("-");
    // The length is tested first, so that at(2) and at(5) stay within the text.
    if (czas.size() < 10 || czas.at(2) != u'-' || czas.at(5) != u'-')
        return brak;
    // The characters are checked one by one because toInt also accepts a sign or a leading blank:
    // "+5" would pass as day 5.
    auto liczba = [&czas](int od, int ile, bool& ok) {
        const QString cyfry = czas.mid(od, ile);
        for (QChar z : cyfry)
            if (z < u'0' || z > u'9')
                ok = false;
        return cyfry.toInt();
    };
    bool ok = true;
    const int dzien = liczba(0, 2, ok);
    const int miesiac = liczba(3, 2, ok);
    const int rok = liczba(6, 4, ok);
    const QDate data(rok, miesiac, dzien);
    // A date later than today can come from a clock that was set back; without this test the
    // number of days would be negative.
    if (!ok || !data.isValid() || data > dzisiaj)
        return brak;
    const qint64 dni = data.daysTo(dzisiaj);
    if (dni == 0)
        return QStringLiteral("dzisiaj");
    if (dni == 1)
        return QStringLiteral("wczoraj");
    return data.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" (%1 dni temu)").arg(dni);
}

QString TBackupOnlineForm::OpisWiekuKopii(const QString& czas) const {
    // Supplies today's date from the program's own clock, leaving the calculation itself free of
    // it.
    return OpisWiekuKopii(czas, srodowisko().Teraz().date());
}

QString TBackupOnlineForm::NazwaIOpisKopii() const {
    // The "#" is there even when the remarks are blank: "Kopia" without remarks gives "Kopia#". As
    // neither part may contain "#", the text can be split again without doubt.
    return AdvEditKopiaDanychNazwa->text().trimmed() + u'#' +
           AdvEditKopiaDanychOpis->text().trimmed();
}

QString TBackupOnlineForm::NazwaKopii() const {
    return NazwaZdalnaPlikuDanych(KodBazy, AdvEditKopiaDanychNazwa->text(),
                                  AdvEditKopiaDanychOpis->text());
}

// The result holds iterators into ElementyNaSerwerze, not copies, so it must not be kept across a
// refresh or wyczyscSesje, which replace the map's contents.
std::vector<ListaPlikowSerwera::const_iterator> TBackupOnlineForm::kopieTejBazy() const {
    // Names that begin with the database's code and "#" lie together in the sorted map: only
    // they are read, not the whole account's media files.
    const QString prefiks = KodBazy + u'#';
    std::vector<ListaPlikowSerwera::const_iterator> kopie;
    // For the code "ABC" the walk starts at the first name not below "ABC#" and ends at the first
    // one without that prefix. Names ending in ".files" share the prefix but are not data copies,
    // so they are left out.
    for (auto it = ElementyNaSerwerze.lower_bound(prefiks);
         it != ElementyNaSerwerze.end() && it->first.startsWith(prefiks); ++it)
        if (!it->first.endsWith(QLatin1StringView(".files")))
            kopie.push_back(it);
    return kopie;
}

int TBackupOnlineForm::liczbaPlikowDanych() const {
    return int(kopieTejBazy().size());
}

QString TBackupOnlineForm::KomunikatKontaNieodczytanego() const {
    // Reads the connection flag as it stands now, so the answer fits the last attempt only when
    // asked right after it.
    return BrakPolaczeniaKopii ? KomunikatBrakuPolaczeniaKopii() : TekstyKopii::BledneDaneKonta;
}

// Qt sends this event at every show, including a return from the minimised state; FormActivate
// lets only the first one of a session through.
void TBackupOnlineForm::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    FormActivate();
}

void TBackupOnlineForm::FormActivate() {
    if (!m_pierwszaAktywacja)
        return;
    // Lowered before the account is read: the refresh may open a message box, and a show event
    // arriving meanwhile must not start a second read.
    m_pierwszaAktywacja = false;
    ButtonTworzKopie->setEnabled(CzyDaneKontaKompletne());
    LabelAdresEmail->setText(Email.isEmpty() ? QStringLiteral("[brak]") : Email);
    OdswiezKonto(true);
    const QList<QWidget*> strony{TabSheetTworzKopie, TabSheetOdtwarzanieZKopii,
                                 TabSheetImportujMultimedia};
    // Modes count from 1 and the list from 0, so mode 2 picks index 1, the restore page. A mode
    // outside 1 to 3 falls back to the page for making a copy.
    Strony->setCurrentWidget(strony.value(m_tryb - 1, TabSheetTworzKopie));
}

// Reads the account anew and redraws the panel and the current page. Returns the warning it has
// shown, or an empty text if it showed none, so that a caller does not repeat it; success is told
// by KontoOdczytane alone.
QString TBackupOnlineForm::OdswiezKonto(bool wyczyscLog) {
    TWaitCursor klepsydra;
    // Lowered first and raised only after InfoKonta succeeds, so every other way out leaves the
    // account marked as not read.
    KontoOdczytane = false;
    for (QLabel* l : {LabelPojemnosc, LabelPojemnoscMax, LabelPlikiLiczba, LabelPlikiLiczbaMax,
                      LabelLiczbaPlikowData})
        l->setText(QStringLiteral("-"));
    // The last copy's time is this computer's record, not the account's: it stays true while
    // the account is read and while a failure to read it is shown.
    LabelOstatniaKopia->setText(
        CzyDaneKontaKompletne()
            ? OpisWiekuKopii(CzasOstatniejKopii(false, KluczOstatniejKopii, m_plikKonfiguracji))
            : QStringLiteral("-"));
    const auto separatory =
        findChildren<QLabel*>(QRegularExpression(QStringLiteral("^LabelSeparator")));
    // The two labels for the limits are not hidden, so without an account each row shows a single
    // "-" instead of "- / - MB".
    for (QWidget* w :
         {static_cast<QWidget*>(LabelPojemnosc), static_cast<QWidget*>(LabelPojemnoscMaxJednostka),
          static_cast<QWidget*>(LabelLiczbaPlikowData),
          static_cast<QWidget*>(HTMLabelPorzadkujDane), static_cast<QWidget*>(LabelPlikiLiczba)})
        w->hide();
    for (QLabel* s : separatory)
        s->hide();
    // The last account's items are emptied by InfoKonta, which takes their tens of thousands of
    // nodes and names for the new ones.
    QString powiedziano;
    if (!CzyDaneKontaKompletne()) {
        // InfoKonta is not called on this path, so the old list has to be emptied here. No warning
        // is shown either, and the returned text stays empty.
        ElementyNaSerwerze.clear();
    } else {
        if (InfoKonta(Email, Pin, Token, ElementyNaSerwerze)) {
            LabelPlikiLiczba->setText(KontoKopii.count);
            LabelPlikiLiczbaMax->setText(KontoKopii.account_filelimit);
            LabelPojemnosc->setText(RozmiarKonta(KontoKopii.size));
            LabelPojemnoscMax->setText(RozmiarKonta(KontoKopii.account_maxsize));
            // Counts only the copies of the current database, while the figure for all files above
            // comes from the service.
            LabelLiczbaPlikowData->setText(QString::number(liczbaPlikowDanych()));
            for (QWidget* w : {static_cast<QWidget*>(LabelPojemnosc),
                               static_cast<QWidget*>(LabelPojemnoscMaxJednostka),
                               static_cast<QWidget*>(LabelLiczbaPlikowData),
                               static_cast<QWidget*>(HTMLabelPorzadkujDane),
                               static_cast<QWidget*>(LabelPlikiLiczba)})
                w->show();
            for (QLabel* s : separatory)
                s->show();
            KontoOdczytane = true;
        } else if (BrakPolaczeniaKopii) {
            // Not the account's fault: its settings are not what to check.
            powiedziano = KomunikatBrakuPolaczeniaKopii();
            interakcja().PokazOstrzezenie(powiedziano);
        } else {
            powiedziano = KomunikatKopii + QStringLiteral("\n\n") + TekstyKopii::SprawdzUstawienia;
            interakcja().PokazOstrzezenie(powiedziano);
        }
    }
    // The page is redrawn last because it is worked out from ElementyNaSerwerze, and also after a
    // failure, so that it does not go on showing the previous account's files.
    if (m_tryb == TrybKopia)
        OdswiezPodsumowanieKopii();
    else if (m_tryb == TrybOdtworzDane)
        WypelnijListeKopii();
    else
        WypelnijListePlikowDoOdtworzenia();
    // Cleared at the very end, so lines logged during the refresh go too. After a copy the caller
    // passes false, or the report just written would vanish.
    if (wyczyscLog)
        ListBoxLog->clear();
    return powiedziano;
}

void TBackupOnlineForm::OdswiezPodsumowanieKopii() {
    for (QLabel* l : {LabelLiczbaPlikowMultimedialnych, LabelLiczbaBrakujacychPlikow,
                      LabelLiczbaPlikowDowyslania, LabelPlikDanych})
        l->setText(QStringLiteral("?"));
    LabelRozmiarPlikowMultimedialnych->setText(QStringLiteral("? MB"));
    LabelRozmiarPlikowDoWyslania->setText(QStringLiteral("? MB"));
    // Reset before the early return below, so a count from an earlier refresh does not linger when
    // there is no data file.
    PlikowDoWyslania = 0;
    if (PlikDanych.isEmpty()) {
        LabelPlikDanych->setText(QStringLiteral("Brak pliku"));
        return;
    }
    LabelPlikDanych->setText(QFileInfo(PlikDanych).fileName() + QStringLiteral(" [") +
                             Rozmiar(RozmiarPlikuDanych) + QStringLiteral(" MB]"));
    double doWyslania = 0;
    // These two conditions must match those in the loop of ButtonTworzKopieClick: PlikowDoWyslania
    // is the total shown in its "Plik n / total" lines.
    for (const PlikWKolejce& p : KolejkaPlikow)
        if (!ElementyNaSerwerze.contains(p.info.hash) && CzyRozmiarDozwolony(p.info.size)) {
            ++PlikowDoWyslania;
            doWyslania += p.info.size;
        }
    LabelLiczbaPlikowMultimedialnych->setText(QString::number(KolejkaPlikow.size()));
    LabelRozmiarPlikowMultimedialnych->setText(Rozmiar(RozmiarMultimediow) + QStringLiteral(" MB"));
    LabelLiczbaPlikowDowyslania->setText(QString::number(PlikowDoWyslania));
    // Keeps a small but real amount from reading as zero: 0.004 MB rounds to 0 hundredths and
    // shows "< 0,01 MB", while 0.006 rounds to 1 and shows "0,01 MB". With no files to send it is
    // a plain "0 MB".
    LabelRozmiarPlikowDoWyslania->setText(PlikowDoWyslania > 0 && std::round(doWyslania * 100.0) < 1
                                              ? QStringLiteral("< 0,01 MB")
                                              : Rozmiar(doWyslania) + QStringLiteral(" MB"));
    LabelLiczbaBrakujacychPlikow->setText(QString::number(BrakujacePliki.size()));
}

// ---------------------------------------------------------------------------------------------
// Busy state

void TBackupOnlineForm::zacznijPrace(int liczbaKrokow, bool zeStopka) {
    Zajety = true;
    // A stop requested in the previous job would otherwise end this one after its first file.
    m_przerwij = false;
    // A range of 0 to 0 turns Qt's progress bar into an endless busy animation, so an empty queue
    // still gets one step.
    ProgressBarKopia->setRange(0, std::max(liczbaKrokow, 1));
    ProgressBarKopia->setValue(0);
    PanelPostep->setVisible(zeStopka);
    // The user can still click and type between files. The size limit is read for every file, and
    // the copy's name only after the last media file, so these three fields must not change until
    // the work is over.
    CheckBoxSkip5MB->setEnabled(false);
    AdvEditKopiaDanychNazwa->setReadOnly(true);
    AdvEditKopiaDanychOpis->setReadOnly(true);
}

// Each zacznijPrace needs this call on every way out: while Zajety is set, the window refuses to
// close and its buttons do nothing.
void TBackupOnlineForm::zakonczPrace() {
    Zajety = false;
    PanelPostep->hide();
    CheckBoxSkip5MB->setEnabled(true);
    AdvEditKopiaDanychNazwa->setReadOnly(false);
    AdvEditKopiaDanychOpis->setReadOnly(false);
}

bool TBackupOnlineForm::czyPrzerwano() {
    // The work runs on the window's thread, so a click on the stop button waits until events are
    // processed here. Other clicks are delivered too, which is why the handlers test Zajety first.
    QCoreApplication::processEvents();
    return m_przerwij;
}

void TBackupOnlineForm::ButtonStopClick() {
    // Only sets a flag. The file being sent is finished, and the loop notices the request at its
    // next czyPrzerwano.
    if (Zajety)
        m_przerwij = true;
}

void TBackupOnlineForm::CheckBoxSkip5MBClick() {
    // Only the counts depend on this box, so they are worked out again from the lists in memory
    // without asking the service.
    if (!Zajety)
        OdswiezPodsumowanieKopii();
}

void TBackupOnlineForm::Button3Click() {
    if (!Zajety)
        accept();
}

void TBackupOnlineForm::reject() {
    // The Esc key ends here without a close event, so it needs its own test; closing the window in
    // the middle of the loop would hide work that is still going on.
    if (!Zajety)
        QDialog::reject();
}

void TBackupOnlineForm::closeEvent(QCloseEvent* zdarzenie) {
    if (Zajety) {
        // Ignoring the event keeps the window open; the title bar's close button thus obeys the
        // same rule as Esc and "Zamknij".
        zdarzenie->ignore();
        return;
    }
    QDialog::closeEvent(zdarzenie);
}

// ---------------------------------------------------------------------------------------------
// The full copy

void TBackupOnlineForm::ButtonTworzKopieClick() {
    // Clicks are handled between files, so without this a second click would start another copy
    // inside the first.
    if (Zajety)
        return;
    // What the refresh has told already is not told twice.
    const QString powiedziano = OdswiezKonto(true);
    QCoreApplication::processEvents();
    if (!KontoOdczytane) {
        // After a lost connection both texts are the same and nothing is added. With incomplete
        // account data the refresh said nothing, so the user learns the reason here.
        if (powiedziano != KomunikatKontaNieodczytanego())
            interakcja().PokazOstrzezenie(KomunikatKontaNieodczytanego());
        return;
    }
    if (PlikDanych.isEmpty()) {
        // A copy without its data file would be no copy: nothing is sent.
        interakcja().PokazOstrzezenie(QStringLiteral("Brak pliku z danymi do wysłania.\n") +
                                      LabelPlikDanych->text());
        return;
    }
    const QString nazwa = AdvEditKopiaDanychNazwa->text().trimmed();
    // The name was trimmed first, so one made of blanks counts as missing. The remarks may stay
    // empty and are checked for forbidden characters only.
    if (nazwa.isEmpty()) {
        interakcja().PokazKomunikat(QStringLiteral("Podaj nazwę kopii!"));
        AdvEditKopiaDanychNazwa->setFocus();
        return;
    }
    auto zawieraZabroniony = [](const QString& tekst) {
        for (QChar z : tekst)
            if (kZnakiZabronione.contains(z))
                return true;
        return false;
    };
    if (zawieraZabroniony(nazwa)) {
        interakcja().PokazOstrzezenie(TekstyKopii::ZnakiWNazwie + kZnakiZabronione);
        AdvEditKopiaDanychNazwa->setFocus();
        return;
    }
    if (zawieraZabroniony(AdvEditKopiaDanychOpis->text().trimmed())) {
        interakcja().PokazOstrzezenie(TekstyKopii::ZnakiWUwagach + kZnakiZabronione);
        AdvEditKopiaDanychOpis->setFocus();
        return;
    }

    ZacznijListePlikow();
    // One step per file in the queue; the data file sent at the end is not a step of its own.
    zacznijPrace(int(KolejkaPlikow.size()), true);
    DodajDoLogu(TekstyKopii::Kreski);
    DodajDoLogu(QStringLiteral("Rozpoczęto tworzenie kopii online"));
    bool blad = false;
    bool przerwano = false;
    int n = 1;
    // A snapshot: the names stored may change while files go out.
    const ListaPlikowSerwera naSerwerze = ElementyNaSerwerze;
    for (size_t i = 0; i < KolejkaPlikow.size(); ++i) {
        const PlikWKolejce& p = KolejkaPlikow[i];
        // Content the server already has is recognised by its hash, not by its path. Such a file
        // still passes through WyslijPlik, but it is not logged and n does not count it.
        if (naSerwerze.contains(p.info.hash)) {
            WyslijPlik(Email, Pin, Token, Haslo, p.sciezka, naSerwerze, 0, QString());
            continue;
        }
        if (!CzyRozmiarDozwolony(p.info.size))
            continue;
        const bool ok = WyslijPlik(Email, Pin, Token, Haslo, p.sciezka, naSerwerze, 0, QString());
        // n rises only for files really sent. In a queue of four with one already stored and one
        // too large, the log reads "Plik 1 / 2" and then "Plik 2 / 2".
        DodajDoLogu(QStringLiteral("Plik %1 / %2").arg(n).arg(PlikowDoWyslania), p.sciezka);
        DodajDoLogu(ok ? TekstyKopii::Status : TekstyKopii::StatusBledu, KomunikatKopii);
        // One failed file does not stop the rest; the error is remembered and decides the closing
        // line of the log.
        blad = blad || !ok;
        ++n;
        if (czyPrzerwano()) {
            przerwano = true;
            break;
        }
        // The bar follows the position in the queue and not n, so it jumps over files that were
        // skipped.
        ProgressBarKopia->setValue(int(i) + 1);
    }
    // The data file goes last, so a copy stopped halfway sends none and does not appear as a new
    // copy. A failed media file alone does not hold it back.
    if (!przerwano) {
        const bool ok =
            WyslijPlik(Email, Pin, Token, Haslo, PlikDanych, naSerwerze, 1, NazwaKopii());
        DodajDoLogu(QStringLiteral("Plik z danymi"), PlikDanych);
        DodajDoLogu(ok ? TekstyKopii::Status : TekstyKopii::StatusBledu, KomunikatKopii);
        // The time is recorded as soon as the data file has gone through, even if some media files
        // failed; a failed or interrupted copy leaves the previous time in place.
        if (ok)
            CzasOstatniejKopii(true, KluczOstatniejKopii, m_plikKonfiguracji);
        blad = blad || !ok;
    }
    zakonczPrace();
    DodajDoLogu(TekstyKopii::Kreski);
    // An interruption outranks an error: a copy stopped after a failed file is reported as
    // interrupted, and the failure stays visible in that file's own line.
    DodajDoLogu(przerwano ? TekstyKopii::Przerwano
                : blad    ? TekstyKopii::Blad
                          : TekstyKopii::Poprawnie);
    // Reads the account again so that the occupied space and the number of files still to send
    // reflect what was just sent; false keeps the log of this run on screen.
    OdswiezKonto(false);
}
