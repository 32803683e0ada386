#pragma once

#include <QHeaderView>

// The header of the entry list. Captions are shortened at their end with "…" whatever their
// alignment (a right-aligned caption beside a sort icon would otherwise lose its beginning),
// and the header is high enough for capitals with diacritics ("Źródło", "Ścieżka").
class NaglowekListy : public QHeaderView {
    Q_OBJECT
public:
    explicit NaglowekListy(QWidget* rodzic = nullptr);

    // The text a section of that width shows for the caption.
    QString WidocznyTekst(int sekcja, int szerokosc) const;
    // The height capitals with diacritics and descenders need in the header's font.
    int PotrzebnaWysokosc() const;

protected:
    void paintSection(QPainter* malarz, const QRect& prostokat, int sekcja) const override;
    QSize sectionSizeFromContents(int sekcja) const override;

private:
    QStyleOptionHeader opcje(int sekcja, const QRect& prostokat) const;
};
