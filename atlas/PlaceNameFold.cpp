#include "atlas/PlaceNameFold.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

struct LetterFold {
    char32_t Code;
    const char* Plain;
};

constexpr LetterFold LatinFolds[] = {
#include "atlas/LatinLetterFolds.inc"
};

// One code point from UTF-8 at `pos`, advancing it; 0xFFFFFFFF for a byte that starts no valid sequence
// (overlong forms, surrogates and values past U+10FFFF included), which then advances by one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    constexpr char32_t invalid = 0xFFFFFFFF;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return invalid;
    }
    if (pos + length > text.size()) {
        ++pos;
        return invalid;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return invalid;
        }
        code = (code << 6) | (next & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++pos;
        return invalid;
    }
    pos += length;
    return code;
}

// Format characters (zero-width spaces and joiners, direction marks, the soft hyphen, the byte-order mark, tags):
// invisible, often pasted along with a name, and never part of one.
bool isFormatCharacter(char32_t code) {
    return code == 0x00AD || (code >= 0x0600 && code <= 0x0605) || code == 0x061C || code == 0x06DD || code == 0x070F
           || code == 0x180E || (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E)
           || (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF || (code >= 0xFFF9 && code <= 0xFFFB)
           || (code >= 0xE0000 && code <= 0xE007F);
}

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

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::string foldPlaceName(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool pendingSpace = false;
    const auto emit = [&](auto&& append) {
        if (pendingSpace && !out.empty())
            out += ' ';
        pendingSpace = false;
        append();
    };
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t code = nextCodePoint(text, pos);
        if (code == 0xFFFFFFFF || code == U'.')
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
            if (found != std::end(LatinFolds) && found->Code == code)
                emit([&] { out += found->Plain; });
            else
                emit([&] { appendUtf8(out, code); });
        }
    }
    return out;
}
