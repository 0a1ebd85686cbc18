#include "births/BirthSearch.h"

#include "atlas/PlaceNameFold.h"
#include "common/Utf8.h"

#include <algorithm>
#include <iterator>

namespace {

struct CaseFold {
    std::string_view Letter;
    std::string_view Fold;
};

// Every letter beyond ASCII whose simple case fold is another letter, both in UTF-8, sorted by the letter's bytes.
constexpr CaseFold NameCaseFolds[] = {
#include "births/NameCaseFolds.inc"
};

// White space beyond ASCII's that may stand at either end of a typed or imported name (no-break, wide and other
// spaces, the next-line and separator characters), in UTF-8.
constexpr std::string_view WideSpaces[] = {"\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
                                           "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
                                           "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trimmedName(std::string_view name) {
    while (!name.empty()) {
        if (isAsciiSpace(name.front())) {
            name.remove_prefix(1);
        } else if (isAsciiSpace(name.back())) {
            name.remove_suffix(1);
        } else {
            const auto wide = std::find_if(
                std::begin(WideSpaces), std::end(WideSpaces),
                [name](std::string_view space) { return name.starts_with(space) || name.ends_with(space); });
            if (wide == std::end(WideSpaces))
                break;
            if (name.starts_with(*wide))
                name.remove_prefix(wide->size());
            else
                name.remove_suffix(wide->size());
        }
    }
    return name;
}

// The name trimmed, each letter in its simple case fold; bytes that are no letter stay as they are.
std::string foldedName(std::string_view name) {
    name = trimmedName(name);
    std::string folded;
    folded.reserve(name.size());
    std::size_t pos = 0;
    while (pos < name.size()) {
        const auto lead = static_cast<unsigned char>(name[pos]);
        if (lead < 0x80) {
            folded += lead >= 'A' && lead <= 'Z' ? char(lead + ('a' - 'A')) : char(lead);
            ++pos;
            continue;
        }
        // A byte that starts no well-formed sequence stays as it is, alone.
        const std::size_t length = std::max<std::size_t>(readUtf8(name, pos).Length, 1);
        const std::string_view letter = name.substr(pos, length);
        const auto found = std::lower_bound(std::begin(NameCaseFolds), std::end(NameCaseFolds), letter,
                                            [](const CaseFold& fold, std::string_view l) { return fold.Letter < l; });
        folded += found != std::end(NameCaseFolds) && found->Letter == letter ? found->Fold : letter;
        pos += letter.size();
    }
    return folded;
}

}  // namespace

std::string birthSearchKey(const SavedBirth& birth) {
    std::string text = birth.Name + " " + birth.City + " " + birth.State + " " + birth.Country;
    if (birth.Place)
        text += " " + birth.Place->Name + " " + birth.Place->Region + " " + birth.Place->Country;
    // Spaces around the key let a word be found at either end with the same search as in the middle.
    std::string key(1, ' ');
    key += foldPlaceName(text);
    key += ' ';
    return key;
}

std::string birthSearchQuery(std::string_view typed) {
    return foldPlaceName(typed);
}

bool birthMatches(std::string_view key, std::string_view query) {
    std::size_t start = 0;
    while (start < query.size()) {
        std::size_t end = query.find(' ', start);
        if (end == std::string_view::npos)
            end = query.size();
        if (end > start && key.find(query.substr(start, end - start)) == std::string_view::npos)
            return false;
        start = end + 1;
    }
    return true;
}

bool isSameBirthName(std::string_view first, std::string_view second) {
    return foldedName(first) == foldedName(second);
}
