#pragma once

#include <cstddef>
#include <string_view>

// Characters of a line counted as the player sees them: one per UTF-8 code point, one
// per byte that starts no valid sequence, so any bytes can be cut without splitting a
// character and nothing is lost or changed.
namespace files {

// `count` characters from the 1-based character `first` on; fewer when the line ends.
std::string_view characters(std::string_view line, std::size_t first, std::size_t count);

// The line without its first and its last character; empty for fewer than two.
std::string_view withoutFirstAndLastCharacter(std::string_view line);

}  // namespace files
