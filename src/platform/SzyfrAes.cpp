/*
 * Encrypts or decrypts a stream in pieces, appending output to the caller's buffer. The
 * constructor sets up the cipher, Dodaj may then run many times, and Zakoncz ends the stream once.
 * Failure is sticky: after one failed step, or a call following Zakoncz, m_udany stays false and
 * later calls refuse to work. OdszyfrujPierwszyBlok stands apart, with a context of its own.
 */
#include "platform/SzyfrAes.h"

#include <algorithm>
#include <openssl/evp.h>

// Owns the OpenSSL context and keeps its type out of the header. The pointer is null if allocation
// failed; freeing null does nothing.
struct SzyfrAes::Kontekst {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~Kontekst() { EVP_CIPHER_CTX_free(ctx); }
};

SzyfrAes::SzyfrAes(Kierunek kierunek, const QByteArray& klucz, const QByteArray& iv)
    : m_ctx(new Kontekst), m_kierunek(kierunek) {
    const auto* k = reinterpret_cast<const unsigned char*>(klucz.constData());
    const auto* w = reinterpret_cast<const unsigned char*>(iv.constData());
    // EVP takes the key and IV as bare pointers without lengths, so a short array would be read
    // past its end.
    if (!m_ctx->ctx || klucz.size() != 32 || iv.size() != RozmiarBloku) {
        m_udany = false;
        return;
    }
    // Encryption keeps the library's default padding; decryption turns it off, because Zakoncz
    // checks it.
    if (kierunek == Kierunek::Szyfrowanie)
        m_udany = EVP_EncryptInit_ex(m_ctx->ctx, EVP_aes_256_cbc(), nullptr, k, w) == 1;
    else
        m_udany = EVP_DecryptInit_ex(m_ctx->ctx, EVP_aes_256_cbc(), nullptr, k, w) == 1 &&
                  EVP_CIPHER_CTX_set_padding(m_ctx->ctx, 0) == 1;
}

SzyfrAes::~SzyfrAes() {
    delete m_ctx;
}

bool SzyfrAes::Dodaj(const char* dane, qsizetype rozmiar, QByteArray& wyjscie) {
    if (!m_udany || m_zakonczony)
        return m_udany = false;
    // EVP takes an int length: large inputs go in slices.
    constexpr qsizetype Plaster = 1 << 24;
    for (qsizetype pozycja = 0; pozycja < rozmiar; pozycja += Plaster) {
        const int n = static_cast<int>(std::min(Plaster, rozmiar - pozycja));
        const qsizetype start = wyjscie.size();
        // Bytes left from an earlier call can complete a block, so output may exceed n. With 10
        // bytes pending, 10 more give 16 out and leave 4 inside. The buffer is trimmed to the real
        // length afterwards.
        wyjscie.resize(start + n + RozmiarBloku);
        int wyszlo = 0;
        auto* cel = reinterpret_cast<unsigned char*>(wyjscie.data() + start);
        const auto* zrodlo = reinterpret_cast<const unsigned char*>(dane + pozycja);
        const int ok = m_kierunek == Kierunek::Szyfrowanie
                           ? EVP_EncryptUpdate(m_ctx->ctx, cel, &wyszlo, zrodlo, n)
                           : EVP_DecryptUpdate(m_ctx->ctx, cel, &wyszlo, zrodlo, n);
        wyjscie.resize(start + wyszlo);
        if (ok != 1)
            return m_udany = false;
        // Without padding the output is whole blocks. If the first call yields 48 bytes, 32 go out
        // and 16 are held; a further 16 release those and take their place.
        if (m_kierunek == Kierunek::Deszyfrowanie && wyszlo > 0) {
            // Hold back the newest block; give out the one held before.
            const QByteArray nowy = wyjscie.right(RozmiarBloku);
            wyjscie.chop(RozmiarBloku);
            wyjscie.insert(start, m_ogon);
            m_ogon = nowy;
        }
    }
    return true;
}

bool SzyfrAes::Zakoncz(QByteArray& wyjscie) {
    if (!m_udany || m_zakonczony)
        return m_udany = false;
    m_zakonczony = true;
    unsigned char blok[RozmiarBloku * 2];
    int wyszlo = 0;
    // Padding always adds 1 to 16 bytes: 20 plain bytes end as 32, and 32 end as 48.
    if (m_kierunek == Kierunek::Szyfrowanie) {
        if (EVP_EncryptFinal_ex(m_ctx->ctx, blok, &wyszlo) != 1)
            return m_udany = false;
        wyjscie.append(reinterpret_cast<const char*>(blok), wyszlo);
        return true;
    }
    // Without padding the library fails only on a length that is no whole number of blocks.
    if (EVP_DecryptFinal_ex(m_ctx->ctx, blok, &wyszlo) != 1 || wyszlo != 0 ||
        m_ogon.size() != RozmiarBloku)
        return m_udany = false;
    // The last byte counts the padding bytes, each of which must hold the same value. With 5,
    // positions 11 to 15 are checked and the first 11 bytes go out; with 16, nothing is appended.
    const int dopelnienie = static_cast<unsigned char>(m_ogon.back());
    if (dopelnienie < 1 || dopelnienie > RozmiarBloku)
        return m_udany = false;
    for (int i = RozmiarBloku - dopelnienie; i < RozmiarBloku; ++i)
        if (static_cast<unsigned char>(m_ogon[i]) != dopelnienie)
            return m_udany = false;
    wyjscie.append(m_ogon.left(RozmiarBloku - dopelnienie));
    m_ogon.clear();
    return true;
}

QByteArray SzyfrAes::OdszyfrujPierwszyBlok(const QByteArray& klucz, const QByteArray& iv,
                                           const QByteArray& blok) {
    if (blok.size() < RozmiarBloku)
        return QByteArray();
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    QByteArray wynik(RozmiarBloku * 2, '\0');
    int wyszlo = 0;
    // Padding must be off here: otherwise the library would hold this block back as possibly the
    // last, and wyszlo would be 0. Any padding in the block therefore stays in the result.
    const bool ok =
        ctx && klucz.size() == 32 && iv.size() == RozmiarBloku &&
        EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(klucz.constData()),
                           reinterpret_cast<const unsigned char*>(iv.constData())) == 1 &&
        EVP_CIPHER_CTX_set_padding(ctx, 0) == 1 &&
        EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(wynik.data()), &wyszlo,
                          reinterpret_cast<const unsigned char*>(blok.constData()),
                          RozmiarBloku) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok || wyszlo != RozmiarBloku)
        return QByteArray();
    wynik.resize(RozmiarBloku);
    return wynik;
}
