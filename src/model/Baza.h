#pragma once

#include "model/DMModule.h"
#include "model/ListaWlasna.h"
#include "model/ModulItem.h"
#include "model/Obiekty.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

// One tree grouping of a collection type: up to two attributes whose values group its entries.
struct GroupItem {
    QString Modul; // code of the collection type
    int Atr_1 = -1;
    int Atr_2 = -1;
};

// The database: its collection types (the built-in "ALL" always first), the tree groupings and
// the entry list. One instance, gBaza, lives for the whole run.
class SesjaPlikow;

class KWBaza {
public:
    KWBaza();
    KWBaza(const KWBaza&) = delete;
    KWBaza& operator=(const KWBaza&) = delete;

    void UstawPlik(const QString& plik) { Plik = plik; }
    // Reads the database file (or merges another one into this database) through the data
    // module. A load that left something out, or stopped early, leaves the database in the
    // "loaded incompletely" state with the report of what is missing; a load that reads its
    // file whole ends that state.
    bool Wczytaj(const QString& plik, bool scalanie);
    // Writes the database to `Plik`; the modified mark is cleared only when the file was written.
    // In the "loaded incompletely" state every file read only in part since the last save is
    // first copied, complete, into the archive folder, and nothing is written when a copy fails;
    // so is a file read whole in a reading of its encoding the user chose.
    bool Zapisz();
    bool WczytanaNiekompletnie() const { return m_niekompletna; }
    // The next save keeps this file whole in the archive first, being read only in part or in a
    // reading the user chose: another copy of it beside that one would be the same bytes.
    bool ZachowaPrzedZapisem(const QString& plik) const;
    const RaportWczytania& RaportNiekompletnej() const { return m_raport; }
    // The reading of its encoding the user chose for the file the last load read whole; nullopt
    // when the load was not asked about or read the file only in part.
    std::optional<OdczytKodowania> WybranyOdczyt() const { return m_wybranyOdczyt; }
    // Why the last save failed.
    const QString& BladZapisu() const { return m_bladZapisu; }
    void DopiszGrupowanie(std::unique_ptr<GroupItem> grupa) { Grupowania.Dodaj(std::move(grupa)); }
    // Removes the grouping from the list and deletes it.
    void UsunGrupowanie(const GroupItem* grupa);
    void Wyczysc() { Obiekty->Wyczysc(); }
    bool CzyZmodyfikowana() const { return Obiekty->CzyZmodyfikowany(); }
    void OznaczZmiany() { Obiekty->UstawZmodyfikowany(true); }
    int LiczbaGrupowan() const { return Grupowania.Rozmiar(); }
    GroupItem* Grupowanie(int indeks) const { return Grupowania[indeks]; }
    // Photos and documents of all entries together.
    int LiczbaPlikow() const;

    // Collection types.
    int LiczbaModulow() const { return Moduly.Rozmiar(); }
    KWModulItem* Modul(int indeks) const { return Moduly[indeks]; }
    // The type with exactly this code (letter case counts), or nullptr.
    KWModulItem* ZnajdzModul(const QString& kod) const;
    int IndeksModulu(const QString& kod) const;
    KWModulItem* BiezacyModul() const { return ZnajdzModul(KodZbioru); }
    TOpisAtr* AtrybutZbioru(const QString& kod, int numer) const;
    KWModulItem* DodajModul(std::unique_ptr<KWModulItem> modul);
    // Removes the type at the position with its entries (and, when asked, its column-set file);
    // the caller marks the change.
    // Its tree groupings go with it, so that a type made later under the same code does not
    // inherit them.
    void UsunModul(int indeks, bool usunPlikKolumn);
    // The code for a new type of that name: "c_" and the name made safe for a file name, with
    // "_2" up to "_100" appended when taken; "" when every one of them is taken.
    QString NowyKodZbioru(const QString& nazwa) const;
    void PrzeliczObiektyZbiorow();

    // "Name [direction], ..." of the sort keys of the type shown now.
    QString OpisSortowania() const;

    // The media store: the first record of any entry holding a file with this content (a photo
    // only with the same extension); files of the folder that no record refers to, deleted.
    TPlikM* ZnajdzPlik(const QString& skrot, const QString& rozszerzenie) const;
    // Returns the number of files really deleted; the paths that could not be deleted go to
    // `nieusuniete` when given.
    int UsunNieuzywanePliki(const QString& folder, QStringList* nieusuniete = nullptr);
    // The session of many files taken in at once, while one runs.
    SesjaPlikow* SesjaPlikowBiezaca() const { return m_sesjaPlikow; }

    // A blank between every three digits of a number's whole part.
    static QString GrupujCyfry(const QString& tekst, bool calkowita);

    QString Plik;
    std::unique_ptr<TObiektyPX> Obiekty;
    QString KodZbioru;                     // the collection type shown now
    QString GUID;                          // in braces
    std::array<QString, 2> NazwyKierunkow; // ascending, descending
    ListaWlasna<KWModulItem> Moduly;
    ListaWlasna<GroupItem> Grupowania;
    QString Tytul; // the program's title in the running edition

private:
    // A file read since the last save and kept, as it was, before it.
    struct PlikDoZachowania {
        QString sciezka;
        bool niekompletny; // read only in part; else read whole in a reading the user chose
    };
    bool zachowajPelnyPlik(const PlikDoZachowania& zachowywany);

    friend class SesjaPlikow;
    class SesjaPlikow* m_sesjaPlikow = nullptr;
    bool m_niekompletna = false;
    QList<PlikDoZachowania> m_plikiDoZachowania;
    RaportWczytania m_raport;
    std::optional<OdczytKodowania> m_wybranyOdczyt;
    QString m_bladZapisu;

    IndeksPola<KWModulItem, QString, &KWModulItem::Code> m_poKodzie;
};
