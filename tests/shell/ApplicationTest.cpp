#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "platform/core/Environment.h"
#include "platform/core/Random.h"
#include "platform/widgets/MessageBox.h"
#include "shell/MenuBarWidget.h"
#include "shell/QtShell.h"
#include "shell/QtTranslations.h"
#include "shell/Startup.h"
#include "shell/WindowOpeners.h"
#include "support/EngineFixture.h"
#include "texts/Localization.h"
#include "ui/main/Fenster1.h"

namespace {

// The program as it starts: the early start-up with the desktop shell, then the Open
// event with the first game, whose windows answer as a player would.
class Application : public ::testing::Test {
  protected:
    Application() {
        texts::setActiveLanguage("english");
        platform::setMessageBoxHandler(
            [this](const std::string& text) { messages.push_back(text); });
    }
    ~Application() override {
        delete Fenster1::find();
        app.reset();
        for (Window window :
             {Window::NeuesSpielFenster640, Window::EreignisfensterDialog, Window::Donatewindow})
            shell::setModalOpener(window, {});
        shell::setEventMessageOpener({});
        platform::setMessageBoxHandler({});
        // The start-up installed the desktop's answers; the next tests set their own.
        platform::setMainScreenQuery({});
        platform::setOptionKeyQuery({});
        platform::setDarkAppearanceQuery({});
        platform::setTickCountQuery({});
        platform::random().seed(0);
    }

    void start() {
        app = _EarlyStartup();
        platform::setMainScreenQuery([] { return platform::ScreenSize{1440, 900}; });
        shell::setModalOpener(Window::NeuesSpielFenster640, [this] {
            app->Startenmit = 0;
            app->NameDerFirma = "Jardine Matheson";
            app->au = true;
            app->NeuesSpielErgebnis = NewGameResult::OK;
        });
        // Sarokin's demand on the first arrival (his counter starts at 9): refused.
        shell::setModalOpener(Window::Donatewindow, [this] { ++donations; });
        // The moneylender's question on the first arrival: declined.
        shell::setModalOpener(Window::EreignisfensterDialog,
                              [this] { questions.push_back(app->Frage); });
        shell::setEventMessageOpener([] {});
        platform::random().script(quendal_test::quietHongKongArrival());
        runOpenEvent(*app);
        // The main window shows the game once the event loop has turned.
        QCoreApplication::processEvents();
    }

    quendal_test::PrivateHome home;
    std::unique_ptr<App> app;
    std::vector<std::string> messages;
    std::vector<int64_t> questions;
    int donations = 0;
};

TEST_F(Application, StartsAGameAndShowsItInTheMainWindow) {
    start();
    Fenster1* window = Fenster1::find();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Quendal (macOS) Remake");
    EXPECT_EQ(window->Fenstertext(0).text(), "Jardine Matheson");
    EXPECT_EQ(window->Zahlentext(0).text(), "400");
    EXPECT_EQ(window->Zahlentext(3).text(), "5000");
    EXPECT_EQ(window->Zahlentext(6).text(), "60");
    EXPECT_EQ(window->Textwert(0).text(), "Hong Kong");
    EXPECT_EQ(window->Datum().text(), "January 15,1860");
    EXPECT_EQ(donations, 1);
    EXPECT_EQ(questions, std::vector<int64_t>{1});
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(app->WndwSize, 2);
}

TEST_F(Application, TheMainWindowCarriesTheMenuBarWithTheScreensTitles) {
    start();
    shell::MenuBarWidget* bar = shell::menuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Fenster1::find()->menuWidget(), bar);
    EXPECT_EQ(bar->menuOf("WndwMenu")->menuAction()->text(), "Window");
    emit bar->menuOf("WndwMenu")->aboutToShow();
    EXPECT_TRUE(bar->action("WndwMainItem")->isVisible());
    EXPECT_FALSE(bar->action("WndwAboutItem")->isVisible());
    // A report line shows the report; the bound toggle hides it again.
    app->Nachricht = 9;
    app->CompradorZeigenachricht();
    QCoreApplication::processEvents();
    EXPECT_EQ(Fenster1::find()->CompradorTextfield().toPlainText(), "Storm, Quendal!");
    EXPECT_EQ(Fenster1::find()->PagePanel1().currentIndex(), 1);
    emit bar->menuOf("CommandsMenu")->aboutToShow();
    bar->action("HideCompradorMenuitem")->trigger();
    // The command runs once the menu has closed; the window renders in the turn after it.
    for (int turn = 0; turn < 2; ++turn) QCoreApplication::processEvents();
    EXPECT_EQ(Fenster1::find()->PagePanel1().currentIndex(), 0);
}

// Documents named on the command line (a file manager opening saved games with the
// program) are opened one by one once the first game stands.
TEST_F(Application, DocumentsOnTheCommandLineAreOpenedAfterTheStart) {
    EXPECT_EQ(documentArguments({"quendal", "/games/a.quendal", "file:///games/b%20c.qdl"}),
              (std::vector<std::filesystem::path>{"/games/a.quendal", "/games/b c.qdl"}));
    EXPECT_TRUE(documentArguments({"quendal"}).empty());
    // Names are the system's bytes, valid UTF-8 or not, also percent-encoded in a URL.
    EXPECT_EQ(documentArguments({"quendal", "/games/Fahrt \xe9.quendal", "file:///g/%FF%20x.qdl"}),
              (std::vector<std::filesystem::path>{"/games/Fahrt \xe9.quendal", "/g/\xff x.qdl"}));

    start();
    const std::filesystem::path game =
        std::filesystem::path(home.home.path().toStdString()) / "Voyage.quendal";
    std::ofstream(game) << "#1861-05-15#\n\"Dent & Co\"\n\"Manila\"\n";
    openDocuments(*app, {home.home.path().toStdString() + "/Plan.pages", game});
    QCoreApplication::processEvents();  // the window renders once the event loop comes round
    EXPECT_EQ(messages, std::vector<std::string>{"Sorry, Quendal can't handle iWork files!"});
    EXPECT_EQ(Fenster1::find()->Fenstertext(0).text(), "Dent & Co");
    EXPECT_EQ(Fenster1::find()->Textwert(0).text(), "Manila");
    EXPECT_EQ(Fenster1::find()->Datum().text(), "June 15,1861");
    EXPECT_EQ(Fenster1::find()->windowTitle(), "Quendal (macOS) Remake ('Dent & Co')");
}

// The file dialog: the saved-game type, every file with the Option key, and for saving
// the suggested name in the Documents folder. Opening and saving both start in the
// Documents folder, or in the home folder where there is none, never in the working
// folder. The player's choice comes back as a path.
TEST_F(Application, TheFileDialogOffersSavedGamesAndOnAskEveryFile) {
    start();
    QtShell desktop;
    const QString working = QDir::currentPath();
    const QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    const QString documents = home.home.path() + "/Documents";
    struct Seen {
        QStringList filters;
        QString selected;
        QString folder;
    } seen;
    const auto answer = [&seen](const QString& file) {
        QTimer::singleShot(0, [&seen, file] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen.filters = dialog->nameFilters();
            seen.selected = dialog->selectedFiles().value(0);
            seen.folder = dialog->directory().absolutePath();
            if (file.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(file);
                static_cast<QDialog*>(dialog)->accept();
            }
        });
    };
    answer({});
    EXPECT_EQ(desktop.chooseFile({}), std::nullopt);
    EXPECT_EQ(seen.filters, QStringList{"Quendal (MacOS) Savegame (*.qdl *.quendal)"});
    EXPECT_EQ(seen.folder, documents);

    const QString game = home.home.path() + "/Voyage.quendal";
    std::ofstream(game.toStdString()) << "#1861-05-15#\n";
    answer(game);
    FileChoice any;
    any.anyFileType = true;
    EXPECT_EQ(desktop.chooseFile(any), std::filesystem::path(game.toStdString()));
    EXPECT_EQ(seen.filters,
              (QStringList{"Quendal (MacOS) Savegame (*.qdl *.quendal)", "All files (*)"}));

    answer({});
    FileChoice save;
    save.purpose = FileChoice::Purpose::Save;
    save.suggestedName = "Trade.qdl";
    EXPECT_EQ(desktop.chooseFile(save), std::nullopt);
    EXPECT_EQ(seen.selected, documents + "/Trade.qdl");
    EXPECT_EQ(seen.folder, documents);

    QDir(documents).removeRecursively();
    for (const FileChoice& choice : {FileChoice{}, save}) {
        answer({});
        EXPECT_EQ(desktop.chooseFile(choice), std::nullopt);
        EXPECT_EQ(seen.folder, home.home.path());
    }
    QDir::setCurrent(working);
}

// Qt's own texts speak the game's language: the start-up installs Qt's translation for a
// German game and none for an English one, also after a German start.
TEST_F(Application, QtsOwnTextsSpeakTheGamesLanguage) {
    struct Case {
        const char* language;
        const char* cancel;      // a standard button
        const char* undo;        // a text field's context menu
        const char* fileDialog;  // the file dialog's folder row
    };
    const Case cases[] = {
        {"german", "Abbrechen", "&R\u00FCckg\u00E4ngig\tStrg+Z", "Suchen in:"},
        {"english", "Cancel", "&Undo\tCtrl+Z", "Look in:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        texts::setActiveLanguage(c.language);
        app.reset();
        app = _EarlyStartup();
        const QDialogButtonBox box(QDialogButtonBox::Cancel);
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel));
        QLineEdit field;
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        EXPECT_EQ(menu->actions().value(0)->text(), QString::fromUtf8(c.undo));
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
                  QString::fromUtf8(c.fileDialog));
    }
    EXPECT_EQ(shell::qtTranslationName("german"), "qtbase_de");
    EXPECT_TRUE(shell::qtTranslationName("english").isEmpty());
}

// A translation missing from the folder is named on standard error with its full path,
// once; English needs none and says nothing.
TEST(QtTranslations, AMissingOneIsNamedOnceOnStandardError) {
    const QTemporaryDir empty;
    const std::string missing = "quendal: Qt's translation " + empty.path().toStdString() +
                                "/qtbase_de.qm could not be loaded\n";
    struct Case {
        const char* language;
        std::string said;
    };
    const Case cases[] = {{"german", missing}, {"german", ""}, {"english", ""}};
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(shell::loadQtTranslations(c.language, empty.path()));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said) << c.language;
    }
}

}  // namespace
