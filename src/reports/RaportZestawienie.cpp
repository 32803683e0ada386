// The statistics document: the title and one table of the groups with a "Razem" row.
#include "reports/RaportZestawienie.h"

#include "model/Liczby.h"
#include "reports/RaportStatystyka.h"
#include "reports/StyleRaportu.h"
#include "reports/TFormCreateWydruk.h"

#include <QPageLayout>
#include <QPrinter>
#include <algorithm>

namespace {

constexpr int kSzerokoscTabeli = 600;
constexpr int kMinSzerokoscNazwy = 100;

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

void ZbudujZestawienie(DokumentRaportu& dokument, const RaportStatystyka& opis,
                       const ListaZestawienia& grupy) {
    dokument.DodajAkapit(opis.Tytul, StylNazwa, AkapitLeft);
    dokument.DodajAkapit(QString(), StylNaglowek, AkapitLeft);

    const int kolumn = opis.LiczbaKolumnZestawienia();
    std::vector<int> szerokosci(size_t(kolumn), 0);
    int inne = 0;
    for (int k = 0; k < kolumn; ++k) {
        szerokosci[size_t(k)] = SzerokoscKolumnyZestawienia(opis.KodKolumny(k));
        inne += szerokosci[size_t(k)];
    }
    for (int k = 0; k < kolumn; ++k)
        if (opis.KodKolumny(k) == KodNazwa)
            szerokosci[size_t(k)] = std::max(kMinSzerokoscNazwy, kSzerokoscTabeli - inne);

    const int wierszy = int(grupy.size()) + 2;
    TabelaRaportu& tabela = dokument.DodajTabele(szerokosci, wierszy);
    tabela.dopelnienie = 2;
    tabela.krawedz = 1;
    tabela.kolorKrawedzi = Qt::black;

    for (int k = 0; k < kolumn; ++k)
        Komorka(tabela, 0, k, opis.NaglowekKolumny(k), StylNormalBold, AkapitCentered);

    SumyZestawienia sumy;
    for (size_t g = 0; g < grupy.size(); ++g) {
        const int wiersz = int(g) + 1;
        const TObStat& grupa = grupy[g].Stat;
        for (int k = 0; k < kolumn; ++k) {
            const qint32 kod = opis.KodKolumny(k);
            QString tekst;
            if (kod == KodLP)
                Komorka(tabela, wiersz, k, QString::number(wiersz), StylNormalny, AkapitRight);
            else if (kod == KodNazwa)
                Komorka(tabela, wiersz, k, grupy[g].Tekst, StylNormalny, AkapitLeft);
            else if (TekstKomorki(kod, grupa.Liczba, grupa.Ilosc, grupa, tekst))
                Komorka(tabela, wiersz, k, tekst, StylNormalny, AkapitRight);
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

    const int razem = wierszy - 1;
    for (int k = 0; k < kolumn; ++k) {
        const qint32 kod = opis.KodKolumny(k);
        QString tekst;
        if (k == 1)
            Komorka(tabela, razem, k, QStringLiteral("Razem  "), StylNaglowekBold, AkapitRight);
        else if (k >= 2 && TekstKomorki(kod, sumy.liczba, sumy.ilosc, sumy.kwoty, tekst))
            Komorka(tabela, razem, k, tekst, StylNormalny, AkapitRight);
        if (k < 2)
            tabela.Komorka(razem, k).krawedzie = KrawedzieKomorki{false, false, false, false};
    }
}

void TFormCreateWydruk::RaportZestawienie(const RaportStatystyka& opis,
                                          const std::vector<GrupaZestawienia>& grupy) {
    Drukarka().setPageOrientation(QPageLayout::Portrait);
    Dokument.Wyczysc();
    UstawMarginesy();
    ZbudujZestawienie(Dokument, opis, grupy);
}
