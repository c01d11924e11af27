#include "shell/Startup.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QUrl>
#include <exception>

#include "engine/App.h"
#include "engine/Menu.h"
#include "engine/Version.h"
#include "files/FileTypes.h"
#include "files/SavedGameFiles.h"
#include "platform/core/Folders.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DesktopQueries.h"
#include "platform/widgets/PlayerEvents.h"
#include "shell/MenuBarWidget.h"
#include "shell/QtShell.h"
#include "shell/QtTranslations.h"
#include "shell/WindowOpeners.h"
#include "texts/Languages.h"

namespace {

QtShell& desktopShell() {
    static QtShell shell;
    return shell;
}

}  // namespace

// The desktop learns the document types from the installed desktop entry and MIME
// types; the program builds its own description of them for its dialogs and drops.
void _InitFileTypes() {
    FileTypes::_Initialize();
}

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
    // Qt's dialogs and buttons speak the game's language, not the system's.
    shell::loadQtTranslations(Languages::SpracheDesSpieles());
    _InitFileTypes();
    std::unique_ptr<App> app = _NewAppInstance();
    _ApplicationAddMenuHandlers();
    shell::registerAllWindows();
    shell::installShortcutEnabling();
    return app;
}

std::vector<std::filesystem::path> documentArguments(const std::vector<std::string>& arguments) {
    std::vector<std::filesystem::path> documents;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(argument));
        const std::filesystem::path path =
            url.isLocalFile() ? platform::localFileOf(url) : std::filesystem::path(argument);
        if (!path.empty()) documents.push_back(path);
    }
    return documents;
}

void openDocuments(App& app, const std::vector<std::filesystem::path>& documents) {
    const files::HandedOver handedOver(app, documents.size());
    for (const std::filesystem::path& document : documents)
        platform::guarded([&app, &document] { app.Event_OpenDocument(document); });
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
    // Documents named on the command line (a file manager opening saved games with the
    // program) are handed over one by one once the Open event has finished.
    const std::vector<std::filesystem::path> documents =
        documentArguments(application.nativeArguments());
    platform::runLater(&application, [&app, documents] {
        runOpenEvent(*app);
        openDocuments(*app, documents);
    });
    return application.exec();
}
