#pragma once

#include <QDialog>
#include <QFrame>
#include <QList>
#include <QPoint>

class QLabel;
class QPushButton;
class QScrollArea;
class TFormListaModulow;

// Where the tiles of the template picker stand in a scroll box of that width: 100 x 120 each,
// from (10, 10) with gaps of 10, a new row when the next tile would pass the right edge.
QList<QPoint> UlozenieKafelkow(int liczba, int szerokosc);
// The caption of a template file: its name after the three-character language prefix, the first
// letter upper-cased, the few names written without Polish letters given them back.
QString PodpisSzablonu(const QString& sciezka);
// The preview picture of a template: ".png" beside it, else the ".jpg" of that name.
QString ObrazSzablonu(const QString& sciezka);

// One tile of the template picker: the preview picture and the caption; a click chooses it or
// gives the choice up.
class TFrameModulItemSelect : public QFrame {
    Q_OBJECT
public:
    TFrameModulItemSelect(TFormListaModulow* lista, QWidget* rodzic);

    void UstawPodpis();
    bool Wybrany() const { return m_wybrany; }
    void LabelCaptionClick();

    QString PlikSzablonu;
    QString PlikObrazu;
    QString Podpis;
    QWidget* PaintBox1 = nullptr;
    QLabel* LabelCaption = nullptr;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void PaintBox1Paint();
    void UstawKolorPaska();

    TFormListaModulow* m_lista;
    bool m_wybrany = false;
};

// "Lista predefiniowanych zbiorów": one tile per template file of the program's template folder,
// to choose those to add as collection types.
class TFormListaModulow : public QDialog {
    Q_OBJECT
public:
    explicit TFormListaModulow(QWidget* rodzic = nullptr);

    void BudujKafelki();
    void OdswiezPrzycisk();
    QList<TFrameModulItemSelect*> Kafelki() const;

    // The chosen template paths in the order of the template list; set by "Dodaj wybrane zbiory".
    QStringList WybranePliki;

    QScrollArea* ScrollBox1 = nullptr;
    QPushButton* SpeedButtonDodajAtr = nullptr;
    QPushButton* BitBtn7 = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void SpeedButtonDodajAtrClick();
    QWidget* m_wnetrze = nullptr;
};
