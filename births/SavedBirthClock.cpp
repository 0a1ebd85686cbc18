/*
 * Turns a stored birth into the inputs of a reading. The clock is settled first, from the picked
 * place's history or else from the saved zone row and tick, and both the universal time and the
 * reading are built on that one result. A reading is made only after the birth has passed the
 * time-known, box and range checks, in that order. The functions keep no state between calls.
 */
#include "births/SavedBirthClock.h"

#include "astrology/logic/PlaceZone.h"
#include "ephemeris/BirthMoment.h"

#include <string>

SavedBirthClock savedBirthClock(const SavedBirth& birth, const ClockHistory& history) {
    SavedBirthClock clock;
    if (birth.Place && birth.ZoneFollowsPlace) {
        // An empty result here is no error: control falls through to the saved row and tick below,
        // and FromPlace stays false.
        if (const std::optional<BirthplaceClock> local = birthplaceClock(
                history, birth.Place->Zone, birth.Place->Longitude, savedBirthLocalTime(birth))) {
            const ClockPeriod& used = clockUsed(local->Clock);
            const ReadingZone zone = readingZone(zoneSetting(used));
            clock.Zone = zone.Zone;
            clock.IsDST = zone.IsDST;
            clock.FromPlace = true;
            // The offset as the reading takes it.
            const int total = -(zone.Zone.Hours * 3600 + zone.Zone.Minutes * 60 + zone.Zone.Seconds)
                              + (zone.IsDST ? 3600 : 0);
            // Splits the total so that the two fields add up to it again, which savedBirthReading
            // relies on. A correction of 5 hours with the tick gives total = -18000 + 3600 =
            // -14400, so SummerSeconds is 3600 and StandardOffsetSeconds is -18000.
            clock.SummerSeconds = zone.IsDST ? 3600 : 0;
            clock.StandardOffsetSeconds = total - clock.SummerSeconds;
            return clock;
        }
    }
    // A row below zero or past the end of the table becomes DefaultZoneRow, so a damaged entry
    // cannot index outside TimeZoneTable.
    const int row = birth.ZoneRow >= 0 && birth.ZoneRow < int(TimeZoneTable.size()) ? birth.ZoneRow : DefaultZoneRow;
    clock.Zone = TimeZoneTable[std::size_t(row)].Offset;
    clock.IsDST = birth.IsDST;
    clock.StandardOffsetSeconds = -(clock.Zone.Hours * 3600 + clock.Zone.Minutes * 60);
    clock.SummerSeconds = birth.IsDST ? 3600 : 0;
    return clock;
}

LocalDateTime savedBirthLocalTime(const SavedBirth& birth) {
    return {birth.Year, birth.Month, birth.Day, birth.Hour, birth.Minute};
}

CivilDateTime savedBirthUniversalTime(const SavedBirth& birth, const ClockHistory& history) {
    const SavedBirthClock clock = savedBirthClock(birth, history);
    return birthUniversalDateTime(
        {savedBirthLocalTime(birth), clock.Zone.Hours, clock.Zone.Minutes, clock.Zone.Seconds, clock.IsDST});
}

EnteredValues savedBirthEnteredValues(const SavedBirth& birth) {
    EnteredValues values;
    values.Name = birth.Name;
    values.LonDeg = std::to_string(birth.LonDeg);
    values.LonMin = std::to_string(birth.LonMin);
    values.LatDeg = std::to_string(birth.LatDeg);
    values.LatMin = std::to_string(birth.LatMin);
    // Saved months count from 1 and the box's list from 0, so March (3) becomes index 2.
    values.MonthIndex = birth.Month - 1;
    values.Day = birth.Day;
    values.Year = birth.Year;
    return values;
}

std::string savedBirthTimeUnknownMessage(const SavedBirth& birth) {
    return "The birth time of " + birth.Name + " is not known: a reading needs the hour of birth";
}

std::optional<SavedBirthReading> savedBirthReading(const SavedBirth& birth, const ClockHistory& history,
                                                   PositionEngine engine, const ChartRequest& chart,
                                                   ValidationFailure* failure) {
    // No reading pretends to know the hour: a birth of unknown time is refused, not read at a made-up time.
    if (!birth.TimeKnown) {
        // `failure` may be null; the caller then learns of the refusal from the nullopt alone.
        if (failure)
            *failure = ValidationFailure{savedBirthTimeUnknownMessage(birth), MessageIconKind::Information,
                                         InputBox::None};
        return std::nullopt;
    }
    const EnteredValues values = savedBirthEnteredValues(birth);
    // An empty result means the boxes were accepted. The range check runs only then, so the first
    // refusal found is the one reported.
    std::optional<ValidationFailure> refused = Input_Validation(values);
    // The lists of the window offer nothing outside these ranges; an entry holding more was not saved by it.
    if (!refused
        && (birth.Month < 1 || birth.Month > 12 || birth.Day < 1 || birth.Day > 31 || birth.Year < 1900
            || birth.Year > 2050 || birth.Hour < 0 || birth.Hour > 23 || birth.Minute < 0 || birth.Minute > 59))
        refused = ValidationFailure{"The saved date or time is outside what the window accepts",
                                    MessageIconKind::Critical, InputBox::None};
    if (refused) {
        if (failure)
            *failure = *refused;
        return std::nullopt;
    }
    // The clock is looked up only now, when date and time are known to be in range.
    const SavedBirthClock clock = savedBirthClock(birth, history);
    const BirthData data = captureBirthData(values, birth.Hour, birth.Minute, clock.Zone, birth.IsEast, birth.IsSouth,
                                            clock.IsDST);
    // A birth that follows its place shows its spans on the place's clock, as the window's reading does.
    ChartRequest request = chart;
    // FromPlace is set only where birth.Place was present, so the place can be read here. The sum
    // passed is the whole offset, summer time included: -14400 for -18000 and 3600.
    if (clock.FromPlace)
        request.Clock = BirthClock(history, birth.Place->Zone, birth.Place->Longitude,
                                   clock.StandardOffsetSeconds + clock.SummerSeconds);
    return SavedBirthReading{data, clock, assembleReading(data, clock.Zone, engine, request)};
}

std::string savedBirthClockChangeMessage(const SavedBirth& birth, const ClockHistory& history) {
    if (!birth.Place || !birth.ZoneFollowsPlace)
        return {};
    const LocalDateTime local = savedBirthLocalTime(birth);
    const std::optional<BirthplaceClock> clock = birthplaceClock(history, birth.Place->Zone, birth.Place->Longitude,
                                                                 local);
    // Nothing to tell when no place clock was found or when the local time occurred just once
    // there.
    if (!clock || clock->Clock.Shown == LocalClock::Kind::Single)
        return {};
    return placeClockMessage({birth.Place->Name, birth.Place->Zone, birth.Place->Longitude}, local, *clock,
                             ClockAdvice::SavedBirth);
}
