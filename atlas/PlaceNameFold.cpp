/*
 * Reduces a name to a key in one pass over its characters, each of which is dropped, noted as a
 * gap between words, or written in plain form. Stored keys are compared with these results, so a
 * change to the rules here must reach the tables too.
 */
#include "atlas/PlaceNameFold.h"

#include "common/FormatCharacters.h"
#include "common/Utf8.h"

#include <algorithm>
#include <iterator>

namespace {

struct LetterFold {
    char32_t Code;
    const char* Plain;
};

// Must be sorted by Code, because foldPlaceName looks letters up by binary search.
constexpr LetterFold LatinFolds[] = {
#include "atlas/LatinLetterFolds.inc"
};

bool isSeparator(char32_t code) {
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
        return true;  // control characters part words as white space does
    switch (code) {
    case U' ':
    case U'-':
    case U'\'':
    case U',':
    case U'(':
    case U')':
    case U'/':
    case U'_':
    case U'"':
    case 0x00A0:  // no-break space
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:  // hyphens and dashes
    case 0x2018:
    case 0x2019:
    case 0x02BC:
    case 0x02BB:
    case 0x00B4:
    case U'`':  // apostrophes and quotes
        return true;
    default: return false;
    }
}

}  // namespace

std::string foldPlaceName(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // A separator only sets this flag, and emit writes the space before the next character. So "
    // Foo - Bar " gives "foo bar", with no space at either end.
    bool pendingSpace = false;
    const auto emit = [&](auto&& append) {
        if (pendingSpace && !out.empty())
            out += ' ';
        pendingSpace = false;
        append();
    };
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Character read = readUtf8(text, pos);
        // A length of 0 still moves on one byte; otherwise the loop would never end.
        pos += read.Length > 0 ? read.Length : 1;
        const char32_t code = read.CodePoint;
        if (read.Length == 0 || code == U'.')
            continue;  // undecodable bytes and full stops leave nothing
        if ((code >= 0x0300 && code <= 0x036F) || isFormatCharacter(code))
            continue;  // combining accents (a decomposed "é") and invisible format characters
        if (isSeparator(code)) {
            pendingSpace = true;
        } else if (code < 0x80) {
            emit([&] { out += static_cast<char>(code >= U'A' && code <= U'Z' ? code + 32 : code); });
        } else {
            const auto found = std::lower_bound(std::begin(LatinFolds), std::end(LatinFolds), code,
                                                [](const LetterFold& f, char32_t c) { return f.Code < c; });
            // lower_bound may stop at a later letter, so the code is compared again. Plain can
            // hold several letters, as "ss" for "ß".
            if (found != std::end(LatinFolds) && found->Code == code)
                emit([&] { out += found->Plain; });
            else
                emit([&] { appendUtf8(out, code); });
        }
    }
    return out;
}
