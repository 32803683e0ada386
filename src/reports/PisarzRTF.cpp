#include "reports/PisarzRTF.h"

#include "platform/Kodowanie.h"
#include "reports/DokumentRaportu.h"
#include "reports/StyleRaportu.h"

#include <QColor>
#include <QStringList>

namespace {

constexpr int kTwipyNaPiksel = 15;

class Pisarz {
public:
    QByteArray Dokument(const DokumentRaportu& dokument) {
        m_czcionki.clear();
        m_kolory = {QColor(Qt::black)};
        for (const StylTekstuRaportu& s : StyleTekstuRaportu()) {
            if (!m_czcionki.contains(s.czcionka))
                m_czcionki << s.czcionka;
            if (s.kolor.isValid() && !m_kolory.contains(s.kolor))
                m_kolory << s.kolor;
        }
        QByteArray tresc;
        Tresc(tresc, dokument, 1);
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < m_czcionki.size(); ++i)
            rtf += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset238 " + Tekst(m_czcionki[i]) +
                   ";}";
        rtf += "}\n{\\colortbl;";
        for (const QColor& k : m_kolory)
            rtf += "\\red" + QByteArray::number(k.red()) + "\\green" +
                   QByteArray::number(k.green()) + "\\blue" + QByteArray::number(k.blue()) + ";";
        rtf += "}\n\\viewkind4\n";
        rtf += tresc;
        rtf += "}\n";
        return rtf;
    }

private:
    // Text as RTF: a value can never open a group or become a control word.
    static QByteArray Tekst(const QString& tekst) {
        QByteArray wynik;
        wynik.reserve(tekst.size());
        for (const QChar znak : tekst) {
            const char16_t c = znak.unicode();
            if (c == '\\' || c == '{' || c == '}') {
                wynik += '\\';
                wynik += char(c);
            } else if (c == '\n') {
                wynik += "\\line ";
            } else if (c == '\t') {
                wynik += "\\tab ";
            } else if (c == '\r') {
                continue;
            } else if (c >= 0x20 && c < 0x80) {
                wynik += char(c);
            } else if (c < 0x20) {
                continue;
            } else {
                wynik += "\\u" + QByteArray::number(int(qint16(c)));
                const QByteArray bajt = TekstNaCp1250(QString(znak));
                if (bajt.size() == 1 && bajt != "?")
                    wynik += "\\'" + QByteArray::number(uchar(bajt[0]), 16).rightJustified(2, '0');
                else
                    wynik += '?';
            }
        }
        return wynik;
    }

    QByteArray Fragment(const FragmentRaportu& f) const {
        const StylTekstuRaportu& s = StylTekstuWg(f.styl);
        QByteArray w = "{\\f" + QByteArray::number(m_czcionki.indexOf(s.czcionka)) + "\\fs" +
                       QByteArray::number(s.punkty * 2);
        if (s.pogrubiony)
            w += "\\b";
        if (s.kursywa)
            w += "\\i";
        if (s.podkreslony)
            w += "\\ul";
        w += "\\cf" + QByteArray::number(s.kolor.isValid() ? m_kolory.indexOf(s.kolor) + 1 : 1);
        return w + ' ' + Tekst(f.tekst) + '}';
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

    // Paragraph properties; `poziom` is the table depth (1 outside tables).
    static QByteArray Wlasciwosci(const AkapitRaportu& a, int poziom) {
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
    void Tresc(QByteArray& rtf, const TrescRaportu& tresc, int poziom) {
        const auto& elementy = tresc.Elementy();
        const QByteArray koniecKomorki = poziom == 2 ? "\\cell\n" : "\\nestcell\n";
        for (auto it = elementy.begin(); it != elementy.end(); ++it) {
            if (const auto* a = std::get_if<AkapitRaportu>(&it->wartosc)) {
                rtf += Wlasciwosci(*a, poziom);
                for (const auto& czesc : a->tresc) {
                    if (const auto* f = std::get_if<FragmentRaportu>(&czesc))
                        rtf += Fragment(*f);
                    else
                        rtf += Obraz(std::get<ObrazRaportu>(czesc));
                }
                const bool ostatni = std::next(it) == elementy.end();
                rtf += poziom > 1 && ostatni ? koniecKomorki : QByteArray("\\par\n");
            } else {
                Tabela(rtf, std::get<TabelaRaportu>(it->wartosc), poziom);
            }
        }
        if (poziom > 1 &&
            (elementy.empty() || std::holds_alternative<TabelaRaportu>(elementy.back().wartosc)))
            rtf +=
                "\\pard\\plain\\intbl\\itap" + QByteArray::number(poziom - 1) + ' ' + koniecKomorki;
    }

    QByteArray Wiersz(const TabelaRaportu& t, int wiersz) const {
        QByteArray w = "\\trowd\\trgaph" + QByteArray::number(t.dopelnienie * kTwipyNaPiksel) +
                       "\\trpaddl" + QByteArray::number(t.dopelnienie * kTwipyNaPiksel) +
                       "\\trpaddr" + QByteArray::number(t.dopelnienie * kTwipyNaPiksel) +
                       "\\trpaddfl3\\trpaddfr3";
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

    void Tabela(QByteArray& rtf, const TabelaRaportu& t, int poziom) {
        if (t.wiersze.empty() || t.Kolumny() == 0)
            return;
        const int glebokosc = poziom; // the table's own depth: 1 in the document, 2 in a cell
        for (int w = 0; w < int(t.wiersze.size()); ++w) {
            if (glebokosc == 1)
                rtf += Wiersz(t, w);
            for (int k = 0; k < t.Kolumny(); ++k)
                Tresc(rtf, t.Komorka(w, k).tresc, glebokosc + 1);
            if (glebokosc == 1) {
                rtf += "\\row\n";
            } else {
                rtf += "\\pard\\plain\\intbl\\itap" + QByteArray::number(glebokosc) +
                       " {\\*\\nesttableprops " + Wiersz(t, w) +
                       "\\nestrow}{\\nonesttables \\par}\n";
            }
        }
        rtf += "\\pard\\plain ";
    }

    QStringList m_czcionki;
    QList<QColor> m_kolory;
};

} // namespace

QByteArray ZapiszRTF(const DokumentRaportu& dokument) {
    return Pisarz().Dokument(dokument);
}
