#include "import/ImportCSV.h"

#include "import/SciezkiImportu.h"
#include "model/Baza.h"
#include "model/Multimedia.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/Utilfunction.h"
#include "platform/PostepWczytywania.h"

#include <QFileInfo>
#include <climits>

QString WynikImportuCSV::Komunikat() const {
    QString tekst = QStringLiteral("Wstawiono do bazy pozycji: ") + QString::number(Dodane);
    if (Pominiete > 0)
        tekst += QStringLiteral("\n\nPominięto rekordów o innej liczbie pól niż w nagłówku: ") +
                 QString::number(Pominiete);
    if (LiniaOtwartegoCudzyslowu > 0)
        tekst += QStringLiteral("\n\nCudzysłów otwarty w wierszu %1 nie został zamknięty: dalsza "
                                "część pliku nie została wczytana.")
                     .arg(LiniaOtwartegoCudzyslowu);
    if (BrakNumeru)
        tekst += QStringLiteral("\n\n") + KomunikatBrakNumeru();
    return tekst;
}

namespace {

// The entry of one record, complete but for its full-text index, owned by no list yet. `dzis`
// is the entry date. nullptr when the list has no number left to give.
std::unique_ptr<TObiektPX> ObiektWiersza(TObiektyPX& obiekty, const ZadanieImportuCSV& zadanie,
                                         const QString& folderPliku, const QStringList& pola,
                                         const QString& dzis) {
    const int numer = obiekty.NastepnyNumer();
    if (numer == TObiektyPX::BrakNumeru)
        return nullptr;
    // Setting the values of an entry in no list tells nobody.
    auto obiekt = std::make_unique<TObiektPX>(nullptr);
    obiekt->UstawNumer(numer, true);
    obiekt->KOD = zadanie.KodZbioru;

    const qsizetype liczba = std::min(pola.size(), zadanie.Cele.size());
    for (qsizetype k = 0; k < liczba; ++k) {
        const int cel = zadanie.Cele.at(k);
        const QString& pole = pola.at(k);
        if (cel == kCelBrak || pole.isEmpty())
            continue;
        if (cel == kCelStronaWWW) {
            TPlikM dokument;
            dokument.Sciezka = pole;
            dokument.Nazwa = pole;
            obiekt->Dokumenty.push_back(dokument);
        } else if (cel == kCelDokument || cel == kCelZdjecie) {
            TPlikM plik;
            plik.Nazwa = NazwaPlikuBezRozszerzenia(pole);
            // A file that cannot be read or copied keeps the path the record gave.
            const QString zrodlo = SciezkaZPlikuImportu(pole, folderPliku);
            if (!DodajPlikDoMultimediow(plik, zrodlo, false, true, false))
                plik.Sciezka = pole;
            (cel == kCelZdjecie ? obiekt->Zdjecia : obiekt->Dokumenty).push_back(plik);
        } else if (cel > 0) {
            obiekt->UstawWartosc(cel, pole, false, 0);
        }
    }
    // The entry date is the day of the import, whatever a column said.
    if (obiekt->ZnajdzWartosc(10))
        obiekt->Wartosci.UsunGdy([](const TDaneAtr* w) { return w->NumerAtrybutu == 10; });
    obiekt->UstawWartosc(10, dzis, false, 0);
    return obiekt;
}

} // namespace

TObiektPX* DodajWierszCSV(KWBaza& baza, const ZadanieImportuCSV& zadanie,
                          const QString& folderPliku, const QStringList& pola) {
    std::unique_ptr<TObiektPX> obiekt =
        ObiektWiersza(*baza.Obiekty, zadanie, folderPliku, pola, DataDzisiejsza());
    if (!obiekt)
        return nullptr;
    obiekt->BudujIndeks();
    return baza.Obiekty->Dodaj(std::move(obiekt));
}

WynikImportuCSV ImportujCSV(KWBaza& baza, const ZadanieImportuCSV& zadanie) {
    WynikImportuCSV wynik;
    const TekstPliku tekst = CzytajTekstCSV(zadanie.Plik);
    if (!tekst.Ok) {
        wynik.Blad = tekst.Blad;
        return wynik;
    }
    const QString folder = QFileInfo(zadanie.Plik).absolutePath();
    SesjaPlikow sesja(baza);
    OknoPostepu postep;
    const int suma = static_cast<int>(std::min<qsizetype>(tekst.Tekst.size(), INT_MAX));
    const QString dzis = DataDzisiejsza();
    // The entries' indexes are built once all are made, also when numbers run out part-way.
    const IndeksyDopisanych indeksy(*baza.Obiekty);
    const WynikParsowaniaCSV parsowanie = ParsujRekordyCSV(
        tekst.Tekst, zadanie.Separator, static_cast<int>(zadanie.Cele.size()),
        [&](const QStringList& pola, qsizetype pozycja) {
            std::unique_ptr<TObiektPX> nowy =
                ObiektWiersza(*baza.Obiekty, zadanie, folder, pola, dzis);
            if (!nowy) {
                wynik.BrakNumeru = true;
                return false;
            }
            TObiektPX* obiekt = baza.Obiekty->Dodaj(std::move(nowy));
            sesja.Dodaj(obiekt);
            ++wynik.Dodane;
            if (wynik.Dodane % 256 == 0)
                postep.Postep(1, static_cast<int>(std::min<qsizetype>(pozycja, suma)), suma);
            return true;
        });
    wynik.Pominiete = parsowanie.Pominiete;
    wynik.LiniaOtwartegoCudzyslowu = parsowanie.LiniaOtwartegoCudzyslowu;
    wynik.Ok = true;
    return wynik;
}
