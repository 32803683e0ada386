#pragma once

#include "fakes/ZainstalowanyTestowy.h"
#include "platform/KlientHttp.h"

// One call made to the fake client. Every member has an initializer, so that a record names
// only what it needs.
struct ZapisaneZadanieHttp {
    QString metoda{}; // "GET" or "POST"
    QString url{};
    PolaHttp pola{};
    bool wieloczesciowe = false;
    QString sciezkaPliku{}; // the target of a download, or the file sent
    QString nazwaPolaPliku{};
    QString nazwaPlikuZdalna{};
    CzesciHttp czesci{}; // the parts of WyslijCzesci
};

// A client that sends nothing: it records every call and answers from the script, first answer
// first. A download that is answered with success writes the scripted body to the file, as the
// real client would; a file to send that cannot be read fails the call unrecorded, as the real
// client sends nothing then. When the script runs out, calls fail with a message saying so.
class KlientHttpTestowy : public KlientHttp {
public:
    QList<ZapisaneZadanieHttp> zadania;
    QList<OdpowiedzHttp> odpowiedzi;
    int limitCzasu = KlientHttpQt::DomyslnyLimitCzasu;

    OdpowiedzHttp Pobierz(const QString& url) override;
    OdpowiedzHttp PobierzDoPliku(const QString& url, const QString& sciezkaPliku) override;
    OdpowiedzHttp WyslijFormularz(const QString& url, const PolaHttp& pola) override;
    OdpowiedzHttp WyslijWieloczesciowy(const QString& url, const PolaHttp& pola,
                                       const QString& nazwaPolaPliku, const QString& sciezkaPliku,
                                       const QString& nazwaPlikuZdalna) override;
    OdpowiedzHttp WyslijCzesci(const QString& url, const CzesciHttp& czesci) override;
    OdpowiedzHttp WyslijFormularzDoPliku(const QString& url, const PolaHttp& pola,
                                         const QString& sciezkaPliku) override;
    void UstawLimitCzasu(int ms) override { limitCzasu = ms; }
    int LimitCzasu() const override { return limitCzasu; }

    // Adds a successful answer (status 200) with that body to the script.
    void DodajOdpowiedz(const QByteArray& tresc);

private:
    OdpowiedzHttp Nastepna();
    OdpowiedzHttp ZapiszDoPliku(const QString& sciezkaPliku);
};

using ZainstalowanyKlientHttpTestowy = ZainstalowanyTestowy<KlientHttpTestowy, UstawKlientaHttp>;
