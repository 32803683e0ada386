#pragma once

#include "online/BackupFileInfo.h"

#include <QDate>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TOKRightDlg;

// The cloud backup's one window, opened by the main window for one of three uses (modes): 1 a
// full copy of the database and its media files, 2 the restore of the database file from a
// copy, 3 the restore of media files that are missing or changed. Every use starts with
// WczytajDaneKonta and RozpocznijSesje; mode 1 then gets the data file and the attached files.
//
// All requests run on the GUI thread; between files the window lets pending events run, so that
// "Przerwij" and repainting work. While an operation runs (Zajety) every button of the window
// returns at once and the window refuses to close; "Przerwij" only asks the loop to stop after the
// current file.
class TBackupOnlineForm : public QDialog {
    Q_OBJECT
public:
    // (event, kind, owner, path): 2 a file was saved under another path, 1 a restore run ended.
    using Powiadomienie =
        std::function<int(int zdarzenie, int rodzaj, TPlikM* wlasciciel, const QString& sciezka)>;

    enum Tryb { TrybKopia = 1, TrybOdtworzDane = 2, TrybOdtworzMultimedia = 3 };

    explicit TBackupOnlineForm(TOKRightDlg* dialogKonta, QWidget* rodzic = nullptr);
    ~TBackupOnlineForm() override;

    // --- the account ---
    void WczytajDaneKonta(const QString& sciezkaKonfiguracji);
    // Writes the four values to "config.ini" (only after WczytajDaneKonta); false with the
    // reason shown when the file could not be written.
    bool ZapiszDaneKonta();
    bool CzyDaneKontaKompletne() const;
    void Button1Click();

    // --- one use of the window ---
    void RozpocznijSesje(int tryb, const QString& kodBazy, const QString& folderTymczasowy,
                         const QString& folderMultimediow, const QString& komunikatBrakFolderu,
                         bool ukryjOpcjeImportu);
    void UstawPlikDanych(const QString& sciezka, const QString& domyslnaNazwa,
                         const QString& klucz);
    QString DodajPlikMultimedialny(const QString& sciezka, const QString& etykieta,
                                   const QString& zapisanyHash);
    // The message shown when the account could not be read; empty when none was.
    QString OdswiezKonto(bool wyczyscLog);
    void OdswiezPodsumowanieKopii();
    bool CzyRozmiarDozwolony(double rozmiarMB) const;
    void DodajDoLogu(const QString& tekst, const QString& szczegoly = QString());
    QString CzasOstatniejKopii(bool zapisz, const QString& klucz, const QString& sciezka);
    // The age of the copy made at the stored time, as of today's date.
    static QString OpisWiekuKopii(const QString& czas, const QDate& dzisiaj);
    QString OpisWiekuKopii(const QString& czas) const;
    QString NazwaIOpisKopii() const;
    QString NazwaKopii() const;
    // The file loads as XML and, when a root is named, its top element is that one.
    static bool CzyPoprawnyXML(const QString& sciezka, const QString& korzen = QString());

    void FormActivate();
    void ButtonTworzKopieClick();
    void ButtonStopClick();
    void CheckBoxSkip5MBClick();
    void Button3Click();

    // --- restore, delete and clean-up ---
    void DodajPlikDoOdtworzenia(int rodzaj, TPlikM* wlasciciel, const QString& sciezka,
                                const QString& etykieta, const QString& oczekiwanyHash);
    int LiczbaPlikowMultimedialnych() const { return int(KolejkaPlikow.size()); }
    void UstawPowiadomienie(Powiadomienie funkcja) { m_powiadomienie = std::move(funkcja); }
    void WypelnijListeKopii();
    void WypelnijListePlikowDoOdtworzenia();
    void ListViewKopieSelectItem();
    // -1: the first sort, by creation time descending.
    void ListViewKopieColumnClick(int kolumna);
    void ButtonWczytajClick();
    void ButtonUsunClick();
    void OdtworzPliki();
    void ButtonPorzadkujClick();

    // The account values, as read from and written to "config.ini".
    QString Pin, Token, Email, Haslo;

    struct PlikWKolejce {
        QString sciezka;
        BackupFileInfo info;
    };
    std::vector<PlikWKolejce> KolejkaPlikow;
    ListaPlikowSerwera ElementyNaSerwerze;
    QStringList BrakujacePliki;
    bool KontoOdczytane = false;
    QString PlikDanych;
    double RozmiarPlikuDanych = 0;
    QString KluczOstatniejKopii;
    QString KodBazy;
    QString FolderMultimediow;
    QString KomunikatBrakFolderu;
    QString FolderTymczasowy;
    QString PlikTymczasowy;
    bool Odtworzono = false;
    double RozmiarMultimediow = 0;
    int PlikowDoWyslania = 0;
    bool Zajety = false;

    // Controls the tests and the screenshots reach by name.
    QLabel* LabelAdresEmail = nullptr;
    QPushButton* ButtonEdytujKonto = nullptr;
    QLabel* LabelPojemnosc = nullptr;
    QLabel* LabelPojemnoscMax = nullptr;
    QLabel* LabelPojemnoscMaxJednostka = nullptr;
    QLabel* LabelPlikiLiczba = nullptr;
    QLabel* LabelPlikiLiczbaMax = nullptr;
    QLabel* LabelLiczbaPlikowData = nullptr;
    QLabel* HTMLabelPorzadkujDane = nullptr;
    QStackedWidget* Strony = nullptr;
    QWidget* TabSheetTworzKopie = nullptr;
    QLabel* LabelPlikDanych = nullptr;
    QLabel* LabelOstatniaKopia = nullptr;
    QLabel* LabelLiczbaPlikowMultimedialnych = nullptr;
    QLabel* LabelRozmiarPlikowMultimedialnych = nullptr;
    QLabel* LabelLiczbaBrakujacychPlikow = nullptr;
    QLabel* LabelLiczbaPlikowDowyslania = nullptr;
    QLabel* LabelRozmiarPlikowDoWyslania = nullptr;
    QLineEdit* AdvEditKopiaDanychNazwa = nullptr;
    QLineEdit* AdvEditKopiaDanychOpis = nullptr;
    QCheckBox* CheckBoxSkip5MB = nullptr;
    QPushButton* ButtonTworzKopie = nullptr;
    QWidget* TabSheetOdtwarzanieZKopii = nullptr;
    QTreeWidget* ListViewKopie = nullptr;
    QPushButton* ButtonWczytaj = nullptr;
    QPushButton* ButtonUsun = nullptr;
    QWidget* TabSheetImportujMultimedia = nullptr;
    QGroupBox* AdvGroupBoxOpcjeImportu = nullptr;
    QCheckBox* CheckBoxImportujDoDomyslnegoFolderu = nullptr;
    QTreeWidget* ListViewPlikiDoOdtworzenia = nullptr;
    QPushButton* ButtonOdtworzPliki = nullptr;
    QListWidget* ListBoxLog = nullptr;
    QWidget* PanelPostep = nullptr;
    QProgressBar* ProgressBarKopia = nullptr;
    QPushButton* ButtonPrzerwij = nullptr;
    QPushButton* ButtonZamknij = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    void reject() override;

private:
    void zbudujUklad();
    QWidget* zbudujPanelKonta();
    QWidget* zbudujStroneKopii();
    QWidget* zbudujStroneKopiiDanych();
    QWidget* zbudujStroneMultimediow();
    void zacznijPrace(int liczbaKrokow, bool zeStopka);
    void zakonczPrace();
    // Events run between files; true when "Przerwij" asked the loop to stop.
    bool czyPrzerwano();
    // Why the account could not be read: the service out of reach, or the account's data.
    QString KomunikatKontaNieodczytanego() const;
    void wyczyscSesje();
    int liczbaPlikowDanych() const;
    // The account's copies of this database's data file, in the order of their names.
    std::vector<ListaPlikowSerwera::const_iterator> kopieTejBazy() const;
    void posortujKopie(int kolumna, bool malejaco);
    // Sorts these rows and puts them in the emptied list, numbered in their new order.
    void posortujKopie(int kolumna, bool malejaco, QList<QTreeWidgetItem*> wiersze);

    TOKRightDlg* m_dialogKonta;
    QString m_plikKonfiguracji;
    bool m_daneKontaWczytane = false;
    int m_tryb = TrybKopia;
    bool m_pierwszaAktywacja = false;
    bool m_przerwij = false;
    Powiadomienie m_powiadomienie;
    int m_kolumnaSortowania = -1;
    bool m_sortMalejaco = false;
};
