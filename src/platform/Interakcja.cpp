#include "platform/Interakcja.h"

#include <QDebug>

namespace {
class InterakcjaDziennik : public Interakcja {
public:
    void PokazKomunikat(const QString& tekst) override { qWarning().noquote() << tekst; }
};

std::unique_ptr<Interakcja>& zainstalowana() {
    static std::unique_ptr<Interakcja> i;
    return i;
}
} // namespace

Interakcja& interakcja() {
    auto& i = zainstalowana();
    if (!i)
        i = std::make_unique<InterakcjaDziennik>();
    return *i;
}

void UstawInterakcje(std::unique_ptr<Interakcja> nowa) { zainstalowana() = std::move(nowa); }
