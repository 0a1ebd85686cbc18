/*
 * Decides whether the birth-data window's entries can be used and whether a typed key may enter a
 * box. Input_Validation stops at its first failure, so the user gets one message at a time; its
 * range checks go through wholeNumber, which reads the digits itself. The key filters judge a
 * single character and cannot replace the full check, because text may also be pasted.
 */
#include "astrology/logic/InputValidation.h"

#include <climits>
#include <string_view>

namespace {

// The text without the spaces at either end, as a view into it: a reading checks four boxes and the name,
// and none of them needs a trimmed copy.
std::string_view trimmedView(std::string_view text) {
    // Only the space character counts, so a tab stays in the text and makes a number invalid. The
    // result points into `text` and must not outlive it.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    // For "  12 " the first and last positions are 2 and 3, which gives a length of 2.
    return text.substr(first, last - first + 1);
}

std::optional<int> wholeNumber(std::string_view text) {
    const std::string_view trimmed = trimmedView(text);
    // A blank box is no number rather than 0, so the range checks refuse it.
    if (trimmed.empty())
        return std::nullopt;
    long long value = 0;
    // Characters are still checked after the value has grown too large, so a long run of digits
    // with a letter at its end is refused as text. The wide type has room for the one step past
    // INT_MAX.
    for (const char c : trimmed) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Saturate instead of overflowing: a pasted run of digits is simply too large.
        if (value <= INT_MAX)
            value = value * 10 + (c - '0');
    }
    return value > INT_MAX ? INT_MAX : int(value);
}

}  // namespace

std::string trimSpaces(const std::string& text) {
    return std::string(trimmedView(text));
}

std::optional<int> wholeNumberIn(const std::string& text) {
    return wholeNumber(text);
}

// By this rule 1900 is a common year and 2000 a leap year.
bool Is_Leap_Year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

namespace {

bool wholeNumberWithin(const std::string& text, int highest) {
    const auto value = wholeNumber(text);
    // Blank, signed and lettered texts have no value and fail here as well: "-5" is refused at its
    // sign.
    return value && *value >= 0 && *value <= highest;
}

ValidationFailure critical(const char* message, InputBox focus) {
    return {message, MessageIconKind::Critical, focus};
}

}  // namespace

std::optional<ValidationFailure> Input_Validation(const EnteredValues& values) {
    if (trimmedView(values.Name).empty())
        return critical("Please Enter Name", InputBox::Name);
    if (!wholeNumberWithin(values.LonDeg, 179))
        return critical("Please Enter Value Between 0 And 179 in the Degree of Longitude", InputBox::LonDeg);
    if (!wholeNumberWithin(values.LonMin, 59))
        return critical("Please Enter Value Between 0 And 59 in the  Minute of Longitude", InputBox::LonMin);
    if (!wholeNumberWithin(values.LatDeg, 89))
        return critical("Please Enter Value Between 0 And 89 in the Degree of Latitude", InputBox::LatDeg);
    if (!wholeNumberWithin(values.LatMin, 59))
        return critical("Please Enter Value Between 0 And 59 in the  Minute of Latitude", InputBox::LatMin);

    // These are positions in the month list, one less than the usual month numbers.
    constexpr int February = 1, April = 3, June = 5, September = 8, November = 10;
    // The 29th is a question for February alone: every other month has one in every year.
    if (values.MonthIndex == February
        && (values.Day == 30 || values.Day == 31 || (values.Day == 29 && !Is_Leap_Year(values.Year))))
        return ValidationFailure{"Please Enter Correct Date Or Month!", MessageIconKind::Information, InputBox::None};
    const int m = values.MonthIndex;
    // Days above 31 are not looked for; the day is expected to be in 1 to 31 already.
    if ((m == April || m == June || m == September || m == November) && values.Day == 31)
        return ValidationFailure{"Please Enter Correct Date Or Month !", MessageIconKind::Information, InputBox::None};
    return std::nullopt;
}

KeyVerdict Digit_Filter(char32_t key) {
    if ((key >= U'0' && key <= U'9') || key == 8)
        return {true, key, {}, MessageIconKind::Information};
    return {false, key, "Only Numbers Are Accepted", MessageIconKind::Critical};
}

KeyVerdict Letter_Filter(char32_t key) {
    if (key >= U'A' && key <= U'Z')
        return {true, key, {}, MessageIconKind::Information};
    // In ASCII a small letter lies 32 above its capital: 'a' is 97 and 'A' is 65. Accented letters
    // fall outside both ranges and are refused.
    if (key >= U'a' && key <= U'z')
        return {true, char32_t(key - 32), {}, MessageIconKind::Information};
    if (key == U' ' || key == 13 || key == 8)
        return {true, key, {}, MessageIconKind::Information};
    return {false, key, "Please Enter only Letters", MessageIconKind::Information};
}
