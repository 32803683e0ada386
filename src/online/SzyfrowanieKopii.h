#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <atomic>
#include <deque>
#include <future>
#include <memory>
#include <vector>

class SzyfrAes;

// Every file of the cloud backup is encrypted here before it leaves the machine, and a restored
// one decrypted here. The scheme is fixed by the copies already stored on the service: AES-256-CBC
// with PKCS#7 padding, the key the SHA-256 of the password's Windows-1250 bytes, the IV the first
// 16 bytes of that same digest, and a 10-byte marker before the file's bytes, by which a restore
// tells a wrong password.

// "HALVAN2009".
extern const QByteArray ZnacznikKopii;

// The key (32 bytes) and the IV (16 bytes) of a password.
struct KluczKopii {
    QByteArray klucz;
    QByteArray iv;
};
KluczKopii KluczZHasla(const QString& haslo);

// The manifest of the copy being made: "?" and then the content hash of every media file handed
// to the upload.
extern QStringList ListaPlikowKopii;
void ZacznijListePlikow();
// The manifest as the service takes it: every line followed by CR LF.
QByteArray TekstListyPlikow();

// SHA-256 of the file as 64 lower-case hexadecimal digits; "" when it cannot be read.
QString HashPliku(const QString& sciezka);

// A first block without the marker: a wrong password and a copy damaged at its start look the
// same from the copy alone.
extern const QString KomunikatHaslaLubUszkodzenia;

// What came of a decryption.
enum class WynikDeszyfrowania { Udane, ZleHaslo, Uszkodzony, NieMoznaZapisac };

// Whether the encrypted file's first block holds the marker under this password (Udane), does
// not (ZleHaslo), or the file is too short to tell (Uszkodzony). Reads one block only.
WynikDeszyfrowania SprawdzPoczatek(const QString& sciezka, const QString& haslo);

// With `szyfruj` the file at `wejscie` encrypted into `wyjscie` (marker first), piece by piece,
// as a working copy (replaced in place, not synced).
// Otherwise the encrypted file decrypted into `wyjscie` (see OdszyfrujPlik). On failure the
// reason is in KomunikatKopii and nothing is left at `wyjscie`.
bool SzyfrujPlik(bool szyfruj, const QString& wejscie, const QString& wyjscie,
                 const QString& haslo);

// Decrypts into `wyjscie`, made only when everything checks: the marker of the first block (a
// wrong password is told before the target is touched), a whole number of blocks, valid padding
// and, when `oczekiwanyHash` is given, the SHA-256 of the plain bytes. `blad` gets the system's
// reason of a failed write.
WynikDeszyfrowania OdszyfrujPlik(const QString& wejscie, const QString& wyjscie,
                                 const QString& haslo, const QString& oczekiwanyHash = QString(),
                                 QString* blad = nullptr);

// The file as SzyfrujPlik would write it (marker, bytes, padding), encrypted while it is read, so
// that an upload needs no encrypted copy on the disk. Its size is known before the first byte
// (the cipher adds only the marker and the padding) and it can go back to its start, as a
// request that is sent again needs. A file that changes while it is read fails the read, never
// gives bytes that would not decrypt to what was hashed.
class ZaszyfrowanyOdczyt : public QIODevice {
public:
    ZaszyfrowanyOdczyt(const QString& sciezka, const QString& haslo);
    ~ZaszyfrowanyOdczyt() override;

    // Opens the file for reading only; false (with KomunikatKopii set) when it cannot be read.
    bool Otworz();
    // Right after Otworz: has up to `najwiecej` bytes of the file read and encrypted on a worker
    // at once, while the caller does something else (hashes the file), instead of a piece at a
    // time as they are read. Going back, closing or destroying stops that work within a slice.
    void SzyfrujZawczasu(qint64 najwiecej);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_rozmiar; }
    bool seek(qint64 pozycja) override;
    bool atEnd() const override { return pos() >= m_rozmiar; }
    void close() override;

protected:
    qint64 readData(char* dane, qint64 najwiecej) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // One piece of the file, encrypted; `blad` says why there is none.
    struct Porcja {
        bool ok = false;
        bool ostatnia = false;
        QByteArray bajty;
        QString blad;
    };
    bool OdPoczatku();
    bool Uzupelnij();
    Porcja Przygotuj();
    std::vector<Porcja> PrzygotujDo(qint64 najwiecej);
    void Zaczekaj();

    QFile m_plik;
    QByteArray m_klucz, m_iv;
    std::unique_ptr<SzyfrAes> m_szyfr;
    QByteArray m_bufor; // encrypted, not given out from m_odczytane on
    qsizetype m_odczytane = 0;
    qint64 m_jawne = 0;  // plain bytes read from the file so far
    qint64 m_wydane = 0; // encrypted bytes given out so far
    qint64 m_rozmiarJawny = 0;
    qint64 m_rozmiar = 0;
    bool m_zakonczony = false;
    // Pieces made ahead, in order, not taken into m_bufor yet.
    std::deque<Porcja> m_gotowe;
    // The next pieces, read and encrypted on a worker while the one before is given out; while
    // it runs, only it touches the file and the cipher. Set, it stops the worker's work, which
    // is then thrown away.
    std::future<std::vector<Porcja>> m_nastepna;
    std::atomic<bool> m_przerwij{false};
};
