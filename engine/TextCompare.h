#pragma once

#include <cstddef>
#include <string>

// Comparisons of texts the player sees (window titles, menu entries, report lines,
// file endings), letter case ignored in every language. Texts are UTF-8.
namespace textcompare {

bool equal(const std::string& a, const std::string& b);
bool startsWith(const std::string& text, const std::string& head);
bool endsWith(const std::string& text, const std::string& tail);
// The first `count` characters (not bytes).
std::string left(const std::string& text, std::size_t count);
// The text without its last character (not byte).
std::string withoutLastCharacter(const std::string& text);

}  // namespace textcompare
