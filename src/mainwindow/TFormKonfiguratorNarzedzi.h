#pragma once

#include <QDialog>

class PlikIni;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TFormEdycjaNarzedzia;

// "Konfigurator narzędzi": the user's external tools (a name and a program or web link each),
// offered in the main window's submenu "Narzędzia". The list is read from config.ini when the
// configurator is made and written back with the other settings when the main window closes.
class TFormKonfiguratorNarzedzi : public QDialog {
    Q_OBJECT
public:
    explicit TFormKonfiguratorNarzedzi(QWidget* rodzic = nullptr);
    ~TFormKonfiguratorNarzedzi() override;

    // Section "Tools" of the settings file, erased and written anew from the list (the caller's
    // batch makes it one write with the rest of the file).
    void ZapiszNarzedzia(PlikIni& plik) const;

    // The tools as items of `menu`, which is hidden while there are none.
    void ZbudujMenuNarzedzi(QMenu* menu);
    // Opens the target of the tool in that row: a program is started, anything else is opened
    // with the desktop.
    void UruchomNarzedzie(int wiersz);

    void BitBtnDodajClick();
    void BitBtnEdytujClick();
    void BitBtnUsunClick();
    void ListViewToolsSelectItem();
    void SpeedButtonGoraClick();
    void SpeedButtonDolClick();
    void BitBtn4Click();

    int LiczbaNarzedzi() const;
    QString NazwaNarzedzia(int wiersz) const;
    QString CelNarzedzia(int wiersz) const;

    QTreeWidget* ListViewTools = nullptr;
    QPushButton* BitBtnDodaj = nullptr;
    QPushButton* BitBtnEdytuj = nullptr;
    QPushButton* BitBtnUsun = nullptr;
    QToolButton* SpeedButtonGora = nullptr;
    QToolButton* SpeedButtonDol = nullptr;
    QPushButton* BitBtn4 = nullptr; // "Zamknij"
    TFormEdycjaNarzedzia* Edycja = nullptr;

private:
    void wczytaj();
    void dodajWiersz(const QString& nazwa, const QString& cel);
    // The tool editor over `nazwa` and `cel`: true when the user saved, the values in Edycja.
    bool edytuj(const QString& nazwa, const QString& cel);
    // The row selected, -1 when none.
    int wybranyWiersz() const;
    void przesun(int oIle);
};
