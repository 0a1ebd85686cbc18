#include "numerology/NumerologySum.h"

#include <array>

namespace {
// Values of the letters A to Z, in alphabetical order.
constexpr std::array<int, 26> LetterValues{1, 2, 3, 4, 5, 6, 7, 8, 9,  // A to I
                                           1, 2, 3, 4, 5, 6, 7, 8, 9,  // J to R
                                           1, 2, 3, 4, 5, 6, 7, 8};    // S to Z
}  // namespace

int LetterValue(char c) {
    if (c >= 'A' && c <= 'Z')
        return LetterValues[std::size_t(c - 'A')];
    if (c >= 'a' && c <= 'z')
        return LetterValues[std::size_t(c - 'a')];
    return 0;
}

bool HasCountedLetter(std::string_view text) {
    for (char c : text)
        if (LetterValue(c) != 0)
            return true;
    return false;
}

void NumerologyRunningSum::add(std::string_view piece) {
    // The running sum stays within 0 to 360: adding at most 9 reaches at most 369, and one subtraction brings
    // it back into 1 to 9. This gives the same number as summing everything and then reducing.
    int sum = m_sum;
    for (char c : piece) {
        sum += LetterValue(c);
        if (sum > LastSymbol)
            sum -= LastSymbol;
    }
    m_sum = sum;
}

SymbolNumber NumerologySymbol(std::string_view text) {
    NumerologyRunningSum sum;
    sum.add(text);
    return sum.symbol();
}
