// The statistics document: the title and one table of the groups with a "Razem" row.
#include "reports/RaportZestawienie.h"

#include "model/Liczby.h"
#include "reports/GeometriaStrony.h"
#include "reports/RaportStatystyka.h"
#include "reports/StyleRaportu.h"
#include "reports/TFormCreateWydruk.h"
#include "reports/UkladRaportu.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kSzerokoscTabeli = 600;
constexpr int kMinSzerokoscNazwy = 100;
constexpr int kDopelnienie = 2;
constexpr int kKrawedz = 1;

// The totals of the "Razem" row.
struct SumyZestawienia {
    qint64 liczba = 0;
    qint64 ilosc = 0;
    TObStat kwoty;
};

QString Kwota(double kwota) {
    return FormatujLiczbe(kwota, 2);
}

void Komorka(TabelaRaportu& tabela, int wiersz, int kolumna, const QString& tekst, int stylTekstu,
             int stylAkapitu) {
    tabela.Komorka(wiersz, kolumna).tresc.DodajAkapit(tekst, stylTekstu, stylAkapitu);
}

// A cell of a group row or of the "Razem" row; nothing for a code the statistics do not compute.
bool TekstKomorki(qint32 kod, qint64 liczba, qint64 ilosc, const TObStat& kwoty, QString& tekst) {
    switch (kod) {
    case KodLiczbaWpisow:
        tekst = QString::number(liczba);
        return true;
    case KodLiczbaEgzemplarzy:
        tekst = QString::number(ilosc);
        return true;
    case KodStopaZysku:
        tekst = TekstStopyZysku(kwoty.Sprzedaz, kwoty.Wartosc, kwoty.Zakup);
        return true;
    case KodZysk:
    case KodWycena:
    case KodZakup:
    case KodSprzedaz:
        tekst = Kwota(KwotaKolumny(kwoty, kod));
        return true;
    default:
        if (kod < KodPierwszejCenyUzytkownika)
            return false;
        tekst = Kwota(kwoty.SumaAtrybutu(kod));
        return true;
    }
}

} // namespace

int SzerokoscKolumnyZestawienia(qint32 kod) {
    switch (kod) {
    case KodLP:
        return 20;
    case KodLiczbaWpisow:
    case KodLiczbaEgzemplarzy:
        return 42;
    case KodStopaZysku:
        return 50;
    case KodNazwa:
        return 0;
    default:
        return 68;
    }
}

QString TekstStopyZysku(double sprzedaz, double wartosc, double zakup) {
    if (!(zakup > 0))
        return QStringLiteral("n/d");
    return Kwota((sprzedaz + wartosc - zakup) / zakup * 100);
}

std::vector<int> SzerokosciZestawienia(const RaportStatystyka& opis,
                                       const std::vector<QString>& najszersze,
                                       int szerokoscStrony) {
    const int kolumn = opis.LiczbaKolumnZestawienia();
    std::vector<int> szerokosci(size_t(kolumn), 0);
    // The fonts of the styles may be wider than those the widths were made for: a number never
    // breaks into lines (a row number "10" would read "1" above "0"), and a caption breaks only
    // between its words ("Liczba wpisów" would read "Licz ba wpis ów").
    const QFontMetricsF miara(CzcionkaStylu(StylTekstuWg(StylNormalny)), &UrzadzenieUkladu());
    const QFontMetricsF miaraNaglowka(CzcionkaStylu(StylTekstuWg(StylNormalBold)),
                                      &UrzadzenieUkladu());
    auto zTekstem = [](double tekst) {
        return int(std::ceil(tekst)) + 2 * kDopelnienie + 2 * kKrawedz + 2;
    };
    int inne = 0;
    for (int k = 0; k < kolumn; ++k) {
        const qint32 kod = opis.KodKolumny(k);
        int szerokosc = SzerokoscKolumnyZestawienia(kod);
        if (kod != KodNazwa && size_t(k) < najszersze.size() && !najszersze[size_t(k)].isEmpty())
            szerokosc = std::max(szerokosc,
                                 zTekstem(miara.horizontalAdvance(najszersze[size_t(k)])));
        if (kod != KodNazwa)
            for (const QString& slowo :
                 opis.NaglowekKolumny(k).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                szerokosc = std::max(szerokosc, zTekstem(miaraNaglowka.horizontalAdvance(slowo)));
        szerokosci[size_t(k)] = szerokosc;
        inne += szerokosc;
    }
    int razem = inne;
    for (int k = 0; k < kolumn; ++k)
        if (opis.KodKolumny(k) == KodNazwa) {
            szerokosci[size_t(k)] = std::max(kMinSzerokoscNazwy, kSzerokoscTabeli - inne);
            razem += szerokosci[size_t(k)];
        }
    // Wider than the page, the columns on the right would be cut off: all shrink alike.
    if (szerokoscStrony > 0 && razem > szerokoscStrony)
        for (int& szerokosc : szerokosci)
            szerokosc = std::max(1, int(qint64(szerokosc) * szerokoscStrony / razem));
    return szerokosci;
}

void ZbudujZestawienie(DokumentRaportu& dokument, const RaportStatystyka& opis,
                       const ListaZestawienia& grupy, int szerokoscStrony) {
    dokument.DodajAkapit(opis.Tytul, StylNazwa, AkapitLeft);
    dokument.DodajAkapit(QString(), StylNaglowek, AkapitLeft);

    const int kolumn = opis.LiczbaKolumnZestawienia();
    const int wierszy = int(grupy.size()) + 2;
    // The texts first, so that the widths can follow the widest of them: per row one text per
    // column, a null text where the cell stays empty.
    std::vector<std::vector<QString>> teksty(size_t(wierszy) - 1,
                                             std::vector<QString>(size_t(kolumn)));
    SumyZestawienia sumy;
    for (size_t g = 0; g < grupy.size(); ++g) {
        const TObStat& grupa = grupy[g].Stat;
        std::vector<QString>& wiersz = teksty[g];
        for (int k = 0; k < kolumn; ++k) {
            const qint32 kod = opis.KodKolumny(k);
            if (kod == KodLP)
                wiersz[size_t(k)] = QString::number(g + 1);
            else if (kod == KodNazwa)
                wiersz[size_t(k)] = grupy[g].Tekst;
            else
                TekstKomorki(kod, grupa.Liczba, grupa.Ilosc, grupa, wiersz[size_t(k)]);
        }
        sumy.liczba += grupa.Liczba;
        sumy.ilosc += grupa.Ilosc;
        sumy.kwoty.Wartosc += grupa.Wartosc;
        sumy.kwoty.Zakup += grupa.Zakup;
        sumy.kwoty.Sprzedaz += grupa.Sprzedaz;
        sumy.kwoty.Zysk += grupa.Zysk;
        for (size_t a = 0; a < grupa.AtrybutyCen.size(); ++a)
            sumy.kwoty.DodajDoSumy(grupa.AtrybutyCen[a], grupa.SumyCen[a]);
    }
    std::vector<QString>& wierszRazem = teksty.back();
    for (int k = 2; k < kolumn; ++k)
        TekstKomorki(opis.KodKolumny(k), sumy.liczba, sumy.ilosc, sumy.kwoty,
                     wierszRazem[size_t(k)]);

    // Per column the text of most characters: digits are all of one width, so it is the widest.
    std::vector<QString> najszersze(static_cast<size_t>(kolumn));
    for (const std::vector<QString>& wiersz : teksty)
        for (int k = 0; k < kolumn; ++k)
            if (wiersz[size_t(k)].size() > najszersze[size_t(k)].size())
                najszersze[size_t(k)] = wiersz[size_t(k)];

    TabelaRaportu& tabela =
        dokument.DodajTabele(SzerokosciZestawienia(opis, najszersze, szerokoscStrony), wierszy);
    tabela.dopelnienie = kDopelnienie;
    tabela.krawedz = kKrawedz;
    tabela.kolorKrawedzi = Qt::black;

    for (int k = 0; k < kolumn; ++k)
        Komorka(tabela, 0, k, opis.NaglowekKolumny(k), StylNormalBold, AkapitCentered);
    for (size_t g = 0; g < grupy.size(); ++g)
        for (int k = 0; k < kolumn; ++k) {
            const QString& tekst = teksty[g][size_t(k)];
            if (!tekst.isNull())
                Komorka(tabela, int(g) + 1, k, tekst, StylNormalny,
                        opis.KodKolumny(k) == KodNazwa ? AkapitLeft : AkapitRight);
        }

    const int razem = wierszy - 1;
    for (int k = 0; k < kolumn; ++k) {
        if (k == 1)
            Komorka(tabela, razem, k, QStringLiteral("Razem  "), StylNaglowekBold, AkapitRight);
        else if (!wierszRazem[size_t(k)].isNull())
            Komorka(tabela, razem, k, wierszRazem[size_t(k)], StylNormalny, AkapitRight);
        if (k < 2)
            tabela.Komorka(razem, k).krawedzie = KrawedzieKomorki{false, false, false, false};
    }
}

void TFormCreateWydruk::RaportZestawienie(const RaportStatystyka& opis,
                                          const std::vector<GrupaZestawienia>& grupy) {
    Drukarka().setPageOrientation(QPageLayout::Portrait);
    Dokument.Wyczysc();
    UstawMarginesy();
    ZbudujZestawienie(Dokument, opis, grupy,
                      GeometriaDrukarki(Drukarka(), MarginesyZUstawien()).ObszarDruku().width());
}
