#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Failures.h"

namespace platform {

// A fixed-size array of the game state. Indices come from files, cheats and
// windows, so every access is checked and a bad one raises OutOfBoundsException.
// Called like the state's arrays are written: Zahlen(0) or Zahlen[0].
template <typename T, std::size_t N>
class CheckedArray {
  public:
    static constexpr std::size_t kSize = N;

    T& operator()(int64_t i) { return data_[checked(i)]; }
    const T& operator()(int64_t i) const { return data_[checked(i)]; }
    T& operator[](int64_t i) { return data_[checked(i)]; }
    const T& operator[](int64_t i) const { return data_[checked(i)]; }

    static constexpr int64_t size() { return static_cast<int64_t>(N); }
    static constexpr int64_t upperBound() { return static_cast<int64_t>(N) - 1; }
    void fill(const T& v) { data_.fill(v); }
    auto begin() { return data_.begin(); }
    auto end() { return data_.end(); }
    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }
    bool operator==(const CheckedArray&) const = default;

  private:
    // The check stays inline and cheap; building the failure's text does not.
    static std::size_t checked(int64_t i) {
        if (i < 0 || i >= static_cast<int64_t>(N)) [[unlikely]]
            outOfBounds(i);
        return static_cast<std::size_t>(i);
    }
    [[noreturn, gnu::noinline, gnu::cold]] static void outOfBounds(int64_t i) {
        throw OutOfBoundsException("index " + std::to_string(i) + " outside 0.." +
                                   std::to_string(N - 1));
    }
    std::array<T, N> data_{};
};

}  // namespace platform
