/*
 * Keeps named sets of attribute entries in one INI file for each collection type, with every read
 * and write going through the PlikIni object made in the constructor. One section lists the set
 * names and each set has a section named after it, so creating, saving or removing a set changes
 * both inside one Partia. The changing methods end with Zakoncz and, when that fails, with
 * PokazBlad, which tells the user and reloads the file. Callers that save or remove a set pass in
 * the list of names, which is written as given or less the removed name.
 */
#include "model/ZestawyAtrybutow.h"

#include "model/RejestrUstawien.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Lokalizacja.h"
#include "platform/PlikIni.h"

#include <algorithm>

namespace {
const QString kLista = QString::fromLatin1(ZestawyAtrybutow::kSekcjaListy);
const QString kCount = QStringLiteral("Count");

// "Count" as far as the section's keys back it: past its highest numbered key a hand-edited
// count would only read defaults, and 2147483647 of them would never end.
int liczbaWpisow(const PlikIni& plik, const QString& sekcja, const QStringList& przedrostki) {
    // Example: "Count" of 2147483647 with Set_1 to Set_3 gives 3, while "Count" of 2 with keys up
    // to Set_5 gives 2. Without numbered keys the result is at most 0, so the callers' loops do
    // not run.
    int najwyzszy = 0;
    for (const QString& klucz : plik.Klucze(sekcja)) {
        for (const QString& przedrostek : przedrostki) {
            if (!klucz.startsWith(przedrostek, Qt::CaseInsensitive))
                continue;
            bool liczba = false;
            // The rest of the key must be a whole number: "Set_12" counts as 12, "Set_x" is passed
            // over.
            const int n = klucz.mid(przedrostek.size()).toInt(&liczba);
            if (liczba && n > najwyzszy)
                najwyzszy = n;
        }
    }
    return std::min(plik.CzytajLiczbe(sekcja, kCount, 0), najwyzszy);
}
} // namespace

// The path is worked out here once, so gFolderUstawienia must be set before the object is made.
ZestawyAtrybutow::ZestawyAtrybutow(const QString& kod)
    : m_plik(std::make_unique<PlikIni>(PlikUstawienZbioru(kod, QStringLiteral(".set")))) {}

// Defined here, where PlikIni is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
ZestawyAtrybutow::~ZestawyAtrybutow() = default;

const QString& ZestawyAtrybutow::Sciezka() const {
    return m_plik->Sciezka();
}

QStringList ZestawyAtrybutow::NazwyZestawow() const {
    QStringList nazwy;
    const int liczba = liczbaWpisow(*m_plik, kLista, {QStringLiteral("Set_")});
    for (int i = 1; i <= liczba; ++i) {
        // A gap in the numbering is skipped: with Set_1 and Set_3 filled and "Count" 3, two names
        // come back, so a position in the result need not match the key's number.
        const QString nazwa = m_plik->CzytajTekst(kLista, QStringLiteral("Set_%1").arg(i));
        if (!nazwa.isEmpty())
            nazwy << nazwa;
    }
    return nazwy;
}

bool ZestawyAtrybutow::MaSekcje(const QString& nazwa) const {
    return m_plik->IstniejeSekcja(nazwa);
}

QList<WpisZestawuAtrybutow> ZestawyAtrybutow::Wpisy(const QString& nazwa) const {
    QList<WpisZestawuAtrybutow> wpisy;
    // All three prefixes count, so an entry with only Width_4 is still reached when "Count" is 4.
    // Gaps stay in the list as entries with default values, unlike in NazwyZestawow.
    const int liczba =
        liczbaWpisow(*m_plik, nazwa,
                     {QStringLiteral("Name_"), QStringLiteral("Width_"), QStringLiteral("Code_")});
    for (int j = 1; j <= liczba; ++j) {
        WpisZestawuAtrybutow wpis;
        wpis.Nazwa = m_plik->CzytajTekst(nazwa, QStringLiteral("Name_%1").arg(j));
        wpis.Szerokosc =
            m_plik->CzytajTekst(nazwa, QStringLiteral("Width_%1").arg(j), QStringLiteral("100"));
        wpis.Kod = m_plik->CzytajTekst(nazwa, QStringLiteral("Code_%1").arg(j));
        wpisy << wpis;
    }
    return wpisy;
}

// Runs inside the caller's Partia. Keys past the new count are not erased: going from three names
// to two leaves Set_3 behind, hidden by "Count" 2.
void ZestawyAtrybutow::ZapiszNazwy(const QStringList& nazwy) {
    m_plik->ZapiszLiczbe(kLista, kCount, int(nazwy.size()));
    for (qsizetype i = 0; i < nazwy.size(); ++i)
        m_plik->ZapiszTekst(kLista, QStringLiteral("Set_%1").arg(i + 1), nazwy[i]);
}

// Returns false in every case, so that a caller can end with "Zakoncz() || PokazBlad()" and pass
// the failure on.
bool ZestawyAtrybutow::PokazBlad() {
    interakcja().PokazBlad(QStringLiteral("Zestawy atrybutów"),
                           QStringLiteral("Nie udało się zapisać zestawów atrybutów w pliku "
                                          "„%1”.\n%2")
                               .arg(m_plik->Sciezka(), m_plik->OstatniBlad()));
    // The file is as it was: read it again so that memory says what it holds.
    m_plik->Wczytaj();
    return false;
}

// The name is not added to the list here: nazwy must already contain it, or the section is written
// without being listed.
bool ZestawyAtrybutow::ZapiszZestaw(const QString& nazwa, const QList<WpisZestawuAtrybutow>& wpisy,
                                    const QStringList& nazwy) {
    PlikIni::Partia partia(*m_plik);
    m_plik->ZapiszLiczbe(nazwa, kCount, int(wpisy.size()));
    for (qsizetype j = 0; j < wpisy.size(); ++j) {
        const WpisZestawuAtrybutow& wpis = wpisy[j];
        m_plik->ZapiszTekst(nazwa, QStringLiteral("Name_%1").arg(j + 1), wpis.Nazwa);
        m_plik->ZapiszTekst(nazwa, QStringLiteral("Width_%1").arg(j + 1), wpis.Szerokosc);
        m_plik->ZapiszTekst(nazwa, QStringLiteral("Code_%1").arg(j + 1), wpis.Kod);
    }
    ZapiszNazwy(nazwy);
    return partia.Zakoncz() || PokazBlad();
}

bool ZestawyAtrybutow::UtworzZestaw(const QString& nazwa) {
    if (m_plik->IstniejeSekcja(nazwa))
        return true;
    PlikIni::Partia partia(*m_plik);
    // The zero count gives the empty set a section, which is what a later call, MaSekcje and
    // UsunZestaw look for.
    m_plik->ZapiszLiczbe(nazwa, kCount, 0);
    // Appends without rewriting the list: a count of 3 becomes 4 and the name goes to Set_4.
    const int n = m_plik->CzytajLiczbe(kLista, kCount, 0) + 1;
    m_plik->ZapiszLiczbe(kLista, kCount, n);
    m_plik->ZapiszTekst(kLista, QStringLiteral("Set_%1").arg(n), nazwa);
    return partia.Zakoncz() || PokazBlad();
}

bool ZestawyAtrybutow::UsunZestaw(const QString& nazwa, const QStringList& nazwy) {
    if (!m_plik->IstniejeSekcja(nazwa))
        return true;
    QStringList pozostale;
    // Compared without regard to case, so removing "abc" also drops "Abc"; the names left are
    // renumbered from 1 by ZapiszNazwy.
    for (const QString& n : nazwy)
        if (!RowneBezWielkosciLiter(n, nazwa))
            pozostale << n;
    PlikIni::Partia partia(*m_plik);
    m_plik->UsunSekcje(nazwa);
    ZapiszNazwy(pozostale);
    return partia.Zakoncz() || PokazBlad();
}

bool ZestawyAtrybutow::PoprawnaNazwa(const QString& nazwa) {
    // A name that cleaning would alter is refused rather than changed, so the section and the
    // listed name stay identical.
    return !nazwa.isEmpty() && BezpiecznaNazwaSekcji(nazwa) == nazwa &&
           !RowneBezWielkosciLiter(nazwa, kLista);
}

QString ZestawyAtrybutow::KomunikatNazwy(const QString& nazwa) {
    return QStringLiteral("Nie można utworzyć zestawu o nazwie „%1”. Nazwa nie może być pusta, "
                          "zawierać znaku „]” ani końca wiersza, zaczynać się od „;” ani „[” i "
                          "nie może brzmieć „Dataset”.")
        .arg(nazwa);
}
