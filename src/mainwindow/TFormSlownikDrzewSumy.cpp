// The status text of the selection: how many rows are selected and the copies and money of
// their entries, with the totals of the price attributes of the type shown.
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Liczby.h"
#include "model/Zmienneglobalne.h"

#include <QLabel>
#include <vector>

namespace {

// Totals the selected entries in one pass and writes the result to the status label. The type
// shown decides which price attributes are totalled, each with one record of caption, attribute
// number and running sum. The loop over the entries adds to these records and to the fixed
// amounts, and the text is put together afterwards.
struct SumaCeny {
    QString nazwa;
    int numer;
    double suma = 0.0;
};

QString kwota(double wartosc, int miejsca = 2) {
    return FormatujLiczbe(wartosc, miejsca).trimmed();
}

} // namespace

void TFormSlownikDrzew::LabelSumatorClick() {
    // While ZmianaListy is set the label keeps its old text.
    if (ZmianaListy || !LabelSumator)
        return;
    const QList<int> numery = ZaznaczoneNumery();

    // One entry's quantity reaches the int's range, so a few of them together would not fit.
    qint64 ilosc = 0;
    double zakup = 0.0;
    double sprzedaz = 0.0;
    double zysk = 0.0;
    double wartosc = 0.0;
    std::vector<SumaCeny> ceny;
    bool pokazIlosc = true;

    const QString wszystkie = QStringLiteral("ALL");
    const KWModulItem* modul = gBaza->ZnajdzModul(KodZbioru);
    // In the view of all types, a single selected entry is totalled by its own type, price
    // attributes included. With two or more, modul stays "ALL" and no price attribute is listed.
    if (modul && modul->Code == wszystkie && numery.size() == 1) {
        const TObiektPX* obiekt = gBaza->Obiekty->ZnajdzObiekt(numery.front());
        modul = obiekt ? gBaza->ZnajdzModul(obiekt->KOD) : nullptr;
    }
    if (modul && modul->Code != wszystkie) {
        for (const TOpisAtr* opis : modul->Atrybuty)
            if (opis->CzyPRICE())
                ceny.push_back({opis->NazwaZGrupa(), opis->ID});
        pokazIlosc = modul->CzyPoliczalny();
    }

    for (const int numer : numery) {
        TObiektPX* obiekt = gBaza->Obiekty->ZnajdzObiekt(numer);
        if (!obiekt)
            continue;
        // Must come before the amounts are read below.
        obiekt->PrzeliczKwoty();
        ilosc += obiekt->IloscSztuk;
        zakup += obiekt->KwotaZakupu;
        sprzedaz += obiekt->KwotaSprzedazy;
        zysk += obiekt->Zysk;
        wartosc += obiekt->WartoscBiezaca;
        for (SumaCeny& cena : ceny)
            if (const TDaneAtr* dane = obiekt->ZnajdzWartosc(cena.numer))
                cena.suma += KwotaWgKursu(dane->Tekst, dane->IndeksWaluty);
    }

    QString tekst = QStringLiteral(" Zaznaczonych: ") + QString::number(numery.size());
    const QString separator = QStringLiteral("  |  ");
    QString szczegoly;
    const auto dopisz = [&](const QString& czesc) {
        szczegoly += separator + czesc;
    };
    if (pokazIlosc)
        dopisz(QStringLiteral("egz.: ") + QString::number(ilosc));
    // Amounts of zero or less are left out, so a loss shows up just as a negative rate of return.
    if (zakup > 0)
        dopisz(QStringLiteral("kupno: ") + kwota(zakup));
    if (sprzedaz > 0)
        dopisz(QStringLiteral("sprzedaż: ") + kwota(sprzedaz));
    if (zysk > 0)
        dopisz(QStringLiteral("zysk: ") + kwota(zysk));
    if (wartosc > 0)
        dopisz(QStringLiteral("wartość: ") + kwota(wartosc));
    // The test also keeps the division from a zero divisor. Bought for 200, sold for 150 and still
    // worth 100 gives (150 + 100 - 200) / 200, which is 25 percent.
    if (zakup > 0)
        dopisz(QStringLiteral("stopa zysku: ") +
               kwota((sprzedaz + wartosc - zakup) / zakup * 100.0, 1) + u'%');
    for (const SumaCeny& cena : ceny)
        dopisz(cena.nazwa + QStringLiteral(": ") + kwota(cena.suma));
    // The first separator's last blank stays after the parenthesis.
    if (!szczegoly.isEmpty())
        tekst += QStringLiteral(" ( ") + szczegoly.mid(4) + QStringLiteral(" )");
    LabelSumator->setText(tekst);
}
