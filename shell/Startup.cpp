#include "shell/Startup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <exception>

#include "engine/App.h"
#include "engine/Menu.h"
#include "engine/Version.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DesktopQueries.h"
#include "platform/widgets/PlayerEvents.h"
#include "shell/MenuBarWidget.h"
#include "shell/QtShell.h"
#include "shell/WindowOpeners.h"

namespace {

QtShell& desktopShell() {
    static QtShell shell;
    return shell;
}

}  // namespace

// The desktop learns the saved-game and preferences types from the program's desktop
// entry, not from the running program; what the program itself asks of the types is
// FileTypes::ApplicationText, which the main window uses for dropped files.
void _InitFileTypes() {}

std::unique_ptr<App> _NewAppInstance() {
    auto app = std::make_unique<App>();
    QCoreApplication::setApplicationName(QStringLiteral("Quendal"));
    QCoreApplication::setApplicationVersion(QString::fromStdString(version::shortVersion()));
    app->MenuBar = &Menu::instance();
    app->setShell(&desktopShell());
    return app;
}

std::unique_ptr<App> _EarlyStartup() {
    // High-resolution displays are on by default in Qt 6; nothing to switch on.
    platform::installDesktopQueries();
    _InitFileTypes();
    std::unique_ptr<App> app = _NewAppInstance();
    _ApplicationAddMenuHandlers();
    shell::registerAllWindows();
    shell::installShortcutEnabling();
    return app;
}

void runOpenEvent(App& app) {
    try {
        app.Event_Open();
    } catch (...) {
        const platform::FatalPhase fatal;
        if (platform::Application* application = platform::application())
            application->reportException(std::current_exception());
        else
            throw;
    }
}

int _Main(platform::Application& application) {
    std::unique_ptr<App> app;
    {
        const platform::FatalPhase fatal;
        try {
            app = _EarlyStartup();
        } catch (...) {
            application.reportException(std::current_exception());
            return 1;
        }
    }
    // The program ends through Quit and its question only.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    platform::runLater(&application, [&app] { runOpenEvent(*app); });
    return application.exec();
}
