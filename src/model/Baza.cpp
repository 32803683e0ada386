#include "model/Baza.h"
#include "model/DMModule.h"

#include "model/Liczby.h"
#include "model/Multimedia.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/Srodowisko.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

KWBaza::KWBaza() : Obiekty(std::make_unique<TObiektyPX>()) {
    auto wszystkie = std::make_unique<KWModulItem>(QStringLiteral("Wszystkie"), QString(),
                                                   QStringLiteral("ALL"));
    wszystkie->DodajAtrybutySystemowe(true);
    Moduly.Dodaj(std::move(wszystkie));
}

int KWBaza::LiczbaPlikow() const {
    int liczba = 0;
    for (const TObiektPX* obiekt : Obiekty->Lista)
        liczba += static_cast<int>(obiekt->Zdjecia.size() + obiekt->Dokumenty.size());
    return liczba;
}

KWModulItem* KWBaza::ZnajdzModul(const QString& kod) const {
    return Moduly.Element(IndeksModulu(kod));
}

int KWBaza::IndeksModulu(const QString& kod) const {
    return m_poKodzie.Pozycja(Moduly, kod);
}

TOpisAtr* KWBaza::AtrybutZbioru(const QString& kod, int numer) const {
    const KWModulItem* modul = ZnajdzModul(kod);
    return modul ? modul->ZnajdzAtrybut(numer) : nullptr;
}

KWModulItem* KWBaza::DodajModul(std::unique_ptr<KWModulItem> modul) {
    return Moduly.Dodaj(std::move(modul));
}

void KWBaza::UsunModul(int indeks, bool usunPlikKolumn) {
    std::unique_ptr<KWModulItem> modul = Moduly.Wyjmij(indeks);
    const QString kod = modul->Code;
    if (kod.isEmpty())
        return;
    Obiekty->UsunZbior(kod);
    Grupowania.UsunGdy([&](const GroupItem* grupa) { return grupa->Modul == kod; });
    if (usunPlikKolumn) {
        const QString plik = PlikUstawienZbioru(kod, QStringLiteral(".columns"));
        if (QFile::exists(plik))
            QFile::remove(plik);
    }
}

QString KWBaza::NowyKodZbioru(const QString& nazwa) const {
    // A code taken only once made safe for file names would share another type's column sets,
    // template and sort settings: it counts as taken.
    const QString podstawa = QStringLiteral("c_") + BezpiecznaNazwaPliku(nazwa);
    if (!TDM::KodZajety(*this, podstawa))
        return podstawa;
    for (int n = 2; n <= 100; ++n) {
        const QString kod = podstawa + QLatin1Char('_') + QString::number(n);
        if (!TDM::KodZajety(*this, kod))
            return kod;
    }
    return QString();
}

void KWBaza::PrzeliczObiektyZbiorow() {
    for (KWModulItem* modul : Moduly)
        modul->LiczbaObiektow = 0;
    // Entries of one type mostly share the text of their code: a code met before at the same
    // address is the same code, and is not looked up again. The few addresses of a catalogue
    // are kept; a catalogue whose every entry holds its own copy is looked up entry by entry.
    struct Znany {
        const QChar* adres;
        qsizetype dlugosc;
        KWModulItem* modul;
    };
    std::vector<Znany> znane;
    constexpr size_t kZnanych = 32;
    // Each entry is asked for ahead of its turn (see TObiektyPX::UsunZbior).
    constexpr int kNaprzod = 16;
    const ListaWlasna<TObiektPX>& lista = Obiekty->Lista;
    for (int i = 0; i < lista.Rozmiar(); ++i) {
        if (i + kNaprzod < lista.Rozmiar())
            __builtin_prefetch(&lista[i + kNaprzod]->KOD);
        const QString& kod = lista[i]->KOD;
        const auto it = std::find_if(znane.begin(), znane.end(), [&](const Znany& z) {
            return z.adres == kod.constData() && z.dlugosc == kod.size();
        });
        KWModulItem* modul = nullptr;
        if (it != znane.end()) {
            modul = it->modul;
        } else {
            modul = ZnajdzModul(kod);
            if (znane.size() < kZnanych)
                znane.push_back({kod.constData(), kod.size(), modul});
        }
        if (modul)
            ++modul->LiczbaObiektow;
    }
    if (KWModulItem* wszystkie = ZnajdzModul(QStringLiteral("ALL")))
        wszystkie->LiczbaObiektow = Obiekty->Liczba(false);
}

QString KWBaza::GrupujCyfry(const QString& tekst, bool calkowita) {
    return GrupujCyfryTekstu(tekst, calkowita);
}

bool KWBaza::Wczytaj(const QString& plik, bool scalanie) {
    const bool wynik = gDM->WczytajBazeXML(plik, Obiekty.get(), scalanie);
    // A merge never writes over its source; only a load of our own file puts it at risk.
    if (scalanie)
        return wynik;
    const RaportWczytania& raport = gDM->Raport;
    const QString sciezka = QFileInfo(plik).absoluteFilePath();
    m_wybranyOdczyt.reset();
    if (!raport.Niekompletny()) {
        // The catalogue is now that of a file read whole: nothing of it is missing any more.
        m_niekompletna = false;
        m_raport = {};
        m_plikiDoZachowania.clear();
        // Files an import copied into the store and no saved catalogue took are leftovers.
        if (wynik)
            UsunNoweNieuzywanePliki(*this);
        // Read whole in the reading the user chose: the first save writes that reading in
        // UTF-8, so the bytes as they were are kept all the same.
        if (raport.WybranyOdczyt) {
            m_wybranyOdczyt = raport.WybranyOdczyt;
            m_plikiDoZachowania.append({sciezka, false});
        }
    } else if (QFileInfo(plik).isFile()) {
        // Every file read only in part since the last save is kept: a load that failed before
        // touching anything leaves the catalogue of the file read before.
        m_niekompletna = true;
        m_raport = raport;
        const auto it = std::ranges::find(m_plikiDoZachowania, sciezka, &PlikDoZachowania::sciezka);
        if (it == m_plikiDoZachowania.end())
            m_plikiDoZachowania.append({sciezka, true});
        else
            it->niekompletny = true;
    }
    return wynik;
}

bool KWBaza::Zapisz() {
    m_bladZapisu.clear();
    for (const PlikDoZachowania& plik : std::as_const(m_plikiDoZachowania))
        if (QFileInfo(plik.sciezka).isFile() && !zachowajPelnyPlik(plik))
            return false;
    if (!gDM->ZapiszBazeXML(Plik, Obiekty.get())) {
        m_bladZapisu = gDM->Blad;
        return false;
    }
    Obiekty->UstawZmodyfikowany(false);
    m_niekompletna = false;
    m_plikiDoZachowania.clear();
    ZapomnijNowePliki();
    return true;
}

bool KWBaza::ZachowaPrzedZapisem(const QString& plik) const {
    return std::ranges::find(m_plikiDoZachowania, QFileInfo(plik).absoluteFilePath(),
                             &PlikDoZachowania::sciezka) != m_plikiDoZachowania.end();
}

// The file is kept whole in the archive folder, under a name no other copy has, before anything
// is written over it: "niekompletna" when the catalogue has only part of it, "oryginał" when it
// was read whole in a reading the user chose.
bool KWBaza::zachowajPelnyPlik(const PlikDoZachowania& zachowywany) {
    const QFileInfo plik(zachowywany.sciezka);
    const QString folder = gFolderArchiwum.isEmpty()
                               ? plik.absolutePath() + QStringLiteral("/Archiwum/")
                               : gFolderArchiwum;
    if (!QDir().mkpath(folder)) {
        m_bladZapisu = QStringLiteral("Nie można utworzyć folderu archiwum „%1”.").arg(folder);
        return false;
    }
    const QString podstawa = folder + plik.completeBaseName() +
                             (zachowywany.niekompletny ? QStringLiteral(" niekompletna ")
                                                       : QStringLiteral(" oryginał ")) +
                             srodowisko().Teraz().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
    QString kopia = podstawa + QStringLiteral(".xml");
    for (int n = 2; QFileInfo::exists(kopia); ++n)
        kopia = podstawa + QStringLiteral(" (%1).xml").arg(n);
    // QFile::copy never overwrites: a copy made before stays as it is.
    QFile zrodlo(zachowywany.sciezka);
    if (!zrodlo.copy(kopia)) {
        m_bladZapisu = QStringLiteral("Nie można zachować kopii pliku „%1” w „%2”: %3")
                           .arg(zachowywany.sciezka, kopia, zrodlo.errorString());
        return false;
    }
    return true;
}

void KWBaza::UsunGrupowanie(const GroupItem* grupa) {
    const int i = Grupowania.Indeks(grupa);
    if (i >= 0)
        Grupowania.Usun(i);
}
