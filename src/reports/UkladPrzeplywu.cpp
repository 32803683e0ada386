#include "reports/UkladPrzeplywu.h"

#include "model/NumeracjaKluczy.h"
#include "reports/DokumentRaportu.h"
#include "reports/KrawedzieTabeliUkladu.h"
#include "reports/StyleRaportu.h"
#include "reports/UkladRaportu.h"

#include <QHash>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

const QTextCharFormat& FormatyRaportu::Znaki(int styl, int polpunkty) {
    const qint64 klucz = (qint64(std::max(polpunkty, 0)) << 32) | quint32(styl);
    auto it = m_znaki.find(klucz);
    if (it == m_znaki.end()) {
        const StylTekstuRaportu& s = StylTekstuWg(styl);
        QTextCharFormat format;
        format.setFont(CzcionkaStylu(s, polpunkty), QTextCharFormat::FontPropertiesAll);
        format.setForeground(s.kolor.isValid() ? s.kolor : QColor(Qt::black));
        it = m_znaki.emplace(klucz, std::move(format)).first;
    }
    return it->second;
}

const QTextBlockFormat& FormatyRaportu::Akapit(const AkapitRaportu& akapit) {
    const int klucz = akapit.styl * 2 + (akapit.nowaStrona ? 1 : 0);
    auto it = m_akapity.find(klucz);
    if (it == m_akapity.end()) {
        const StylAkapituRaportu& s = StylAkapituWg(akapit.styl);
        QTextBlockFormat format;
        format.setAlignment(s.wyrownanie);
        format.setLeftMargin(s.wciecieLewe);
        format.setTopMargin(s.odstepPrzed + (s.ramkaGorna ? s.odsuniecieRamki : 0));
        format.setBottomMargin(s.odstepPo);
        if (akapit.nowaStrona)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        it = m_akapity.emplace(klucz, std::move(format)).first;
    }
    return it->second;
}

namespace {

constexpr double kBezStron = std::numeric_limits<double>::max();
// Up to this much text (some 40 MB of glyphs) the blocks keep their glyphs for drawing; a longer
// report shapes its text again for each page it draws, as Qt's own layout did.
constexpr int kZnakowZGlifami = 1'000'000;

} // namespace

struct UkladPrzeplywu::Wspolne {
    struct Linia {
        double wysokosc;      // what the line adds to the flow
        double wysokoscLinii; // what has to fit above the page's end
    };
    struct Uklad {
        double xLewy, xPrawy;
        std::unique_ptr<QTextLayout> uklad;
        std::vector<Linia> linie;
        double prawaKrawedz; // the widest line's end with the block's right margin
    };
    std::vector<std::vector<Uklad>> wedlugWzoru;
    // How much text the shared layouts of a long report may still keep the glyphs of.
    qsizetype znakowZGlifami = kZnakowZGlifami;
};

namespace {

// Qt keeps these in 1/64 pixel; rounding and page numbers follow its rules.
double Zaokraglij(double x) {
    return std::floor(x + 0.5);
}
int StronaY(double y, double wysokosc) {
    return wysokosc == kBezStron ? 0 : int(std::trunc(y / wysokosc));
}

// The state of laying out one flow (the document or a table cell), as Qt's layout keeps it.
struct Stan {
    double xLewy = 0;
    double xPrawy = 0;
    double ramkaY = 0; // the flow's origin in the document
    double y = 0;      // in the flow
    double wysokoscStrony = kBezStron;
    double dolStrony = kBezStron;
    double gornyMargines = 0;
    double dolnyMargines = 0;
    double szerokoscTresci = 0;

    double AbsolutneY() const { return ramkaY + y; }
    double WysokoscTresci() const { return wysokoscStrony - dolnyMargines - gornyMargines; }
    void NowaStrona() {
        if (wysokoscStrony == kBezStron)
            return;
        dolStrony += wysokoscStrony;
        y = std::max(y, dolStrony - wysokoscStrony + dolnyMargines + gornyMargines - ramkaY);
    }
    void DolStronyWgY() {
        if (wysokoscStrony != kBezStron)
            dolStrony =
                (StronaY(AbsolutneY(), wysokoscStrony) + 1) * wysokoscStrony - dolnyMargines;
    }
};

// What lays a paragraph's block out besides the width: the paragraph style, the page-break flag
// and each run's text style and text. The builder gives the same styles the same formats, so
// paragraphs equal in these make blocks of the same text and formats. A paragraph with a picture
// (drawn by the document's layout for its own block) or without text has no pattern. The
// paragraphs are compared where they stand: a key of its own for each of a long report's
// paragraphs cost an allocation and a copy of its text apiece.
// The hash of the paragraph's key, or nothing where it has none.
std::optional<size_t> SkrotAkapitu(const AkapitRaportu& akapit) {
    qsizetype dlugosc = 0;
    size_t skrot = qHashMulti(0, akapit.styl, akapit.nowaStrona);
    for (const auto& czesc : akapit.tresc) {
        const auto* f = std::get_if<FragmentRaportu>(&czesc);
        if (!f)
            return std::nullopt;
        dlugosc += f->tekst.size();
        skrot = qHashMulti(skrot, f->styl, f->polpunkty, f->tekst.size(), f->tekst);
    }
    if (dlugosc == 0)
        return std::nullopt;
    return skrot;
}

// Paragraphs of equal hashes compared where they stand.
struct RownoscTresci {
    bool operator()(const AkapitRaportu* a, const AkapitRaportu* b) const {
        if (a->styl != b->styl || a->nowaStrona != b->nowaStrona ||
            a->tresc.size() != b->tresc.size())
            return false;
        for (size_t i = 0; i < a->tresc.size(); ++i) {
            const auto& x = std::get<FragmentRaportu>(a->tresc[i]);
            const auto& y = std::get<FragmentRaportu>(b->tresc[i]);
            if (x.styl != y.styl || x.polpunkty != y.polpunkty || x.tekst != y.tekst)
                return false;
        }
        return true;
    }
};

// The patterns of a report's paragraphs, numbered in the order they first come, and how many
// paragraphs each has. A long report has some hundred thousand patterns: a node of its own for
// each cost an allocation apiece and a miss of the cache at every step, so that the paging grew
// faster than the report (NumeracjaKluczy holds none).
struct Wzorce {
    std::vector<int> ile;

    int Numer(const AkapitRaportu& akapit) {
        const std::optional<size_t> skrot = SkrotAkapitu(akapit);
        if (!skrot)
            return -1;
        const auto [numer, nowy] = m_numeracja.Numer(*skrot, &akapit);
        if (nowy)
            ile.push_back(1);
        else
            ++ile[numer];
        return int(numer);
    }

private:
    NumeracjaKluczy<const AkapitRaportu*, RownoscTresci> m_numeracja;
};

} // namespace

// Where the blocks of a flow come from: the builder's document, block by block, or, without a
// document, the paragraphs themselves with the formats the builder would give their blocks.
struct ZrodloBlokow {
    bool dokument = false;
    QTextBlock blok;
    FormatyRaportu& formaty;
    qsizetype znakow = 0; // as the document's characterCount() would be

    void Nastepny() {
        if (dokument)
            blok = blok.next();
    }

    // `akapit`: the paragraph the block holds, or null for an empty block of `format` whose
    // text style (for its line's height) is `styl`.
    ElementUkladu Element(const AkapitRaportu* akapit, const QTextBlockFormat& format, int styl) {
        ElementUkladu e;
        if (dokument) {
            e.blok = blok;
            e.format = blok.blockFormat();
            e.pusty = blok.length() == 1;
            return e;
        }
        e.akapit = akapit;
        e.format = format;
        e.stylZnakow = styl;
        qsizetype dlugosc = 0;
        if (akapit)
            for (const auto& czesc : akapit->tresc)
                dlugosc += std::get<FragmentRaportu>(czesc).tekst.size();
        e.pusty = dlugosc == 0;
        znakow += dlugosc + 1;
        return e;
    }
};

namespace {

// The text style of the last character of a paragraph's text: the style of the block the
// builder's cursor inserts after it.
int StylOstatniegoZnaku(const AkapitRaportu& akapit) {
    for (auto it = akapit.tresc.rbegin(); it != akapit.tresc.rend(); ++it)
        if (const auto* f = std::get_if<FragmentRaportu>(&*it); f && !f->tekst.isEmpty())
            return f->styl;
    return 0;
}

// Blocks of the builder's document paired with the blocks and tables of the report, in the
// order the builder wrote them: a table is written at an empty block of its own (the first of
// its container, the one after a table, or a new one of the formats of the paragraph before
// it) and leaves an empty block of no formats after it.
PrzeplywUkladu Parowanie(const TrescRaportu& tresc, ZrodloBlokow& zrodlo, Wzorce& wzorce) {
    PrzeplywUkladu wynik;
    bool pierwszy = true;
    bool uzyty = false;
    const AkapitRaportu* poprzedni = nullptr;
    // The paragraph whose formats the block at hand has while no paragraph took it (null: none).
    const AkapitRaportu* formatyWolnego = nullptr;
    const auto wolny = [&] {
        return formatyWolnego ? zrodlo.Element(nullptr, zrodlo.formaty.Akapit(*formatyWolnego),
                                               StylOstatniegoZnaku(*formatyWolnego))
                              : zrodlo.Element(nullptr, QTextBlockFormat(), 0);
    };
    for (const ElementRaportu& element : tresc.Elementy()) {
        if (const auto* akapit = std::get_if<AkapitRaportu>(&element.wartosc)) {
            if (!pierwszy)
                zrodlo.Nastepny();
            wynik.push_back(zrodlo.Element(akapit, zrodlo.formaty.Akapit(*akapit), 0));
            wynik.back().wzor = wzorce.Numer(*akapit);
            uzyty = true;
            pierwszy = false;
            poprzedni = akapit;
            continue;
        }
        const auto& tabela = std::get<TabelaRaportu>(element.wartosc);
        if (!pierwszy) {
            zrodlo.Nastepny();
            uzyty = false;
            formatyWolnego = poprzedni;
        }
        pierwszy = true;
        if (tabela.wiersze.empty() || tabela.Kolumny() == 0)
            continue;
        wynik.push_back(wolny());
        auto t = std::make_unique<TabelaUkladu>();
        t->zrodlo = &tabela;
        t->wiersze = int(tabela.wiersze.size());
        t->kolumny = tabela.Kolumny();
        t->komorki.resize(size_t(t->wiersze) * size_t(t->kolumny));
        for (int w = 0; w < t->wiersze; ++w)
            for (int k = 0; k < t->kolumny; ++k) {
                zrodlo.Nastepny();
                t->Komorka(w, k).tresc = Parowanie(tabela.Komorka(w, k).tresc, zrodlo, wzorce);
            }
        zrodlo.Nastepny();
        ElementUkladu elementTabeli;
        elementTabeli.tabela = std::move(t);
        wynik.push_back(std::move(elementTabeli));
        uzyty = false;
        formatyWolnego = nullptr;
    }
    if (!uzyty)
        wynik.push_back(wolny());
    return wynik;
}

// A pattern of one block only is no pattern: that block is laid out on its own.
void BezPojedynczych(PrzeplywUkladu& elementy, const std::vector<int>& ile) {
    for (ElementUkladu& e : elementy) {
        if (e.tabela)
            for (KomorkaUkladu& k : e.tabela->komorki)
                BezPojedynczych(k.tresc, ile);
        else if (e.wzor >= 0 && ile[size_t(e.wzor)] < 2)
            e.wzor = -1;
    }
}

// The block's own layout: the document's, or the one made for it without a document.
QTextLayout* WlasnyUklad(const ElementUkladu& e) {
    return e.uklad ? e.uklad.get() : e.blok.layout();
}
const QTextLayout* UkladBloku(const ElementUkladu& e) {
    return e.wspolny ? e.wspolny : WlasnyUklad(e);
}
QPointF PozycjaBloku(const ElementUkladu& e) {
    return e.wspolny ? e.pozycja : WlasnyUklad(e)->position();
}

// The text of a block without a document, with its runs' formats where a run of another format
// starts: runs of equal formats make one range, as they make one fragment in a document.
QString TekstAkapitu(const AkapitRaportu& akapit, FormatyRaportu& formaty,
                     QList<QTextLayout::FormatRange>* zakresy) {
    QString tekst;
    for (const auto& czesc : akapit.tresc) {
        const auto& f = std::get<FragmentRaportu>(czesc);
        if (f.tekst.isEmpty())
            continue;
        if (zakresy) {
            const QTextCharFormat& format = formaty.Znaki(f.styl, f.polpunkty);
            if (!zakresy->isEmpty() && zakresy->back().format == format)
                zakresy->back().length += int(f.tekst.size());
            else
                zakresy->append({int(tekst.size()), int(f.tekst.size()), format});
        }
        tekst += f.tekst;
    }
    return tekst;
}

// As QTextBlock::textDirection() finds it for a block of no direction of its own: from the
// first character of a strong direction.
Qt::LayoutDirection KierunekTekstu(const QString& tekst) {
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        char32_t znak = tekst[i].unicode();
        if (QChar::isHighSurrogate(znak) && i + 1 < tekst.size() &&
            QChar::isLowSurrogate(tekst[i + 1].unicode())) {
            znak = QChar::surrogateToUcs4(char16_t(znak), tekst[i + 1].unicode());
            ++i;
        }
        switch (QChar::direction(znak)) {
        case QChar::DirL:
            return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL:
            return Qt::RightToLeft;
        default:
            break;
        }
    }
    return Qt::LeftToRight;
}

// A layout of the block's text and formats, unlaid: the document's block's, or one of its own
// made as the document would make it (the block's text style gives the font of an empty line).
std::unique_ptr<QTextLayout> NowyUklad(const ElementUkladu& e, FormatyRaportu& formaty) {
    if (e.blok.isValid())
        return std::make_unique<QTextLayout>(e.blok);
    QList<QTextLayout::FormatRange> zakresy;
    const QString tekst = e.akapit ? TekstAkapitu(*e.akapit, formaty, &zakresy) : QString();
    // Text of one black format without lines is laid out in that format's font alone and drawn
    // with the pen its format would set (Rysownik's): the layout then needs no formats of its
    // own, which cost a format collection and a font resolved for each item.
    if (zakresy.size() == 1) {
        const QTextCharFormat& f = zakresy.front().format;
        const QFont czcionka = f.font();
        if (f.foreground() == QBrush(Qt::black) && !czcionka.underline() && !czcionka.overline() &&
            !czcionka.strikeOut())
            return std::make_unique<QTextLayout>(tekst, czcionka, &UrzadzenieUkladu());
    }
    auto uklad = std::make_unique<QTextLayout>(tekst, formaty.Znaki(e.stylZnakow).font(),
                                               &UrzadzenieUkladu());
    if (!zakresy.isEmpty())
        uklad->setFormats(zakresy);
    return uklad;
}

class Ukladacz {
public:
    // `zachowajGlify`: the blocks keep their shaped glyphs from the layout to the drawing, which
    // then need not shape the text again; it costs memory in proportion to the text.
    Ukladacz(const QTextOption& opcje, bool zachowajGlify, UkladPrzeplywu::Wspolne& wspolne,
             FormatyRaportu& formaty)
        : m_opcje(opcje), m_zachowajGlify(zachowajGlify), m_wspolne(wspolne), m_formaty(formaty) {}

    void Przeplyw(PrzeplywUkladu& elementy, Stan& s) {
        const ElementUkladu* poprzedni = nullptr;
        QTextBlockFormat formatPoprzedniego;
        for (size_t i = 0; i < elementy.size(); ++i) {
            ElementUkladu& e = elementy[i];
            if (e.tabela) {
                Tabela(*e.tabela, s);
                poprzedni = &e;
                continue;
            }
            const QTextBlockFormat& format = e.format;
            if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                s.NowaStrona();
            const double poczatekY = s.y;
            const double poczatekDolu = s.dolStrony;
            const bool poBloku = poprzedni && !poprzedni->tabela;
            Blok(e, format, s, poBloku ? &formatPoprzedniego : nullptr);
            // An empty block before a table is hidden in the table's top border, and one after a
            // table at its bottom right corner: neither takes room.
            if (e.pusty && i + 1 < elementy.size() && elementy[i + 1].tabela) {
                const double dolnyPoprzedniego = poBloku ? formatPoprzedniego.bottomMargin() : 0.0;
                s.y = poczatekY + std::max(dolnyPoprzedniego, format.topMargin());
                s.dolStrony = poczatekDolu;
            } else if (e.pusty && poprzedni && poprzedni->tabela) {
                const TabelaUkladu& t = *poprzedni->tabela;
                QTextLayout* l = WlasnyUklad(e);
                l->setPosition(
                    QPointF(t.pozycja.x() + t.rozmiar.width(),
                            t.pozycja.y() + t.rozmiar.height() - l->boundingRect().height()));
                s.y = poczatekY;
                s.dolStrony = poczatekDolu;
            }
            formatPoprzedniego = format;
            poprzedni = &e;
        }
    }

private:
    void Blok(ElementUkladu& e, const QTextBlockFormat& format, Stan& s,
              const QTextBlockFormat* poprzedni) {
        if (poprzedni)
            s.y += std::max(format.topMargin(), poprzedni->bottomMargin());
        e.wspolny = nullptr;
        if (e.wzor >= 0 && WspolnyBlok(e, format, s))
            return;
        if (!e.blok.isValid() && !e.uklad)
            e.uklad = NowyUklad(e, m_formaty);
        Linie(WlasnyUklad(e), e, format, s, m_zachowajGlify);
    }

    // Lays the block out with the layout its pattern has for this width, made at the first
    // such block: where none of its lines has to go to the next page, its lines stand where
    // they stand in that layout.
    bool WspolnyBlok(ElementUkladu& e, const QTextBlockFormat& format, Stan& s) {
        std::vector<UkladPrzeplywu::Wspolne::Uklad>& uklady = m_wspolne.wedlugWzoru[size_t(e.wzor)];
        auto u = std::find_if(uklady.begin(), uklady.end(), [&](const auto& x) {
            return x.xLewy == s.xLewy && x.xPrawy == s.xPrawy;
        });
        if (u == uklady.end()) {
            UkladPrzeplywu::Wspolne::Uklad nowy{s.xLewy, s.xPrawy, NowyUklad(e, m_formaty), {}, 0};
            const qsizetype znakow = nowy.uklad->text().size() + 1;
            const bool glify = m_zachowajGlify || m_wspolne.znakowZGlifami >= znakow;
            if (glify && !m_zachowajGlify)
                m_wspolne.znakowZGlifami -= znakow;
            Stan bezStron;
            bezStron.xLewy = s.xLewy;
            bezStron.xPrawy = s.xPrawy;
            Linie(nowy.uklad.get(), e, format, bezStron, glify);
            nowy.prawaKrawedz = bezStron.szerokoscTresci;
            for (int i = 0; i < nowy.uklad->lineCount(); ++i) {
                const QTextLine linia = nowy.uklad->lineAt(i);
                nowy.linie.push_back({std::ceil(linia.ascent() + linia.descent() + linia.leading()),
                                      linia.height()});
            }
            uklady.push_back(std::move(nowy));
            u = uklady.end() - 1;
        }
        double y = s.y;
        double dol = 0;
        for (const UkladPrzeplywu::Wspolne::Linia& linia : u->linie) {
            if (s.wysokoscStrony > 0 && s.ramkaY + y + linia.wysokoscLinii > s.dolStrony &&
                s.WysokoscTresci() >= linia.wysokoscLinii)
                return false;
            dol = y + linia.wysokoscLinii;
            y += linia.wysokosc;
        }
        e.wspolny = u->uklad.get();
        e.pozycja = QPointF(s.xLewy, s.y);
        s.y = std::max(y, dol);
        s.szerokoscTresci = std::max(s.szerokoscTresci, u->prawaKrawedz);
        return true;
    }

    void Linie(QTextLayout* l, const ElementUkladu& e, const QTextBlockFormat& format, Stan& s,
               bool zachowajGlify) {
        const double lewyMargines = format.leftMargin();
        const double prawyMargines = format.rightMargin();
        l->setPosition(QPointF(s.xLewy, s.y));

        QTextOption opcje = m_opcje;
        const Qt::LayoutDirection kierunek =
            e.blok.isValid() ? e.blok.textDirection() : KierunekTekstu(l->text());
        opcje.setTextDirection(kierunek);
        if (format.hasProperty(QTextFormat::TabPositions))
            opcje.setTabs(format.tabPositions());
        Qt::Alignment wyrownanie = m_opcje.alignment();
        if (format.hasProperty(QTextFormat::BlockAlignment))
            wyrownanie = format.alignment();
        if (!(wyrownanie & Qt::AlignHorizontal_Mask))
            wyrownanie |= Qt::AlignLeft;
        if (!(wyrownanie & Qt::AlignAbsolute) && (wyrownanie & (Qt::AlignLeft | Qt::AlignRight))) {
            if (kierunek == Qt::RightToLeft)
                wyrownanie ^= (Qt::AlignLeft | Qt::AlignRight);
            wyrownanie |= Qt::AlignAbsolute;
        }
        opcje.setAlignment(wyrownanie);
        if (format.nonBreakableLines())
            opcje.setWrapMode(QTextOption::ManualWrap);
        l->setTextOption(opcje);
        l->setCacheEnabled(zachowajGlify);

        const double poczatekY = s.y;
        const double lewy = s.xLewy + lewyMargines;
        const double prawy = s.xPrawy - prawyMargines;
        double dol = 0;
        l->beginLayout();
        bool pierwsza = true;
        while (true) {
            QTextLine linia = l->createLine();
            if (!linia.isValid())
                break;
            linia.setLeadingIncluded(true);
            double wciecie = 0;
            if (pierwsza) {
                wciecie = format.textIndent();
                pierwsza = false;
            }
            const double x = lewy + wciecie;
            const double szerokosc = prawy - x;
            linia.setLineWidth(szerokosc);
            // A word longer than the line widens the line to it.
            if (linia.naturalTextWidth() > szerokosc)
                linia.setLineWidth(linia.naturalTextWidth());
            const double wysokosc = std::ceil(linia.ascent() + linia.descent() + linia.leading());
            const double wysokoscLinii = linia.height();
            while (s.wysokoscStrony > 0 && s.AbsolutneY() + wysokoscLinii > s.dolStrony &&
                   s.WysokoscTresci() >= wysokoscLinii)
                s.NowaStrona();
            linia.setPosition(QPointF(x - s.xLewy, s.y - poczatekY));
            dol = s.y + wysokoscLinii;
            s.y += wysokosc;
            s.szerokoscTresci =
                std::max(s.szerokoscTresci, linia.x() + linia.naturalTextWidth() + prawyMargines);
        }
        s.y = std::max(s.y, dol);
        l->endLayout();
    }

    void Tabela(TabelaUkladu& t, Stan& s) {
        QPointF pozycja(s.xLewy, s.y);
        t.pozycja = pozycja;
        UlozTabele(t, s);
        const double pierwszyWiersz = pozycja.y() + t.wierszeY.front() + s.ramkaY;
        // A table whose first row starts below the page goes to the next page as a whole.
        if (pierwszyWiersz > s.dolStrony) {
            s.NowaStrona();
            pozycja.setY(s.y);
            t.pozycja = pozycja;
            UlozTabele(t, s);
        }
        const Qt::Alignment wyrownanie = t.zrodlo->wyrownanie & Qt::AlignHorizontal_Mask;
        if (s.xPrawy - s.xLewy > t.rozmiar.width()) {
            if (wyrownanie & Qt::AlignRight)
                pozycja.rx() += s.xPrawy - t.rozmiar.width();
            else if (wyrownanie & Qt::AlignHCenter)
                pozycja.rx() += (s.xPrawy - t.rozmiar.width()) / 2;
        }
        t.pozycja = pozycja;
        s.y += t.rozmiar.height();
        s.DolStronyWgY();
    }

    // The margins a page repeats above and below the table's rows: those of the enclosing
    // tables (their borders and paddings) and the table's own border.
    void UlozTabele(TabelaUkladu& t, const Stan& s) {
        const TabelaRaportu& zrodlo = *t.zrodlo;
        const double krawedz = Zaokraglij(std::max(0, zrodlo.krawedz));
        const double zewnetrzna = KrawedzieTabeliUkladu::SzerokoscZewnetrzna(zrodlo);
        t.ramka = Zaokraglij(zewnetrzna / 2);
        t.gornyMarginesStrony = m_gornyRodzica + krawedz;
        t.dolnyMarginesStrony = m_dolnyRodzica + krawedz;

        const int kolumn = t.kolumny;
        const int wierszy = t.wiersze;
        const double dopelnienie = zrodlo.dopelnienie;
        // A cell's paddings follow from the table's borders alone: worked out once here, not
        // for each try of a row and again for its vertical alignment.
        std::vector<Dopelnienia> dopelnienia;
        dopelnienia.reserve(t.komorki.size());
        {
            const KrawedzieTabeliUkladu krawedzie(t);
            const double dopelnienieGora = zrodlo.DopelnienieGora();
            for (int w = 0; w < wierszy; ++w)
                for (int k = 0; k < kolumn; ++k)
                    dopelnienia.push_back(
                        krawedzie.DopelnieniaKomorki(w, k, dopelnienie, dopelnienieGora));
        }

        t.szerokosci.assign(zrodlo.szerokosci.begin(), zrodlo.szerokosci.end());
        t.kolumnyX.assign(size_t(kolumn), 0);
        t.wierszeY.assign(size_t(wierszy), 0);
        t.wysokosci.assign(size_t(wierszy), 0);
        // A column narrower than a word of its cells widens to it, as Qt's does; it is laid out
        // once more then.
        for (int proba = 0; proba < 2; ++proba) {
            t.kolumnyX[0] = t.ramka + krawedz;
            for (int k = 1; k < kolumn; ++k)
                t.kolumnyX[size_t(k)] = t.kolumnyX[size_t(k) - 1] + t.szerokosci[size_t(k) - 1];
            double suma = 0;
            for (double w : t.szerokosci)
                suma += w;
            t.rozmiar.setWidth(t.ramka + suma + 2 * krawedz + t.ramka);
            if (!UlozWiersze(t, s, krawedz, dopelnienie, dopelnienia) || proba == 1)
                break;
        }
        const double dol = t.wierszeY.back() + t.wysokosci.back();
        t.rozmiar.setHeight(dol + krawedz + t.ramka);
    }

    // False when a column had to widen (and the rows are to be laid out again).
    bool UlozWiersze(TabelaUkladu& t, const Stan& s, double krawedz, double dopelnienie,
                     const std::vector<Dopelnienia>& dopelnienia) {
        const int kolumn = t.kolumny;
        const int wierszy = t.wiersze;
        const double H = s.wysokoscStrony;
        const double tabelaY = s.ramkaY + t.pozycja.y();
        const double gora = t.gornyMarginesStrony;
        const double dolM = t.dolnyMarginesStrony;
        std::vector<double> minimalne(size_t(kolumn), 0);
        bool poszerzona = false;

        t.wierszeY[0] = t.ramka + krawedz;
        std::fill(t.wysokosci.begin(), t.wysokosci.end(), 0);
        const int stronaTabeli = StronaY(tabelaY, H);
        bool tabelaPrzeniesiona = false;
        for (int w = 0; w < wierszy; ++w) {
            if (w > 0)
                t.wierszeY[size_t(w)] = t.wierszeY[size_t(w) - 1] + t.wysokosci[size_t(w) - 1];
            double dolStrony = 0, nastepnaStrona = 0;
            const auto granice = [&] {
                const int strona = StronaY(t.wierszeY[size_t(w)] + tabelaY, H);
                dolStrony =
                    H == kBezStron ? kBezStron : (strona + 1) * H - dolM - tabelaY - krawedz;
                const double goraStrony =
                    H == kBezStron ? -kBezStron : strona * H + gora - tabelaY + krawedz;
                nastepnaStrona = goraStrony + H;
                return goraStrony;
            };
            const auto przytnij = [&] {
                const double goraStrony = granice();
                if (t.wierszeY[size_t(w)] > dolStrony)
                    t.wierszeY[size_t(w)] = nastepnaStrona;
                else if (t.wierszeY[size_t(w)] < goraStrony)
                    t.wierszeY[size_t(w)] = goraStrony;
            };
            przytnij();
            bool przeniesc = true;
            while (true) {
                if (w == 0 && H != kBezStron &&
                    StronaY(t.wierszeY[0] + tabelaY, H) > stronaTabeli && !tabelaPrzeniesiona) {
                    // The first row starts on a later page: so does the whole table.
                    t.wierszeY[0] = nastepnaStrona;
                    tabelaPrzeniesiona = true;
                    przytnij();
                    przeniesc = true;
                    continue;
                }
                for (int k = 0; k < kolumn; ++k) {
                    KomorkaUkladu& komorka = t.Komorka(w, k);
                    const Dopelnienia& d = dopelnienia[size_t(w * kolumn + k)];
                    const double szerokosc = t.szerokosci[size_t(k)] - d.lewe - d.prawe;
                    Stan c;
                    c.xLewy = 0;
                    c.xPrawy = szerokosc;
                    c.ramkaY = tabelaY + t.wierszeY[size_t(w)] + d.gorne;
                    c.wysokoscStrony = H;
                    c.gornyMargines = gora + krawedz + t.zrodlo->DopelnienieGora();
                    c.dolnyMargines = dolM + t.ramka + d.dolne;
                    const int strona = StronaY(c.ramkaY, H);
                    if (H != kBezStron) {
                        c.dolStrony = (strona + 1) * H - c.dolnyMargines;
                        c.y = std::max(0.0, strona * H + c.gornyMargines - c.ramkaY);
                    }
                    const double gornyRodzica = m_gornyRodzica, dolnyRodzica = m_dolnyRodzica;
                    m_gornyRodzica = gora + krawedz + dopelnienie;
                    m_dolnyRodzica = dolM + krawedz + dopelnienie;
                    Przeplyw(komorka.tresc, c);
                    m_gornyRodzica = gornyRodzica;
                    m_dolnyRodzica = dolnyRodzica;
                    minimalne[size_t(k)] =
                        std::max(minimalne[size_t(k)],
                                 std::ceil(MinimalnaSzerokosc(komorka.tresc) + d.lewe + d.prawe));
                    komorka.wysokoscTresci = c.y;
                    const double wysokosc = Zaokraglij(c.y + d.dolne + d.gorne);
                    t.wysokosci[size_t(w)] = std::max(t.wysokosci[size_t(w)], wysokosc);
                    const double pierwsza =
                        t.wierszeY[size_t(w)] + d.gorne + PoczatekPrzeplywu(komorka.tresc);
                    if (pierwsza < dolStrony)
                        przeniesc = false;
                }
                if (!przeniesc || kolumn == 0)
                    break;
                // No cell's first line fits above the page's end: the row starts the next page
                // and the row above reaches down to the end. The page's bounds stay those the
                // row was first measured against, as in Qt's layout.
                t.wierszeY[size_t(w)] = nastepnaStrona;
                t.wysokosci[size_t(w)] = 0;
                przeniesc = false;
                if (w > 0)
                    t.wysokosci[size_t(w) - 1] = dolStrony - t.wierszeY[size_t(w) - 1];
            }
        }
        for (int k = 0; k < kolumn; ++k)
            if (minimalne[size_t(k)] > t.szerokosci[size_t(k)]) {
                t.szerokosci[size_t(k)] = minimalne[size_t(k)];
                poszerzona = true;
            }
        for (int w = 0; w < wierszy; ++w)
            for (int k = 0; k < kolumn; ++k) {
                KomorkaUkladu& komorka = t.Komorka(w, k);
                const Dopelnienia& d = dopelnienia[size_t(w * kolumn + k)];
                const double wysokosc = komorka.wysokoscTresci + d.gorne + d.dolne;
                const Qt::Alignment pionowo = t.zrodlo->Komorka(w, k).pionowo;
                const double dostepna = t.wysokosci[size_t(w)];
                const double przesuniecie = pionowo & Qt::AlignVCenter  ? (dostepna - wysokosc) / 2
                                            : pionowo & Qt::AlignBottom ? dostepna - wysokosc
                                                                        : 0.0;
                komorka.poczatekTresci = QPointF(d.lewe, d.gorne + przesuniecie);
            }
        return !poszerzona;
    }

    // Where the flow's first line (or table) starts, from the flow's origin.
    static double PoczatekPrzeplywu(const PrzeplywUkladu& tresc) {
        if (tresc.empty())
            return 0;
        const ElementUkladu& e = tresc.front();
        if (e.tabela)
            return e.tabela->pozycja.y();
        const QTextLayout* l = UkladBloku(e);
        if (l->lineCount() == 0)
            return PozycjaBloku(e).y();
        return PozycjaBloku(e).y() + l->lineAt(0).y();
    }

    static double MinimalnaSzerokosc(const PrzeplywUkladu& tresc) {
        double wynik = 0;
        for (const ElementUkladu& e : tresc) {
            if (e.tabela) {
                wynik = std::max(wynik, e.tabela->rozmiar.width());
                continue;
            }
            const QTextBlockFormat& f = e.format;
            wynik =
                std::max(wynik, UkladBloku(e)->minimumWidth() + f.leftMargin() + f.rightMargin());
        }
        return wynik;
    }

    const QTextOption m_opcje;
    const bool m_zachowajGlify;
    UkladPrzeplywu::Wspolne& m_wspolne;
    FormatyRaportu& m_formaty;
    double m_gornyRodzica = 0;
    double m_dolnyRodzica = 0;
};

class Rysownik {
public:
    Rysownik(QPainter& painter, const QRectF& obszar, const QRectF& ramka, double wysokoscStrony)
        : m_painter(painter), m_obszar(obszar), m_przyciecieTekstu(obszar & ramka),
          m_wysokoscStrony(wysokoscStrony) {}

    void Element(const ElementUkladu& e, QPointF przesuniecie) const {
        if (e.tabela)
            Tabela(*e.tabela, przesuniecie);
        else
            Blok(e, przesuniecie);
    }

    void Przeplyw(const PrzeplywUkladu& tresc, QPointF przesuniecie) const {
        for (const ElementUkladu& e : tresc)
            Element(e, przesuniecie);
    }

private:
    void Blok(const ElementUkladu& e, QPointF przesuniecie) const {
        // An empty block draws nothing.
        if (e.pusty)
            return;
        const QTextLayout* l = UkladBloku(e);
        const QRectF r = l->boundingRect().translated(przesuniecie + PozycjaBloku(e));
        if (r.bottom() < m_obszar.y() || r.top() > m_obszar.bottom())
            return;
        const QPen pioro = m_painter.pen();
        // The pen a black text format sets for its text (a layout of such text alone has no
        // formats to set it).
        m_painter.setPen(QPen(QBrush(Qt::black), 0));
        // A shared layout stands at the left of its flow, at the top of no page.
        if (e.wspolny)
            przesuniecie += e.pozycja - l->position();
        l->draw(&m_painter, przesuniecie, {}, m_przyciecieTekstu);
        m_painter.setPen(pioro);
    }

    void Tabela(const TabelaUkladu& t, QPointF przesuniecie) const {
        // Whole pixels, so that the borders of neighbouring cells meet.
        const QPointF poczatek = QPointF((przesuniecie + t.pozycja).toPoint());
        if (poczatek.y() > m_obszar.bottom() ||
            poczatek.y() + t.rozmiar.height() < m_obszar.top() || poczatek.x() > m_obszar.right() ||
            poczatek.x() + t.rozmiar.width() < m_obszar.left())
            return;
        int pierwszy = 0;
        int ostatni = t.wiersze;
        auto it =
            std::lower_bound(t.wierszeY.begin(), t.wierszeY.end(), m_obszar.top() - poczatek.y());
        if (it != t.wierszeY.end() && it != t.wierszeY.begin())
            pierwszy = int(it - t.wierszeY.begin()) - 1;
        it = std::upper_bound(t.wierszeY.begin(), t.wierszeY.end(),
                              m_obszar.bottom() - poczatek.y());
        if (it != t.wierszeY.end())
            ostatni = int(it - t.wierszeY.begin()) + 1;
        const KrawedzieTabeliUkladu krawedzie(t);
        struct Widoczna {
            int w, k;
            QRectF prostokat;
        };
        std::vector<Widoczna> widoczne;
        QList<QRectF> linie;
        for (int w = pierwszy; w < ostatni; ++w)
            for (int k = 0; k < t.kolumny; ++k) {
                const QRectF komorka = QRectF(t.kolumnyX[size_t(k)], t.wierszeY[size_t(w)],
                                              t.szerokosci[size_t(k)], t.wysokosci[size_t(w)])
                                           .translated(poczatek);
                if (!krawedzie.ZasiegKomorki(w, k, komorka).intersects(m_obszar))
                    continue;
                krawedzie.Linie(linie, w, k, komorka, m_wysokoscStrony);
                widoczne.push_back({w, k, komorka});
            }
        // The lines first, as Qt draws them under the cells' text.
        krawedzie.Rysuj(m_painter, linie);
        for (const Widoczna& c : widoczne) {
            const KomorkaUkladu& komorka = t.Komorka(c.w, c.k);
            Przeplyw(komorka.tresc, c.prostokat.topLeft() + komorka.poczatekTresci);
        }
    }

    QPainter& m_painter;
    QRectF m_obszar;
    QRectF m_przyciecieTekstu;
    double m_wysokoscStrony;
};

// The vertical reach of a root item.
std::pair<double, double> Zasieg(const ElementUkladu& e) {
    if (e.tabela)
        return {e.tabela->pozycja.y(), e.tabela->pozycja.y() + e.tabela->rozmiar.height()};
    const QRectF r = UkladBloku(e)->boundingRect().translated(PozycjaBloku(e));
    return {r.top(), r.bottom()};
}

} // namespace

UkladPrzeplywu::UkladPrzeplywu(QTextDocument& dokument, const TrescRaportu& tresc, QSizeF strona)
    : m_wspolne(std::make_unique<Wspolne>()), m_wysokoscStrony(strona.height()) {
    FormatyRaportu formaty;
    ZrodloBlokow zrodlo{true, dokument.begin(), formaty};
    Uloz(tresc, strona, zrodlo, dokument.defaultTextOption(),
         dokument.characterCount() <= kZnakowZGlifami);
}

UkladPrzeplywu::UkladPrzeplywu(const TrescRaportu& tresc, QSizeF strona, const QTextOption& opcje)
    : m_wspolne(std::make_unique<Wspolne>()), m_wysokoscStrony(strona.height()) {
    FormatyRaportu formaty;
    ZrodloBlokow zrodlo{false, QTextBlock(), formaty};
    Uloz(tresc, strona, zrodlo, opcje, std::nullopt);
}

namespace {

// A text that the builder's cursor would cut into more than one block.
bool DzieliAkapit(const QString& tekst) {
    for (const QChar c : tekst) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == QChar::ParagraphSeparator || u == 0xFDD0 ||
            u == 0xFDD1)
            return true;
    }
    return false;
}

} // namespace

bool UkladPrzeplywu::WystarczaBezDokumentu(const TrescRaportu& tresc) {
    for (const ElementRaportu& element : tresc.Elementy()) {
        if (const auto* akapit = std::get_if<AkapitRaportu>(&element.wartosc)) {
            for (const auto& czesc : akapit->tresc) {
                const auto* f = std::get_if<FragmentRaportu>(&czesc);
                if (!f || DzieliAkapit(f->tekst))
                    return false;
            }
            continue;
        }
        for (const auto& wiersz : std::get<TabelaRaportu>(element.wartosc).wiersze)
            for (const KomorkaRaportu& komorka : wiersz)
                if (!WystarczaBezDokumentu(komorka.tresc))
                    return false;
    }
    return true;
}

void UkladPrzeplywu::Uloz(const TrescRaportu& tresc, QSizeF strona, ZrodloBlokow& zrodlo,
                          const QTextOption& opcje, std::optional<bool> zachowajGlify) {
    {
        Wzorce wzorce;
        m_korzen = Parowanie(tresc, zrodlo, wzorce);
        BezPojedynczych(m_korzen, wzorce.ile);
        m_wspolne->wedlugWzoru.resize(wzorce.ile.size());
    }

    Stan s;
    s.xLewy = 0;
    s.xPrawy = strona.width();
    s.wysokoscStrony = strona.height() > 0 ? strona.height() : kBezStron;
    s.dolStrony = s.wysokoscStrony;
    Ukladacz(opcje, zachowajGlify.value_or(zrodlo.znakow <= kZnakowZGlifami), *m_wspolne,
             zrodlo.formaty)
        .Przeplyw(m_korzen, s);

    double szerokosc = std::max(strona.width(), s.szerokoscTresci);
    for (const ElementUkladu& e : m_korzen)
        if (e.tabela)
            szerokosc = std::max(szerokosc, e.tabela->rozmiar.width());
    m_ramkaKorzenia = QRectF(0, 0, szerokosc, s.y);
    m_stron = strona.height() > 0 ? int(std::ceil(s.y / strona.height())) : 1;

    m_naStronie.resize(size_t(std::max(m_stron, 1)));
    for (size_t i = 0; i < m_korzen.size(); ++i) {
        const auto [gora, dol] = Zasieg(m_korzen[i]);
        const int ostatnia = int(m_naStronie.size()) - 1;
        const auto strona = [&](double y) {
            if (!(m_wysokoscStrony > 0))
                return 0;
            return int(std::clamp(std::floor(y / m_wysokoscStrony), 0.0, double(ostatnia)));
        };
        const int od = strona(gora - 1);
        const int doStrony = strona(dol + 1);
        for (int p = od; p <= doStrony; ++p)
            m_naStronie[size_t(p)].push_back(int(i));
    }
}

UkladPrzeplywu::~UkladPrzeplywu() = default;

void UkladPrzeplywu::Rysuj(QPainter& painter, int strona, const QRectF& obszar) const {
    if (strona < 0 || size_t(strona) >= m_naStronie.size())
        return;
    const Rysownik rysownik(painter, obszar, m_ramkaKorzenia, m_wysokoscStrony);
    for (int i : m_naStronie[size_t(strona)])
        rysownik.Element(m_korzen[size_t(i)], QPointF());
}
