#include "cli/SabianCommands.h"

#include "astrology/logic/AstrologyReading.h"
#include "astrology/logic/PlaceCoordinates.h"
#include "astrology/logic/PlaceZone.h"
#include "atlas/PlaceAtlas.h"
#include "cli/PeopleCommands.h"
#include "cli/PlaceOutput.h"
#include "cli/PlacesCommand.h"
#include "cli/PrintableText.h"
#include "cli/ReadingFile.h"
#include "cli/ReadingOutput.h"
#include "cli/StreamLetterSum.h"
#include "common/UniformRandom.h"
#include "numerology/NumerologySum.h"
#include "oracle/OracleDraw.h"
#include "zonehistory/BuiltInClockHistory.h"

#include <QCommandLineParser>

#include <algorithm>
#include <chrono>
#include <istream>
#include <ostream>
#include <random>
#include <string>

namespace {

const char* const AstrologyUsage =
    "sabian astrology --name TEXT --date YYYY-MM-DD --time HH:MM [--zone ROW|\"LIST TEXT\"] [--dst] "
    "--lon-deg TEXT --lon-min TEXT [--east|--west] --lat-deg TEXT --lat-min TEXT [--north|--south] [--precise] "
    "[--full-chart [--node true|mean]] [--json|--output FILE.pdf|FILE.txt]   (or --place QUERY [--place-index N] "
    "instead of zone, daylight saving and coordinates; or --person NAME alone, with --precise, --full-chart, --node "
    "and --json or --output, for a birth saved in the program)";
const char* const NumerologyUsage =
    "sabian numerology [--json|--output FILE.pdf|FILE.txt] TEXT...   (TEXT - reads the text from standard input)";
const char* const OracleUsage = "sabian oracle [--seed N] [--json|--output FILE.pdf|FILE.txt]";
const char* const SymbolUsage = "sabian symbol N [--json]   (N from 1 to 360)";
const char* const ZonesUsage = "sabian zones [--json]";

const char* const AstrologyHelp =
    "The astrology reading: the Sun, the Moon, Mercury, Venus, Mars, Jupiter and Saturn at the birth moment,\n"
    "each with the symbols of its degree and the two that follow (Karmic Condition, Focus, Quest).\n"
    "\n"
    "  --name TEXT            the name, as typed in the window\n"
    "  --date YYYY-MM-DD      date of birth, 1900-01-01 to 2050-12-31\n"
    "  --time HH:MM           local clock time of birth, 00:00 to 23:59\n"
    "  --zone ROW|TEXT        time zone: a row 0..70 or its list text (see 'sabian zones'); default 29, GMT\n"
    "  --dst                  the clock showed daylight saving time\n"
    "  --lon-deg, --lon-min   longitude of the birthplace, 0..179 degrees and 0..59 minutes\n"
    "  --east, --west         hemisphere of the longitude; default East\n"
    "  --lat-deg, --lat-min   latitude of the birthplace, 0..89 degrees and 0..59 minutes\n"
    "  --north, --south       hemisphere of the latitude; default North\n"
    "  --precise              the precise engine's positions (apparent places, as the real sky has them)\n"
    "                         instead of the default engine's mean orbits\n"
    "  --full-chart           adds Uranus, Neptune, Pluto and the North Node after Saturn, and the angles of the\n"
    "                         birthplace (Ascendant, Midheaven, Descendant, Imum Coeli), always from the precise\n"
    "                         computations; every body and angle then gives holds_from and holds_until, the\n"
    "                         birth times between which its symbols stay the same, on the birthplace's clock\n"
    "                         with their offset (null beyond a year either side), and holds_again, a planet's\n"
    "                         returns into its degree within the year. The Ascendant needs the exact time and place\n"
    "  --node true|mean       the North Node of --full-chart: the true node (the default) or the mean node\n"
    "  --place QUERY          the birthplace from the atlas instead of zone, daylight saving and coordinates:\n"
    "                         \"City\", \"City, Country\" or \"City, Region, Country\", with its clock at the\n"
    "                         birth date and time (summer time, war time, local mean time); of several\n"
    "                         matches the first is taken and a notice on standard error says how many\n"
    "                         others there are (see 'sabian places')\n"
    "  --place-index N        take the Nth match instead (from 1, in the order 'sabian places' lists them)\n"
    "  --person NAME          the birth saved in the program under NAME (letter case aside; the most recently\n"
    "                         saved of several), as its window reads it; only --precise, --full-chart, --node\n"
    "                         and --json or --output go with it\n"
    "  --json                 print one JSON object\n"
    "  --output FILE          write the reading to FILE as the result window saves it: a PDF (FILE.pdf) or\n"
    "                         plain text (FILE.txt); an existing file is replaced only once the new one is whole\n";

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

int usageError(const Streams& io, QString problem, const char* usage) {
    while (problem.endsWith('.'))
        problem.chop(1);
    io.err << "sabian: " << printableText(problem.toStdString()) << ". Usage: " << usage << "\n";
    return ExitUsage;
}

int readFailed(const Streams& io, const std::string& reason) {
    io.err << "sabian: standard input could not be read: " << printableText(reason) << "\n";
    return ExitFailure;
}

// The way an option was written, for messages: -h, --json.
QString optionAsTyped(const QString& name) {
    return (name.size() == 1 ? "-" : "--") + name;
}

int refused(const Streams& io, const std::string& message) {
    io.err << message << "\n";
    return ExitRefused;
}

// The options every subcommand shares.
void addCommonOptions(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption({{"h", "help"}, "Shows this help."});
    parser.addOption({"json", "Prints one JSON object."});
}

// The option of the readings that can go to a file.
void addOutputOption(QCommandLineParser& parser) {
    parser.addOption({"output", "Writes the reading to a PDF or text file.", "FILE"});
}

// A usage error in --output, if any: it excludes --json and names a .pdf or a .txt file.
std::optional<QString> outputProblem(const QCommandLineParser& parser) {
    if (!parser.isSet("output"))
        return std::nullopt;
    if (parser.isSet("json"))
        return QStringLiteral("--json and --output exclude each other");
    if (!isReadingFileName(parser.value("output")))
        return QStringLiteral("--output takes a file ending in .pdf or .txt");
    return std::nullopt;
}

// Writes the reading to the --output file; a file that cannot be written is reported in one line.
int writeOutput(const QCommandLineParser& parser, const ReadingDocument& document, const Streams& io) {
    return writeReadingFileOrSay(document, parser.value("output"), io.err) ? ExitReading : ExitFailure;
}

// Parses `arguments` (the subcommand's own, without its name); on a problem reports the usage error.
bool parse(QCommandLineParser& parser, const QStringList& arguments, const Streams& io, const char* usage,
           int& status) {
    if (!parser.parse(QStringList{"sabian"} + arguments)) {
        status = usageError(io, parser.errorText(), usage);
        return false;
    }
    // The parser keeps the last of repeated values; a script that gives an option twice has a mistake in it.
    const QStringList given = parser.optionNames();
    for (qsizetype i = 0; i < given.size(); ++i)
        if (given.indexOf(given[i], i + 1) >= 0) {
            status = usageError(io, optionAsTyped(given[i]) + " is given more than once", usage);
            return false;
        }
    return true;
}

bool wantsHelp(const QCommandLineParser& parser, const Streams& io, const char* usage, const char* details) {
    if (!parser.isSet("help"))
        return false;
    io.out << "Usage: " << usage << "\n";
    if (details)
        io.out << "\n" << details;
    return true;
}

// The checks below read plain digits by hand rather than with regular expressions, whose compiling would be
// a good part of a one-reading run. Each covers the whole text: a final line break is refused like any other
// character that is not a digit.

// `text` is `fewest` to `most` decimal digits.
bool isDigits(QStringView text, qsizetype fewest, qsizetype most) {
    if (text.size() < fewest || text.size() > most)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The fields of `text` between `separator`s when there are as many as `widths` gives, each of its number of
// digits (fewest, most); otherwise nothing.
std::optional<QList<QStringView>> digitFields(QStringView text, QChar separator,
                                              std::initializer_list<std::pair<int, int>> widths) {
    const QList<QStringView> fields = text.split(separator);
    if (fields.size() != qsizetype(widths.size()))
        return std::nullopt;
    auto width = widths.begin();
    for (const QStringView field : fields) {
        if (!isDigits(field, width->first, width->second))
            return std::nullopt;
        ++width;
    }
    return fields;
}

// A whole number in `text` from `lowest` to `highest` (decimal digits only).
std::optional<int> numberIn(QStringView text, int lowest, int highest) {
    if (!isDigits(text, 1, 9))
        return std::nullopt;
    const int value = text.toInt();
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// What --full-chart and --node ask for (checked by runAstrology).
ChartRequest chartRequest(const QCommandLineParser& parser) {
    ChartRequest request;
    request.FullChart = parser.isSet("full-chart");
    request.Node = parser.value("node") == "mean" ? NodeKind::Mean : NodeKind::True;
    return request;
}

// The reading at a place of the atlas: the first match of the query, its coordinates to the minute, and its
// clock at the local date and time to the minute. A time the clocks skipped or showed twice is read with the
// clock before the change, as the birth-data window does.
int runAstrologyAtPlace(const QCommandLineParser& parser, EnteredValues values, const LocalDateTime& local,
                        const Streams& io) {
    const std::string query = parser.value("place").toStdString();
    const AtlasSearch search = placesMatching(query);
    const std::vector<AtlasPlace>& places = search.Places;
    if (places.empty())
        return refused(io, noPlaceMessage(search, query));
    std::size_t index = 1;
    if (parser.isSet("place-index")) {
        index = std::size_t(numberIn(parser.value("place-index"), 1, 999999999).value_or(1));
        if (index > places.size())
            return refused(io, "No place number " + std::to_string(index) + " for " + printableText(query) + ": "
                                   + std::to_string(places.size())
                                   + (places.size() == 1 ? " place matches" : " places match"));
    }
    const AtlasPlace& place = places[index - 1];
    const std::optional<BirthplaceClock> clock = Birthplace_Clock(BuiltInClockHistory(), place.Zone, place.Longitude,
                                                                  local);
    if (!clock)
        return refused(io, "No clock history for the time zone " + place.Zone + " of " + place.Name);

    const DegreesMinutes longitude = To_Degrees_Minutes(place.Longitude, 179);
    const DegreesMinutes latitude = To_Degrees_Minutes(place.Latitude, 89);
    values.LonDeg = std::to_string(longitude.Degrees);
    values.LonMin = std::to_string(longitude.Minutes);
    values.LatDeg = std::to_string(latitude.Degrees);
    values.LatMin = std::to_string(latitude.Minutes);
    if (const auto failure = Input_Validation(values))
        return refused(io, failure->Message);

    if (!parser.isSet("place-index") && places.size() > 1) {
        // Never a silent pick among several: say which was taken and that there are others.
        const std::size_t others = places.size() - 1;
        io.err << "sabian: took " << printableText(placeNameAsMatched(place)) << "; " << others
               << (others == 1 ? " other place matches" : " other places match") << " (see 'sabian places "
               << printableText(query) << "'; --place-index N takes another)\n";
    }

    const ClockPeriod& used = Clock_Used(clock->Clock);
    const ZoneOffset zone = Zone_Correction(used.UtcOffsetSeconds);
    const BirthData birth = Capture_Birth_Data(values, local.Hour, local.Minute, zone, !longitude.Negative,
                                               latitude.Negative, false);
    const BuiltInClockHistory history;
    ChartRequest request = chartRequest(parser);
    request.Clock = BirthClock(history, place.Zone, place.Longitude, used.UtcOffsetSeconds);
    const AstrologyReading reading = Assemble_Reading(
        birth, zone, parser.isSet("precise") ? PositionEngine::Precise : PositionEngine::MeanOrbit, request);
    if (parser.isSet("output")) {
        std::string names = place.Name;
        for (const std::string* part : {&place.Region, &place.Country})
            if (!part->empty())
                names += ", " + *part;
        return writeOutput(
            parser, astrologyReadingDocument({birth, names, place.Zone, zone, reading}, todaysReadingDate()), io);
    }
    if (parser.isSet("json")) {
        std::string json = readingJson(reading);
        json.insert(1, "\"place\": " + placeJson(place, clock->Clock, places.size() - 1) + ", ");
        io.out << json;
        return ExitReading;
    }
    char born[32];
    std::snprintf(born, sizeof born, "%04d-%02d-%02d %02d:%02d", local.Year, local.Month, local.Day, local.Hour,
                  local.Minute);
    io.out << "Sabian Symbols Astrology reading for " << printableText(birth.Name) << "\n"
           << "Born " << born << " local time at " << placeText(place, used) << "\n";
    const ClockPlace clockPlace{place.Name, place.Zone, place.Longitude};
    if (const std::string message = Place_Clock_Message(clockPlace, local, *clock, ClockAdvice::CommandLine);
        !message.empty())
        io.out << wrapText(printableText(message), 76, "");
    io.out << readingText(reading);
    return ExitReading;
}

int runAstrology(const QStringList& arguments, const Streams& io) {
    QCommandLineParser parser;
    addCommonOptions(parser);
    addOutputOption(parser);
    const QStringList valued = {"name",    "date",    "time",  "zone",        "lon-deg", "lon-min",
                                "lat-deg", "lat-min", "place", "place-index", "node",    "person"};
    for (const QString& name : valued)
        parser.addOption({name, name, "value"});
    for (const char* flag : {"dst", "east", "west", "north", "south", "precise", "full-chart"})
        parser.addOption({QString::fromLatin1(flag), QString::fromLatin1(flag)});
    int status = ExitUsage;
    if (!parse(parser, arguments, io, AstrologyUsage, status))
        return status;
    if (wantsHelp(parser, io, AstrologyUsage, AstrologyHelp))
        return ExitReading;
    if (!parser.positionalArguments().isEmpty())
        return usageError(io, "unexpected argument '" + parser.positionalArguments().first() + "'", AstrologyUsage);
    if (parser.isSet("node")) {
        if (!parser.isSet("full-chart"))
            return usageError(io, "--node needs --full-chart", AstrologyUsage);
        if (parser.value("node") != "true" && parser.value("node") != "mean")
            return usageError(io, "--node takes true or mean", AstrologyUsage);
    }
    if (const auto problem = outputProblem(parser))
        return usageError(io, *problem, AstrologyUsage);
    // A saved birth brings everything but the engine, how much of the chart to read and where it goes.
    if (parser.isSet("person")) {
        const QStringList goWithPerson = {"person", "precise", "full-chart", "node", "json", "output"};
        for (const QString& name : parser.optionNames())
            if (!goWithPerson.contains(name))
                return usageError(io, "--person and " + optionAsTyped(name) + " exclude each other", AstrologyUsage);
        PersonReadingRequest request;
        request.Name = parser.value("person");
        request.Engine = parser.isSet("precise") ? PositionEngine::Precise : PositionEngine::MeanOrbit;
        request.Chart = chartRequest(parser);
        request.Json = parser.isSet("json");
        request.OutputFile = parser.value("output");
        return personReading(request, io.out, io.err);
    }
    // A place from the atlas brings its own zone, summer time and coordinates.
    const bool byPlace = parser.isSet("place");
    if (parser.isSet("place-index")) {
        if (!byPlace)
            return usageError(io, "--place-index needs --place", AstrologyUsage);
        if (!numberIn(parser.value("place-index"), 1, 999999999))
            return usageError(io, "--place-index must be a whole number from 1", AstrologyUsage);
    }
    if (byPlace) {
        for (const QString name :
             {"zone", "dst", "lon-deg", "lon-min", "lat-deg", "lat-min", "east", "west", "north", "south"})
            if (parser.isSet(name))
                return usageError(io, "--place and --" + name + " exclude each other", AstrologyUsage);
    }
    const QStringList required = byPlace
                                     ? QStringList{"name", "date", "time"}
                                     : QStringList{"name", "date", "time", "lon-deg", "lon-min", "lat-deg", "lat-min"};
    for (const QString& name : required)
        if (!parser.isSet(name))
            return usageError(io, "--" + name + " is missing", AstrologyUsage);
    if (parser.isSet("east") && parser.isSet("west"))
        return usageError(io, "--east and --west exclude each other", AstrologyUsage);
    if (parser.isSet("north") && parser.isSet("south"))
        return usageError(io, "--north and --south exclude each other", AstrologyUsage);

    // The lists of the window offer nothing outside these ranges; a date the calendar lacks (30 February)
    // is left to the window's own check.
    const QString dateText = parser.value("date");
    const auto date = digitFields(dateText, u'-', {{4, 4}, {1, 2}, {1, 2}});
    if (!date)
        return usageError(io, "--date must be YYYY-MM-DD", AstrologyUsage);
    const auto year = numberIn(date->at(0), 1900, 2050);
    const auto month = numberIn(date->at(1), 1, 12);
    const auto day = numberIn(date->at(2), 1, 31);
    if (!year)
        return usageError(io, "the year must lie from 1900 to 2050", AstrologyUsage);
    if (!month)
        return usageError(io, "the month must lie from 1 to 12", AstrologyUsage);
    if (!day)
        return usageError(io, "the day must lie from 1 to 31", AstrologyUsage);
    const QString timeText = parser.value("time");
    const auto time = digitFields(timeText, u':', {{1, 2}, {2, 2}});
    if (!time)
        return usageError(io, "--time must be HH:MM", AstrologyUsage);
    const auto hour = numberIn(time->at(0), 0, 23);
    const auto minute = numberIn(time->at(1), 0, 59);
    if (!hour)
        return usageError(io, "the hour must lie from 0 to 23", AstrologyUsage);
    if (!minute)
        return usageError(io, "the minute must lie from 0 to 59", AstrologyUsage);

    int zoneRow = DefaultZoneRow;
    if (parser.isSet("zone")) {
        const QString zone = parser.value("zone");
        const auto row = numberIn(zone, 0, int(TimeZoneTable.size()) - 1);
        int found = -1;
        for (std::size_t r = 0; r < TimeZoneTable.size(); ++r) {
            const QString text = QString::fromUtf8(TimeZoneTable[r].ListText.data(),
                                                   qsizetype(TimeZoneTable[r].ListText.size()));
            if (text.compare(zone, Qt::CaseInsensitive) == 0)
                found = int(r);
        }
        if (row)
            zoneRow = *row;
        else if (found >= 0)
            zoneRow = found;
        else
            return usageError(io, "--zone takes a row from 0 to 70 or a list text of 'sabian zones'", AstrologyUsage);
    }

    EnteredValues values;
    values.Name = parser.value("name").toStdString();
    values.LonDeg = parser.value("lon-deg").toStdString();
    values.LonMin = parser.value("lon-min").toStdString();
    values.LatDeg = parser.value("lat-deg").toStdString();
    values.LatMin = parser.value("lat-min").toStdString();
    values.MonthIndex = *month - 1;
    values.Day = *day;
    values.Year = *year;
    if (byPlace)
        return runAstrologyAtPlace(parser, values, {*year, *month, *day, *hour, *minute}, io);
    if (const auto failure = Input_Validation(values))
        return refused(io, failure->Message);

    const ZoneOffset zone = *Zone_Calculation(zoneRow);
    const BirthData birth = Capture_Birth_Data(values, *hour, *minute, zone, !parser.isSet("west"),
                                               parser.isSet("south"), parser.isSet("dst"));
    const AstrologyReading reading = Assemble_Reading(
        birth, zone, parser.isSet("precise") ? PositionEngine::Precise : PositionEngine::MeanOrbit,
        chartRequest(parser));
    if (parser.isSet("output"))
        return writeOutput(
            parser,
            astrologyReadingDocument(
                {birth, std::string(), std::string(TimeZoneTable[std::size_t(zoneRow)].ListText), zone, reading},
                todaysReadingDate()),
            io);
    if (parser.isSet("json")) {
        io.out << readingJson(reading);
    } else {
        io.out << "Sabian Symbols Astrology reading for " << printableText(birth.Name) << "\n"
               << "Born " << dateText.toStdString() << " " << timeText.toStdString() << " local time, "
               << TimeZoneTable[std::size_t(zoneRow)].ListText << (birth.IsDST ? ", daylight saving time" : "") << "\n"
               << readingText(reading);
    }
    return ExitReading;
}

int runNumerology(const QStringList& arguments, const Streams& io) {
    QCommandLineParser parser;
    addCommonOptions(parser);
    addOutputOption(parser);
    int status = ExitUsage;
    if (!parse(parser, arguments, io, NumerologyUsage, status))
        return status;
    if (wantsHelp(parser, io, NumerologyUsage,
                  "The letters of the text count 1 to 9 each; their sum, brought into 1 to 360, names the symbol.\n"
                  "The words are joined by one space.\n"))
        return ExitReading;
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return usageError(io, "the text is missing", NumerologyUsage);
    if (const auto problem = outputProblem(parser))
        return usageError(io, *problem, NumerologyUsage);
    NumerologyRunningSum sum;
    if (words == QStringList{"-"}) {
        if (const auto failure = addStreamToSum(io.in, sum))
            return readFailed(io, *failure);
    } else {
        sum.add(words.join(' ').toStdString());
    }
    if (!sum.hasCountedLetter())
        return refused(io, "Please Enter Your Problem or Name !");
    const SymbolNumber n = sum.symbol();
    // The text read from standard input is summed as it streams by and not kept: the document names it so.
    if (parser.isSet("output"))
        return writeOutput(parser,
                           symbolReadingDocument(SymbolReadingKind::Numerology, n, 0,
                                                 words == QStringList{"-"} ? std::string("(standard input)")
                                                                           : words.join(' ').toStdString(),
                                                 todaysReadingDate()),
                           io);
    if (parser.isSet("json"))
        io.out << symbolJson(n) << "\n";
    else
        io.out << "Sabian Symbols Numerology reading\n\n" << symbolText(n, "");
    return ExitReading;
}

int runOracle(const QStringList& arguments, const Streams& io) {
    QCommandLineParser parser;
    addCommonOptions(parser);
    addOutputOption(parser);
    parser.addOption({"seed", "Seeds the draw.", "N"});
    int status = ExitUsage;
    if (!parse(parser, arguments, io, OracleUsage, status))
        return status;
    if (wantsHelp(
            parser, io, OracleUsage,
            "One symbol drawn at random, with a picture number from 1 to 8. The same seed gives the same draw.\n"))
        return ExitReading;
    if (!parser.positionalArguments().isEmpty())
        return usageError(io, "unexpected argument '" + parser.positionalArguments().first() + "'", OracleUsage);
    if (const auto problem = outputProblem(parser))
        return usageError(io, *problem, OracleUsage);
    std::uint64_t seed = 0;
    if (parser.isSet("seed")) {
        bool ok = false;
        const QString value = parser.value("seed");
        if (isDigits(value, 1, 20))
            seed = value.toULongLong(&ok);
        if (!ok)
            return usageError(io, "--seed takes a whole number from 0 to 18446744073709551615", OracleUsage);
    } else {
        seed = std::random_device{}() ^ std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    UniformRandom random(seed);
    const OracleDrawing drawing = DrawOracleSymbol(random);
    if (parser.isSet("output"))
        return writeOutput(parser,
                           symbolReadingDocument(SymbolReadingKind::Oracle, drawing.symbol, drawing.picture,
                                                 std::string(), todaysReadingDate()),
                           io);
    if (parser.isSet("json")) {
        io.out << symbolJson(drawing.symbol, ", \"picture\": " + std::to_string(drawing.picture)) << "\n";
    } else {
        io.out << "Sabian Symbols Oracle reading (picture " << drawing.picture << ")\n\n"
               << symbolText(drawing.symbol, "");
    }
    return ExitReading;
}

int runSymbol(const QStringList& arguments, const Streams& io) {
    // A negative number would otherwise be read as an unknown option.
    for (const QString& argument : arguments)
        if (argument.size() > 1 && argument[0] == '-' && argument[1].isDigit())
            return usageError(io, "the symbol number must lie from 1 to 360", SymbolUsage);
    QCommandLineParser parser;
    addCommonOptions(parser);
    int status = ExitUsage;
    if (!parse(parser, arguments, io, SymbolUsage, status))
        return status;
    if (wantsHelp(parser, io, SymbolUsage, "One symbol of the catalogue by its number.\n"))
        return ExitReading;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return usageError(io, "give exactly one symbol number", SymbolUsage);
    const auto n = numberIn(positional.first(), FirstSymbol, LastSymbol);
    if (!n)
        return usageError(io, "the symbol number must lie from 1 to 360", SymbolUsage);
    if (parser.isSet("json"))
        io.out << symbolJson(SymbolNumber(*n)) << "\n";
    else
        io.out << symbolText(SymbolNumber(*n), "");
    return ExitReading;
}

int runZones(const QStringList& arguments, const Streams& io) {
    QCommandLineParser parser;
    addCommonOptions(parser);
    int status = ExitUsage;
    if (!parse(parser, arguments, io, ZonesUsage, status))
        return status;
    if (wantsHelp(parser, io, ZonesUsage,
                  "The time zones of --zone: row, list text, and the correction added to local time.\n"))
        return ExitReading;
    if (!parser.positionalArguments().isEmpty())
        return usageError(io, "unexpected argument '" + parser.positionalArguments().first() + "'", ZonesUsage);
    const bool json = parser.isSet("json");
    if (json)
        io.out << "{\"zones\": [";
    else
        io.out << "Row List text                                      Added to local time\n";
    for (std::size_t r = 0; r < TimeZoneTable.size(); ++r) {
        const TimeZoneRow& row = TimeZoneTable[r];
        if (json) {
            io.out << (r ? ", " : "") << "{\"row\": " << r << ", \"text\": " << jsonString(row.ListText)
                   << ", \"hours\": " << row.Offset.Hours << ", \"minutes\": " << row.Offset.Minutes << "}";
        } else {
            char line[128];
            std::snprintf(line, sizeof line, "%2zu  %-45.*s  %+03d:%02d\n", r, int(row.ListText.size()),
                          row.ListText.data(), int(row.Offset.Hours), std::abs(int(row.Offset.Minutes)));
            io.out << line;
        }
    }
    if (json)
        io.out << "]}\n";
    return ExitReading;
}

void printHelp(std::ostream& out) {
    out << "sabian: Sabian symbol readings without a window.\n\nUsage:\n"
        << "  " << AstrologyUsage << "\n"
        << "  " << NumerologyUsage << "\n"
        << "  " << OracleUsage << "\n"
        << "  " << SymbolUsage << "\n"
        << "  " << ZonesUsage << "\n"
        << "  sabian places QUERY [--json]   (the birthplaces the atlas knows by that name)\n"
        << "  " << PeopleUsage << "   (the people whose births are saved in the program)\n"
        << "  " << ImportUsage << "\n"
        << "  " << ExportUsage << "\n"
        << "  sabian --help | --version\n\n"
        << "'sabian COMMAND --help' explains a command. Exit status: 0 reading, 1 standard input or output\n"
        << "or the --output file failed, 2 input refused (the message on standard error), 64 usage error.\n";
}

// `sabian people`, `sabian import FILE` and `sabian export [FILE]`.
int runPeopleCommand(const QString& command, const QStringList& arguments, const Streams& io) {
    const char* usage = command == "people" ? PeopleUsage : command == "import" ? ImportUsage : ExportUsage;
    QCommandLineParser parser;
    addCommonOptions(parser);
    int status = ExitUsage;
    if (!parse(parser, arguments, io, usage, status))
        return status;
    if (wantsHelp(parser, io, usage,
                  command == "people"
                      ? "The people whose birth data is saved in the program, the most recently saved first:\n"
                        "name, date and time, place, coordinates (tab-separated).\n"
                  : command == "import"
                      ? "Adds the births of an AAF file to those saved in the program, all in one go; lines\n"
                        "that cannot be read are skipped and listed with the reason.\n"
                      : "Writes every birth saved in the program as AAF records.\n"))
        return ExitReading;
    const QStringList files = parser.positionalArguments();
    if (command == "people") {
        if (!files.isEmpty())
            return usageError(io, "unexpected argument '" + files.first() + "'", usage);
        return listPeople(parser.isSet("json"), io.out, io.err);
    }
    if (parser.isSet("json"))
        return usageError(io, "--json does not go with " + command, usage);
    if (command == "import") {
        if (files.size() != 1)
            return usageError(io, "give exactly one file", usage);
        return importPeople(files.first(), io.out, io.err);
    }
    if (files.size() > 1)
        return usageError(io, "give at most one file", usage);
    return exportPeople(files.value(0), io.out, io.err);
}

int runPlaces(const QStringList& arguments, const Streams& io) {
    QCommandLineParser parser;
    addCommonOptions(parser);
    int status = ExitUsage;
    if (!parse(parser, arguments, io, PlacesUsage, status))
        return status;
    if (wantsHelp(parser, io, PlacesUsage, PlacesHelp))
        return ExitReading;
    // The words of an unquoted query arrive one by one: `sabian places New York, NY`.
    const std::string query = parser.positionalArguments().join(' ').trimmed().toStdString();
    if (query.empty())
        return usageError(io, "the query is missing", PlacesUsage);
    return printPlaces(query, parser.isSet("json"), io.out, io.err);
}

}  // namespace

int runSabian(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
    const Streams io{in, out, err};
    const char* const overall =
        "sabian astrology|numerology|oracle|symbol|zones|places|people|import|export ... (sabian --help for more)";
    if (arguments.isEmpty())
        return usageError(io, "a command is missing", overall);
    const QString command = arguments.first();
    const QStringList rest = arguments.mid(1);
    // --help and --version stand alone; --json beside them changes nothing, as after a command's --help.
    QStringList alone = arguments;
    alone.removeOne("--json");
    const QString first = alone.value(0);
    const bool help = first == "--help" || first == "-h" || first == "help";
    if ((help || first == "--version") && alone.size() > 1)
        return usageError(io, "unexpected argument '" + alone[1] + "'", overall);
    if (help) {
        printHelp(out);
        return ExitReading;
    }
    if (first == "--version") {
        out << "sabian " << QUILLON_VERSION << "\n";
        return ExitReading;
    }
    if (command == "astrology")
        return runAstrology(rest, io);
    if (command == "numerology")
        return runNumerology(rest, io);
    if (command == "oracle")
        return runOracle(rest, io);
    if (command == "symbol")
        return runSymbol(rest, io);
    if (command == "zones")
        return runZones(rest, io);
    if (command == "places")
        return runPlaces(rest, io);
    if (command == "people" || command == "import" || command == "export")
        return runPeopleCommand(command, rest, io);
    return usageError(io, "unknown command '" + command + "'", overall);
}
