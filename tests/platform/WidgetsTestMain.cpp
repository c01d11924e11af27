#include <gtest/gtest.h>

#include <QtGlobal>

#include "platform/widgets/Application.h"

// The widget tests run inside the program's own application class, so that the catch
// boundary of event delivery is the one under test. They run on the offscreen
// platform: ctest sets it, and so does this main when nothing is set (gtest's test
// discovery runs the executable without the tests' environment).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
