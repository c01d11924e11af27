#pragma once

#include <cstdint>

// How far one click into an amount slider's track moves it, chosen by the slider's
// maximum so that a small stock moves by a few units and a fortune by thousands.
// Pure logic, shared by every sheet that offers amounts.
namespace platform {

constexpr int64_t pageStepFor(int64_t maximum) {
    struct Band {
        int64_t upTo;
        int64_t step;
    };
    constexpr Band bands[] = {
        {10, 2},     {20, 5},     {60, 10},     {100, 20},      {600, 50},
        {1000, 100}, {6000, 200}, {10000, 500}, {100000, 1000},
    };
    if (maximum < 0) return 2000;
    for (const Band& band : bands) {
        if (maximum <= band.upTo) return band.step;
    }
    return 2000;
}

}  // namespace platform
