#pragma once
// Typed text (a name, an unknown argument) made safe to print among the lines of the text output. Pure C++.
#include <string>
#include <string_view>

// `text` (UTF-8) with every control character shown as a visible escape, so that what someone typed can
// neither start a line of its own nor send the terminal a command: line break, carriage return and tab
// become \n, \r and \t; other C0 controls and DEL become \xHH; the C1 controls U+0080 to U+009F, which
// terminals also obey, become \uHHHH; so do the invisible format characters (Unicode category Cf: bidi
// overrides and isolates such as U+202E, which reorder the rest of the line, zero-width spaces and joiners,
// the byte-order mark) and the line and paragraph separators U+2028 and U+2029 (\UHHHHHHHH beyond U+FFFF);
// bytes that are not UTF-8 become \xHH. Everything else is kept.
std::string printableText(std::string_view text);

// True for an invisible format character (common/FormatCharacters.h: category Cf) and for U+2028 and U+2029:
// the characters printableText() escapes although they are not controls.
bool isInvisibleFormatCharacter(char32_t codePoint);
