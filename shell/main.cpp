/*
 * Builds the Qt application from the command line and hands it to _Main.
 */
#include "platform/widgets/Application.h"
#include "shell/Startup.h"

int main(int argc, char** argv) {
    platform::Application application(argc, argv);
    return _Main(application);
}
