#include "reports/PisarzRTF.h"

#include "platform/Kodowanie.h"
#include "reports/DokumentRaportu.h"
#include "reports/StyleRaportu.h"

#include <QColor>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int kTwipyNaPiksel = 15;

// The growing RTF text. A report's RTF is many times the size of its texts, made of millions of
// short pieces: each goes in with a bare copy, and the room grows by doubling (a realloc, which
// for a buffer this large moves no bytes).
class Wyjscie {
public:
    explicit Wyjscie(QByteArray poczatek) : m_bufor(std::move(poczatek)), m_uzyte(m_bufor.size()) {}

    // Room for n more bytes, to be written at once.
    char* Miejsce(qsizetype n) {
        if (m_uzyte + n > m_bufor.size())
            m_bufor.resize(std::max(2 * m_bufor.size(), m_uzyte + n + 4096));
        char* miejsce = m_bufor.data() + m_uzyte;
        m_uzyte += n;
        return miejsce;
    }
    void Dopisz(const char* dane, qsizetype n) { std::memcpy(Miejsce(n), dane, size_t(n)); }
    Wyjscie& operator+=(const QByteArray& dane) {
        Dopisz(dane.constData(), dane.size());
        return *this;
    }
    Wyjscie& operator+=(const char* tekst) {
        Dopisz(tekst, qsizetype(std::strlen(tekst)));
        return *this;
    }
    Wyjscie& operator+=(char znak) {
        *Miejsce(1) = znak;
        return *this;
    }
    QByteArray Zakoncz() {
        m_bufor.resize(m_uzyte);
        m_bufor.squeeze();
        return std::move(m_bufor);
    }

private:
    QByteArray m_bufor; // its size is the room; the bytes written are the first m_uzyte
    qsizetype m_uzyte;
};

class Pisarz {
public:
    QByteArray Dokument(const DokumentRaportu& dokument,
                        const std::optional<GeometriaStrony>& strona) {
        m_czcionki.clear();
        m_kolory = {QColor(Qt::black)};
        for (const StylTekstuRaportu& s : StyleTekstuRaportu()) {
            if (!m_czcionki.contains(s.czcionka))
                m_czcionki << s.czcionka;
            if (s.kolor.isValid() && !m_kolory.contains(s.kolor))
                m_kolory << s.kolor;
        }
        m_prefiksy.clear();
        for (int i = 0; i < int(StyleTekstuRaportu().size()); ++i)
            m_prefiksy.push_back(PrefiksStylu(i));
        // The tables of fonts and colours come from the styles alone, so the content is written
        // straight after them into the one buffer, never copied behind them.
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < m_czcionki.size(); ++i)
            rtf += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset238 " + Tekst(m_czcionki[i]) +
                   ";}";
        rtf += "}\n{\\colortbl;";
        for (const QColor& k : m_kolory)
            rtf += "\\red" + QByteArray::number(k.red()) + "\\green" +
                   QByteArray::number(k.green()) + "\\blue" + QByteArray::number(k.blue()) + ";";
        rtf += "}\n\\viewkind4\n";
        if (strona && !strona->strona.isEmpty())
            rtf += Strona(*strona);
        Wyjscie wyjscie(std::move(rtf));
        Tresc(wyjscie, dokument, 1);
        wyjscie += "}\n";
        return wyjscie.Zakoncz();
    }

private:
    // The page, for the document and again for its one section (readers take either).
    static QByteArray Strona(const GeometriaStrony& g) {
        const auto twipy = [](int piksele) {
            return QByteArray::number(std::max(0, piksele) * kTwipyNaPiksel);
        };
        const bool pozioma = g.strona.width() > g.strona.height();
        const QMargins& m = g.marginesy;
        QByteArray w = "\\paperw" + twipy(g.strona.width()) + "\\paperh" +
                       twipy(g.strona.height()) + "\\margl" + twipy(m.left()) + "\\margr" +
                       twipy(m.right()) + "\\margt" + twipy(m.top()) + "\\margb" +
                       twipy(m.bottom());
        if (pozioma)
            w += "\\landscape";
        w += "\n\\sectd\\pgwsxn" + twipy(g.strona.width()) + "\\pghsxn" + twipy(g.strona.height()) +
             "\\marglsxn" + twipy(m.left()) + "\\margrsxn" + twipy(m.right()) + "\\margtsxn" +
             twipy(m.top()) + "\\margbsxn" + twipy(m.bottom());
        if (pozioma)
            w += "\\lndscpsxn";
        return w + "\n";
    }

    // Text as RTF: a value can never open a group or become a control word.
    QByteArray Tekst(const QString& tekst) {
        Wyjscie wynik{QByteArray()};
        Dopisz(wynik, tekst);
        return wynik.Zakoncz();
    }

    // The \uN escape of a character beyond ASCII with its Windows-1250 byte (or "?").
    static QByteArray NowyZnakSpozaAscii(char16_t c) {
        QByteArray w = "\\u" + QByteArray::number(int(qint16(c)));
        const QByteArray bajt = TekstNaCp1250(QString(QChar(c)));
        if (bajt.size() == 1 && bajt != "?")
            w += "\\'" + QByteArray::number(uchar(bajt[0]), 16).rightJustified(2, '0');
        else
            w += '?';
        return w;
    }

    // Made once per character: the Latin letters (Polish among them) from a table, the rest
    // from a map.
    const QByteArray& ZnakSpozaAscii(char16_t c) {
        if (c < kZnakowWTablicy) {
            QByteArray& w = m_znakiLacinskie[c];
            if (w.isEmpty())
                w = NowyZnakSpozaAscii(c);
            return w;
        }
        auto it = m_znakiInne.find(c);
        if (it == m_znakiInne.end())
            it = m_znakiInne.insert(c, NowyZnakSpozaAscii(c));
        return *it;
    }

    static bool Zwykly(char16_t c) {
        return c >= 0x20 && c < 0x80 && c != '\\' && c != '{' && c != '}';
    }

    // Runs of plain ASCII go in as they are, in one piece each; a report is mostly such runs.
    void Dopisz(Wyjscie& wynik, QStringView tekst) {
        const char16_t* p = tekst.utf16();
        const char16_t* const koniec = p + tekst.size();
        while (p < koniec) {
            const char16_t* const poczatek = p;
            while (p < koniec && Zwykly(*p))
                ++p;
            if (p > poczatek) {
                char* cel = wynik.Miejsce(p - poczatek);
                for (const char16_t* z = poczatek; z < p; ++z)
                    *cel++ = char(*z);
            }
            if (p == koniec)
                break;
            const char16_t c = *p++;
            if (c == '\\' || c == '{' || c == '}') {
                wynik += '\\';
                wynik += char(c);
            } else if (c == '\n') {
                wynik += "\\line ";
            } else if (c == '\t') {
                wynik += "\\tab ";
            } else if (c >= 0x80) {
                wynik += ZnakSpozaAscii(c);
            }
            // Other control characters, the carriage return among them, are left out.
        }
    }

    void Fragment(Wyjscie& rtf, const FragmentRaportu& f) {
        const bool znany = f.styl >= 0 && f.styl < int(m_prefiksy.size());
        rtf += m_prefiksy[znany ? size_t(f.styl) : 0];
        if (f.polpunkty > 0)
            rtf += "\\fs" + QByteArray::number(f.polpunkty) + ' ';
        Dopisz(rtf, f.tekst);
        rtf += '}';
    }

    QByteArray PrefiksStylu(int styl) const {
        const StylTekstuRaportu& s = StylTekstuWg(styl);
        QByteArray w = "{\\f" + QByteArray::number(m_czcionki.indexOf(s.czcionka)) + "\\fs" +
                       QByteArray::number(s.punkty * 2);
        if (s.pogrubiony)
            w += "\\b";
        if (s.kursywa)
            w += "\\i";
        if (s.podkreslony)
            w += "\\ul";
        w += "\\cf" + QByteArray::number(s.kolor.isValid() ? m_kolory.indexOf(s.kolor) + 1 : 1);
        return w + ' ';
    }

    static QByteArray Obraz(const ObrazRaportu& o) {
        const QByteArray w = QByteArray::number(o.rozmiar.width());
        const QByteArray h = QByteArray::number(o.rozmiar.height());
        QByteArray wynik = "{\\pict\\jpegblip\\picw" + w + "\\pich" + h + "\\picwgoal" +
                           QByteArray::number(o.rozmiar.width() * kTwipyNaPiksel) + "\\pichgoal" +
                           QByteArray::number(o.rozmiar.height() * kTwipyNaPiksel) + "\n";
        const QByteArray hex = o.jpeg.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128)
            wynik += hex.mid(i, 128) + '\n';
        return wynik + "}";
    }

    // Paragraph properties; `poziom` is the table depth (1 outside tables). Made once per kind.
    const QByteArray& Wlasciwosci(const AkapitRaportu& a, int poziom) {
        const int klucz = (a.styl * 64 + poziom) * 2 + int(a.nowaStrona);
        auto it = m_wlasciwosci.find(klucz);
        if (it == m_wlasciwosci.end())
            it = m_wlasciwosci.insert(klucz, NoweWlasciwosci(a, poziom));
        return *it;
    }

    static QByteArray NoweWlasciwosci(const AkapitRaportu& a, int poziom) {
        const StylAkapituRaportu& s = StylAkapituWg(a.styl);
        QByteArray w = "\\pard\\plain";
        if (poziom > 1)
            w += "\\intbl\\itap" + QByteArray::number(poziom - 1);
        if (s.wyrownanie & Qt::AlignHCenter)
            w += "\\qc";
        else if (s.wyrownanie & Qt::AlignRight)
            w += "\\qr";
        else if (s.wyrownanie & Qt::AlignJustify)
            w += "\\qj";
        else
            w += "\\ql";
        if (s.wciecieLewe)
            w += "\\li" + QByteArray::number(s.wciecieLewe * kTwipyNaPiksel);
        if (s.odstepPrzed)
            w += "\\sb" + QByteArray::number(s.odstepPrzed * kTwipyNaPiksel);
        if (s.odstepPo)
            w += "\\sa" + QByteArray::number(s.odstepPo * kTwipyNaPiksel);
        if (s.zNastepnym)
            w += "\\keepn";
        if (s.ramkaGorna)
            w += "\\brdrt\\brdrs\\brdrw15\\brsp" +
                 QByteArray::number(s.odsuniecieRamki * kTwipyNaPiksel);
        if (a.nowaStrona)
            w += "\\pagebb";
        return w + ' ';
    }

    // The blocks of the document (poziom 1) or of a cell (its table's depth + 1). A cell's last
    // paragraph ends with the cell mark instead of \par; a cell that is empty or ends with a
    // nested table gets an empty paragraph to carry the mark.
    void Tresc(Wyjscie& rtf, const TrescRaportu& tresc, int poziom) {
        const auto& elementy = tresc.Elementy();
        const char* koniecKomorki = poziom == 2 ? "\\cell\n" : "\\nestcell\n";
        for (auto it = elementy.begin(); it != elementy.end(); ++it) {
            if (const auto* a = std::get_if<AkapitRaportu>(&it->wartosc)) {
                rtf += Wlasciwosci(*a, poziom);
                for (const auto& czesc : a->tresc) {
                    if (const auto* f = std::get_if<FragmentRaportu>(&czesc))
                        Fragment(rtf, *f);
                    else
                        rtf += Obraz(std::get<ObrazRaportu>(czesc));
                }
                const bool ostatni = std::next(it) == elementy.end();
                rtf += poziom > 1 && ostatni ? koniecKomorki : "\\par\n";
            } else {
                Tabela(rtf, std::get<TabelaRaportu>(it->wartosc), poziom);
            }
        }
        if (poziom > 1 &&
            (elementy.empty() || std::holds_alternative<TabelaRaportu>(elementy.back().wartosc)))
            rtf +=
                "\\pard\\plain\\intbl\\itap" + QByteArray::number(poziom - 1) + ' ' + koniecKomorki;
    }

    // Whether two rows of a table have the same cell borders and alignments, and so the same row
    // properties.
    static bool TakieSame(const TabelaRaportu& t, int a, int b) { return TakieSame(t, a, t, b); }

    static bool TakieSame(const TabelaRaportu& ta, int a, const TabelaRaportu& tb, int b) {
        for (int k = 0; k < ta.Kolumny(); ++k) {
            const KomorkaRaportu& x = ta.Komorka(a, k);
            const KomorkaRaportu& y = tb.Komorka(b, k);
            if (x.pionowo != y.pionowo || x.krawedzie.lewa != y.krawedzie.lewa ||
                x.krawedzie.gorna != y.krawedzie.gorna || x.krawedzie.prawa != y.krawedzie.prawa ||
                x.krawedzie.dolna != y.krawedzie.dolna)
                return false;
        }
        return true;
    }

    // Whether a row of another table has the same row properties: a report repeats one shape of
    // table for every entry.
    static bool TakieSameWlasciwosci(const TabelaRaportu& ta, int a, const TabelaRaportu& tb,
                                     int b) {
        return ta.szerokosci == tb.szerokosci && ta.dopelnienie == tb.dopelnienie &&
               ta.DopelnienieGora() == tb.DopelnienieGora() &&
               std::strcmp(Wyrownanie(ta), Wyrownanie(tb)) == 0 && ta.krawedz == tb.krawedz &&
               TakieSame(ta, a, tb, b);
    }

    static const char* Wyrownanie(const TabelaRaportu& t) {
        return t.wyrownanie & Qt::AlignHCenter ? "\\trqc"
               : t.wyrownanie & Qt::AlignRight ? "\\trqr"
                                               : "";
    }

    QByteArray Wiersz(const TabelaRaportu& t, int wiersz) const {
        QByteArray w = "\\trowd\\trgaph" + QByteArray::number(t.dopelnienie * kTwipyNaPiksel) +
                       "\\trpaddl" + QByteArray::number(t.dopelnienie * kTwipyNaPiksel) +
                       "\\trpaddr" + QByteArray::number(t.dopelnienie * kTwipyNaPiksel) +
                       "\\trpaddt" + QByteArray::number(t.DopelnienieGora() * kTwipyNaPiksel) +
                       "\\trpaddb" + QByteArray::number(t.DopelnienieGora() * kTwipyNaPiksel) +
                       "\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3" + Wyrownanie(t);
        int x = 0;
        for (int k = 0; k < t.Kolumny(); ++k) {
            const KrawedzieKomorki& kr = t.Komorka(wiersz, k).krawedzie;
            if (t.krawedz > 0) {
                const QByteArray linia =
                    "\\brdrs\\brdrw" + QByteArray::number(t.krawedz * kTwipyNaPiksel);
                if (kr.lewa)
                    w += "\\clbrdrl" + linia;
                if (kr.gorna)
                    w += "\\clbrdrt" + linia;
                if (kr.prawa)
                    w += "\\clbrdrr" + linia;
                if (kr.dolna)
                    w += "\\clbrdrb" + linia;
            }
            const Qt::Alignment v = t.Komorka(wiersz, k).pionowo;
            w += v & Qt::AlignVCenter  ? "\\clvertalc"
                 : v & Qt::AlignBottom ? "\\clvertalb"
                                       : "\\clvertalt";
            x += t.szerokosci[size_t(k)] * kTwipyNaPiksel;
            w += "\\cellx" + QByteArray::number(x);
        }
        return w + '\n';
    }

    void Tabela(Wyjscie& rtf, const TabelaRaportu& t, int poziom) {
        if (t.wiersze.empty() || t.Kolumny() == 0)
            return;
        const int glebokosc = poziom; // the table's own depth: 1 in the document, 2 in a cell
        QByteArray wlasciwosciWiersza;
        for (int w = 0; w < int(t.wiersze.size()); ++w) {
            if (w == 0 || !TakieSame(t, w - 1, w)) {
                if (m_wzorWiersza && TakieSameWlasciwosci(*m_wzorWiersza, m_numerWzoru, t, w))
                    wlasciwosciWiersza = m_wlasciwosciWzoru;
                else
                    wlasciwosciWiersza = Wiersz(t, w);
            }
            // The row whose properties were written last, for the next table.
            m_wzorWiersza = &t;
            m_numerWzoru = w;
            m_wlasciwosciWzoru = wlasciwosciWiersza;
            if (glebokosc == 1)
                rtf += wlasciwosciWiersza;
            for (int k = 0; k < t.Kolumny(); ++k)
                Tresc(rtf, t.Komorka(w, k).tresc, glebokosc + 1);
            if (glebokosc == 1) {
                rtf += "\\row\n";
            } else {
                rtf += "\\pard\\plain\\intbl\\itap" + QByteArray::number(glebokosc) +
                       " {\\*\\nesttableprops " + wlasciwosciWiersza +
                       "\\nestrow}{\\nonesttables \\par}\n";
            }
        }
        rtf += "\\pard\\plain ";
    }

    QStringList m_czcionki;
    QList<QColor> m_kolory;
    std::vector<QByteArray> m_prefiksy; // the opening of a run, per text style
    QHash<int, QByteArray> m_wlasciwosci;
    // The document's tables live as long as the writing.
    const TabelaRaportu* m_wzorWiersza = nullptr;
    int m_numerWzoru = 0;
    QByteArray m_wlasciwosciWzoru;
    static constexpr char16_t kZnakowWTablicy = 0x250;
    std::array<QByteArray, kZnakowWTablicy> m_znakiLacinskie;
    QHash<char16_t, QByteArray> m_znakiInne;
};

} // namespace

QByteArray ZapiszRTF(const DokumentRaportu& dokument,
                     const std::optional<GeometriaStrony>& strona) {
    return Pisarz().Dokument(dokument, strona);
}
