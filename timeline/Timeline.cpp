#include "timeline/Timeline.h"

#include "ephemeris/precise/ChartAngles.h"
#include "ephemeris/precise/DeltaT.h"
#include "ephemeris/precise/OuterPlanets.h"
#include "ephemeris/precise/PreciseEphemeris.h"
#include "timeline/DegreeCrossings.h"
#include "timeline/Lunations.h"
#include "timeline/Progressions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace {

constexpr double SecondsInDay = 86400.0;
// The Julian Day of 1970-01-01 00:00 UT.
constexpr double UnixEpochJulianDay = 2440587.5;
// The bodies that travel the sky: Sun to Pluto and the North Node (ReadingBody 0..10).
constexpr int SkyBodyCount = 11;

// Days between samples of each body's longitude for its degree crossings (DegreeCrossings.h): shorter than half
// the shortest time between two of its stations, so that no reversal hides inside a step. The Sun and the Moon
// never turn back (the step only has to keep each under half a turn); Mercury's retrograde arcs last at least
// 19 days and Venus's, Mars's and the outer planets' far longer; the mean node always goes backwards. The true
// node turns round several times a month: sampled every 0.01 day over 1900-2100 it makes 10,714 turns, and 688
// of its runs between two turns last under a day (the shortest 0.09 day) but none of those spans more than
// 0.0018 degree. A half-day step finds every longer run; a whole-degree boundary inside one of the brief ones,
// whose pair of crossings it can miss, is a chance of under 1 in 500 for each.
constexpr std::array<double, SkyBodyCount> SkyStepDays = {
    5.0,  // Sun
    2.0,  // Moon
    2.0,  // Mercury
    4.0,  // Venus
    4.0,  // Mars
    5.0,  // Jupiter
    5.0,  // Saturn
    5.0,  // Uranus
    5.0,  // Neptune
    5.0,  // Pluto
    0.5,  // North Node (true; the mean node is sampled every TrueNodeStepDays * MeanNodeStepFactor)
};
constexpr double MeanNodeStepDays = 10.0;
// A progressed point moves through a day of its sky in a tropical year of target time, so its steps are the
// sky's steps times TropicalYearDays, with the progressed Moon's kept under half a turn. The progressed angles
// only go forwards (Naibod's right ascension and the solar arc always grow; the Ascendant grows with the
// ARMC away from the polar circles): a step of ProgressedAngleStepDays keeps each under a degree.
constexpr double ProgressedAngleStepDays = 180.0;

bool isSkyBody(ReadingBody body) {
    return int(body) >= 0 && int(body) < SkyBodyCount;
}

bool isProgressedPoint(ReadingBody body) {
    return isSkyBody(body) || body == ReadingBody::Ascendant || body == ReadingBody::Midheaven;
}

double skyStep(ReadingBody body, NodeKind node) {
    if (body == ReadingBody::NorthNode && node == NodeKind::Mean)
        return MeanNodeStepDays;
    return SkyStepDays[std::size_t(body)];
}

double julianDayTT(double julianDayUT) {
    return julianDayUT + deltaT(decimalYearOf(julianDayUT)) / SecondsInDay;
}

int wholeDegree(double longitude) {
    const int degree = int(std::floor(longitude));
    return degree >= 360 ? degree - 360 : (degree < 0 ? degree + 360 : degree);
}

TimelineEvent placeEvent(EventKind kind, double julianDayUT, ReadingBody body, double longitude) {
    TimelineEvent event{};
    event.Kind = kind;
    event.JulianDayUT = julianDayUT;
    event.JulianDayTT = julianDayTT(julianDayUT);
    event.Body = body;
    event.Longitude = longitude;
    event.Degree = wholeDegree(longitude);
    event.Symbols = Symbol_Numbers(event.Degree);
    return event;
}

// At a crossing the point is on the boundary itself; the degree is the one it enters.
TimelineEvent crossingEvent(EventKind kind, ReadingBody body, const DegreeCrossing& crossing) {
    TimelineEvent event = placeEvent(kind, crossing.JulianDay, body, double(crossing.Boundary));
    event.Degree = enteredDegree(crossing);
    event.Symbols = Symbol_Numbers(event.Degree);
    event.Motion = crossing.Motion;
    return event;
}

std::vector<ReadingBody> wantedBodies(const TimelineRequest& request, bool progressions) {
    std::vector<ReadingBody> bodies;
    if (request.Bodies.empty()) {
        for (int b = 0; b < SkyBodyCount; ++b)
            bodies.push_back(ReadingBody(b));
        if (progressions) {
            bodies.push_back(ReadingBody::Ascendant);
            bodies.push_back(ReadingBody::Midheaven);
        }
        return bodies;
    }
    for (ReadingBody body : request.Bodies)
        if (progressions ? isProgressedPoint(body) : isSkyBody(body))
            bodies.push_back(body);
    return bodies;
}

}  // namespace

double skyLongitude(ReadingBody body, double julianDayUT, NodeKind node) {
    switch (body) {
    case ReadingBody::Sun: return precisePlanetPosition(PlanetBody::Sun, julianDayUT).Longitude;
    case ReadingBody::Moon: return preciseMoonPosition(julianDayUT).Longitude;
    case ReadingBody::Mercury: return precisePlanetPosition(PlanetBody::Mercury, julianDayUT).Longitude;
    case ReadingBody::Venus: return precisePlanetPosition(PlanetBody::Venus, julianDayUT).Longitude;
    case ReadingBody::Mars: return precisePlanetPosition(PlanetBody::Mars, julianDayUT).Longitude;
    case ReadingBody::Jupiter: return precisePlanetPosition(PlanetBody::Jupiter, julianDayUT).Longitude;
    case ReadingBody::Saturn: return precisePlanetPosition(PlanetBody::Saturn, julianDayUT).Longitude;
    case ReadingBody::Uranus: return outerPlanetPosition(OuterBody::Uranus, julianDayUT).Longitude;
    case ReadingBody::Neptune: return outerPlanetPosition(OuterBody::Neptune, julianDayUT).Longitude;
    case ReadingBody::Pluto: return outerPlanetPosition(OuterBody::Pluto, julianDayUT).Longitude;
    case ReadingBody::NorthNode: return lunarNodePosition(node, julianDayUT).Longitude;
    default: break;
    }
    return 0.0;
}

TimelineBirth birthPoints(double julianDayUT, double latitudeDegrees, double longitudeDegrees, NodeKind node) {
    TimelineBirth birth;
    birth.JulianDayUT = julianDayUT;
    birth.LatitudeDegrees = latitudeDegrees;
    birth.LongitudeDegrees = longitudeDegrees;
    for (int b = 0; b < SkyBodyCount; ++b)
        birth.PointLongitudes[std::size_t(b)] = skyLongitude(ReadingBody(b), julianDayUT, node);
    const ChartAngles angles = chartAngles(julianDayUT, latitudeDegrees, longitudeDegrees);
    birth.PointLongitudes[std::size_t(ReadingBody::Ascendant)] = angles.Ascendant.Longitude;
    birth.PointLongitudes[std::size_t(ReadingBody::Midheaven)] = angles.Midheaven.Longitude;
    return birth;
}

std::optional<std::string> timelineRequestError(const TimelineRequest& request) {
    if (!(request.FromJulianDayUT < request.ToJulianDayUT))
        return "the start of the range is not before its end";
    if (request.FromJulianDayUT < TimelineFirstJulianDay || request.ToJulianDayUT > TimelineLastJulianDay)
        return "the range goes outside 1900-01-01 to 2100-12-31";
    const bool transits = request.Kinds[std::size_t(EventKind::Transit)];
    const bool progressions = request.Kinds[std::size_t(EventKind::Progression)];
    if ((transits || progressions) && !request.Birth)
        return transits ? "transits need a birth" : "progressions need a birth";
    if (request.Birth
        && (request.Birth->JulianDayUT < TimelineFirstJulianDay || request.Birth->JulianDayUT > TimelineLastJulianDay))
        return "the birth is outside 1900-01-01 to 2100-12-31";
    if (progressions && request.Birth && request.FromJulianDayUT < request.Birth->JulianDayUT)
        return "progressions start at the birth";
    const bool skyBodies = request.Kinds[std::size_t(EventKind::Ingress)] || transits;
    // Bodies only filter ingresses, transits and progressions; with none of those asked they change nothing.
    if (!skyBodies && !progressions)
        return std::nullopt;
    for (ReadingBody body : request.Bodies) {
        const bool fits = (skyBodies && isSkyBody(body)) || (progressions && isProgressedPoint(body));
        if (!fits)
            return std::string(pointName(body)) + " has no events of the kinds asked for";
    }
    return std::nullopt;
}

std::vector<TimelineEvent> timelineEvents(const TimelineRequest& request, const TimelineProgress& progress) {
    std::vector<TimelineEvent> events;
    auto wants = [&](EventKind kind) { return request.Kinds[std::size_t(kind)]; };
    const double from = request.FromJulianDayUT, to = request.ToJulianDayUT;
    const bool eclipses = wants(EventKind::SolarEclipse) || wants(EventKind::LunarEclipse);
    const bool lunations = wants(EventKind::NewMoon) || wants(EventKind::FullMoon) || eclipses;
    const bool crossings = wants(EventKind::Ingress) || wants(EventKind::Transit);
    const bool progressions = wants(EventKind::Progression) && request.Birth;
    const std::vector<ReadingBody> skyBodies = crossings ? wantedBodies(request, false) : std::vector<ReadingBody>{};
    const std::vector<ReadingBody> progressedPoints = progressions ? wantedBodies(request, true)
                                                                   : std::vector<ReadingBody>{};

    // The share of the work: a part for the lunations, one for each body, one for each progressed point.
    const double parts = (lunations ? 1.0 : 0.0) + double(skyBodies.size()) + double(progressedPoints.size());
    double done = 0.0;
    bool stopped = false;
    // Asked between steps of a search with the moment it has reached: the share of the current part is the share
    // of the range behind it.
    auto stop = [&](double reached) {
        const double withinPart = std::clamp((reached - from) / (to - from), 0.0, 1.0);
        if (!stopped && progress && !progress(parts > 0.0 ? (done + withinPart) / parts : 1.0))
            stopped = true;
        return stopped;
    };

    if (lunations && !stopped) {
        // Eclipses are kept by their greatest eclipse, which may lie a little outside the range of its syzygy.
        const double margin = eclipses ? 1.0 : 0.0;
        const bool newMoons = wants(EventKind::NewMoon) || wants(EventKind::SolarEclipse);
        const bool fullMoons = wants(EventKind::FullMoon) || wants(EventKind::LunarEclipse);
        for (const Lunation& lunation :
             Lunations(std::max(from - margin, TimelineFirstJulianDay), std::min(to + margin, TimelineLastJulianDay),
                       newMoons, fullMoons, stop)) {
            const ReadingBody point = lunation.Full ? ReadingBody::Moon : ReadingBody::Sun;
            const double longitude = lunation.Full ? lunation.MoonLongitude : lunation.SunLongitude;
            const EventKind lunationKind = lunation.Full ? EventKind::FullMoon : EventKind::NewMoon;
            if (wants(lunationKind) && lunation.JulianDayUT >= from && lunation.JulianDayUT < to)
                events.push_back(placeEvent(lunationKind, lunation.JulianDayUT, point, longitude));
            const EventKind eclipseKind = lunation.Full ? EventKind::LunarEclipse : EventKind::SolarEclipse;
            if (!wants(eclipseKind))
                continue;
            if (const std::optional<Eclipse> eclipse = eclipseOf(lunation)) {
                if (eclipse->GreatestJulianDayUT < from || eclipse->GreatestJulianDayUT >= to)
                    continue;
                TimelineEvent event = placeEvent(eclipseKind, eclipse->GreatestJulianDayUT, point, longitude);
                event.Eclipse = eclipse->Type;
                event.SyzygyJulianDayUT = lunation.JulianDayUT;
                events.push_back(event);
            }
        }
        done += 1.0;
    }

    for (ReadingBody body : skyBodies) {
        if (stopped)
            break;
        const NodeKind node = request.Node;
        const std::vector<DegreeCrossing> found = degreeCrossings(
            [body, node](double t) { return skyLongitude(body, t, node); }, from, to, skyStep(body, node), stop);
        for (const DegreeCrossing& crossing : found) {
            if (wants(EventKind::Ingress))
                events.push_back(crossingEvent(EventKind::Ingress, body, crossing));
            if (!wants(EventKind::Transit))
                continue;
            for (int p = 0; p < BirthPointCount; ++p) {
                if (wholeDegree(request.Birth->PointLongitudes[std::size_t(p)]) != enteredDegree(crossing))
                    continue;
                TimelineEvent event = crossingEvent(EventKind::Transit, body, crossing);
                event.NatalPoint = ReadingBody(p);
                events.push_back(event);
            }
        }
        done += 1.0;
    }

    for (ReadingBody point : progressedPoints) {
        if (stopped)
            break;
        const TimelineBirth& birth = *request.Birth;
        const AngleMethod method = request.Angles;
        const NodeKind node = request.Node;
        const double step = isSkyBody(point) ? skyStep(point, node) * TropicalYearDays : ProgressedAngleStepDays;
        const std::vector<DegreeCrossing> found = degreeCrossings(
            [&birth, point, method, node](double t) { return progressedLongitude(birth, point, t, method, node); },
            from, to, step, stop);
        for (const DegreeCrossing& crossing : found)
            events.push_back(crossingEvent(EventKind::Progression, point, crossing));
        done += 1.0;
    }

    auto order = [](const TimelineEvent& e) {
        return std::make_tuple(e.JulianDayUT, int(e.Kind), e.Body ? int(*e.Body) : -1,
                               e.NatalPoint ? int(*e.NatalPoint) : -1);
    };
    std::stable_sort(events.begin(), events.end(),
                     [&](const TimelineEvent& a, const TimelineEvent& b) { return order(a) < order(b); });
    if (progress && !stopped)
        progress(1.0);
    return events;
}

CivilDateTime universalDateTimeOf(double julianDayUT) {
    return DateTimeAfter1970(std::int64_t(std::llround((julianDayUT - UnixEpochJulianDay) * SecondsInDay)));
}

double julianDayOfUT(const CivilDateTime& universal) {
    return julianDayOf(universal);
}

std::string utcText(double julianDayUT) {
    const CivilDateTime t = universalDateTimeOf(julianDayUT);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.Year, t.Month, t.Day, t.Hour, t.Minute,
                  t.Second);
    return text;
}
