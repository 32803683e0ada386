#pragma once

#include "model/Obiekt.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;

// The host of the image search the window opens: a public site that takes the phrase in the
// parameter "q" of "/images/search".
inline constexpr char kHostWyszukiwaniaZdjec[] = "www.bing.com";
inline constexpr char kDomenaWyszukiwaniaZdjec[] = "bing.com";

// The phrase as the search address takes it: "%" as "%25", "," as "%2C", blanks as "+", "&" as
// "%26", "#" as "%23" and every character beyond ASCII as its UTF-8 bytes in "%XX"; the rest,
// "+" included (callers join words with it), as typed.
QString KodujFrazeWyszukiwania(const QString& fraza);

class KWModulItem;

// Whether the search is for a book: the type's code is "book" or begins with "book_" in any
// letter case. False without a type.
bool CzyKodKsiazki(const KWModulItem* modul);

// "Znajdź zdjęcie": the web image search for a phrase opens in the user's browser, the user
// copies a picture there and "Wstaw skopiowane zdjęcie" takes it from the clipboard as a photo
// named "Zdjęcie" of the target list. Made once and reused; callers set the phrase, show it
// (Pokaz) and read WstawionoZdjecie. The search opens once per new phrase.
class TFormZnajdzZdjecie : public QDialog {
    Q_OBJECT
public:
    explicit TFormZnajdzZdjecie(QWidget* rodzic = nullptr);

    // The phrase, the photo list a picture is appended to (may be null) and whether the entry is
    // a book (kept; the search is the same).
    void UstawFrazeWyszukiwania(const QString& fraza, std::vector<TPlikM>* zdjecia, bool ksiazka);
    // Shows the window modally over `wlasciciel`, whose child it becomes (it must then not outlive
    // it); the result of the dialog.
    int Pokaz(QWidget* wlasciciel);
    // Opens the search when the phrase is new since it was last opened.
    void FormActivate();
    // "Zdjecia [...]": opens the search for the current phrase.
    void Button2Click();
    // "Wstaw skopiowane zdjęcie".
    void WstawZdjecie();

    // The address of the search for the current phrase.
    QString AdresWyszukiwania() const;
    const QString& Fraza() const { return m_fraza; }
    bool Ksiazka() const { return m_ksiazka; }

    bool WstawionoZdjecie = false;

    QLabel* LabelNaglowek = nullptr;
    QLabel* LabelWskazowka = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtn3 = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    bool event(QEvent* zdarzenie) override;

private:
    QString m_fraza;
    bool m_zmianaFrazy = true;
    bool m_ksiazka = false;
    std::vector<TPlikM>* m_zdjecia = nullptr;
};
