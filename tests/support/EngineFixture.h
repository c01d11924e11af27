#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/App.h"
#include "platform/core/Environment.h"
#include "platform/core/Random.h"
#include "support/ScriptedShell.h"
#include "texts/Localization.h"

namespace quendal_test {

// Draws for one arrival outside Hong Kong with nothing happening: ordinary prices,
// no special price, no offers, no robbery.
inline std::vector<double> quietArrival() {
    return {0.5, 0.5, 0.5, 0.5, 0.9, 0.9, 0.0, 0.0, 0.5};
}
// The same in Hong Kong: the repair cost comes first.
inline std::vector<double> quietHongKongArrival() {
    std::vector<double> d{0.5};
    for (double x : quietArrival()) d.push_back(x);
    return d;
}
// Draws for a voyage without pirates or storm (the counter at 15 or less and no
// ships left from an encounter), followed by the arrival's own draws.
inline std::vector<double> quietVoyage() {
    return {0.9, 0.5, 0.9, 0.9};
}

// A home of its own for one test: the data folder (application support with the
// program's folder and preferences, the Trash), the configuration and Documents lie in
// a fresh temporary folder, so no test reads what another wrote.
class PrivateHome {
  public:
    PrivateHome() {
        saved_ = {qgetenv("XDG_DATA_HOME"), qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME")};
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
        QDir(home.path()).mkpath("data");
        QDir(home.path()).mkpath("Documents");
    }
    ~PrivateHome() {
        qputenv("XDG_DATA_HOME", saved_[0]);
        qputenv("HOME", saved_[1]);
        qputenv("XDG_CONFIG_HOME", saved_[2]);
        // QTemporaryDir lists by decoded names and cannot remove a name that is no UTF-8,
        // which tests make; the system's calls take the bytes.
        std::error_code ignored;
        std::filesystem::remove_all(QFile::encodeName(home.path()).toStdString(), ignored);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    QTemporaryDir home;

  private:
    std::array<QByteArray, 3> saved_;
};

// A fresh App with the scripted shell, English texts, a 1024 x 768 screen, a seeded
// random source and a home of its own.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest() : shell(app) {
        app.setShell(&shell);
        texts::setActiveLanguage("english");
        platform::setMainScreenQuery([] { return platform::ScreenSize{1024, 768}; });
        platform::setOptionKeyQuery([this] { return optionKey; });
        platform::random().seed(1860);
    }
    ~EngineTest() override {
        platform::setMainScreenQuery({});
        platform::setOptionKeyQuery({});
        platform::random().seed(0);
    }

    // Names and prices as the start-up leaves them, without showing anything.
    void startUp() {
        app.Texte();
        app.PreisMatrixMethode();
        app.SetDropdownMenuText();
    }
    // A new game (option 0) whose first arrival is quiet.
    void newQuietGame() {
        startUp();
        script(quietHongKongArrival());
        app.NeuesSpiel();
    }
    void script(const std::vector<double>& draws) { platform::random().script(draws); }
    std::size_t scriptedLeft() const { return platform::random().scriptedLeft(); }

    PrivateHome privateHome;  // before the App, which may read the preferences
    App app;
    ScriptedShell shell;
    bool optionKey = false;
};

}  // namespace quendal_test
