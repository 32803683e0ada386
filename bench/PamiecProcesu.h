#pragma once

#include <climits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The benchmark machines are virtual machines that hand the memory a process frees back to their
// host within seconds: the first touch of each such page then costs 75 to 200 µs instead of well
// under one, and how much of it the host has taken back varies from run to run. A figure whose
// sides touch fresh memory of different sizes (a file read into a new buffer, a large output)
// then measures the host. From this call on the process keeps what it frees (no mapping of its
// own for a large block, no heap given back): after a side's first run both sides work on
// memory already touched, and the median of the repetitions is of such runs. Code under test
// may set thresholds of its own on its first run; call this again after that run.
inline void ZachowujZwolnionaPamiec() {
#ifdef __GLIBC__
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
#endif
}
