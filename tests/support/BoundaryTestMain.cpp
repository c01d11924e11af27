#include <gtest/gtest.h>

#include <QtGlobal>

#include "platform/widgets/Application.h"

// Widget tests inside the program's own application class: an exception escaping a
// handler is reported as in the program (platform/widgets/Application.h), so tests
// see the problem message instead of the exception. Offscreen unless ctest says
// otherwise (test discovery runs the executable without the tests' environment).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
