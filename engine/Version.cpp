/*
 * The long version text is the short one, then a space, then the makers' notice.
 */
#include "engine/Version.h"

namespace version {
std::string shortVersion() {
    return "11.1";
}
std::string makersNotice() {
    return "\u00A9 The Quendal developers";
}
std::string longVersion() {
    return shortVersion() + " " + makersNotice();
}
}  // namespace version
