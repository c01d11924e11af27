// The window manager's atoms, asked of the server once per name and connection.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/widgets/X11Window.h"

namespace {

// The fake server lambda records every name it is asked for, so the log shows which lookups
// reached the server and which the cache answered.
TEST(AtomCache, AsksForEachNameOncePerConnection) {
    platform::x11::AtomCache cache;
    std::vector<std::string> asked;
    const auto server = [&asked](const char* name) -> uint32_t {
        asked.emplace_back(name);
        // Each answer is 300 plus the number of asks so far, so the value shows which ask produced
        // it: the third real ask, from the second connection, gets 303, while "UNANSWERED" always
        // gets 0.
        return asked.back() == "UNANSWERED" ? 0 : static_cast<uint32_t>(300 + asked.size());
    };
    // Only the addresses of these two ints matter: they serve as two distinct connection keys.
    const int first = 0, second = 0;
    struct Ask {
        const void* connection;
        const char* name;
        uint32_t atom;
    };
    const Ask asks[] = {
        {&first, "_MOTIF_WM_HINTS", 301},
        {&first, "WM_CLIENT_LEADER", 302},
        {&first, "_MOTIF_WM_HINTS", 301},   // known
        {&second, "_MOTIF_WM_HINTS", 303},  // another server asked
        {&first, "UNANSWERED", 0},
        {&first, "UNANSWERED", 0},  // no answer kept: asked again
    };
    for (const Ask& ask : asks)
        EXPECT_EQ(cache.find(ask.connection, ask.name, server), ask.atom) << ask.name;
    // Six lookups give five server asks: the repeated _MOTIF_WM_HINTS on the first connection
    // comes from the cache, while the other connection and both zero answers go to the server.
    EXPECT_EQ(asked, (std::vector<std::string>{"_MOTIF_WM_HINTS", "WM_CLIENT_LEADER",
                                               "_MOTIF_WM_HINTS", "UNANSWERED", "UNANSWERED"}));
}

}  // namespace
