/*
 * Keeps the genealogy database's record lists in step with the hash indexes over them, and holds
 * the program's one database and one GEDCOM reader. Adding a person, picture or place appends a
 * record and enters its key; an index keeps the first entry for a key, while the list keeps
 * repeated records too. Persons and pictures are indexed by position, which stays right while a
 * list grows but not when it is reordered. WyczyscBaze empties lists and indexes together, and the
 * destructor goes through it.
 */
#include "genealogy/KWBaza.h"

#include "genealogy/Gedcom.h"
#include "genealogy/ListaOsob.h"
#include "genealogy/TekstyGenealogii.h"
#include "genealogy/ZwalnianieWTle.h"

#include <tuple>

std::unique_ptr<KW_Baza> gBazaKW = std::make_unique<KW_Baza>();
std::unique_ptr<Gedcom> gGedcom = std::make_unique<Gedcom>();
const QString PrefiksRodowego = QStringLiteral("z d. ");
const QString JezykNazw = QStringLiteral("PL");

void ResetujGenealogie() {
    // The new database is built before the old one is destroyed; pointers into the old one's
    // records end here.
    gBazaKW = std::make_unique<KW_Baza>();
    gGedcom = std::make_unique<Gedcom>();
    ResetujUstawieniaDat();
    KluczSortowaniaOsob = -1;
    RosnacoSortowanieOsob = true;
}

void KW_Osoba::DodajAtrybut(const QString& nazwa, const QString& wartosc) {
    if (!wartosc.isEmpty())
        AtrybutyWlasne.append({nazwa, wartosc});
}

void KW_Osoba::DodajAtrybutNazwany(const QString& nazwa, const QString& wartosc) {
    if (wartosc.isEmpty())
        return;
    // The size first: the comparison of two texts is a library call, and this one runs for
    // every named attribute of every person.
    if (nazwa.size() == 11 && nazwa == u"Dataimienin" && wartosc.trimmed() == u"-")
        return;
    // The value is stored untrimmed: trimming served only the test above, so " - " is dropped for
    // Dataimienin but kept under another name.
    Atrybuty.append({nazwa, wartosc});
}

KW_Baza::KW_Baza() {
    // The order matters: the XML reader sorts a person's named attributes by their position in
    // this list, so Email precedes RelC whatever the file's order.
    NazwyAtrybutow = {"Email",
                      "RelC",
                      "Dataimienin",
                      "GrupaKrwi",
                      "ID",
                      "Identyfikator",
                      "Miejscowosc",
                      "Nar",
                      "Notatki",
                      "OpisWidok",
                      "Pole1",
                      "Pole2",
                      "Pole3",
                      "Pole4",
                      "Nick",
                      "Przyczynazgonu",
                      "Sufiks",
                      "Obecnystatus",
                      "WWW",
                      "Telefon",
                      "Tytul",
                      "Wyksztalcenie",
                      "Rel",
                      "Zainteresowania",
                      "Zawodwykonywany",
                      "Zawodwyuczony",
                      "AtrValue1",
                      "AtrValue2",
                      "AtrValue3",
                      "AtrValue4",
                      "AtrName1",
                      "AtrName2",
                      "AtrName3",
                      "AtrName4"};
}

KW_Baza::~KW_Baza() {
    WyczyscBaze();
}

void KW_Baza::WyczyscBaze() {
    // Tens of thousands of records, each with its texts and lists, take milliseconds to free,
    // which the next load or the program's work need not wait for. A small tree is freed here.
    constexpr qsizetype kRekordowWTle = 2048;
    // 1500 persons and 600 families make 2100 records and are handed over; 1500 and 500 make 2000
    // and are freed by the clears below.
    if (Osoby.size() + Rodziny.size() >= kRekordowWTle)
        ZwolnijWTle(std::tuple(std::move(Osoby), std::move(Rodziny), std::move(Zdjecia),
                               std::move(Miejsca)));
    // These run in both cases, so moved-from lists end up empty as well. The indexes must go with
    // the lists, since old positions would point at the next load's records.
    Rodziny.clear();
    Osoby.clear();
    Zdjecia.clear();
    Miejsca.clear();
    KartyG.clear();
    m_pozycjePoId.clear();
    m_pozycjePoTekscie.clear();
    m_idPoOdsylaczu.clear();
    m_pozycjeZdjec.clear();
    m_miejscaPoNazwie.clear();
}

const KW_Miltimedia* KW_Baza::ZnajdzZdjecie(int id) const {
    if (id == -1)
        return nullptr;
    const auto i = m_pozycjeZdjec.find(id);
    return i != m_pozycjeZdjec.end() ? &Zdjecia.at(i->second) : nullptr;
}

// The pointer leads into Zdjecia and may dangle once a picture is added.
KW_Miltimedia* KW_Baza::ZnajdzZdjecie(int id) {
    if (id == -1)
        return nullptr;
    const auto i = m_pozycjeZdjec.find(id);
    return i != m_pozycjeZdjec.end() ? &Zdjecia[i->second] : nullptr;
}

void KW_Baza::DodajZdjecie(int id, const QString& plik) {
    // The size before the append is the new record's position. If number 7 is added at positions 0
    // and 1, the index keeps 0 and ZnajdzZdjecie returns that record.
    m_pozycjeZdjec.emplace(id, Zdjecia.size());
    Zdjecia.append({id, plik});
}

QString KW_Baza::NazwaMiejsca(const QString& tekst) const {
    if (CzytajMiejsca)
        if (const auto naz = m_miejscaPoNazwie.find(tekst); naz != m_miejscaPoNazwie.end())
            return naz->second;
    return tekst;
}

void KW_Baza::DodajOsobe(const KW_Osoba& osoba) {
    DodajOsobe(KW_Osoba(osoba));
}

void KW_Baza::DodajOsobe(KW_Osoba&& osoba) {
    // Both keys are indexed before the move below empties the record's texts, and before the
    // append changes the size that serves as its position.
    m_pozycjePoId.emplace(osoba.ID, Osoby.size());
    if (!osoba.IdTekst.isEmpty())
        m_pozycjePoTekscie.emplace(osoba.IdTekst, Osoby.size());
    Osoby.append(std::move(osoba));
}

void KW_Baza::DodajRodzine(const KW_Rodzina& rodzina) {
    Rodziny.append(rodzina);
}

void KW_Baza::DodajRodzine(KW_Rodzina&& rodzina) {
    Rodziny.append(std::move(rodzina));
}

void KW_Baza::DodajMiejsce(const QString& msc, const QString& naz) {
    m_miejscaPoNazwie.emplace(naz, msc);
    Miejsca.append({msc, naz});
}

void KW_Baza::DodajKarteG(const QString& dotyczy, const QString& nazwa, const QString& adres,
                          const QString& kwatera) {
    KW_KartaG karta;
    // A comma on both sides sets off each number: "1,12" becomes ",1,12,", in which ",12," occurs
    // but ",2," does not. An empty list stays empty.
    karta.Dotyczy = dotyczy.isEmpty() ? dotyczy : u',' + dotyczy + u',';
    karta.CmNazwa = nazwa;
    karta.CmAdres = adres;
    karta.CmKwatera = kwatera;
    KartyG.append(karta);
}
