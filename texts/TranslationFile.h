#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The form of a translation file (one per language, UTF-8):
//
//   # a comment line
//   Warentexte.Waren1=Opium
//   Hilfetexte.Hilfe1=First line\rSecond line
//
// - Lines end in LF or CR LF; a UTF-8 byte-order mark at the start is ignored.
// - Blank lines and lines whose first non-blank character is '#' are skipped.
// - Otherwise a line is "Module.Constant=text": the key is everything before the first
//   '=', two identifiers (letters, digits, '_') joined by one '.', with no blanks. The
//   text is everything after the '=', blanks included. In the text "\r" stands for a CR
//   (U+000D), "\n" for a LF and "\\" for one backslash; no other backslash is allowed.
// - A line that breaks these rules, or whose text is not valid UTF-8, is malformed and
//   skipped. A line with an empty text gives no translation. A later line for the same
//   key wins.
namespace texts {

using TranslationTable = std::unordered_map<std::string, std::string>;

// Reads the lines of a translation file. `skippedLines`, when given, receives the
// numbers (from 1) of the malformed lines.
TranslationTable parseTranslationFile(std::string_view content,
                                      std::vector<int>* skippedLines = nullptr);

// The text as written after the '=' of a line: CR as "\r", LF as "\n", '\' as "\\".
std::string encodeTranslationText(std::string_view text);

// True for a key of the form Module.Constant.
bool isTranslationKey(std::string_view key);

}  // namespace texts
