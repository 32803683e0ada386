/*
 * Loads and stores the column sets of a collection type in its INI file, and keeps in memory each
 * type's current set name and its map of list columns to attributes. Wczytaj fills Kolumny and
 * Zapisz writes whatever Kolumny holds at that moment, so loading one type replaces columns of
 * another that were not saved. The in-memory state is created on demand by ZestawZbioru and
 * outlives both calls. Loading a set does not fill the column map: that is done separately through
 * UstawAtrybutKolumny.
 */
#include "model/Kolumny.h"

#include "model/Baza.h"
#include "model/RejestrUstawien.h"
#include "model/Zmienneglobalne.h"
#include "platform/Lokalizacja.h"
#include "platform/PlikIni.h"

#include <algorithm>

KW_ColumnsSettings gKolumny;

namespace {

const QString kSekcjaDomyslna = QStringLiteral("Default");
const QString kKluczNazwy = QStringLiteral("SetName");
const QString kZestawWbudowany = QStringLiteral("*");

QString PlikKolumn(const QString& kod) {
    return PlikUstawienZbioru(kod, QStringLiteral(".columns"));
}

// Decimal, an optional sign, blanks around allowed; nothing else passes for a number.
bool LiczbaCalkowita(const QString& tekst, int& wynik) {
    bool ok = false;
    const int liczba = tekst.trimmed().toInt(&ok, 10);
    // On failure `wynik` keeps the value the caller gave it.
    if (ok)
        wynik = liczba;
    return ok;
}

} // namespace

KWColumnItem KWColumnItemList::Element(int pozycja) const {
    if (pozycja < 0 || pozycja >= m_kolumny.size())
        return {};
    return m_kolumny.at(pozycja);
}

void KWColumnItemList::Dodaj(const QString& naglowek, int atrybut, int szerokosc) {
    m_kolumny.append(KWColumnItem{atrybut, naglowek, szerokosc});
}

bool KW_ColumnsSettings::Wczytaj(const QString& kod, const QString& nazwa, bool domyslny) {
    const PlikIni plik(PlikKolumn(kod));
    // A file that cannot be read gives the default columns, and the user hears why.
    m_blad = plik.OstatniBlad();

    Kolumny.Wyczysc();
    QString zestaw = nazwa;
    if (domyslny) {
        zestaw = plik.CzytajTekst(kSekcjaDomyslna, kKluczNazwy, kZestawWbudowany);
        UstawZestaw(kod, zestaw);
    }
    // A set the file lacks falls back to "*" even without `domyslny`, and the current set changes
    // with it. A set that is found with `domyslny` false leaves the current set's name alone.
    if (!plik.IstniejeSekcja(zestaw)) {
        zestaw = kZestawWbudowany;
        UstawZestaw(kod, zestaw);
    }

    Kolumny.Dodaj(QStringLiteral("LP"), -1, 50);
    const QList<QPair<QString, QString>> klucze = plik.WartosciSekcji(zestaw);
    // A section that exists but has no keys also gets the type's OnList attributes, whatever its
    // name.
    if (klucze.isEmpty()) {
        // Without a database, or with a code it does not know, the list is left with "LP" alone,
        // and this is not an error.
        if (const KWModulItem* modul = gBaza ? gBaza->ZnajdzModul(kod) : nullptr)
            for (const TOpisAtr* opis : modul->Atrybuty)
                if (opis->OnList != 0 && Kolumny.Liczba() < MaksKolumn)
                    Kolumny.Dodaj(opis->Name, opis->ID, opis->Width);
        // A read error noted at the start is still in m_blad here, so the result can be false
        // although the default columns are in place.
        return m_blad.isEmpty();
    }

    for (const auto& [klucz, wartosc] : klucze) {
        // Tested before the key is parsed: a damaged key past the limit does not make the load
        // fail.
        if (Kolumny.Liczba() >= MaksKolumn)
            break;
        int atrybut = -1;
        if (!LiczbaCalkowita(klucz, atrybut)) {
            m_blad = QStringLiteral("Zestaw kolumn „%1” w pliku „%2” jest uszkodzony: klucz „%3” "
                                    "nie jest numerem atrybutu.")
                         .arg(zestaw, plik.Sciezka(), klucz);
            return false;
        }
        // Only the first comma separates, so a caption may hold commas itself: "120,Tom, część"
        // gives the width 120 and the caption "Tom, część".
        const qsizetype przecinek = wartosc.indexOf(u',');
        int szerokosc = 0;
        if (przecinek < 0 || !LiczbaCalkowita(wartosc.left(przecinek), szerokosc)) {
            m_blad = QStringLiteral("Zestaw kolumn „%1” w pliku „%2” jest uszkodzony: wartość "
                                    "„%3” atrybutu %4 nie zaczyna się od szerokości kolumny "
                                    "i przecinka.")
                         .arg(zestaw, plik.Sciezka(), wartosc, klucz);
            return false;
        }
        QString naglowek = wartosc.mid(przecinek + 1);
        // An empty caption takes both the name and the width from the attribute's definition, so
        // the stored width is dropped as well. With no definition the caption stays empty and the
        // stored width is kept.
        if (naglowek.isEmpty())
            if (const TOpisAtr* opis = gBaza ? gBaza->AtrybutZbioru(kod, atrybut) : nullptr) {
                naglowek = opis->Name;
                szerokosc = opis->Width;
            }
        Kolumny.Dodaj(naglowek, atrybut, szerokosc);
    }
    return m_blad.isEmpty();
}

// "Default" is refused in any letter case because WczytajNazwyZestawow skips that name in the same
// way: such a set would never be listed.
bool KW_ColumnsSettings::PoprawnaNazwaZestawu(const QString& nazwa) {
    // A name that a section header would change (blanks at the ends, a "]", a line break, a
    // leading ";" or "[") would come back from the file as another name, or as none.
    return !nazwa.isEmpty() && BezpiecznaNazwaSekcji(nazwa) == nazwa &&
           !RowneBezWielkosciLiter(nazwa, kSekcjaDomyslna);
}

bool KW_ColumnsSettings::Zapisz(const QString& kod, const QString& nazwa) {
    m_blad.clear();
    if (!PoprawnaNazwaZestawu(nazwa)) {
        m_blad = QStringLiteral("Nie można zapisać zestawu kolumn o nazwie „%1”. Nazwa nie może "
                                "być pusta, zaczynać się ani kończyć odstępem, zawierać znaku "
                                "„]” ani końca wiersza, zaczynać się od „;” ani „[” i nie może "
                                "brzmieć „Default”.")
                     .arg(nazwa);
        return false;
    }

    PlikIni plik(PlikKolumn(kod));
    // One write for the whole set: a failure leaves the file as it was, never half a set.
    PlikIni::Partia partia(plik);
    // Removed first, or the keys of columns no longer in the set would stay in the file and return
    // with the next load.
    plik.UsunSekcje(nazwa);
    for (int i = 0; i < Kolumny.Liczba(); ++i) {
        const KWColumnItem kolumna = Kolumny.Element(i);
        // "LP" is not stored, since Wczytaj puts it first itself.
        if (kolumna.Atrybut == -1)
            continue;
        // Attribute 12 with the width 80 and the caption "Autor" becomes the key "12" with the
        // value "80,Autor", the form Wczytaj splits at its first comma.
        plik.ZapiszTekst(nazwa, QString::number(kolumna.Atrybut),
                         QString::number(kolumna.Szerokosc) + u',' + kolumna.Naglowek);
    }
    // Part of the same batch as the columns, so the default cannot name a set whose columns failed
    // to be written. The current set held in memory is not changed here.
    plik.ZapiszTekst(kSekcjaDomyslna, kKluczNazwy, nazwa);
    if (partia.Zakoncz())
        return true;
    m_blad = plik.OstatniBlad();
    // Keeps Blad() from being empty after a false result when the file object gives no reason.
    if (m_blad.isEmpty())
        m_blad = QStringLiteral("Nie można zapisać zestawu kolumn „%1” w pliku „%2”.")
                     .arg(nazwa, plik.Sciezka());
    return false;
}

void KW_ColumnsSettings::WczytajNazwyZestawow(const QString& kod) {
    Zestawy.clear();
    const PlikIni plik(PlikKolumn(kod));
    bool jestWbudowany = false;
    for (const QString& nazwa : plik.Sekcje()) {
        if (RowneBezWielkosciLiter(nazwa, kSekcjaDomyslna))
            continue;
        // The file may hold its own "*" section; noting it keeps the name from being listed twice.
        jestWbudowany = jestWbudowany || nazwa == kZestawWbudowany;
        Zestawy.append(nazwa);
    }
    if (!jestWbudowany)
        Zestawy.append(kZestawWbudowany);
    // Stable, so names that differ only in letter case keep their order from the file.
    std::stable_sort(Zestawy.begin(), Zestawy.end(), [](const QString& a, const QString& b) {
        return PorownajBezWielkosciLiter(a, b) < 0;
    });
}

KWZestawItem& KW_ColumnsSettings::ZestawZbioru(const QString& kod) {
    if (KWZestawItem* item = m_poKodzie.value(kod))
        return *item;
    auto nowy = std::make_unique<KWZestawItem>();
    nowy->Kod = kod;
    // The index holds plain pointers into items owned by ZestawyZbiorow. They stay valid when the
    // vector grows, as only the owning pointers move, but removing an item there would leave its
    // index entry dangling.
    KWZestawItem* wynik = nowy.get();
    ZestawyZbiorow.push_back(std::move(nowy));
    m_poKodzie.insert(kod, wynik);
    return *wynik;
}

void KW_ColumnsSettings::UstawAtrybutKolumny(const QString& kod, int kolumna, int atrybut) {
    // Checked before ZestawZbioru is called, so a column out of range does not add a type either.
    if (kolumna < 0 || kolumna >= KWZestawItem::RozmiarMapy)
        return;
    ZestawZbioru(kod).AtrybutyKolumn[static_cast<size_t>(kolumna)] = atrybut;
}

int KW_ColumnsSettings::AtrybutKolumny(const QString& kod, int kolumna) const {
    if (kolumna < 0 || kolumna >= KWZestawItem::RozmiarMapy)
        return -1;
    // Reads the index directly: asking about an unknown type adds nothing, unlike NazwaZestawu.
    const KWZestawItem* item = m_poKodzie.value(kod);
    return item ? item->AtrybutyKolumn[static_cast<size_t>(kolumna)] : -1;
}
