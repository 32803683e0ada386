#pragma once

#include "fakes/ZainstalowanyTestowy.h"
#include "platform/Interakcja.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

// A question as the program asked it.
struct PytanieTestowe {
    QString tytul;
    QString tekst;
};

// A file or folder dialog as the program opened it: which one ("WybierzPlik", "WybierzPliki",
// "WybierzPlikDoZapisu", "WybierzFolder"), its title, the folder or path it starts at, its filter.
struct OknoPlikuTestowe {
    QString rodzaj;
    QString tytul;
    QString folder;
    QString filtr;
};

// Records every text the program shows and answers from the test's script. Each kind of answer
// has its own queue, taken from the front; a question or dialog that the test did not script
// fails the test with its text and is answered as cancelled.
class InterakcjaTestowa : public Interakcja {
public:
    void PokazKomunikat(const QString& tekst) override { komunikaty << tekst; }
    void PokazOstrzezenie(const QString& tekst) override {
        komunikaty << tekst;
        ostrzezenia << tekst;
    }
    void PokazBlad(const QString& tytul, const QString& tekst) override {
        bledy << PytanieTestowe{tytul, tekst};
    }

    OdpowiedzTNA PytanieTakNieAnuluj(const QString& tytul, const QString& tekst) override {
        pytania << PytanieTestowe{tytul, tekst};
        if (odpowiedzi.isEmpty()) {
            ADD_FAILURE() << "Pytanie bez odpowiedzi w scenariuszu testu: [" << tytul.toStdString()
                          << "] " << tekst.toStdString();
            return OdpowiedzTNA::Anuluj;
        }
        return odpowiedzi.takeFirst();
    }

    int PytanieZPrzyciskami(const QString& tytul, const QString& tekst,
                            const QStringList& przyciski) override {
        pytania << PytanieTestowe{tytul, tekst};
        przyciskiPytan << przyciski;
        if (wyboryPrzyciskow.isEmpty()) {
            ADD_FAILURE() << "Pytanie z przyciskami bez odpowiedzi w scenariuszu testu: ["
                          << tytul.toStdString() << "] " << tekst.toStdString();
            return -1;
        }
        return wyboryPrzyciskow.takeFirst();
    }

    QString WybierzPlik(const QString& tytul, const QString& folder,
                        const QString& filtr) override {
        return odpowiedz(pliki, {QStringLiteral("WybierzPlik"), tytul, folder, filtr});
    }
    QStringList WybierzPliki(const QString& tytul, const QString& folder,
                             const QString& filtr) override {
        return odpowiedz(listyPlikow, {QStringLiteral("WybierzPliki"), tytul, folder, filtr});
    }
    QString WybierzPlikDoZapisu(const QString& tytul, const QString& sciezka,
                                const QString& filtr) override {
        return odpowiedz(plikiDoZapisu,
                         {QStringLiteral("WybierzPlikDoZapisu"), tytul, sciezka, filtr});
    }
    // Recorded and answered as WybierzPlikDoZapisu; the filter chosen on return is the next of
    // `filtryZapisu`, or the one preselected when the script names none.
    QString WybierzPlikZapisuZFiltrem(const QString& tytul, const QString& sciezka,
                                      const QString& filtr, const QString& rozszerzenie,
                                      int& indeksFiltra) override {
        filtryPoczatkowe << indeksFiltra;
        const QString plik = Interakcja::WybierzPlikZapisuZFiltrem(tytul, sciezka, filtr,
                                                                   rozszerzenie, indeksFiltra);
        if (!filtryZapisu.isEmpty())
            indeksFiltra = filtryZapisu.takeFirst();
        return plik;
    }
    QString WybierzFolder(const QString& tytul, const QString& folder) override {
        return odpowiedz(foldery, {QStringLiteral("WybierzFolder"), tytul, folder, {}});
    }

    bool WybierzKolor(int& kolor) override {
        koloryPoczatkowe << kolor;
        if (kolory.isEmpty()) {
            ADD_FAILURE() << "Wybór koloru bez odpowiedzi w scenariuszu testu";
            return false;
        }
        const std::optional<int> wybrany = kolory.takeFirst();
        if (!wybrany)
            return false;
        kolor = *wybrany;
        return true;
    }

    // How many scripted answers were not asked for.
    qsizetype NiewykorzystaneOdpowiedzi() const {
        return odpowiedzi.size() + wyboryPrzyciskow.size() + pliki.size() + listyPlikow.size() +
               plikiDoZapisu.size() + foldery.size() + kolory.size() + filtryZapisu.size();
    }

    // What the program showed; those shown with the warning icon are in `ostrzezenia` too.
    QStringList komunikaty;
    QStringList ostrzezenia;
    // Error messages with their titles.
    QList<PytanieTestowe> bledy;
    QList<PytanieTestowe> pytania;
    QList<OknoPlikuTestowe> oknaPlikow;
    QList<int> koloryPoczatkowe;       // the colour each colour dialog started with
    QList<QStringList> przyciskiPytan; // the buttons of each question with buttons
    QList<int> filtryPoczatkowe;       // the filter each filtered save dialog opened with

    // The script. An empty text (an empty list) answers a file dialog as cancelled; an empty
    // optional cancels the colour dialog.
    QList<OdpowiedzTNA> odpowiedzi;
    QList<int> wyboryPrzyciskow; // index of the button pressed, -1: closed
    QStringList pliki;
    QList<QStringList> listyPlikow;
    QStringList plikiDoZapisu;
    QStringList foldery;
    QList<std::optional<int>> kolory;
    QList<int> filtryZapisu; // the filter index the user leaves chosen in a filtered save dialog

private:
    template <typename T> T odpowiedz(QList<T>& kolejka, const OknoPlikuTestowe& okno) {
        oknaPlikow << okno;
        if (kolejka.isEmpty()) {
            ADD_FAILURE() << okno.rodzaj.toStdString()
                          << " bez odpowiedzi w scenariuszu testu: " << okno.tytul.toStdString();
            return T();
        }
        return kolejka.takeFirst();
    }
};

// Answers the test scripted but the program never asked for fail the test when the guard ends.
class ZainstalowanaInterakcjaTestowa
    : public ZainstalowanyTestowy<InterakcjaTestowa, UstawInterakcje> {
public:
    ~ZainstalowanaInterakcjaTestowa() {
        EXPECT_EQ((*this)->NiewykorzystaneOdpowiedzi(), 0)
            << "Program nie zadał wszystkich pytań ze scenariusza testu";
    }
};
