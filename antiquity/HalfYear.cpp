/*
 * Runs the play window's button. Each press carries out one half of the year through modal dialogs
 * and messages opened through the Shell, and each of them is waited on. Press takes a ReignMark
 * when it is built; every modal step returns false once a new reign has begun, and the press then
 * returns without touching anything more. App.ZebRunde carries the position from one press to the
 * next: 1 for the land half, 2 for the grain half, and 3 for a short moment after the reckoning,
 * until the year's end resets it. The shared flags EndOfGame and EndemitMeldung decide whether the
 * play window closes and whether the end window follows.
 */
#include "antiquity/HalfYear.h"

#include "antiquity/Reckoning.h"
#include "antiquity/ZebulorState.h"
#include "engine/App.h"
#include "engine/Shell.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"

namespace ZebulorKonstanten {

void DisplayZebulorDialogMethod() {
    App::instance().shell().showModal(Window::ZebulorDialogFenster);
}

void DisplayJahresbericht() {
    App::instance().shell().showModal(Window::Jahresberichtsfenster);
}

void DisplayZebMsgFenster() {
    App::instance().shell().showModal(Window::ZebMsgfenster);
}

}  // namespace ZebulorKonstanten

namespace zebulor {

namespace {

using namespace ZebulorKonstanten;

// Scales one random draw by count and converts it through sat::fromDouble; the land price below is
// fraction(36).
int64_t fraction(int64_t count) {
    return sat::fromDouble(platform::random().next() * static_cast<double>(count));
}

// A whole number from first to last, both included.
int64_t drawBetween(int64_t first, int64_t last) {
    // For 1 to 20 the count passed is 20.
    return first + fraction(last - first + 1);
}

// One modal step after another; each runs only while the reign that began the press
// goes on.
class Press {
  public:
    explicit Press(App& app) : app_(app) {}

    bool stopped() const { return mark_.changed(); }

    bool ask(int64_t frage) {
        app_.ZebFrage = frage;
        DisplayZebulorDialogMethod();
        return !stopped();
    }
    bool tell(int64_t mitteilung) {
        app_.ZebMitteilung = mitteilung;
        DisplayZebMsgFenster();
        return !stopped();
    }
    bool report() {
        DisplayJahresbericht();
        return !stopped();
    }

    bool landHalf() {
        // Buy, then sell; the refresh comes before the sow question, so the play window already
        // shows the land after trading.
        if (!ask(1) || !ask(2)) return false;
        Aktualisierung(app_);
        if (!ask(3)) return false;
        app_.ZebRunde = 2;
        Aktualisierung(app_);
        return true;
    }

    bool grainHalf() {
        if (!ask(4)) return false;
        // Round 3 and the reckoning come before the refresh, so the year's harvest, losses and
        // citizens are shown and yearEnd follows in the same press.
        app_.ZebRunde = 3;
        Berechnen(app_);
        Aktualisierung(app_);
        return true;
    }

    // A count below 1 follows the rule of the young years and one above 1000 that of
    // the old, so that a year count set by hand still lets the reign end.
    bool yearEnd() {
        app_.ZebJahre = sat::add(app_.ZebJahre, 1);
        const int64_t years = app_.ZebJahre;
        // Years 1 to 79 show the report and then the abdication question without waiting. Year 80
        // brings message 2 and the report. From 81 on, a draw above 10 out of 1 to 20 goes on, and
        // any other draw brings message 3 and the end.
        if (years < 80) {
            if (!report()) return false;
            app_.ZebRunde = 1;
            // Code 4 marks the abdication question as pending; abdicationAnswer acts only while it
            // holds.
            app_.ZebMitteilung = 4;
            app_.shell().showWindow(Window::ZebDialogfenster);
        } else if (years == 80) {
            if (!tell(2) || !report()) return false;
            app_.ZebRunde = 1;
        } else if (drawBetween(1, 20) > 10) {
            if (!report()) return false;
            app_.ZebRunde = 1;
        } else {
            if (!tell(3)) return false;
            EndOfGame = true;
            // Makes halfYearPress open the end window after closing the play window.
            EndemitMeldung = true;
        }
        return true;
    }

  private:
    App& app_;
    const ReignMark mark_;
};

}  // namespace

void playWindowOpened(App& app) {
    EndOfGame = false;
    EndemitMeldung = false;
    app.ZebRunde = 1;
}

void Aktualisierung(App& app) {
    app.shell().refreshWindow(Window::ZebulorSpielfenster);
}

void halfYearPress(App& app, const std::function<void()>& closePlayWindow) {
    Press press(app);
    if (!EndOfGame) {
        if (app.ZebRunde == 1) {
            if (!press.landHalf()) return;
        } else if (app.ZebRunde == 2) {
            if (!press.grainHalf()) return;
        }
        // Runs after either half. Extinction shows message 1 and sets only EndOfGame, so the play
        // window closes without the end window.
        if (app.ZebEinwohner < 1) {
            if (!press.tell(1)) return;
            EndOfGame = true;
        }
        // A new price is drawn on every press, even one that ended the game, so the next buy and
        // sell use it.
        app.ZebMorgenLandPreis = fraction(36);
        // The year's end comes only after the grain half has set round 3.
        if (!EndOfGame && app.ZebRunde > 2 && !press.yearEnd()) return;
    }
    // A game ended earlier also reaches here; Retire chosen in the abdication question closes the
    // play window at this next press.
    if (!EndOfGame) return;
    closePlayWindow();
    if (EndemitMeldung) app.shell().showWindow(Window::ZebulorEndfenster);
}

void abdicationAnswer(App& app, int64_t index) {
    // Only Retire (index 1), and only while the question is pending, ends the reign; any answer
    // clears the code.
    if (app.ZebMitteilung == 4 && index == 1) {
        EndOfGame = true;
        EndemitMeldung = true;
    }
    app.ZebMitteilung = 0;
}

}  // namespace zebulor
