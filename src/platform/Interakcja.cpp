/*
 * Gives the base class answers that need no windows and holds the one installed implementation.
 * Warnings and errors end in PokazKomunikat, the one method an implementation must supply, and the
 * save dialogs lead to WybierzPlikDoZapisu, so overriding these two serves them all. Callers reach
 * the object through interakcja().
 */
#include "platform/Interakcja.h"

#include <QDebug>
#include <QFileInfo>

// Without windows nothing can be chosen: every question is cancelled.
OdpowiedzTNA Interakcja::PytanieTakNieAnuluj(const QString&, const QString&) {
    return OdpowiedzTNA::Anuluj;
}
QString Interakcja::WybierzPlik(const QString&, const QString&, const QString&) {
    return {};
}
QStringList Interakcja::WybierzPliki(const QString&, const QString&, const QString&) {
    return {};
}
int Interakcja::PytanieZPrzyciskami(const QString&, const QString&, const QStringList&) {
    return -1;
}
QString Interakcja::WybierzPlikDoZapisu(const QString&, const QString&, const QString&) {
    return {};
}
QString Interakcja::WybierzPlikZapisu(const QString& tytul, const QString& sciezka,
                                      const QString& filtr, const QString& rozszerzenie) {
    QString plik = WybierzPlikDoZapisu(tytul, sciezka, filtr);
    // With "pdf", "drzewo" becomes "drzewo.pdf", but "drzewo.v2" already has a suffix and stays;
    // the empty text of a cancelled dialog must stay empty.
    if (!plik.isEmpty() && !rozszerzenie.isEmpty() && QFileInfo(plik).suffix().isEmpty())
        plik += QLatin1Char('.') + rozszerzenie;
    return plik;
}
QString Interakcja::WybierzPlikZapisuZFiltrem(const QString& tytul, const QString& sciezka,
                                              const QString& filtr, const QString& rozszerzenie,
                                              int&) {
    // The caller's filter index stays as it was.
    return WybierzPlikZapisu(tytul, sciezka, filtr, rozszerzenie);
}
void Interakcja::PokazOstrzezenie(const QString& tekst) {
    PokazKomunikat(tekst);
}
void Interakcja::PokazBlad(const QString& tytul, const QString& tekst) {
    PokazKomunikat(tytul + QStringLiteral(": ") + tekst);
}
QString Interakcja::WybierzFolder(const QString&, const QString&) {
    return {};
}
bool Interakcja::WybierzKolor(int&) {
    return false;
}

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
    // Made at first use, and again after a null was installed.
    if (!i)
        i = std::make_unique<InterakcjaDziennik>();
    return *i;
}

// Destroys the previous object: a reference taken from interakcja() earlier must not be used
// afterwards.
void UstawInterakcje(std::unique_ptr<Interakcja> nowa) {
    zainstalowana() = std::move(nowa);
}
