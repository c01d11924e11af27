/*
 * Holds the program's one random source. The constructor seeds the Twister64 from QUENDAL_SEED
 * when it is set and not empty, and otherwise from two std::random_device values. Draws come first
 * from the scripted queue, then from the engine.
 */
#include "platform/core/Random.h"

#include <cstdlib>
#include <random>

#include "platform/core/Numbers.h"

namespace platform {

RandomSource::RandomSource() {
    if (const char* env = std::getenv("QUENDAL_SEED"); env != nullptr && *env != '\0') {
        // Read through leadingNumber, so "-1" becomes 2^64-1 after the cast, and a text without a
        // number seeds 0.
        engine_.seed(static_cast<uint64_t>(leadingNumber(env)));
    } else {
        std::random_device device;
        engine_.seed((static_cast<uint64_t>(device()) << 32) ^ device());
    }
}

double RandomSource::nextScripted() {
    // Requires a non-empty queue; next() calls this only then.
    const double d = script_.front();
    script_.pop_front();
    return d;
}

void RandomSource::seed(uint64_t seed) {
    engine_.seed(seed);
    // Reseeding also drops any scripted draws still queued.
    script_.clear();
}

void RandomSource::script(std::vector<double> draws) {
    script_.insert(script_.end(), draws.begin(), draws.end());
}

}  // namespace platform
