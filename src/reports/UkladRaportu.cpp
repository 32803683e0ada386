#include "reports/UkladRaportu.h"

#include "reports/DokumentRaportu.h"
#include "reports/GeometriaStrony.h"
#include "reports/StyleRaportu.h"
#include "reports/UkladPrzeplywu.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

QImage& UrzadzenieUkladu() {
    static QImage obraz = [] {
        QImage o(1, 1, QImage::Format_RGB32);
        o.setDotsPerMeterX(3780);
        o.setDotsPerMeterY(3780);
        return o;
    }();
    return obraz;
}

namespace {

// Writes the blocks of one container (the document or a cell) at a cursor.
class Budowniczy {
public:
    explicit Budowniczy(QTextDocument& dokument) : m_dokument(dokument) {}

    // `nowyBlok`: the container's first block is still to be written (a table cell's); else
    // the cursor is in it, empty.
    void Wstaw(QTextCursor& kursor, const TrescRaportu& tresc, bool nowyBlok = false) {
        bool pierwszy = true;
        for (const ElementRaportu& element : tresc.Elementy()) {
            if (const auto* akapit = std::get_if<AkapitRaportu>(&element.wartosc)) {
                if (!pierwszy || nowyBlok) {
                    kursor.insertBlock(m_formaty.Akapit(*akapit), m_formaty.Znaki(0));
                } else {
                    kursor.setBlockFormat(m_formaty.Akapit(*akapit));
                    kursor.setBlockCharFormat(m_formaty.Znaki(0));
                }
                for (const auto& czesc : akapit->tresc) {
                    if (const auto* f = std::get_if<FragmentRaportu>(&czesc))
                        kursor.insertText(f->tekst, m_formaty.Znaki(f->styl, f->polpunkty));
                    else
                        wstawObraz(kursor, std::get<ObrazRaportu>(czesc));
                }
                pierwszy = false;
            } else {
                // A table goes after an empty block of the formats the cursor has.
                if (!pierwszy)
                    kursor.insertBlock();
                else if (nowyBlok)
                    kursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
                wstawTabele(kursor, std::get<TabelaRaportu>(element.wartosc));
                // The block after the table is where the next paragraph goes.
                pierwszy = true;
            }
            nowyBlok = false;
        }
        if (nowyBlok)
            kursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }

private:
    void wstawObraz(QTextCursor& kursor, const ObrazRaportu& obraz) {
        const QString nazwa = QStringLiteral("obraz:%1").arg(++m_obrazy);
        m_dokument.addResource(QTextDocument::ImageResource, QUrl(nazwa),
                               QImage::fromData(obraz.jpeg, "JPEG"));
        QTextImageFormat format;
        format.setName(nazwa);
        format.setWidth(obraz.rozmiar.width());
        format.setHeight(obraz.rozmiar.height());
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        kursor.insertImage(format);
    }

    // The cells are laid out by UkladPrzeplywu: the document keeps only their blocks, as a
    // Qt table would have them. The block the cursor is in stays before the table, each cell
    // starts with a block of its own, and an empty block follows the table.
    void wstawTabele(QTextCursor& kursor, const TabelaRaportu& tabela) {
        const int wiersze = int(tabela.wiersze.size());
        const int kolumny = tabela.Kolumny();
        if (wiersze == 0 || kolumny == 0)
            return;
        for (int w = 0; w < wiersze; ++w)
            for (int k = 0; k < kolumny; ++k)
                Wstaw(kursor, tabela.Komorka(w, k).tresc, true);
        kursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }

    QTextDocument& m_dokument;
    int m_obrazy = 0;
    FormatyRaportu m_formaty;
};

} // namespace

UkladRaportu::UkladRaportu(const DokumentRaportu& dokument, QSize obszarDruku, bool wDokumencie)
    : m_obszar(obszarDruku), m_dokument(std::make_unique<QTextDocument>()) {
    QTextDocument& d = *m_dokument;
    d.setUseDesignMetrics(true);
    d.setDocumentMargin(0);
    d.setDefaultFont(CzcionkaStylu(StylTekstuWg(0)));
    d.setUndoRedoEnabled(false);
    // Qt's document layout only measures the blocks' text and pictures here: without a page
    // size it lays nothing out, and the pages are made by UkladPrzeplywu.
    d.setPageSize(QSizeF(0, 0));
    d.documentLayout()->setPaintDevice(&UrzadzenieUkladu());
    // Text alone needs no document: each paragraph gets a QTextLayout of its own, laid out as
    // the document's block would be, without the cost of inserting a block into a document
    // (which grows with the document's length) or of looking the block's formats up in it.
    if (!wDokumencie && UkladPrzeplywu::WystarczaBezDokumentu(dokument)) {
        m_przeplyw =
            std::make_unique<UkladPrzeplywu>(dokument, QSizeF(obszarDruku), d.defaultTextOption());
        m_stron = dokument.Pusta() ? 0 : m_przeplyw->LiczbaStron();
        return;
    }
    QTextCursor kursor(&d);
    kursor.beginEditBlock();
    Budowniczy(d).Wstaw(kursor, dokument);
    kursor.endEditBlock();
    m_przeplyw = std::make_unique<UkladPrzeplywu>(d, dokument, QSizeF(obszarDruku));
    m_stron = dokument.Pusta() ? 0 : m_przeplyw->LiczbaStron();
}

UkladRaportu::~UkladRaportu() = default;

void UkladRaportu::RysujStrone(QPainter& painter, int strona) const {
    if (strona < 0 || strona >= m_stron)
        return;
    const QRectF obszar(QPointF(0, 0), QSizeF(m_obszar));
    painter.save();
    // Border lines of content as wide as the print area lie half outside it.
    painter.setClipRect(obszar.adjusted(-2, 0, 2, 1), Qt::IntersectClip);
    painter.translate(0, -strona * double(m_obszar.height()));
    // Blocks that only touch the page's edges belong to the neighbouring pages: drawn clipped,
    // they would still leave their text in a PDF.
    const QRectF wDokumencie =
        obszar.translated(0, strona * double(m_obszar.height())).adjusted(0, 0.5, 0, -0.5);
    m_przeplyw->Rysuj(painter, strona, wDokumencie);
    painter.restore();
}
