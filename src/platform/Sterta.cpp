#include "platform/Sterta.h"

#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

#ifdef __GLIBC__
// glibc's own values. The step is as large as a thread's heap may be: a heap is then made ready
// whole, in one step.
constexpr int kKrokDomyslny = 128 * 1024;
constexpr int kKrokDuzy = 64 * 1024 * 1024;
// Setting the step stops glibc from raising on its own, as large blocks are freed, the size from
// which a block gets a mapping of its own and the free space a heap keeps; without that, every
// large array of a sort would be mapped and cleared anew. They are set where glibc's raising
// ends.
constexpr int kProgMapowania = 32 * 1024 * 1024;
constexpr int kProgOddawania = 2 * kProgMapowania;

std::mutex gMutex;
int gAktywne = 0;
bool gProgiUstalone = false;
#endif

} // namespace

DuzeKrokiSterty::DuzeKrokiSterty() {
#ifdef __GLIBC__
    const std::lock_guard blokada(gMutex);
    if (gAktywne++ > 0)
        return;
    if (!gProgiUstalone) {
        mallopt(M_MMAP_THRESHOLD, kProgMapowania);
        mallopt(M_TRIM_THRESHOLD, kProgOddawania);
        gProgiUstalone = true;
    }
    mallopt(M_TOP_PAD, kKrokDuzy);
#endif
}

DuzeKrokiSterty::~DuzeKrokiSterty() {
#ifdef __GLIBC__
    const std::lock_guard blokada(gMutex);
    if (--gAktywne == 0)
        mallopt(M_TOP_PAD, kKrokDomyslny);
#endif
}
