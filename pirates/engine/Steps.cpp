/*
 * Carries out the shared steps: window steps go through imFenster and are dropped when no
 * encounter window is open, messages go to the shell, draws come from App and the draws module,
 * and truncation saturates at the 64-bit bounds.
 */
#include "pirates/engine/Steps.h"

#include <iostream>

#include "engine/Draws.h"
#include "platform/core/Saturating.h"

namespace Piratenmodul::steps {

void replaceLog(const std::string& text) {
    imFenster([&](EncounterView& w) { w.setTextArea1(text); });
}

void appendLog(const std::string& text) {
    imFenster([&](EncounterView& w) { w.appendTextArea1(text); });
}

void setBusy(bool visible) {
    imFenster([&](EncounterView& w) { w.setProgressWheel1Visible(visible); });
}

void setButton(int64_t index, bool enabled) {
    imFenster([&](EncounterView& w) { w.setPiratenButtonEnabled(index, enabled); });
}

void requestRepaint() {
    imFenster([](EncounterView& w) { w.requestRepaint(); });
}

void message(const std::string& text) {
    App::instance().shell().showMessage(text);
}

int64_t digit() {
    App& app = App::instance();
    app.ZufallszahlErmitteln();
    return app.n;
}

double fraction() {
    return draws::fraction();
}

int64_t truncated(double value) {
    return sat::fromDouble(value);
}

// For 5 ships, sub gives 4; 4 times a fraction in [0, 1), plus 1, lies in [1, 5) and truncates to
// 1 to 4. For 1 or 2 ships the product stays below 1, so the result is 1.
int64_t oneToAllButOne(int64_t count) {
    return truncated(static_cast<double>(sat::sub(count, 1)) * fraction() + 1);
}

bool vorbei(const App::GameMark& mark) {
    return SchiffVerloren || mark.changed();
}

void diagnostic(const char* where, const char* what) {
    std::cerr << "Quendal: " << where << " failed and the encounter window closed: " << what
              << '\n';
}

}  // namespace Piratenmodul::steps
