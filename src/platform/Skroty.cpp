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

QString Sha256Pliku(const QString& sciezka) {
    if (sciezka.isEmpty() || CzyAdresInternetowy(sciezka))
        return QString();
    QFile plik(sciezka);
    if (!OtworzPlikZwykly(plik))
        return QString();
    // OpenSSL's SHA-256 over large reads: several times faster than QCryptographicHash fed from
    // the device, and media files are hashed whole when they enter the store and on every backup.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(),
                                                                      &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return QString();
    QByteArray kawalek(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = plik.read(kawalek.data(), kawalek.size());
        // A digest of part of the file would name a different file.
        if (n < 0)
            return QString();
        if (n == 0)
            break;
        if (EVP_DigestUpdate(ctx.get(), kawalek.constData(), static_cast<size_t>(n)) != 1)
            return QString();
    }
    unsigned char skrot[EVP_MAX_MD_SIZE];
    unsigned int dlugosc = 0;
    if (EVP_DigestFinal_ex(ctx.get(), skrot, &dlugosc) != 1)
        return QString();
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(skrot), static_cast<int>(dlugosc)).toHex());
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
