#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

// The 64-bit Mersenne twister: the very sequence std::mt19937_64 gives for a seed
// (saved seeds and recorded games rely on it). Written out because the turn draws
// often: the refill runs as three straight loops the compiler can vectorise, and a
// draw is a load and the tempering.
class Twister64 {
  public:
    explicit Twister64(uint64_t seed = 5489u) { this->seed(seed); }

    void seed(uint64_t seed) {
        state_[0] = seed;
        for (std::size_t i = 1; i < kSize; ++i) {
            const uint64_t prev = state_[i - 1];
            state_[i] = 6364136223846793005ULL * (prev ^ (prev >> 62)) + i;
        }
        next_ = kSize;
    }

    uint64_t operator()() {
        if (next_ >= kSize) [[unlikely]]
            refill();
        uint64_t y = state_[next_++];
        y ^= (y >> 29) & 0x5555555555555555ULL;
        y ^= (y << 17) & 0x71D67FFFEDA60000ULL;
        y ^= (y << 37) & 0xFFF7EEE000000000ULL;
        y ^= y >> 43;
        return y;
    }

  private:
    static constexpr std::size_t kSize = 312;
    static constexpr std::size_t kShift = 156;
    static constexpr uint64_t kUpper = ~uint64_t{0} << 31;
    static constexpr uint64_t kLower = ~kUpper;
    static constexpr uint64_t kMatrix = 0xB5026F5AA96619E9ULL;

    static uint64_t twist(uint64_t current, uint64_t following, uint64_t far) {
        const uint64_t x = (current & kUpper) | (following & kLower);
        return far ^ (x >> 1) ^ ((x & 1u) * kMatrix);
    }

    void refill() {
        std::size_t i = 0;
        for (; i < kSize - kShift; ++i)
            state_[i] = twist(state_[i], state_[i + 1], state_[i + kShift]);
        for (; i < kSize - 1; ++i)
            state_[i] = twist(state_[i], state_[i + 1], state_[i + kShift - kSize]);
        state_[kSize - 1] = twist(state_[kSize - 1], state_[0], state_[kShift - 1]);
        next_ = 0;
    }

    std::array<uint64_t, kSize> state_;
    std::size_t next_ = kSize;
};

}  // namespace platform
