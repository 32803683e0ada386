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

int main(int argc, char** argv) {
    // Tests never need a display: ctest sets this for every test, and test discovery (which runs
    // the executable without ctest's environment) needs it too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplikacja app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
