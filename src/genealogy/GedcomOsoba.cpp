#include "genealogy/GedcomRekordy.h"
#include "genealogy/TekstyGenealogii.h"

Osoba::Osoba(const Osoba& inna) : Osoba() {
    *this = inna;
    IdOsoby = -1;
}

Osoba::Osoba(Osoba&& inna) noexcept : Osoba() {
    *this = std::move(inna);
    IdOsoby = -1;
}

void Osoba::Wyczysc() {
    *this = Osoba();
}

namespace {
// The given names in the text of a NAME without "/": a surname that SURN gave and the text ends
// with is not a given name.
QString ImionaBezNazwiska(const QString& nazwa, const QString& nazwisko) {
    const QString tekst = Przytnij(nazwa);
    if (tekst == nazwisko)
        return QString();
    const qsizetype przed = tekst.size() - nazwisko.size() - 1;
    if (nazwisko.isEmpty() || przed <= 0 || !tekst.endsWith(nazwisko) || tekst.at(przed) != u' ')
        return tekst;
    return PrzytnijPrawo(tekst.left(przed));
}
} // namespace

void Osoba::RozdzielNazwisko(bool zAgelongTree) {
    const qsizetype ukosnik = Nazwa.indexOf(u'/');
    // "1 NAME John Smith" is a name whose writer did not know the surname: its text is kept as
    // the given names unless GIVN gave them, so that no person who has a name loses it.
    if (ukosnik < 0 && Imiona.isEmpty())
        Imiona = zAgelongTree ? Przytnij(Nazwa) : ImionaBezNazwiska(Nazwa, Nazwisko);
    if (Nazwisko.isEmpty() && Imiona.isEmpty() && !Nazwa.isEmpty() && ukosnik >= 0) {
        Imiona = PrzytnijPrawo(Nazwa.left(ukosnik));
        if (ukosnik + 1 < Nazwa.size()) {
            Nazwisko = Nazwa.mid(ukosnik + 1);
            const qsizetype drugi = Nazwisko.indexOf(u'/');
            if (drugi >= 0) {
                SufiksNazwy = Przytnij(Nazwisko.mid(drugi + 1));
                Nazwisko = Przytnij(Nazwisko.left(drugi));
            }
        }
    }
    if (NazwiskoRodowe.isEmpty())
        NazwiskoRodowe = Nazwisko;
    if (!zAgelongTree)
        return;
    // Such a file's surnames are only those between the slashes; the given names stay.
    if (ukosnik < 0 || Nazwa == QStringLiteral("//")) {
        Nazwisko.clear();
        NazwiskoRodowe.clear();
        return;
    }
    Imiona = Przytnij(Nazwa.left(ukosnik));
    const QString reszta = Podtekst(Nazwa, ukosnik + 1, 1000);
    const qsizetype nawias = reszta.indexOf(u'(');
    if (nawias >= 0) {
        Nazwisko = Przytnij(reszta.left(nawias));
        const qsizetype zamkniecie = reszta.indexOf(u')', nawias + 1);
        NazwiskoRodowe =
            zamkniecie >= 0 ? reszta.mid(nawias + 1, zamkniecie - nawias - 1) : QString();
    } else {
        NazwiskoRodowe.clear();
        const qsizetype drugi = reszta.indexOf(u'/');
        Nazwisko = drugi >= 0 ? reszta.left(drugi) : QString();
    }
}
