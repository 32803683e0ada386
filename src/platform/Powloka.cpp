/*
 * Routes requests to the desktop through one replaceable object and turns a failed opening into a
 * single warning. The three public openers differ only in the texts they hand to a shared helper,
 * which passes the installed object a callback and builds the message from the outcome. A fallback
 * without a desktop is created on first use, so powloka() can be called before anything is
 * installed.
 */
#include "platform/Powloka.h"

#include "platform/Interakcja.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace {
class PowlokaBezPulpitu : public Powloka {
public:
    void Otworz(const QString&, WynikOtwarcia wynik) override {
        // The answer comes before this call returns, unlike one from an opener that reports later;
        // an empty callback is skipped, since calling it would throw.
        if (wynik)
            wynik(Otwarcie::BrakProgramu);
    }
    bool Uruchom(const QString& program, const QStringList& argumenty) override {
        return QProcess::startDetached(program, argumenty);
    }
    void Sygnal(int, int) override {}
    void Czekaj(int czasMs) override { QThread::msleep(static_cast<unsigned long>(czasMs)); }
};

std::unique_ptr<Powloka>& zainstalowana() {
    static std::unique_ptr<Powloka> p;
    return p;
}
} // namespace

Powloka& powloka() {
    auto& p = zainstalowana();
    // Installing null brings the fallback back at the next call. A reference returned earlier dies
    // when another object is installed.
    if (!p)
        p = std::make_unique<PowlokaBezPulpitu>();
    return *p;
}

void UstawPowloke(std::unique_ptr<Powloka> nowa) {
    zainstalowana() = std::move(nowa);
}

namespace {
// `nazwa`: what the user calls it, said before the path when it is not the path itself.
void Otworz(const QString& plikLubAdres, const QString& nazwa, const QString& dopisek,
            const QString& poOtwarciu) {
    // The texts are captured by value: the answer may come from the event loop, after the caller's
    // strings are gone.
    powloka().Otworz(plikLubAdres, [plikLubAdres, nazwa, dopisek,
                                    poOtwarciu](Powloka::Otwarcie otwarcie) {
        using Otwarcie = Powloka::Otwarcie;
        if (otwarcie == Otwarcie::Otwarto) {
            if (!poOtwarciu.isEmpty())
                interakcja().PokazKomunikat(poOtwarciu);
            return;
        }
        const bool plik = QDir::isAbsolutePath(plikLubAdres.trimmed());
        const QString nazwana = nazwa.trimmed();
        // A name equal to the path would print it twice, so it is dropped. Both values go into one
        // arg() call, which leaves a "%2" inside a name as it is.
        QString tekst =
            nazwana.isEmpty() || nazwana == plikLubAdres.trimmed()
                ? QStringLiteral("Nie można otworzyć [%1].\n\n").arg(plikLubAdres)
                : QStringLiteral("Nie można otworzyć [%1]\n%2\n\n").arg(nazwana, plikLubAdres);
        switch (otwarcie) {
        case Otwarcie::ProgramZawiodl:
            tekst += plik ? QStringLiteral("Program wybrany w systemie do otwierania plików tego "
                                           "rodzaju nie zdołał go otworzyć.")
                          : QStringLiteral("Program wybrany w systemie do otwierania adresów "
                                           "tego rodzaju nie zdołał go otworzyć.");
            // The user can still open it by hand, with another program.
            if (plik && dopisek.isEmpty())
                tekst += QStringLiteral("\n\nPlik znajduje się w folderze: %1")
                             .arg(QFileInfo(plikLubAdres.trimmed()).absolutePath());
            break;
        case Otwarcie::BrakPliku:
            tekst += QStringLiteral("Nie ma takiego pliku.");
            break;
        default:
            tekst += QStringLiteral("W systemie nie ma programu, który go otwiera (przeglądarki "
                                    "internetowej lub przeglądarki plików tego rodzaju).");
            break;
        }
        // Added last, whatever the reason for the failure. For a saved file it already gives the
        // path, which is why the folder line above is left out when it is present.
        if (!dopisek.isEmpty())
            tekst += QStringLiteral("\n\n") + dopisek;
        interakcja().PokazOstrzezenie(tekst);
    });
}
} // namespace

void OtworzLubPowiedz(const QString& plikLubAdres, const QString& dopisek) {
    Otworz(plikLubAdres, QString(), dopisek, QString());
}

void OtworzNazwanyLubPowiedz(const QString& nazwa, const QString& plikLubAdres) {
    Otworz(plikLubAdres, nazwa, QString(), QString());
}

void OtworzZapisanyLubPowiedz(const QString& plik, const QString& poOtwarciu) {
    Otworz(plik, QString(), QStringLiteral("Plik został zapisany: %1").arg(plik), poOtwarciu);
}
