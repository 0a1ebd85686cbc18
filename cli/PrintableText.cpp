#include "cli/PrintableText.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// The code points of general category Cf, as ranges (Unicode 15.0).
struct CodePointRange {
    char32_t first, last;
};
constexpr CodePointRange FormatCharacters[] = {
    {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},
    {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// The code point of the well-formed sequence of `length` bytes at `at`.
char32_t decode(std::string_view text, std::size_t at, std::size_t length) {
    static constexpr unsigned char LeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t codePoint = static_cast<unsigned char>(text[at]) & LeadMask[length];
    for (std::size_t i = 1; i < length; ++i)
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return codePoint;
}

void appendEscape(std::string& out, const char* format, unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

}  // namespace

std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 0;
    // The second byte's range is narrower after these leads.
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90)
        || (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

bool isInvisibleFormatCharacter(char32_t codePoint) {
    if (codePoint == 0x2028 || codePoint == 0x2029)
        return true;
    const auto after = std::upper_bound(
        std::begin(FormatCharacters), std::end(FormatCharacters), codePoint,
        [](char32_t value, const CodePointRange& range) { return value < range.first; });
    return after != std::begin(FormatCharacters) && codePoint <= std::prev(after)->last;
}

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = utf8SequenceLength(text, at);
        if (length == 0) {
            appendEscape(out, "\\x%02X", byte);
            ++at;
            continue;
        }
        if (byte == '\n')
            out += "\\n";
        else if (byte == '\r')
            out += "\\r";
        else if (byte == '\t')
            out += "\\t";
        else if (byte < 0x20 || byte == 0x7F)
            appendEscape(out, "\\x%02X", byte);
        else if (byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) <= 0x9F)
            appendEscape(out, "\\u%04X", static_cast<unsigned char>(text[at + 1]));  // C2 80..9F is U+0080..U+009F
        else if (const char32_t codePoint = decode(text, at, length);
                 length > 1 && isInvisibleFormatCharacter(codePoint))
            appendEscape(out, codePoint > 0xFFFF ? "\\U%08X" : "\\u%04X", unsigned(codePoint));
        else
            out.append(text, at, length);
        at += length;
    }
    return out;
}
