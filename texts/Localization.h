#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The localization service behind every text constant.
//
// Translations lie outside the program: one UTF-8 file per language, named by the
// language ("german.txt"), with "Module.Constant=text" lines (see TranslationFile.h).
// They are looked for in these folders, the weakest first; a later folder wins per key:
//   1. "translations" beside the executable,
//   2. the folders added with addTranslationFolder(), in the order added,
//   3. the user's folder: QStandardPaths::GenericDataLocation + "/Quendal/translations".
// A language's files are read once, on the first lookup in that language; reload()
// forgets what was read. "english" has no file: it is the built-in defaults.
//
// The active language: setActiveLanguage() when called with a name; otherwise the
// environment variable QUENDAL_LANG when set ("german", "english"; a locale such as
// "de_DE.UTF-8" is understood too); otherwise the system locale (LC_ALL, LC_MESSAGES,
// LANG; "de..." gives "german") when a translation file for it exists; otherwise
// "english". Language names are compared in ASCII lower case.
//
// Called on the main thread; the functions lock, so tests may call them from anywhere.
// The text constants keep what they looked up for the active language (CachedText) until
// the language, the folders or the files read change: setActiveLanguage, the folder
// functions and reload() make every constant look up afresh.
namespace texts {

// The text for `key` in `language` (empty: the active language), or `englishDefault`
// when that language has no translation for the key.
std::string lookup(std::string_view key, std::string_view englishDefault,
                   std::string_view language);

// What a text constant looked up for the active language, and when. Each thread keeps its
// own, so a copy never races with a change.
struct CachedText {
    uint64_t generation = 0;  // 0: nothing looked up yet
    std::string text;
};

namespace detail {
extern std::atomic<uint64_t> currentGeneration;
}  // namespace detail

// Rises with every change that may change what a lookup in the active language gives.
inline uint64_t generation() {
    return detail::currentGeneration.load(std::memory_order_acquire);
}
// Looks `key` up in the active language into `cached`.
void refresh(CachedText& cached, std::string_view key, std::string_view englishDefault);

// lookup(key, englishDefault, {}) through the constant's cache.
inline const std::string& cachedLookup(CachedText& cached, std::string_view key,
                                       std::string_view englishDefault) {
    if (cached.generation != generation()) [[unlikely]]
        refresh(cached, key, englishDefault);
    return cached.text;
}

// A text constant's text in the active language without a copy, for the turn's hot
// paths: texts::cached<Reisetexte::HafenEinlaufText>(). The text stays in place for the
// life of the thread; a change of the localization changes it at the next call.
template <std::string (*Constant)(std::string_view)>
const std::string& cached() {
    static thread_local CachedText mine;
    if (const uint64_t now = generation(); mine.generation != now) [[unlikely]] {
        mine.text = Constant({});
        mine.generation = now;
    }
    return mine.text;
}

// Replaces the first whole occurrence of `token` ("#Ortsname", '#' included) in `text`
// by `value`. ASCII letter case is ignored. A token is whole: it is not followed by a
// letter, digit or '*', so "#Kosten" does not match inside "#Kosten*100", while the
// token "#ZuReparieren" matches in "#ZuReparieren%" and the '%' stays. Later
// occurrences stay unchanged.
std::string fillPlaceholder(std::string text, std::string_view token, std::string_view value);
// The same within `text`, which keeps its buffer where the value fits.
void fillPlaceholderInPlace(std::string& text, std::string_view token, std::string_view value);
// Where fillPlaceholder puts the value: the start of the first whole occurrence of
// `token` in `text`, or std::string_view::npos.
std::size_t placeholderPosition(std::string_view text, std::string_view token);

// A placeholder's name as a template argument: texts::filled<..., "#Ortsname">.
template <std::size_t N>
struct Token {
    consteval Token(const char (&name)[N]) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = name[i];
    }
    constexpr std::string_view view() const { return {chars, N - 1}; }
    char chars[N];
};

// A text constant with its placeholder found, for the active language.
struct CachedPlaceholderText {
    uint64_t generation = 0;  // 0: nothing looked up yet
    std::string text;
    std::size_t at = 0;  // where the placeholder starts; npos: the text has none
};

// `into` becomes fillPlaceholder(text, token, value), where `at` is where the token of
// `tokenSize` characters starts in `text` (npos: nowhere). Keeps the buffer it has.
void fillAt(std::string& into, std::string_view text, std::size_t at, std::size_t tokenSize,
            std::string_view value);

// `into` becomes the constant's text in the active language with `token` filled by
// `value`, as fillPlaceholder would, for the turn's hot paths: the placeholder is looked
// for once per language, not at every fill.
template <std::string (*Constant)(std::string_view), Token token>
void filled(std::string& into, std::string_view value) {
    static thread_local CachedPlaceholderText mine;
    if (const uint64_t now = generation(); mine.generation != now) [[unlikely]] {
        mine.text = Constant({});
        mine.at = placeholderPosition(mine.text, token.view());
        mine.generation = now;
    }
    fillAt(into, mine.text, mine.at, token.view().size(), value);
}

// fillPlaceholder with a whole number, written as plain decimal digits without grouping.
std::string fillPlaceholder(std::string text, std::string_view token, int64_t value);

// The active language's name, e.g. "english" or "german".
std::string activeLanguage();
// Makes `language` the active language; the empty name returns to the automatic choice
// (QUENDAL_LANG, then the system locale, then "english").
void setActiveLanguage(std::string_view language);

// Adds a folder of translation files; it wins over the program's folder and the folders
// added before it, the user's folder wins over it. Takes effect at once.
void addTranslationFolder(std::string_view folder);
// Forgets every folder added with addTranslationFolder().
void clearAddedTranslationFolders();
// The folders searched, the weakest first (program, added, user).
std::vector<std::string> translationFolders();
// True when one of the folders holds a translation file for `language`.
bool hasTranslationFile(std::string_view language);

// Forgets the translations read and the automatically chosen language, so files and
// environment are read afresh on the next lookup. A language set with
// setActiveLanguage() stays.
void reload();

}  // namespace texts
