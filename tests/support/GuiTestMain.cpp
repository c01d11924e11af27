#include <gtest/gtest.h>

#include <QApplication>

// Widget tests need one QApplication for the whole run; they use the offscreen
// platform that ctest sets. Test discovery runs the binary without ctest's
// environment, so the offscreen platform is the default here too.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
