#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char* argv[]) {
    // Widget tests never need a display, not even when ctest lists them.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    const QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
