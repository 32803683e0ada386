#pragma once

#include "fakes/CertyfikatyTestowe.h"
#include "fakes/SerwerHttpTestowy.h"

#include <QEventLoop>
#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>

// A fake service over HTTPS in a thread of its own, answering every request at once with the
// same JSON reply. The bodies go into the server's sink: counted, never kept.
class SerwisWWatku {
public:
    explicit SerwisWWatku(QByteArray odpowiedz) {
        certyfikatyTestowe(); // made here, not raced for in the thread
        m_watek.reset(QThread::create([this, odpowiedz = std::move(odpowiedz)] {
            SerwerHttpTestowy serwer(TrybTls::Zaufany);
            serwer.ujscie = true;
            serwer.odpowiadaj = [&odpowiedz](const OdebraneZadanieHttp&) {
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
