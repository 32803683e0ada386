#include "genealogy/ZwalnianieWTle.h"

#include "platform/Rownolegle.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

class WatekZwalniajacy;
WatekZwalniajacy& Watek();

// Never destroyed: a database that is a global of its own may be dropped after the program's
// end has stopped the thread, and is then freed by its caller.
class WatekZwalniajacy {
public:
    // At the program's end: frees what is still queued and stops; later hand-offs are refused.
    void Zakoncz() {
        {
            const std::lock_guard zamek(straz_);
            koniec_ = true;
        }
        jest_.notify_all();
        if (watek_.joinable())
            watek_.join();
    }

    bool Oddaj(std::unique_ptr<DoZwolnienia>& rzecz) {
        std::unique_lock zamek(straz_);
        if (koniec_)
            return false;
        if (!watek_.joinable()) {
            try {
                watek_ = std::thread([this] { Zwalniaj(); });
            } catch (const std::system_error&) {
                return false;
            }
            // Registered after every global made before this point, so it runs before their
            // destructors: those free on their own thread.
            std::atexit([] { Watek().Zakoncz(); });
        }
        kolejka_.push_back(std::move(rzecz));
        zamek.unlock();
        jest_.notify_one();
        return true;
    }

    void Czekaj() {
        std::unique_lock zamek(straz_);
        zwolnione_.wait(zamek, [this] { return kolejka_.empty() && !wTrakcie_; });
    }

private:
    // Frees what it is given until the program ends, and then what is still queued.
    void Zwalniaj() {
        std::unique_lock zamek(straz_);
        for (;;) {
            jest_.wait(zamek, [this] { return koniec_ || !kolejka_.empty(); });
            if (kolejka_.empty())
                return;
            std::unique_ptr<DoZwolnienia> rzecz = std::move(kolejka_.front());
            kolejka_.pop_front();
            wTrakcie_ = true;
            zamek.unlock();
            rzecz.reset();
            zamek.lock();
            wTrakcie_ = false;
            if (kolejka_.empty())
                zwolnione_.notify_all();
        }
    }

    std::mutex straz_;
    std::condition_variable jest_, zwolnione_;
    std::deque<std::unique_ptr<DoZwolnienia>> kolejka_;
    bool wTrakcie_ = false;
    bool koniec_ = false;
    std::thread watek_;
};

WatekZwalniajacy& Watek() {
    static WatekZwalniajacy* const watek = new WatekZwalniajacy;
    return *watek;
}

} // namespace

bool OddajDoZwolnienia(std::unique_ptr<DoZwolnienia> rzecz) {
    if (!rzecz)
        return true;
    if (LiczbaWatkow() > 1 && Watek().Oddaj(rzecz))
        return true;
    rzecz.reset();
    return false;
}

void CzekajNaZwolnienie() {
    Watek().Czekaj();
}
