#include "platform/AdresyUslug.h"

#include <QUrl>

namespace {

struct OpisUslugi {
    const char* zmienna;
    const char* domyslny;
};

// The maker's own services have no address of theirs here: reserved names, so that nothing
// leaves the machine until a real address is configured.
OpisUslugi Opis(UslugaSieciowa usluga) {
    switch (usluga) {
    case UslugaSieciowa::KopiaOnline:
        return {"TESSARO_ADRES_KOPII", "https://kopia.halvane.example"};
    case UslugaSieciowa::KatalogOnline:
        return {"TESSARO_ADRES_KATALOGU", "https://katalog.halvane.example"};
    case UslugaSieciowa::Eisbn:
        return {"TESSARO_ADRES_EISBN", "https://e-isbn.pl"};
    case UslugaSieciowa::OpenLibrary:
        return {"TESSARO_ADRES_OPENLIBRARY", "https://openlibrary.org"};
    case UslugaSieciowa::BibliotekaNarodowa:
        return {"TESSARO_ADRES_BN", "https://data.bn.org.pl"};
    }
    return {"", ""};
}

bool CzyDozwolonyAdres(const QString& adres) {
    const QUrl url(adres);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString schemat = url.scheme().toLower();
    return schemat == u"https" || (schemat == u"http" && url.host() == u"127.0.0.1");
}

} // namespace

const char* ZmiennaAdresuUslugi(UslugaSieciowa usluga) {
    return Opis(usluga).zmienna;
}

QString AdresUslugi(UslugaSieciowa usluga) {
    const OpisUslugi opis = Opis(usluga);
    QString adres = qEnvironmentVariable(opis.zmienna).trimmed();
    if (!CzyDozwolonyAdres(adres))
        adres = QString::fromLatin1(opis.domyslny);
    while (adres.endsWith(u'/'))
        adres.chop(1);
    return adres;
}
