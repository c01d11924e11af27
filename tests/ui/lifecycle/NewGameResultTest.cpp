#include "support/EngineFixture.h"

namespace {

using quendal_test::EngineTest;

class NewGameResultTest : public EngineTest {
  protected:
    // The new-game window closes as the player chose; Open Game runs the loader inside.
    void dialogCloses(NewGameResult result, std::function<void()> loader = {}) {
        shell.onShow[Window::NeuesSpielFenster640] = [this, result, loader] {
            app.au = result == NewGameResult::OK;
            app.NeuesSpielErgebnis = result;
            if (loader) loader();
        };
    }
};

TEST_F(NewGameResultTest, DisplayNewGameWndwReturnsHowTheDialogClosed) {
    for (NewGameResult r : {NewGameResult::OK, NewGameResult::OpenGame, NewGameResult::Cancel}) {
        dialogCloses(r);
        EXPECT_EQ(app.DisplayNewGameWndw(), r);
    }
    shell.onShow[Window::NeuesSpielFenster640] = [] {};  // closed without a choice
    app.NeuesSpielErgebnis = NewGameResult::OK;
    EXPECT_EQ(app.DisplayNewGameWndw(), NewGameResult::Cancel);
}

// The loader left App.au set (its own new game was confirmed) without changing the
// game counter: the result alone keeps the outer call from setting up a game.
TEST_F(NewGameResultTest, OpenGameSetsUpNothingEvenWithTheFlagLeftSet) {
    newQuietGame();
    app.Zahlen(0) = 12345;
    const int64_t serial = app.GameSerial;
    shell.onShow[Window::NeuesSpielFenster640] = [this] {
        app.NeuesSpielErgebnis = NewGameResult::OpenGame;
        app.au = true;
    };
    app.NeuesSpiel();
    EXPECT_EQ(app.Zahlen(0), 12345);
    EXPECT_EQ(app.GameSerial, serial);
}

// Open Game, and the loader starts a new game itself (the browser closed before any
// game had begun, or the open-file dialog gave no file at start-up). The inner dialog
// confirms and leaves App.au set; the outer call must still set up nothing.
TEST_F(NewGameResultTest, AGameStartedByTheLoaderIsTheOnlyOne) {
    startUp();
    int dialogs = 0;
    shell.onShow[Window::NeuesSpielFenster640] = [&] {
        ++dialogs;
        if (dialogs == 2) {  // the loader's own new-game dialog: five guns, OK
            app.Startenmit = 1;
            app.NameDerFirma = "Inner";
            app.au = true;
            app.NeuesSpielErgebnis = NewGameResult::OK;
            return;
        }
        app.au = false;
        app.NeuesSpielErgebnis = NewGameResult::OpenGame;
        script(quendal_test::quietHongKongArrival());
        app.NeuesSpiel();     // the loader found nothing to load
        app.Zahlen(0) = 999;  // ... and the player's first deal
    };
    app.NeuesSpiel();
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(app.Zahlen(0), 999);
    EXPECT_EQ(app.Zahlen(1), 5);
    EXPECT_EQ(app.NameDerFirma, "Inner");
    EXPECT_EQ(app.GameSerial, 1);
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(app.NeuesSpielErgebnis, NewGameResult::Cancel);  // back to before the call
}

}  // namespace
