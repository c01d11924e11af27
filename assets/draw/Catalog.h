#pragma once

#include <span>

#include "assets/draw/Kit.h"

namespace draw {

// Which painter, with which look, makes each picture. The sizes come from the picture
// list; the tool refuses to run when the two disagree on the names.
struct Entry {
    const char* name;
    Painter painter;
    Look look;
};

std::span<const Entry> catalog();
const Entry* findEntry(const char* name);

}  // namespace draw
