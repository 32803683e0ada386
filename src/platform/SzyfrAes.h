#pragma once

#include <QByteArray>

// AES-256-CBC over OpenSSL, fed piece by piece so that a file of any size passes through a small
// buffer. Encryption pads with PKCS#7. Decryption runs the cipher without padding and checks the
// padding itself: a wrong key must come back as bytes the caller can judge (a missing marker),
// not as a bare failure of the library.
class SzyfrAes {
public:
    enum class Kierunek { Szyfrowanie, Deszyfrowanie };

    // `klucz` 32 bytes, `iv` 16 bytes; any other length leaves the cipher failed (Udany false).
    SzyfrAes(Kierunek kierunek, const QByteArray& klucz, const QByteArray& iv);
    ~SzyfrAes();
    SzyfrAes(const SzyfrAes&) = delete;
    SzyfrAes& operator=(const SzyfrAes&) = delete;

    // Appends to `wyjscie` what the bytes give. Decryption keeps the last block back until
    // Zakoncz, since only the last block carries the padding.
    bool Dodaj(const char* dane, qsizetype rozmiar, QByteArray& wyjscie);
    bool Dodaj(const QByteArray& dane, QByteArray& wyjscie) {
        return Dodaj(dane.constData(), dane.size(), wyjscie);
    }
    // Appends the last block: encryption its padding, decryption the last plain bytes once the
    // input proved a whole number of blocks with valid padding. False otherwise.
    bool Zakoncz(QByteArray& wyjscie);

    bool Udany() const { return m_udany; }

    static constexpr int RozmiarBloku = 16;

    // The plain bytes of the first cipher block alone: CBC needs nothing else to decrypt it, so
    // a header can be checked before the rest of a file is even read.
    static QByteArray OdszyfrujPierwszyBlok(const QByteArray& klucz, const QByteArray& iv,
                                            const QByteArray& blok);

private:
    struct Kontekst;
    Kontekst* m_ctx = nullptr;
    Kierunek m_kierunek;
    QByteArray m_ogon; // decryption: the last whole plain block, not given out yet
    bool m_udany = true;
    bool m_zakonczony = false;
};
