#pragma once

#include <cstdint>
#include <string>

// The localized names by index in the game language, through the constants' caches:
// the text stays in place and follows a change of the language at the next call.
const std::string& portName(int64_t port);         // 0..6 the ports, 7 "At Sea"
const std::string& monthName(int64_t month);       // 1..12
const std::string& shortMonthName(int64_t month);  // 1..12
const std::string& goodName(int64_t good);         // 0..3
