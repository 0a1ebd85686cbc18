#pragma once
// The letter sum of a text read from a stream (`sabian numerology -`).
#include "numerology/NumerologySum.h"

#include <iosfwd>
#include <optional>
#include <string>

// Adds everything `in` delivers to `sum`, block by block, so that input of any length is summed in constant
// memory. Returns the reason when reading failed (standard input a folder, or closed); nothing when the
// input simply ended.
std::optional<std::string> addStreamToSum(std::istream& in, NumerologyRunningSum& sum);
