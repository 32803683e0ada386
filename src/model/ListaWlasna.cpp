#include "model/ListaWlasna.h"

#include <atomic>

namespace ListaWlasnaDetail {
quint64 NowaWersja() {
    // The catalogue lives on the GUI thread, but the threads of a parallel load make objects too:
    // whichever thread asks, every change gets its own number.
    static std::atomic<quint64> licznik{0};
    return licznik.fetch_add(1, std::memory_order_relaxed) + 1;
}
} // namespace ListaWlasnaDetail
