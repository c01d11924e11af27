#pragma once

#include <array>
#include <cstdint>

// The layouts of the window-size classes 0, 1 and 2 (640, 1024 and 1600 pixels).
namespace lifecycle {

// The row for the size class, or nullptr for any other value: such a window keeps
// its design layout.
template <typename Row>
const Row* sizeClassRow(const std::array<Row, 3>& rows, int64_t wndwSize) {
    if (wndwSize < 0 || wndwSize > 2) return nullptr;
    return &rows[static_cast<std::size_t>(wndwSize)];
}

}  // namespace lifecycle
