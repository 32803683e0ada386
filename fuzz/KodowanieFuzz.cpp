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
