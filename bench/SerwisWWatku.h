#pragma once

#include "fakes/CertyfikatyTestowe.h"
#include "fakes/SerwerHttpTestowy.h"

#include <QEventLoop>
#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>

// The fake service in a thread of its own, giving every request the same answer; with `ujscie`
// the bodies it receives go nowhere.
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
        QMetaObject::invokeMethod(m_petla, &QEventLoop::quit, Qt::QueuedConnection);
        m_watek->wait();
    }
    SerwisWWatku(const SerwisWWatku&) = delete;
    SerwisWWatku& operator=(const SerwisWWatku&) = delete;
    QString Adres() const { return m_adres; }

private:
    std::unique_ptr<QThread> m_watek;
    std::mutex m_mutex;
    std::condition_variable m_gotowy;
    QString m_adres;
    QEventLoop* m_petla = nullptr;
};
