#pragma once

#include <string_view>

// The instructions of the game's earlier edition, as the "Original Instructions"
// window shows them: 261 upper-case lines of 40 columns, separated by CR alone. The
// text belongs to the window's design and reads the same in every game language, so
// it is no text constant and no translation replaces it.
namespace texts {

std::string_view originalInstructions();

}  // namespace texts
