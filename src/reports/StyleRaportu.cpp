/*
 * Keeps the text and paragraph styles of the reports in two constant tables and turns a text style
 * into a QFont. Callers pass an index such as StylNormalny to the lookup functions, which return a
 * reference into the table, and hand a text style on to CzcionkaStylu. The index is the row's
 * position, so reordering or inserting rows changes what the existing constants select. Each table
 * is built on the first call and then shared for the rest of the run.
 */
#include "reports/StyleRaportu.h"

namespace {

// The braces fill the style's fields by position, so their order here must match the struct. A
// colour left out is a default QColor, which is invalid rather than black, so isValid() tells such
// rows apart.
StylTekstuRaportu Tekst(const char* nazwa, const char* czcionka, int punkty, bool b, bool i, bool u,
                        QColor kolor = {}) {
    return {QString::fromUtf8(nazwa), QString::fromLatin1(czcionka), punkty, b, i, u, kolor};
}

// Fields without a parameter here, such as the frame and zNastepnym, keep the struct's own
// defaults unless the table sets them afterwards.
StylAkapituRaportu Akapit(const char* nazwa, Qt::Alignment wyrownanie = Qt::AlignLeft,
                          int wciecie = 0, int przed = 0, int po = 0) {
    StylAkapituRaportu s;
    s.nazwa = QString::fromUtf8(nazwa);
    s.wyrownanie = wyrownanie;
    s.wciecieLewe = wciecie;
    s.odstepPrzed = przed;
    s.odstepPo = po;
    return s;
}

} // namespace

const std::vector<StylTekstuRaportu>& StyleTekstuRaportu() {
    static const std::vector<StylTekstuRaportu> style = {
        Tekst("Normal text", "Tahoma", 10, false, false, false),
        Tekst("Nazwa", "Tahoma", 10, true, false, false),
        Tekst("naglowek", "Tahoma", 11, true, false, true),
        Tekst("stopka", "Tahoma", 8, false, false, false),
        Tekst("naglowek_bold", "Tahoma", 11, true, false, false),
        Tekst("Heading", "Arial", 10, true, false, false, QColor(0, 0, 255)),
        Tekst("Subheading", "Arial", 10, true, false, false, QColor(0, 0, 128)),
        Tekst("Keywords", "Arial", 10, false, true, false, QColor(128, 0, 0)),
        Tekst("Jump 1", "Arial", 10, false, false, true, QColor(0, 128, 0)),
        Tekst("Jump 2", "Arial", 10, false, false, true, QColor(0, 128, 0)),
        Tekst("NormalBold", "Tahoma", 10, true, false, false),
        Tekst("RaportTwoColLabel", "Tahoma", 9, true, false, false),
        Tekst("RaportTwoColValue", "Tahoma", 9, false, false, false),
    };
    return style;
}

const std::vector<StylAkapituRaportu>& StyleAkapitowRaportu() {
    // A lambda builds the rows so that a few can be adjusted before the vector becomes const.
    static const std::vector<StylAkapituRaportu> style = [] {
        std::vector<StylAkapituRaportu> s = {
            Akapit("Paragraph Style"),
            Akapit("Centered", Qt::AlignHCenter),
            Akapit("Left", Qt::AlignLeft, 0, 4),
            Akapit("Right", Qt::AlignRight, 0, 4),
            Akapit("Srodek", Qt::AlignJustify, 10, 10),
            Akapit("Stopka", Qt::AlignLeft, 0, 20),
            // Its bottom border is enabled with no line style: nothing shows.
            Akapit("LEFT_NAGLOWEK", Qt::AlignLeft, 0, 10, 3),
            Akapit("LEFT BEZ OBNIZENIA"),
            Akapit("RIGHT_BEZOBNIZENIA", Qt::AlignRight),
            Akapit("LEFT_OBNIZENIE_TYTUL", Qt::AlignLeft, 0, 20, 10),
            Akapit("LEFT_PRZESUNIECIE", Qt::AlignLeft, 50),
            Akapit("LEFT_SHOW_ATR_MEMO", Qt::AlignLeft, 25, 3, 3),
            Akapit("LEFT_SHOW_ATR_NAME", Qt::AlignLeft, 0, 7, 5),
            Akapit("TableLeft"),
            Akapit("TableRight", Qt::AlignRight),
        };
        // These rows are reached by constant, not by name, so the constants must agree with the
        // row order above.
        s[AkapitStopka].ramkaGorna = true;
        s[AkapitStopka].odsuniecieRamki = 3;
        s[AkapitLeftShowAtrName].zNastepnym = true;
        return s;
    }();
    return style;
}

const StylTekstuRaportu& StylTekstuWg(int indeks) {
    const auto& style = StyleTekstuRaportu();
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. The 13
    // rows make 0 to 12 valid; -1 or 13 gives the first row, "Normal text".
    return indeks >= 0 && indeks < int(style.size()) ? style[size_t(indeks)] : style.front();
}

const StylAkapituRaportu& StylAkapituWg(int indeks) {
    const auto& style = StyleAkapitowRaportu();
    return indeks >= 0 && indeks < int(style.size()) ? style[size_t(indeks)] : style.front();
}

// The styles name Tahoma and Arial, and both end up as DejaVu Sans, so their rows differ on the
// page only in size, weight, slant, underline and colour.
QString CzcionkaZastepcza(const QString& nazwa) {
    if (nazwa.compare(QLatin1String("simsun"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("WenQuanYi Zen Hei");
    return QStringLiteral("DejaVu Sans");
}

// A QFont carries no colour, so whoever draws the text has to take styl.kolor separately.
QFont CzcionkaStylu(const StylTekstuRaportu& styl) {
    QFont czcionka(CzcionkaZastepcza(styl.czcionka));
    czcionka.setPointSize(styl.punkty);
    czcionka.setBold(styl.pogrubiony);
    czcionka.setItalic(styl.kursywa);
    czcionka.setUnderline(styl.podkreslony);
    // Glyph positions as designed, so that a page looks the same on the screen and on paper.
    czcionka.setHintingPreference(QFont::PreferNoHinting);
    return czcionka;
}

// Half points allow sizes between whole points: 17 gives 8.5. Zero or less keeps the style's own
// size, which is how a table whose text is not reduced asks for it.
QFont CzcionkaStylu(const StylTekstuRaportu& styl, int polpunkty) {
    QFont czcionka = CzcionkaStylu(styl);
    if (polpunkty > 0)
        czcionka.setPointSizeF(polpunkty / 2.0);
    return czcionka;
}
