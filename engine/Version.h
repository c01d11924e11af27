/*
 * Declares the version numbers as compile-time constants and the three functions that return the
 * version texts.
 */
#pragma once

#include <string>

// The application's version data.
namespace version {
inline constexpr int kMajor = 11;
inline constexpr int kMinor = 1;
inline constexpr int kBug = 0;
inline constexpr int kNonRelease = 0;
inline constexpr int kStageCode = 3;
std::string shortVersion();
std::string longVersion();
std::string makersNotice();
}  // namespace version
