#pragma once

#include "fakes/CertyfikatyTestowe.h"
#include "fakes/SerwerHttpTestowy.h"
#include "platform/AdresyUslug.h"

#include <QEventLoop>
#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

// The fake service in a thread of its own, giving every request the same answer; with `ujscie`
// the bodies it receives go nowhere. `Obsluguj` points a service's address at it for as long as it
// lives: the address the process had before comes back with its end, so a benchmark run later
// in the same process never reaches a port that has closed.
class SerwisWWatku {
public:
    SerwisWWatku(QByteArray odpowiedz, bool ujscie) {
        certyfikatyTestowe(); // made here, not raced for in the thread
        m_watek.reset(QThread::create([this, odpowiedz, ujscie] {
            SerwerHttpTestowy serwer(TrybTls::Zaufany);
            serwer.ujscie = ujscie;
            serwer.odpowiadaj = [odpowiedz](const OdebraneZadanieHttp&) {
                return OdpowiedzSerweraTestowego{.naglowki = {{"Content-Type", "application/json"}},
                                                 .tresc = odpowiedz};
            };
            QEventLoop petla;
            {
                std::lock_guard blokada(m_mutex);
                m_adres = serwer.Adres(QString());
                m_petla = &petla;
            }
            m_gotowy.notify_all();
            petla.exec();
        }));
        m_watek->start();
        std::unique_lock blokada(m_mutex);
        m_gotowy.wait(blokada, [this] { return m_petla != nullptr; });
    }
    ~SerwisWWatku() {
        if (m_usluga) {
            if (m_poprzedniAdres)
                qputenv(ZmiennaAdresuUslugi(*m_usluga), *m_poprzedniAdres);
            else
                qunsetenv(ZmiennaAdresuUslugi(*m_usluga));
        }
        QMetaObject::invokeMethod(m_petla, &QEventLoop::quit, Qt::QueuedConnection);
        m_watek->wait();
    }
    SerwisWWatku(const SerwisWWatku&) = delete;
    SerwisWWatku& operator=(const SerwisWWatku&) = delete;
    QString Adres() const { return m_adres; }
    void Obsluguj(UslugaSieciowa usluga) {
        const char* zmienna = ZmiennaAdresuUslugi(usluga);
        if (!m_usluga) {
            m_usluga = usluga;
            if (qEnvironmentVariableIsSet(zmienna))
                m_poprzedniAdres = qgetenv(zmienna);
        }
        qputenv(zmienna, m_adres.toUtf8());
    }

private:
    std::unique_ptr<QThread> m_watek;
    std::mutex m_mutex;
    std::condition_variable m_gotowy;
    QString m_adres;
    QEventLoop* m_petla = nullptr;
    std::optional<UslugaSieciowa> m_usluga;
    std::optional<QByteArray> m_poprzedniAdres;
};
