#include "genealogy/Gedcom.h"

Gedcom::Gedcom()
    : KontekstMalzenstwa(QStringLiteral("dot. małżeństwa")),
      KontekstZareczyn(QStringLiteral("dot. zaręczyn")),
      KontekstAnulowania(QStringLiteral("dot. anulowania związku")),
      KontekstRozwodu(QStringLiteral("dot. rozwodu")),
      KontekstUrodzenia(QStringLiteral("dot. urodzenia")),
      KontekstChrztu(QStringLiteral("dot. chrztu")), KontekstZgonu(QStringLiteral("dot. zgonu")),
      KontekstPochowku(QStringLiteral("dot. pochówku")),
      KontekstAdopcji(QStringLiteral("dot. adopcji")) {
    WypelnijZdarzenia();
}

void Gedcom::Wyczysc() {
    Osoby.clear();
    Rodziny.clear();
    Zrodla.clear();
    Zdjecia.clear();
    Notatki.clear();
    m_indeksZdjec.clear();
    m_indeksNotatek.clear();
    ZAgelongTree = false;
}

const PICTURE* Gedcom::ZnajdzZdjecie(const QString& idTekst) const {
    const auto i = m_indeksZdjec.find(idTekst);
    return i != m_indeksZdjec.end() ? &Zdjecia.at(i->second) : nullptr;
}

const NOTE* Gedcom::ZnajdzNotatke(QStringView idTekst) const {
    // Sought by the characters where they are, without a text of their own.
    const auto i = m_indeksNotatek.find(QString::fromRawData(idTekst.data(), idTekst.size()));
    return i != m_indeksNotatek.end() ? &Notatki.at(i->second) : nullptr;
}

QString Gedcom::TekstNotatkiId(QStringView idTekst) const {
    const NOTE* notatka = ZnajdzNotatke(idTekst);
    return notatka ? notatka->Tekst : QString();
}

bool Gedcom::CzyZdarzenie(QStringView znacznik) const {
    if (!znacznik.isEmpty() && !(m_literyZdarzen >> (znacznik.front().unicode() & 63) & 1))
        return false;
    // Nineteen short tags: a look at each is quicker than hashing the tag.
    for (const gedcom_event& z : Zdarzenia)
        if (TenSamZnacznik(z.Znacznik, znacznik))
            return true;
    return false;
}

QString Gedcom::NazwaZdarzenia(QStringView znacznik) const {
    const auto i = m_indeksZdarzen.find(QString::fromRawData(znacznik.data(), znacznik.size()));
    return i != m_indeksZdarzen.end() ? Zdarzenia.at(i->second).Etykieta : QString();
}

void Gedcom::DodajZdarzenie(const QString& znacznik, const QString& etykieta) {
    m_indeksZdarzen.emplace(znacznik, Zdarzenia.size());
    if (!znacznik.isEmpty())
        m_literyZdarzen |= quint64{1} << (znacznik.front().unicode() & 63);
    Zdarzenia.append({znacznik, etykieta});
}

void Gedcom::WypelnijZdarzenia() {
    static const char16_t* const wiersze[][2] = {
        {u"ADOP", u"Adopcja"},
        {u"BARM", u"Bar micwa"},
        {u"BASM", u"Bat micwa"},
        {u"BLES", u"Błogosławieństwo"},
        {u"CENS", u"Spis ludności"},
        {u"CONF", u"Bierzmowanie"},
        {u"EVEN", u"Zadarzenie"},
        {u"EMIG", u"Emigracja"},
        {u"GRAD", u"Ukończenie szkoły"},
        {u"IMMI", u"Imigracja"},
        {u"NATU", u"Naturalizacja"},
        {u"ORDN", u"Wyświęcenie"},
        {u"RETI", u"Przejście na emeryturę"},
        {u"PROB", u"Zatwierdzenie testamentu"},
        {u"WILL", u"Testament"},
        {u"MARB", u"Zapowiedzi"},
        {u"MARC", u"Umowa małżeńska"},
        {u"MARL", u"MARR LICENSE"},
        {u"MARS", u"Intercyza"},
    };
    for (const auto& w : wiersze)
        DodajZdarzenie(QString::fromUtf16(w[0]), QString::fromUtf16(w[1]));
}

void Gedcom::Postep(int etap, int pozycja) {
    Etap = etap;
    Pozycja = pozycja == -10 ? Calosc : pozycja;
    if (FunkcjaPostepu)
        FunkcjaPostepu(Etap, Pozycja, Calosc);
}
