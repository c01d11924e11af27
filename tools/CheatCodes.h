#pragma once

#include <QString>
#include <functional>
#include <string>

class App;

// The cheats window's codes and what they do, without widgets.
namespace tools {

// The code that opens the antiquity game's start window, the same in every language.
inline constexpr const char* kSandglass = "Sandglass";

// Which codes the typed text is: compared whole, letter case ignored, nothing trimmed.
struct CheatMatch {
    bool countChars = false;
    bool crewMast = false;
    bool ironMuscleOn = false;
    bool ironMuscleOff = false;
    bool luckyGlyph = false;
    bool sandglass = false;
    bool any() const {
        return countChars || crewMast || ironMuscleOn || ironMuscleOff || luckyGlyph || sandglass;
    }
};
CheatMatch matchCheat(const std::string& typed);

// "Crew Mast": the hold recounted, then its free room (never below 0) added to the
// General Cargo aboard, and the main window refreshed.
void fillFreeHold(App& app);

// The cheats window's OK: every matching code's action, in order; closeSheet closes the
// cheats window (the count window opens after it, the word scramble before it).
// "Sandglass" sets the window's request zblr, which opens the antiquity game's start
// window last, once the sheet has closed.
void cheatsOK(App& app, const std::string& typed, bool& zblr,
              const std::function<void()>& closeSheet);

// The character-count window's answer line: the lead and the text's count of code points.
QString countCharsAnswer(const QString& text);

}  // namespace tools
