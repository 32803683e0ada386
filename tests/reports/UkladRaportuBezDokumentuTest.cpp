// A report of text alone is laid out from its paragraphs without a QTextDocument: its pages must
// be those the document's blocks give, pixel for pixel.
#include "reports/UkladRaportu.h"

#include "PomocnicyRaportow.h"
#include "reports/StyleRaportu.h"
#include "reports/UkladPrzeplywu.h"

#include <QImage>
#include <QPainter>
#include <functional>

namespace {

void PusteIKomorki(DokumentRaportu& d) {
    d.DodajAkapit(QString(), StylNormalny, AkapitDomyslny);
    d.DodajAkapit(QStringLiteral("Przed pustą"), StylHeading, AkapitLeftNaglowek);
    d.DodajTekst(QString(), StylNazwa);
    TabelaRaportu& t = d.DodajTabele({120, 200, 60}, 3);
    t.krawedz = 1;
    t.Komorka(0, 1).tresc.DodajAkapit(QStringLiteral("Jedyna"), StylNormalny, AkapitTableLeft);
    t.Komorka(2, 2).tresc.DodajAkapit(QString(), StylNaglowek, AkapitTableRight);
    t.Komorka(1, 0).pionowo = Qt::AlignVCenter;
    t.Komorka(1, 0).tresc.DodajAkapit(QStringLiteral("Środek"), StylNormalny, AkapitTableLeft);
    t.Komorka(1, 1).tresc.DodajAkapit(QStringLiteral("Wyższa komórka, której tekst łamie się "
                                                     "na kilka linii w wąskiej kolumnie"),
                                      StylNormalny, AkapitTableLeft);
    d.DodajAkapit(QString(), StylNaglowek, AkapitDomyslny);
}

void TabeleBezAkapitow(DokumentRaportu& d) {
    TabelaRaportu& a = d.DodajTabele({100, 100}, 2);
    a.krawedz = 2;
    a.Komorka(0, 0).tresc.DodajAkapit(QStringLiteral("Pierwsza"), StylNormalny, AkapitTableLeft);
    TabelaRaportu& wewnetrzna = a.Komorka(1, 1).tresc.DodajTabele({40, 40}, 2);
    wewnetrzna.krawedz = 1;
    wewnetrzna.Komorka(1, 0).tresc.DodajAkapit(QStringLiteral("W środku"), StylNazwa,
                                               AkapitTableLeft);
    a.Komorka(1, 1).tresc.DodajAkapit(QStringLiteral("Pod tabelą"), StylNormalny,
                                      AkapitTableLeft);
    TabelaRaportu& b = d.DodajTabele({200}, 1);
    b.Komorka(0, 0).tresc.DodajAkapit(QStringLiteral("Druga od razu"), StylNormalny,
                                      AkapitTableLeft);
    d.DodajAkapit(QStringLiteral("Po tabelach"), StylNormalny, AkapitLeft);
    d.DodajTabele({50, 50}, 0); // without rows: no table, the block stays
    d.DodajTabele({80}, 1).Komorka(0, 0).tresc.DodajAkapit(QStringLiteral("Po pustej"),
                                                           StylNormalny, AkapitTableLeft);
}

void NoweStronyIPrzebiegi(DokumentRaportu& d) {
    for (int i = 0; i < 6; ++i) {
        d.DodajAkapit(QStringLiteral("Rozdział %1").arg(i), StylNaglowekBold, AkapitLeftNaglowek,
                      i % 2 == 1);
        d.DodajTekst(QStringLiteral(" — ciąg"), StylNaglowekBold);
        d.DodajTekst(QStringLiteral(" dalej"), StylKeywords);
        TabelaRaportu& t = d.DodajTabele({150, 230}, 4);
        t.krawedz = 1;
        for (int w = 0; w < 4; ++w) {
            t.Komorka(w, 0).tresc.DodajAkapit(QStringLiteral("Etykieta"), StylDwieKolumnyEtykieta,
                                              AkapitTableLeft);
            t.Komorka(w, 1).tresc.DodajAkapit(QStringLiteral("Wartość "), StylDwieKolumnyWartosc,
                                              AkapitTableLeft);
            t.Komorka(w, 1).tresc.DodajTekst(QStringLiteral("pogrubiona"), StylNormalBold);
            t.Komorka(w, 1).tresc.DodajTekst(QString(), StylHeading);
            t.Komorka(w, 1).tresc.DodajTekst(QStringLiteral(" i zwykła"), StylDwieKolumnyWartosc);
        }
        d.DodajAkapit(QStringLiteral("Tekst przed tabelą w stylu, który ma inny krój"),
                      StylSubheading, AkapitCentered);
        d.DodajTabele({90}, 1).Komorka(0, 0).tresc.DodajAkapit(QStringLiteral("x"), StylNormalny,
                                                               AkapitTableRight);
    }
}

void ZnakiIWyrownania(DokumentRaportu& d) {
    const QString dlugi = QStringLiteral("Zażółć gęślą jaźń, a potem bardzo długi akapit, "
                                         "który łamie się na wiele linii i przechodzi przez "
                                         "koniec strony. ")
                              .repeated(8);
    d.DodajAkapit(dlugi, StylNormalny, AkapitLeft);
    d.DodajAkapit(QStringLiteral("שלום עולם, tekst od prawej"), StylNormalny, AkapitRight);
    d.DodajAkapit(QStringLiteral("a\tb\tc z tabulatorami"), StylNormalny, AkapitLeft);
    d.DodajAkapit(QStringLiteral("linia\u2028druga linia, twarda\u00a0spacja"), StylNormalny,
                  AkapitCentered);
    d.DodajAkapit(QStringLiteral("Bardzodługiesłowobezspacji_ktoreniemieścisięwkolumnie"),
                  StylHeading, AkapitSrodek);
    TabelaRaportu& t = d.DodajTabele({60, 60}, 2);
    t.krawedz = 1;
    t.Komorka(0, 0).tresc.DodajAkapit(QStringLiteral("Nieprzerwanesłowoszersze"), StylNormalny,
                                      AkapitTableLeft);
    t.Komorka(1, 1).tresc.DodajAkapit(dlugi, StylNormalny, AkapitTableLeft);
    for (int i = 0; i < 40; ++i)
        d.DodajAkapit(i % 3 ? QStringLiteral("Powtarzany") : QStringLiteral("Inny %1").arg(i),
                      StylNormalny, AkapitLeftPrzesuniecie);
}

QImage Strona(const UkladRaportu& uklad, int strona) {
    QImage obraz(uklad.ObszarDruku() * 2 + QSize(8, 4), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(4, 2);
    p.scale(2, 2);
    uklad.RysujStrone(p, strona);
    return obraz;
}

} // namespace

TEST(UkladRaportuBezDokumentu, StronyJakZDokumentu) {
    const struct {
        const char* nazwa;
        std::function<void(DokumentRaportu&)> buduj;
    } przypadki[] = {
        {"wpisy", [](DokumentRaportu& d) { DodajWpisy(d, 12, 7); }},
        {"puste akapity i komorki", PusteIKomorki},
        {"tabele bez akapitow", TabeleBezAkapitow},
        {"nowe strony i przebiegi", NoweStronyIPrzebiegi},
        {"znaki i wyrownania", ZnakiIWyrownania},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        DokumentRaportu d;
        p.buduj(d);
        ASSERT_TRUE(UkladPrzeplywu::WystarczaBezDokumentu(d));
        for (const QSize obszar : {QSize(641, 971), QSize(400, 260)}) {
            const UkladRaportu bez(d, obszar);
            const UkladRaportu z(d, obszar, true);
            ASSERT_EQ(bez.LiczbaStron(), z.LiczbaStron());
            for (int s = 0; s < z.LiczbaStron(); ++s)
                EXPECT_TRUE(Strona(bez, s) == Strona(z, s)) << "strona " << s << " obszaru "
                                                            << obszar.height();
        }
    }
}

TEST(UkladRaportuBezDokumentu, TekstDzielacyAkapitAlboObrazWymagaDokumentu) {
    for (const QString& tekst : {QStringLiteral("a\nb"), QStringLiteral("a\rb"),
                                 QStringLiteral("a\u2029b")}) {
        DokumentRaportu d;
        d.DodajTabele({100}, 1).Komorka(0, 0).tresc.DodajAkapit(tekst, 0, 0);
        EXPECT_FALSE(UkladPrzeplywu::WystarczaBezDokumentu(d));
    }
    DokumentRaportu zObrazem;
    zObrazem.DodajAkapit(QStringLiteral("Zdjęcie"), 0, 0);
    zObrazem.DodajObraz(ObrazRaportu{QByteArray("x"), QSize(10, 10)});
    EXPECT_FALSE(UkladPrzeplywu::WystarczaBezDokumentu(zObrazem));
}
