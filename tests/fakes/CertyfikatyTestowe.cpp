/*
 * Builds a small certificate hierarchy in memory with OpenSSL and hands it to Qt as
 * QSslCertificate and QSslKey objects. Two self-signed authorities are made first, then three
 * server identities signed by one or the other. Wystaw fills in and signs each certificate, and
 * Pem carries the results across to Qt as PEM text. The set is created at the first request and
 * shared for the rest of the process, so the servers and the client's trust settings refer to the
 * same authority.
 */
#include "fakes/CertyfikatyTestowe.h"

#include <QSslConfiguration>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace {

struct ZwolnijKlucz {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct ZwolnijX509 {
    void operator()(X509* x) const { X509_free(x); }
};
using Klucz = std::unique_ptr<EVP_PKEY, ZwolnijKlucz>;
using Certyfikat = std::unique_ptr<X509, ZwolnijX509>;

// Turns a failed OpenSSL call into an exception naming that call, so a broken set is never handed
// out.
void Wymagaj(bool warunek, const char* co) {
    if (!warunek)
        throw std::runtime_error(std::string("CertyfikatyTestowe: ") + co);
}

Klucz NowyKlucz() {
    Klucz k(EVP_EC_gen("P-256"));
    Wymagaj(k != nullptr, "EVP_EC_gen");
    return k;
}

void DodajRozszerzenie(X509* x, X509V3_CTX* ctx, int nid, const char* wartosc) {
    X509_EXTENSION* r = X509V3_EXT_conf_nid(nullptr, ctx, nid, wartosc);
    Wymagaj(r != nullptr, "X509V3_EXT_conf_nid");
    // X509_add_ext stores a copy, so the extension made here is still ours and is freed below; -1
    // appends it at the end.
    X509_add_ext(x, r, -1);
    X509_EXTENSION_free(r);
}

// Without a issuer the certificate signs itself and is a CA.
Certyfikat Wystaw(EVP_PKEY* klucz, const char* nazwa, const char* alternatywna, X509* wystawca,
                  EVP_PKEY* kluczWystawcy) {
    // Counts across calls, so no two certificates share a serial number: the authorities get 1 and
    // 2, the server identities 3 to 5.
    static long numer = 1;
    Certyfikat x(X509_new());
    Wymagaj(x != nullptr, "X509_new");
    // The field counts from zero: 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(x.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x.get()), numer++);
    // Validity starts an hour in the past, so a certificate is valid at once even with slightly
    // differing clocks.
    X509_gmtime_adj(X509_getm_notBefore(x.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x.get()), 7L * 24 * 3600);
    X509_set_pubkey(x.get(), klucz);
    X509_NAME* n = X509_get_subject_name(x.get());
    X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(nazwa),
                               -1, -1, 0);
    // The subject name must be complete by now, because a self-signed certificate copies it as its
    // issuer.
    X509_set_issuer_name(x.get(), wystawca ? X509_get_subject_name(wystawca) : n);

    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, wystawca ? wystawca : x.get(), x.get(), nullptr, nullptr, 0);
    // The subject's key identifier goes in first: a self-signed certificate is its own issuer, and
    // the authority identifier on the next line is taken from the issuer. The hash also needs the
    // public key set above.
    DodajRozszerzenie(x.get(), &ctx, NID_subject_key_identifier, "hash");
    DodajRozszerzenie(x.get(), &ctx, NID_authority_key_identifier, "keyid:always");
    if (wystawca) {
        DodajRozszerzenie(x.get(), &ctx, NID_basic_constraints, "critical,CA:FALSE");
        DodajRozszerzenie(x.get(), &ctx, NID_key_usage, "critical,digitalSignature");
        DodajRozszerzenie(x.get(), &ctx, NID_ext_key_usage, "serverAuth");
        DodajRozszerzenie(x.get(), &ctx, NID_subject_alt_name, alternatywna);
    } else {
        DodajRozszerzenie(x.get(), &ctx, NID_basic_constraints, "critical,CA:TRUE");
        DodajRozszerzenie(x.get(), &ctx, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last because the signature covers every field and extension set before it.
    Wymagaj(X509_sign(x.get(), wystawca ? kluczWystawcy : klucz, EVP_sha256()) > 0, "X509_sign");
    return x;
}

// Runs a PEM writer against a memory BIO. The bytes belong to the BIO, so they are copied into the
// QByteArray before it is freed.
template <typename Pisz> QByteArray Pem(Pisz pisz) {
    BIO* bio = BIO_new(BIO_s_mem());
    Wymagaj(bio && pisz(bio) == 1, "PEM");
    char* dane = nullptr;
    const long rozmiar = BIO_get_mem_data(bio, &dane);
    QByteArray pem(dane, rozmiar);
    BIO_free(bio);
    return pem;
}

QSslCertificate NaQt(X509* x) {
    return QSslCertificate(Pem([x](BIO* b) { return PEM_write_bio_X509(b, x); }), QSsl::Pem);
}

TozsamoscTestowa Tozsamosc(const char* nazwa, const char* alternatywna, X509* wystawca,
                           EVP_PKEY* kluczWystawcy) {
    Klucz klucz = NowyKlucz();
    Certyfikat x = Wystaw(klucz.get(), nazwa, alternatywna, wystawca, kluczWystawcy);
    // No cipher and no passphrase are given, so the key is written unencrypted and QSslKey can
    // read it without a password.
    const QByteArray pemKlucza = Pem([&klucz](BIO* b) {
        return PEM_write_bio_PrivateKey(b, klucz.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return {NaQt(x.get()), QSslKey(pemKlucza, QSsl::Ec)};
}

CertyfikatyTestowe Utworz() {
    CertyfikatyTestowe c;
    Klucz kluczCA = NowyKlucz();
    Certyfikat ca = Wystaw(kluczCA.get(), "Tessaro test CA", nullptr, nullptr, nullptr);
    Klucz kluczObcego = NowyKlucz();
    Certyfikat obcy = Wystaw(kluczObcego.get(), "Nieznany CA", nullptr, nullptr, nullptr);
    c.ca = NaQt(ca.get());
    c.serwer = Tozsamosc("127.0.0.1", "IP:127.0.0.1", ca.get(), kluczCA.get());
    // Same name and address as the server above, differing in the signer, so a client that refuses
    // it does so for lack of trust.
    c.niezaufany = Tozsamosc("127.0.0.1", "IP:127.0.0.1", obcy.get(), kluczObcego.get());
    // The reverse case: the signer is the test CA, but the name does not match a connection to
    // 127.0.0.1.
    c.innyHost = Tozsamosc("inny.example", "DNS:inny.example", ca.get(), kluczCA.get());
    return c;
}

} // namespace

const CertyfikatyTestowe& certyfikatyTestowe() {
    // Initialised once, at the first call, even if several threads arrive together; later callers
    // get the same certificates.
    static const CertyfikatyTestowe c = Utworz();
    return c;
}

void ZaufajTestowemuCA() {
    QSslConfiguration konfiguracja = QSslConfiguration::defaultConfiguration();
    // Makes repeated calls harmless: the authority is added to the default configuration once.
    if (konfiguracja.caCertificates().contains(certyfikatyTestowe().ca))
        return;
    konfiguracja.addCaCertificate(certyfikatyTestowe().ca);
    // The configuration above is a copy, so the added authority counts only after it is set back
    // as the default.
    QSslConfiguration::setDefaultConfiguration(konfiguracja);
}
