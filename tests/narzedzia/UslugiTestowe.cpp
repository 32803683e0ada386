// The fake online services on http://127.0.0.1, for trying the program by hand without reaching
// any real service: start it, copy the lines it prints into the shell that starts the program.
#include "fakes/SerwisKopiiTestowy.h"
#include "fakes/SerwisyKsiazekTestowe.h"
#include "platform/AdresyUslug.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// One book the book services know, for the "ISBN" button of the book editions.
const char kIsbnKsiazki[] = "978-83-240-1234-5";
const char kOnixKsiazki[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<ONIXMessage xmlns=\"http://ns.editeur.org/onix/3.0/reference\" release=\"3.0\"><Product>"
    "<DescriptiveDetail><TitleDetail><TitleType>01</TitleType><TitleElement>"
    "<TitleText>Zielnik miejski</TitleText><Subtitle>Rośliny ulic i podwórek</Subtitle>"
    "</TitleElement></TitleDetail><Contributor><ContributorRole>A01</ContributorRole>"
    "<PersonNameInverted>Wierzba, Jan</PersonNameInverted></Contributor>"
    "<Language><LanguageRole>01</LanguageRole><LanguageCode>pol</LanguageCode></Language>"
    "<Extent><ExtentType>00</ExtentType><ExtentValue>320</ExtentValue></Extent>"
    "</DescriptiveDetail><PublishingDetail><Imprint><ImprintName>Wydawnictwo Przykładowe"
    "</ImprintName></Imprint><CityOfPublication>Warszawa</CityOfPublication><PublishingDate>"
    "<PublishingDateRole>01</PublishingDateRole><Date>201903</Date></PublishingDate>"
    "</PublishingDetail></Product></ONIXMessage>";

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikacja(argc, argv);
    SerwisKopiiTestowy kopia(TrybTls::Brak);
    SerwisyKsiazekTestowe ksiazki(TrybTls::Brak);
    ksiazki.eisbn[QLatin1String(kIsbnKsiazki)] = kOnixKsiazki;
    std::printf("export TESSARO_ADRES_KOPII=%s\n", qPrintable(kopia.Adres()));
    for (UslugaSieciowa u :
         {UslugaSieciowa::Eisbn, UslugaSieciowa::OpenLibrary, UslugaSieciowa::BibliotekaNarodowa})
        std::printf("export %s=%s\n", ZmiennaAdresuUslugi(u), qPrintable(ksiazki.Adres()));
    std::printf("# konto kopii: e-mail %s, PIN %s, token %s, hasło szyfrowania \"%s\"\n",
                qPrintable(kopia.email), qPrintable(kopia.pin), qPrintable(kopia.token),
                qPrintable(kopia.haslo));
    std::printf("# książka znana usługom książek: ISBN %s\n", kIsbnKsiazki);
    std::fflush(stdout);
    return aplikacja.exec();
}
