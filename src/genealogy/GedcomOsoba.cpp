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

void Osoba::RozdzielNazwisko(bool zAgelongTree) {
    const qsizetype ukosnik = Nazwa.indexOf(u'/');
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
    if (ukosnik < 0 || Nazwa == QStringLiteral("//")) {
        Nazwisko.clear();
        Imiona.clear();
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
