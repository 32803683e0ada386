#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

// The styles of the report documents. Builders address them by index, so the order of both
// tables is part of what every report builder relies on.

struct StylTekstuRaportu {
    QString nazwa;
    QString czcionka; // the face as the reports name it ("Tahoma", "Arial")
    int punkty = 10;
    bool pogrubiony = false;
    bool kursywa = false;
    bool podkreslony = false;
    QColor kolor; // invalid: the window-text colour, black on paper
};

struct StylAkapituRaportu {
    QString nazwa;
    Qt::Alignment wyrownanie = Qt::AlignLeft;
    int wciecieLewe = 0; // screen pixels
    int odstepPrzed = 0;
    int odstepPo = 0;
    bool ramkaGorna = false; // a single line above the text
    int odsuniecieRamki = 0; // between that line and the text
    bool zNastepnym = false; // kept on the page of the next paragraph
};

enum StylTekstu {
    StylNormalny = 0,
    StylNazwa = 1,
    StylNaglowek = 2,
    StylStopka = 3,
    StylNaglowekBold = 4,
    StylHeading = 5,
    StylSubheading = 6,
    StylKeywords = 7,
    StylJump1 = 8,
    StylJump2 = 9,
    StylNormalBold = 10,
    StylDwieKolumnyEtykieta = 11,
    StylDwieKolumnyWartosc = 12,
};

enum StylAkapitu {
    AkapitDomyslny = 0,
    AkapitCentered = 1,
    AkapitLeft = 2,
    AkapitRight = 3,
    AkapitSrodek = 4,
    AkapitStopka = 5,
    AkapitLeftNaglowek = 6,
    AkapitLeftBezObnizenia = 7,
    AkapitRightBezObnizenia = 8,
    AkapitLeftObnizenieTytul = 9,
    AkapitLeftPrzesuniecie = 10,
    AkapitLeftShowAtrMemo = 11,
    AkapitLeftShowAtrName = 12,
    AkapitTableLeft = 13,
    AkapitTableRight = 14,
};

// The 13 text styles and the 15 paragraph styles by index.
const std::vector<StylTekstuRaportu>& StyleTekstuRaportu();
const std::vector<StylAkapituRaportu>& StyleAkapitowRaportu();
// The style of that index; an index out of range gives style 0, so a builder's slip shows as
// plain text instead of a crash.
const StylTekstuRaportu& StylTekstuWg(int indeks);
const StylAkapituRaportu& StylAkapituWg(int indeks);

// The installed face that stands for a face the reports name: the Windows faces have metric
// twins in DejaVu, and the Chinese face of old reports becomes one that embeds as TrueType.
QString CzcionkaZastepcza(const QString& nazwa);
// The font of a text style, sized in points.
QFont CzcionkaStylu(const StylTekstuRaportu& styl);
// The same in that size in half points (0: the style's own).
QFont CzcionkaStylu(const StylTekstuRaportu& styl, int polpunkty);
