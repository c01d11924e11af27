#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace texts_test {

struct TextRow {
    std::string (*constant)(std::string_view language);
    const char* key;
    const char* englishDefault;
};

// Every text constant of the program, module by module in module order.
const std::vector<TextRow>& allTexts();

}  // namespace texts_test
