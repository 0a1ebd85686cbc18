/*
 * Turns parsed options into one CommandBirth by either of two routes: a saved birth looked up by
 * --person, or one typed as the birth options. Both routes check their input first and then fill
 * the same record, signed coordinates, clock and Julian Day, so a caller need not know which was
 * taken. On failure the reason has already been told and the status set, so the caller just
 * returns that status.
 */
#include "cli/CommandBirth.h"

#include "astrology/logic/AstrologyReading.h"
#include "births/SavedBirthClock.h"
#include "cli/PeopleCommands.h"
#include "cli/SabianCommands.h"
#include "timeline/Timeline.h"
#include "zonehistory/BuiltInClockHistory.h"

#include <ostream>

namespace {

// The clock history the births' places follow; a clock that follows a place keeps a reference to it.
const ClockHistory& programHistory() {
    // Built on the first call and kept until the program ends, so the reference a BirthClock holds
    // stays good after commandBirth has returned.
    static const BuiltInClockHistory history;
    return history;
}

double signedDegrees(int degrees, int minutes, bool negative) {
    // The sign goes on after the minutes are added: 12 degrees 30 minutes south is -12.5, where
    // negating the degrees alone would give -11.5.
    const double value = degrees + minutes / 60.0;
    return negative ? -value : value;
}

// The clock's offset from universal time that a zone correction and the daylight-saving tick give.
int offsetOf(const ZoneOffset& zone, bool isDst) {
    // The correction leads from the clock to universal time, so its sign is turned: 5 hours with
    // the tick give -18000 + 3600 = -14400 seconds.
    return -(zone.Hours * 3600 + zone.Minutes * 60 + zone.Seconds) + (isDst ? 3600 : 0);
}

double julianDayOf(const AstrologyReading& reading) {
    return julianDayOfUT(
        {reading.UtYear, reading.UtMonth, reading.UtDay, reading.UtHour, reading.UtMinute, reading.UtSecond});
}

}  // namespace

bool hasBirthOptions(const QCommandLineParser& parser) {
    // A lone flag such as --dst counts too, so --person is refused beside it rather than quietly
    // ignoring it.
    for (const char* name : {"name", "date", "time", "zone", "lon-deg", "lon-min", "lat-deg", "lat-min", "dst", "east",
                             "west", "north", "south"})
        if (parser.isSet(QString::fromLatin1(name)))
            return true;
    return false;
}

std::optional<CommandBirth> commandBirth(const QCommandLineParser& parser, const Streams& io, const char* usage,
                                         int& status) {
    CommandBirth out;
    if (parser.isSet("person")) {
        if (hasBirthOptions(parser)) {
            status = usageError(io, "--person and the birth options exclude each other", usage);
            return std::nullopt;
        }
        const std::optional<SavedBirth> saved = savedBirthNamed(parser.value("person"), io.err, status);
        if (!saved)
            return std::nullopt;
        ValidationFailure failure;
        const std::optional<SavedBirthReading> read = savedBirthReading(*saved, programHistory(),
                                                                        PositionEngine::MeanOrbit, {}, &failure);
        if (!read) {
            status = refused(io, failure.Message);
            return std::nullopt;
        }
        std::string place;
        // Empty parts bring no stray comma: a city and a country without a state read "City,
        // Country".
        for (const std::string* part : {&saved->City, &saved->State, &saved->Country})
            if (!part->empty())
                place += (place.empty() ? "" : ", ") + *part;
        const int offset = offsetOf(read->Clock.Zone, read->Birth.IsDST);
        // saved->Place is read only when the clock came from a place; otherwise ZoneRow picks the
        // name from the table.
        out.Record = {read->Birth, place,
                      read->Clock.FromPlace ? saved->Place->Zone
                                            : std::string(TimeZoneTable[std::size_t(saved->ZoneRow)].ListText),
                      read->Clock.Zone, read->Reading};
        out.Latitude = signedDegrees(saved->LatDeg, saved->LatMin, saved->IsSouth);
        out.Longitude = signedDegrees(saved->LonDeg, saved->LonMin, !saved->IsEast);
        out.Clock = read->Clock.FromPlace
                        ? BirthClock(programHistory(), saved->Place->Zone, saved->Place->Longitude, offset)
                        : BirthClock(offset);
        out.JulianDayUT = julianDayOf(read->Reading);
        return out;
    }
    // Runs before readBirthOptions so that an absent --date is named as missing; the reader would
    // see an empty text and call it malformed.
    if (const auto problem = birthOptionsProblem(parser, false)) {
        status = usageError(io, *problem, usage);
        return std::nullopt;
    }
    BirthOptions given;
    if (const auto problem = readBirthOptions(parser, given)) {
        status = usageError(io, *problem, usage);
        return std::nullopt;
    }
    if (const auto failure = Input_Validation(given.Values)) {
        status = refused(io, failure->Message);
        return std::nullopt;
    }
    const ZoneOffset zone = *Zone_Calculation(given.ZoneRow);
    // East and north are the defaults: only --west and --south are looked at, and --east and
    // --north merely state what holds without them.
    const BirthData birth = captureBirthData(given.Values, given.Local.Hour, given.Local.Minute, zone,
                                             !parser.isSet("west"), parser.isSet("south"), parser.isSet("dst"));
    const AstrologyReading reading = assembleReading(birth, zone);
    out.Record = {birth, std::string(), std::string(TimeZoneTable[std::size_t(given.ZoneRow)].ListText), zone, reading};
    out.Latitude = signedDegrees(birth.LatDeg, birth.LatMin, birth.IsSouth);
    out.Longitude = signedDegrees(birth.LonDeg, birth.LonMin, !birth.IsEast);
    out.Clock = BirthClock(offsetOf(zone, birth.IsDST));
    out.JulianDayUT = julianDayOf(reading);
    return out;
}
