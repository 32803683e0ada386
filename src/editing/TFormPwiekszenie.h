#pragma once

#include "editing/GFView.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

// The picture viewer "Powiększenie": the photos of one entry, one at a time in a zooming,
// draggable view, with a strip of thumbnails at the right when there are two or more. One
// instance is made at start-up; the callers fill the list (DodajZdjecie), call PokazZdjecia and
// show it beside their own window with PokazNad. It never blocks the program.
class TFormPwiekszenie : public QWidget {
    Q_OBJECT
public:
    explicit TFormPwiekszenie(QWidget* rodzic = nullptr);

    // With `wyczysc` the list is emptied (the path is ignored); otherwise the path is appended
    // and, with `biezace`, becomes the picture shown.
    void DodajZdjecie(bool wyczysc, const QString& sciezka, bool biezace);
    // Shows the current picture with the title (hidden when empty) and the strip when there are
    // two pictures or more. False when the list is empty.
    bool PokazZdjecia(const QString& tytul, const QString& opis);
    // Brings the window up beside `wlasciciel` (a tool window of it, so that it stays usable over
    // an application-modal editor), restored when it was minimised.
    void PokazNad(QWidget* wlasciciel);
    // The three together: the list made of `sciezki` with picture `biezace` current, shown with
    // the title and brought up beside `wlasciciel`. False, with the window left as it was, when
    // there is nothing to show.
    bool PokazListe(const QStringList& sciezki, int biezace, const QString& tytul,
                    QWidget* wlasciciel);

    // Shows picture `indeks` of the list.
    void PokazZdjecie(int indeks);
    // The arrow keys: the next (Down) or previous (Up) picture, when there is one.
    void NastepneZdjecie(bool dalej);
    void ButtonUpClick();
    void ButtonDownClick();
    void Button4Click();
    void ButtonZdjecie_1Click();

    const QStringList& Zdjecia() const { return m_zdjecia; }
    int Biezace() const { return m_biezace; }
    GFView& Widok() { return m_widok; }
    // The placeholder shown for a picture that cannot be read.
    static QString PlikZastepczy();

    QLabel* PanelTytul = nullptr;
    QWidget* PaintBoxPowieksz = nullptr;
    QWidget* PanelInneZdjecia = nullptr;
    QScrollArea* ScrollBoxMiniatury = nullptr;
    QWidget* PaintBoxMiniatury = nullptr;
    QLabel* OpisZdjecia = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* ButtonZdjecie_1 = nullptr;
    QPushButton* ButtonUp = nullptr;
    QPushButton* ButtonDown = nullptr;
    QPushButton* Button4 = nullptr;

    // The drawing area's events, handed here by its widget.
    void RysujWidok(QPainter& p);
    void ZmianaRozmiaruWidoku();
    void MyszWcisnieta(QPointF punkt);
    void MyszRuch(QPointF punkt);
    void MyszPuszczona();
    // True when the wheel was used (over the visible picture).
    bool KolkoMyszy(QPointF punkt, int delta);
    // The strip's events.
    void RysujPasek(QPainter& p);
    void PasekWcisniety(QPoint punkt);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void OdswiezWidok();
    void ZbudujPasek();
    void UstawPrzyciskiSkali();
    // One zoom step of the view (GFView::Powieksz), shown when the scale changed.
    void KrokPowiekszenia(bool powiekszaj, double x, double y);

    QStringList m_zdjecia;
    int m_biezace = 0;
    GFView m_widok;
    QImage m_pasek;
};
