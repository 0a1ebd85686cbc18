#pragma once
// The birth that `sabian events` and `sabian progressions` follow through time: typed as the birth options or
// saved in the program (--person NAME), with its universal moment, its place and its clock.
#include "astrology/logic/BirthClock.h"
#include "cli/CommandOptions.h"
#include "printout/ReadingDocument.h"

#include <optional>
#include <string>

struct CommandBirth {
    AstrologyRecord Record;    // what the birth-data window would hold, and its reading (the seven, mean orbits)
    double JulianDayUT = 0.0;  // the universal moment of the birth
    double Latitude = 0.0;     // degrees, north positive
    double Longitude = 0.0;    // degrees, east positive
    BirthClock Clock{0};       // the birthplace's clock (a picked place's history, else the zone row and the tick)
};

// Whether any birth option (--name, --date, ...) is given.
bool hasBirthOptions(const QCommandLineParser& parser);

// The birth of --person or of the birth options: nothing, after saying why with `status` set, for a usage
// error (`usage`), a birth the window would refuse, or a name saved for no one.
std::optional<CommandBirth> commandBirth(const QCommandLineParser& parser, const Streams& io, const char* usage,
                                         int& status);
