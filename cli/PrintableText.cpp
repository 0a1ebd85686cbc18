/*
 * Rewrites text so that it stays on one line and shows its hidden characters. One loop reads a
 * UTF-8 character at a time and either copies its bytes unchanged or hands its value to a helper
 * that formats an escape.
 */
#include "cli/PrintableText.h"

#include "common/FormatCharacters.h"
#include "common/Utf8.h"

#include <cstdio>

namespace {

void appendEscape(std::string& out, const char* format, unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

}  // namespace

bool isInvisibleFormatCharacter(char32_t codePoint) {
    return codePoint == 0x2028 || codePoint == 0x2029 || isFormatCharacter(codePoint);
}

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const Utf8Character read = readUtf8(text, at);
        const std::size_t length = read.Length;
        // A length of 0 means no valid character starts here. Only this byte is escaped and
        // reading resumes at the next, so a stray FF becomes \xFF and the text after it survives.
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
