// `sabian progressions`: a birth's secondary progressed chart (a day for a year) for a date, read as the
// astrology reading is.
#include "cli/CommandBirth.h"
#include "cli/CommandOptions.h"
#include "cli/PrintableText.h"
#include "cli/ReadingFile.h"
#include "cli/ReadingOutput.h"
#include "cli/SabianCommands.h"
#include "common/CivilDays.h"
#include "timeline/EventText.h"
#include "timeline/Progressions.h"
#include "timeline/Timeline.h"

#include <cmath>
#include <ostream>
#include <string>

namespace {

const char* const ProgressionsUsage =
    "sabian progressions (--name TEXT --date YYYY-MM-DD --time HH:MM [--zone ROW|\"LIST TEXT\"] [--dst] --lon-deg "
    "TEXT --lon-min TEXT [--east|--west] --lat-deg TEXT --lat-min TEXT [--north|--south] | --person NAME) "
    "--on YYYY-MM-DD [--angles naibod|solar-arc] [--precise] "
    "[--full-chart [--node true|mean]] [--json | --output FILE.pdf|FILE.txt]";
// The date limit and the defaults told here are applied in optionsProblem and runProgressions, so
// a change to one needs the other.
const char* const ProgressionsHelp =
    "The secondary progressed chart of a birth, a day after the birth for each year of life (the tropical\n"
    "year, 365.24219 days), for 00:00 of a date on the birthplace's clock, read as 'sabian astrology' reads\n"
    "a birth: each body with the symbols of its degree and the two that follow.\n"
    "\n"
    "  --name, --date, --time, --zone, --dst, --lon-deg, --lon-min, --east, --west, --lat-deg, --lat-min,\n"
    "  --north, --south       the birth, as 'sabian astrology' takes it\n"
    "  --person NAME          the birth saved in the program under NAME instead\n"
    "  --on YYYY-MM-DD        the date progressed to, from the birth's date to 2150-12-31\n"
    "  --angles naibod|solar-arc  the progressed Midheaven by Naibod's rate in right ascension (the default)\n"
    "                         or by the progressed Sun's arc; the Ascendant from it at the birth's latitude\n"
    "  --precise              the precise engine's positions for the seven bodies instead of the mean orbits\n"
    "  --full-chart           adds Uranus, Neptune, Pluto, the North Node and the progressed angles\n"
    "  --node true|mean       the North Node of --full-chart: the true node (the default) or the mean node\n"
    "  --json                 print one JSON object: the reading's, with target_utc, progressed_utc and\n"
    "                         angles_method\n"
    "  --output FILE          write the chart to FILE: a PDF (FILE.pdf) or plain text (FILE.txt)\n";

// The Julian day of 1970-01-01 00:00 UT. Julian days begin at noon, hence the half; with
// SecondsPerDay it converts between clock seconds and Julian days in both directions.
constexpr double UnixEpochJulianDay = 2440587.5;
constexpr double SecondsPerDay = 86400.0;

// Options given a value name take the next argument as their value, the flags take none. The names
// here must match those that optionsProblem and runProgressions look up.
void addProgressionsOptions(QCommandLineParser& parser) {
    addCommonOptions(parser);
    addOutputOption(parser);
    addBirthOptions(parser);
    for (const char* name : {"on", "angles", "node", "person"})
        parser.addOption({QString::fromLatin1(name), QString::fromLatin1(name), "value"});
    for (const char* flag : {"precise", "full-chart"})
        parser.addOption({QString::fromLatin1(flag), QString::fromLatin1(flag)});
}

// Returns the first problem found, or nothing when the options can be used. `on` is filled with
// midnight of the date and may be relied on only when nothing is returned. Whether the date
// precedes the birth is not tested here, since the birth has not been read yet.
std::optional<QString> optionsProblem(const QCommandLineParser& parser, CivilDateTime& on) {
    if (!parser.positionalArguments().isEmpty())
        return "unexpected argument '" + parser.positionalArguments().first() + "'";
    if (!parser.isSet("person") && !hasBirthOptions(parser))
        return QStringLiteral("progressions need a birth (the birth options or --person)");
    if (!parser.isSet("on"))
        return QStringLiteral("--on is missing");
    const auto date = digitFields(parser.value("on"), '-', {{4, 4}, {2, 2}, {2, 2}});
    bool real = false;
    if (date) {
        on = {(*date)[0].toInt(), (*date)[1].toInt(), (*date)[2].toInt(), 0, 0, 0};
        // The date is turned into a day count and back, which yields a real calendar date. 30
        // February therefore cannot come back with the same month and day, and is refused without
        // a table of month lengths or leap years.
        const CivilDate check = DateAfter1970(DaysSince1970(on.Year, on.Month, on.Day));
        real = on.Month >= 1 && on.Month <= 12 && on.Day >= 1 && check.Month == on.Month && check.Day == on.Day;
    }
    if (!real)
        return "--on must be a date YYYY-MM-DD, not '" + parser.value("on") + "'";
    if (on.Year > 2150)
        return QStringLiteral("--on must be a date up to 2150-12-31");
    if (parser.isSet("angles") && parser.value("angles") != "naibod" && parser.value("angles") != "solar-arc")
        return QStringLiteral("--angles takes naibod or solar-arc");
    if (parser.isSet("node")) {
        if (!parser.isSet("full-chart"))
            return QStringLiteral("--node needs --full-chart");
        if (parser.value("node") != "true" && parser.value("node") != "mean")
            return QStringLiteral("--node takes true or mean");
    }
    return outputProblem(parser);
}

// Brings a longitude in degrees, negative or beyond a full circle, into one turn and looks up its
// symbols: 370.25 becomes 10.25 and degree 10, and -10 becomes 350, because fmod keeps the sign.
// The cap at 359 is for a tiny negative value, which rounds to exactly 360.0 when 360 is added and
// would otherwise give degree 360.
BodyReading pointReading(ReadingBody body, double longitude) {
    longitude = std::fmod(longitude, 360.0);
    if (longitude < 0.0)
        longitude += 360.0;
    const int degree = std::min(359, int(std::floor(longitude)));
    return {body, longitude, degree, Symbol_Numbers(degree)};
}

// Runs in a fixed order: options, birth, the two moments (the target date and the progressed
// moment), the reading, then one form of output. A failed step returns its exit status before
// anything is calculated from it; `status` is passed to parse and commandBirth for that purpose.
int runProgressions(const QStringList& arguments, const Streams& io) {
    QCommandLineParser parser;
    addProgressionsOptions(parser);
    int status = ExitUsage;
    if (!parse(parser, arguments, io, ProgressionsUsage, status))
        return status;
    // Help is answered before the options are checked, so it can be asked for without a birth or
    // --on.
    if (wantsHelp(parser, io, ProgressionsUsage, ProgressionsHelp))
        return ExitReading;
    CivilDateTime on;
    if (const auto problem = optionsProblem(parser, on))
        return usageError(io, *problem, ProgressionsUsage);
    std::optional<CommandBirth> birth = commandBirth(parser, io, ProgressionsUsage, status);
    if (!birth)
        return status;

    // 00:00 of the date on the birthplace's clock (for a midnight the clocks skipped, as the window reads it).
    const std::int64_t targetSeconds = birth->Clock.birthInstant(SecondsSince1970(on));
    const double target = UnixEpochJulianDay + double(targetSeconds) / SecondsPerDay;
    // The target is midnight, so for the birth's own date it lies before the birth: 0.75 day
    // before one at 18:00. The day of tolerance lets that date through.
    if (target < birth->JulianDayUT - 1.0)
        return usageError(io, "--on " + parser.value("on") + " is before the birth", ProgressionsUsage);
    // An option that was not given has an empty value, which matches neither comparison, so the
    // true node and Naibod's rate are the defaults.
    const NodeKind node = parser.value("node") == "mean" ? NodeKind::Mean : NodeKind::True;
    const AngleMethod method = parser.value("angles") == "solar-arc" ? AngleMethod::SolarArc : AngleMethod::Naibod;
    // A day stands for a tropical year: a target 10957.2657 days after the birth, 30 years, gives
    // a moment 30 days after it.
    const double progressed = progressedJulianDay(birth->JulianDayUT, target);
    // The limit applies to the progressed moment, not to the target. For a birth on 1899-12-01,
    // twenty years lead only to 21 December 1899, while forty lead into January 1900.
    if (progressed < TimelineFirstJulianDay)
        return usageError(
            io, "--on " + parser.value("on") + " progresses to before 1900-01-01, which the engine does not serve",
            ProgressionsUsage);
    const TimelineBirth points = birthPoints(birth->JulianDayUT, birth->Latitude, birth->Longitude, node);

    const PositionEngine engine = parser.isSet("precise") ? PositionEngine::Precise : PositionEngine::MeanOrbit;
    // Rounded to the nearest second, since a Julian day held in a double can fall slightly short
    // of a whole second and truncation would lose it. The result is negative before 1970.
    const std::int64_t progressedSeconds = std::llround((progressed - UnixEpochJulianDay) * SecondsPerDay);
    AstrologyReading reading;
    // The reading's own time is the progressed moment, so its "universal time" is not that of the
    // birth or of --on. The target is added separately by each output below.
    const CivilDateTime ut = universalDateTimeOf(progressed);
    reading.UtYear = ut.Year;
    reading.UtMonth = ut.Month;
    reading.UtDay = ut.Day;
    reading.UtHour = ut.Hour;
    reading.UtMinute = ut.Minute;
    reading.UtSecond = ut.Second;
    reading.Engine = engine;
    // The index doubles as the ReadingBody value, so the first enumerators must keep the order of
    // reading.Bodies. The precise branch passes the birth points and the target, while the
    // mean-orbit branch passes the progressed moment already worked out.
    for (std::size_t i = 0; i < reading.Bodies.size(); ++i) {
        const ReadingBody body = ReadingBody(i);
        reading.Bodies[i] = pointReading(body, engine == PositionEngine::Precise
                                                   ? progressedLongitude(points, body, target, method, node)
                                                   : pointLongitude(body, engine, node, progressedSeconds));
    }
    if (parser.isSet("full-chart")) {
        FullChart chart;
        chart.Node = node;
        // Counts on from Uranus, so the enumerators after it must follow the order of
        // chart.Bodies. These bodies use progressedLongitude with or without --precise.
        for (std::size_t i = 0; i < chart.Bodies.size(); ++i) {
            const ReadingBody body = ReadingBody(std::size_t(ReadingBody::Uranus) + i);
            chart.Bodies[i] = pointReading(body, progressedLongitude(points, body, target, method, node));
        }
        const ProgressedAngles angles = progressedAngles(points, target, method);
        // Only two angles are calculated; the other two lie opposite. The sum may pass 360, which
        // pointReading wraps: an Ascendant at 250 puts the Descendant at 430, read as 70.
        chart.Angles = {pointReading(ReadingBody::Ascendant, angles.Ascendant.Longitude),
                        pointReading(ReadingBody::Midheaven, angles.Midheaven.Longitude),
                        pointReading(ReadingBody::Descendant, angles.Ascendant.Longitude + 180.0),
                        pointReading(ReadingBody::ImumCoeli, angles.Midheaven.Longitude + 180.0)};
        reading.Chart = chart;
    }

    const std::string methodName(AngleMethodNames[std::size_t(method)]);
    if (parser.isSet("output")) {
        // Works on a copy of the birth's record whose reading is replaced by the progressed one,
        // so the document keeps the birth's details but shows the progressed positions.
        AstrologyRecord record = birth->Record;
        record.Reading = reading;
        ReadingDocument document = astrologyReadingDocument(record, todaysReadingDate());
        document.Kind = "Progressed Chart";
        // The new facts go in second place, which requires the document to hold at least one fact
        // already.
        document.Facts.insert(
            document.Facts.begin() + 1,
            {{"Progressed to", parser.value("on").toStdString() + ", 00:00 on the birthplace's clock"},
             {"Angles", method == AngleMethod::Naibod ? "Naibod's rate" : "solar arc"}});
        return writeOutput(parser, document, io);
    }
    if (parser.isSet("json")) {
        std::string json = readingJson(reading);
        // Inserted just after the opening brace of the finished object. The added text ends in a
        // comma, so readingJson must return an object that starts with "{" and has at least one
        // member.
        json.insert(1, "\"target_utc\": \"" + utcText(target) + "\", \"progressed_utc\": \"" + utcText(progressed)
                           + "\", \"angles_method\": \"" + methodName + "\", ");
        io.out << json;
        return ExitReading;
    }
    // The name is typed text and is escaped for the terminal; the --on value has already passed
    // the digit and date checks, so it is printed as given.
    io.out << "Progressed chart of " << printableText(birth->Record.Birth.Name) << " for "
           << parser.value("on").toStdString() << " (00:00 on the birthplace's clock, " << utcText(target)
           << "), angles by " << methodName << "\nProgressed moment: " << utcText(progressed) << "\n"
           << readingText(reading);
    return ExitReading;
}

}  // namespace

// A const object at namespace scope is private to its file by default. This declaration before the
// definition gives it external linkage, so other files can refer to the command.
extern const SabianCommand ProgressionsCommand;
const SabianCommand ProgressionsCommand = {"progressions", ProgressionsUsage, runProgressions};
