#include "GeneratorKatalogu.h"

#include "model/Baza.h"
#include "model/Zmienneglobalne.h"

#include <QCryptographicHash>
#include <QStringList>
#include <random>

namespace {

// The eight codes given to a type's user attributes in turn: all seven, text twice, as
// collections hold more texts than anything else.
const char* const kTypy[] = {"TEXT", "TEXT", "MEMO", "LN", "LR", "TN", "PRICE", "DATE"};

const char* const kZbiory[][3] = {
    {"MON", "Monety", "Moneta"},    {"KSI", "Książki", "Książka"},
    {"ZNA", "Znaczki", "Znaczek"},  {"POC", "Pocztówki", "Pocztówka"},
    {"PLY", "Płyty", "Płyta"},      {"FIL", "Filmy", "Film"},
    {"KAR", "Karty", "Karta"},      {"ZEG", "Zegarki", "Zegarek"},
    {"MIN", "Minerały", "Minerał"}, {"OBR", "Obrazy", "Obraz"},
};

// Syllables with Polish letters. None of them puts "abc" into a word: the few words that hold it
// are made on purpose, so that a search for "abc" finds a few per cent of the entries, as a
// real search does.
const char* const kSylaby[] = {"ka", "ro", "mi", "sz", "ad", "ce", "dó", "ło", "ża", "wi",
                               "no", "ul", "py", "ść", "ta", "le", "gr", "ęb", "us", "ni",
                               "ko", "rz", "cz", "ma", "ol", "eń", "st", "wa", "zy", "bi"};
constexpr int kLiczbaSlow = 3000;
constexpr int kSlowZSzukanym = 2;

// std::mt19937 gives the same sequence on every platform; the distributions of <random> do
// not, so the few needed are written here.
class Los {
public:
    explicit Los(quint32 ziarno) : m_silnik(ziarno) {}
    int Do(int n) { return static_cast<int>(m_silnik() % static_cast<quint32>(n)); }
    int Od(int od, int doWlacznie) { return od + Do(doWlacznie - od + 1); }
    bool Szansa(int procent) { return Do(100) < procent; }
    QString Hex(int cyfr) {
        static const char kCyfry[] = "0123456789abcdef";
        QString wynik(cyfr, u'0');
        for (QChar& c : wynik)
            c = QLatin1Char(kCyfry[Do(16)]);
        return wynik;
    }

private:
    std::mt19937 m_silnik;
};

class Generator {
public:
    explicit Generator(const ParametryKatalogu& p) : m_p(p), m_los(p.Ziarno) {
        for (int i = 0; i < kLiczbaSlow; ++i) {
            QString slowo;
            const int sylab = m_los.Od(2, 4);
            for (int s = 0; s < sylab; ++s)
                slowo += QString::fromUtf8(kSylaby[m_los.Do(static_cast<int>(std::size(kSylaby)))]);
            m_slowa.append(slowo);
        }
        for (int i = 0; i < kSlowZSzukanym; ++i)
            m_slowa[m_los.Do(kLiczbaSlow)].insert(1, QStringLiteral("abc"));
    }

    void Zbiory() {
        // The built-in "ALL" got a random identifier when the database was made.
        gBaza->Modul(0)->ModulID = Guid();
        for (int z = 0; z < m_p.LiczbaZbiorow; ++z) {
            const bool znany = z < static_cast<int>(std::size(kZbiory));
            const QString kod = znany ? QString::fromLatin1(kZbiory[z][0])
                                      : QStringLiteral("Z%1").arg(z + 1, 3, 10, QLatin1Char('0'));
            const QString nazwa = znany ? QString::fromUtf8(kZbiory[z][1]) : kod;
            const QString pojedyncza = znany ? QString::fromUtf8(kZbiory[z][2]) : kod;
            auto modul = std::make_unique<KWModulItem>(nazwa, pojedyncza, kod);
            modul->ModulID = Guid();
            modul->DodajAtrybutySystemowe(true);
            for (int a = 0; a < m_p.AtrybutowNaZbior; ++a) {
                const QString typ = QLatin1String(kTypy[a % std::size(kTypy)]);
                auto opis = std::make_unique<TOpisAtr>(
                    -1, QStringLiteral("Pole %1 (%2)").arg(a + 1).arg(typ), m_los.Od(8, 15) * 10);
                opis->Type = typ;
                opis->DomyslneWyrownanie();
                opis->OnList = a < 5 ? 1 : 0;
                if (opis->CzyLR())
                    opis->Precision = m_los.Do(3);
                if (a >= 20)
                    opis->Group = QStringLiteral("Szczegóły");
                modul->DodajAtrybut(std::move(opis));
            }
            m_kody.append(kod);
            gBaza->DodajModul(std::move(modul));
        }
    }

    void Obiekty() {
        TObiektyPX& lista = *gBaza->Obiekty;
        lista.Lista.Rezerwuj(m_p.LiczbaObiektow);
        for (int i = 0; i < m_p.LiczbaObiektow; ++i) {
            auto obiekt = std::make_unique<TObiektPX>(&lista);
            obiekt->UstawNumer(lista.NastepnyNumer(), true);
            obiekt->KOD = m_kody.at(m_los.Do(static_cast<int>(m_kody.size())));
            obiekt->ObjectID = Guid();
            Wartosci(*obiekt);
            Pliki(*obiekt);
            obiekt->BudujIndeks();
            obiekt->PrzeliczKwoty();
            lista.Dodaj(std::move(obiekt));
        }
        lista.UstawZmodyfikowany(false);
    }

private:
    QString Guid() {
        const QString h = m_los.Hex(32).toUpper();
        return h.mid(0, 8) + u'-' + h.mid(8, 4) + u'-' + h.mid(12, 4) + u'-' + h.mid(16, 4) + u'-' +
               h.mid(20, 12);
    }

    QString Slowa(int od, int doWlacznie, const QString& separator = QStringLiteral(" ")) {
        QStringList slowa;
        const int liczba = m_los.Od(od, doWlacznie);
        for (int i = 0; i < liczba; ++i)
            slowa.append(m_slowa.at(m_los.Do(static_cast<int>(m_slowa.size()))));
        if (!slowa.isEmpty() && m_los.Szansa(50))
            slowa[0][0] = slowa[0][0].toUpper();
        return slowa.join(separator);
    }

    QString Memo() {
        QString tekst = Slowa(5, 15);
        if (m_los.Szansa(30))
            tekst += QStringLiteral("\r\n") + Slowa(3, 8);
        return tekst;
    }

    QString Data(int odRoku, int doRoku) {
        const int rok = m_los.Od(odRoku, doRoku);
        const int rodzaj = m_los.Do(10);
        if (rodzaj == 0)
            return QString::number(rok);
        const QString miesiac = QStringLiteral("%1").arg(m_los.Od(1, 12), 2, 10, QLatin1Char('0'));
        if (rodzaj == 1)
            return miesiac + u'-' + QString::number(rok);
        return QStringLiteral("%1").arg(m_los.Od(1, 28), 2, 10, QLatin1Char('0')) + u'-' + miesiac +
               u'-' + QString::number(rok);
    }

    QString Kwota() {
        return QString::number(m_los.Do(5000)) + u',' +
               QStringLiteral("%1").arg(m_los.Do(100), 2, 10, QLatin1Char('0'));
    }
    int Waluta() { return m_los.Szansa(60) ? 0 : m_los.Od(1, 5); }

    void Wartosci(TObiektPX& obiekt) {
        obiekt.UstawWartosc(1, Slowa(2, 4), false);
        if (m_los.Szansa(60))
            obiekt.UstawWartosc(4, Slowa(2, 4, QStringLiteral(", ")), false);
        if (m_los.Szansa(30))
            obiekt.UstawWartosc(3, Memo(), false);
        obiekt.UstawWartosc(10, Data(2000, 2024), false);
        if (m_los.Szansa(50))
            obiekt.UstawWartosc(11, Data(2010, 2024), false);
        obiekt.UstawWartosc(5, QString::number(m_los.Od(1, 5)), false);
        obiekt.UstawWartosc(31, Kwota(), false, Waluta());
        if (m_los.Szansa(50))
            obiekt.UstawWartosc(21, Kwota(), false, Waluta());
        if (m_los.Szansa(20))
            obiekt.UstawWartosc(12, QStringLiteral("Y"), false);
        if (m_los.Szansa(50))
            obiekt.UstawWartosc(13, QString::number(m_los.Od(1, 5)), false);

        const KWModulItem* modul = gBaza->ZnajdzModul(obiekt.KOD);
        for (const TOpisAtr* opis : modul->Atrybuty) {
            if (opis->Common || !m_los.Szansa(53))
                continue;
            QString tekst;
            int waluta = 0;
            if (opis->CzyTEXT())
                tekst = Slowa(1, 3);
            else if (opis->CzyMEMO())
                tekst = Memo();
            else if (opis->CzyLN())
                tekst = QString::number(m_los.Do(100000));
            else if (opis->CzyLR())
                tekst = QString::number(m_los.Do(100000)) + u',' + QString::number(m_los.Do(1000));
            else if (opis->CzyTN())
                tekst = m_los.Szansa(50) ? QStringLiteral("Y") : QStringLiteral("N");
            else if (opis->CzyPRICE()) {
                tekst = Kwota();
                waluta = Waluta();
            } else if (opis->CzyDATE())
                tekst = Data(1900, 2024);
            obiekt.UstawWartosc(opis->ID, tekst, false, waluta);
        }
    }

    void Pliki(TObiektPX& obiekt) {
        const int liczba = m_los.Od(1, 3);
        for (int i = 0; i < liczba; ++i) {
            const bool zdjecie = m_los.Szansa(70);
            TPlikM plik;
            plik.Skrot = m_los.Hex(64);
            plik.Sciezka = u'#' + plik.Skrot.left(16) +
                           (zdjecie ? QStringLiteral(".jpg") : QStringLiteral(".pdf"));
            plik.Nazwa = Slowa(1, 2);
            plik.Wydruk = m_los.Szansa(50) ? QStringLiteral("1") : QString();
            (zdjecie ? obiekt.Zdjecia : obiekt.Dokumenty).push_back(std::move(plik));
        }
    }

    ParametryKatalogu m_p;
    Los m_los;
    QStringList m_slowa;
    QStringList m_kody;
};

} // namespace

void GenerujKatalog(const ParametryKatalogu& parametry) {
    ResetujZmienneGlobalne();
    gSeparator = QStringLiteral(",");
    gWaluta = QStringLiteral("PLN");
    gWalutaUSD = QStringLiteral("4,05");
    gWalutaEUR = QStringLiteral("4,35");
    gWalutaGBP = QStringLiteral("5,10");
    gWalutaCHF = QStringLiteral("4,55");
    gWalutaJPY = QStringLiteral("0,027");

    Generator generator(parametry);
    generator.Zbiory();
    generator.Obiekty();
    gBaza->PrzeliczObiektyZbiorow();
    gBaza->KodZbioru = QStringLiteral("ALL");
}

QByteArray SkrotKatalogu() {
    QCryptographicHash skrot(QCryptographicHash::Sha256);
    const auto dodaj = [&skrot](const QString& tekst) {
        skrot.addData(tekst.toUtf8());
        skrot.addData(QByteArrayView("\x1f", 1));
    };
    for (const KWModulItem* modul : gBaza->Moduly) {
        dodaj(modul->Code + u'|' + modul->Name + u'|' + modul->ModulID);
        for (const TOpisAtr* opis : modul->Atrybuty)
            dodaj(QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(opis->ID)
                      .arg(opis->Name, opis->Type)
                      .arg(opis->Width)
                      .arg(opis->OnList));
    }
    for (const TObiektPX* obiekt : gBaza->Obiekty->Lista) {
        dodaj(QStringLiteral("%1|%2|%3").arg(obiekt->ID).arg(obiekt->KOD, obiekt->ObjectID));
        for (const TDaneAtr* wartosc : obiekt->Wartosci)
            dodaj(QStringLiteral("%1|%2|").arg(wartosc->NumerAtrybutu).arg(wartosc->IndeksWaluty) +
                  wartosc->Tekst);
        for (const auto* pliki : {&obiekt->Zdjecia, &obiekt->Dokumenty})
            for (const TPlikM& plik : *pliki)
                dodaj(plik.Sciezka + u'|' + plik.Nazwa + u'|' + plik.Wydruk + u'|' + plik.Skrot);
        dodaj(obiekt->IndeksPelnotekstowy);
    }
    return skrot.result().toHex();
}
