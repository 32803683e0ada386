/*
 * Turns the records of the GEDCOM reader gGedcom into the database's own persons, families and
 * pictures. Persons are converted first, and each one's cross-reference is entered in
 * m_idPoOdsylaczu; families come second, because they find spouses and children through that
 * index. Persons, families and pictures draw their numbers from the one counter LicznikId, so no
 * two records of a load share a number.
 */
#include "genealogy/Gedcom.h"
#include "genealogy/KWBaza.h"
#include "genealogy/TekstyGenealogii.h"
#include "model/Multimedia.h"

#include <QFileInfo>

namespace {
// The extension is compared in upper case, so ".jpg" counts too; the Forma text is consulted only
// when the extension does not match, and in exact case.
bool CzyObraz(const Multimedia& m) {
    const QString rozszerzenie = RozszerzeniePliku(m.Plik).toUpper();
    for (const char* r : {".JPG", ".JPEG", ".PNG", ".GIF", ".BMP"})
        if (rozszerzenie == QLatin1String(r))
            return true;
    return m.Forma == u"image/jpeg" || m.Forma == u"image/png";
}

// «  Jan   Maria  Józef » becomes «Jan Maria  Józef»: one blank after the first name only.
QString UporzadkujImiona(const QString& tekst) {
    const QString imiona = Przytnij(tekst);
    const qsizetype blank = imiona.indexOf(u' ');
    if (blank < 0)
        return imiona;
    return Przytnij(imiona.left(blank) + u' ' + Przytnij(Podtekst(imiona, blank, 200)));
}
} // namespace

bool KW_Baza::WczytajBazeZGedcom(const QString& sciezka) {
    // Both the database and the reader are emptied before reading, so a file that cannot be read
    // leaves the database without records rather than with the former ones.
    WyczyscBaze();
    Gedcom& gedcom = *gGedcom;
    gedcom.Wyczysc();
    QString blad;
    if (!gedcom.WczytajGedcom(sciezka, &blad)) {
        Blad = blad;
        return false;
    }
    gedcom.AnalizujGedcom();
    // NowyId adds before it returns, so the first number given is 1.
    LicznikId = 0;
    Osoby.reserve(gedcom.Osoby.size());
    Rodziny.reserve(gedcom.Rodziny.size());
    m_pozycjePoId.reserve(gedcom.Osoby.size());
    m_pozycjePoTekscie.reserve(gedcom.Osoby.size());
    m_idPoOdsylaczu.reserve(gedcom.Osoby.size());
    for (int i = 0; i < gedcom.Osoby.size(); ++i) {
        const int id = KonwertujOsobeGedcom(i);
        // A person without a cross-reference gets -1 here. Of two persons with the same
        // cross-reference, emplace keeps the first, and families refer to that one.
        gedcom.Osoby[i].IdOsoby = id;
        m_idPoOdsylaczu.emplace(gedcom.Osoby.at(i).IdTekst, id);
    }
    for (int i = 0; i < gedcom.Rodziny.size(); ++i)
        KonwertujRodzineGedcom(i);
    return true;
}

void KW_Baza::DodajMedia(const QList<Multimedia>& media, int& domyslne, QList<int>& zdjecia) {
    for (const Multimedia& m : media) {
        const int id = NowyId();
        // Only the first image becomes the default, and only while none is set; other media are
        // still recorded. With the counter at 5, "a.txt", "b.jpg" and "c.png" get 6, 7 and 8, and
        // the default is 7.
        if (domyslne == -1 && CzyObraz(m))
            domyslne = id;
        DodajZdjecie(id, m.Plik);
        zdjecia.append(id);
    }
}

int KW_Baza::KonwertujOsobeGedcom(int pozycja) {
    // The reader split the name when the record ended, and a second split changes nothing: the
    // record is read as it stands rather than split again on a copy.
    const ::Osoba& o = gGedcom->Osoby.at(pozycja);
    // Checked before NowyId, so a skipped record uses up no number.
    if (o.IdTekst.isEmpty())
        return -1;
    KW_Osoba osoba;
    osoba.ID = NowyId();
    osoba.IdTekst = o.IdTekst;
    osoba.Nazwisko = o.Nazwisko;
    osoba.Rodowe = o.NazwiskoRodowe;
    osoba.Imiona = UporzadkujImiona(o.Imiona);
    // The married surname, when given, replaces the one set above; Rodowe keeps the maiden name.
    if (!o.NazwiskoPoSlubie.isEmpty())
        osoba.Nazwisko = o.NazwiskoPoSlubie;
    osoba.DataUr.ZTekstu(o.DataUr);
    osoba.DataZg.ZTekstu(o.DataZg);
    osoba.Zmarla = o.Zmarla ? 1 : 0;
    osoba.MiejsceUr = o.MiejsceUr;
    osoba.MiejsceZg = o.MiejsceZg;
    osoba.MiejscePochowku = o.MiejscePochowku;
    osoba.IdZdjecieDomyslne = -1;
    // A value other than F or M gives 2, for which CzyKobieta and CzyMezczyzna are both false.
    osoba.Plec = o.Plec == u"F" ? 0 : (o.Plec == u"M" ? 1 : 2);
    DodajMedia(o.Media, osoba.IdZdjecieDomyslne, osoba.Zdjecia);
    for (const QString& odsylacz : RozdzielListe(o.Zdjecia)) {
        const PICTURE* zdjecie = gGedcom->ZnajdzZdjecie(odsylacz);
        if (!zdjecie)
            continue;
        const int id = NowyId();
        DodajZdjecie(id, zdjecie->Sciezka);
        osoba.Zdjecia.append(id);
        // The main picture replaces a default that DodajMedia chose, as there is no test for -1
        // here.
        if (zdjecie->IdTekst == o.ZdjecieGlowne)
            osoba.IdZdjecieDomyslne = id;
    }
    // The number is copied out before the record is moved into the list.
    const int id = osoba.ID;
    DodajOsobe(std::move(osoba));
    return id;
}

void KW_Baza::KonwertujRodzineGedcom(int pozycja) {
    const Fam& f = gGedcom->Rodziny.at(pozycja);
    KW_Rodzina r;
    const int maz = IdOsobyGedcom(f.Maz);
    const int zona = IdOsobyGedcom(f.Zona);
    r.ID = NowyId();
    r.Dzieci.clear();
    // An unknown spouse is -1, for which ZnajdzOsobe returns null. The pointer is used at once,
    // and Osoby does not grow during this loop.
    for (const int malzonek : {maz, zona})
        if (KW_Osoba* osoba = ZnajdzOsobe(malzonek, QString()))
            osoba->Rodziny.append(r.ID);
    r.Maz = maz;
    r.Zona = zona;
    r.SK_N = f.Slub != 0 ? QStringLiteral("Ślub") : QString();
    r.SK_D.ZTekstu(f.DataSlubu);
    r.SK_P = f.MiejsceSlubu;
    // Stricter than the label above: a Slub of 2 gives the text but leaves TYPE_F at 0.
    r.TYPE_F = f.Slub == 1 ? 1 : 0;
    r.END = f.Koniec;
    r.END_D.ZTekstu(f.DataKonca);
    r.END_P = f.MiejsceKonca;
    for (const QString& dziecko : f.Dzieci) {
        const int id = IdOsobyGedcom(dziecko);
        // A child whose cross-reference is unknown is left out; the others keep the file's order.
        if (id != -1)
            r.Dzieci.append(id);
    }
    DodajMedia(f.Media, r.IdZdjecieDom, r.Zdjecia);
    Rodziny.append(std::move(r));
}

int KW_Baza::IdOsobyGedcom(const QString& idTekst) const {
    const auto i = m_idPoOdsylaczu.find(idTekst);
    return i != m_idPoOdsylaczu.end() ? i->second : -1;
}

qsizetype KW_Baza::PozycjaOsoby(int id, const QString& idTekst) const {
    const auto albo = [](const auto& indeks, const auto& klucz) -> qsizetype {
        const auto i = indeks.find(klucz);
        return i != indeks.end() ? i->second : -1;
    };
    const auto sprawdzona = [&](qsizetype pozycja, auto&& pasuje) -> qsizetype {
        // The index holds the first person added under the key; once the list is reordered it
        // may point elsewhere, and a search serves then.
        if (pozycja >= 0 && pozycja < Osoby.size() && pasuje(Osoby.at(pozycja)))
            return pozycja;
        for (qsizetype i = 0; i < Osoby.size(); ++i)
            if (pasuje(Osoby.at(i)))
                return i;
        return -1;
    };
    // A given text decides alone; the number is used only when the text is empty.
    if (idTekst.isEmpty()) {
        if (id == -1)
            return -1;
        return sprawdzona(albo(m_pozycjePoId, id),
                          [id](const KW_Osoba& o) { return o.ID == id; });
    }
    const QString zMalpami = u'@' + idTekst + u'@';
    const qsizetype a = albo(m_pozycjePoTekscie, zMalpami);
    const qsizetype b = albo(m_pozycjePoTekscie, idTekst);
    // The text may be indexed with or without the @ signs. With "@I5@" at 7 and "I5" at 3 the
    // result is 3, the match that a search from the start would meet first.
    const qsizetype wskazana = a < 0 ? b : (b < 0 ? a : qMin(a, b));
    return sprawdzona(
        wskazana, [&](const KW_Osoba& o) { return o.IdTekst == zMalpami || o.IdTekst == idTekst; });
}

KW_Osoba* KW_Baza::ZnajdzOsobe(int id, const QString& idTekst) {
    const qsizetype pozycja = PozycjaOsoby(id, idTekst);
    // The pointer leads into Osoby and may dangle once the list grows or is reordered.
    return pozycja < 0 ? nullptr : &Osoby[pozycja];
}
