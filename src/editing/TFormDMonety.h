#pragma once

#include "model/Obiekt.h"

#include <QDialog>
#include <QIcon>
#include <array>
#include <vector>

class KWModulItem;
class KontrolkiWartosci;
class ListaZHistoria;
class OknoGlowneEdytora;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TFormEdycjaPliku;
class TFormRaportListaObiektow;
class TFormPwiekszenie;
class TFormSkanuj;
class TFormSlownikWybor;
class TFormZnajdzZdjecie;
class TOpisAtr;

// The entry editor: one entry's values, photos, documents, purchase, sale and valuation, and its
// rating. One instance is made at start-up and reused; the main window loads an entry with
// OtworzObiekt, shows the editor through WykonajDialog and reads NowyZapisany and Zapisano when
// it closes. Values and documents go into the entry on "Zapisz"; photos are edited on a copy put
// back on save. Nothing is written to the database file here: a save marks the entry list as
// modified and the main window writes the file.
class TFormDMonety : public QDialog {
    Q_OBJECT
public:
    explicit TFormDMonety(QWidget* rodzic = nullptr);
    ~TFormDMonety() override;

    // The main window, told when the editor moves to another entry and after a save.
    void UstawOknoGlowne(OknoGlowneEdytora* okno) { m_oknoGlowne = okno; }
    // The report dialog of "Podgląd" and "Drukuj"; without one they stop after the save question.
    // "Podgląd" is enabled while the dialog can show one entry.
    void UstawOknoRaportu(TFormRaportListaObiektow* raport);
    // The dictionary picker of the dictionary buttons; without one they do nothing.
    void UstawOknoSlownika(TFormSlownikWybor* slownik) { m_slownik = slownik; }
    // The scan window of "Skanuj" (a tool window of this editor); without one "Skanuj" is
    // disabled.
    void UstawOknoSkanu(TFormSkanuj* okno);
    // The web picture search of "Szukaj" and the picture viewer of "Powiększ"
    // (TFormDMonetySzukanie.cpp); without them the buttons are disabled.
    void UstawOknoZnajdzZdjecie(TFormZnajdzZdjecie* okno);
    void UstawPrzegladarke(TFormPwiekszenie* okno);

    // --- the window (TFormDMonety.cpp) ---
    // Loads the entry, whose collection type must exist. `nowy`: not in the entry list yet.
    // `odlozBudowe`: the controls are built and filled when the window is next shown.
    void OtworzObiekt(TObiektPX* obiekt, bool nowy, bool odlozBudowe);
    void UstawZmiany(bool zmiany);
    bool CzyZmiany() const { return Zmiany; }
    void FormActivate();
    // The closing question; true when the window may close.
    bool FormClose();
    void SpeedButtonPrevClick();
    void SpeedButtonNextClick();
    void SpeedButton1Click();
    void PodgladObiektu();
    void BitBtnDrukujClick();
    void OdswiezZakladki();
    // The summary of a fixed group by its first attribute (20, 30 or 40): "", "(...)" or the
    // price in parentheses.
    QString PodsumowanieGrupy(int pierwszyAtrybut) const;

    // --- values (TFormDMonetyWartosci.cpp) ---
    void BudujAtrybuty();
    void UstawKoloryIWaluty();
    void WczytajWartosci();
    QString OdczytajPole(QWidget* kontrolka, const QString& nazwa, bool surowy,
                         const TOpisAtr* opis) const;
    void UstawPole(const TOpisAtr* opis, QWidget* kontrolka, const QString& nazwa,
                   const QString& tekst);
    // The change handler of every value control.
    void ZmianaNazwiska();
    void ObslugaSlownika(int numer);
    // The control that holds an attribute's value: a fixed one of the purchase, sale and
    // valuation groups, or one of the "Ogólne" tab; nullptr when it has none.
    // Files chosen in a dialog opened in `ostatni` (the folder files of that kind were last
    // taken from, which it then becomes), else in `domyslny`.
    // `klucz`: the settings file's key of the folder last used, in the section of folders.
    QStringList WybierzPlikiZFolderu(const QString& tytul, const QString& filtr, QString& ostatni,
                                     const QString& domyslny, const QString& klucz);
    // The first value of "Ogólne" takes the keyboard.
    void UstawFokusWartosci();
    QWidget* KontrolkaWartosci(int numer) const;
    KontrolkiWartosci& Kontrolki() const { return *m_kontrolki; }

    // --- saving (TFormDMonetyZapis.cpp) ---
    void ZapiszDane();

    // --- photos and documents (TFormDMonetyPliki.cpp) ---
    void OdswiezPliki(int indeks, bool dokumenty, bool zdjecia);
    void BitBtnDodajSkrotClick(bool kopiuj);
    void BitBtnUsunClick();
    void Powieksz();
    void SpeedButtonGoraClick();
    void SpeedButtonDolClick();
    void ListView1SelectItem();
    void ButtonDodajKopiujClick(bool kopiuj);
    void Button4Click();
    void EdycjaPliku();
    void ButtonUsunClick();
    void ButtonUruchomClick();
    void SpeedButtonDokumentUpClick();
    void SpeedButtonDokumentDownClick();
    void ListViewPlikiDodatkoweSelectItem();
    void BitBtn1Click();
    // The scan window's receiver: with an owner the scan is taken (ZatwierdzSkan of that
    // editor), without one the scan window comes back in front. Always -1.
    int OdbiorSkanu(QObject* wlasciciel, int tryb);
    // Takes the scan window's picture as a photo or as a one-page A4 PDF document.
    void ZatwierdzSkan();
    void InternetSearch();
    // The index in KopiaZdjec of the selected photo, -1 without one.
    int WybraneZdjecie() const;

    // --- rating (TFormDMonetyOcena.cpp) ---
    void PaintBoxOcenaPaint(QPainter& p);
    void PaintBoxOcenaMouseDown(int x);
    int SzerokoscKomorkiOceny() const { return m_szerokoscKomorki; }

    // Columns of the documents list.
    enum KolumnaDokumentu {
        KolumnaPusta = 0,
        KolumnaTyp = 1,
        KolumnaWydruk = 2,
        KolumnaNazwa = 3,
        KolumnaSciezka = 4,
        KolumnaPelnaSciezka = 5,
    };

    // The form's state.
    TObiektPX* EdytowanyWpis = nullptr; // not owned
    bool NowyWpis = false;
    std::vector<TPlikM> KopiaZdjec;
    bool Zmiany = false;
    bool Wczytywanie = false;
    bool BudujPrzyAktywacji = false;
    bool Zapisano = false;     // an entry was saved since the last deferred open
    bool NowyZapisany = false; // the new entry was saved
    int NumerNastepnego = -1;
    int NumerPoprzedniego = -1;
    int Ocena = 0;
    QString Tytul;
    QString KluczUkladu;
    QString OsobaOpis;
    QString OsobaKlucz;
    QString OsobaID;

    // The header.
    QLabel* PanelTytul = nullptr;
    QWidget* PaintBoxOcena = nullptr;
    QLabel* LabelOcenaText = nullptr;
    // The tabs.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheetAtrList = nullptr;
    QScrollArea* ScrollBoxCont = nullptr;
    QWidget* TabSheetDokumenty = nullptr;
    QWidget* TabSheetNabSprzWyc = nullptr;
    QGroupBox* GroupBoxKupno = nullptr;
    QGroupBox* GroupBoxSprzedaz = nullptr;
    QGroupBox* GroupBoxWycena = nullptr;
    // The photos.
    QListWidget* ListView1 = nullptr;
    QToolButton* BitBtnDodaj = nullptr;
    QToolButton* BitBtnDodajSkrot = nullptr;
    QToolButton* BitBtnPowieksz = nullptr;
    QToolButton* SpeedButtonGora = nullptr;
    QToolButton* SpeedButtonDol = nullptr;
    QToolButton* BitBtnUsun = nullptr;
    // The documents.
    QTreeWidget* ListViewPlikiDodatkowe = nullptr;
    QPushButton* ButtonDodajKopiuj = nullptr;
    QPushButton* ButtonDodajSkrot = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* ButtonEdytuj = nullptr;
    QPushButton* ButtonUruchom = nullptr;
    QToolButton* SpeedButtonDokumentUp = nullptr;
    QToolButton* SpeedButtonDokumentDown = nullptr;
    QPushButton* ButtonUsun = nullptr;
    // The bottom bar.
    QToolButton* SpeedButtonPrev = nullptr;
    QToolButton* SpeedButtonNext = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtnPodglad = nullptr;
    QPushButton* BitBtnDrukuj = nullptr;
    QPushButton* BitBtnZapisz = nullptr;
    QPushButton* BitBtn7 = nullptr;

    TFormEdycjaPliku* FormEdycjaPliku = nullptr;

public slots:
    // "Zamknij", Escape and the window's close box ask about unsaved changes first.
    void reject() override;
    void setVisible(bool widoczne) override;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    bool event(QEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    // The fixed controls of one of the groups " Kupno ", " Sprzedaż ", " Wycena ".
    struct GrupaStala {
        int pierwszy = 0; // 30, 40 or 20
        QGroupBox* ramka = nullptr;
        ListaZHistoria* sposob = nullptr;
        QLineEdit* cena = nullptr;
        QComboBox* waluta = nullptr;
        QLineEdit* data = nullptr;
        ListaZHistoria* miejsce = nullptr;
        std::array<QLabel*, 4> etykiety{};
        QWidget* kontrolka(int numer) const;
    };

    void zbudujOkno();
    QWidget* zbudujNaglowek();
    QWidget* zbudujZdjecia();
    QWidget* zbudujDokumenty();
    QWidget* zbudujKupnoSprzedaz();
    QWidget* zbudujPasekDolny();
    void zbudujGrupe(GrupaStala& grupa, QGroupBox* ramka, int pierwszy);
    const GrupaStala* grupaAtrybutu(int numer) const;
    const KWModulItem* modul() const;
    // The save question before navigating, closing, previewing or printing: true when the
    // command may go on (saved, or changes dropped where `mozePominac`).
    bool ZapytajOZapis(const QString& pytanie, bool mozePominac);
    void PrzejdzDo(int numer);
    // The controls built for the loaded entry's type and filled from it, as unchanged.
    void ZbudujIWczytaj();
    // A user's change to the entry, ignored while it is being loaded.
    void OznaczZmiane();
    void OdswiezOcene();
    // Documents.
    // The row of the selected document, -1 without one.
    int WybranyDokument() const;
    QTreeWidgetItem* DodajWierszDokumentu(const QString& typ, const QString& wydruk,
                                          const QString& nazwa, const QString& sciezka,
                                          const QString& pelnaSciezka);
    void ZaznaczDokument(int wiersz);
    void OznaczBrakujacy(QTreeWidgetItem* wiersz) const;
    void PrzesunDokument(int oIle);
    void PrzesunZdjecie(int oIle);
    void UstawRozmiarKafelkow();

    KontrolkiWartosci* m_kontrolki = nullptr;
    std::array<GrupaStala, 3> m_grupy; // Kupno, Sprzedaż, Wycena
    OknoGlowneEdytora* m_oknoGlowne = nullptr;
    TFormRaportListaObiektow* m_raport = nullptr;
    TFormSlownikWybor* m_slownik = nullptr;
    TFormSkanuj* m_skan = nullptr;
    TFormZnajdzZdjecie* m_znajdzZdjecie = nullptr;
    TFormPwiekszenie* m_przegladarka = nullptr;
    int m_szerokoscKomorki = 23;
    QIcon m_gwiazdka;
    QIcon m_gwiazdkaPusta;
    QString m_folderGwiazdek;
    bool m_wZmianie = false; // the change handler is running (composites it fills change too)
    QString m_folderZdjec;
    QString m_folderDokumentow;
};
