// libsane starts each reader thread of a backend with asynchronous cancellation and cancels it at
// the end of every pass (pthread_cancel in sanei_thread_kill). Such a thread may die anywhere:
// inside the sanitizers' allocator, leaving a size class locked, so that the next reader thread
// of the process waits in malloc forever while sane_read waits for its data; or between the
// malloc and the free of its picture buffer, which LeakSanitizer then reports at exit. Neither is
// ours to fix, and both fail or hang a test at random under load.
//
// This definition in the test executable comes before libc's (and the sanitizers' interceptor):
// a thread that asks for asynchronous cancellation is cancelled at its next cancellation point
// instead (a write to the pipe, a sleep), never inside malloc, and what it allocates is not
// reported, as a thread cancelled in its write cannot free its buffer. Only libsane's reader
// threads ask for it in these executables.
#include <dlfcn.h>
#include <pthread.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

extern "C" int pthread_setcanceltype(int typ, int* poprzedni) {
    using Funkcja = int (*)(int, int*);
    static const auto prawdziwa =
        reinterpret_cast<Funkcja>(dlsym(RTLD_NEXT, "pthread_setcanceltype"));
    if (typ == PTHREAD_CANCEL_ASYNCHRONOUS) {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
        typ = PTHREAD_CANCEL_DEFERRED;
    }
    return prawdziwa(typ, poprzedni);
}
