/*
 * Checks the catalogue's text against its shape rules and gathers the problems instead of stopping
 * at the first. The text is cut into lines, and each line after the header into fields. A line
 * that cannot be split or numbered gives one problem and no row; a row that breaks a later rule is
 * kept beside its problems. A wrong header ends the check at once, with no rows.
 */
#include "catalogue/CatalogueShape.h"

#include "common/Utf8.h"

#include <algorithm>

namespace catalogue_shape {
namespace {

constexpr std::string_view ExpectedHeader = "number\tsign\tsymbol\tinterpretation";

// The fields are views into `line` and live as long as its text. Empty fields count:
// "57\tTaurus\tx\t" gives four, the last empty, which is how a row without an interpretation still
// has its full shape.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

// Printable ASCII (space to tilde) and the two bytes of é in UTF-8; nothing else.
bool isAllowedText(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c <= 0x7E)
            continue;
        // The bound is tested before the next byte is read, so a lone 0xC3 at the end of the text
        // is refused, not read past.
        if (c == 0xC3 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA9) {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

// Three digits at most, so the sum cannot overflow; signs and spaces are refused, while leading
// zeros pass ("007" is 7). On failure `value` may hold a part of the number.
bool parseNumber(std::string_view text, int& value) {
    if (text.empty() || text.size() > 3)
        return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

ParseResult parseCatalogue(std::string_view fileText) {
    ParseResult result;
    auto problem = [&result](int line, std::string message) { result.problems.push_back({line, std::move(message)}); };

    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // A newline at the very end of the file adds no empty line, since the loop stops once `start`
    // reaches the size; a blank line before that is kept and reported.
    while (start < fileText.size()) {
        std::size_t end = fileText.find('\n', start);
        if (end == std::string_view::npos)
            end = fileText.size();
        std::string_view line = fileText.substr(start, end - start);
        // Files with Windows line ends pass too; with the \r left on, the header would not match.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }

    if (lines.empty() || lines.front() != ExpectedHeader) {
        problem(1, "the first line must be the header \"number<TAB>sign<TAB>symbol<TAB>interpretation\"");
        return result;
    }

    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        const std::string_view line = lines[i];
        const int expected = static_cast<int>(result.rows.size()) + 1;
        if (line.empty()) {
            problem(lineNumber, "empty line; every line after the header is one symbol");
            continue;
        }
        const auto fields = splitTabs(line);
        if (fields.size() != 4) {
            problem(lineNumber, "expected 4 tab-separated fields, found " + std::to_string(fields.size()));
            continue;
        }
        Row row;
        if (!parseNumber(fields[0], row.number)) {
            problem(lineNumber, "the number field \"" + std::string(fields[0]) + "\" is not a whole number");
            continue;
        }
        row.sign = fields[1];
        row.symbolText = fields[2];
        row.interpretation = fields[3];
        const std::string where = "symbol " + std::to_string(row.number) + ": ";

        if (row.number != expected)
            problem(lineNumber, where + "out of order, expected symbol " + std::to_string(expected));
        if (row.number >= 1 && row.number <= SymbolCount) {
            // The range test above keeps the index within 0 to 11: 30 gives 0 (Aries), 31 gives 1
            // (Taurus), 360 gives 11 (Pisces).
            const std::string_view sign = SignNames[static_cast<std::size_t>((row.number - 1) / 30)];
            if (row.sign != sign)
                problem(lineNumber, where + "sign \"" + row.sign + "\" should be \"" + std::string(sign) + "\"");
        } else {
            problem(lineNumber, where + "number outside 1 to 360");
        }
        const std::size_t symbolLength = utf8CharacterCount(row.symbolText);
        // The message spells the bounds out, so it has to change together with SymbolTextMin and
        // SymbolTextMax.
        if (symbolLength < SymbolTextMin || symbolLength > SymbolTextMax)
            problem(lineNumber,
                    where + "symbol text has " + std::to_string(symbolLength) + " characters, allowed 8 to 148");
        const std::size_t interpretationLength = utf8CharacterCount(row.interpretation);
        if (interpretationLength > InterpretationMax)
            problem(lineNumber, where + "interpretation has " + std::to_string(interpretationLength)
                                    + " characters, allowed at most 711");
        const bool mustBeEmpty = std::find(EmptyInterpretations.begin(), EmptyInterpretations.end(), row.number)
                                 != EmptyInterpretations.end();
        if (mustBeEmpty && !row.interpretation.empty())
            problem(lineNumber, where + "interpretation must be empty for this symbol");
        if (!mustBeEmpty && row.interpretation.empty())
            problem(lineNumber, where + "interpretation is empty");
        if (!isAllowedText(row.symbolText) || !isAllowedText(row.interpretation))
            problem(lineNumber, where + "text may hold only printable ASCII and the letter \xC3\xA9");
        result.rows.push_back(std::move(row));
    }
    // Catches a file that ends early: 359 correct rows in order break no other rule.
    if (result.rows.size() != static_cast<std::size_t>(SymbolCount))
        problem(static_cast<int>(lines.size()),
                "the file holds " + std::to_string(result.rows.size()) + " symbols, expected 360");
    return result;
}

}  // namespace catalogue_shape
