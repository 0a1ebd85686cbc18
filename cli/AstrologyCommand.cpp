// `sabian astrology`: the astrology reading of a birth given by its options, by a place of the atlas, or by
// the name of a birth saved in the program.
#include "astrology/logic/AstrologyReading.h"
#include "astrology/logic/PlaceCoordinates.h"
#include "astrology/logic/PlaceZone.h"
#include "atlas/PlaceAtlas.h"
#include "cli/CommandOptions.h"
#include "cli/PeopleCommands.h"
#include "cli/PlaceOutput.h"
#include "cli/PlacesCommand.h"
#include "cli/PrintableText.h"
#include "cli/ReadingFile.h"
#include "cli/ReadingOutput.h"
#include "cli/SabianCommands.h"
#include "cli/WheelFile.h"
#include "zonehistory/BuiltInClockHistory.h"

#include <cstdio>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace {

// Handed to parse, to each usageError and to the command's entry at the end, so one text serves
// them all.
const char* const AstrologyUsage =
    "sabian astrology --name TEXT --date YYYY-MM-DD --time HH:MM [--zone ROW|\"LIST TEXT\"] [--dst] "
    "--lon-deg TEXT --lon-min TEXT [--east|--west] --lat-deg TEXT --lat-min TEXT [--north|--south] [--precise] "
    "[--full-chart [--node true|mean] [--houses SYSTEM]] [--json|--output FILE.pdf|FILE.txt|FILE.svg|FILE.png "
    "[--size N]]   (or --place QUERY [--place-index N] instead of zone, daylight saving and coordinates; or --person "
    "NAME alone, with --precise, --full-chart, --node, --houses and --json or --output, for a birth saved in the "
    "program)";
// Ranges, defaults and names stand here as plain text. The wheel's limits, for one, are taken from
// smallestWheelFilePixels and largestWheelFilePixels when --size is checked, so a change there has
// to be repeated here by hand.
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
    "  --houses SYSTEM        the house system of --full-chart, whose twelve cusps get their symbols as the\n"
    "                         angles do: placidus (the default), koch, regiomontanus, campanus, equal,\n"
    "                         whole-sign or porphyry. Beyond the polar circles Placidus and Koch have no\n"
    "                         cusps, and Porphyry's are given with a note saying so\n"
    "  --place QUERY          the birthplace from the atlas instead of zone, daylight saving and coordinates:\n"
    "                         \"City\", \"City, Country\" or \"City, Region, Country\", with its clock at the\n"
    "                         birth date and time (summer time, war time, local mean time); of several\n"
    "                         matches the first is taken and a notice on standard error says how many\n"
    "                         others there are (see 'sabian places')\n"
    "  --place-index N        take the Nth match instead (from 1, in the order 'sabian places' lists them)\n"
    "  --person NAME          the birth saved in the program under NAME (letter case aside; the most recently\n"
    "                         saved of several), as its window reads it; only --precise, --full-chart, --node,\n"
    "                         --houses and --json or --output (with --size) go with it\n"
    "  --json                 print one JSON object\n"
    "  --output FILE          write the reading to FILE as the result window saves it: a PDF (FILE.pdf) or\n"
    "                         plain text (FILE.txt); or the chart wheel as a picture: FILE.svg or FILE.png.\n"
    "                         An existing file is replaced only once the new one is whole\n"
    "  --size N               the wheel's width and height in pixels, 100..10000 (default 1200); only with\n"
    "                         --output FILE.svg or FILE.png\n";

// Parsing.

void addAstrologyOptions(QCommandLineParser& parser) {
    addCommonOptions(parser);
    addOutputOption(parser);
    addBirthOptions(parser);
    // The third text is the value's name, and giving one is what makes Qt expect a value after the
    // option; the two flags below go without it. An option added here is refused beside --person
    // until personProblem's list names it.
    for (const char* name : {"place", "place-index", "node", "person", "houses", "size"})
        parser.addOption({QString::fromLatin1(name), QString::fromLatin1(name), "value"});
    for (const char* flag : {"precise", "full-chart"})
        parser.addOption({QString::fromLatin1(flag), QString::fromLatin1(flag)});
}

PositionEngine engineOf(const QCommandLineParser& parser) {
    return parser.isSet("precise") ? PositionEngine::Precise : PositionEngine::MeanOrbit;
}

// What --full-chart and --node ask for (checked by optionsProblem).
ChartRequest chartRequest(const QCommandLineParser& parser) {
    ChartRequest request;
    request.FullChart = parser.isSet("full-chart");
    // Whatever is not "mean" gives the true node, an absent --node included; a misspelt word does
    // not get this far, because optionsProblem refuses it first.
    request.Node = parser.value("node") == "mean" ? NodeKind::Mean : NodeKind::True;
    // A key that names no house system falls back to the default here. One typed by the user has
    // already been refused by optionsProblem, which asks the same function.
    request.Houses = houseSystemFromKey(parser.value("houses").toStdString()).value_or(DefaultHouseSystem);
    return request;
}

// The size of --output's wheel in pixels (checked by optionsProblem; 0 without --size: the default).
int wheelSize(const QCommandLineParser& parser) {
    // The same numberIn test has passed in astrologyOutputProblem, so a given --size comes through
    // as its own number and not as the fallback 0.
    return parser.isSet("size")
               ? numberIn(parser.value("size"), smallestWheelFilePixels(), largestWheelFilePixels()).value_or(0)
               : 0;
}

// Checking: the usage errors, in the order they are told.

// Of --output and --size: the reading's files, or the wheel as a picture with its size.
std::optional<QString> astrologyOutputProblem(const QCommandLineParser& parser) {
    // False without --output as well, so that --size alone is refused just as --size with a PDF
    // is.
    const bool wheel = parser.isSet("output") && isWheelFileName(parser.value("output"));
    if (parser.isSet("size")) {
        if (!wheel)
            return QStringLiteral("--size needs --output FILE.svg or FILE.png");
        if (!numberIn(parser.value("size"), smallestWheelFilePixels(), largestWheelFilePixels()))
            return QStringLiteral("--size takes a whole number of pixels from %1 to %2")
                .arg(smallestWheelFilePixels())
                .arg(largestWheelFilePixels());
    }
    // A picture is settled here and does not reach outputProblem below, so its clash with --json
    // has to be tested on the spot.
    if (wheel) {
        if (parser.isSet("json"))
            return QStringLiteral("--json and --output exclude each other");
        return std::nullopt;
    }
    // Tested before outputProblem, so that a wrong ending is answered with all four endings, those
    // of the pictures included.
    if (parser.isSet("output") && !isReadingFileName(parser.value("output")))
        return QStringLiteral("--output takes a file ending in .pdf, .txt, .svg or .png");
    return outputProblem(parser);
}

// Of what every kind of reading shares: no argument beside the options, --node, --houses, --output, --size.
std::optional<QString> optionsProblem(const QCommandLineParser& parser) {
    if (!parser.positionalArguments().isEmpty())
        return "unexpected argument '" + parser.positionalArguments().first() + "'";
    if (parser.isSet("node")) {
        // The missing --full-chart is told before a wrong value: `--node foo` alone is answered
        // with "--node needs --full-chart".
        if (!parser.isSet("full-chart"))
            return QStringLiteral("--node needs --full-chart");
        if (parser.value("node") != "true" && parser.value("node") != "mean")
            return QStringLiteral("--node takes true or mean");
    }
    if (parser.isSet("houses")) {
        if (!parser.isSet("full-chart"))
            return QStringLiteral("--houses needs --full-chart");
        // Accepts exactly the keys that chartRequest can turn into a house system later. The
        // message lists them by hand, so a new system has to be added to it and to the help text.
        if (!houseSystemFromKey(parser.value("houses").toStdString()))
            return QStringLiteral(
                "--houses takes placidus, koch, regiomontanus, campanus, equal, whole-sign or porphyry");
    }
    return astrologyOutputProblem(parser);
}

// A saved birth brings everything but the engine, how much of the chart to read and where it goes.
std::optional<QString> personProblem(const QCommandLineParser& parser) {
    // A list of what is allowed, not of what is forbidden: an option that it does not name is
    // refused, --place among them. optionNames gives the options found on the command line in
    // their order, so with `--person Ann --dst --zone 5` the complaint is about --dst.
    const QStringList goWithPerson = {"person", "precise", "full-chart", "node", "houses", "json", "output", "size"};
    for (const QString& name : parser.optionNames())
        if (!goWithPerson.contains(name))
            return "--person and " + optionAsTyped(name) + " exclude each other";
    return std::nullopt;
}

// A place from the atlas brings its own zone, summer time and coordinates.
std::optional<QString> placeProblem(const QCommandLineParser& parser) {
    // Runs for readings without --place too; for these only the test of --place-index and
    // birthOptionsProblem at the end matter.
    const bool byPlace = parser.isSet("place");
    if (parser.isSet("place-index")) {
        if (!byPlace)
            return QStringLiteral("--place-index needs --place");
        // The number of matches is not known before the search, so this only asks for a whole
        // number that fits an int; runAstrologyAtPlace refuses one beyond the last match.
        if (!numberIn(parser.value("place-index"), 1, 999999999))
            return QStringLiteral("--place-index must be a whole number from 1");
    }
    if (byPlace) {
        // Goes by the order of this list, not by the order typed, and names the first clash only.
        for (const QString name :
             {"zone", "dst", "lon-deg", "lon-min", "lat-deg", "lat-min", "east", "west", "north", "south"})
            if (parser.isSet(name))
                return "--place and --" + name + " exclude each other";
    }
    // `byPlace` goes along because zone and coordinates then come from the atlas and not from the
    // options.
    return birthOptionsProblem(parser, byPlace);
}

// Output: the reading to the --output file as the result window saves it, as one JSON object (the reading's,
// with `jsonHead` put first where it gives one) or as text (after the lines of `textHead`).
int giveReading(const QCommandLineParser& parser, const AstrologyRecord& record,
                const std::function<std::string()>& jsonHead, const std::function<std::string()>& textHead,
                const Streams& io) {
    // The heads are passed as functions so that just the one for the chosen form is built: a file
    // needs neither, JSON runs only jsonHead and text only textHead.
    if (parser.isSet("output"))
        return writeReadingFileOrSay(astrologyReadingDocument(record, todaysReadingDate()), parser.value("output"),
                                     io.err, wheelSize(parser))
                   ? ExitReading
                   : ExitFailure;
    if (parser.isSet("json")) {
        std::string json = readingJson(record.Reading);
        // The head goes in right behind the opening brace: {"a": 1} with the head "place": {}
        // becomes {"place": {}, "a": 1}. So jsonHead must give whole members without braces around
        // them or a comma at the end, and readingJson must begin with the brace of an object that
        // has members.
        if (const std::string head = jsonHead(); !head.empty())
            json.insert(1, head + ", ");
        io.out << json;
        return ExitReading;
    }
    io.out << textHead() << readingText(record.Reading);
    return ExitReading;
}

// The readings.

int runPersonReading(const QCommandLineParser& parser, const Streams& io) {
    // Only gathers the options. personReading gets both streams and gives the exit status, so this
    // path does not go through giveReading, and a change to the output there does not reach it
    // from here.
    PersonReadingRequest request;
    request.Name = parser.value("person");
    request.Engine = engineOf(parser);
    request.Chart = chartRequest(parser);
    request.Json = parser.isSet("json");
    request.OutputFile = parser.value("output");
    request.WheelSize = wheelSize(parser);
    return personReading(request, io.out, io.err);
}

// The reading at a place of the atlas: the first match of the query, its coordinates to the minute, and its
// clock at the local date and time to the minute. A time the clocks skipped or showed twice is read with the
// clock before the change, as the birth-data window does.
int runAstrologyAtPlace(const QCommandLineParser& parser, BirthOptions given, const Streams& io) {
    // `given` is this function's own copy. The place's coordinates are written into its Values
    // further down, so that Input_Validation and captureBirthData read them just as they read
    // typed ones, while the caller's options stay as they were.
    EnteredValues& values = given.Values;
    const LocalDateTime& local = given.Local;
    const std::string query = parser.value("place").toStdString();
    // Every match, not the first hundred `sabian places` lists: the notice and --place-index count them all.
    const AtlasSearch search = builtInAtlas().search(query, std::numeric_limits<std::size_t>::max());
    // Refers into `search`, as do `place` and the functions given to giveReading, so `search` has
    // to live until the reading is written.
    const std::vector<AtlasPlace>& places = search.Places;
    if (places.empty())
        return refused(io, noPlaceMessage(search, query));
    // Counts from 1, as --place-index does; without that option the first match is taken.
    std::size_t index = 1;
    if (parser.isSet("place-index")) {
        // placeProblem has already accepted the number, so the fallback 1 is not what a given
        // --place-index ends up as. With three matches, 3 passes the test below and 4 is refused
        // with the count.
        index = std::size_t(numberIn(parser.value("place-index"), 1, 999999999).value_or(1));
        if (index > places.size())
            return refused(io, "No place number " + std::to_string(index) + " for " + printableText(query) + ": "
                                   + std::to_string(places.size())
                                   + (places.size() == 1 ? " place matches" : " places match"));
    }
    const AtlasPlace& place = places[index - 1];
    const std::optional<BirthplaceClock> clock = birthplaceClock(BuiltInClockHistory(), place.Zone, place.Longitude,
                                                                 local);
    // Has to come before every use of `clock`, which is empty when no clock can be told for the
    // place's zone.
    if (!clock)
        return refused(io, "No clock history for the time zone " + place.Zone + " of " + place.Name);

    // 179 and 89 are the highest whole degrees that the options allow. The hemisphere is kept
    // apart from the digits: Negative goes to captureBirthData below, where it means West for the
    // longitude and South for the latitude.
    const DegreesMinutes longitude = toDegreesMinutes(place.Longitude, 179);
    const DegreesMinutes latitude = toDegreesMinutes(place.Latitude, 89);
    values.LonDeg = std::to_string(longitude.Degrees);
    values.LonMin = std::to_string(longitude.Minutes);
    values.LatDeg = std::to_string(latitude.Degrees);
    values.LatMin = std::to_string(latitude.Minutes);
    // Waits until the coordinates are filled in, because it checks the whole set of values, name
    // and place together.
    if (const auto failure = Input_Validation(values))
        return refused(io, failure->Message);

    // Goes to standard error, so that the reading on standard output, JSON above all, stays free
    // of it. Someone who gave --place-index has chosen already and gets no notice. Two matches
    // give "1 other place matches", three give "2 other places match".
    if (!parser.isSet("place-index") && places.size() > 1) {
        // Never a silent pick among several: say which was taken and that there are others.
        const std::size_t others = places.size() - 1;
        io.err << "sabian: took " << printableText(placeNameAsMatched(place)) << "; " << others
               << (others == 1 ? " other place matches" : " other places match") << " (see 'sabian places "
               << printableText(query) << "'; --place-index N takes another)\n";
    }

    const ClockPeriod& used = clockUsed(clock->Clock);
    // Made from the offset that the place's clock had at that moment, with no row of the zone list
    // involved.
    const ZoneOffset zone = zoneCorrection(used.UtcOffsetSeconds);
    // The last argument is the daylight saving tick, which --dst fills in runAstrologyByZone. It
    // is false here because the offset in use already includes summer time; a true would count it
    // twice.
    const BirthData birth = captureBirthData(values, local.Hour, local.Minute, zone, !longitude.Negative,
                                             latitude.Negative, false);
    // A named object, declared before `request`, so that it outlives the request whose Clock is
    // built from it.
    const BuiltInClockHistory history;
    // chartRequest knows only the options, so the birthplace's clock is added here; the reading by
    // zone row goes without this step.
    ChartRequest request = chartRequest(parser);
    request.Clock = BirthClock(history, place.Zone, place.Longitude, used.UtcOffsetSeconds);
    const AstrologyReading reading = assembleReading(birth, zone, engineOf(parser), request);
    // Empty parts are left out with their comma: Springfield, Illinois and United States give
    // "Springfield, Illinois, United States", and with no region "Springfield, United States".
    std::string names = place.Name;
    for (const std::string* part : {&place.Region, &place.Country})
        if (!part->empty())
            names += ", " + *part;
    // Both functions capture this function's variables by reference. That holds because
    // giveReading calls them before it returns; they must not be kept for later.
    return giveReading(
        parser, {birth, names, place.Zone, zone, reading},
        [&] { return "\"place\": " + placeJson(place, clock->Clock, places.size() - 1); },
        [&] {
            // Room for the 16 characters of a moment such as "1950-07-04 09:05" and the closing
            // zero; snprintf would cut a longer text, not write past the end.
            char born[32];
            std::snprintf(born, sizeof born, "%04d-%02d-%02d %02d:%02d", local.Year, local.Month, local.Day, local.Hour,
                          local.Minute);
            std::string head = "Sabian Symbols Astrology reading for " + printableText(birth.Name) + "\nBorn " + born
                               + " local time at " + placeText(place, used) + "\n";
            const ClockPlace clockPlace{place.Name, place.Zone, place.Longitude};
            // Added to the text form only, after the line with the birth, and left out when there
            // is nothing to say. The message is made printable before it is wrapped, so that the
            // line width is measured on what is really shown.
            if (const std::string message = placeClockMessage(clockPlace, local, *clock, ClockAdvice::CommandLine);
                !message.empty())
                head += wrapText(printableText(message), 76, "");
            return head;
        },
        io);
}

// The reading with the clock of a row of the zone list and the daylight saving tick.
int runAstrologyByZone(const QCommandLineParser& parser, const BirthOptions& given, const Streams& io) {
    // The same check as for a place, here on the coordinates as typed and before anything is
    // computed from them.
    if (const auto failure = Input_Validation(given.Values))
        return refused(io, failure->Message);
    // given.ZoneRow has to be a row of the zone list by now: the result is used without a test,
    // and the same row indexes TimeZoneTable below.
    const ZoneOffset zone = *Zone_Calculation(given.ZoneRow);
    // The default hemispheres follow from the flags read: without --west the longitude is East and
    // without --south the latitude is North, so --east and --north need no reading here.
    const BirthData birth = captureBirthData(given.Values, given.Local.Hour, given.Local.Minute, zone,
                                             !parser.isSet("west"), parser.isSet("south"), parser.isSet("dst"));
    const AstrologyReading reading = assembleReading(birth, zone, engineOf(parser), chartRequest(parser));
    const std::string_view zoneText = TimeZoneTable[std::size_t(given.ZoneRow)].ListText;
    // No atlas place is involved, so the record's place name stays empty, and the empty JSON head
    // leaves the object as readingJson wrote it.
    return giveReading(
        parser, {birth, std::string(), std::string(zoneText), zone, reading}, [] { return std::string(); },
        [&] {
            // Repeats date and time as the options gave them, where the reading at a place formats
            // them anew from the numbers.
            return "Sabian Symbols Astrology reading for " + printableText(birth.Name) + "\nBorn "
                   + given.DateText.toStdString() + " " + given.TimeText.toStdString() + " local time, "
                   + std::string(zoneText) + (birth.IsDST ? ", daylight saving time" : "") + "\n";
        },
        io);
}

// The steps run from the general to the particular: parsing, help, the rules that all readings
// share, then the rules of one kind of reading. Everything up to readBirthOptions that fails is a
// usage error; what goes wrong after it, such as a place that is not found, is refused by the
// reading itself.
int runAstrology(const QStringList& arguments, const Streams& io) {
    QCommandLineParser parser;
    addAstrologyOptions(parser);
    // parse takes this by reference, and its value is returned when parse fails.
    int status = ExitUsage;
    if (!parse(parser, arguments, io, AstrologyUsage, status))
        return status;
    // Comes before the checks, so that help is given even beside options that would be refused.
    if (wantsHelp(parser, io, AstrologyUsage, AstrologyHelp))
        return ExitReading;
    if (const auto problem = optionsProblem(parser))
        return usageError(io, *problem, AstrologyUsage);
    // Branches off before placeProblem and readBirthOptions, so the birth options, which --person
    // excludes, are neither checked nor read. With both --person and --place, personProblem does
    // the refusing.
    if (parser.isSet("person")) {
        if (const auto problem = personProblem(parser))
            return usageError(io, *problem, AstrologyUsage);
        return runPersonReading(parser, io);
    }
    if (const auto problem = placeProblem(parser))
        return usageError(io, *problem, AstrologyUsage);
    BirthOptions birth;
    // Fills `birth` for both kinds of reading below; with --place its coordinates are still to
    // come from the atlas.
    if (const auto problem = readBirthOptions(parser, birth))
        return usageError(io, *problem, AstrologyUsage);
    return parser.isSet("place") ? runAstrologyAtPlace(parser, birth, io) : runAstrologyByZone(parser, birth, io);
}

}  // namespace

// A const at namespace scope is visible only in its own source file unless declared extern first;
// without this line no other source could link to the command.
extern const SabianCommand AstrologyCommand;
const SabianCommand AstrologyCommand = {"astrology", AstrologyUsage, runAstrology};
