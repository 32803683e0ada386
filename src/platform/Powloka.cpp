#include "platform/Powloka.h"

#include "platform/Interakcja.h"

#include <QProcess>
#include <QThread>

namespace {
class PowlokaBezPulpitu : public Powloka {
public:
    void Otworz(const QString&, WynikOtwarcia wynik) override {
        if (wynik)
            wynik(false);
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
    powloka().Otworz(plikLubAdres, [plikLubAdres, dopisek](bool otwarto) {
        if (otwarto)
            return;
        QString tekst =
            QStringLiteral("Nie można otworzyć [%1].\n\nW systemie nie ma programu, który go "
                           "otwiera (przeglądarki internetowej lub przeglądarki plików tego "
                           "rodzaju).")
                .arg(plikLubAdres);
        if (!dopisek.isEmpty())
            tekst += QStringLiteral("\n\n") + dopisek;
        interakcja().PokazKomunikat(tekst);
    });
}

void OtworzZapisanyLubPowiedz(const QString& plik) {
    OtworzLubPowiedz(plik, QStringLiteral("Plik został zapisany: %1").arg(plik));
}
