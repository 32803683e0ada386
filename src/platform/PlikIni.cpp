#include "platform/PlikIni.h"

#include "platform/Kodowanie.h"
#include "platform/PlikAtomowy.h"

#include <QFile>
#include <QFileInfo>
#include <QStringBuilder>
#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

namespace {

QString Zlozony(const QString& nazwa) {
    return nazwa.trimmed().toCaseFolded();
}

enum class RodzajWiersza { Inny, Sekcja, Klucz };

struct RozbiorWiersza {
    RodzajWiersza rodzaj = RodzajWiersza::Inny;
    QString nazwa;
    QString wartosc;
};

// One line the way the Windows profile functions see it, except that ";" lines are comments
// here, not keys nobody asks for. A header runs to the last "]" of the line, so a comment after
// it does no harm. A line that starts with "[" but has no "]" falls through to a key, as there.
RozbiorWiersza RozbierzWiersz(const QString& wiersz) {
    RozbiorWiersza r;
    const QString t = wiersz.trimmed();
    if (t.isEmpty() || t.startsWith(u';'))
        return r;
    if (t.startsWith(u'[')) {
        const qsizetype koniec = t.lastIndexOf(u']');
        if (koniec > 0) {
            r.rodzaj = RodzajWiersza::Sekcja;
            r.nazwa = t.mid(1, koniec - 1).trimmed();
            return r;
        }
    }
    const qsizetype rowne = t.indexOf(u'=');
    if (rowne < 0)
        return r;
    r.nazwa = t.left(rowne).trimmed();
    if (r.nazwa.isEmpty())
        return r;
    r.rodzaj = RodzajWiersza::Klucz;
    r.wartosc = t.mid(rowne + 1).trimmed();
    return r;
}

// Windows hands a quoted value out without its quotes; files written by hand rely on it to keep
// leading or trailing blanks.
QString BezCudzyslowow(const QString& wartosc) {
    if (wartosc.size() >= 2) {
        const QChar z = wartosc.front();
        if ((z == u'"' || z == u'\'') && wartosc.back() == z)
            return wartosc.mid(1, wartosc.size() - 2);
    }
    return wartosc;
}

bool CzytajCalkowita(const QString& tekst, int& wynik) {
    const QString t = tekst.trimmed();
    qsizetype i = 0;
    const bool ujemna = t.startsWith(u'-');
    if (ujemna || t.startsWith(u'+'))
        ++i;
    if (i == t.size())
        return false;
    // Accumulated as a negative number, whose range reaches INT_MIN.
    long long liczba = 0;
    for (; i < t.size(); ++i) {
        const char16_t z = t.at(i).unicode();
        if (z < u'0' || z > u'9')
            return false;
        liczba = liczba * 10 - (z - u'0');
        if (liczba < std::numeric_limits<int>::min())
            return false;
    }
    if (!ujemna) {
        liczba = -liczba;
        if (liczba > std::numeric_limits<int>::max())
            return false;
    }
    wynik = static_cast<int>(liczba);
    return true;
}

// An INI line cannot hold a line break: a multi-line value would become several lines, the
// later ones read as keys of their own. The breaks become blanks.
QString BezKoncowLinii(QString wartosc) {
    wartosc.replace(u'\r', u' ');
    wartosc.replace(u'\n', u' ');
    return wartosc;
}

bool MaKoniecLinii(const QString& nazwa) {
    return std::any_of(nazwa.cbegin(), nazwa.cend(),
                       [](QChar z) { return z == u'\r' || z == u'\n'; });
}

// A key name that comes back from its line as it went in: trimmed, not empty, no "=" and no
// line break, and no first character that makes the line a comment or a header.
bool KluczDoOdczytania(const QString& nazwa) {
    return !nazwa.isEmpty() && !nazwa.front().isSpace() && !nazwa.back().isSpace() &&
           !nazwa.contains(u'=') && !MaKoniecLinii(nazwa) && !nazwa.startsWith(u';') &&
           !nazwa.startsWith(u'[');
}

bool SekcjaDoOdczytania(const QString& nazwa) {
    return (nazwa.isEmpty() || (!nazwa.front().isSpace() && !nazwa.back().isSpace())) &&
           !MaKoniecLinii(nazwa);
}

QString BladOdczytu(const QFile& plik) {
    return QStringLiteral("Nie można odczytać pliku „%1”: %2")
        .arg(plik.fileName(), plik.errorString());
}

// The whole of an existing file; false, with the Polish reason in `blad`, when it cannot be read.
bool CzytajPlik(const QString& sciezka, QByteArray& bajty, QString& blad) {
    QFile plik(sciezka);
    if (plik.open(QIODevice::ReadOnly))
        bajty = plik.readAll();
    if (plik.isOpen() && plik.error() == QFileDevice::NoError)
        return true;
    blad = BladOdczytu(plik);
    return false;
}

} // namespace

PlikIni::PlikIni(const QString& sciezka) : m_sciezka(sciezka) {
    Wczytaj();
}

PlikIni::~PlikIni() {
    Q_ASSERT(m_glebokoscPartii == 0);
}

bool PlikIni::Wczytaj() {
    m_tresc = Tresc();
    m_ostatniBlad.clear();
    m_odczytNieudany = false;
    m_zmienionoWPartii = false;

    if (!QFileInfo::exists(m_sciezka))
        return true;
    QByteArray bajty;
    if (!CzytajPlik(m_sciezka, bajty, m_ostatniBlad)) {
        m_odczytNieudany = true;
        return false;
    }

    const QString tekst = DekodujTekst(bajty);
    QStringList linie = tekst.split(u'\n');
    if (linie.constLast().isEmpty())
        linie.removeLast(); // the end of the last line, not a line
    Sekcja* biezaca = nullptr;
    for (QString& linia : linie) {
        if (linia.endsWith(u'\r'))
            linia.chop(1);
        RozbiorWiersza r = RozbierzWiersz(linia);
        if (r.rodzaj == RodzajWiersza::Sekcja) {
            m_tresc.sekcje.append(Sekcja{r.nazwa, linia, {}, {}});
            biezaca = &m_tresc.sekcje.last();
        } else if (!biezaca) {
            m_tresc.wstep.append(linia);
        } else if (r.rodzaj == RodzajWiersza::Klucz) {
            biezaca->wiersze.append(Wiersz{linia, r.nazwa, r.wartosc});
        } else {
            biezaca->wiersze.append(Wiersz{linia, {}, {}});
        }
    }
    for (Sekcja& s : m_tresc.sekcje)
        IndeksujKlucze(s);
    IndeksujSekcje(m_tresc);
    if (m_glebokoscPartii > 0)
        m_przedPartia = m_tresc; // a failed save at the batch's end goes back to the file as read
    return true;
}

void PlikIni::IndeksujKlucze(Sekcja& sekcja) {
    sekcja.indeksKluczy.clear();
    for (qsizetype i = 0; i < sekcja.wiersze.size(); ++i)
        if (sekcja.wiersze.at(i).JestKluczem()) {
            const QString zlozony = Zlozony(sekcja.wiersze.at(i).klucz);
            if (!sekcja.indeksKluczy.contains(zlozony))
                sekcja.indeksKluczy.insert(zlozony, i);
        }
}

void PlikIni::IndeksujSekcje(Tresc& tresc) {
    tresc.indeksSekcji.clear();
    for (qsizetype i = 0; i < tresc.sekcje.size(); ++i) {
        const QString zlozona = Zlozony(tresc.sekcje.at(i).nazwa);
        if (!tresc.indeksSekcji.contains(zlozona))
            tresc.indeksSekcji.insert(zlozona, i);
    }
}

const PlikIni::Sekcja* PlikIni::ZnajdzSekcje(const QString& sekcja) const {
    const auto it = m_tresc.indeksSekcji.constFind(Zlozony(sekcja));
    return it == m_tresc.indeksSekcji.cend() ? nullptr : &m_tresc.sekcje.at(it.value());
}

const PlikIni::Wiersz* PlikIni::ZnajdzKlucz(const QString& sekcja, const QString& klucz) const {
    const Sekcja* s = ZnajdzSekcje(sekcja);
    if (!s)
        return nullptr;
    const auto it = s->indeksKluczy.constFind(Zlozony(klucz));
    return it == s->indeksKluczy.cend() ? nullptr : &s->wiersze.at(it.value());
}

QString PlikIni::CzytajTekst(const QString& sekcja, const QString& klucz,
                             const QString& domyslny) const {
    const Wiersz* w = ZnajdzKlucz(sekcja, klucz);
    return w ? BezCudzyslowow(w->wartosc) : domyslny;
}

int PlikIni::CzytajLiczbe(const QString& sekcja, const QString& klucz, int domyslna) const {
    const Wiersz* w = ZnajdzKlucz(sekcja, klucz);
    return w ? Liczba(BezCudzyslowow(w->wartosc), domyslna) : domyslna;
}

int PlikIni::Liczba(const QString& wartosc, int domyslna) {
    int liczba = 0;
    return CzytajCalkowita(wartosc, liczba) ? liczba : domyslna;
}

bool PlikIni::CzytajLogiczna(const QString& sekcja, const QString& klucz, bool domyslna) const {
    return CzytajLiczbe(sekcja, klucz, domyslna ? 1 : 0) != 0;
}

bool PlikIni::IstniejeSekcja(const QString& sekcja) const {
    return ZnajdzSekcje(sekcja);
}

bool PlikIni::IstniejeKlucz(const QString& sekcja, const QString& klucz) const {
    return ZnajdzKlucz(sekcja, klucz);
}

QStringList PlikIni::Sekcje() const {
    QStringList nazwy;
    for (qsizetype i = 0; i < m_tresc.sekcje.size(); ++i) {
        const Sekcja& s = m_tresc.sekcje.at(i);
        if (m_tresc.indeksSekcji.value(Zlozony(s.nazwa)) == i)
            nazwy.append(s.nazwa);
    }
    return nazwy;
}

QStringList PlikIni::Klucze(const QString& sekcja) const {
    QStringList nazwy;
    for (const auto& [klucz, wartosc] : WartosciSekcji(sekcja))
        nazwy.append(klucz);
    return nazwy;
}

QList<QPair<QString, QString>> PlikIni::WartosciSekcji(const QString& sekcja) const {
    QList<QPair<QString, QString>> pary;
    const Sekcja* s = ZnajdzSekcje(sekcja);
    if (!s)
        return pary;
    for (qsizetype i = 0; i < s->wiersze.size(); ++i) {
        const Wiersz& w = s->wiersze.at(i);
        if (w.JestKluczem() && s->indeksKluczy.value(Zlozony(w.klucz)) == i)
            pary.append({w.klucz, BezCudzyslowow(w.wartosc)});
    }
    return pary;
}

bool PlikIni::MoznaZmieniac() {
    if (!m_odczytNieudany)
        return true;
    m_ostatniBlad = QStringLiteral("Nie można zapisać pliku „%1”: nie udało się go odczytać, a "
                                   "zapis zastąpiłby jego treść.")
                        .arg(m_sciezka);
    if (m_glebokoscPartii > 0)
        m_bladWPartii = true;
    return false;
}

bool PlikIni::ZapiszTekst(const QString& sekcja, const QString& klucz, const QString& wartosc) {
    if (!MoznaZmieniac())
        return false;
    const QString nazwaSekcji = sekcja.trimmed();
    const QString nazwaKlucza = klucz.trimmed();
    const QString wiersz = nazwaKlucza + u'=' + BezKoncowLinii(wartosc);
    // The names must come back from the file as they went in: a key with "=" in it, or one
    // that the line would turn into a comment or a header, could never be read again.
    const RozbiorWiersza r = RozbierzWiersz(wiersz);
    if (MaKoniecLinii(nazwaSekcji) || MaKoniecLinii(nazwaKlucza) ||
        r.rodzaj != RodzajWiersza::Klucz || r.nazwa != nazwaKlucza) {
        m_ostatniBlad = QStringLiteral("Nie można zapisać klucza „%1” w sekcji „%2” pliku „%3”: "
                                       "nazwa nie mieści się w pliku INI.")
                            .arg(nazwaKlucza, nazwaSekcji, m_sciezka);
        if (m_glebokoscPartii > 0)
            m_bladWPartii = true;
        return false;
    }

    Tresc poprzednia = m_glebokoscPartii > 0 ? Tresc() : m_tresc;
    const auto itSekcji = m_tresc.indeksSekcji.constFind(Zlozony(nazwaSekcji));
    if (itSekcji == m_tresc.indeksSekcji.cend()) {
        Sekcja nowa{nazwaSekcji, u'[' + nazwaSekcji + u']', {}, {}};
        nowa.wiersze.append(Wiersz{wiersz, r.nazwa, r.wartosc});
        IndeksujKlucze(nowa);
        m_tresc.indeksSekcji.insert(Zlozony(nazwaSekcji), m_tresc.sekcje.size());
        m_tresc.sekcje.append(std::move(nowa));
        return PoZmianie(std::move(poprzednia));
    }

    Sekcja& s = m_tresc.sekcje[itSekcji.value()];
    const auto itKlucza = s.indeksKluczy.constFind(Zlozony(nazwaKlucza));
    if (itKlucza != s.indeksKluczy.cend()) {
        Wiersz& w = s.wiersze[itKlucza.value()];
        if (w.wartosc == r.wartosc)
            return true;
        w.tekst = w.klucz + u'=' + BezKoncowLinii(wartosc);
        w.wartosc = r.wartosc;
        return PoZmianie(std::move(poprzednia));
    }

    // After the section's last key; what follows it (blank lines, a comment that belongs to
    // the next section) stays below the new key. In a section without keys, after its last line
    // that is not blank.
    qsizetype miejsce = s.wiersze.size();
    while (miejsce > 0 && !s.wiersze.at(miejsce - 1).JestKluczem())
        --miejsce;
    if (miejsce == 0) {
        miejsce = s.wiersze.size();
        while (miejsce > 0 && s.wiersze.at(miejsce - 1).tekst.trimmed().isEmpty())
            --miejsce;
    }
    // Only lines that are not keys move down, so the key index stays right.
    s.wiersze.insert(miejsce, Wiersz{wiersz, r.nazwa, r.wartosc});
    s.indeksKluczy.insert(Zlozony(r.nazwa), miejsce);
    return PoZmianie(std::move(poprzednia));
}

bool PlikIni::ZapiszLiczbe(const QString& sekcja, const QString& klucz, int wartosc) {
    return ZapiszTekst(sekcja, klucz, QString::number(wartosc));
}

bool PlikIni::ZapiszLogiczna(const QString& sekcja, const QString& klucz, bool wartosc) {
    return ZapiszTekst(sekcja, klucz, wartosc ? QStringLiteral("1") : QStringLiteral("0"));
}

bool PlikIni::UsunSekcje(const QString& sekcja) {
    if (!MoznaZmieniac())
        return false;
    if (!ZnajdzSekcje(sekcja))
        return true;
    Tresc poprzednia = m_glebokoscPartii > 0 ? Tresc() : m_tresc;
    const QString zlozona = Zlozony(sekcja);
    m_tresc.sekcje.removeIf([&](const Sekcja& s) { return Zlozony(s.nazwa) == zlozona; });
    IndeksujSekcje(m_tresc);
    return PoZmianie(std::move(poprzednia));
}

bool PlikIni::UsunKlucz(const QString& sekcja, const QString& klucz) {
    if (!MoznaZmieniac())
        return false;
    if (!ZnajdzKlucz(sekcja, klucz))
        return true;
    Tresc poprzednia = m_glebokoscPartii > 0 ? Tresc() : m_tresc;
    Sekcja& s = m_tresc.sekcje[m_tresc.indeksSekcji.value(Zlozony(sekcja))];
    const QString zlozony = Zlozony(klucz);
    s.wiersze.removeIf(
        [&](const Wiersz& w) { return w.JestKluczem() && Zlozony(w.klucz) == zlozony; });
    IndeksujKlucze(s);
    return PoZmianie(std::move(poprzednia));
}

bool PlikIni::PoZmianie(Tresc&& poprzednia) {
    if (m_glebokoscPartii > 0) {
        m_zmienionoWPartii = true;
        return true;
    }
    if (Zapisz())
        return true;
    m_tresc = std::move(poprzednia);
    return false;
}

bool PlikIni::Zapisz() {
    QString tekst;
    const auto dodaj = [&tekst](const QString& linia) {
        tekst += linia;
        tekst += u'\n';
    };
    for (const QString& linia : m_tresc.wstep)
        dodaj(linia);
    for (const Sekcja& s : m_tresc.sekcje) {
        dodaj(s.naglowek);
        for (const Wiersz& w : s.wiersze)
            dodaj(w.tekst);
    }
    const QByteArray bajty = tekst.toUtf8();

    // The file is replaced only when everything was written; a missing folder is reported like
    // any other failure.
    QString blad;
    if (ZapiszPlikAtomowo(m_sciezka, bajty, &blad, m_prywatny)) {
        m_ostatniBlad.clear();
        return true;
    }
    m_ostatniBlad = QStringLiteral("Nie można zapisać pliku „%1”: %2").arg(m_sciezka, blad);
    return false;
}

PlikIni::Pisarz::Pisarz(const QString& sciezka) : m_sciezka(sciezka) {}

bool PlikIni::Pisarz::Odmowa(const QString& powod) {
    if (m_blad.isEmpty())
        m_blad = QStringLiteral("Nie można zapisać pliku „%1”: %2").arg(m_sciezka, powod);
    return false;
}

void PlikIni::Pisarz::Rosnij(qsizetype ile) {
    m_bajty.resize(std::max(m_bajty.size() * 2, m_dlugosc + ile + 4096));
}

void PlikIni::Pisarz::ZamknijWlasne() {
    if (m_dlugosc > m_wlasneOd)
        m_kawalki.push_back({QByteArray(), m_wlasneOd, m_dlugosc - m_wlasneOd});
    m_wlasneOd = m_dlugosc;
}

void PlikIni::Pisarz::DopiszGotowe(const QByteArray& bajty, qsizetype od, qsizetype dlugosc) {
    if (dlugosc <= 0)
        return;
    m_wSekcji = true;
    ZamknijWlasne();
    m_kawalki.push_back({bajty, od, dlugosc});
    m_gotowe += dlugosc;
}

void PlikIni::Pisarz::Scal() {
    ZamknijWlasne();
    if (m_kawalki.empty() || (m_kawalki.size() == 1 && m_kawalki.front().zrodlo.isNull()))
        return; // m_bajty holds them already, from its start
    QByteArray calosc(Dlugosc(), Qt::Uninitialized);
    char* p = calosc.data();
    for (const Kawalek& k : m_kawalki) {
        const char* z = (k.zrodlo.isNull() ? m_bajty : k.zrodlo).constData() + k.od;
        p = std::copy(z, z + k.dlugosc, p);
    }
    m_bajty = std::move(calosc);
    m_dlugosc = m_wlasneOd = m_bajty.size();
    m_gotowe = 0;
    m_kawalki = {{QByteArray(), 0, m_dlugosc}};
}

QByteArray PlikIni::Pisarz::ZabierzBajty() {
    ZamknijWlasne();
    QByteArray wynik;
    if (m_kawalki.size() == 1 && m_kawalki.front().od == 0 &&
        m_kawalki.front().dlugosc == m_kawalki.front().zrodlo.size()) {
        wynik = m_kawalki.front().zrodlo; // all of an earlier writer's bytes, shared
    } else {
        Scal();
        m_bajty.truncate(m_dlugosc);
        wynik = std::move(m_bajty);
    }
    m_bajty = QByteArray();
    m_kawalki.clear();
    m_dlugosc = m_wlasneOd = m_gotowe = 0;
    m_wSekcji = false;
    return wynik;
}

void PlikIni::Pisarz::DopiszAscii(QLatin1StringView tekst) {
    char* p = Miejsce(tekst.size());
    Dopisano(std::copy(tekst.begin(), tekst.end(), p));
}

void PlikIni::Pisarz::DopiszWJednejLinii(QStringView tekst) {
    // Encoded here, into the buffer, without a string per value. A surrogate, rare in these
    // files, hands the rest to Qt's conversion, which decides what a broken pair becomes. UTF-8
    // never uses the bytes of CR and LF inside a character, so breaks are found in the bytes.
    char* p = Miejsce(3 * tekst.size());
    qsizetype i = 0;
    for (; i < tekst.size(); ++i) {
        const char16_t z = tekst[i].unicode();
        if (z < 0x80) {
            *p++ = (z == u'\r' || z == u'\n') ? ' ' : static_cast<char>(z);
        } else if (z < 0x800) {
            *p++ = static_cast<char>(0xC0 | (z >> 6));
            *p++ = static_cast<char>(0x80 | (z & 0x3F));
        } else if (QChar::isSurrogate(z)) {
            break;
        } else {
            *p++ = static_cast<char>(0xE0 | (z >> 12));
            *p++ = static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (z & 0x3F));
        }
    }
    Dopisano(p);
    if (i == tekst.size())
        return;
    const QByteArray reszta = tekst.sliced(i).toUtf8();
    p = Miejsce(reszta.size());
    for (const char b : reszta)
        *p++ = (b == '\r' || b == '\n') ? ' ' : b;
    Dopisano(p);
}

bool PlikIni::Pisarz::Sekcja(const QString& nazwa) {
    if (!SekcjaDoOdczytania(nazwa))
        return Odmowa(QStringLiteral("nazwa sekcji „%1” nie mieści się w pliku INI.").arg(nazwa));
    DopiszAscii(QLatin1StringView("["));
    DopiszWJednejLinii(nazwa);
    DopiszAscii(QLatin1StringView("]\n"));
    m_wSekcji = true;
    return true;
}

bool PlikIni::Pisarz::Klucz(const QString& klucz, const QString& wartosc) {
    if (!m_wSekcji || !KluczDoOdczytania(klucz))
        return Odmowa(QStringLiteral("nazwa klucza „%1” nie mieści się w pliku INI.").arg(klucz));
    DopiszWJednejLinii(klucz);
    DopiszAscii(QLatin1StringView("="));
    DopiszWJednejLinii(wartosc);
    DopiszAscii(QLatin1StringView("\n"));
    return true;
}

namespace {
// The program's own key names are plain ASCII without blanks or "=": those are written without
// making a string of each; any other name takes the way of the QString key, which checks it.
bool KluczAscii(QLatin1StringView klucz) {
    return std::all_of(klucz.begin(), klucz.end(), [](char z) {
        return z > ' ' && z != '=' && static_cast<unsigned char>(z) < 0x80;
    });
}
} // namespace

bool PlikIni::Pisarz::KluczLacinski(QLatin1StringView klucz) {
    if (!m_wSekcji || klucz.isEmpty() || klucz.front() == ';' || klucz.front() == '[')
        return Odmowa(QStringLiteral("nazwa klucza „%1” nie mieści się w pliku INI.").arg(klucz));
    return true;
}

bool PlikIni::Pisarz::Klucz(QLatin1StringView klucz, const QString& wartosc) {
    if (!KluczAscii(klucz))
        return Klucz(QString(klucz), wartosc);
    if (!KluczLacinski(klucz))
        return false;
    DopiszAscii(klucz);
    DopiszAscii(QLatin1StringView("="));
    DopiszWJednejLinii(wartosc);
    DopiszAscii(QLatin1StringView("\n"));
    return true;
}

bool PlikIni::Pisarz::Klucz(QLatin1StringView klucz, int wartosc) {
    if (!KluczAscii(klucz))
        return Klucz(QString(klucz), QString::number(wartosc));
    if (!KluczLacinski(klucz))
        return false;
    char* p = Miejsce(klucz.size() + 16);
    p = std::copy(klucz.begin(), klucz.end(), p);
    *p++ = '=';
    p = std::to_chars(p, p + 12, wartosc).ptr;
    *p++ = '\n';
    Dopisano(p);
    return true;
}

bool PlikIni::Pisarz::Zapisz(QString* blad) {
    const auto niepowodzenie = [&] {
        if (blad)
            *blad = m_blad;
        return false;
    };
    if (!m_blad.isEmpty())
        return niepowodzenie();
    // Only what stands before the first section outlives the write: the file is read no
    // further than that (a large file is replaced by one about as large, and reading all of it
    // would cost as much again), and the rest is not decoded.
    QByteArray bajty;
    QFile stary(m_sciezka);
    const bool istnieje = QFileInfo::exists(m_sciezka);
    const auto doczytaj = [&](qint64 ile) {
        bajty += ile < 0 ? stary.readAll() : stary.read(ile);
        if (stary.error() == QFileDevice::NoError)
            return true;
        m_blad = BladOdczytu(stary);
        return false;
    };
    constexpr qint64 kPorcja = 64 * 1024;
    if (istnieje && !stary.open(QIODevice::ReadOnly)) {
        m_blad = BladOdczytu(stary);
        return niepowodzenie();
    }
    if (istnieje && !doczytaj(kPorcja))
        return niepowodzenie();
    const RodzajBOM bom = WykryjBOM(bajty);
    const bool utf16 = bom == RodzajBOM::Utf16LE || bom == RodzajBOM::Utf16BE;
    if (utf16 && !doczytaj(-1))
        return niepowodzenie();
    const QString calosc = utf16 ? DekodujTekst(bajty) : QString();
    QByteArray wynik;
    qsizetype poczatek = utf16 ? 0 : DlugoscBOM(bom);
    while (true) {
        const qsizetype dlugosc = utf16 ? calosc.size() : bajty.size();
        qsizetype koniec = utf16 ? calosc.indexOf(u'\n', poczatek) : bajty.indexOf('\n', poczatek);
        if (koniec < 0 && !utf16 && istnieje && !stary.atEnd()) {
            if (!doczytaj(kPorcja))
                return niepowodzenie();
            continue;
        }
        if (poczatek >= dlugosc)
            break;
        if (koniec < 0)
            koniec = dlugosc;
        QString linia = utf16 ? calosc.mid(poczatek, koniec - poczatek)
                              : DekodujTekst(bajty.mid(poczatek, koniec - poczatek));
        if (linia.endsWith(u'\r'))
            linia.chop(1);
        if (RozbierzWiersz(linia).rodzaj == RodzajWiersza::Sekcja)
            break;
        wynik += linia.toUtf8();
        wynik += '\n';
        poczatek = koniec + 1;
    }
    stary.close();
    PlikAtomowy plik(m_sciezka);
    // A few pieces go to the file one after another, from the bytes as they stand; many small
    // ones (most filters changed) are copied together first rather than cost a call each.
    constexpr size_t kNajwiecejKawalkow = 64;
    ZamknijWlasne();
    if (m_kawalki.size() > kNajwiecejKawalkow)
        Scal();
    bool dobrze = plik.Otworz() && plik.Zapisz(wynik);
    for (const Kawalek& k : m_kawalki)
        dobrze = dobrze && plik.Zapisz((k.zrodlo.isNull() ? m_bajty : k.zrodlo).constData() + k.od,
                                       k.dlugosc);
    if (dobrze && plik.Zatwierdz())
        return true;
    m_blad = QStringLiteral("Nie można zapisać pliku „%1”: %2").arg(m_sciezka, plik.Blad());
    return niepowodzenie();
}

void PlikIni::PoczatekPartii() {
    if (m_glebokoscPartii++ > 0)
        return;
    m_przedPartia = m_tresc;
    m_zmienionoWPartii = false;
    m_bladWPartii = false;
}

bool PlikIni::KoniecPartii() {
    if (--m_glebokoscPartii > 0)
        return !m_bladWPartii;
    bool zapisano = true;
    if (m_zmienionoWPartii) {
        // A refused write of the batch keeps its message unless the save itself fails.
        const QString bladWPartii = m_ostatniBlad;
        zapisano = Zapisz();
        if (!zapisano)
            m_tresc = std::move(m_przedPartia);
        else if (m_bladWPartii)
            m_ostatniBlad = bladWPartii;
    }
    m_przedPartia = Tresc();
    m_zmienionoWPartii = false;
    return zapisano && !m_bladWPartii;
}

PlikIni::Partia::Partia(PlikIni& plik) : m_plik(&plik) {
    m_plik->PoczatekPartii();
}

PlikIni::Partia::~Partia() {
    Zakoncz();
}

bool PlikIni::Partia::Zakoncz() {
    if (m_plik) {
        m_wynik = m_plik->KoniecPartii();
        m_plik = nullptr;
    }
    return m_wynik;
}
