#pragma once

#include <cstdint>

class App;

// The antiquity game's flow state beside its App properties: the two module flags of
// ZebulorKonstanten and the reign counter.
namespace ZebulorKonstanten {

// The reign has ended (extinction, death of old age, retirement).
extern bool EndOfGame;
// The ended reign is summed up in the end window (death of old age, retirement).
extern bool EndemitMeldung;

}  // namespace ZebulorKonstanten

namespace zebulor {

// The starting values that the end window measures against.
inline constexpr int64_t kStartKorn = 30000;
inline constexpr int64_t kStartLand = 1000;

// Every modal step of a reign can end in a new reign (the start window opened from
// the cheats window while a play window waits): take a mark before the step and stop
// when it changed after it, touching nothing of the new reign.
class ReignMark {
  public:
    ReignMark();
    bool changed() const;

  private:
    uint64_t serial_;
};

// The start window's OK: clears both flags and gives the town its starting values.
void startReign(App& app);

}  // namespace zebulor
