#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A method was called on an object that does not exist (a window, folder item or
// module object that should have been there).
class NilObjectException : public std::runtime_error {
public:
    explicit NilObjectException(const std::string& what) : std::runtime_error(what) {}
};

// An array of the game state was indexed outside its fixed bounds.
class OutOfBoundsException : public std::out_of_range {
public:
    explicit OutOfBoundsException(const std::string& what) : std::out_of_range(what) {}
};

}  // namespace platform
