#include "model/Baza.h"

#include "model/Liczby.h"
#include "model/Zmienneglobalne.h"

#include <QFile>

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

int KWBaza::indeksModulu(const QString& kod) const {
    if (m_wersjaIndeksu != Moduly.Wersja()) {
        m_poKodzie.clear();
        for (int i = Moduly.Rozmiar() - 1; i >= 0; --i)
            m_poKodzie.insert(Moduly[i]->Code, i);
        m_wersjaIndeksu = Moduly.Wersja();
    }
    const int i = m_poKodzie.value(kod, -1);
    if (i < 0 || Moduly[i]->Code == kod)
        return i;
    // A code changed in place (the type editor renames): look the slow way, rebuild next time.
    m_wersjaIndeksu = 0;
    for (int j = 0; j < Moduly.Rozmiar(); ++j)
        if (Moduly[j]->Code == kod)
            return j;
    return -1;
}

KWModulItem* KWBaza::ZnajdzModul(const QString& kod) const {
    const int i = indeksModulu(kod);
    return i < 0 ? nullptr : Moduly[i];
}

int KWBaza::IndeksModulu(const QString& kod) const { return indeksModulu(kod); }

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
    Obiekty->Lista.UsunGdy([&](const TObiektPX* obiekt) { return obiekt->KOD == kod; });
    if (usunPlikKolumn) {
        const QString plik = PlikUstawienZbioru(kod, QStringLiteral(".columns"));
        if (QFile::exists(plik))
            QFile::remove(plik);
    }
}

void KWBaza::PrzeliczObiektyZbiorow() {
    for (KWModulItem* modul : Moduly)
        modul->LiczbaObiektow = 0;
    for (const TObiektPX* obiekt : Obiekty->Lista)
        if (KWModulItem* modul = ZnajdzModul(obiekt->KOD))
            ++modul->LiczbaObiektow;
    if (KWModulItem* wszystkie = ZnajdzModul(QStringLiteral("ALL")))
        wszystkie->LiczbaObiektow = Obiekty->Liczba(false);
}

QString KWBaza::GrupujCyfry(const QString& tekst, bool calkowita) {
    return GrupujCyfryTekstu(tekst, calkowita);
}
