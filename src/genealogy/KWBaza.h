#pragma once

#include "genealogy/KWData.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <unordered_map>

class Gedcom;

// The largest genealogy file taken, XML or GEDCOM: a tree of a million people stays well below;
// the text of a GEDCOM is held several times over while it is taken apart.
constexpr qint64 kNajwiekszyPlikGenealogii = qint64{512} << 20;
class DokumentXML;
struct Multimedia;

// The in-memory database of one genealogy file, read-only. Records refer to each other by
// identifiers (-1: none), never by pointer.

struct KW_PersonAtrValue {
    QString Nazwa;
    QString Wartosc;
};

class KW_Osoba {
public:
    int ID = -1;
    QString IdTekst;
    QString Imiona;
    QString Nazwisko;
    QString Rodowe;
    KWData DataUr;
    QString MiejsceUr;
    int Zmarla = 0;
    KWData DataZg;
    QString MiejsceZg;
    QString MiejscePochowku;
    QString Identyfikator;
    int Plec = 0;
    int IdZdjecieDomyslne = -1;
    QList<KW_PersonAtrValue> Atrybuty;
    QList<KW_PersonAtrValue> AtrybutyWlasne;
    QList<int> Rodziny;
    QList<int> Zdjecia;

    void DodajAtrybut(const QString& nazwa, const QString& wartosc);
    void DodajAtrybutNazwany(const QString& nazwa, const QString& wartosc);
    bool CzyKobieta() const { return Plec == 0; }
    bool CzyMezczyzna() const { return Plec == 1; }
};

struct KW_Rodzina {
    int ID = -1;
    int Maz = -1;
    int Zona = -1;
    KWData SK_D;
    QString SK_P;
    QString SK_N;
    int TYPE_F = 0;
    int IdZdjecieDom = -1;
    int END = 0;
    KWData END_D;
    QString END_P;
    QList<int> Dzieci;
    QList<int> Zdjecia;
};

struct KW_Miltimedia {
    int ID = -1;
    QString Plik;
};

struct KW_Miejsce {
    QString MSC;
    QString NAZ;
};

struct KW_KartaG {
    int Numer = 0;
    QString Dotyczy;
    QString CmNazwa;
    QString CmAdres;
    QString CmKwatera;
};

class KW_Baza {
public:
    KW_Baza();
    // A large tree's records are freed on the freeing thread (ZwalnianieWTle.h).
    ~KW_Baza();
    KW_Baza(const KW_Baza&) = default;
    KW_Baza(KW_Baza&&) = default;
    KW_Baza& operator=(const KW_Baza&) = default;
    KW_Baza& operator=(KW_Baza&&) = default;

    QString Plik;
    bool CzytajImieDrugie = false;
    bool CzytajMiejsca = false;
    bool CzytajKartyG = false;
    QStringList NazwyAtrybutow;
    QString Blad;
    QList<KW_Rodzina> Rodziny;
    QList<KW_Osoba> Osoby;
    QList<KW_Miltimedia> Zdjecia;
    QList<KW_Miejsce> Miejsca;
    QList<KW_KartaG> KartyG;
    QString Pole1, Pole2, Pole3, Pole4;
    int LicznikId = 0;
    QString PlikZadany;
    QString FolderZdjec;
    bool PobieranieZgoda = false;
    bool PobieranieDozwolone = true;

    void WyczyscBaze();
    int LiczbaOsob() const { return static_cast<int>(Osoby.size()); }
    const KW_Osoba& Osoba(int pozycja) const { return Osoby.at(pozycja); }
    int LiczbaZdjec() const { return static_cast<int>(Zdjecia.size()); }
    const KW_Miltimedia& Zdjecie(int pozycja) const { return Zdjecia.at(pozycja); }
    const KW_Miltimedia* ZnajdzZdjecie(int id) const;
    KW_Miltimedia* ZnajdzZdjecie(int id);
    void DodajZdjecie(int id, const QString& plik);
    QString NazwaMiejsca(const QString& tekst) const;
    void DodajOsobe(const KW_Osoba& osoba);
    void DodajOsobe(KW_Osoba&& osoba);
    void DodajRodzine(const KW_Rodzina& rodzina);
    void DodajRodzine(KW_Rodzina&& rodzina);
    void DodajMiejsce(const QString& msc, const QString& naz);
    void DodajKarteG(const QString& dotyczy, const QString& nazwa, const QString& adres,
                     const QString& kwatera);

    // Loads a genealogy file, choosing the reader by the extension (".ged" in any letter case:
    // GEDCOM, else the genealogy program's XML). True when the database holds the file, also
    // when it already did. False, with the reason in Blad, when it could not be read; a file that
    // stopped at a malformed number keeps the records read before it.
    bool WczytajBaze(DokumentXML& dokument, const QString& sciezka, bool czytajZdjecia,
                     const QString& folderZdjec);
    bool WczytajPlikXml(DokumentXML& dokument, const QString& sciezka, bool czytajZdjecia);

    // The picture file of an identifier, "" when no record has it. A web picture comes from the
    // cache folder (FolderZdjec), fetched there once the user agreed, when downloading is
    // allowed; otherwise its address comes back.
    QString PlikZdjecia(int id, bool pobieranie);
    QString PobierzZdjecie(const QString& sciezka, bool pobieranie);
    // 100: "Tak", 101: "Nie", anything else: the question was closed.
    int PytajOPobranie(const QString& adres);
    // Resolves the "[#]" marker against the folder of PlikZadany.
    QString SciezkaMultimediow(const QString& sciezka) const;

    // Makes the key and direction the current order and sorts Osoby by it (ties keep their
    // order).
    void SortujListeOsob(int klucz, bool rosnaco);

    // Fills the database from a GEDCOM file through the program's one reader. False, with the
    // reason in Blad, when the file cannot be read; faults inside the file are reported by the
    // reader and the records it could make are kept.
    bool WczytajBazeZGedcom(const QString& sciezka);
    int KonwertujOsobeGedcom(int pozycja);
    int NowyId() { return ++LicznikId; }
    int IdOsobyGedcom(const QString& idTekst) const;
    KW_Osoba* ZnajdzOsobe(int id, const QString& idTekst);

private:
    void KonwertujRodzineGedcom(int pozycja);
    void DodajMedia(const QList<Multimedia>& media, int& domyslne, QList<int>& zdjecia);
    qsizetype PozycjaOsoby(int id, const QString& idTekst) const;

    // Lookups of the conversion, first occurrence kept. Positions are checked on use, so that a
    // reordered person list only costs a search.
    std::unordered_map<int, qsizetype> m_pozycjePoId;
    std::unordered_map<QString, qsizetype> m_pozycjePoTekscie;
    std::unordered_map<QString, int> m_idPoOdsylaczu;
    std::unordered_map<int, qsizetype> m_pozycjeZdjec;
    std::unordered_map<QString, QString> m_miejscaPoNazwie;
};

// The program's one genealogy database and one GEDCOM reader, with the maiden-name prefix and
// the language of the name texts.
extern std::unique_ptr<KW_Baza> gBazaKW;
extern std::unique_ptr<Gedcom> gGedcom;
extern const QString PrefiksRodowego;
extern const QString JezykNazw;

// A fresh database, a fresh reader and the initial date settings (tests start from these).
void ResetujGenealogie();
