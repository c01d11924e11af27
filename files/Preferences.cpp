/*
 * Maps each preference to an App member through one table, whose rows give the member, the form of
 * its value, its line in version-11 and version-10 files (0 for none) and a start value.
 * Preferences holds one optional value per row, in table order. of copies the values from an App,
 * startValues takes the starts, parsePreferences reads them from lines, and applyTo writes back
 * every value that is present. formatPreferences always writes version 11: a first line "1", then
 * the rows that have a version-11 line.
 */
#include "files/Preferences.h"

#include <algorithm>
#include <stdexcept>

#include "engine/App.h"
#include "engine/TextCompare.h"
#include "files/LineReader.h"
#include "platform/core/Numbers.h"

namespace files {

namespace {

constexpr std::size_t kLines11 = 8;

std::size_t indexOf(std::string_view key) {
    const auto& table = preferenceSettings();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].key == key) return i;
    // An unknown key throws std::out_of_range instead of returning a slot.
    throw std::out_of_range("no preference named " + std::string(key));
}

std::string textOf(const PreferenceValue& value, PreferenceForm form) {
    switch (form) {
        case PreferenceForm::Number:
            return std::to_string(std::get<int64_t>(value));
        case PreferenceForm::Text:
            return std::get<std::string>(value);
        case PreferenceForm::Flag:
            return std::get<bool>(value) ? "true" : "false";
        case PreferenceForm::TitleFlag:
            // Only the splash flag is written with capitals; reading accepts either spelling in
            // any letter case.
            return std::get<bool>(value) ? "True" : "False";
    }
    return {};
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number line begins with a number: blanks, an optional sign, a digit.
bool isNumberLine(std::string_view line) {
    // " -12" and "+3x" pass, while "-" and "x1" do not; the rest of the line is left to
    // platform::numberOfText.
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos) return false;
    if (line[i] == '-' || line[i] == '+') ++i;
    return i < line.size() && isDigit(line[i]);
}

// The folder check records only absolute paths; anything else ("Not available yet",
// an empty or a damaged line) would switch off saving and opening for good.
bool isPathLine(std::string_view line) {
    return !line.empty() && line.front() == '/';
}

// "true" or "false" in any letter case; the flag's value, none for any other line.
std::optional<bool> flagOf(std::string_view line) {
    // Lines other than four or five bytes long are refused before any comparison.
    if (line.size() != 4 && line.size() != 5) return std::nullopt;
    const std::string text(line);
    if (textcompare::equal(text, "true")) return true;
    if (textcompare::equal(text, "false")) return false;
    return std::nullopt;
}

// The value of a line of its form; none when the line holds no value of that form.
std::optional<PreferenceValue> valueOf(std::string_view line, PreferenceForm form) {
    switch (form) {
        case PreferenceForm::Number:
            if (!isNumberLine(line)) return std::nullopt;
            return platform::numberOfText(line);
        case PreferenceForm::Text:
            if (!isPathLine(line)) return std::nullopt;
            return std::string(line);
        case PreferenceForm::Flag:
        case PreferenceForm::TitleFlag:
            if (const std::optional<bool> flag = flagOf(line)) return *flag;
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

const std::vector<PreferenceSetting>& preferenceSettings() {
    using Form = PreferenceForm;
    static const std::vector<PreferenceSetting> table = {
        {"PathtoSavedGmsVar", &App::PathtoSavedGmsVar, Form::Number, 2, 2, int64_t{0}},
        {"PathtosavedGames", &App::PathtosavedGames, Form::Text, 3, 3, std::string()},
        {"Geldgeberfehler", &App::Geldgeberfehler, Form::Flag, 4, 4, false},
        {"SaveLongExtension", &App::SaveLongExtension, Form::Flag, 5, 5, false},
        {"WndwSize", &App::WndwSize, Form::Number, 0, 6, std::nullopt},
        {"LastPrefsTbVar", &App::LastPrefsTbVar, Form::Number, 6, 7, int64_t{0},
         &normalisedPreferencesPage},
        {"ShTsize", &App::ShTsize, Form::Number, 7, 8, int64_t{0}},
        {"ShowSplashScreenVar", &App::ShowSplashScreenVar, Form::TitleFlag, 8, 9, false},
    };
    return table;
}

int64_t normalisedPreferencesPage(int64_t page) {
    // Any page other than 1 becomes 0: a stored 5 or -1 reads as 0.
    return page == 1 ? 1 : 0;
}

Preferences Preferences::startValues() {
    Preferences p;
    for (const PreferenceSetting& setting : preferenceSettings()) p.values.push_back(setting.start);
    return p;
}

Preferences Preferences::of(const App& app) {
    Preferences p;
    for (const PreferenceSetting& setting : preferenceSettings())
        p.values.push_back(
            std::visit([&app](auto member) { return std::optional<PreferenceValue>(app.*member); },
                       setting.property));
    return p;
}

void Preferences::applyTo(App& app) const {
    const auto& table = preferenceSettings();
    // Stops at the shorter of the table and values, and a none leaves the member unchanged;
    // std::get throws std::bad_variant_access when a value holds another alternative than the
    // member's type.
    for (std::size_t i = 0; i < table.size() && i < values.size(); ++i) {
        if (!values[i]) continue;
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(app.*member)>;
                app.*member = std::get<T>(*values[i]);
            },
            table[i].property);
    }
}

const std::optional<PreferenceValue>& Preferences::value(std::string_view key) const {
    return values.at(indexOf(key));
}

std::optional<PreferenceValue>& Preferences::value(std::string_view key) {
    return values.at(indexOf(key));
}

std::string formatPreferences(const Preferences& preferences) {
    std::array<std::string, kLines11> lines;
    lines[0] = "1";
    const auto& table = preferenceSettings();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const PreferenceSetting& setting = table[i];
        if (setting.line11 == 0) continue;
        PreferenceValue value = preferences.values.at(i).value_or(*setting.start);
        if (setting.keepValid) value = setting.keepValid(std::get<int64_t>(value));
        lines[setting.line11 - 1] = textOf(value, setting.form);
    }
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

Preferences parsePreferences(const std::vector<std::string>& lines, PreferencesVersion version) {
    Preferences p;
    for (const PreferenceSetting& setting : preferenceSettings()) {
        const std::size_t line =
            version == PreferencesVersion::V11 ? setting.line11 : setting.line10;
        // Rows absent from this version still take a slot, which keeps values aligned with the
        // table.
        if (line == 0) {
            p.values.emplace_back();
            continue;
        }
        std::optional<PreferenceValue> value = valueOf(lineAt(lines, line), setting.form);
        // In the table only number rows have a clamp, so std::get<int64_t> matches; a refused line
        // stays none.
        if (value && setting.keepValid) value = setting.keepValid(std::get<int64_t>(*value));
        p.values.push_back(std::move(value));
    }
    return p;
}

}  // namespace files
