#include "cli/PrintableText.h"

#include "common/Utf8.h"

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

void appendEscape(std::string& out, const char* format, unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

}  // namespace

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
        const Utf8Character read = readUtf8(text, at);
        const std::size_t length = read.Length;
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
        else if (length > 1 && isInvisibleFormatCharacter(read.CodePoint))
            appendEscape(out, read.CodePoint > 0xFFFF ? "\\U%08X" : "\\u%04X", unsigned(read.CodePoint));
        else
            out.append(text, at, length);
        at += length;
    }
    return out;
}
