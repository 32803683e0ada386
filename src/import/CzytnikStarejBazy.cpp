#include "import/CzytnikStarejBazy.h"

#include "import/AtrybutySurowe.h"
#include "import/SciezkiImportu.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/Liczby.h"
#include "model/ModulItem.h"
#include "model/Multimedia.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/Utilfunction.h"
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"
#include "platform/PostepWczytywania.h"

#include <QFileInfo>
#include <vector>

namespace {

QString BezOdstepow(QString tekst) {
    tekst.remove(u' ');
    tekst.remove(QChar(0x00A0));
    return tekst;
}

QString Utf8(const char* tekst) {
    return QString::fromUtf8(tekst);
}

// A whole number of the file: absent gives the default; a text that is no whole number breaks the
// file's structure.
bool Calkowita(const AtrybutySuroweXML& atrybuty, const char* nazwa, int domyslna, int& wynik) {
    const char* tekst = ZnajdzAtrybutSurowy(atrybuty, nazwa);
    if (!tekst) {
        wynik = domyslna;
        return true;
    }
    return TekstNaLiczbeCalkowita(Utf8(tekst), wynik, domyslna);
}

// One definition the file may fill, read once for the whole file.
struct Pole {
    enum class Rodzaj { Tekst, Cena, Nominal, Wymiary, NaStanie };
    int numer;
    QByteArray kod;
    Rodzaj rodzaj;
};

std::vector<Pole> PolaZbioru(const KWModulItem& modul, bool monety, int opcja) {
    std::vector<Pole> pola;
    for (const TOpisAtr* opis : modul.Atrybuty) {
        if (opis->ImportCode.isEmpty())
            continue;
        Pole pole{opis->ID, opis->ImportCode.toUtf8(), Pole::Rodzaj::Tekst};
        if (opis->ImportPrice == u"TAK")
            pole.rodzaj = monety && opis->ImportCode == u"Nominal_F" ? Pole::Rodzaj::Nominal
                                                                     : Pole::Rodzaj::Cena;
        else if (!opis->ImportPrice.isEmpty())
            continue;
        else if (!monety && opcja == 1 && opis->ImportCode == u"nastanie")
            pole.rodzaj = Pole::Rodzaj::NaStanie;
        else if (monety && opis->ImportCode == u"Wymiary")
            pole.rodzaj = Pole::Rodzaj::Wymiary;
        pola.push_back(std::move(pole));
    }
    return pola;
}

void UstawCene(TObiektPX& obiekt, int numer, const char* groszy) {
    const QString cena = CenaZGroszy(Utf8(groszy).trimmed());
    if (!cena.isEmpty())
        obiekt.UstawWartosc(numer, cena, true, 0);
}

void UstawTekst(TObiektPX& obiekt, int numer, const AtrybutySuroweXML& atrybuty,
                const char* nazwa) {
    if (const char* tekst = ZnajdzAtrybutSurowy(atrybuty, nazwa))
        obiekt.UstawWartosc(numer, Utf8(tekst), true, 0);
}

void UstawWartosci(TObiektPX& obiekt, const std::vector<Pole>& pola,
                   const AtrybutySuroweXML& atrybuty) {
    for (const Pole& pole : pola) {
        const char* surowa = ZnajdzAtrybutSurowy(atrybuty, pole.kod.constData());
        if (!surowa)
            continue;
        const QString v = Utf8(surowa);
        switch (pole.rodzaj) {
        case Pole::Rodzaj::Nominal:
            if (v == u"25" || v == u"50" || v == u"75") {
                obiekt.UstawWartosc(pole.numer,
                                    v == u"25"   ? QStringLiteral("1/4")
                                    : v == u"50" ? QStringLiteral("1/2")
                                                 : QStringLiteral("3/4"),
                                    true, 0);
                break;
            }
            [[fallthrough]];
        case Pole::Rodzaj::Cena:
            UstawCene(obiekt, pole.numer, surowa);
            break;
        case Pole::Rodzaj::NaStanie:
            obiekt.UstawWartosc(5, QStringLiteral("1"), true, 0);
            break;
        case Pole::Rodzaj::Wymiary: {
            double liczba = 0.0;
            if (TekstNaLiczbe(v, liczba, true)) {
                obiekt.UstawWartosc(1011, BezOdstepow(v), true, 0);
                break;
            }
            obiekt.UstawWartosc(pole.numer, v, true, 0);
            break;
        }
        case Pole::Rodzaj::Tekst:
            obiekt.UstawWartosc(pole.numer, v, true, 0);
            break;
        }
    }
}

// Photos ("ZDJ") or documents ("DOK"). The count never sizes anything: a file may claim any
// number, and the loop ends at the first record that is not there, which breaks the structure.
bool CzytajPliki(std::vector<TPlikM>& cel, const AtrybutySuroweXML& atrybuty, const char* rdzen,
                 const QString& folder) {
    int liczba = 0;
    if (!Calkowita(atrybuty, rdzen, 0, liczba))
        return false;
    for (int i = 1; i <= liczba; ++i) {
        const QByteArray numer = QByteArray::number(i);
        const char* nazwa =
            ZnajdzAtrybutSurowy(atrybuty, QByteArray(rdzen).append("N_").append(numer));
        const char* sciezka =
            ZnajdzAtrybutSurowy(atrybuty, QByteArray(rdzen).append("P_").append(numer));
        if (!nazwa || !sciezka)
            return false;
        TPlikM plik;
        plik.Nazwa = Utf8(nazwa);
        const QString zrodlo = Utf8(sciezka);
        // A file that cannot be read or copied keeps the path the record gave.
        if (!DodajPlikDoMultimediow(plik, SciezkaZPlikuImportu(zrodlo, folder), false, true, false))
            plik.Sciezka = zrodlo;
        if (const char* wydruk =
                ZnajdzAtrybutSurowy(atrybuty, QByteArray(rdzen).append("S_").append(numer)))
            plik.Wydruk = Utf8(wydruk);
        plik.UzupelnijSkrot(true);
        cel.push_back(std::move(plik));
    }
    return true;
}

// Why reading stopped before the end of the file.
enum class Przerwa { Brak, Struktura, BrakNumeru };

class Czytnik {
public:
    Czytnik(TDM& dm, KWBaza& baza, const KWModulItem& modul, const QString& plik, bool monety,
            int opcja)
        : m_dm(dm), m_obiekty(*baza.Obiekty), m_kod(modul.Code), m_monety(monety), m_opcja(opcja),
          m_folder(QFileInfo(plik).absolutePath()), m_pola(PolaZbioru(modul, monety, opcja)),
          m_sesja(baza) {}

    Przerwa CzytajRekord(WezelXML rekord) {
        AtrybutySuroweXML atrybuty;
        rekord.AtrybutySurowe(atrybuty);
        const int numer = m_obiekty.NastepnyNumer();
        if (numer == TObiektyPX::BrakNumeru)
            return Przerwa::BrakNumeru;
        auto obiekt = std::make_unique<TObiektPX>(&m_obiekty);
        obiekt->KOD = m_kod;
        obiekt->UstawNumer(numer, true);
        if (const char* kod = ZnajdzAtrybutSurowy(atrybuty, "KOD"))
            obiekt->KOD_I = Utf8(kod);
        UstawWartosci(*obiekt, m_pola, atrybuty);
        if (!CzytajPliki(obiekt->Zdjecia, atrybuty, "ZDJ", m_folder) ||
            !CzytajPliki(obiekt->Dokumenty, atrybuty, "DOK", m_folder))
            return Przerwa::Struktura;
        if (!m_monety && m_opcja == 0)
            obiekt->UstawWartosc(5, QStringLiteral("1"), true, 0);
        if (!obiekt->ZnajdzWartosc(10))
            obiekt->UstawWartosc(10, DataDzisiejsza(), false, 0);
        if (!m_monety) {
            dodaj(std::move(obiekt));
            return Przerwa::Brak;
        }
        return czytajZdarzenia(rekord, std::move(obiekt), atrybuty);
    }

private:
    void dodaj(std::unique_ptr<TObiektPX> obiekt) {
        obiekt->BudujIndeks();
        m_sesja.Dodaj(m_obiekty.Dodaj(std::move(obiekt)));
        ++m_dm.LiczbaDodanych;
    }

    Przerwa czytajZdarzenia(WezelXML rekord, std::unique_ptr<TObiektPX> obiekt,
                            const AtrybutySuroweXML& atrybutyRekordu) {
        bool byloZdarzenie = false;
        AtrybutySuroweXML atrybuty;
        for (WezelXML z = rekord.Dziecko(QStringLiteral("Zdarzenia")).PierwszyElement(); z;
             z = z.NastepnyElement()) {
            atrybuty.clear();
            z.AtrybutySurowe(atrybuty);
            int status = -1;
            if (!Calkowita(atrybuty, "Status", -1, status))
                return Przerwa::Struktura;
            if (status == -1 || status == 4)
                continue;
            int stopien = -1;
            if (!Calkowita(atrybuty, "Stan", -1, stopien))
                return Przerwa::Struktura;
            std::unique_ptr<TObiektPX> kopia = obiekt->Klonuj(false);
            if (!kopia)
                return Przerwa::BrakNumeru;
            UstawTekst(*kopia, 5, atrybuty, "LiczbaSztuk");
            UstawTekst(*kopia, 1018, atrybuty, "Lokalizacja");
            UstawTekst(*kopia, 1021, atrybuty, "Opis");
            UstawTekst(*kopia, 32, atrybuty, "ZakupData");
            UstawTekst(*kopia, 33, atrybuty, "ZakupMiejsce");
            if (const char* cena = ZnajdzAtrybutSurowy(atrybuty, "ZakupCena"))
                UstawCene(*kopia, 31, cena);
            if (status == 2) {
                if (const char* cena = ZnajdzAtrybutSurowy(atrybuty, "SprzedazCena"))
                    UstawCene(*kopia, 41, cena);
                UstawTekst(*kopia, 42, atrybuty, "SprzedazData");
                UstawTekst(*kopia, 43, atrybuty, "SprzedazMiejsce");
            }
            if (status == 3)
                kopia->UstawWartosc(1020, QStringLiteral("Y"), true, 0);
            if (stopien < 0 || stopien > 4)
                stopien = 0;
            const QByteArray wycena = "W_Stan" + QByteArray::number(stopien + 1);
            if (const char* cena = ZnajdzAtrybutSurowy(atrybutyRekordu, wycena.constData()))
                UstawCene(*kopia, 21, cena);
            kopia->UstawWartosc(1019, StopienRzymski(stopien), true, 0);
            dodaj(std::move(kopia));
            byloZdarzenie = true;
        }
        if (byloZdarzenie || m_opcja < 1 || m_opcja > 3)
            return Przerwa::Brak;
        obiekt->UstawWartosc(5, m_opcja == 1 ? QStringLiteral("0") : QStringLiteral("1"), true, 0);
        if (m_opcja == 3) {
            obiekt->UstawWartosc(31, obiekt->WartoscSurowa(1004), true, 0);
            obiekt->UstawWartosc(32, obiekt->WartoscSurowa(1001), true, 0);
        }
        obiekt->UstawWartosc(1019, QStringLiteral("I"), true, 0);
        dodaj(std::move(obiekt));
        return Przerwa::Brak;
    }

    TDM& m_dm;
    TObiektyPX& m_obiekty;
    QString m_kod;
    bool m_monety;
    int m_opcja;
    QString m_folder;
    std::vector<Pole> m_pola;
    SesjaPlikow m_sesja;
};

WezelXML Korzen(const DokumentXML& dokument, const QString& nazwa) {
    for (WezelXML w = dokument.WezelDokumentu().PierwszyElement(); w; w = w.NastepnyElement())
        if (w.Nazwa() == nazwa)
            return w;
    return {};
}

} // namespace

QString CenaZGroszy(const QString& tekst) {
    if (tekst == u"0")
        return {};
    double liczba = 0.0;
    if (!TekstNaLiczbe(tekst, liczba, true))
        return {};
    return BezOdstepow(FormatujLiczbe(liczba * 0.01, 2).trimmed());
}

QString StopienRzymski(int stopien) {
    static const char* const kStopnie[] = {"I", "II", "III", "IV", "V"};
    if (stopien < 0 || stopien > 4)
        return {};
    return QString::fromLatin1(kStopnie[stopien]);
}

bool ImportujStaraBaze(TDM& dm, KWBaza& baza, const KWModulItem& modul, const QString& plik,
                       const QString& slowo, bool monety, int opcja) {
    TWaitCursor klepsydra;
    dm.LiczbaDodanych = 0;
    struct Sprzatanie {
        DokumentXML& d;
        ~Sprzatanie() { d.Wyczysc(); }
    } sprzatanie{dm.XMLDocument};
    const QString blad = QStringLiteral("Błędna struktura pliku XML [") + plik + u']';

    WezelXML korzen;
    if (dm.XMLDocument.WczytajPlik(plik, kNajwiekszyPlikStarejBazy))
        korzen = Korzen(dm.XMLDocument, QStringLiteral("Baza") + slowo);
    if (!korzen) {
        // A FIFO, a device or a file far too large is not blamed on its structure.
        interakcja().PokazKomunikat(dm.XMLDocument.PlikOdrzucony() ? dm.XMLDocument.Blad()
                                                                   : blad);
        return false;
    }
    const WezelXML obiekty = korzen.Dziecko(QStringLiteral("Obiekty"));
    if (!obiekty)
        return true;

    OknoPostepu postep;
    const int suma = static_cast<int>(obiekty.LiczbaDzieci());
    Czytnik czytnik(dm, baza, modul, plik, monety, opcja);
    int pozycja = 0;
    for (WezelXML rekord = obiekty.PierwszyElement(); rekord; rekord = rekord.NastepnyElement()) {
        if (++pozycja % 256 == 0)
            postep.Postep(1, pozycja, suma);
        if (rekord.Nazwa() != u"Obiekt")
            continue;
        switch (czytnik.CzytajRekord(rekord)) {
        case Przerwa::Brak:
            break;
        case Przerwa::Struktura:
            interakcja().PokazKomunikat(blad);
            return false;
        case Przerwa::BrakNumeru:
            interakcja().PokazKomunikat(KomunikatBrakNumeru());
            return false;
        }
    }
    return true;
}
