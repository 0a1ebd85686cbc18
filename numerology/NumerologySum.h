#pragma once
// The letter sum of a name or question: every letter has a value from 1 to 9, the values are summed, and the
// sum is brought into 1 to 360; the symbol with that number answers the text. Pure C++.
#include "catalogue/SabianCatalogue.h"

#include <string_view>

// The value of one character: A, J, S are 1; B, K, T 2; C, L, U 3; D, M, V 4; E, N, W 5; F, O, X 6;
// G, P, Y 7; H, Q, Z 8; I, R 9. The input box turns typed letters into capitals, but pasted text can still
// hold small letters, so a to z count like their capitals. Every other character (digits, spaces, line
// breaks, punctuation, accented letters and the bytes of any non-ASCII character) counts 0.
int LetterValue(char c);

// True when the text holds at least one character with a value, that is, when it has a symbol.
bool HasCountedLetter(std::string_view text);

// The symbol number of a text: the sum of its letter values, reduced by 360 as often as needed into 1 to 360
// (360 stays 360, 361 becomes 1). The reduction runs while summing, so a text of any length gives its symbol
// without overflow. A text without counted letters gives 0, the empty catalogue slot; callers refuse such
// a text instead of showing it. Spaces count 0, so spaces at both ends of the text change nothing.
SymbolNumber NumerologySymbol(std::string_view text);

// The same letter sum over a text that arrives in pieces (standard input read block by block): adding the
// pieces in order gives the symbol NumerologySymbol gives for the whole text, while only the running sum is
// kept, so a text of any length needs no more memory than one piece.
class NumerologyRunningSum {
public:
    void add(std::string_view piece);
    // True once a character with a value has been added.
    bool hasCountedLetter() const { return m_sum != 0; }
    // The symbol number of everything added so far; 0 while nothing counted.
    SymbolNumber symbol() const { return SymbolNumber(m_sum); }

private:
    int m_sum = 0;  // 0 until a letter counts, then always 1 to 360
};
