// Feeds arbitrary bytes to the weighing of a file's encoding and to each of its three readings,
// which must always give well-formed UTF-8; then to the XML layer read each way, and to the search
// for the first place where two readings differ.
#include "Fuzz.h"
#include "platform/DokumentXML.h"
#include "platform/Kodowanie.h"
#include "platform/RozstrzyganieKodowania.h"

#include <cstdlib>

namespace {

void czytaj(const QByteArray& bajty) {
    const RozstrzygniecieKodowania r = RozstrzygnijKodowanie(bajty);
    if (r.poprawneUtf8 && r.odczyt == OdczytKodowania::Utf8 && !r.pewne)
        std::abort(); // well-formed UTF-8 read as UTF-8 is never in doubt
    for (const OdczytKodowania odczyt :
         {OdczytKodowania::Utf8, OdczytKodowania::Cp1250, OdczytKodowania::Mieszany}) {
        std::vector<qsizetype> zastapione;
        const QByteArray tekst = TekstWOdczycie(bajty, odczyt, &zastapione);
        if (!CzyPoprawneUtf8(tekst))
            std::abort();
        for (const qsizetype miejsce : zastapione)
            if (!tekst.sliced(miejsce).startsWith("\xEF\xBF\xBD"))
                std::abort();
    }
    // The quick look passes by only what the weighing would read as UTF-8 anyway.
    if (r.poprawneUtf8 && !MozliweCp1250(bajty) && ZbierzSwiadectwa(bajty).literyCp1250 > 0)
        std::abort();
    // The one way from the bytes to the parser: as weighed, put off, and in each reading, always
    // UTF-8, and read as weighed where it was weighed.
    for (const bool odloz : {false, true}) {
        const TekstJakoUtf8 tekst = CzytajJakoUtf8(bajty, std::nullopt, std::nullopt, odloz);
        if (tekst.rozstrzygniecie
                ? tekst.rozstrzygniecie->odczyt != r.odczyt || !CzyPoprawneUtf8(tekst.tekst)
                : tekst.tekst != bajty || !odloz)
            std::abort();
    }
    for (const OdczytKodowania odczyt :
         {OdczytKodowania::Utf8, OdczytKodowania::Cp1250, OdczytKodowania::Mieszany})
        if (!CzyPoprawneUtf8(CzytajJakoUtf8(bajty, std::nullopt, odczyt).tekst))
            std::abort();
    DokumentXML wazony;
    if (!wazony.WczytajBajty(bajty))
        return;
    wazony.Ostrzezenia();
    DokumentXML inny;
    inny.UstawOdczyt(r.inny);
    if (inny.WczytajBajty(bajty))
        DokumentXML::PierwszaRoznica(wazony, inny);
}

void przygotuj() {}

} // namespace

TESSARO_CEL_FUZZ(przygotuj, czytaj)
