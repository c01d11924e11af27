#pragma once

#include <cstdint>
#include <string>

// The localized names by index, fetched afresh in the game language.
std::string portName(int64_t port);         // 0..6 the ports, 7 "At Sea"
std::string monthName(int64_t month);       // 1..12
std::string shortMonthName(int64_t month);  // 1..12
std::string goodName(int64_t good);         // 0..3
