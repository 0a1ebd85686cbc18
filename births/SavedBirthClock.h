#pragma once
// What a saved birth gives a reading: the values its boxes hold, and its clock (the zone row with the tick,
// or the picked place's own clock while zone and tick follow it, as the birth-data window reads them). Pure C++.
#include "astrology/logic/AstrologyReading.h"
#include "births/SavedBirth.h"
#include "common/ClockHistory.h"

#include <optional>
#include <string>

// The clock of a saved birth's local time.
struct SavedBirthClock {
    ZoneOffset Zone;                // the correction that, added to local time, gives universal time
    bool IsDST = false;             // an hour less again (the tick), as the reading takes it
    int StandardOffsetSeconds = 0;  // the zone's standard time minus universal time
    int SummerSeconds = 0;          // what summer time added to it (0 or 3600)
    bool FromPlace = false;         // taken from the picked place's clock history
};

// The row and tick, or, when the birth's zone follows a picked place and the clock history knows its zone, the
// place's clock at the birth's local time (the one before a change, for a skipped or repeated time; to the
// second where no row can say it; local mean time the birthplace's own), exactly as the window's reading takes it.
SavedBirthClock savedBirthClock(const SavedBirth& birth, const ClockHistory& history);

// The local time of the birth to the minute.
LocalDateTime savedBirthLocalTime(const SavedBirth& birth);

// The universal date and time of the birth, as its reading computes it.
CivilDateTime savedBirthUniversalTime(const SavedBirth& birth, const ClockHistory& history);

// The boxes of the birth-data window as the saved birth fills them, for Input_Validation.
EnteredValues savedBirthEnteredValues(const SavedBirth& birth);

// The reading the window gives for a saved birth, with what it was made from.
struct SavedBirthReading {
    BirthData Birth;        // the birth as the window captures it from the restored boxes
    SavedBirthClock Clock;  // the clock the reading used
    AstrologyReading Reading;
};

// Why a birth of unknown time gets no reading: "The birth time of NAME is not known: ...".
std::string savedBirthTimeUnknownMessage(const SavedBirth& birth);

// The reading the window gives for the saved birth (with the bodies and angles `chart` asks for, a full chart's
// spans on the place's clock where the birth follows its place; `history` is only read during the call); nullopt with
// `failure` set when the birth does not pass the window's validation (a damaged or hand-edited entry) or its
// time is not known.
std::optional<SavedBirthReading> savedBirthReading(const SavedBirth& birth, const ClockHistory& history,
                                                   PositionEngine engine, const ChartRequest& chart = {},
                                                   ValidationFailure* failure = nullptr);

// What the reading of a birth that follows its place's clock takes when its local time was skipped or shown
// twice there, in the words the window and `sabian astrology --place` use, ending with how to read it otherwise
// (ClockAdvice::SavedBirth); empty for any other birth.
std::string savedBirthClockChangeMessage(const SavedBirth& birth, const ClockHistory& history);
