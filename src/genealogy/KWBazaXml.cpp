#include "genealogy/KWBaza.h"
#include "genealogy/TekstyGenealogii.h"
#include "model/Multimedia.h"
#include "platform/DokumentXML.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace {

// The attributes of one element, taken from the parser once; names compare exactly.
class AtrybutyElementu {
public:
    explicit AtrybutyElementu(const WezelXML& wezel, QString nazwaElementu)
        : element_(std::move(nazwaElementu)) {
        wezel.AtrybutySurowe(surowe_);
    }

    const char* Znajdz(const char* nazwa) const {
        for (const AtrybutSurowyXML& a : surowe_)
            if (std::strcmp(a.nazwa, nazwa) == 0)
                return a.wartosc;
        return nullptr;
    }
    const char* Znajdz(const QByteArray& nazwa) const { return Znajdz(nazwa.constData()); }

    void Tekst(const char* nazwa, QString& cel) const {
        if (const char* w = Znajdz(nazwa))
            cel = QString::fromUtf8(w);
    }
    void Data(const char* nazwa, KWData& cel) const {
        if (const char* w = Znajdz(nazwa))
            cel.ZZapisu(QString::fromUtf8(w));
    }
    // False, with the reason in `blad`, when the attribute is present and no whole number.
    bool Liczba(const QByteArray& nazwa, int& cel, QString& blad) const {
        const char* w = Znajdz(nazwa);
        if (!w)
            return true;
        const QString tekst = QString::fromUtf8(w);
        if (CzytajLiczbe(tekst, cel))
            return true;
        blad = QStringLiteral("Element %1, atrybut %2: „%3” nie jest liczbą całkowitą.")
                   .arg(element_, QString::fromLatin1(nazwa), tekst);
        return false;
    }

    // The numbers i (1 ≤ i ≤ n) of the attributes named prefix + i + suffix that the element
    // has, ascending. The count in the file only bounds them: the numbers come from the
    // attributes present, so a huge count costs nothing.
    QList<int> Numery(const char* prefiks, const char* sufiks, int n) const {
        QList<int> numery;
        const size_t dlP = std::strlen(prefiks);
        const size_t dlS = std::strlen(sufiks);
        for (const AtrybutSurowyXML& a : surowe_) {
            const size_t dl = std::strlen(a.nazwa);
            if (dl <= dlP + dlS || std::strncmp(a.nazwa, prefiks, dlP) != 0 ||
                std::strcmp(a.nazwa + dl - dlS, sufiks) != 0)
                continue;
            const QByteArray cyfry(a.nazwa + dlP, static_cast<qsizetype>(dl - dlP - dlS));
            if (cyfry.startsWith('0'))
                continue;
            bool ok = false;
            const int i = cyfry.toInt(&ok);
            bool same = ok;
            for (char c : cyfry)
                same = same && c >= '0' && c <= '9';
            if (same && i >= 1 && i <= n)
                numery.append(i);
        }
        std::sort(numery.begin(), numery.end());
        numery.erase(std::unique(numery.begin(), numery.end()), numery.end());
        return numery;
    }

private:
    QString element_;
    AtrybutySuroweXML surowe_;
};

QByteArray Numerowany(const char* prefiks, int i, const char* sufiks = "") {
    return QByteArray(prefiks) + QByteArray::number(i) + sufiks;
}

WezelXML KorzenBazy(const DokumentXML& dokument) {
    WezelXML genealogiczny;
    for (WezelXML w = dokument.WezelDokumentu().PierwszyElement(); w; w = w.NastepnyElement()) {
        const QString nazwa = w.Nazwa();
        if (nazwa == u"BazaKW8")
            return w;
        if (nazwa == u"BazaKWGeno" && !genealogiczny)
            genealogiczny = w;
    }
    return genealogiczny;
}

template <typename F> void DlaDzieci(const WezelXML& lista, const char* nazwa, F&& f) {
    if (!lista)
        return;
    const QString n = QString::fromLatin1(nazwa);
    for (WezelXML w = lista.PierwszyElement(); w; w = w.NastepnyElement())
        if (w.Nazwa() == n)
            if (!f(w))
                return;
}

} // namespace

bool KW_Baza::WczytajBaze(DokumentXML& dokument, const QString& sciezka, bool czytajZdjecia,
                          const QString& folderZdjec) {
    FolderZdjec = folderZdjec;
    if (!PlikZadany.isEmpty() && PlikZadany == sciezka)
        return true;
    WyczyscBaze();
    PlikZadany = sciezka;
    const bool wczytana = RozszerzeniePliku(sciezka).toUpper() == u".GED"
                              ? WczytajBazeZGedcom(sciezka)
                              : WczytajPlikXml(dokument, sciezka, czytajZdjecia);
    // A failed load is not remembered as done: asking again reads the file again.
    if (!wczytana)
        PlikZadany.clear();
    return wczytana;
}

bool KW_Baza::WczytajPlikXml(DokumentXML& dokument, const QString& sciezka, bool czytajZdjecia) {
    WyczyscBaze();
    LicznikId = 0;
    if (!dokument.WczytajPlik(sciezka, kNajwiekszyPlikGenealogii)) {
        Blad = dokument.Blad();
        return false;
    }
    const WezelXML korzen = KorzenBazy(dokument);
    if (!korzen)
        return false;

    QString* pola[] = {&Pole1, &Pole2, &Pole3, &Pole4};
    const char* nazwyPol[] = {"Pole1", "Pole2", "Pole3", "Pole4"};
    const AtrybutyElementu atrybutyKorzenia(korzen, korzen.Nazwa());
    for (int i = 0; i < 4; ++i) {
        pola[i]->clear();
        atrybutyKorzenia.Tekst(nazwyPol[i], *pola[i]);
    }

    const WezelXML osoby = korzen.Dziecko(QStringLiteral("Osoby"));
    const WezelXML rodziny = korzen.Dziecko(QStringLiteral("Rodziny"));
    const WezelXML zdjecia = korzen.Dziecko(QStringLiteral("Zdjecia"));
    const WezelXML miejsca = korzen.Dziecko(QStringLiteral("Miejsca"));
    const WezelXML kartyG = korzen.Dziecko(QStringLiteral("KartyG"));

    if (CzytajMiejsca)
        DlaDzieci(miejsca, "Miejsce", [&](const WezelXML& w) {
            const AtrybutyElementu a(w, QStringLiteral("Miejsce"));
            QString naz, msc;
            a.Tekst("NAZ", naz);
            a.Tekst("MSC", msc);
            DodajMiejsce(msc, naz);
            return true;
        });
    if (CzytajKartyG)
        DlaDzieci(kartyG, "KartaG", [&](const WezelXML& w) {
            const AtrybutyElementu a(w, QStringLiteral("KartaG"));
            QString nazwa, adres, kwatera, dotyczy;
            a.Tekst("CmNazwa", nazwa);
            a.Tekst("CmAdres", adres);
            a.Tekst("CmKwatera", kwatera);
            a.Tekst("Dotyczy", dotyczy);
            DodajKarteG(dotyczy, nazwa, adres, kwatera);
            return true;
        });

    QString blad;
    bool przerwane = false;
    // Records read before a fault stay, as far as the reading got.
    auto przerwij = [&] {
        przerwane = true;
        return false;
    };
    const QList<QByteArray> nazwyAtrybutow = [this] {
        QList<QByteArray> n;
        for (const QString& s : NazwyAtrybutow)
            n.append(s.toUtf8());
        return n;
    }();

    DlaDzieci(osoby, "Osoba", [&](const WezelXML& w) {
        const AtrybutyElementu a(w, QStringLiteral("Osoba"));
        KW_Osoba o;
        if (!a.Liczba("ID", o.ID, blad))
            return przerwij();
        a.Tekst("ImiePierwsze", o.Imiona);
        if (CzytajImieDrugie)
            if (const char* drugie = a.Znajdz("ImieDrugie"))
                o.Imiona = Przytnij(o.Imiona + u' ' + QString::fromUtf8(drugie));
        a.Tekst("Nazwisko", o.Nazwisko);
        a.Tekst("Rodowe", o.Rodowe);
        a.Data("Dataur", o.DataUr);
        a.Tekst("Miejsceur", o.MiejsceUr);
        if (!a.Liczba("Zmarla", o.Zmarla, blad))
            return przerwij();
        a.Data("Datazg", o.DataZg);
        a.Tekst("Miejscezg", o.MiejsceZg);
        a.Tekst("Miejscepochowku", o.MiejscePochowku);
        a.Tekst("Identyfikator", o.Identyfikator);
        if (!a.Liczba("Plec", o.Plec, blad))
            return przerwij();
        int n = 0;
        if (!a.Liczba("ROD", n, blad))
            return przerwij();
        for (int i : a.Numery("ROD_", "", n)) {
            int rodzina = -1;
            if (!a.Liczba(Numerowany("ROD_", i), rodzina, blad))
                return przerwij();
            o.Rodziny.append(rodzina);
        }
        n = 0;
        if (!a.Liczba("CM", n, blad))
            return przerwij();
        for (int i : a.Numery("CM_N_", "", n)) {
            const char* nazwa = a.Znajdz(Numerowany("CM_N_", i));
            const char* wartosc = a.Znajdz(Numerowany("CM_V_", i));
            if (nazwa && wartosc)
                o.DodajAtrybut(QString::fromUtf8(nazwa), QString::fromUtf8(wartosc));
        }
        if (!a.Liczba("IdZdjecieDomyslne", o.IdZdjecieDomyslne, blad))
            return przerwij();
        if (a.Znajdz("IdZdjecieDomyslne") && o.IdZdjecieDomyslne != -1)
            DodajZdjecie(o.IdZdjecieDomyslne, QString());
        for (qsizetype i = 0; i < nazwyAtrybutow.size(); ++i)
            if (const char* w = a.Znajdz(nazwyAtrybutow[i]))
                o.DodajAtrybutNazwany(NazwyAtrybutow[i], QString::fromUtf8(w));
        o.MiejsceUr = NazwaMiejsca(o.MiejsceUr);
        o.MiejsceZg = NazwaMiejsca(o.MiejsceZg);
        o.MiejscePochowku = NazwaMiejsca(o.MiejscePochowku);
        LicznikId = qMax(LicznikId, o.ID);
        DodajOsobe(std::move(o));
        return true;
    });
    if (przerwane) {
        Blad = blad;
        return false;
    }

    DlaDzieci(rodziny, "Rodzina", [&](const WezelXML& w) {
        const AtrybutyElementu a(w, QStringLiteral("Rodzina"));
        KW_Rodzina r;
        if (!a.Liczba("ID", r.ID, blad) || !a.Liczba("Maz", r.Maz, blad) ||
            !a.Liczba("Zona", r.Zona, blad) || !a.Liczba("TYPE_F", r.TYPE_F, blad))
            return przerwij();
        a.Tekst("SK_N", r.SK_N);
        a.Data("SK_D", r.SK_D);
        a.Tekst("SK_P", r.SK_P);
        if (!a.Liczba("END", r.END, blad))
            return przerwij();
        a.Data("END_D", r.END_D);
        a.Tekst("END_P", r.END_P);
        if (!a.Liczba("IdZdjecieDom", r.IdZdjecieDom, blad))
            return przerwij();
        if (a.Znajdz("IdZdjecieDom") && r.IdZdjecieDom != -1)
            DodajZdjecie(r.IdZdjecieDom, QString());
        int n = 0;
        if (!a.Liczba("DZI", n, blad))
            return przerwij();
        for (int i : a.Numery("DZI_", "", n)) {
            if (a.Znajdz(Numerowany("DZI_", i, "_ADOP")))
                continue;
            int dziecko = -1;
            if (!a.Liczba(Numerowany("DZI_", i), dziecko, blad))
                return przerwij();
            r.Dzieci.append(dziecko);
        }
        r.SK_P = NazwaMiejsca(r.SK_P);
        r.END_P = NazwaMiejsca(r.END_P);
        DodajRodzine(r);
        return true;
    });
    if (przerwane) {
        Blad = blad;
        return false;
    }

    if (czytajZdjecia)
        DlaDzieci(zdjecia, "Zdjecie", [&](const WezelXML& w) {
            const AtrybutyElementu a(w, QStringLiteral("Zdjecie"));
            int id = -1;
            if (!a.Liczba("ID", id, blad))
                return przerwij();
            const char* plik = a.Znajdz("Plik");
            if (plik && a.Znajdz("ID"))
                if (KW_Miltimedia* z = ZnajdzZdjecie(id))
                    z->Plik = QString::fromUtf8(plik);
            return true;
        });
    if (przerwane) {
        Blad = blad;
        return false;
    }

    Plik = sciezka;
    return true;
}
