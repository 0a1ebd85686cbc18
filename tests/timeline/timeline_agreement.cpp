// Not a test: measures the timeline against the reference tables of make_timeline_reference.py and prints the
// figures (largest errors, shares within the limits).
#include "tests/timeline/TimelineReference.h"
#include "timeline/Lunations.h"
#include "timeline/Timeline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

// Compares computed lunations, eclipses and ingresses with tab-separated reference tables from a
// folder and prints how far they differ. Three independent blocks run in turn, each reading its
// own table, asking the timeline code for events around or across the reference moments, and
// keeping its own counters. Lunations and ingresses are looked up row by row, while eclipses are
// computed once per kind and span and then paired with the list. Outliers are printed as they turn
// up, ahead of the summary line they belong to. Moments are Julian days in UT, so differences are
// scaled to seconds or to arc before they are held against a limit.
int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    constexpr double SecondsInDay = 86400.0;

    // Lunations.
    {
        double largest = 0.0;
        int count = 0, within60 = 0, degreeRight = 0;
        for (const auto& row : readReferenceRows(folder + "/lunation_reference.tsv")) {
            const double jd = std::stod(row[0]);
            const bool full = row[1] == "full_moon";
            // New or full moons of one sort are about 29.5 days apart, so a window of four days
            // can hold only one. Any other number found is printed, and the row stays out of the
            // count and the shares.
            const std::vector<Lunation> found = Lunations(jd - 2.0, jd + 2.0, !full, full);
            if (found.size() != 1) {
                std::printf("lunation at %s: %zu found\n", utcText(jd).c_str(), found.size());
                continue;
            }
            const double error = std::fabs(found[0].JulianDayUT - jd) * SecondsInDay;
            largest = std::max(largest, error);
            ++count;
            within60 += error <= 60.0;
            // At full moon the Sun and Moon stand opposite each other, so the Moon's own longitude
            // has to be taken there.
            const double point = full ? found[0].MoonLongitude : found[0].SunLongitude;
            // Compares whole degrees, not distance: 123.99 against 124.01 counts as wrong although
            // they are only 0.02 degrees apart.
            degreeRight += int(std::floor(point)) == int(std::floor(std::stod(row[2])));
        }
        std::printf("lunations: %d, largest error %.1f s, within 60 s %d, degree right %d\n", count, largest, within60,
                    degreeRight);
    }
    // Eclipses.
    {
        std::map<std::string, std::vector<std::pair<double, std::string>>> reference;
        for (const auto& row : readReferenceRows(folder + "/eclipse_reference.tsv"))
            reference[row[0]].push_back({std::stod(row[2]), row[1]});
        for (const auto& [kind, list] : reference) {
            const bool lunar = kind == "lunar_eclipse";
            // The spans are 1950 to 2050 and 1900 to 2100, each from 1 January 0h. The second
            // contains the first, so an outlier of the inner century can be printed under both.
            for (const auto& [first, last] : {std::pair{2433282.5, 2469807.5}, std::pair{2415020.5, 2488069.5}}) {
                TimelineRequest request;
                request.FromJulianDayUT = first;
                request.ToJulianDayUT = last;
                request.Kinds[std::size_t(lunar ? EventKind::LunarEclipse : EventKind::SolarEclipse)] = true;
                const std::vector<TimelineEvent> events = timelineEvents(request);
                int matched = 0, typeRight = 0, within2 = 0, expected = 0;
                double largest = 0.0;
                // One flag for each computed event, all false at first. Those still false after
                // the reference list has been walked are printed as extra.
                std::vector<bool> used(events.size());
                for (const auto& [jd, type] : list) {
                    // The reference list covers more than one span may ask for, so it is cut to
                    // the requested one, start included and end excluded.
                    if (jd < first || jd >= last)
                        continue;
                    ++expected;
                    bool found = false;
                    for (std::size_t i = 0; i < events.size(); ++i) {
                        // Eclipses of one kind are weeks apart, so half a day is wide enough to
                        // pair a poorly timed one without reaching its neighbour.
                        if (std::fabs(events[i].JulianDayUT - jd) < 0.5) {
                            used[i] = true;
                            found = true;
                            ++matched;
                            const double error = std::fabs(events[i].JulianDayUT - jd) * SecondsInDay;
                            largest = std::max(largest, error);
                            within2 += error <= 120.0;
                            const bool right = EclipseTypeNames[std::size_t(events[i].Eclipse)] == type;
                            typeRight += right;
                            if (!right)
                                std::printf("  %s %s: %s, found %s\n", kind.c_str(), utcText(jd).c_str(), type.c_str(),
                                            std::string(EclipseTypeNames[std::size_t(events[i].Eclipse)]).c_str());
                            if (error > 120.0)
                                std::printf("  %s %s: greatest %.0f s off\n", kind.c_str(), utcText(jd).c_str(), error);
                        }
                    }
                    if (!found)
                        std::printf("  missed %s %s %s\n", kind.c_str(), type.c_str(), utcText(jd).c_str());
                }
                for (std::size_t i = 0; i < events.size(); ++i)
                    if (!used[i])
                        std::printf("  extra %s %s %s\n", kind.c_str(),
                                    std::string(EclipseTypeNames[std::size_t(events[i].Eclipse)]).c_str(),
                                    utcText(events[i].JulianDayUT).c_str());
                std::printf(
                    "%s %s..%s: expected %d, found %zu, matched %d, type right %d, within 2 min %d, "
                    "largest %.0f s\n",
                    kind.c_str(), utcText(first).c_str(), utcText(last).c_str(), expected, events.size(), matched,
                    typeRight, within2, largest);
            }
        }
    }
    // Ingresses.
    {
        // Both node names lead to the same body; which node is meant is carried by request.Node
        // below. Names in the table must be among these keys, since the lookup with [] would add a
        // missing one with a zero value.
        std::map<std::string, ReadingBody> bodies = {{"Sun", ReadingBody::Sun},
                                                     {"Moon", ReadingBody::Moon},
                                                     {"Mercury", ReadingBody::Mercury},
                                                     {"Venus", ReadingBody::Venus},
                                                     {"Mars", ReadingBody::Mars},
                                                     {"Jupiter", ReadingBody::Jupiter},
                                                     {"Saturn", ReadingBody::Saturn},
                                                     {"Uranus", ReadingBody::Uranus},
                                                     {"Neptune", ReadingBody::Neptune},
                                                     {"Pluto", ReadingBody::Pluto},
                                                     {"MeanNode", ReadingBody::NorthNode},
                                                     {"TrueNode", ReadingBody::NorthNode}};
        int count = 0, right = 0, within5 = 0;
        double largestArc = 0.0;
        for (const auto& row : readReferenceRows(folder + "/ingress_reference.tsv")) {
            const double start = std::stod(row[0]);
            const double moment = std::stod(row[2]);
            TimelineRequest request;
            request.FromJulianDayUT = start;
            // Two days beyond the reference moment let an ingress that is computed late still be
            // found and measured.
            request.ToJulianDayUT = moment + 2.0;
            request.Kinds[std::size_t(EventKind::Ingress)] = true;
            request.Bodies = {bodies[row[1]]};
            request.Node = row[1] == "MeanNode" ? NodeKind::Mean : NodeKind::True;
            const std::vector<TimelineEvent> events = timelineEvents(request);
            // Counted before the check for an empty result, so a row without any event lowers the
            // shares, unlike in the lunation block.
            ++count;
            if (events.empty()) {
                std::printf("  ingress %s after %s: none found\n", row[1].c_str(), utcText(start).c_str());
                continue;
            }
            const TimelineEvent& e = events.front();
            // Speed from the positions 0.01 day either side of the reference moment. The remainder
            // handles the passage through 0 Aries: from 359.99 to 0.01 the plain difference is
            // -359.98, which becomes 0.02, or 1 degree a day.
            const double speed = std::fabs(
                                     std::remainder(skyLongitude(e.Body.value(), moment + 0.01, request.Node)
                                                        - skyLongitude(e.Body.value(), moment - 0.01, request.Node),
                                                    360.0))
                                 / 0.02;  // degrees a day
            // Turns the time error into arcseconds of travel, so that slow bodies are not judged
            // by the clock. Ten seconds are about 0.4" for the Sun at 1 degree a day, but 5.4" for
            // the Moon at 13, which is over the limit.
            const double arc = std::fabs(e.JulianDayUT - moment) * speed * 3600.0;
            const bool same = int(e.Longitude) == std::stoi(row[3]) && DirectionNames[std::size_t(*e.Motion)] == row[4];
            right += same;
            within5 += same && arc <= 5.0;
            // An ingress with the wrong degree or direction adds nothing here, as its arc would
            // compare two different events.
            largestArc = std::max(largestArc, same ? arc : 0.0);
            if (!same || arc > 5.0)
                std::printf("  ingress %s %s: reference %s %s at %s, found %d %s at %s (%.1f\")\n", row[1].c_str(),
                            utcText(start).c_str(), row[3].c_str(), row[4].c_str(), utcText(moment).c_str(),
                            int(e.Longitude), std::string(DirectionNames[std::size_t(*e.Motion)]).c_str(),
                            utcText(e.JulianDayUT).c_str(), arc);
        }
        std::printf("ingresses: %d, degree and direction right %d, within 5\" of travel %d, largest %.2f\"\n", count,
                    right, within5, largestArc);
    }
    // The exit status is 0 whatever the figures are, so agreement has to be read from the output.
    return 0;
}
