#include "genealogy/Gedcom.h"
#include "genealogy/TekstyGenealogii.h"
#include "platform/Interakcja.h"

#include <limits>

namespace {
// Tags and record kinds are compared many times over for each of a million lines.
bool Jest(QStringView tekst, QStringView wzor) {
    return TenSamZnacznik(tekst, wzor);
}

const QString Z_CONC = QStringLiteral("CONC");
const QString Z_CONT = QStringLiteral("CONT");
const QString Z_NOTE = QStringLiteral("NOTE");
const QString Z_DATE = QStringLiteral("DATE");
const QString Z_PLAC = QStringLiteral("PLAC");
const QString Z_SOUR = QStringLiteral("SOUR");

// A CONC line goes on the text as it stands, a CONT line on a new line of it; any other line is
// not a continuation and leaves the text alone.
bool DolaczCiag(QString& tekst, const LiniaPliku& l) {
    if (Jest(l.Znacznik, Z_CONC))
        tekst += l.Wartosc;
    else if (Jest(l.Znacznik, Z_CONT))
        tekst = Dolacz(tekst, l.Wartosc.toString());
    else
        return false;
    return true;
}

// The records of one kind in the file, so that the list of them grows once: a record is large,
// and moving every one of them as the list doubles costs more than this count.
qsizetype LiczbaRekordow(const QList<LiniaPliku>& linie, int n, const QString& slowo) {
    qsizetype ile = 0;
    for (int i = 0; i < n; ++i)
        if (linie.at(i).NaPoziomie(0) && Jest(linie.at(i).Wartosc, slowo))
            ++ile;
    return ile;
}
} // namespace

void Gedcom::AnalizujGedcom() {
    Calosc = static_cast<int>(qMin<qsizetype>(Linie.size(), std::numeric_limits<int>::max()));
    Postep(1, 0);
    Postep(2, 0);
    Postep(3, 0);
    CzytajNotatki();
    CzytajOsoby();
    CzytajRodziny();
    CzytajZrodla();
    CzytajZdjecia();
}

template <typename Poczatek, typename Linia, typename Koniec>
void Gedcom::Przebieg(int etap, const QString& slowo, Poczatek&& poczatek, Linia&& linia,
                      Koniec&& koniec) {
    const int n = Calosc;
    int i = 0;
    while (i < n) {
        Postep(etap, i + 1);
        const LiniaPliku& l = Linie.at(i);
        if (!l.NaPoziomie(0) || !Jest(l.Wartosc, slowo)) {
            ++i;
            continue;
        }
        poczatek(i);
        int j = i + 1;
        while (j < n && !Linie.at(j).NaPoziomie(0))
            linia(j++);
        koniec(j - 1, j < n);
        i = j;
    }
    Postep(etap, -10);
}

QStringView Gedcom::SzukajZnacznika(int od, QStringView znacznik, int granica) const {
    // The shallowest match below the line serves: a DATE of a citation under a birth is not the
    // birth's date. The line that ends the search counts only when nothing below matched.
    const QStringView* najlepszy = nullptr;
    int poziomNajlepszego = std::numeric_limits<int>::max();
    const int n = static_cast<int>(Linie.size());
    for (int j = od; j < n; ++j) {
        const LiniaPliku& l = Linie.at(j);
        if (l.Poziom <= granica) {
            if (!najlepszy && Jest(l.Znacznik, znacznik))
                return l.Wartosc;
            break;
        }
        if (Jest(l.Znacznik, znacznik) && l.Poziom < poziomNajlepszego) {
            najlepszy = &l.Wartosc;
            poziomNajlepszego = l.Poziom;
        }
    }
    return najlepszy ? *najlepszy : QStringView();
}

QString Gedcom::TekstNotatki(int od, int granica, int poziomNotatki) const {
    QString tekst;
    bool znaleziona = false;
    const int n = static_cast<int>(Linie.size());
    for (int j = od; j < n; ++j) {
        const LiniaPliku& l = Linie.at(j);
        if (!znaleziona) {
            if (Jest(l.Znacznik, Z_NOTE) && l.NaPoziomie(poziomNotatki)) {
                tekst = l.Wartosc.toString();
                znaleziona = true;
            } else if (l.Poziom <= granica) {
                return {};
            }
        } else if (!DolaczCiag(tekst, l)) {
            break;
        }
    }
    return tekst;
}

QString Gedcom::Notatka(int indeks) const {
    return TekstNotatki(indeks + 1, 1, 2);
}

void Gedcom::CzytajNotatki() {
    NOTE notatka;
    bool zbieranie = false;
    Przebieg(
        5, Z_NOTE,
        [&](int i) {
            notatka.IdTekst = Linie.at(i).Znacznik.toString();
            zbieranie = true;
        },
        [&](int j) {
            const LiniaPliku& l = Linie.at(j);
            if (!l.NaPoziomie(1))
                zbieranie = false;
            if (zbieranie)
                DolaczCiag(notatka.Tekst, l);
        },
        [&](int, bool) {
            // A note cut off by the end of the file is kept as far as it goes.
            m_indeksNotatek.emplace(notatka.IdTekst, Notatki.size());
            Notatki.append(notatka);
            notatka.Wyczysc();
        });
}

void Gedcom::CzytajOdwolanie(int indeks, const QString& kontekst,
                             QList<ODWOLANIE>& odwolania) const {
    const LiniaPliku& zrodlo = Linie.at(indeks);
    const int poziom = zrodlo.Poziom;
    ODWOLANIE odwolanie;
    odwolanie.Zrodlo = zrodlo.Wartosc.toString();
    if (poziom == 2)
        odwolanie.Zdarzenie = kontekst;
    const int n = static_cast<int>(Linie.size());
    for (int j = indeks + 1; j < n; ++j) {
        const LiniaPliku& l = Linie.at(j);
        if (l.Poziom <= poziom) {
            odwolania.append(odwolanie);
            return;
        }
        const bool pod = l.Poziom == poziom + 2;
        const bool ciag = l.Poziom == poziom + 3 || l.Poziom == poziom + 1;
        if (Jest(l.Znacznik, u"PAGE"))
            odwolanie.Strona = l.Wartosc.toString();
        else if (Jest(l.Znacznik, u"EVEN"))
            odwolanie.Zdarzenie = l.Wartosc.toString();
        else if (Jest(l.Znacznik, u"QUAY")) {
            // Quality is a digit 0-3; anything else counts as the lowest.
            if (!CzytajLiczbe(l.Wartosc, odwolanie.Jakosc))
                odwolanie.Jakosc = 0;
        } else if (Jest(l.Znacznik, Z_DATE) && pod)
            odwolanie.Data = KonwertujDate(l.Wartosc);
        else if (Jest(l.Znacznik, u"TEXT") && pod)
            odwolanie.Tekst = l.Wartosc.toString();
        else if (ciag)
            DolaczCiag(odwolanie.Tekst, l);
    }
    // Cut off by the end of the file: its record is dropped with it.
}

Multimedia Gedcom::CzytajMedia(int indeks) const {
    Multimedia m;
    m.Forma = SzukajZnacznika(indeks + 1, u"FORM", 1).toString();
    m.Tytul = SzukajZnacznika(indeks + 1, u"TITL", 1).toString();
    m.Plik = SciezkaPliku(SzukajZnacznika(indeks + 1, u"FILE", 1).toString());
    m.Notatka = Notatka(indeks);
    return m;
}

event Gedcom::CzytajZdarzenie(int indeks) const {
    const LiniaPliku& l = Linie.at(indeks);
    event z;
    z.Znacznik = l.Znacznik.toString();
    z.Typ = SzukajZnacznika(indeks + 1, u"TYPE", 1).toString();
    z.Data = SzukajZnacznika(indeks + 1, Z_DATE, 1).toString();
    z.Miejsce = SzukajZnacznika(indeks + 1, Z_PLAC, 1).toString();
    z.Etykieta = NazwaZdarzenia(l.Znacznik);
    if (Jest(l.Znacznik, u"EVEN") && !z.Typ.isEmpty())
        z.Etykieta = z.Typ;
    z.Notatka = Notatka(indeks);
    return z;
}

void Gedcom::CzytajOsoby() {
    Osoba o;
    QString typNazwy;
    QString kontekst;
    const QString indi = QStringLiteral("INDI");
    Osoby.reserve(Osoby.size() + LiczbaRekordow(Linie, Calosc, indi));
    Przebieg(
        1, indi,
        [&](int i) {
            o.IdTekst = Linie.at(i).Znacznik.toString();
            o.PierwszaLinia = i + 1;
            typNazwy.clear();
            kontekst.clear();
        },
        [&](int j) {
            const LiniaPliku& l = Linie.at(j);
            const QStringView z = l.Znacznik;
            const auto znajdz = [&](const char16_t* znacznik) {
                return SzukajZnacznika(j + 1, QStringView(znacznik), 1);
            };
            const bool p1 = l.NaPoziomie(1);
            const bool p2 = l.NaPoziomie(2);
            const bool rodowe = Jest(typNazwy, u"MAIDEN") || Jest(typNazwy, u"3");
            if (p1)
                kontekst.clear();
            if (p1 && Jest(z, u"NAME")) {
                typNazwy = Przytnij(znajdz(u"TYPE")).toString();
                if (typNazwy.toUpper() == u"BIRTH")
                    typNazwy.clear();
                if (typNazwy.isEmpty())
                    o.Nazwa = l.Wartosc.toString();
                else if (Jest(typNazwy, u"MAIDEN") || Jest(typNazwy, u"3"))
                    o.NazwiskoRodowe = l.Wartosc.toString().remove(u'/');
            }
            if (p2 && typNazwy.isEmpty()) {
                if (Jest(z, u"GIVN"))
                    o.Imiona = l.Wartosc.toString();
                else if (Jest(z, u"NPFX"))
                    o.PrefiksNazwy = l.Wartosc.toString();
                else if (Jest(z, u"NSFX"))
                    o.SufiksNazwy = l.Wartosc.toString();
                else if (Jest(z, u"MIDDLE"))
                    o.Imiona += u' ' + l.Wartosc.toString();
                else if (Jest(z, u"_MARNM") || Jest(z, u"_MAR")) {
                    o.NazwiskoPoSlubie = l.Wartosc.toString();
                    o.MaNazwiskoPoSlubie = true;
                }
            }
            if (p2 && Jest(z, u"SURN")) {
                if (rodowe)
                    o.NazwiskoRodowe = l.Wartosc.toString();
                else if (typNazwy.isEmpty())
                    o.Nazwisko = l.Wartosc.toString();
            }
            if (p1) {
                if (Jest(z, u"SEX")) {
                    o.Plec = l.Wartosc.toString();
                } else if (Jest(z, u"BIRT")) {
                    kontekst = KontekstUrodzenia;
                    o.DataUr = KonwertujDate(znajdz(u"DATE"));
                    o.MiejsceUr = znajdz(u"PLAC").toString();
                    o.NotatkaUr = Notatka(j);
                } else if (Jest(z, u"BAPM") || Jest(z, u"BAPTISM") || Jest(z, u"CHR")) {
                    kontekst = KontekstChrztu;
                    o.DataChrztu = KonwertujDate(znajdz(u"DATE"));
                    o.MiejsceChrztu = znajdz(u"PLAC").toString();
                    o.RodzicieChrzestni = znajdz(u"_GODP").toString();
                    if (o.RodzicieChrzestni.isEmpty()) {
                        const QString ojciec = znajdz(u"GODFATHER").toString();
                        const QString matka = znajdz(u"GODMOTHER").toString();
                        o.RodzicieChrzestni = ojciec.isEmpty() || matka.isEmpty()
                                                  ? ojciec + matka
                                                  : ojciec + QStringLiteral("; ") + matka;
                    }
                    o.NotatkaChrztu = Notatka(j);
                } else if (Jest(z, u"DEAT")) {
                    kontekst = KontekstZgonu;
                    o.Zmarla = true;
                    o.DataZg = KonwertujDate(znajdz(u"DATE"));
                    o.MiejsceZg = znajdz(u"PLAC").toString();
                    o.PrzyczynaZg = znajdz(u"CAUS").toString();
                    o.NotatkaZg = Notatka(j);
                } else if (Jest(z, u"BURI")) {
                    kontekst = KontekstPochowku;
                    o.DataPochowku = KonwertujDate(znajdz(u"DATE"));
                    o.MiejscePochowku = znajdz(u"PLAC").toString();
                    o.NotatkaPochowku = Notatka(j);
                } else if (Jest(z, u"OCCU")) {
                    o.Zawod = l.Wartosc.toString();
                } else if (Jest(z, u"NICK")) {
                    o.Przydomek = l.Wartosc.toString();
                } else if (Jest(z, u"NATI")) {
                    o.Narodowosc = l.Wartosc.toString();
                } else if (Jest(z, u"RELI")) {
                    o.Religia = l.Wartosc.toString();
                } else if (Jest(z, u"ADDR")) {
                    o.Adres_.Miasto = znajdz(u"CITY").toString();
                    o.Adres_.Ulica = znajdz(u"ADDR").toString();
                    const QStringView adr1 = znajdz(u"ADR1");
                    if (!adr1.isEmpty())
                        o.Adres_.Ulica = adr1.toString();
                    o.Adres_.Stan = znajdz(u"STAE").toString();
                    o.Adres_.KodPocztowy = znajdz(u"POST").toString();
                    o.Adres_.Kraj = znajdz(u"CTRY").toString();
                    if (o.Adres_.Miasto.isEmpty())
                        o.Adres_.Miasto = znajdz(u"PLAC").toString();
                } else if (Jest(z, u"ADOPT")) {
                    kontekst = KontekstAdopcji;
                    o.RodzinaAdopcyjna = znajdz(u"FAMC").toString();
                } else if (Jest(z, Z_NOTE)) {
                    o.Notatki = Dolacz(o.Notatki, l.Wartosc.isEmpty() ? TekstNotatki(j, 1, 1)
                                                                      : TekstNotatkiId(l.Wartosc));
                } else if (Jest(z, u"OBJE")) {
                    o.Media.append(CzytajMedia(j));
                } else if (Jest(z, u"PICTURES")) {
                    o.Zdjecia = l.Wartosc.toString();
                    for (int k = j + 1; k < Calosc && Linie.at(k).Poziom > 1; ++k) {
                        const LiniaPliku& p = Linie.at(k);
                        if (Jest(p.Znacznik, Z_CONC))
                            o.Zdjecia += p.Wartosc;
                        else if (Jest(p.Znacznik, u"PRIMARY"))
                            o.ZdjecieGlowne = p.Wartosc.toString();
                    }
                }
                if (CzyZdarzenie(z))
                    o.Zdarzenia.append(CzytajZdarzenie(j));
            }
            if ((p1 || p2) && Jest(z, Z_SOUR))
                CzytajOdwolanie(j, kontekst, o.Odwolania);
        },
        [&](int ostatnia, bool zakonczona) {
            if (!zakonczona) {
                // The record runs past the last line: a file cut short, or without its TRLR.
                interakcja().PokazOstrzezenie(QStringLiteral("Error GEDCOM! ") + o.Nazwa +
                                              QStringLiteral(" line: ") +
                                              QString::number(o.PierwszaLinia));
                o.Wyczysc();
                return;
            }
            o.OstatniaLinia = ostatnia;
            o.RozdzielNazwisko(ZAgelongTree);
            Osoby.append(std::move(o));
            o.Wyczysc();
        });
}

void Gedcom::CzytajRodziny() {
    Fam f;
    QString kontekst;
    const QString fam = QStringLiteral("FAM");
    Rodziny.reserve(Rodziny.size() + LiczbaRekordow(Linie, Calosc, fam));
    Przebieg(
        2, fam,
        [&](int i) {
            f.IdTekst = Linie.at(i).Znacznik.toString();
            f.PierwszaLinia = i + 1;
            kontekst.clear();
        },
        [&](int j) {
            const LiniaPliku& l = Linie.at(j);
            const QStringView z = l.Znacznik;
            const auto znajdz = [&](QStringView znacznik) {
                return SzukajZnacznika(j + 1, znacznik, 1);
            };
            const bool p1 = l.NaPoziomie(1);
            if (p1) {
                kontekst.clear();
                const auto wydarzenie = [&](const QString& k, QString& data, QString& miejsce,
                                            QString& notatka) {
                    kontekst = k;
                    data = KonwertujDate(znajdz(Z_DATE));
                    miejsce = znajdz(Z_PLAC).toString();
                    notatka = Notatka(j);
                };
                if (Jest(z, u"HUSB")) {
                    f.Maz = l.Wartosc.toString();
                } else if (Jest(z, u"WIFE")) {
                    f.Zona = l.Wartosc.toString();
                } else if (Jest(z, u"CHIL")) {
                    f.Dzieci.append(l.Wartosc.toString());
                } else if (Jest(z, u"MARR")) {
                    f.Slub = 1;
                    wydarzenie(KontekstMalzenstwa, f.DataSlubu, f.MiejsceSlubu, f.NotatkaSlubu);
                } else if (Jest(z, u"ENGA")) {
                    f.Zareczyny = 1;
                    wydarzenie(KontekstZareczyn, f.DataZareczyn, f.MiejsceZareczyn,
                               f.NotatkaZareczyn);
                } else if (Jest(z, u"ANUL")) {
                    f.Koniec = 1;
                    wydarzenie(KontekstAnulowania, f.DataKonca, f.MiejsceKonca, f.NotatkaKonca);
                } else if (Jest(z, u"DIV")) {
                    f.Koniec = 2;
                    wydarzenie(KontekstRozwodu, f.DataKonca, f.MiejsceKonca, f.NotatkaKonca);
                } else if (Jest(z, Z_NOTE)) {
                    f.Notatki = Dolacz(f.Notatki, l.Wartosc.isEmpty() ? TekstNotatki(j, 1, 1)
                                                                      : TekstNotatkiId(l.Wartosc));
                } else if (Jest(z, u"OBJE")) {
                    f.Media.append(CzytajMedia(j));
                }
                if (CzyZdarzenie(z))
                    f.Zdarzenia.append(CzytajZdarzenie(j));
            }
            if ((p1 || l.NaPoziomie(2)) && Jest(z, Z_SOUR))
                CzytajOdwolanie(j, kontekst, f.Odwolania);
        },
        [&](int ostatnia, bool zakonczona) {
            if (!zakonczona) {
                interakcja().PokazOstrzezenie(QStringLiteral("Error GEDCOM!  line: ") +
                                              QString::number(f.PierwszaLinia));
                f.Wyczysc();
                return;
            }
            f.OstatniaLinia = ostatnia;
            Rodziny.append(std::move(f));
            f.Wyczysc();
        });
}

void Gedcom::CzytajZrodla() {
    SOURCE zrodlo;
    bool ciagTekstu = false;
    Przebieg(
        4, Z_SOUR,
        [&](int i) {
            zrodlo.IdTekst = Linie.at(i).Znacznik.toString();
            ciagTekstu = false;
        },
        [&](int j) {
            const LiniaPliku& l = Linie.at(j);
            if (ciagTekstu && !l.NaPoziomie(2))
                ciagTekstu = false;
            const QStringView z = l.Znacznik;
            if (l.NaPoziomie(1)) {
                if (Jest(z, u"TITL"))
                    zrodlo.Tytul = l.Wartosc.toString();
                else if (Jest(z, u"AUTH"))
                    zrodlo.Autor = l.Wartosc.toString();
                else if (Jest(z, u"PUBL"))
                    zrodlo.Publikacja = l.Wartosc.toString();
                else if (Jest(z, u"ABBR"))
                    zrodlo.Skrot = l.Wartosc.toString();
                else if (Jest(z, u"REPO")) {
                    zrodlo.Sygnatura = SzukajZnacznika(j + 1, u"CALN", 1).toString();
                    zrodlo.Nosnik = SzukajZnacznika(j + 1, u"MEDI", 1).toString();
                } else if (Jest(z, u"TEXT")) {
                    zrodlo.Tekst = l.Wartosc.toString();
                    ciagTekstu = true;
                }
            } else if (ciagTekstu) {
                DolaczCiag(zrodlo.Tekst, l);
            }
        },
        [&](int, bool) {
            Zrodla.append(zrodlo);
            zrodlo.Wyczysc();
        });
}

void Gedcom::CzytajZdjecia() {
    PICTURE zdjecie;
    Przebieg(
        3, QStringLiteral("Picture"),
        [&](int i) { zdjecie.IdTekst = Linie.at(i).Znacznik.toString(); },
        [&](int j) {
            const LiniaPliku& l = Linie.at(j);
            if (!l.NaPoziomie(1))
                return;
            if (Jest(l.Znacznik, u"PATH"))
                zdjecie.Sciezka = l.Wartosc.toString();
            else if (Jest(l.Znacznik, u"NAME"))
                zdjecie.Nazwa = l.Wartosc.toString();
            else if (Jest(l.Znacznik, u"DESCRIPTION"))
                zdjecie.Opis = l.Wartosc.toString();
        },
        [&](int, bool) {
            m_indeksZdjec.emplace(zdjecie.IdTekst, Zdjecia.size());
            Zdjecia.append(zdjecie);
            zdjecie.Wyczysc();
        });
}
