#pragma once
// The span of birth times over which a body's or an angle's whole degree, and with it its three symbols, stays
// what it is at the birth: the first and the last whole minute that give the same degree, each a universal
// instant shown as the birthplace's clock showed it then. It tells a user whose birth time is uncertain whether
// the symbol is safe: for the Moon and the angles the span is minutes to hours, for the planets days to months.
// Where a planet turns near the edge of its degree, it may leave the degree and come back within the year
// searched: those other stays are listed too. Pure C++.
#include "astrology/logic/BirthClock.h"
#include "common/CivilDays.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// How far the search goes on either side of the birth: a year of 365.25 days, in minutes. A degree that holds
// longer is said to hold "more than a year".
inline constexpr std::int64_t SpanSearchMinutes = 525960;

// A bound for a point whose longitude may jump or move without limit (the Ascendant near the polar circles):
// the search then looks at every minute.
inline constexpr double UnboundedSpeed = std::numeric_limits<double>::infinity();

// One stay of a point in a degree, in minutes from the birth (minute 0): its first and its last minute, every
// minute between them included; nullopt on a side that reaches past the year searched.
struct MinuteStay {
    std::optional<std::int64_t> First, Last;
};

// The stay that holds the birth, and, when asked for, the point's other stays in the same degree within the
// year searched that it comes back to the way it left (a planet turning near an edge), earliest first. A point
// that comes back round the whole circle (the Moon after a month) is not coming back in this sense.
struct MinuteSpan : MinuteStay {
    std::vector<MinuteStay> Earlier, Later;
};

// Searches both sides of the birth. `longitudeAt(m)` is the longitude in degrees (any turn; the whole degree
// is taken modulo 360) m minutes after the birth; `maxDegreesPerMinute` bounds how fast it can change at any
// moment, forwards or backwards (retrograde), UnboundedSpeed where nothing does.
// The search strides, never further than the point could travel to the nearer edge of its degree at that
// bound, so a degree left and entered again within a stride (a planet turning near an edge) cannot be missed;
// where a stride ends in another degree, the stride is halved down to the minute. A point near the middle of
// its degree takes long strides, one nearing an edge ever shorter ones: a few dozen evaluations for most
// bodies, a few hundred for a planet turning close to an edge. With `withReturns` (a bounded speed only), the
// search goes on past each side's last minute for the point's returns into the degree, striding the same way
// by its distance from the degree.
MinuteSpan findMinuteSpan(const std::function<double(std::int64_t minute)>& longitudeAt, double maxDegreesPerMinute,
                          std::int64_t limitMinutes = SpanSearchMinutes, bool withReturns = false);

// One edge of a span: a universal instant and the birthplace's clock at it.
struct SpanEdge {
    std::int64_t Utc = 0;      // seconds since 1970-01-01 00:00 UT
    CivilDateTime Local;       // the clock's reading at Utc, a whole minute
    int UtcOffsetSeconds = 0;  // clock time minus universal time
    std::string Label;         // how the clock names itself: "EST", "LMT", "UTC+5:45"; empty for a fixed offset
};

// A stay on the birthplace's clock: its first and last minute, nullopt for "more than a year" on that side.
struct SpanStay {
    std::optional<SpanEdge> From, Until;
};

// The span on the birthplace's clock, with the birth's own offset (to tell where an edge's clock differs), and
// the other stays in the degree within the year searched.
struct SymbolSpan : SpanStay {
    int BirthOffsetSeconds = 0;
    std::vector<SpanStay> Earlier, Later;
};

// `span` on `clock`, its minutes counted from the universal instant of the birth (seconds since 1970), whose
// clock kept `birthOffsetSeconds`. Where the clock at an edge is not a whole number of minutes from the birth's
// (a local mean time), the edge's reading is rounded to the whole minute inside the stay.
SymbolSpan spanOnClock(const MinuteSpan& span, std::int64_t birthUtcSeconds, int birthOffsetSeconds,
                       const BirthClock& clock);

// The span for the user, in UTF-8: "this symbol holds for births from 09:52 to 09:56 local time"; with dates
// when it crosses midnight ("from 31 May 2000 23:58 to 1 June 2000 00:03 local time"), and "more than a year
// before" or "more than a year after" for a side the search did not close. Where the clock at an edge kept
// another offset than at the birth, both edges name their clock: "from 00:52 EST to 04:41 EDT". Returns
// follow: "and again from 28 July to 13 September 1985" (with the times where a stay lasts less than two days).
std::string spanText(const SymbolSpan& span);

// A local date and time as ISO 8601 to the minute: "2000-06-01T09:52".
std::string isoDateTime(const CivilDateTime& time);

// An edge as ISO 8601 to the minute with its offset: "1990-10-28T01:40-05:00".
std::string isoEdge(const SpanEdge& edge);
