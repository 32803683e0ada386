#include "genealogy/KWData.h"

#include "genealogy/TekstyGenealogii.h"
#include "platform/Lokalizacja.h"

QString JezykDat;
QString FormatDaty;
int RodzajFormatuDaty;
bool SufiksRoku;
bool TrybSymboli;
bool ZwykleSymbole;

const QString TekstNieznanejDaty = QStringLiteral("N.N.");
const QString ZapisNieznanejDaty = QStringLiteral("#NN#");
const QString SlowoOkolo = QStringLiteral("około");

void ResetujUstawieniaDat() {
    JezykDat = QStringLiteral("PL");
    FormatDaty = QStringLiteral("dd-MMM-yyyy");
    RodzajFormatuDaty = 1;
    SufiksRoku = true;
    TrybSymboli = false;
    ZwykleSymbole = false;
}

namespace {
const bool ustawieniaGotowe = (ResetujUstawieniaDat(), true);

const QChar StrzalkaLewa(0x02C2);
const QChar StrzalkaPrawa(0x02C3);

bool Pole(QStringView tekst, qsizetype pozycja, qsizetype dlugosc, int& wynik) {
    return CzytajLiczbe(Podtekst(tekst, pozycja, dlugosc), wynik);
}

// One part of a stored form; false when a field does not convert or the date is impossible.
bool CzytajZapisCzesci(QStringView zapis, qsizetype od, CzescDaty& czesc) {
    int d = 0, m = 0, r = 0;
    if (!Pole(zapis, od, 2, d) || !Pole(zapis, od + 2, 2, m) || !Pole(zapis, od + 4, 4, r))
        return false;
    if (r > 3000)
        r = 3000;
    czesc.Dzien = d;
    czesc.Miesiac = m;
    czesc.Rok = r;
    if (d != 0 && m != 0 && r != 0) {
        const QDate data(r, m, d);
        if (!data.isValid() || r < 1)
            return false;
        czesc.Data = data;
    }
    return true;
}

QString NazwaMiesiaca(int miesiac) {
    return PolskaLokalizacja().monthName(miesiac, QLocale::ShortFormat);
}

bool MiesiacSlownie() {
    return RodzajFormatuDaty == 3 || RodzajFormatuDaty == 6;
}

// A part without a full date: the month (name or number) and the year.
QString CzescBezDnia(const CzescDaty& c, const QString& sufiks, bool blankPrzed) {
    QString t;
    const QString blank = blankPrzed ? QStringLiteral(" ") : QString();
    bool poNumerze = false;
    if (c.Miesiac != 0) {
        if (MiesiacSlownie()) {
            t += blank + NazwaMiesiaca(c.Miesiac);
        } else {
            t += blank + QStringLiteral("%1").arg(c.Miesiac, 2, 10, QLatin1Char('0'));
            poNumerze = true;
        }
    }
    if (c.Rok != 0) {
        if (poNumerze)
            t += SeparatorDaty() + QString::number(c.Rok) + sufiks;
        else if (c.Miesiac != 0 || blankPrzed)
            t += QStringLiteral(" ") + QString::number(c.Rok) + sufiks;
        else
            t += QString::number(c.Rok) + sufiks;
    }
    return t;
}

// A day is shown only from a date value set from all three fields; a day stored alone shows the
// month and year it has.
bool MaPelnaDate(const CzescDaty& c) {
    return c.Dzien != 0 && c.Data.isValid();
}
} // namespace

void CzytajDate(CzescDaty& czesc, const QString& tekst) {
    int d = 0, m = 0, r = 0;
    switch (tekst.size()) {
    case 10: {
        if (!Pole(tekst, 0, 2, d) || !Pole(tekst, 3, 2, m) || !Pole(tekst, 6, 4, r))
            return;
        if (r < 1 || r > 9999)
            return;
        const QDate data(r, m, d);
        if (!data.isValid())
            return;
        czesc.Dzien = d;
        czesc.Miesiac = m;
        czesc.Rok = r;
        czesc.Data = data;
        return;
    }
    case 7:
        if (!Pole(tekst, 0, 2, m) || !Pole(tekst, 3, 4, r))
            return;
        if (r < 1 || r > 9999 || !QDate(r, m, 1).isValid())
            return;
        czesc.Dzien = 0;
        czesc.Miesiac = m;
        czesc.Rok = r;
        return;
    case 4:
        if (!Pole(tekst, 0, 4, r) || r < 1 || r > 9999)
            return;
        czesc.Dzien = 0;
        czesc.Miesiac = 0;
        czesc.Rok = r;
        return;
    default:
        return;
    }
}

bool RodzajKwalifikatora(const QString& slowo, char& rodzaj) {
    struct Wiersz {
        char rodzaj;
        const char16_t* slowo;
    };
    static const Wiersz wiersze[] = {
        {'2', u"przed"},   {'2', u"before"},  {'2', u"<"},      {'2', u"\u02C2"}, {'3', u"po"},
        {'3', u"after"},   {'3', u">"},       {'3', u"\u02C3"}, {'4', u"od"},     {'4', u"from"},
        {'5', u"do"},      {'5', u"to"},      {'7', u"około"},  {'7', u"about"},  {'7', u"~"},
        {'8', u"odokoło"}, {'9', u"dookoło"}, {'A', u"?"},
    };
    for (const Wiersz& w : wiersze) {
        if (slowo == QStringView(w.slowo)) {
            rodzaj = w.rodzaj;
            return true;
        }
    }
    rodzaj = '1';
    return false;
}

void KWData::Wyczysc() {
    Pierwsza.Zeruj();
    Druga.Zeruj();
    Rodzaj = '1';
    Nieznana = false;
}

bool KWData::ZTekstu(const QString& tekst) {
    Pierwsza.Zeruj();
    Druga.Zeruj();
    Rodzaj = '1';
    if (tekst.isEmpty())
        return true;
    const qsizetype myslnik = tekst.indexOf(QStringLiteral(" - "));
    if (myslnik >= 0) {
        Rodzaj = '4';
        CzytajDate(Pierwsza, Przytnij(tekst.left(myslnik)));
        CzytajDate(Druga, Przytnij(Podtekst(tekst, myslnik + 3, 100)));
        return true;
    }
    const qsizetype blank = tekst.indexOf(u' ');
    if (blank >= 0) {
        char rodzaj = '1';
        if (RodzajKwalifikatora(Przytnij(tekst.left(blank)), rodzaj))
            Rodzaj = rodzaj;
        CzytajDate(Pierwsza, Przytnij(Podtekst(tekst, blank + 1, 100)));
        return true;
    }
    CzytajDate(Pierwsza, Przytnij(tekst));
    return true;
}

void KWData::ZZapisu(QStringView zapis) {
    Wyczysc();
    Nieznana = zapis == ZapisNieznanejDaty;
    if ((zapis.size() != 10 && zapis.size() != 19) || zapis.at(0) != u'#') {
        ZTekstu(zapis.toString());
        return;
    }
    const QChar znak = zapis.at(1);
    Rodzaj = znak.unicode() < 0x80 ? static_cast<char>(znak.unicode()) : '?';
    if (!CzytajZapisCzesci(zapis, 2, Pierwsza))
        Wyczysc();
    if (zapis.size() == 19 && !CzytajZapisCzesci(zapis, 11, Druga))
        Druga.Zeruj();
}

QString PrefiksKwalifikatora(const KWData& data, bool polski, bool gedcom) {
    // The GEDCOM words never change; symbols stand in for the Polish and English words.
    const bool symbole = TrybSymboli && (polski || !gedcom);
    const QString okolo = TrybSymboli ? QStringLiteral("~") : SlowoOkolo;
    auto slowo = [&](const char16_t* pl, const char16_t* en, const char16_t* ged) {
        return QString::fromUtf16(polski ? pl : (gedcom ? ged : en));
    };
    switch (data.Rodzaj) {
    case '0':
    case '8':
        return polski ? QStringLiteral("od ") + okolo : slowo(u"", u"from", u"FROM");
    case '2':
        if (symbole)
            return ZwykleSymbole ? QStringLiteral("<") : QString(StrzalkaLewa);
        return slowo(u"przed", u"before", u"BEF");
    case '3':
        if (symbole)
            return ZwykleSymbole ? QStringLiteral(">") : QString(StrzalkaPrawa);
        return slowo(u"po", u"after", u"AFT");
    case '4':
        return slowo(u"od", u"from", u"FROM");
    case '5':
        return slowo(u"do", u"to", u"TO");
    case '6':
    case '7':
        if (symbole)
            return QStringLiteral("~");
        return slowo(u"około", u"about", u"ABT");
    case '9':
        return polski ? QStringLiteral("do ") + okolo : slowo(u"", u"to", u"TO");
    case 'A':
        return slowo(u"?", u"?", u"ABT");
    default:
        return {};
    }
}

QString SlowoZakresu(const KWData& data) {
    if (JezykDat == QStringLiteral("PL")) {
        if (data.Rodzaj == '4' || data.Rodzaj == '0')
            return QStringLiteral(" do ");
        if (data.Rodzaj == '8')
            return TrybSymboli ? QStringLiteral(" do ~ ")
                               : QStringLiteral(" do ") + SlowoOkolo + u' ';
        return {};
    }
    if (JezykDat == QStringLiteral("EN") &&
        (data.Rodzaj == '4' || data.Rodzaj == '8' || data.Rodzaj == '0'))
        return QStringLiteral(" to ");
    return {};
}

QString SeparatorDaty() {
    switch (RodzajFormatuDaty) {
    case 2:
    case 5:
    case 8:
        return QStringLiteral("/");
    case 9:
        return QStringLiteral(".");
    default:
        return QStringLiteral("-");
    }
}

QString KWData::Tekst(bool tylkoRok, bool zSufiksem) const {
    if (Nieznana)
        return TekstNieznanejDaty;
    const bool polski = JezykDat == QStringLiteral("PL");
    const QString sufiks =
        polski && zSufiksem && SufiksRoku ? QStringLiteral("\u00A0r.") : QString();
    QString t;
    if (MaKwalifikator())
        t = PrefiksKwalifikatora(*this, polski, false);
    if (tylkoRok) {
        if (Pierwsza.Rok != 0)
            t += u' ' + QString::number(Pierwsza.Rok) + sufiks;
        else
            t.clear();
        return Przytnij(t);
    }
    if (MaPelnaDate(Pierwsza))
        t += u' ' + PolskaLokalizacja().toString(Pierwsza.Data, FormatDaty) + sufiks;
    else
        t += CzescBezDnia(Pierwsza, sufiks, true);
    if (!Druga.CzyPusta()) {
        t += SlowoZakresu(*this);
        if (MaPelnaDate(Druga))
            t += PolskaLokalizacja().toString(Druga.Data, FormatDaty) + sufiks;
        else
            t += CzescBezDnia(Druga, sufiks, false);
    }
    return Przytnij(t);
}

double KWData::KluczSortowania() const {
    if (Nieznana)
        return -1;
    if (BrakDaty())
        return -2;
    const double rok = Pierwsza.Rok;
    if (Pierwsza.Rok != 0 && Pierwsza.Miesiac == 0 && Pierwsza.Dzien == 0) {
        switch (Rodzaj) {
        case '1':
            return rok * 440 - 1;
        case '2':
            return rok * 440 - 2;
        case '3':
            return rok * 440 + 417;
        default:
            return rok * 440 + 416;
        }
    }
    return rok * 440 + Pierwsza.Miesiac * 32 + Pierwsza.Dzien;
}
