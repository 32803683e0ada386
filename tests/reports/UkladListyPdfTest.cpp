#include "reports/UkladListyPdf.h"

#include "reports/RaportStatystyka.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Every character one point wide, a line as high as the font's size: where things land can be
// worked out by hand.
MiaraTekstuPdf MiaraZnakowa() {
    MiaraTekstuPdf m;
    m.szerokosc = [](const QString& t, const CzcionkaListyPdf&) {
        return double(t.size());
    };
    m.wysokoscLinii = [](const CzcionkaListyPdf& c) {
        return double(c.rozmiar);
    };
    return m;
}

RaportStatystyka Opis(std::vector<int> szerokosci, const QString& tytul = QStringLiteral("Lista")) {
    RaportStatystyka opis;
    opis.Tytul = tytul;
    opis.DodajKolumne({QStringLiteral("LP"), -1, szerokosci.front()});
    for (size_t i = 1; i < szerokosci.size(); ++i)
        opis.DodajKolumne({QStringLiteral("K%1").arg(i), int(i), szerokosci[i]});
    return opis;
}

// Cells "<number>.<column>" for every entry.
KomorkiWierszaPdf Komorki() {
    return [](qint32 numer, std::vector<KomorkaListyPdf>& komorki) {
        for (int k = 1; k <= 3; ++k)
            komorki.push_back({QStringLiteral("%1.%2").arg(numer).arg(k), 1});
        return true;
    };
}

ListaGrupRaportu Grupy(const std::vector<std::pair<QString, int>>& grupy) {
    ListaGrupRaportu lista;
    int numer = 1;
    for (const auto& [klucz, ile] : grupy)
        for (int i = 0; i < ile; ++i)
            lista.Dodaj(klucz, numer++);
    lista.Uporzadkuj();
    return lista;
}

// A row's room under its text, in which its rule lies clear of the descenders.
constexpr double kPodTekstem = kMilimetrPt;

const TekstyStronyListy kTeksty{QStringLiteral("Baza"), QStringLiteral("Wydruk z programu Baza")};

UkladListyPdf Uloz(const RaportStatystyka& opis, const ListaGrupRaportu& grupy, bool grupowanie,
                   bool pionowo = true, const KomorkiWierszaPdf& komorki = Komorki()) {
    return UlozListePdf(opis, grupy, grupowanie, pionowo, komorki, kTeksty, MiaraZnakowa());
}

std::vector<const ElementListyPdf*> Teksty(const StronaListyPdf& strona, const QString& tekst) {
    std::vector<const ElementListyPdf*> wynik;
    for (const ElementListyPdf& e : strona.elementy)
        if (e.rodzaj == ElementListyPdf::Rodzaj::Tekst && e.tekst.trimmed() == tekst)
            wynik.push_back(&e);
    return wynik;
}

int Prostokaty(const UkladListyPdf& u) {
    int n = 0;
    for (const StronaListyPdf& s : u.strony)
        for (const ElementListyPdf& e : s.elementy)
            n += e.rodzaj == ElementListyPdf::Rodzaj::Prostokat;
    return n;
}

} // namespace

struct PrzypadekLinii {
    const char* nazwa;
    QString tekst;
    double szerokosc;
    int wyrownanie;
    std::vector<std::pair<QString, double>> linie;
};

TEST(UkladListyPdf, LamieTekstKomorkiNaLinie) {
    const std::vector<PrzypadekLinii> przypadki = {
        {"dwa słowa w wąskiej środkowanej",
         QStringLiteral("ab cdef"),
         7,
         2,
         {{QStringLiteral("ab "), 2}, {QStringLiteral("cdef "), 1}}},
        {"LF zaczyna linię, CR znika",
         QStringLiteral("ab\r\ncd"),
         50,
         1,
         {{QStringLiteral("ab "), 0}, {QStringLiteral("cd "), 0}}},
        {"dwie spacje dają puste słowo",
         QStringLiteral("a  b"),
         50,
         1,
         {{QStringLiteral("a  b "), 0}}},
        {"pierwsze słowo szersze od komórki",
         QStringLiteral("abcdefgh ij"),
         5,
         1,
         {{QString(), 0}, {QStringLiteral("abcdefgh "), 0}, {QStringLiteral("ij "), 0}}},
        {"do prawej z odstępem na końcu",
         QStringLiteral("12"),
         10,
         3,
         {{QStringLiteral("12 "), 7}}},
        {"środek ucięty w dół", QStringLiteral("ab"), 10, 2, {{QStringLiteral("ab "), 3}}},
        {"pusty tekst bez linii", QString(), 10, 1, {}},
        // The empty word between two line feeds makes a line of one blank.
        {"dwa LF dają pustą linię",
         QStringLiteral("a\n\nb"),
         50,
         1,
         {{QStringLiteral("a "), 0}, {QStringLiteral(" "), 0}, {QStringLiteral("b "), 0}}},
    };
    for (const PrzypadekLinii& p : przypadki) {
        const auto linie = LinieKomorkiPdf(p.tekst, p.szerokosc, p.wyrownanie,
                                           {QStringLiteral("Tahoma"), 8, false}, MiaraZnakowa());
        ASSERT_EQ(linie.size(), p.linie.size()) << p.nazwa;
        for (size_t i = 0; i < linie.size(); ++i) {
            EXPECT_EQ(linie[i].tekst, p.linie[i].first) << p.nazwa << " linia " << i;
            EXPECT_DOUBLE_EQ(linie[i].przesuniecie, p.linie[i].second) << p.nazwa << " linia " << i;
        }
    }
}

TEST(UkladListyPdf, ZnakiWschodnieSkladaCzcionkaSimsun) {
    const CzcionkaListyPdf tahoma{QStringLiteral("Tahoma"), 8, true};
    EXPECT_EQ(CzcionkaTekstuPdf(QStringLiteral("Moneta \u4E2D"), tahoma).nazwa,
              QStringLiteral("simsun"));
    EXPECT_TRUE(CzcionkaTekstuPdf(QStringLiteral("Moneta \u4E2D"), tahoma).pogrubiona);
    EXPECT_EQ(CzcionkaTekstuPdf(QStringLiteral("\u3000"), tahoma).nazwa, QStringLiteral("simsun"));
    EXPECT_EQ(CzcionkaTekstuPdf(QStringLiteral("\uFEFF"), tahoma).nazwa, QStringLiteral("simsun"));
    // Just outside the range on either side.
    EXPECT_EQ(CzcionkaTekstuPdf(QStringLiteral("Żółć \u2FFF\uFF00"), tahoma).nazwa,
              QStringLiteral("Tahoma"));

    // In a row the cell of such a text is drawn in that font, the others stay in Tahoma.
    const RaportStatystyka opis = Opis({40, 100, 100, 100});
    const auto u = Uloz(opis, Grupy({{QString(), 1}}), false, true,
                        [](qint32, std::vector<KomorkaListyPdf>& k) {
                            k = {{QStringLiteral("\u4E2D\u6587"), 1},
                                 {QStringLiteral("b"), 1},
                                 {QStringLiteral("c"), 1}};
                            return true;
                        });
    ASSERT_EQ(Teksty(u.strony[0], QStringLiteral("\u4E2D\u6587")).size(), 1u);
    EXPECT_EQ(Teksty(u.strony[0], QStringLiteral("\u4E2D\u6587"))[0]->czcionka.nazwa,
              QStringLiteral("simsun"));
    EXPECT_EQ(Teksty(u.strony[0], QStringLiteral("b"))[0]->czcionka.nazwa,
              QStringLiteral("Tahoma"));
}

TEST(UkladListyPdf, RozmiarStronyZSzerokosciKolumn) {
    struct Przypadek {
        std::vector<int> szerokosci;
        bool pionowo;
        double w, h;
    };
    const std::vector<Przypadek> przypadki = {
        {{40, 100, 100, 100}, true, 595, 842},
        {{40, 100, 100, 100}, false, 842, 595},
        {{300, 300, 300}, false, 1012, 1012.0 * 595 / 842},
        {{300, 300, 300}, true, 1012, 1012.0 * 842 / 595},
    };
    for (const Przypadek& p : przypadki) {
        const auto u = Uloz(Opis(p.szerokosci), Grupy({{QString(), 1}}), false, p.pionowo);
        EXPECT_DOUBLE_EQ(u.szerokosc, p.w);
        EXPECT_NEAR(u.wysokosc, p.h, 1e-9);
    }
    EXPECT_NEAR(Uloz(Opis({300, 300, 300}), Grupy({{QString(), 1}}), false, false).wysokosc, 715.1,
                0.05);
}

TEST(UkladListyPdf, TytulNaglowekGrupyIPierwszyWiersz) {
    RaportStatystyka opis = Opis({40, 100, 100, 100}, QStringLiteral("  Lista monet  "));
    // Not grouped: the column header row right at 84.
    {
        const auto u = Uloz(opis, Grupy({{QString(), 2}}), false);
        const auto tytul = Teksty(u.strony[0], QStringLiteral("Lista monet"));
        ASSERT_EQ(tytul.size(), 1u);
        EXPECT_EQ(tytul[0]->tekst, QStringLiteral("Lista monet"));
        EXPECT_DOUBLE_EQ(tytul[0]->x, 56);
        EXPECT_DOUBLE_EQ(tytul[0]->y, 46);
        EXPECT_EQ(tytul[0]->czcionka.rozmiar, 10);
        const auto lp = Teksty(u.strony[0], QStringLiteral("LP"));
        ASSERT_EQ(lp.size(), 1u);
        EXPECT_DOUBLE_EQ(lp[0]->y, 84);
        // Centred in its 40 points: "LP " is 3 wide.
        EXPECT_DOUBLE_EQ(lp[0]->x, 56 + 18);
        // The first row under the header row (8 high and the room under it) and its LP cell to
        // the right of its cell.
        const auto jeden = Teksty(u.strony[0], QStringLiteral("1"));
        ASSERT_EQ(jeden.size(), 1u);
        EXPECT_DOUBLE_EQ(jeden[0]->y, 84 + 8 + kPodTekstem);
        const double prawaKomorki = std::trunc(56 + 40 - 0.5 * kMilimetrPt);
        EXPECT_DOUBLE_EQ(jeden[0]->x + 2, prawaKomorki);
    }
    // Grouped: the heading "?" of the empty key at 84, bold 9, then the header row 2 mm below.
    {
        const auto u =
            Uloz(opis, Grupy({{QStringLiteral("  "), 1}, {QStringLiteral("B"), 1}}), true);
        const auto pytajnik = Teksty(u.strony[0], QStringLiteral("?"));
        ASSERT_EQ(pytajnik.size(), 1u);
        EXPECT_DOUBLE_EQ(pytajnik[0]->y, 84);
        EXPECT_TRUE(pytajnik[0]->czcionka.pogrubiona);
        EXPECT_EQ(pytajnik[0]->czcionka.rozmiar, 9);
        const auto lp = Teksty(u.strony[0], QStringLiteral("LP"));
        ASSERT_EQ(lp.size(), 2u);
        EXPECT_DOUBLE_EQ(lp[0]->y, std::trunc(84 + 9 + 2 * kMilimetrPt));
        // The second heading 4 mm below the first group's last row, and LP starts again at 1.
        const auto b = Teksty(u.strony[0], QStringLiteral("B"));
        ASSERT_EQ(b.size(), 1u);
        const double dolWiersza = lp[0]->y + 2 * (8 + kPodTekstem);
        EXPECT_DOUBLE_EQ(b[0]->y, std::trunc(dolWiersza + 4 * kMilimetrPt));
        EXPECT_EQ(Teksty(u.strony[0], QStringLiteral("1")).size(), 2u);
    }
    // Without the title the content starts at the margin.
    opis.DrukujTytul = false;
    const auto u = Uloz(opis, Grupy({{QString(), 1}}), false);
    EXPECT_TRUE(Teksty(u.strony[0], QStringLiteral("Lista monet")).empty());
    EXPECT_DOUBLE_EQ(Teksty(u.strony[0], QStringLiteral("LP"))[0]->y, 56);
}

TEST(UkladListyPdf, PoznyNaglowekGrupyPrzechodziNaNowaStrone) {
    // Group A's header row lies at 98 and its rows are 8 + 1 mm high from 98 + 8 + 1 mm: 58 rows
    // end at 737.2. The next heading comes 4 mm lower and needs 10 mm above the limit 786.
    RaportStatystyka opis = Opis({40, 100, 100, 100});
    const double wiersz = 8 + kPodTekstem;
    const auto zostaje =
        Uloz(opis, Grupy({{QStringLiteral("A"), 58}, {QStringLiteral("B"), 1}}), true);
    ASSERT_EQ(zostaje.strony.size(), 1u);
    ASSERT_EQ(Teksty(zostaje.strony[0], QStringLiteral("B")).size(), 1u);
    EXPECT_DOUBLE_EQ(Teksty(zostaje.strony[0], QStringLiteral("B"))[0]->y,
                     std::trunc(98 + 59 * wiersz + 4 * kMilimetrPt));

    // After 59 rows (to 748.1) the heading would start at 759, with less than 10 mm left.
    const auto przechodzi =
        Uloz(opis, Grupy({{QStringLiteral("A"), 59}, {QStringLiteral("B"), 1}}), true);
    ASSERT_EQ(przechodzi.strony.size(), 2u);
    EXPECT_TRUE(Teksty(przechodzi.strony[0], QStringLiteral("B")).empty());
    const auto b = Teksty(przechodzi.strony[1], QStringLiteral("B"));
    ASSERT_EQ(b.size(), 1u);
    EXPECT_DOUBLE_EQ(b[0]->y, 56);
    EXPECT_EQ(Teksty(przechodzi.strony[0], QStringLiteral("59")).size(), 1u);

    // Without the title everything starts 28 higher: after 61 rows (to 741.7) the heading still
    // has its 10 mm at 753, but its first row does not fit under the header row: the row opens
    // the next page below the repeated header row.
    opis.DrukujTytul = false;
    const auto naNastepnej =
        Uloz(opis, Grupy({{QStringLiteral("A"), 61}, {QStringLiteral("B"), 1}}), true);
    ASSERT_EQ(naNastepnej.strony.size(), 2u);
    ASSERT_EQ(Teksty(naNastepnej.strony[0], QStringLiteral("B")).size(), 1u);
    EXPECT_DOUBLE_EQ(Teksty(naNastepnej.strony[0], QStringLiteral("B"))[0]->y, 753);
    ASSERT_EQ(Teksty(naNastepnej.strony[1], QStringLiteral("LP")).size(), 1u);
    EXPECT_DOUBLE_EQ(Teksty(naNastepnej.strony[1], QStringLiteral("LP"))[0]->y, 56);
    EXPECT_EQ(Teksty(naNastepnej.strony[1], QStringLiteral("1")).size(), 1u);
}

TEST(UkladListyPdf, DlugaTabelaPowtarzaNaglowekKolumnNaKazdejStronie) {
    const RaportStatystyka opis = Opis({40, 100, 100, 100});
    const auto u = Uloz(opis, Grupy({{QString(), 300}}), false);
    ASSERT_GE(u.strony.size(), 3u);
    QList<int> numery;
    for (size_t p = 0; p < u.strony.size(); ++p) {
        const auto lp = Teksty(u.strony[p], QStringLiteral("LP"));
        ASSERT_EQ(lp.size(), 1u) << p;
        if (p > 0) {
            EXPECT_DOUBLE_EQ(lp[0]->y, 56) << p;
        }
        for (const ElementListyPdf& e : u.strony[p].elementy) {
            if (e.rodzaj == ElementListyPdf::Rodzaj::Tekst && e.x > 56 && e.x < 96 &&
                e.czcionka.rozmiar == 8 && e.tekst.trimmed() != QStringLiteral("LP")) {
                numery << e.tekst.trimmed().toInt();
                // No row starts below the bottom limit.
                EXPECT_LE(e.y + 8, u.wysokosc - 56) << e.tekst.toStdString();
            }
        }
    }
    ASSERT_EQ(numery.size(), 300);
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(numery[i], i + 1);
}

TEST(UkladListyPdf, WierszWyzszyOdStronyNieMnozyStron) {
    const RaportStatystyka opis = Opis({40, 100, 100, 100});
    const QString wysoki = QStringLiteral("x\n").repeated(500);
    const auto u = Uloz(opis, Grupy({{QString(), 3}}), false, true,
                        [&](qint32 numer, std::vector<KomorkaListyPdf>& k) {
                            k = {{numer == 2 ? wysoki : QStringLiteral("a"), 1}, {}, {}};
                            return true;
                        });
    // Row 1 on page 1, row 2 on a fresh page of its own running past the limit, row 3 after it.
    EXPECT_EQ(u.strony.size(), 3u);
    EXPECT_EQ(Teksty(u.strony[1], QStringLiteral("x")).size(), 500u);
    EXPECT_EQ(Teksty(u.strony[2], QStringLiteral("3")).size(), 1u);

    // Alone, it still moves once: page 1 keeps the title and the header row.
    const auto sam = Uloz(opis, Grupy({{QString(), 1}}), false, true,
                          [&](qint32, std::vector<KomorkaListyPdf>& k) {
                              k = {{wysoki, 1}, {}, {}};
                              return true;
                          });
    EXPECT_EQ(sam.strony.size(), 2u);
}

TEST(UkladListyPdf, TloCoDrugiegoWierszaTylkoZKolorem) {
    RaportStatystyka opis = Opis({40, 100, 100, 100});
    EXPECT_EQ(Prostokaty(Uloz(opis, Grupy({{QString(), 5}}), false)), 0);
    opis.KolorTlaWierszy = 0xFFE0E0E0;
    const auto u = Uloz(opis, Grupy({{QString(), 5}}), false);
    EXPECT_EQ(Prostokaty(u), 2);
    const auto dwa = Teksty(u.strony[0], QStringLiteral("2"));
    ASSERT_EQ(dwa.size(), 1u);
    for (const ElementListyPdf& e : u.strony[0].elementy) {
        if (e.rodzaj != ElementListyPdf::Rodzaj::Prostokat)
            continue;
        EXPECT_EQ(e.kolor, 0xFFE0E0E0u);
        EXPECT_DOUBLE_EQ(e.x, 56);
        EXPECT_DOUBLE_EQ(e.x2, 340);
        EXPECT_NEAR(e.y2, 8 + kPodTekstem, 1e-9);
    }
    // The background lies under the second row: its box is drawn before the row's texts.
    const auto& el = u.strony[0].elementy;
    const auto pudelko = std::find_if(el.begin(), el.end(), [](const ElementListyPdf& e) {
        return e.rodzaj == ElementListyPdf::Rodzaj::Prostokat;
    });
    EXPECT_LT(pudelko - el.begin(), dwa[0] - el.data());
    EXPECT_DOUBLE_EQ(pudelko->y, std::trunc(dwa[0]->y - 0.5 * kMilimetrPt));
}

TEST(UkladListyPdf, NaglowekIStopkaNaKazdejStronie) {
    const RaportStatystyka opis = Opis({40, 100, 100, 100});
    const auto u = Uloz(opis, Grupy({{QString(), 200}}), false);
    const int stron = int(u.strony.size());
    ASSERT_GE(stron, 2);
    for (int p = 0; p < stron; ++p) {
        const auto& s = u.strony[size_t(p)];
        const auto stopka = Teksty(s, kTeksty.stopka);
        ASSERT_EQ(stopka.size(), 1u);
        EXPECT_DOUBLE_EQ(stopka[0]->x, 56);
        EXPECT_DOUBLE_EQ(stopka[0]->y, std::trunc(842 - 25.0) - 7);
        EXPECT_EQ(stopka[0]->czcionka.rozmiar, 7);
        const QString numer = QStringLiteral("-- Strona %1 z %2 --").arg(p + 1).arg(stron);
        const auto strona = Teksty(s, numer);
        ASSERT_EQ(strona.size(), 1u);
        EXPECT_DOUBLE_EQ(strona[0]->x + numer.size(), 595 - 56);
        EXPECT_DOUBLE_EQ(strona[0]->y, stopka[0]->y);
        const auto naglowek = Teksty(s, kTeksty.naglowek);
        ASSERT_EQ(naglowek.size(), 1u);
        EXPECT_DOUBLE_EQ(naglowek[0]->x, 595 - 56 - 4);
        EXPECT_DOUBLE_EQ(naglowek[0]->y, 20);
    }
    // No header line without the database's title.
    const auto bez = UlozListePdf(opis, Grupy({{QString(), 1}}), false, true, Komorki(),
                                  {QString(), kTeksty.stopka}, MiaraZnakowa());
    int liniiNa30 = 0;
    for (const ElementListyPdf& e : bez.strony[0].elementy)
        liniiNa30 += e.rodzaj == ElementListyPdf::Rodzaj::Linia && e.y == 30;
    EXPECT_EQ(liniiNa30, 0);
}

TEST(UkladListyPdf, SiatkaWierszaIBrakujacyObiekt) {
    const RaportStatystyka opis = Opis({40, 100, 100, 100});
    // Entry 2 is gone: its row is left out and the running numbers go on without a gap.
    const auto u = Uloz(opis, Grupy({{QString(), 3}}), false, true,
                        [](qint32 numer, std::vector<KomorkaListyPdf>& k) {
                            if (numer == 2)
                                return false;
                            k = {{QStringLiteral("n%1").arg(numer), 1}, {}, {}};
                            return true;
                        });
    EXPECT_EQ(Teksty(u.strony[0], QStringLiteral("n2")).size(), 0u);
    ASSERT_EQ(Teksty(u.strony[0], QStringLiteral("n3")).size(), 1u);
    EXPECT_EQ(Teksty(u.strony[0], QStringLiteral("2")).size(), 1u);
    EXPECT_EQ(Teksty(u.strony[0], QStringLiteral("3")).size(), 0u);
    // Per row one horizontal rule across the table and a rule between every two columns.
    int poziome = 0, pionowe = 0;
    for (const ElementListyPdf& e : u.strony[0].elementy) {
        if (e.rodzaj != ElementListyPdf::Rodzaj::Linia || e.y < 56 || e.y > 842 - 56)
            continue;
        if (e.y == e.y2) {
            ++poziome;
            EXPECT_DOUBLE_EQ(e.x, 56);
            EXPECT_DOUBLE_EQ(e.x2, 396);
        } else {
            ++pionowe;
            EXPECT_TRUE(e.x == 96 || e.x == 196 || e.x == 296) << e.x;
        }
    }
    EXPECT_EQ(poziome, 1 + 2);
    EXPECT_EQ(pionowe, 3 * 2);
}
