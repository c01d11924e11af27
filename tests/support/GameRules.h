#pragma once

#include <string>
#include <vector>

#include "engine/App.h"

namespace quendal_test {

// The rules a game at rest keeps, between the player's actions (no voyage, question or
// sheet half done): date, port, hold, cargo, prices, warehouse, pirates. One line per
// rule broken, naming the values; none for a sound game.
std::vector<std::string> brokenRules(const App& app);

}  // namespace quendal_test
