// The one main() of every test executable: the Qt application object exists for the whole run,
// as it does in the program.
#include <gmock/gmock.h>

#ifdef TESSARO_TEST_GUI
#include <QApplication>
using Aplikacja = QApplication;
#else
#include <QCoreApplication>
using Aplikacja = QCoreApplication;
#endif

// The sanitizers ask for these before anything else runs; an option set in the environment still
// wins over them. An executable that needs more of AddressSanitizer defines its own (weak here).
extern "C" __attribute__((weak)) const char* __asan_default_options() {
    return TESSARO_ASAN_OPTIONS;
}
extern "C" const char* __lsan_default_options() {
    return TESSARO_LSAN_OPTIONS;
}
extern "C" const char* __ubsan_default_options() {
    return TESSARO_UBSAN_OPTIONS;
}

int main(int argc, char** argv) {
    // Tests never need a display: ctest sets this for every test, and test discovery (which runs
    // the executable without ctest's environment) needs it too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplikacja app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
