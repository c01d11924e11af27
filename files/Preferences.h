#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class App;

// The preferences file "Quendal 11 Prefs.txt" (eight lines, the only one written) and
// the previous version's "Quendal 10 Prefs.txt" (nine lines, read when no version-11
// file can be read). One value per line: "1" as a marker, then the settings.
namespace files {

inline constexpr std::string_view kPreferencesFile11 = "Quendal 11 Prefs.txt";
inline constexpr std::string_view kPreferencesFile10 = "Quendal 10 Prefs.txt";
// The lines of the longer version-10 file.
inline constexpr std::size_t kPreferencesLinesRead = 9;

enum class PreferencesVersion { V10, V11 };

// How a value stands on its line.
enum class PreferenceForm {
    Number,    // decimal; read as the number of the line
    Text,      // the whole line, an absolute path
    Flag,      // "true"/"false"; read true for "true" in any letter case
    TitleFlag  // "True"/"False"; read the same way
};

using PreferenceValue = std::variant<int64_t, bool, std::string>;
using PreferenceProperty = std::variant<int64_t App::*, bool App::*, std::string App::*>;

// One row per setting: its name (the App property), where it stands in each version of
// the file (0: not there), its form and its value before any file is read.
struct PreferenceSetting {
    std::string_view key;
    PreferenceProperty property;
    PreferenceForm form;
    std::size_t line11;
    std::size_t line10;
    std::optional<PreferenceValue> start;     // none: not a setting of its own
    int64_t (*keepValid)(int64_t) = nullptr;  // a number outside its range, read or written
};

// The table: the seven settings, and the window size that only the version-10 file
// holds (read into App.WndwSize, which the start-up works out afresh right after).
const std::vector<PreferenceSetting>& preferenceSettings();

// The values of one file, by the table's rows; a row the file does not hold has none.
struct Preferences {
    std::vector<std::optional<PreferenceValue>> values;

    // The values before any file is read.
    static Preferences startValues();
    // The current values of the game's properties.
    static Preferences of(const App& app);
    // Gives every property that has a value here that value.
    void applyTo(App& app) const;

    const std::optional<PreferenceValue>& value(std::string_view key) const;
    std::optional<PreferenceValue>& value(std::string_view key);
    bool operator==(const Preferences&) const = default;
};

// The page of the preferences window last shown: only 0 and 1 exist.
int64_t normalisedPreferencesPage(int64_t page);

// The version-11 file's eight lines, each ended by "\n".
std::string formatPreferences(const Preferences& preferences);
// Reads the lines of a file of that version. A line that is missing, empty or holds
// no value of its row's form gives none: the property keeps what it has, at the start
// its start value, and for the saved-games path the one the folder check recorded.
// So no damaged file can switch off saving, and the next file written is whole.
Preferences parsePreferences(const std::vector<std::string>& lines, PreferencesVersion version);

}  // namespace files
