#pragma once

#include <QString>

// The word-scramble window's Check: the typed text in upper case, cut to 19 characters
// (code points), with one blank appended, fills slots 1 to mm; 100 draws pick slots
// 0 to mm - 1, each drawn slot adding its character once and then standing empty. The
// blank in the last slot is never drawn; a slot no draw hits is missing from the word.
namespace zebulor {

inline constexpr int kScrambleSlots = 20;
inline constexpr int kScrambleDraws = 100;

QString scrambledWord(const QString& typed);

// The answer label's text: the question, one blank, the scrambled word.
QString scrambleAnswer(const QString& typed);

}  // namespace zebulor
