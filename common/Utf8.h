#pragma once
// Reading UTF-8 text one character at a time, strictly (what the atlas's name folding, the import of birth
// files and the command line's printable text share), and the small writing side of it. Pure C++.
#include <cstddef>
#include <string>
#include <string_view>

// One character read from UTF-8 text.
struct Utf8Character {
    char32_t CodePoint = 0;
    std::size_t Length = 0;  // bytes it takes; 0 when no well-formed sequence starts there
};

// The character whose sequence starts at byte `at` of `text` (`at` < text.size()). Length is 0 when no
// well-formed sequence starts there: a stray continuation byte, a lead byte without all its continuations, an
// over-long form (C0, C1, or E0/F0 with a too-small second byte), a surrogate (ED A0..BF), a code point beyond
// U+10FFFF (F4 90.. and F5..FF).
Utf8Character readUtf8(std::string_view text, std::size_t at);

// True when the whole of `text` is well-formed UTF-8.
bool isValidUtf8(std::string_view text);

// Appends `codePoint` (a Unicode scalar value: at most U+10FFFF, not a surrogate) to `out` as UTF-8.
void appendUtf8(std::string& out, char32_t codePoint);

// True for a continuation byte (80..BF), which never starts a character.
inline bool isUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The characters of UTF-8 text, counted as the bytes that are not continuation bytes (for text columns).
std::size_t utf8CharacterCount(std::string_view text);
