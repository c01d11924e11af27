// Encounters on a voyage through the real windows, each shown modally and played from
// inside its own modal loop.

#include <QApplication>
#include <QTimer>

#include "EncounterWindowFixture.h"
#include "shell/WindowOpeners.h"
#include "support/EngineFixture.h"

namespace {

using pirates_ui_test::digit;
using pirates_ui_test::EncounterWindowTest;

struct Screen {
    const char* name;
    platform::ScreenSize screen;
    int64_t size;
    Window window;
};

class EncounterVoyage : public EncounterWindowTest, public ::testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        EncounterWindowTest::SetUp();
        const Screen s = GetParam();
        platform::setMainScreenQuery([s] { return s.screen; });
        for (Window window :
             {Window::Piratenfenster, Window::Piratenfenster1024, Window::Piratenfenster1600})
            shell.onShow[window] = [this, window] { showAndPlay(window); };
    }

    // Shows the window as the program does; once its modal loop runs, the player's
    // moves are made in it. A window left open fails the test and is closed.
    void showAndPlay(Window window) {
        QTimer::singleShot(0, [this] {
            Piratenfenster* w = Piratenfenster::find(GetParam().size);
            ASSERT_NE(w, nullptr);
            shownTitles.push_back(w->windowTitle().toStdString());
            modal = QApplication::activeModalWidget() == w;
            play(*w);
            if (Piratenfenster* left = Piratenfenster::find(GetParam().size)) {
                ADD_FAILURE() << "the encounter window stayed open";
                left->close();
            }
        });
        EXPECT_TRUE(shell::openModal(window));
    }

    std::function<void(Piratenfenster&)> play;
    std::vector<std::string> shownTitles;
    bool modal = false;
};

// Two pirates; the player waits one volley (a hit), then runs cleanly; the voyage
// goes on to its arrival.
TEST_P(EncounterVoyage, AVolleyThenACleanEscapeAndTheVoyageArrives) {
    play = [](Piratenfenster& w) {
        w.Timer1_Action();
        w.PiratenButton(1).click();
    };
    app.NeuerOrt = 2;
    app.Zahlen(1) = 5;
    std::vector<double> draws{digit(0), digit(9)};        // two ordinary pirates
    for (double d : {0.0, digit(7), digit(0), digit(0)})  // the volley: one hit
        draws.push_back(d);
    for (double d : {0.0, 0.0, 0.9}) draws.push_back(d);  // a clean escape; calm weather
    for (double d : quendal_test::quietArrival()) draws.push_back(d);
    script(draws);
    app.AufSee();
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_TRUE(modal);
    EXPECT_EQ(shownTitles, std::vector<std::string>{"Pirates, Quendal!"});
    EXPECT_EQ(std::count(shell.shown.begin(), shell.shown.end(), GetParam().window), 1);
    EXPECT_EQ(shell.messages, (std::vector<std::string>{"2 hostile ships approaching, Quendal!",
                                                        "We got away from 'em, Quendal!"}));
    EXPECT_EQ(app.ShipStatus, 99);
    EXPECT_EQ(app.AktuellerOrt, 2);
    EXPECT_EQ(Piratenfenster::find(GetParam().size), nullptr);
    releaseClosedWindows();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EncounterVoyage,
    ::testing::Values(Screen{"Small", {800, 600}, 0, Window::Piratenfenster},
                      Screen{"Middle", {1280, 800}, 1, Window::Piratenfenster1024},
                      Screen{"Large", {1920, 1080}, 2, Window::Piratenfenster1600}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
