#include "births/BirthSearch.h"

#include "atlas/PlaceNameFold.h"

std::string Birth_Search_Key(const SavedBirth& birth) {
    std::string text = birth.Name + " " + birth.City + " " + birth.State + " " + birth.Country;
    if (birth.Place)
        text += " " + birth.Place->Name + " " + birth.Place->Region + " " + birth.Place->Country;
    // Spaces around the key let a word be found at either end with the same search as in the middle.
    std::string key(1, ' ');
    key += FoldPlaceName(text);
    key += ' ';
    return key;
}

std::string Birth_Search_Query(std::string_view typed) {
    return FoldPlaceName(typed);
}

bool Birth_Matches(std::string_view key, std::string_view query) {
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
