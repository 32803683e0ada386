#include "model/ListaWlasna.h"

namespace ListaWlasnaDetail {
quint64 NowaWersja() {
    // The catalogue lives on the GUI thread; a plain counter is enough.
    static quint64 licznik = 0;
    return ++licznik;
}
} // namespace ListaWlasnaDetail
