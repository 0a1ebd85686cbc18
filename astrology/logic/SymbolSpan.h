#pragma once
// The span of birth times over which a body's or an angle's whole degree, and with it its three symbols, stays
// what it is at the birth: the first and the last whole minute of the local clock that give the same degree.
// It tells a user whose birth time is uncertain whether the symbol is safe: for the Moon and the angles the
// span is minutes to hours, for the planets days to months. Pure C++.
#include "common/CivilDays.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

// How far the search goes on either side of the birth: a year of 365.25 days, in minutes. A degree that holds
// longer is said to hold "more than a year".
inline constexpr std::int64_t SpanSearchMinutes = 525960;

// A bound for a point whose longitude may jump or move without limit (the Ascendant near the polar circles):
// the search then looks at every minute.
inline constexpr double UnboundedSpeed = std::numeric_limits<double>::infinity();

// The span in minutes from the birth (minute 0): the first and the last minute whose whole degree is the
// birth's, every minute between them included. nullopt on a side where the degree holds for the whole year
// searched.
struct MinuteSpan {
    std::optional<std::int64_t> First, Last;
};

// Searches both sides of the birth. `longitudeAt(m)` is the longitude in degrees (any turn; the whole degree
// is taken modulo 360) m minutes after the birth; `maxDegreesPerMinute` bounds how fast it can change at any
// moment, forwards or backwards (retrograde), UnboundedSpeed where nothing does.
// The search strides, never further than the point could travel to the nearer edge of its degree at that
// bound, so a degree left and entered again within a stride (a planet turning near an edge) cannot be missed;
// where a stride ends in another degree, the stride is halved down to the minute. A point near the middle of
// its degree takes long strides, one nearing an edge ever shorter ones: a few dozen evaluations for most
// bodies, a few hundred for a planet turning close to an edge.
MinuteSpan findMinuteSpan(const std::function<double(std::int64_t minute)>& longitudeAt, double maxDegreesPerMinute,
                          std::int64_t limitMinutes = SpanSearchMinutes);

// The span on the birth's own clock: the local date-times of the first and the last minute, both included;
// nullopt for "more than a year" on that side.
struct SymbolSpan {
    std::optional<CivilDateTime> From, Until;
};

// `span` as local clock times, counted from the birth's local date and time.
SymbolSpan spanOnClock(const MinuteSpan& span, const CivilDateTime& birthLocal);

// The span for the user, in UTF-8: "this symbol holds for births from 09:52 to 09:56 local time"; with dates
// when it crosses midnight ("from 31 May 2000 23:58 to 1 June 2000 00:03 local time"), and "more than a year
// before" or "more than a year after" for a side the search did not close.
std::string spanText(const SymbolSpan& span);

// A local date and time as ISO 8601 to the minute: "2000-06-01T09:52".
std::string isoDateTime(const CivilDateTime& time);
