#pragma once
// Checks of the birth-data window's entered values and the key filters of its text boxes, as plain functions.
// Pure C++.
#include <optional>
#include <string>

enum class MessageIconKind { Information, Critical };

// The box that receives the focus after a failed check; None leaves the focus where it is.
enum class InputBox { None, Name, LonDeg, LonMin, LatDeg, LatMin };

// A refused input: the message to show (in a box titled with the application title, one OK button), its icon
// and the box to focus.
struct ValidationFailure {
    std::string Message;
    MessageIconKind Icon;
    InputBox Focus;
};

// What the user entered: the five boxes' texts as they stand (untrimmed, possibly pasted), the month's list
// position, the day and the year shown.
struct EnteredValues {
    std::string Name, LonDeg, LonMin, LatDeg, LatMin;
    int MonthIndex = 0;  // 0 (January) .. 11 (December)
    int Day = 1;         // 1..31
    int Year = 1900;     // 1900..2050
};

// The first failing check, in this order: name, longitude degrees, longitude minutes, latitude degrees,
// latitude minutes, February dates, the 31st of a 30-day month. nullopt when every check passes.
std::optional<ValidationFailure> Input_Validation(const EnteredValues& values);

// The Gregorian rule: divisible by 4 and not by 100, or divisible by 400.
bool Is_Leap_Year(int year);

// The decision on one typed key: accepted with the key to insert (possibly uppercased), or refused with the
// message to show at once.
struct KeyVerdict {
    bool accepted;
    char32_t key;
    std::string Message;
    MessageIconKind Icon;
};

// The degree and minute boxes: digits and Backspace pass; anything else is refused ("Only Numbers Are
// Accepted", critical icon).
KeyVerdict Digit_Filter(char32_t key);

// The name box: A-Z pass, a-z pass uppercased, space, Enter and Backspace pass; anything else is refused
// ("Please Enter only Letters", information icon).
KeyVerdict Letter_Filter(char32_t key);

// The value of a whole-number text (one or more of the digits 0-9 and nothing else) after removing the space
// characters at both ends; nullopt when the trimmed text is not a whole number. Leading zeros are allowed;
// values too large for an int come back as INT_MAX so that range checks refuse them.
std::optional<int> wholeNumberIn(const std::string& text);

// The text with the space characters (and only those) removed at both ends.
std::string trimSpaces(const std::string& text);
