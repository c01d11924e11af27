#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/core/Twister64.h"

namespace platform {

// Every random draw of the program goes through this one source. It is seeded
// unpredictably, or from the environment variable QUENDAL_SEED for a run that can
// be repeated; tests may script the exact draws that come next.
class RandomSource {
  public:
    RandomSource();

    // A 53-bit fraction in [0,1).
    double next() {
        ++draws_;
        if (!script_.empty()) [[unlikely]]
            return nextScripted();
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }

    void seed(uint64_t seed);
    // The next draws return these values, in order, before the generator resumes.
    void script(std::vector<double> draws);
    std::size_t scriptedLeft() const { return script_.size(); }
    uint64_t draws() const { return draws_; }

  private:
    double nextScripted();

    Twister64 engine_;
    std::deque<double> script_;
    uint64_t draws_ = 0;
};

// Inline, so that a draw costs no call: the turn draws a few dozen times.
inline RandomSource& random() {
    static RandomSource source;
    return source;
}

}  // namespace platform
