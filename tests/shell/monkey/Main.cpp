#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Monkey.h"
#include "engine/App.h"
#include "platform/core/Environment.h"
#include "platform/core/Random.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/MessageBox.h"
#include "screenshots/Shots.h"
#include "shell/QtShell.h"

extern char** environ;

namespace {

using quendal_test::monkey::Monkey;
using quendal_test::monkey::Options;

// The seeds ctest plays, each in a process of its own.
constexpr uint64_t kTestSeeds[] = {1, 2, 3, 4, 5, 6};
constexpr int64_t kTestSteps = 250;

// The desktop shell, but the file dialog is answered by the monkey and the end of the
// process ends the run instead.
class MonkeyShell : public QtShell {
  public:
    explicit MonkeyShell(Monkey& monkey) : monkey_(monkey) {}
    std::optional<std::filesystem::path> chooseFile(const FileChoice& choice) override {
        return monkey_.chooseFile(choice.purpose == FileChoice::Purpose::Save);
    }
    [[noreturn]] void endProcess(int status) override {
        monkey_.gameEnded(status);
        throw std::runtime_error(quendal_test::monkey::kGameEndedText);
    }

  private:
    Monkey& monkey_;
};

// A home of the run's own (HOME and the XDG folders), with a Documents folder that holds
// files a player might pick: empty, garbage, one endless line, a folder, an unreadable
// name, a folder without write permission. Removed at the end.
class PrivateHome {
  public:
    PrivateHome() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quendal-monkey-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        home_ = pattern;
        setenv("HOME", home_.c_str(), 1);
        setenv("XDG_DATA_HOME", (home_ / ".local/share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home_ / ".config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home_ / ".cache").c_str(), 1);
        std::filesystem::create_directories(home_ / ".local/share");
        std::filesystem::create_directories(home_ / ".config");
        std::filesystem::create_directories(documents() / "a folder.qdl");
        std::filesystem::create_directories(documents() / "read-only");
        write("empty.qdl", "");
        write("one line.qdl", "1\n");
        write("endless line.qdl", std::string(100000, '7'));
        write("garbage.qdl", std::string("\x00\xff\xfe\r\r\n\x80 Jan 1860\n", 18));
        write("\xff\xfe name.qdl", "Jan 1860\n");
        chmod((documents() / "read-only").c_str(), 0555);
    }
    ~PrivateHome() {
        chmod((documents() / "read-only").c_str(), 0755);
        std::error_code error;
        std::filesystem::remove_all(home_, error);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    std::filesystem::path documents() const { return home_ / "Documents"; }

  private:
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(documents() / name, std::ios::binary) << bytes;
    }
    std::filesystem::path home_;
};

Monkey* theMonkey = nullptr;

// A problem the catch boundary reports is a fault; every other message shows in the
// game's own box, which the monkey then dismisses or not. A box shown while this one is
// open goes to the real box directly; the monkey reads problems off the open boxes too.
void monkeyMessageBox(const std::string& text) {
    if (text.rfind("An unexpected problem occurred: ", 0) == 0) return theMonkey->reported(text);
    platform::setMessageBoxHandler({});
    platform::messageBox(text);
    platform::setMessageBoxHandler(monkeyMessageBox);
}

// The offscreen platform cannot raise windows or pass on size hints, and says so at
// every window; the rest of Qt's messages stay.
QtMessageHandler qtMessages = nullptr;

void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (qtMessages) qtMessages(type, context, message);
}

int64_t number(const char* text) {
    return std::strtoll(text, nullptr, 10);
}

// One seed: the game as the player starts it, then the monkey.
int playOneSeed(int argc, char** argv, Options options) {
    const PrivateHome home;
    // Odd seeds play in English, even ones in German.
    setenv("QUENDAL_LANG", options.seed % 2 ? "english" : "german", 1);
    if (const char* platform = std::getenv("QT_QPA_PLATFORM"); !platform || !*platform)
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUENDAL_MONKEY_SCREEN, 1);
    qtMessages = qInstallMessageHandler(quietOffscreen);
    platform::Application application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    platform::random().seed(options.seed);
    Monkey monkey(options, home.documents());
    static MonkeyShell shell(monkey);
    static std::unique_ptr<App> app = startPreparedGame(
        [&monkey] { platform::setOptionKeyQuery([&monkey] { return monkey.optionHeld(); }); });
    app->setShell(&shell);
    theMonkey = &monkey;
    platform::setMessageBoxHandler(monkeyMessageBox);
    if (QWidget* main = platform::mainWindow()) {
        main->show();
        main->activateWindow();
    }
    const int status = monkey.run(*app);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::fprintf(stderr, "monkey %llu: %s\n", static_cast<unsigned long long>(options.seed),
                 status == 0 ? "passed" : "FAILED");
    return status;
}

// Each seed in a process of its own: a sanitizer's report ends only its process.
int playTestSeeds(const char* program, int64_t steps) {
    int failed = 0;
    for (const uint64_t seed : kTestSeeds) {
        const std::string seedText = std::to_string(seed);
        const std::string stepsText = std::to_string(steps);
        std::vector<char*> args = {
            const_cast<char*>(program),           const_cast<char*>("--seed"),
            const_cast<char*>(seedText.c_str()),  const_cast<char*>("--steps"),
            const_cast<char*>(stepsText.c_str()), nullptr};
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, args.data(), environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "monkey: seed %llu FAILED (%s %d)\n",
                         static_cast<unsigned long long>(seed),
                         WIFSIGNALED(status) ? "signal" : "status",
                         WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace

// monkey [--seed S [--steps N] [--seconds T] [--step-limit L]]
// Without a seed it plays the test's seeds, each for a few hundred steps.
int main(int argc, char** argv) {
    Options options;
    options.program = argv[0];
    bool seeded = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seed") {
            options.seed = static_cast<uint64_t>(number(argv[i + 1]));
            seeded = true;
        } else if (option == "--steps") {
            options.steps = number(argv[i + 1]);
        } else if (option == "--seconds") {
            options.seconds = number(argv[i + 1]);
        } else if (option == "--step-limit") {
            options.stepLimitSeconds = number(argv[i + 1]);
        } else {
            std::fprintf(stderr, "monkey: unknown option %s\n", option.c_str());
            return 2;
        }
    }
    if (!seeded) return playTestSeeds(argv[0], kTestSteps);
    int noArguments = 1;
    return playOneSeed(noArguments, argv, options);
}
