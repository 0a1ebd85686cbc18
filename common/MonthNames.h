#pragma once
// The English names of the months, January first, as the program writes dates ("17 December 2026") and fills
// its month list. Pure C++.
#include <array>

inline constexpr std::array<const char*, 12> MonthNames = {"January",   "February", "March",    "April",
                                                           "May",       "June",     "July",     "August",
                                                           "September", "October",  "November", "December"};
