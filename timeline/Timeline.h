#pragma once
// The symbols through time: the moments in a range of universal time at which a point of the sky (or of a
// progressed chart) reaches a place whose Sabian symbol is read: New and Full Moons, solar and lunar eclipses,
// ingresses of a body into a new whole degree, transits of a body into the degree of a point of a birth, and a
// progressed point's entry into a new degree. Pure C++, on the precise engine's apparent longitudes
// (ephemeris/precise/).
//
// Time scales: moments are Julian Days of universal time (UT1, which the clocks of a birth and the calendar
//   follow to within a second) and, for each event, of dynamical time (TT = UT1 + Delta T, ephemeris/precise/
//   DeltaT.h), the time the series run on.
// Frame: geocentric, ecliptic of date, true equinox of date; apparent places (light time and aberration), as the
//   precise engine gives them.
// Units: degrees and days.
// Valid range: universal moments from 1900-01-01 00:00 to 2100-12-31 24:00 (TimelineFirstJulianDay ..
//   TimelineLastJulianDay). The precise engine is checked against a JPL-based ephemeris for 1900-2050 only; after
//   2051 its series (chosen for 1900-2100) are used as they are and Delta T follows the Espenak-Meeus forecast
//   continued, whose uncertainty (a minute or more by 2100) moves every moment by as much: the Moon's events
//   after 2051 are as good as the forecast of the Earth's rotation.
// Accuracy: each moment is found to 1e-6 day (0.09 s) of the engine's own longitudes; the engine's errors
//   (ephemeris/precise/PreciseEphemeris.h: the Moon within 3", about 6 s of its motion) dominate. Against a
//   JPL-based ephemeris (swetest, tests/timeline): 400 New and Full Moons of 1900-2099 all within 60 s and on
//   the right degree (largest error 15 s up to 2050, 52 s after it, from Delta T); ingresses of every body into a
//   new degree right in degree and direction in 300 of 300 and within 5" of travel in 213 of 214 up to 2050 (the
//   one beyond, 5.5", the Moon in 2047). Eclipses: Lunations.h.
#include "astrology/logic/AstrologyReading.h"
#include "ephemeris/BirthMoment.h"  // CivilDateTime, BodyPosition
#include "ephemeris/precise/LunarNode.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The first and last universal moments served: 1900-01-01 00:00 and 2101-01-01 00:00 UT.
inline constexpr double TimelineFirstJulianDay = 2415020.5;
inline constexpr double TimelineLastJulianDay = 2488434.5;

// The kinds of event, in the order of their JSON names (EventKindNames).
enum class EventKind { NewMoon, FullMoon, SolarEclipse, LunarEclipse, Ingress, Transit, Progression };
inline constexpr int EventKindCount = 7;
inline constexpr std::array<std::string_view, EventKindCount> EventKindNames = {
    "new_moon", "full_moon", "solar_eclipse", "lunar_eclipse", "ingress", "transit", "progression"};
// What the calendar and the window call each kind.
inline constexpr std::array<std::string_view, EventKindCount> EventKindTitles = {
    "New Moon", "Full Moon", "Solar Eclipse", "Lunar Eclipse", "Ingress", "Transit", "Progression"};

// The kind of an eclipse: of the Sun total, annular, hybrid (annular-total) or partial; of the Moon total,
// partial or penumbral.
enum class EclipseType { None, Total, Annular, Hybrid, Partial, Penumbral };
inline constexpr std::array<std::string_view, 6> EclipseTypeNames = {"",       "total",   "annular",
                                                                     "hybrid", "partial", "penumbral"};

// Which way a point crosses into its new degree: forwards (increasing longitude) or backwards.
enum class Direction { Direct, Retrograde };
inline constexpr std::array<std::string_view, 2> DirectionNames = {"direct", "retrograde"};

// How progressed angles move: by Naibod's rate in right ascension (the default) or by the solar arc.
enum class AngleMethod { Naibod, SolarArc };
inline constexpr std::array<std::string_view, 2> AngleMethodNames = {"naibod", "solar-arc"};

// The points of a birth that transits reach and progressions carry: the thirteen of a full chart, Sun to Pluto,
// the North Node, the Ascendant and the Midheaven, indexed by ReadingBody (Sun = 0 .. Midheaven = 12).
inline constexpr int BirthPointCount = 13;

// A birth: its universal moment, its place, and the longitudes of its thirteen points (degrees, as the reading
// placed them, so that a transit reaches the degree the reading shows). birthPoints fills them with the precise
// engine's.
struct TimelineBirth {
    double JulianDayUT = 0.0;
    double LatitudeDegrees = 0.0;   // north positive
    double LongitudeDegrees = 0.0;  // east positive
    std::array<double, BirthPointCount> PointLongitudes{};
};

// The apparent longitude (degrees, 0..360) of Sun to Pluto or the North Node (of `node`'s kind) at a Julian Day
// of universal time, from the precise engine.
double skyLongitude(ReadingBody body, double julianDayUT, NodeKind node);

// A birth at a universal moment and place, its thirteen points from the precise engine (the node as asked).
TimelineBirth birthPoints(double julianDayUT, double latitudeDegrees, double longitudeDegrees, NodeKind node);

// What to look for.
struct TimelineRequest {
    double FromJulianDayUT = 0.0;              // events at or after this moment
    double ToJulianDayUT = 0.0;                // and before this one
    std::array<bool, EventKindCount> Kinds{};  // indexed by EventKind; all false: nothing
    // The bodies (for progressions the points) whose ingresses, transits and progressions are wanted; empty:
    // every one (Sun to Pluto and the North Node; for progressions also the Ascendant and the Midheaven).
    // Lunations and eclipses are not filtered by body.
    std::vector<ReadingBody> Bodies;
    NodeKind Node = NodeKind::True;
    AngleMethod Angles = AngleMethod::Naibod;
    std::optional<TimelineBirth> Birth;  // needed for transits and progressions
};

// One event. For an eclipse, the moment is its greatest eclipse and the place (longitude, degree, symbols) is
// that of its New or Full Moon, whose moment is SyzygyJulianDayUT. The point of a New Moon is the Sun, of a Full
// Moon the Moon.
struct TimelineEvent {
    EventKind Kind;
    double JulianDayUT;               // the moment, universal time
    double JulianDayTT;               // the same moment in dynamical time
    std::optional<ReadingBody> Body;  // the point whose place is read
    double Longitude;                 // degrees, 0..360: the point's at the moment; a crossing's boundary
    int Degree;                       // the whole degree the point is in just after the moment, 0..359
    SymbolTriple Symbols;             // as the reading's: Symbol_Numbers(Degree)
    std::optional<Direction> Motion;  // ingresses, transits, progressions
    EclipseType Eclipse = EclipseType::None;
    double SyzygyJulianDayUT = 0.0;         // eclipses: the New or Full Moon
    std::optional<ReadingBody> NatalPoint;  // transits: the birth's point whose degree is reached
};

// What is wrong with a request, or nothing: a range outside the moments served or reversed, a transit or a
// progression without a birth (or progressions from before it), a body that has none of the asked ingresses,
// transits or progressions (the Ascendant has no ingresses).
std::optional<std::string> timelineRequestError(const TimelineRequest& request);

// Called now and then with the share of the work done (0..1); returning false stops the search, which then
// returns what it has found so far.
using TimelineProgress = std::function<bool(double)>;

// Every event of the request in time order (ties: in EventKind order, then by body). The request must be valid
// (timelineRequestError gives nothing).
std::vector<TimelineEvent> timelineEvents(const TimelineRequest& request, const TimelineProgress& progress = {});

// A Julian Day of universal time as a date and time, rounded to the nearest second.
CivilDateTime universalDateTimeOf(double julianDayUT);
// A universal date and time as a Julian Day.
double julianDayOfUT(const CivilDateTime& universal);
// A moment as "YYYY-MM-DDTHH:MM:SSZ".
std::string utcText(double julianDayUT);
