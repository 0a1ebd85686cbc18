/*
 * Tells invisible format characters from others by a binary search in a sorted table of inclusive
 * ranges.
 */
#include "common/FormatCharacters.h"

#include <algorithm>
#include <iterator>

namespace {

struct CodePointRange {
    char32_t First, Last;
};
// In order, not overlapping.
constexpr CodePointRange FormatCharacters[] = {
    {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},
    {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE007F},
};

}  // namespace

bool isFormatCharacter(char32_t codePoint) {
    // Finds the first range starting beyond the code point; only the one before it can hold it.
    // 0x200C stops at 0x202A and lies within 0x200B..0x200F; 0x2010 does not.
    const auto after = std::upper_bound(
        std::begin(FormatCharacters), std::end(FormatCharacters), codePoint,
        [](char32_t value, const CodePointRange& range) { return value < range.First; });
    // Below 0xAD no earlier range exists, so this test must precede std::prev.
    return after != std::begin(FormatCharacters) && codePoint <= std::prev(after)->Last;
}
