#pragma once

#include <string>
#include <vector>

#include "engine/App.h"

namespace quendal_test {

// The rules a game at rest keeps, between the player's actions (no voyage, question or
// sheet half done): date, port, hold, cargo, prices, warehouse, pirates. The cash is not
// among them: a fine for opium takes at least 10, also from an empty purse. One line per
// rule broken, naming the values; none for a sound game.
std::vector<std::string> brokenRules(const App& app);

}  // namespace quendal_test
