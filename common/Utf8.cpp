/*
 * Decodes, checks, writes and counts UTF-8. readUtf8 is the strict decoder, and isValidUtf8 steps
 * through a text by the lengths it returns, a length of 0 marking a malformed sequence. appendUtf8
 * goes the other way, from code point to bytes.
 */
#include "common/Utf8.h"

#include <algorithm>

// The caller must keep `at` below text.size(), since the lead byte is read unchecked.
Utf8Character readUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The range of the second byte: narrower after E0 (over-long), ED (surrogates), F0 (over-long) and F4
    // (beyond U+10FFFF); C0, C1 and F5..FF start nothing.
    unsigned char secondLow = 0x80, secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F;
        if (lead == 0xE0)
            secondLow = 0xA0;
        else if (lead == 0xED)
            secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07;
        if (lead == 0xF0)
            secondLow = 0x90;
        else if (lead == 0xF4)
            secondHigh = 0x8F;
    } else {
        return {};
    }
    // Comes before any further byte is read, so a sequence cut off by the end of the text is
    // refused. Subtracting from the size avoids an overflow in at + length.
    if (length > text.size() - at)
        return {};
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < secondLow || second > secondHigh)
        return {};
    // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
    for (std::size_t i = 1; i < length; ++i) {
        if (!isUtf8Continuation(text[at + i]))
            return {};
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    return {codePoint, length};
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = readUtf8(text, at).Length;
        // Leaving here also keeps the loop from standing still, as a length of 0 would never
        // advance it.
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// Picks the shortest form by size: two bytes carry 11 bits, three carry 16, four carry 21. 0x20AC
// is written as E2 82 AC.
void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Counts the bytes that are not continuations, one per character in valid text: the four bytes 61
// E2 82 AC give 2. Nothing is validated, and an empty text gives 0.
std::size_t utf8CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !isUtf8Continuation(c); }));
}
