#include "platform/Skroty.h"

#include "platform/Kodowanie.h"
#include "platform/PlikZwykly.h"

#include <QCryptographicHash>
#include <QFile>
#include <memory>
#include <openssl/evp.h>
#include <optional>

namespace {

std::optional<QCryptographicHash::Algorithm> Algorytm(const QString& nazwa) {
    const QString n = nazwa.toLower();
    if (n == u"md5")
        return QCryptographicHash::Md5;
    if (n == u"sha1")
        return QCryptographicHash::Sha1;
    if (n == u"sha256")
        return QCryptographicHash::Sha256;
    if (n == u"sha512")
        return QCryptographicHash::Sha512;
    return std::nullopt;
}

} // namespace

bool CzyAdresInternetowy(const QString& sciezka) {
    for (const char* przedrostek : {"http://", "https://", "ftp://", "ftps://"})
        if (sciezka.startsWith(QLatin1String(przedrostek), Qt::CaseInsensitive))
            return true;
    return false;
}

namespace {

// OpenSSL's SHA-256 over large reads: several times faster than QCryptographicHash fed from the
// device, and media files are hashed whole when they enter the store and on every backup.
class LiczenieSha256 {
public:
    LiczenieSha256() : m_ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
        m_ok = m_ctx && EVP_DigestInit_ex(m_ctx.get(), EVP_sha256(), nullptr) == 1;
    }
    void Dodaj(const char* dane, qint64 ile) {
        m_ok = m_ok && EVP_DigestUpdate(m_ctx.get(), dane, static_cast<size_t>(ile)) == 1;
    }
    // The digest in hexadecimal; empty when any step failed.
    QString Wynik() {
        unsigned char skrot[EVP_MAX_MD_SIZE];
        unsigned int dlugosc = 0;
        if (!m_ok || EVP_DigestFinal_ex(m_ctx.get(), skrot, &dlugosc) != 1)
            return QString();
        return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(skrot), static_cast<int>(dlugosc)).toHex());
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_ctx;
    bool m_ok = false;
};

// Hashes the open file from where it stands to its end, keeping its bytes in `bajty` when given;
// `rozmiar` is then the file's size as the caller saw it when it opened the file.
QString Sha256Reszty(QFile& plik, QByteArray* bajty, qint64 rozmiar = 0) {
    LiczenieSha256 sha;
    QByteArray kawalek;
    if (!bajty)
        kawalek.resize(1 << 20);
    // What the next read into the kept bytes asks for: the rest of the file as its size says,
    // and one byte more to see its end or that it grew. The size is asked of the system again
    // only when a read took all it asked for (the file grew while it was read).
    qint64 ile = std::max<qint64>(rozmiar - plik.pos(), 0) + 1;
    for (;;) {
        if (bajty) {
            // Read into the kept bytes themselves: no copy of what is hashed.
            const qsizetype bylo = bajty->size();
            bajty->resize(bylo + ile);
            const qint64 n = plik.read(bajty->data() + bylo, ile);
            bajty->resize(bylo + std::max<qint64>(n, 0));
            if (n < 0)
                return QString();
            if (n == 0)
                break;
            sha.Dodaj(bajty->constData() + bylo, n);
            ile = n < ile ? ile - n : std::max<qint64>(plik.size() - plik.pos(), 0) + 1;
            continue;
        }
        const qint64 n = plik.read(kawalek.data(), kawalek.size());
        // A digest of part of the file would name a different file.
        if (n < 0)
            return QString();
        if (n == 0)
            break;
        sha.Dodaj(kawalek.constData(), n);
    }
    return sha.Wynik();
}

} // namespace

QString Sha256Pliku(const QString& sciezka) {
    if (sciezka.isEmpty() || CzyAdresInternetowy(sciezka))
        return QString();
    QFile plik(sciezka);
    if (!OtworzPlikZwykly(plik))
        return QString();
    return Sha256Reszty(plik, nullptr);
}

PlikZeSkrotem Sha256IBajtyPliku(const QString& sciezka, qint64 najwiecejWPamieci) {
    PlikZeSkrotem wynik;
    if (sciezka.isEmpty() || CzyAdresInternetowy(sciezka))
        return wynik;
    QFile plik(sciezka);
    if (!OtworzPlikZwykly(plik))
        return wynik;
    const qint64 rozmiar = plik.size();
    wynik.wPamieci = rozmiar <= najwiecejWPamieci;
    wynik.skrot = Sha256Reszty(plik, wynik.wPamieci ? &wynik.bajty : nullptr, rozmiar);
    // A file that grew while it was read is still the bytes that were hashed; one read past the
    // ceiling is no longer what the caller wanted in memory.
    if (wynik.skrot.isEmpty() || wynik.bajty.size() > najwiecejWPamieci) {
        wynik.bajty.clear();
        wynik.wPamieci = false;
    }
    return wynik;
}

QString HashTekstu(const QString& tekst, bool utf8, const QString& algorytm) {
    const auto a = Algorytm(algorytm);
    if (!a)
        return QString();
    const QByteArray bajty = utf8 ? tekst.toUtf8() : TekstNaCp1250(tekst);
    return QString::fromLatin1(QCryptographicHash::hash(bajty, *a).toHex()).toUpper();
}

QString SkrotMD5(const QString& tekst) {
    return HashTekstu(tekst, true, QStringLiteral("md5")).toLower();
}
