/*
 * Looks up translated texts by key and fills '#' placeholders in them. One process-wide
 * Localization, guarded by a single mutex, holds the explicit or environment-chosen language, the
 * list of folders to search and a parsed table per language, each built lazily on first use and
 * kept until a reload or a folder change. English, or a language name that fails normalization,
 * always yields the English default the caller passes; other languages merge the <language>.txt
 * files of every folder and fall back to the default key by key. Each change of language or
 * folders bumps detail::currentGeneration so that CachedText holders refresh. The free functions
 * at the end only forward to the single instance.
 */
#include "texts/Localization.h"

#include "platform/core/Folders.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "platform/core/Numbers.h"
#include "texts/TranslationFile.h"

namespace texts {

namespace {

// The one name that never loads a file: textLocked and hasFileLocked treat it as use the default.
constexpr std::string_view kEnglish = "english";

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Characters that may continue a token; placeholderPosition rejects a match followed by one, so
// "#Value" does not match at the start of "#Values".
bool isTokenChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*';
}

// text.replace(pos, count, value), moving the tail within the buffer where the value fits.
void replaceWithin(std::string& text, size_t pos, size_t count, std::string_view value) {
    const size_t size = text.size();
    const std::less<const char*> before;
    // std::less gives a total order even for pointers into unrelated buffers. When value points
    // into text's own characters, the memmove below could overwrite it before the copy, so
    // std::string::replace handles that case.
    const bool inside =
        !before(value.data(), text.data()) && before(value.data(), text.data() + size);
    // On the other path the new size fits the capacity, so the resizes never reallocate and data
    // stays valid.
    if (inside || size - count + value.size() > text.capacity()) {
        text.replace(pos, count, value);
        return;
    }
    // Grows before the move so the tail has room, and shrinks only after it so no tail byte is cut
    // first. Example: "a #V b" (size 6), pos 2, count 2, value "100": resize to 7, move the 2
    // bytes " b" from 4 to 5, copy "100" at 2, giving "a 100 b".
    if (value.size() > count) text.resize(size - count + value.size());
    char* data = text.data();
    std::memmove(data + pos + value.size(), data + pos + count, size - pos - count);
    value.copy(data + pos, value.size());
    if (value.size() < count) text.resize(size - count + value.size());
}

// Trimmed and in ASCII lower case; empty when the name holds anything but letters,
// digits, '_' and '-' (so no name can reach outside the translation folders).
std::string normalizedLanguage(std::string_view language) {
    // Only spaces and tabs are trimmed; " German " gives "german", while "../x" gives empty
    // because '.' and '/' are rejected.
    while (!language.empty() && (language.front() == ' ' || language.front() == '\t')) {
        language.remove_prefix(1);
    }
    while (!language.empty() && (language.back() == ' ' || language.back() == '\t')) {
        language.remove_suffix(1);
    }
    if (language.size() > 64) return {};
    std::string name;
    for (char c : language) {
        const char lower = asciiLower(c);
        if (!((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') || lower == '_' ||
              lower == '-')) {
            return {};
        }
        name.push_back(lower);
    }
    return name;
}

// The language name for a locale such as "de_DE.UTF-8", "de" or "en_GB"; empty when
// the locale names no language known here ("C", "POSIX").
std::string languageOfLocale(std::string_view locale) {
    // The code is the part before the first '_', '.', '@' or '-': "de_DE.UTF-8" gives "de", then
    // "german"; "C" gives "c", which is not in the map, so the result is empty.
    const size_t end = locale.find_first_of("_.@-");
    const std::string code = normalizedLanguage(locale.substr(0, end));
    // Built once on first call; std::less<> lets find take the code without building another key.
    static const std::map<std::string, std::string, std::less<>> names = {
        {"cs", "czech"},     {"da", "danish"},     {"de", "german"},    {"el", "greek"},
        {"en", "english"},   {"es", "spanish"},    {"fi", "finnish"},   {"fr", "french"},
        {"hu", "hungarian"}, {"it", "italian"},    {"ja", "japanese"},  {"ko", "korean"},
        {"nb", "norwegian"}, {"nl", "dutch"},      {"nn", "norwegian"}, {"no", "norwegian"},
        {"pl", "polish"},    {"pt", "portuguese"}, {"ru", "russian"},   {"sv", "swedish"},
        {"tr", "turkish"},   {"uk", "ukrainian"},  {"zh", "chinese"},
    };
    const auto it = names.find(code);
    return it == names.end() ? std::string{} : it->second;
}

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string{} : std::string(value);
}

// Without a QCoreApplication the folder comes from the /proc/self/exe link; on error it is empty
// and foldersLocked adds no program folders.
std::string programFolder() {
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::applicationDirPath().toStdString();
    }
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string{} : exe.parent_path().string();
}

// Empty when Qt reports no data location, and then foldersLocked adds no user folder.
std::string userFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? std::string{}
                          : (data + QStringLiteral("/Quendal/translations")).toStdString();
}

std::string translationFilePath(const std::string& folder, const std::string& language) {
    return folder + "/" + language + ".txt";
}

// Each public method takes mutex_ and the *Locked methods assume it is held, calling each other
// without relocking; std::mutex is not recursive, so a public method must never be called from
// inside another.
class Localization {
  public:
    std::string lookup(std::string_view key, std::string_view englishDefault,
                       std::string_view language) {
        std::lock_guard lock(mutex_);
        // Copied before the lock is released, since textLocked may return a view into tables_,
        // which forgetLocked can clear.
        return std::string(textLocked(key, englishDefault, language));
    }

    void refresh(CachedText& cached, std::string_view key, std::string_view englishDefault) {
        std::lock_guard lock(mutex_);
        // An empty language means the active one.
        cached.text.assign(textLocked(key, englishDefault, {}));
        // Read under the lock: no change can come between the text and its generation.
        cached.generation = detail::currentGeneration.load(std::memory_order_relaxed);
    }

    std::string activeLanguage() {
        std::lock_guard lock(mutex_);
        return activeLanguageLocked();
    }

    void setActiveLanguage(std::string_view language) {
        std::lock_guard lock(mutex_);
        changedLocked();
        chosenLanguage_.reset();
        explicitLanguage_ = normalizedLanguage(language);
        // A name that fails normalization falls to english ("German!" gives "english"), while an
        // empty argument clears the explicit language so the environment decides again. Cached
        // tables stay, because only the language changed.
        if (explicitLanguage_.empty() && !language.empty()) explicitLanguage_ = kEnglish;
    }

    void addFolder(std::string_view folder) {
        std::lock_guard lock(mutex_);
        // Added folders come after the program folders and before the user folder; forgetLocked
        // drops the tables so they are rebuilt with the new folder.
        addedFolders_.emplace_back(folder);
        forgetLocked();
    }

    void clearAddedFolders() {
        std::lock_guard lock(mutex_);
        addedFolders_.clear();
        forgetLocked();
    }

    std::vector<std::string> folders() {
        std::lock_guard lock(mutex_);
        return foldersLocked();
    }

    bool hasFile(std::string_view language) {
        std::lock_guard lock(mutex_);
        return hasFileLocked(normalizedLanguage(language));
    }

    void reload() {
        std::lock_guard lock(mutex_);
        forgetLocked();
    }

  private:
    // The view points either at the caller's englishDefault or into a table in tables_, and stays
    // valid only until the tables are cleared.
    std::string_view textLocked(std::string_view key, std::string_view englishDefault,
                                std::string_view language) {
        const std::string name =
            language.empty() ? activeLanguageLocked() : normalizedLanguage(language);
        if (name.empty() || name == kEnglish) return englishDefault;
        const TranslationTable& table = tableLocked(name);
        const auto it = table.find(std::string(key));
        return it == table.end() ? englishDefault : std::string_view(it->second);
    }

    // Every text constant looks up afresh.
    static void changedLocked() {
        detail::currentGeneration.fetch_add(1, std::memory_order_release);
    }

    // Drops the parsed tables, the folder list and the environment-chosen language, so the next
    // lookup searches and reads again; an explicit language is kept.
    void forgetLocked() {
        changedLocked();
        tables_.clear();
        folders_.reset();
        chosenLanguage_.reset();
    }

    // Order: program/translations, the share folder beside the program's, added folders in the
    // order added, then the user folder. tableLocked merges in this order with insert_or_assign,
    // so for the same key a later folder wins, e.g. a user file over an installed one.
    const std::vector<std::string>& foldersLocked() {
        if (!folders_) {
            std::vector<std::string> list;
            if (std::string program = programFolder(); !program.empty()) {
                list.push_back(program + "/translations");
                // Where the install puts them: <prefix>/bin beside <prefix>/share.
                list.push_back(program + "/../share/" + std::string(platform::programIdentifier()) +
                               "/translations");
            }
            list.insert(list.end(), addedFolders_.begin(), addedFolders_.end());
            if (std::string user = userFolder(); !user.empty()) list.push_back(user);
            folders_ = std::move(list);
        }
        return *folders_;
    }

    bool hasFileLocked(const std::string& language) {
        if (language.empty() || language == kEnglish) return false;
        for (const std::string& folder : foldersLocked()) {
            if (QFile::exists(QString::fromStdString(translationFilePath(folder, language)))) {
                return true;
            }
        }
        return false;
    }

    // A language with no readable file still gets an empty table cached, so the folders are not
    // searched again until forgetLocked. Malformed lines are reported one by one, and the rest of
    // the file still counts.
    const TranslationTable& tableLocked(const std::string& language) {
        auto it = tables_.find(language);
        if (it != tables_.end()) return it->second;
        TranslationTable merged;
        for (const std::string& folder : foldersLocked()) {
            const std::string path = translationFilePath(folder, language);
            QFile file(QString::fromStdString(path));
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = file.readAll();
            std::vector<int> skipped;
            TranslationTable table = parseTranslationFile(
                std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), &skipped);
            for (int line : skipped) {
                qWarning("Quendal translations: %s:%d: malformed line skipped", path.c_str(), line);
            }
            for (auto& [key, text] : table) merged.insert_or_assign(key, std::move(text));
        }
        // The lookup above failed, so this inserts; the reference into the std::map stays valid
        // until tables_ is cleared.
        return tables_.emplace(language, std::move(merged)).first->second;
    }

    std::string activeLanguageLocked() {
        if (!explicitLanguage_.empty()) return explicitLanguage_;
        // The environment is read once and the result kept until forgetLocked or
        // setActiveLanguage.
        if (!chosenLanguage_) chosenLanguage_ = chooseLanguageLocked();
        return *chosenLanguage_;
    }

    std::string chooseLanguageLocked() {
        if (const std::string wanted = environmentValue("QUENDAL_LANG"); !wanted.empty()) {
            // A value that looks like a locale (it has '_', '.' or '@', or is two characters long)
            // is mapped first: "fr_FR" gives "french". Otherwise, or if it is unmapped, it is
            // taken as a language name, even without a file: "Klingon" gives "klingon", and
            // lookups then fall back to the defaults.
            if (wanted.find_first_of("_.@") != std::string::npos || wanted.size() == 2) {
                if (std::string name = languageOfLocale(wanted); !name.empty()) return name;
            }
            const std::string name = normalizedLanguage(wanted);
            return name.empty() ? std::string(kEnglish) : name;
        }
        // Only the first non-empty variable counts, and its language is kept only if a translation
        // file exists: LANG=de_DE.UTF-8 with no german.txt gives english.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const std::string locale = environmentValue(variable);
            if (locale.empty()) continue;
            const std::string name = languageOfLocale(locale);
            return hasFileLocked(name) ? name : std::string(kEnglish);
        }
        return std::string(kEnglish);
    }

    std::mutex mutex_;
    // Set by setActiveLanguage; empty means the language comes from the environment.
    std::string explicitLanguage_;
    std::optional<std::string> chosenLanguage_;
    std::vector<std::string> addedFolders_;
    // Empty optional means the folder list is not built yet.
    std::optional<std::vector<std::string>> folders_;
    std::map<std::string, TranslationTable, std::less<>> tables_;
};

Localization& localization() {
    // A function-local static, initialized once even when several threads call at the same time.
    static Localization instance;
    return instance;
}

}  // namespace

namespace detail {
std::atomic<uint64_t> currentGeneration{1};
}  // namespace detail

void refresh(CachedText& cached, std::string_view key, std::string_view englishDefault) {
    localization().refresh(cached, key, englishDefault);
}

std::string lookup(std::string_view key, std::string_view englishDefault,
                   std::string_view language) {
    return localization().lookup(key, englishDefault, language);
}

// Works on a copy and replaces only the first occurrence of the token.
std::string fillPlaceholder(std::string text, std::string_view token, std::string_view value) {
    fillPlaceholderInPlace(text, token, value);
    return text;
}

std::size_t placeholderPosition(std::string_view text, std::string_view token) {
    constexpr std::size_t kNone = std::string_view::npos;
    // An empty token, or one longer than the text, never matches.
    if (token.empty() || token.size() > text.size()) return kNone;
    const bool checkEnd = isTokenChar(token.back());
    const char first = asciiLower(token.front());
    const bool firstIsLetter = first >= 'a' && first <= 'z';
    const char* const data = text.data();
    const std::size_t last = text.size() - token.size();
    for (std::size_t pos = 0; pos <= last; ++pos) {
        if (!firstIsLetter) {
            // Only where the token's first character stands can it begin ('#' in every token).
            const void* found = std::memchr(data + pos, first, last - pos + 1);
            if (found == nullptr) return kNone;
            pos = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        } else if (asciiLower(data[pos]) != first) {
            continue;
        }
        // Mostly in the token's own letter case: one comparison of the bytes.
        if (std::memcmp(data + pos + 1, token.data() + 1, token.size() - 1) != 0) {
            std::size_t i = 1;
            while (i < token.size() && asciiLower(data[pos + i]) == asciiLower(token[i])) ++i;
            if (i != token.size()) continue;
        }
        const std::size_t end = pos + token.size();
        // Only a token ending in a token character needs this check: "#Zahlen" is rejected in
        // "#Zahlen2", and the search goes on at the next position.
        if (checkEnd && end < text.size() && isTokenChar(data[end])) continue;
        return pos;
    }
    return kNone;
}

void fillPlaceholderInPlace(std::string& text, std::string_view token, std::string_view value) {
    const std::size_t at = placeholderPosition(text, token);
    if (at != std::string_view::npos) replaceWithin(text, at, token.size(), value);
}

// Writes text into `into` with the tokenSize bytes at `at` replaced by value; with npos it copies
// text unchanged. Example: "Attempt to buy #Value", at 15, tokenSize 6, value "20" gives size 17.
void fillAt(std::string& into, std::string_view text, std::size_t at, std::size_t tokenSize,
            std::string_view value) {
    if (at == std::string_view::npos) {
        into.assign(text);
        return;
    }
    const std::string_view tail = text.substr(at + tokenSize);
    const std::size_t size = at + value.size() + tail.size();
    const std::less<const char*> before;
    const auto overlaps = [&](std::string_view piece) {
        return !before(piece.data(), into.data()) &&
               before(piece.data(), into.data() + into.capacity());
    };
    // overlaps checks the whole capacity of into, because writing into that buffer would overwrite
    // a piece before it is read.
    if (size > into.capacity() || overlaps(value) || overlaps(text)) {
        // No room, or a piece within the buffer that is written: formed apart.
        std::string formed;
        formed.reserve(size);
        formed.append(text.substr(0, at)).append(value).append(tail);
        into = std::move(formed);
        return;
    }
    // The size fits the capacity, so this does not reallocate and data stays valid for the copies.
    into.resize(size);  // within the buffer it has
    char* data = into.data();
    std::memcpy(data, text.data(), at);
    std::memcpy(data + at, value.data(), value.size());
    std::memcpy(data + at + value.size(), tail.data(), tail.size());
}

std::string fillPlaceholder(std::string text, std::string_view token, int64_t value) {
    fillPlaceholderInPlace(text, token, platform::IntText(value));
    return text;
}

std::string activeLanguage() {
    return localization().activeLanguage();
}

void setActiveLanguage(std::string_view language) {
    localization().setActiveLanguage(language);
}

void addTranslationFolder(std::string_view folder) {
    localization().addFolder(folder);
}

void clearAddedTranslationFolders() {
    localization().clearAddedFolders();
}

std::vector<std::string> translationFolders() {
    return localization().folders();
}

bool hasTranslationFile(std::string_view language) {
    return localization().hasFile(language);
}

// The explicit language survives; the environment-chosen language, folder list and tables are
// rebuilt on next use.
void reload() {
    localization().reload();
}

}  // namespace texts
