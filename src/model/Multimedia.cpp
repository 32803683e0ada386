#include "model/Multimedia.h"

#include "model/Baza.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/Klepsydra.h"
#include "platform/KlientHttp.h"
#include "platform/PlikAtomowy.h"
#include "platform/Skroty.h"
#include "platform/Srodowisko.h"
#include "platform/Wzorzec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

const QChar kZnacznik = QLatin1Char('#');

// The folder a "#" name is resolved in; "" when there is none, since a bare name would then be
// taken relative to whatever the working folder happens to be.
QString FolderMagazynu(const QString& folder) {
    return ZUkosnikiem(folder.isEmpty() ? gFolderMultimedia : folder);
}

bool PlikIstnieje(const QString& sciezka) {
    return !sciezka.isEmpty() && QFileInfo(sciezka).isFile();
}

} // namespace

QString RozszerzeniePliku(const QString& sciezka) {
    // Stored paths of databases made on Windows separate folders with "\": QFileInfo would take
    // the whole path for a name there.
    const qsizetype ukosnik =
        std::max(sciezka.lastIndexOf(QLatin1Char('/')), sciezka.lastIndexOf(QLatin1Char('\\')));
    const qsizetype kropka = sciezka.lastIndexOf(QLatin1Char('.'));
    return kropka > ukosnik ? sciezka.mid(kropka) : QString();
}

bool NazwaWMagazynie(const QString& nazwa) {
    // A name read from a database file can say anything. Only a plain name in the folder itself
    // is a file of the store: nothing that climbs out of it or into a subfolder, including the
    // Windows separator, which an older database may carry. Dots inside a name ("foto..jpg")
    // are part of an ordinary name; only "." and ".." name folders.
    return !nazwa.isEmpty() && nazwa != u"." && nazwa != u".." &&
           !nazwa.contains(QLatin1Char('/')) && !nazwa.contains(QLatin1Char('\\'));
}

QString NazwaPlikuBezRozszerzenia(const QString& sciezka) {
    const qsizetype ukosnik =
        std::max(sciezka.lastIndexOf(QLatin1Char('/')), sciezka.lastIndexOf(QLatin1Char('\\')));
    const QString nazwa = sciezka.mid(ukosnik + 1);
    return nazwa.left(nazwa.size() - RozszerzeniePliku(nazwa).size());
}

QString ZnacznikMultimediow() {
    return QString(kZnacznik);
}

bool CzyPlikWMultimediach(const QString& sciezkaZapisana) {
    return sciezkaZapisana.startsWith(kZnacznik);
}

bool SciezkaZapisu(QString& sciezkaZapisana, const QString& sciezka, bool wMultimediach) {
    sciezkaZapisana = wMultimediach ? kZnacznik + sciezka : sciezka;
    return true;
}

QString PelnaSciezkaPliku(const QString& sciezkaZapisana, bool rozwin, const QString& folder) {
    if (!rozwin || !CzyPlikWMultimediach(sciezkaZapisana))
        return sciezkaZapisana;
    const QString nazwa = sciezkaZapisana.mid(1);
    const QString magazyn = FolderMagazynu(folder);
    if (!NazwaWMagazynie(nazwa) || magazyn.isEmpty())
        return QString();
    return magazyn + nazwa;
}

QString PelnaSciezkaPliku(const TPlikM& plik, bool rozwin, const QString& folder) {
    return PelnaSciezkaPliku(plik.Sciezka, rozwin, folder);
}

void TPlikM::UzupelnijSkrot(bool wymus) {
    if (!wymus && !Skrot.isEmpty())
        return;
    const QString skrot = Sha256Pliku(PelnaSciezkaPliku(*this, true));
    if (!skrot.isEmpty())
        Skrot = skrot;
}

QString NowyGuidWKlamrach() {
    return NowyGuid(false);
}

bool DodajPlikDoMultimediow(TPlikM& plik, const QString& zrodlo, bool wMultimediach, bool kopiuj,
                            bool zachowajNazwe) {
    if (CzySciezkaURL(zrodlo)) {
        plik.Sciezka = zrodlo;
        return true;
    }
    if (!kopiuj) {
        SciezkaZapisu(plik.Sciezka, zrodlo, wMultimediach);
        return true;
    }

    const QString magazyn = FolderMagazynu(QString());
    const QString skrot = Sha256Pliku(zrodlo);
    if (skrot.isEmpty() || magazyn.isEmpty()) {
        plik.Sciezka = zrodlo;
        return false;
    }

    const QString rozszerzenie = RozszerzeniePliku(zrodlo);
    if (const TPlikM* wspolny = gBaza ? gBaza->ZnajdzPlik(skrot, rozszerzenie) : nullptr) {
        plik.Sciezka = wspolny->Sciezka;
        plik.Skrot = skrot;
        return true;
    }

    // The extension holds no folder separator and one dot only: the name stays a plain name of
    // the store.
    QString nowaNazwa = NowyGuidWKlamrach() + rozszerzenie;
    if (zachowajNazwe) {
        // A file of that name with other content is someone else's: the new one takes a GUID
        // name rather than replace it.
        const QString nazwa = QFileInfo(zrodlo).fileName();
        if (NazwaWMagazynie(nazwa)) {
            const QString istniejacy = magazyn + nazwa;
            if (!QFileInfo::exists(istniejacy) || Sha256Pliku(istniejacy) == skrot)
                nowaNazwa = nazwa;
        }
    }

    // A file new to the store copied while many are taken in (an import, a merge) is noted
    // before it is there: should the program be killed before the catalogue naming it is saved,
    // the next load removes it (see UsunNoweNieuzywanePliki).
    if (SesjaPlikow* sesja = gBaza ? gBaza->SesjaPlikowBiezaca() : nullptr)
        if (!QFileInfo::exists(magazyn + nowaNazwa) && !sesja->NotujNowyPlik(nowaNazwa)) {
            plik.Sciezka = zrodlo;
            return false;
        }

    // Streamed into a temporary file and renamed into place: a file of the same name is replaced
    // only by a complete copy, and copying a file of the store onto itself leaves it whole.
    if (!KopiujPlikAtomowo(zrodlo, magazyn + nowaNazwa)) {
        plik.Sciezka = zrodlo;
        return false;
    }
    plik.Sciezka = kZnacznik + nowaNazwa;
    plik.Skrot = skrot;
    plik.UzupelnijSkrot(true);
    return true;
}

bool PobierzPlikURL(const QString& adres, const QString& plik) {
    UTILfunTWaitCursor klepsydra;
    // An attached document may be large, but not endless; nothing stops this call, so it has a
    // fixed end however the server sends.
    const ZakresLimitowHttp limity({.najwiekszaTresc = 1024 * LimityHttp::MB,
                                    .calkowityMs = 20 * KlientHttp::DomyslneLimity().calkowityMs});
    return klientHttp().PobierzDoPliku(adres, plik).ok;
}

void ListaPlikow(const QString& folder, QStringList* lista, const QString& maska, int& liczba) {
    liczba = 0;
    if (folder.isEmpty())
        return;
    const QString sciezkaFolderu = ZUkosnikiem(folder);
    // Hidden files count like any other: a name beginning with "." is an ordinary name here,
    // and a store file the user named so is still a file of the store.
    QStringList nazwy =
        QDir(sciezkaFolderu)
            .entryList(QStringList(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDir::NoSort);
    // Ordinal order: the listing must not depend on the machine's locale.
    std::sort(nazwy.begin(), nazwy.end());
    for (const QString& nazwa : std::as_const(nazwy)) {
        if (!PasujeDoWzorca(nazwa, maska))
            continue;
        ++liczba;
        if (lista)
            lista->append(sciezkaFolderu + nazwa);
    }
}

namespace {
bool pasuje(const TPlikM& plik, const QString& skrot, bool zdjecie, const QString& rozszerzenie) {
    // Only a file of the store that is still there may be shared: a linked file lives where the
    // user keeps it and can move or change at any time, and a record whose file was deleted
    // would hand its missing file on.
    return plik.Skrot == skrot &&
           (!zdjecie ||
            RozszerzeniePliku(plik.Sciezka).compare(rozszerzenie, Qt::CaseInsensitive) == 0) &&
           CzyPlikWMultimediach(plik.Sciezka) && PlikIstnieje(PelnaSciezkaPliku(plik, true));
}
} // namespace

TPlikM* KWBaza::ZnajdzPlik(const QString& skrot, const QString& rozszerzenie) const {
    if (skrot.isEmpty())
        return nullptr;
    if (m_sesjaPlikow) {
        const auto* rekordy = m_sesjaPlikow->Rekordy(skrot);
        if (!rekordy)
            return nullptr;
        for (const SesjaPlikow::Odwolanie& o : *rekordy) {
            auto& lista = o.zdjecie ? o.obiekt->Zdjecia : o.obiekt->Dokumenty;
            if (o.indeks < static_cast<int>(lista.size()) &&
                pasuje(lista[static_cast<size_t>(o.indeks)], skrot, o.zdjecie, rozszerzenie))
                return &lista[static_cast<size_t>(o.indeks)];
        }
        return nullptr;
    }
    for (TObiektPX* obiekt : Obiekty->Lista) {
        for (TPlikM& plik : obiekt->Zdjecia)
            if (pasuje(plik, skrot, true, rozszerzenie))
                return &plik;
        for (TPlikM& plik : obiekt->Dokumenty)
            if (pasuje(plik, skrot, false, rozszerzenie))
                return &plik;
    }
    return nullptr;
}

SesjaPlikow::SesjaPlikow(KWBaza& baza) : m_baza(baza), m_poprzednia(baza.m_sesjaPlikow) {
    for (TObiektPX* obiekt : baza.Obiekty->Lista)
        Dodaj(obiekt);
    baza.m_sesjaPlikow = this;
}

SesjaPlikow::~SesjaPlikow() {
    m_baza.m_sesjaPlikow = m_poprzednia;
    // Whatever ended the session, the files it copied that no entry took are not left behind:
    // those of an entry the reading gave up on, or of a reading that stopped.
    if (!m_nowe.isEmpty())
        UsunNieuzywaneZListy(m_baza, m_nowe);
}

bool SesjaPlikow::NotujNowyPlik(const QString& nazwa) {
    QFile dziennik(PlikNowychMultimediow());
    if (dziennik.fileName().isEmpty() ||
        !dziennik.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    const QByteArray linia = nazwa.toUtf8() + '\n';
    if (dziennik.write(linia) != linia.size() || !dziennik.flush())
        return false;
    m_nowe.append(nazwa);
    return true;
}

QString PlikNowychMultimediow() {
    const QString magazyn = FolderMagazynu(QString());
    if (magazyn.isEmpty())
        return QString();
    return QDir::cleanPath(magazyn) + QStringLiteral(".nowe");
}

int UsunNieuzywaneZListy(const KWBaza& baza, const QStringList& nazwy) {
    const QString magazyn = FolderMagazynu(QString());
    if (magazyn.isEmpty())
        return 0;
    // Names compared without letter case, as the clean-up of the store compares them: a record
    // naming the file in another case keeps it all the same. Only the listed names are sought in
    // the records, not every file they name, and the walk ends once each is found named.
    QSet<QString> nieuzywane;
    for (const QString& nazwa : nazwy)
        if (NazwaWMagazynie(nazwa))
            nieuzywane.insert(nazwa.toCaseFolded());
    for (const TObiektPX* obiekt : baza.Obiekty->Lista) {
        if (nieuzywane.isEmpty())
            break;
        for (const auto* lista : {&obiekt->Zdjecia, &obiekt->Dokumenty})
            for (const TPlikM& plik : *lista)
                if (CzyPlikWMultimediach(plik.Sciezka))
                    nieuzywane.remove(plik.Sciezka.mid(1).toCaseFolded());
    }
    int usuniete = 0;
    for (const QString& nazwa : nazwy)
        if (NazwaWMagazynie(nazwa) && nieuzywane.contains(nazwa.toCaseFolded()) &&
            QFile::remove(magazyn + nazwa))
            ++usuniete;
    return usuniete;
}

int UsunNoweNieuzywanePliki(const KWBaza& baza) {
    const QString sciezka = PlikNowychMultimediow();
    if (sciezka.isEmpty())
        return 0;
    QFile dziennik(sciezka);
    if (!dziennik.open(QIODevice::ReadOnly))
        return 0;
    QStringList nazwy;
    while (!dziennik.atEnd()) {
        const QString nazwa = QString::fromUtf8(dziennik.readLine()).trimmed();
        if (!nazwa.isEmpty())
            nazwy.append(nazwa);
    }
    dziennik.close();
    const int usuniete = UsunNieuzywaneZListy(baza, nazwy);
    QFile::remove(sciezka);
    return usuniete;
}

void ZapomnijNowePliki() {
    const QString sciezka = PlikNowychMultimediow();
    if (!sciezka.isEmpty())
        QFile::remove(sciezka);
}

void SesjaPlikow::Dodaj(TObiektPX* obiekt) {
    for (bool zdjecie : {true, false}) {
        const auto& lista = zdjecie ? obiekt->Zdjecia : obiekt->Dokumenty;
        for (int i = 0; i < static_cast<int>(lista.size()); ++i)
            if (!lista[static_cast<size_t>(i)].Skrot.isEmpty())
                m_poSkrocie[lista[static_cast<size_t>(i)].Skrot].append({obiekt, zdjecie, i});
    }
}

void SesjaPlikow::DodajOstatniPlik(TObiektPX* obiekt, bool zdjecie) {
    const auto& lista = zdjecie ? obiekt->Zdjecia : obiekt->Dokumenty;
    if (!lista.empty() && !lista.back().Skrot.isEmpty())
        m_poSkrocie[lista.back().Skrot].append(
            {obiekt, zdjecie, static_cast<int>(lista.size()) - 1});
}

const QVarLengthArray<SesjaPlikow::Odwolanie, 2>* SesjaPlikow::Rekordy(const QString& skrot) const {
    const auto it = m_poSkrocie.constFind(skrot);
    return it == m_poSkrocie.cend() ? nullptr : &*it;
}

namespace {
// A path as the clean-up compares it: the real folder (links and "." or ".." resolved) and the
// name, folded to one letter case. The folders' real paths are kept, since most records share a
// few folders and the store is one.
class KluczePlikow {
public:
    QString Klucz(const QString& sciezka) {
        const QFileInfo plik(sciezka);
        const QString folder = plik.absolutePath();
        auto it = m_foldery.constFind(folder);
        if (it == m_foldery.cend()) {
            QString prawdziwy = QDir(folder).canonicalPath();
            if (prawdziwy.isEmpty())
                prawdziwy = QDir::cleanPath(folder);
            it = m_foldery.insert(folder, prawdziwy);
        }
        return (*it + QLatin1Char('/') + plik.fileName()).toCaseFolded();
    }

private:
    QHash<QString, QString> m_foldery;
};
} // namespace

int KWBaza::UsunNieuzywanePliki(const QString& folder, QStringList* nieusuniete) {
    const QString magazyn = FolderMagazynu(folder);
    if (magazyn.isEmpty())
        return 0;
    QStringList pliki;
    int liczba = 0;
    ListaPlikow(magazyn, &pliki, QStringLiteral("*.*"), liczba);

    // A file of the store is in use when a record names it by "#" or by a path that leads into
    // the store. Paths are compared without regard to letter case: a database made on Windows
    // may name "#ABC.jpg" a file that is "abc.jpg" on the disk, or spell the store's folder
    // otherwise. Of two files differing only in case, a record keeps both; deleting one the user
    // may still need is the worse mistake.
    KluczePlikow klucze;
    QSet<QString> uzywane;
    for (const TObiektPX* obiekt : Obiekty->Lista)
        for (const auto* rekordy : {&obiekt->Zdjecia, &obiekt->Dokumenty})
            for (const TPlikM& plik : *rekordy) {
                QString sciezka;
                if (CzyPlikWMultimediach(plik.Sciezka))
                    sciezka = PelnaSciezkaPliku(plik, true, magazyn);
                else if (!CzySciezkaURL(plik.Sciezka) && QDir::isAbsolutePath(plik.Sciezka))
                    sciezka = plik.Sciezka;
                if (!sciezka.isEmpty())
                    uzywane.insert(klucze.Klucz(sciezka));
            }

    int usuniete = 0;
    for (const QString& sciezka : std::as_const(pliki)) {
        if (uzywane.contains(klucze.Klucz(sciezka)))
            continue;
        if (QFile::remove(sciezka))
            ++usuniete;
        else if (nieusuniete)
            nieusuniete->append(sciezka);
    }
    return usuniete;
}

namespace {
// Kind 1 the record's name, kind 2 its resolved path; "" outside the list or for another kind.
QString daneRekordu(const std::vector<TPlikM>& rekordy, int pozycja, int rodzaj) {
    if (pozycja < 0 || pozycja >= static_cast<int>(rekordy.size()))
        return QString();
    const TPlikM& plik = rekordy[static_cast<size_t>(pozycja)];
    switch (rodzaj) {
    case 1:
        return plik.Nazwa;
    case 2:
        return PelnaSciezkaPliku(plik, true);
    default:
        return QString();
    }
}
} // namespace

QString TObiektPX::DaneZdjecia(int pozycja, int rodzaj) const {
    return daneRekordu(Zdjecia, pozycja, rodzaj);
}

QString TObiektPX::DaneDokumentu(int pozycja, int rodzaj) const {
    return daneRekordu(Dokumenty, pozycja, rodzaj);
}

QString TObiektPX::SciezkaZdjecia(int pozycja, bool rozwin) const {
    if (pozycja < 0 || pozycja >= static_cast<int>(Zdjecia.size()))
        return QString();
    return PelnaSciezkaPliku(Zdjecia[static_cast<size_t>(pozycja)], rozwin);
}

bool TObiektPX::DodajPlikZSieci(bool zdjecie, const QString& adres, const QString& nazwa,
                                const QString& rozszerzenie) {
    const QString magazyn = FolderMagazynu(QString());
    if (adres.isEmpty() || magazyn.isEmpty())
        return false;
    const QString nowaNazwa = NowyGuidWKlamrach() + rozszerzenie;
    // The extension may come from the address, that is from the server.
    if (!NazwaWMagazynie(nowaNazwa))
        return false;
    const QString cel = magazyn + nowaNazwa;
    if (!PobierzPlikURL(adres, cel)) {
        // The name is new, so whatever is there now is what the failed download left.
        if (QFileInfo::exists(cel))
            QFile::remove(cel);
        return false;
    }
    TPlikM plik;
    plik.Sciezka = kZnacznik + nowaNazwa;
    plik.Nazwa = nazwa;
    plik.Skrot = Sha256Pliku(cel);
    (zdjecie ? Zdjecia : Dokumenty).push_back(plik);
    return true;
}
