/*
 * Copies the preferences between the App state and a PreferencesDraft. loadPreferences reads them
 * out with the firm name cleaned. writePreferences writes them back with the name cut to length,
 * the saved game's ending matched to the choice, and the file saved; closePreferences then
 * refreshes. Line breaks are removed as UTF-8 byte sequences, and the export ending is swapped by
 * an ASCII compare that ignores letter case.
 */
#include "tools/PreferencesRules.h"

#include <cctype>

#include "engine/App.h"
#include "engine/TextCompare.h"

namespace tools {

namespace {

constexpr std::string_view kLong = ".quendal";
constexpr std::string_view kShort = ".qdl";

// The endings are ASCII: compared byte by byte, letter case ignored, so the cut is exact.
std::string replacedEnding(const std::string& name, std::string_view from, std::string_view to) {
    // Only name's bytes are lowered, so from must be lowercase, as both constants are. For "x.QDL"
    // from ".qdl": start is 1, all four bytes match, and the result is "x.quendal". A name shorter
    // than the ending comes back unchanged.
    if (name.size() < from.size()) return name;
    const std::size_t start = name.size() - from.size();
    for (std::size_t i = 0; i < from.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[start + i])) != from[i]) return name;
    return name.substr(0, start) + std::string(to);
}

}  // namespace

PreferencesDraft loadPreferences(App& app) {
    PreferencesDraft draft;
    // A loaded game may bring any characters in its name; the field takes it as typed.
    draft.firmName = cleanFirmName(app, app.NameDerFirma);
    draft.longExtension = app.SaveLongExtension;
    draft.wndwSize = app.WndwSize;
    // A second copy of the size at opening, which closePreferences compares against.
    draft.oldWndwSize = app.WndwSize;
    draft.splashScreen = app.ShowSplashScreenVar;
    draft.moneyLenderBug = app.Geldgeberfehler;
    return draft;
}

std::string withoutLineBreaks(const std::string& text) {
    // U+2028 and U+2029 are three bytes each in UTF-8, hence the three-byte compare and skip
    // below.
    static const std::string lineSeparator = "\u2028";
    static const std::string paragraphSeparator = "\u2029";
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\r' || text[i] == '\n') {
            ++i;
        } else if (text.compare(i, 3, lineSeparator) == 0 ||
                   text.compare(i, 3, paragraphSeparator) == 0) {
            i += 3;
        } else {
            clean += text[i++];
        }
    }
    return clean;
}

std::string cleanFirmName(App& app, const std::string& text) {
    // RemoveChr13Method works on App's scratch field, so the text goes in there and the result is
    // read back from it; the field's earlier content is overwritten.
    app.Fix_Remove_chr13_Str = withoutLineBreaks(text);
    app.RemoveChr13Method();
    return app.Fix_Remove_chr13_Str;
}

std::string withExportEnding(const std::string& name, bool longExtension) {
    return longExtension ? replacedEnding(name, kShort, kLong)
                         : replacedEnding(name, kLong, kShort);
}

void writePreferences(App& app, const PreferencesDraft& draft) {
    app.WndwSize = draft.wndwSize;
    // Only the firm name is cut, to kFirmNameLength (20) as textcompare::left counts; the draft
    // and the field keep any longer text.
    app.NameDerFirma = textcompare::left(draft.firmName, kFirmNameLength);
    app.Geldgeberfehler = draft.moneyLenderBug;
    app.ShowSplashScreenVar = draft.splashScreen;
    app.SaveLongExtension = draft.longExtension;
    // Applied on every OK, whether or not the choice changed; a name already ending in the chosen
    // form stays as it is.
    app.NameOfSavedGame = withExportEnding(app.NameOfSavedGame, draft.longExtension);
    app.SavePreferences();
}

void closePreferences(App& app, int64_t oldWndwSize) {
    app.aktualisieren();
    // SetWndwSize runs only when the size differs from the one at opening.
    if (app.WndwSize != oldWndwSize) app.SetWndwSize();
}

}  // namespace tools
