#include "platform/Skroty.h"

#include "platform/Kodowanie.h"

#include <QCryptographicHash>
#include <QFile>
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
    if (!plik.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash skrot(QCryptographicHash::Sha256);
    // addData(QIODevice*) reads in small pieces and is false when a read fails part way: a
    // digest of part of the file would name a different file.
    if (!skrot.addData(&plik))
        return QString();
    return QString::fromLatin1(skrot.result().toHex());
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
