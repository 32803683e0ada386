#include "genealogy/KWBaza.h"

#include "genealogy/Gedcom.h"
#include "genealogy/ListaOsob.h"
#include "genealogy/TekstyGenealogii.h"

std::unique_ptr<KW_Baza> gBazaKW = std::make_unique<KW_Baza>();
std::unique_ptr<Gedcom> gGedcom = std::make_unique<Gedcom>();
const QString PrefiksRodowego = QStringLiteral("z d. ");
const QString JezykNazw = QStringLiteral("PL");

void ResetujGenealogie() {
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
    if (nazwa == u"Dataimienin" && wartosc.trimmed() == u"-")
        return;
    Atrybuty.append({nazwa, wartosc});
}

KW_Baza::KW_Baza() {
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

void KW_Baza::WyczyscBaze() {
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
    const auto i = m_pozycjeZdjec.constFind(id);
    return i == m_pozycjeZdjec.cend() ? nullptr : &Zdjecia.at(*i);
}

KW_Miltimedia* KW_Baza::ZnajdzZdjecie(int id) {
    if (id == -1)
        return nullptr;
    const auto i = m_pozycjeZdjec.constFind(id);
    return i == m_pozycjeZdjec.cend() ? nullptr : &Zdjecia[*i];
}

void KW_Baza::DodajZdjecie(int id, const QString& plik) {
    if (!m_pozycjeZdjec.contains(id))
        m_pozycjeZdjec.insert(id, Zdjecia.size());
    Zdjecia.append({id, plik});
}

QString KW_Baza::NazwaMiejsca(const QString& tekst) const {
    if (CzytajMiejsca)
        if (const auto i = m_miejscaPoNazwie.constFind(tekst); i != m_miejscaPoNazwie.cend())
            return *i;
    return tekst;
}

void KW_Baza::DodajOsobe(const KW_Osoba& osoba) {
    DodajOsobe(KW_Osoba(osoba));
}

void KW_Baza::DodajOsobe(KW_Osoba&& osoba) {
    if (!m_pozycjePoId.contains(osoba.ID))
        m_pozycjePoId.insert(osoba.ID, Osoby.size());
    if (!osoba.IdTekst.isEmpty())
        if (!m_pozycjePoTekscie.contains(osoba.IdTekst))
            m_pozycjePoTekscie.insert(osoba.IdTekst, Osoby.size());
    Osoby.append(std::move(osoba));
}

void KW_Baza::DodajRodzine(const KW_Rodzina& rodzina) {
    Rodziny.append(rodzina);
}

void KW_Baza::DodajRodzine(KW_Rodzina&& rodzina) {
    Rodziny.append(std::move(rodzina));
}

void KW_Baza::DodajMiejsce(const QString& msc, const QString& naz) {
    if (!m_miejscaPoNazwie.contains(naz))
        m_miejscaPoNazwie.insert(naz, msc);
    Miejsca.append({msc, naz});
}

void KW_Baza::DodajKarteG(const QString& dotyczy, const QString& nazwa, const QString& adres,
                          const QString& kwatera) {
    KW_KartaG karta;
    karta.Dotyczy = dotyczy.isEmpty() ? dotyczy : u',' + dotyczy + u',';
    karta.CmNazwa = nazwa;
    karta.CmAdres = adres;
    karta.CmKwatera = kwatera;
    KartyG.append(karta);
}
