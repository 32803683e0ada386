#pragma once

// Include in exactly one source file of a test executable that speaks TLS through Qt. Qt's HTTP
// thread leaves OpenSSL's per-thread state behind when the process ends before the thread has
// let it go; the suppression file names that state by Qt's TLS backend, which only a full stack
// of every allocation shows (the fast unwinder stops inside libcrypto, where our own leaks of
// OpenSSL objects would stop too, so nothing broader may be suppressed).
extern "C" const char* __asan_default_options() {
    return TESSARO_ASAN_OPTIONS ":fast_unwind_on_malloc=0";
}
