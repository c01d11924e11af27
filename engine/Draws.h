#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace draws {

// A fraction in [0,1) from the program's one random source.
inline double fraction() {
    return platform::random().next();
}

}  // namespace draws

// The number formed by the `count` characters at position 2 of r's text form
// (the first digits after the decimal point); the text form is left in textForm.
int64_t randomDigitsOf(double r, platform::DoubleText& textForm, std::size_t count);
