#pragma once

#include <cstdint>

// The encounter window's fleet picture, drawn on any surface that can put a named
// picture whole at a point: the window's painter, or a test's recorder.
namespace pirates {

class PictureSurface {
  public:
    virtual ~PictureSurface() = default;
    // The picture of that name at its natural size, top-left corner at (left, top).
    virtual void drawPicture(const char* name, int64_t left, int64_t top) = 0;
};

// The sea of the size class, then one ship per attacker at the slots the last
// opening stored (rear ships first, at most 36). A size class other than 0, 1 or 2
// raises OutOfBoundsException.
void paintFleet(PictureSurface& surface, int64_t wndwSize, int64_t numberOfPirates);

}  // namespace pirates
