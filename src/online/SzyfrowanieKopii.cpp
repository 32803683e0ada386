#include "online/SzyfrowanieKopii.h"

#include "online/Backuonlineapi.h"
#include "platform/Kodowanie.h"
#include "platform/PlikAtomowy.h"
#include "platform/Skroty.h"
#include "platform/SzyfrAes.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <cstring>

const QByteArray ZnacznikKopii = QByteArrayLiteral("HALVAN2009");
QStringList ListaPlikowKopii;
const QString KomunikatHaslaLubUszkodzenia =
    QStringLiteral("Niepoprawne hasło albo uszkodzona kopia: początek pliku nie daje się "
                   "odszyfrować tym hasłem.");

namespace {

constexpr qint64 RozmiarKawalka = 1 << 20;

const QString kUszkodzony = QStringLiteral("Plik pobrany z serwera jest uszkodzony!");

// The same bytes as an upload sends, written to a file.
bool Szyfruj(const QString& wejscie, const QString& wyjscie, const QString& haslo) {
    ZaszyfrowanyOdczyt zrodlo(wejscie, haslo);
    if (!zrodlo.Otworz())
        return false;
    // A working copy, not a user's file: no atomic replace and no flush to the disk, which for
    // a large file cost more than the encryption; a failure removes it.
    QFile cel(wyjscie);
    if (wyjscie.isEmpty() ||
        !cel.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        KomunikatKopii = QStringLiteral("Nie można zaszyfrować pliku!");
        return false;
    }
    bool wczytany = true;
    bool zapisany = true;
    while (zapisany && !zrodlo.atEnd()) {
        const QByteArray kawalek = zrodlo.read(RozmiarKawalka);
        if (kawalek.isEmpty()) {
            wczytany = false;
            break;
        }
        zapisany = cel.write(kawalek) == kawalek.size();
    }
    if (wczytany && zapisany)
        return true;
    cel.remove();
    KomunikatKopii = wczytany ? QStringLiteral("Nie można zaszyfrować pliku!")
                              : QStringLiteral("Nie można wczytać pliku!");
    return false;
}

} // namespace

KluczKopii KluczZHasla(const QString& haslo) {
    // The original hashed the password in the system's ANSI code page, Windows-1250 on the Polish
    // systems the stored copies came from.
    const QByteArray skrot =
        QCryptographicHash::hash(TekstNaCp1250(haslo), QCryptographicHash::Sha256);
    return {skrot, skrot.left(SzyfrAes::RozmiarBloku)};
}

void ZacznijListePlikow() {
    ListaPlikowKopii = {QStringLiteral("?")};
}

QByteArray TekstListyPlikow() {
    QByteArray tekst;
    for (const QString& linia : ListaPlikowKopii)
        tekst += linia.toUtf8() + "\r\n";
    return tekst;
}

QString HashPliku(const QString& sciezka) {
    return Sha256Pliku(sciezka);
}

bool SzyfrujPlik(bool szyfruj, const QString& wejscie, const QString& wyjscie,
                 const QString& haslo) {
    if (szyfruj)
        return Szyfruj(wejscie, wyjscie, haslo);
    QString blad;
    switch (OdszyfrujPlik(wejscie, wyjscie, haslo, QString(), &blad)) {
    case WynikDeszyfrowania::Udane:
        return true;
    case WynikDeszyfrowania::ZleHaslo:
        KomunikatKopii = KomunikatHaslaLubUszkodzenia;
        return false;
    case WynikDeszyfrowania::Uszkodzony:
        KomunikatKopii = kUszkodzony;
        return false;
    case WynikDeszyfrowania::NieMoznaZapisac:
        KomunikatKopii = QStringLiteral("Nie można zapisać pliku %1: %2").arg(wyjscie, blad);
        return false;
    }
    return false;
}

namespace {

WynikDeszyfrowania SprawdzBlok(const QByteArray& pierwszy, const KluczKopii& k) {
    if (pierwszy.size() < SzyfrAes::RozmiarBloku)
        return WynikDeszyfrowania::Uszkodzony;
    if (!SzyfrAes::OdszyfrujPierwszyBlok(k.klucz, k.iv, pierwszy).startsWith(ZnacznikKopii))
        return WynikDeszyfrowania::ZleHaslo;
    return WynikDeszyfrowania::Udane;
}

} // namespace

WynikDeszyfrowania SprawdzPoczatek(const QString& sciezka, const QString& haslo) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return WynikDeszyfrowania::Uszkodzony;
    return SprawdzBlok(plik.read(SzyfrAes::RozmiarBloku), KluczZHasla(haslo));
}

WynikDeszyfrowania OdszyfrujPlik(const QString& wejscie, const QString& wyjscie,
                                 const QString& haslo, const QString& oczekiwanyHash,
                                 QString* blad) {
    QFile plik(wejscie);
    if (!plik.open(QIODevice::ReadOnly))
        return WynikDeszyfrowania::Uszkodzony;
    const KluczKopii k = KluczZHasla(haslo);
    const QByteArray pierwszy = plik.read(SzyfrAes::RozmiarBloku);
    if (const WynikDeszyfrowania w = SprawdzBlok(pierwszy, k); w != WynikDeszyfrowania::Udane)
        return w;
    if (plik.size() % SzyfrAes::RozmiarBloku != 0)
        return WynikDeszyfrowania::Uszkodzony;

    PlikAtomowy cel(wyjscie);
    if (wyjscie.isEmpty() || !cel.Otworz()) {
        if (blad)
            *blad = cel.Blad();
        return WynikDeszyfrowania::NieMoznaZapisac;
    }
    SzyfrAes szyfr(SzyfrAes::Kierunek::Deszyfrowanie, k.klucz, k.iv);
    QCryptographicHash skrot(QCryptographicHash::Sha256);
    qint64 doPominiecia = ZnacznikKopii.size();
    QByteArray jawne;
    QByteArray kawalek = pierwszy;
    bool ok = true;
    const auto oddaj = [&] {
        const qint64 pomin = std::min<qint64>(doPominiecia, jawne.size());
        doPominiecia -= pomin;
        const QByteArrayView dane = QByteArrayView(jawne).sliced(pomin);
        skrot.addData(dane);
        if (!cel.Zapisz(dane.data(), dane.size()))
            return false;
        jawne.clear();
        return true;
    };
    while (ok && !kawalek.isEmpty()) {
        if (!szyfr.Dodaj(kawalek, jawne))
            return WynikDeszyfrowania::Uszkodzony;
        ok = oddaj();
        kawalek = plik.read(RozmiarKawalka);
    }
    if (plik.error() != QFileDevice::NoError)
        return WynikDeszyfrowania::Uszkodzony;
    if (ok && !szyfr.Zakoncz(jawne))
        return WynikDeszyfrowania::Uszkodzony;
    ok = ok && oddaj();
    if (ok && !oczekiwanyHash.isEmpty() &&
        QString::fromLatin1(skrot.result().toHex()).compare(oczekiwanyHash, Qt::CaseInsensitive) !=
            0)
        return WynikDeszyfrowania::Uszkodzony;
    if (!ok || !cel.Zatwierdz()) {
        if (blad)
            *blad = cel.Blad();
        return WynikDeszyfrowania::NieMoznaZapisac;
    }
    return WynikDeszyfrowania::Udane;
}

ZaszyfrowanyOdczyt::ZaszyfrowanyOdczyt(const QString& sciezka, const QString& haslo)
    : m_plik(sciezka) {
    const KluczKopii k = KluczZHasla(haslo);
    m_klucz = k.klucz;
    m_iv = k.iv;
}

ZaszyfrowanyOdczyt::~ZaszyfrowanyOdczyt() {
    Zaczekaj();
}

// Every caller throws away what the worker made (going back, closing, destroying): it is told
// to stop rather than waited for to the end of a long run ahead.
void ZaszyfrowanyOdczyt::Zaczekaj() {
    if (m_nastepna.valid()) {
        m_przerwij = true;
        m_nastepna.wait();
        m_przerwij = false;
    }
    m_nastepna = {};
    m_gotowe.clear();
}

bool ZaszyfrowanyOdczyt::Otworz() {
    if (m_plik.fileName().isEmpty() || QFileInfo(m_plik.fileName()).isDir() ||
        !m_plik.open(QIODevice::ReadOnly)) {
        KomunikatKopii = QStringLiteral("Nie można wczytać pliku!");
        return false;
    }
    m_rozmiarJawny = m_plik.size();
    // PKCS#7 always adds from 1 to 16 bytes.
    const qint64 tresc = ZnacznikKopii.size() + m_rozmiarJawny;
    m_rozmiar = (tresc / SzyfrAes::RozmiarBloku + 1) * SzyfrAes::RozmiarBloku;
    if (!OdPoczatku()) {
        m_plik.close();
        KomunikatKopii = QStringLiteral("Nie można zaszyfrować pliku!");
        return false;
    }
    return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void ZaszyfrowanyOdczyt::close() {
    Zaczekaj();
    QIODevice::close();
    m_plik.close();
    m_szyfr.reset();
    m_bufor.clear();
}

bool ZaszyfrowanyOdczyt::OdPoczatku() {
    Zaczekaj();
    if (!m_plik.seek(0))
        return false;
    m_szyfr = std::make_unique<SzyfrAes>(SzyfrAes::Kierunek::Szyfrowanie, m_klucz, m_iv);
    m_bufor.clear();
    m_odczytane = 0;
    m_jawne = 0;
    m_wydane = 0;
    m_zakonczony = false;
    return m_szyfr->Dodaj(ZnacznikKopii, m_bufor);
}

// Reads and encrypts the next piece of the file, after the last one the padding; fails on a read
// error or a file whose size is no longer the one the size of this device was told from.
ZaszyfrowanyOdczyt::Porcja ZaszyfrowanyOdczyt::Przygotuj() {
    Porcja p;
    const qint64 ile = std::min<qint64>(RozmiarKawalka, m_rozmiarJawny - m_jawne);
    if (ile > 0) {
        const QByteArray kawalek = m_plik.read(ile);
        if (kawalek.size() != ile) {
            p.blad = m_plik.error() != QFileDevice::NoError
                         ? m_plik.errorString()
                         : QStringLiteral("plik zmienił się w trakcie wysyłania");
            return p;
        }
        m_jawne += ile;
        p.bajty.reserve(ile + SzyfrAes::RozmiarBloku);
        // In slices, so that a worker told to stop does so soon; CBC gives the same bytes
        // however its input is cut.
        constexpr qint64 Plaster = 64 * 1024;
        for (qint64 od = 0; od < ile; od += Plaster) {
            if (m_przerwij)
                return Porcja();
            if (!m_szyfr->Dodaj(kawalek.constData() + od, std::min(Plaster, ile - od), p.bajty))
                return p;
        }
        p.ok = true;
        return p;
    }
    char nadmiar;
    if (m_plik.read(&nadmiar, 1) != 0) {
        p.blad = QStringLiteral("plik zmienił się w trakcie wysyłania");
        return p;
    }
    p.ostatnia = true;
    p.ok = m_szyfr->Zakoncz(p.bajty);
    return p;
}

// Pieces from the current one on, until `najwiecej` bytes are made, the last piece or a failure.
std::vector<ZaszyfrowanyOdczyt::Porcja> ZaszyfrowanyOdczyt::PrzygotujDo(qint64 najwiecej) {
    std::vector<Porcja> porcje;
    qint64 zrobione = 0;
    do {
        porcje.push_back(Przygotuj());
        zrobione += porcje.back().bajty.size();
    } while (porcje.back().ok && !porcje.back().ostatnia && zrobione < najwiecej && !m_przerwij);
    return porcje;
}

void ZaszyfrowanyOdczyt::SzyfrujZawczasu(qint64 najwiecej) {
    if (!isOpen() || m_nastepna.valid() || !m_gotowe.empty() || m_zakonczony || m_wydane > 0)
        return;
    m_nastepna =
        std::async(std::launch::async, [this, najwiecej] { return PrzygotujDo(najwiecej); });
}

// Takes the next piece into the buffer, and has the one after it made meanwhile: AES-CBC cannot
// be split over threads within a file, but it can run beside what the caller does with the bytes
// (an upload encrypts them again for TLS).
bool ZaszyfrowanyOdczyt::Uzupelnij() {
    if (m_odczytane == m_bufor.size()) {
        m_bufor.clear();
        m_odczytane = 0;
    }
    if (m_gotowe.empty() && m_nastepna.valid())
        for (Porcja& gotowa : m_nastepna.get())
            m_gotowe.push_back(std::move(gotowa));
    Porcja p;
    if (m_gotowe.empty()) {
        p = Przygotuj();
    } else {
        p = std::move(m_gotowe.front());
        m_gotowe.pop_front();
    }
    if (!p.ok) {
        if (!p.blad.isEmpty())
            setErrorString(p.blad);
        return false;
    }
    if (m_bufor.isEmpty())
        m_bufor = std::move(p.bajty);
    else
        m_bufor += p.bajty;
    m_zakonczony = p.ostatnia;
    if (!m_zakonczony && m_gotowe.empty())
        m_nastepna = std::async(std::launch::async, [this] { return PrzygotujDo(0); });
    return true;
}

qint64 ZaszyfrowanyOdczyt::readData(char* dane, qint64 najwiecej) {
    qint64 dano = 0;
    while (dano < najwiecej && m_wydane < m_rozmiar) {
        if (m_odczytane == m_bufor.size() && (m_zakonczony || !Uzupelnij()))
            return -1;
        const qint64 ile = std::min<qint64>(najwiecej - dano, m_bufor.size() - m_odczytane);
        if (dane) // null while seeking: the bytes are made and skipped
            std::memcpy(dane + dano, m_bufor.constData() + m_odczytane, size_t(ile));
        m_odczytane += ile;
        m_wydane += ile;
        dano += ile;
    }
    return dano;
}

bool ZaszyfrowanyOdczyt::seek(qint64 pozycja) {
    if (!isOpen() || pozycja < 0 || pozycja > m_rozmiar)
        return false;
    // CBC chains every block on the one before: going back means encrypting again from the start.
    if (pozycja < m_wydane && !OdPoczatku())
        return false;
    if (const qint64 naprzod = pozycja - m_wydane;
        naprzod > 0 && readData(nullptr, naprzod) != naprzod)
        return false;
    return QIODevice::seek(pozycja);
}
