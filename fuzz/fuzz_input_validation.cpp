// The birth-data checks on any entry the window can produce: typed through the key filters or pasted, with
// the month, day and year lists' values. Properties:
//  - the key filters accept exactly their keys (digits and Backspace; letters, space, Enter and Backspace,
//    small letters raised to capitals) and refuse everything else with their message;
//  - Input_Validation refuses exactly what the plain rules refuse, with the first failing box: a name of
//    spaces, a degree or minute box that is not a whole number within its range (computed wide, so no
//    pasted run of digits can wrap into range), a day the calendar lacks;
//  - accepted values read back as the same numbers, and the reading built from them has 21 symbol numbers
//    in 1..360, each body's three consecutive.
#include "astrology/logic/AstrologyReading.h"
#include "astrology/logic/InputValidation.h"
#include "astrology/logic/TimeZoneTable.h"
#include "fuzz/FuzzCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

void checkDigitFilter(char32_t key) {
    const KeyVerdict verdict = Digit_Filter(key);
    const bool digit = key >= U'0' && key <= U'9';
    FUZZ_CHECK(verdict.accepted == (digit || key == 8));
    if (verdict.accepted) {
        FUZZ_CHECK(verdict.key == key);
    } else {
        FUZZ_CHECK(verdict.Message == "Only Numbers Are Accepted");
        FUZZ_CHECK(verdict.Icon == MessageIconKind::Critical);
    }
}

void checkLetterFilter(char32_t key) {
    const KeyVerdict verdict = Letter_Filter(key);
    const bool capital = key >= U'A' && key <= U'Z';
    const bool small = key >= U'a' && key <= U'z';
    FUZZ_CHECK(verdict.accepted == (capital || small || key == U' ' || key == 13 || key == 8));
    if (verdict.accepted) {
        FUZZ_CHECK(verdict.key == (small ? key - U'a' + U'A' : key));
    } else {
        FUZZ_CHECK(verdict.Message == "Please Enter only Letters");
        FUZZ_CHECK(verdict.Icon == MessageIconKind::Information);
    }
}

// What a text box holds after a run of keys, each passed through `rule` as the window does: refused keys
// leave the box alone, Backspace removes the last character, Enter types nothing.
std::string typed(FuzzedDataProvider& input, KeyVerdict (*rule)(char32_t), void (*check)(char32_t)) {
    std::string box;
    const std::size_t keys = input.ConsumeIntegralInRange<std::size_t>(0, 24);
    for (std::size_t i = 0; i < keys; ++i) {
        // Mostly plain characters, now and then any code at all.
        const char32_t key = input.ConsumeBool() ? char32_t(input.ConsumeIntegralInRange<std::uint32_t>(0, 127))
                                                 : char32_t(input.ConsumeIntegral<std::uint32_t>());
        check(key);
        const KeyVerdict verdict = rule(key);
        if (!verdict.accepted)
            continue;
        if (verdict.key == 8) {
            if (!box.empty())
                box.pop_back();
        } else if (verdict.key != 13) {
            FUZZ_CHECK(verdict.key < 128);
            box += char(verdict.key);
        }
    }
    return box;
}

// A box's text: typed through the filter, or pasted (any bytes, the filter never sees them).
std::string boxText(FuzzedDataProvider& input, KeyVerdict (*rule)(char32_t), void (*check)(char32_t)) {
    if (input.ConsumeBool())
        return typed(input, rule, check);
    return input.ConsumeRandomLengthString(40);
}

// The number a degree or minute box holds by the plain rule: digits only once the spaces at both ends are
// gone. Computed without limit: a text longer than 18 significant digits counts as "huge".
struct Reading {
    bool number = false;
    bool huge = false;
    unsigned long long value = 0;
};

Reading plainNumber(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    Reading reading;
    if (first == last)
        return reading;
    for (std::size_t i = first; i < last; ++i)
        if (text[i] < '0' || text[i] > '9')
            return reading;
    reading.number = true;
    while (first < last - 1 && text[first] == '0')
        ++first;
    if (last - first > 18) {
        reading.huge = true;
        return reading;
    }
    for (std::size_t i = first; i < last; ++i)
        reading.value = reading.value * 10 + unsigned(text[i] - '0');
    return reading;
}

bool within(const Reading& reading, unsigned highest) {
    return reading.number && !reading.huge && reading.value <= highest;
}

bool onlySpaces(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);

    EnteredValues values;
    values.Name = boxText(input, Letter_Filter, checkLetterFilter);
    values.LonDeg = boxText(input, Digit_Filter, checkDigitFilter);
    values.LonMin = boxText(input, Digit_Filter, checkDigitFilter);
    values.LatDeg = boxText(input, Digit_Filter, checkDigitFilter);
    values.LatMin = boxText(input, Digit_Filter, checkDigitFilter);
    // The lists offer nothing else.
    values.MonthIndex = input.ConsumeIntegralInRange(0, 11);
    values.Day = input.ConsumeIntegralInRange(1, 31);
    values.Year = input.ConsumeIntegralInRange(1900, 2050);

    // wholeNumberIn against the plain rule, saturated at INT_MAX.
    for (const std::string* text : {&values.LonDeg, &values.LonMin, &values.LatDeg, &values.LatMin}) {
        const Reading plain = plainNumber(*text);
        const std::optional<int> value = wholeNumberIn(*text);
        FUZZ_CHECK(value.has_value() == plain.number);
        if (value) {
            const unsigned long long expected = plain.huge ? INT_MAX
                                                           : std::min<unsigned long long>(plain.value, INT_MAX);
            FUZZ_CHECK(static_cast<unsigned long long>(*value) == expected);
        }
    }

    // The first failure by the plain rules.
    const Reading lonDeg = plainNumber(values.LonDeg), lonMin = plainNumber(values.LonMin);
    const Reading latDeg = plainNumber(values.LatDeg), latMin = plainNumber(values.LatMin);
    const bool dayExists = std::chrono::year_month_day(std::chrono::year(values.Year),
                                                       std::chrono::month(unsigned(values.MonthIndex + 1)),
                                                       std::chrono::day(unsigned(values.Day)))
                               .ok();
    std::optional<InputBox> expectedFailure;
    if (onlySpaces(values.Name))
        expectedFailure = InputBox::Name;
    else if (!within(lonDeg, 179))
        expectedFailure = InputBox::LonDeg;
    else if (!within(lonMin, 59))
        expectedFailure = InputBox::LonMin;
    else if (!within(latDeg, 89))
        expectedFailure = InputBox::LatDeg;
    else if (!within(latMin, 59))
        expectedFailure = InputBox::LatMin;
    else if (!dayExists)
        expectedFailure = InputBox::None;

    const std::optional<ValidationFailure> failure = Input_Validation(values);
    FUZZ_CHECK(failure.has_value() == expectedFailure.has_value());
    if (failure) {
        FUZZ_CHECK(failure->Focus == *expectedFailure);
        FUZZ_CHECK(!failure->Message.empty());
        FUZZ_CHECK((failure->Icon == MessageIconKind::Critical) == (failure->Focus != InputBox::None));
        return 0;
    }

    // Accepted: the numbers read back unchanged, and the reading is whole.
    const int hour = input.ConsumeIntegralInRange(0, 23);
    const int minute = input.ConsumeIntegralInRange(0, 59);
    const int row = input.ConsumeIntegralInRange(0, int(TimeZoneTable.size()) - 1);
    const std::optional<ZoneOffset> zone = Zone_Calculation(row);
    FUZZ_CHECK(zone.has_value());
    const bool east = input.ConsumeBool(), south = input.ConsumeBool(), dst = input.ConsumeBool();
    const BirthData birth = captureBirthData(values, hour, minute, *zone, east, south, dst);
    FUZZ_CHECK(static_cast<unsigned long long>(birth.LonDeg) == lonDeg.value);
    FUZZ_CHECK(static_cast<unsigned long long>(birth.LonMin) == lonMin.value);
    FUZZ_CHECK(static_cast<unsigned long long>(birth.LatDeg) == latDeg.value);
    FUZZ_CHECK(static_cast<unsigned long long>(birth.LatMin) == latMin.value);
    for (const int number : {int(birth.LonDeg), int(birth.LonMin), int(birth.LatDeg), int(birth.LatMin)})
        FUZZ_CHECK(wholeNumberIn(" " + std::to_string(number) + " ") == number);
    FUZZ_CHECK(birth.Month == values.MonthIndex + 1 && birth.Day == values.Day && birth.Year == values.Year);
    FUZZ_CHECK(birth.Hour == hour && birth.Minute == minute && birth.Name == values.Name);
    FUZZ_CHECK(birth.IsEast == east && birth.IsSouth == south && birth.IsDST == dst);

    const AstrologyReading reading = assembleReading(birth, *zone);
    for (const BodyReading& body : reading.Bodies) {
        FUZZ_CHECK(std::isfinite(body.Longitude));
        const SymbolTriple& s = body.Symbols;
        FUZZ_CHECK(s.Karmic >= 1 && s.Karmic <= 360);
        FUZZ_CHECK(s.Focus == s.Karmic % 360 + 1);
        FUZZ_CHECK(s.Quest == s.Focus % 360 + 1);
    }
    return 0;
}
