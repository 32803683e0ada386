#pragma once

#include "model/KsiazkaZSieci.h"

#include <QDialog>
#include <QImage>
#include <QTextBrowser>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The result page's view. It shows the page file and the cover handed to its document; it never
// fetches anything itself: a page must not make the program go to the network or read other
// local files behind the user's back.
class PrzegladarkaIsbn : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int typ, const QUrl& adres) override;

    // The cover the page shows under that address; an empty address shows none.
    void UstawOkladke(const QUrl& adres, const QImage& okladka);
    const QUrl& AdresOkladki() const { return m_adresOkladki; }

private:
    QUrl m_adresOkladki;
    QImage m_okladka;
};

// Looking a book up by its ISBN: the user types the number, the three book services are asked,
// the book data record (DaneKsiazkiIsbn) is shown as a page, and "Wstaw dane" hands the found book
// to the caller. Made once for the run; it keeps nothing of its own but the name-order option.
class TFormEisbn : public QDialog {
    Q_OBJECT
public:
    explicit TFormEisbn(QWidget* rodzic = nullptr);

    // The main window's "ISBN": clears the record, shows the dialog and gives the found book when
    // the user inserted it.
    std::optional<ZnalezionaKsiazka> WyszukajKsiazke();

    void FormActivate();
    void ButtonPobierzDaneClick();
    void CheckBoxInvertNameClick();
    void ZapiszStroneISBN();

    // gFolderRaporty + "isbn.html".
    static QString SciezkaStrony();

    QLineEdit* AdvEditISBN = nullptr;
    QPushButton* ButtonPobierzDane = nullptr;
    QCheckBox* CheckBoxInvertName = nullptr;
    PrzegladarkaIsbn* WebBrowser1 = nullptr;
    QLabel* HTMLabel1 = nullptr;
    QPushButton* BitBtnWstawDane = nullptr;
    QPushButton* BitBtn3 = nullptr;

    static const QString KomunikatDlugosc;

    // Every way of closing keeps the name-order option.
    void done(int wynik) override;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void PokazOkladke();
};
