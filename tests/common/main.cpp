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
    Aplikacja app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
