#pragma once

#include <cstdint>
#include <string>

class App;

// What the preferences window loads, stages while open and writes back on OK,
// without its widgets.
namespace tools {

// The settings as the window holds them between opening and OK.
struct PreferencesDraft {
    std::string firmName;
    bool moneyLenderBug = false;
    bool splashScreen = false;
    // true: exported games end in ".quendal"; false: ".qdl".
    bool longExtension = false;
    // No control changes it: OK writes back the size class of the opening.
    int64_t wndwSize = 0;
    int64_t oldWndwSize = 0;
};

inline constexpr std::size_t kFirmNameLength = 20;

PreferencesDraft loadPreferences(App& app);

// The firm-name field's text without CR, LF, U+2028 and U+2029: a name is one line.
std::string withoutLineBreaks(const std::string& text);

// The field's text as it stays: without line breaks and, through the game's own
// scratch text and App.RemoveChr13Method, without any other control character.
std::string cleanFirmName(App& app, const std::string& text);

// The saved game's name with the chosen export ending in place of the other one
// (letter case ignored); any other name stays as it is.
std::string withExportEnding(const std::string& name, bool longExtension);

// OK: the draft into the game state, the first 20 characters of the firm name, the
// saved game's ending, then the preferences file (whatever the disk-image notice
// said). A file that cannot be written is reported once by the writer.
void writePreferences(App& app, const PreferencesDraft& draft);

// After OK and Cancel alike: the main window refreshed, and brought in line when the
// size class changed while the window was open.
void closePreferences(App& app, int64_t oldWndwSize);

}  // namespace tools
