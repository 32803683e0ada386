#pragma once

#include <unistd.h>

// Ends the whole test program when the guarded code does not return in time: a read that never
// ends (a FIFO, a device) must fail the test, not hang the suite.
class Straznik {
public:
    explicit Straznik(unsigned sekundy) { ::alarm(sekundy); }
    ~Straznik() { ::alarm(0); }
    Straznik(const Straznik&) = delete;
    Straznik& operator=(const Straznik&) = delete;
};
