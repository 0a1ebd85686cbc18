// The numerology letter sum on any bytes: the same verdict and symbol as the plain definition summed with
// a wide integer and reduced once at the end, always 1..360 for accepted text, 0 for text without a
// counted letter, blind to spaces at both ends, and the same when summed in two pieces.
#include "fuzz/FuzzCheck.h"
#include "numerology/NumerologySum.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {
// The alphabet in rows of nine: A J S are worth 1, B K T 2, ... I R 9; small letters like capitals.
int definedValue(unsigned char c) {
    if (c >= 'a' && c <= 'z')
        c = static_cast<unsigned char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z')
        return 0;
    return (c - 'A') % 9 + 1;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    unsigned __int128 total = 0;  // never reduced, never overflows
    for (const char c : text) {
        const int value = definedValue(static_cast<unsigned char>(c));
        FUZZ_CHECK(LetterValue(c) == value);
        total += static_cast<unsigned>(value);
    }

    const bool accepted = HasCountedLetter(text);
    FUZZ_CHECK(accepted == (total > 0));
    const SymbolNumber n = NumerologySymbol(text);

    // The running sum over two pieces, cut where the first byte says, as standard input arrives in blocks.
    const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
    NumerologyRunningSum pieces;
    pieces.add(text.substr(0, cut));
    pieces.add(text.substr(cut));
    FUZZ_CHECK(pieces.symbol() == n && pieces.hasCountedLetter() == accepted);
    if (!accepted) {
        FUZZ_CHECK(n == 0);
        return 0;
    }
    FUZZ_CHECK(n >= 1 && n <= 360);
    FUZZ_CHECK(static_cast<unsigned __int128>(n) == (total - 1) % 360 + 1);

    const std::string padded = "   " + std::string(text) + " ";
    FUZZ_CHECK(NumerologySymbol(padded) == n);
    return 0;
}
