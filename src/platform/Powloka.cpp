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
    if (!p)
        p = std::make_unique<PowlokaBezPulpitu>();
    return *p;
}

void UstawPowloke(std::unique_ptr<Powloka> nowa) {
    zainstalowana() = std::move(nowa);
}

void OtworzLubPowiedz(const QString& plikLubAdres, const QString& dopisek) {
    powloka().Otworz(plikLubAdres, [plikLubAdres, dopisek](Powloka::Otwarcie otwarcie) {
        using Otwarcie = Powloka::Otwarcie;
        if (otwarcie == Otwarcie::Otwarto)
            return;
        const bool plik = QDir::isAbsolutePath(plikLubAdres.trimmed());
        QString tekst = QStringLiteral("Nie można otworzyć [%1].\n\n").arg(plikLubAdres);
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
        if (!dopisek.isEmpty())
            tekst += QStringLiteral("\n\n") + dopisek;
        interakcja().PokazKomunikat(tekst);
    });
}

void OtworzZapisanyLubPowiedz(const QString& plik) {
    OtworzLubPowiedz(plik, QStringLiteral("Plik został zapisany: %1").arg(plik));
}
