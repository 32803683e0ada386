#pragma once

#include "platform/DokumentXML.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class ModelListyOsob;

// Draws the picture file into the rectangle of the image (an empty framed box when it cannot be
// drawn). The program installs one at start-up; the picker does not link the entry editor that
// owns the drawing of previews.
using MalarzZdjec = std::function<void(QImage& obraz, const QString& plik)>;
void UstawMalarzaZdjec(MalarzZdjec malarz);

// The person picker. A caller sets the request fields, shows it modally and reads WybraneOsoby.
class TFormListaOsobGQ : public QDialog {
    Q_OBJECT
public:
    explicit TFormListaOsobGQ(QWidget* rodzic = nullptr);
    ~TFormListaOsobGQ() override;

    // Results.
    QList<int> WybraneOsoby;
    QString WybranyIdentyfikator;
    QString WczytanyPlik;
    bool PlikZmieniony = false;
    // Requests.
    bool JedenWybor = false;
    QString FolderZdjec;
    QString PlikDoWczytania;
    bool OdswiezPrzyAktywacji = false;
    bool AktywacjaOczekuje = false;
    bool WczytajPrzyAktywacji = false;

    bool Rosnaco = true;

    void FiltrujOsoby();
    void ZnajdzDane() { FiltrujOsoby(); }
    void wyczyscfiltr();
    void wybierzOsobe();
    void ListViewOsobyColumnClick(int kolumna);
    void TimerPokazZdjecieTimer();
    void AdvGlowButton6Click();

    static const QString TekstBleduWczytania;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void FormActivate();
    bool WczytajPlik(const QString& sciezka);
    void ListViewOsobySelectItem();
    void OdswiezTeksty();

    QGroupBox* m_grupaPliku;
    QLineEdit* AdvEditPlikDane;
    QPushButton* AdvGlowButton6;
    QLineEdit* EditSzukaj;
    QCheckBox* CheckBoxKobiety;
    QCheckBox* CheckBoxMezczyzni;
    QCheckBox* CheckBoxZyjace;
    QCheckBox* CheckBoxZmarle;
    QCheckBox* AdvOfficeCheckBoxZdjecieDomyslne;
    QCheckBox* AdvOfficeCheckBoxShowOnyl200;
    QPushButton* m_wyczysc;
    QPushButton* m_znajdz;
    QLabel* LabelIlosc;
    QWidget* PaintBoxZdjecie;
    QLabel* HTMLStaticText1;
    QTreeView* ListViewOsoby;
    ModelListyOsob* m_model;
    QPushButton* m_wybierz;
    QPushButton* m_zamknij;
    QTimer TimerPokazZdjecie;

    bool m_pierwszePokazanie = true;
    bool m_wypelnianie = false;
    QImage m_obraz;
    DokumentXML m_dokument;
    QList<QStringList> m_teksty; // upper-cased search texts of every person, in list order

    friend class PoleZdjeciaOsoby;
    friend class TFormListaOsobGQTest;
};
