#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/App.h"

namespace quendal_test {

// The whole game state of an App as "name=value" lines, one per property and array
// element, the main window model included; texts with CR, LF and backslash escaped
// as in translation files. Two games that play alike give the same lines.
std::vector<std::string> stateLines(const App& app);

// A running 64-bit FNV-1a digest of what a game showed, in order.
class Digest {
  public:
    void add(std::string_view text);
    void add(int64_t value);
    uint64_t value() const { return hash_; }

  private:
    uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace quendal_test
