#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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
