#pragma once

#include "platform/core/CheckedArray.h"

// The notice shown when the program runs from its disk image, and what the
// player ticked in it.
namespace DmgWndwModule {

// 0: the program runs from its disk image; 1: "Don't save files to disk" ticked.
inline platform::CheckedArray<bool, 2> DmgWndwVar;

// Programs on Linux are not started from a mounted disk image, so there is
// nothing to detect: both flags stay false.
inline void CheckForDmgMethod() {}

}  // namespace DmgWndwModule
