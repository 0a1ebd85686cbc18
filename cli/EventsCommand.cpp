// `sabian events`: the New and Full Moons, eclipses, ingresses, and for a birth the transits to it and its
// progressions, of a range of universal time, as text, JSON, a calendar file or a printable list.
#include "cli/CommandBirth.h"
#include "cli/CommandOptions.h"
#include "cli/PrintableText.h"
#include "cli/ReadingFile.h"
#include "cli/ReadingOutput.h"
#include "cli/SabianCommands.h"
#include "common/CivilDays.h"
#include "platform/WholeFile.h"
#include "printout/EventsDocument.h"
#include "timeline/CalendarFile.h"
#include "timeline/EventText.h"
#include "timeline/Timeline.h"

#include <QDateTime>

#include <array>
#include <ostream>
#include <string>

namespace {

// Serves usage errors, --help and, through EventsCommand, the command's line in the general help.
// An option added in addEventsOptions has to be written here and in EventsHelp by hand.
const char* const EventsUsage =
    "sabian events --from DATE[THH:MM] --to DATE[THH:MM] [--kind K,...] [--body B,...] [--node true|mean] "
    "[--angles naibod|solar-arc] [--name TEXT --date YYYY-MM-DD --time HH:MM [--zone ROW|\"LIST TEXT\"] [--dst] "
    "--lon-deg TEXT --lon-min TEXT [--east|--west] --lat-deg TEXT --lat-min TEXT [--north|--south] | --person NAME] "
    "[--json | --ics FILE | --output FILE.pdf|FILE.txt]";
const char* const EventsHelp =
    "The moments at which the sky (or a birth's progressed chart) reaches a place whose Sabian symbol is read,\n"
    "in time order, from the precise engine: each with its point, its degree and its three symbols.\n"
    "\n"
    "  --from DATE[THH:MM]    the first moment, universal time (YYYY-MM-DD or YYYY-MM-DDTHH:MM), from 1900-01-01\n"
    "  --to DATE[THH:MM]      the end, universal time, up to 2100-12-31; a date alone reaches the end of that day\n"
    "  --kind K,...           new_moon, full_moon, solar_eclipse, lunar_eclipse, ingress, transit, progression;\n"
    "                         default every kind (transit and progression only with a birth)\n"
    "  --body B,...           the points of ingresses, transits and progressions: Sun, Moon, Mercury, Venus, Mars,\n"
    "                         Jupiter, Saturn, Uranus, Neptune, Pluto, \"North Node\"; for progressions also\n"
    "                         Ascendant and Midheaven; default every one\n"
    "  --node true|mean       the North Node: the true node (the default) or the mean node\n"
    "  --angles naibod|solar-arc  how progressed angles move: Naibod's rate (the default) or the solar arc\n"
    "  --name, --date, --time, --zone, --dst, --lon-deg, --lon-min, --east, --west, --lat-deg, --lat-min,\n"
    "  --north, --south       the birth, as 'sabian astrology' takes it; its times then show on its clock\n"
    "  --person NAME          the birth saved in the program under NAME instead\n"
    "  --json                 print {\"events\": [...]}\n"
    "  --ics FILE             write the events to FILE as an iCalendar file, one event each, for any calendar\n"
    "                         program; importing a newer file updates the events an older one brought\n"
    "  --output FILE          write the list to FILE: a PDF (FILE.pdf) or plain text (FILE.txt)\n";

// The parser has no notion of a required option or of options that exclude each other; readRequest
// and commandBirth check those after parsing.
void addEventsOptions(QCommandLineParser& parser) {
    addCommonOptions(parser);
    addOutputOption(parser);
    addBirthOptions(parser);
    for (const char* name : {"from", "to", "kind", "body", "node", "angles", "person", "ics"})
        parser.addOption({QString::fromLatin1(name), QString::fromLatin1(name), "value"});
}

// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM" as a Julian Day of universal time; a date alone is its 00:00, or with
// `endOfDay` the 00:00 after it. Nothing for text of another form or a date the calendar lacks.
std::optional<double> momentOf(const QString& text, bool endOfDay) {
    // split gives at least one part even for empty text, so parts[0] exists. Only a capital T
    // separates; a small one stays in the date and fails the digit check.
    const QStringList parts = text.split('T');
    if (parts.size() > 2)
        return std::nullopt;
    // Stricter than the birth's --date: month and day need two digits here, so 2024-5-3 is
    // refused.
    const auto date = digitFields(parts[0], '-', {{4, 4}, {2, 2}, {2, 2}});
    if (!date)
        return std::nullopt;
    CivilDateTime moment;
    moment.Year = (*date)[0].toInt();
    moment.Month = (*date)[1].toInt();
    moment.Day = (*date)[2].toInt();
    // Keeps the month in range before the day count below is made from it. Too high a day is left
    // to the check that follows.
    if (moment.Month < 1 || moment.Month > 12 || moment.Day < 1)
        return std::nullopt;
    // Turns the date into a day count and back: 30 February 1990 returns as 2 March, so the month
    // differs and the date is refused. The year need not be compared, since a day of at most 99
    // cannot roll round to the same month.
    const CivilDate check = DateAfter1970(DaysSince1970(moment.Year, moment.Month, moment.Day));
    if (check.Month != moment.Month || check.Day != moment.Day)
        return std::nullopt;
    if (parts.size() == 2) {
        const auto time = digitFields(parts[1], ':', {{2, 2}, {2, 2}});
        if (!time)
            return std::nullopt;
        moment.Hour = (*time)[0].toInt();
        moment.Minute = (*time)[1].toInt();
        // 24:00 is refused; the end of a day is written as the date alone in --to, or as 00:00 of
        // the next day.
        if (moment.Hour > 23 || moment.Minute > 59)
            return std::nullopt;
    }
    const double day = julianDayOfUT(moment);
    // One Julian Day is 24 hours, so --to 2024-01-31 becomes 00:00 of 1 February and takes in the
    // whole of the 31st. A moment typed with its time is kept as it is.
    return parts.size() == 1 && endOfDay ? day + 1.0 : day;
}

std::optional<ReadingBody> bodyNamed(const QString& name) {
    // The enum's value is also the index into ReadingPointNames, so the two must keep the same
    // order. Midheaven is the last point tried; one added after it would not be found by name.
    for (std::size_t i = 0; i <= std::size_t(ReadingBody::Midheaven); ++i)
        if (name.compare(QString::fromLatin1(ReadingPointNames[i].data(), qsizetype(ReadingPointNames[i].size())),
                         Qt::CaseInsensitive)
            == 0)
            return ReadingBody(i);
    return std::nullopt;
}

// Built from the table of names, so the error message lists a newly added kind without a change
// here.
QString kindList() {
    QStringList names;
    for (const std::string_view name : EventKindNames)
        names << QString::fromLatin1(name.data(), qsizetype(name.size()));
    return names.join(", ");
}

// The request of the options, or the usage error in them (the birth aside).
std::optional<QString> readRequest(const QCommandLineParser& parser, bool withBirth, TimelineRequest& request) {
    // Catches lists typed with a space: in --body Sun, Moon the shell passes Moon as a separate
    // word, which would otherwise be dropped without a sign.
    if (!parser.positionalArguments().isEmpty())
        return "unexpected argument '" + parser.positionalArguments().first() + "'";
    for (const char* name : {"from", "to"})
        if (!parser.isSet(name))
            return QStringLiteral("--%1 is missing").arg(QLatin1String(name));
    const std::optional<double> from = momentOf(parser.value("from"), false);
    if (!from)
        return "--from must be a date YYYY-MM-DD or a date and time YYYY-MM-DDTHH:MM, not '" + parser.value("from")
               + "'";
    const std::optional<double> to = momentOf(parser.value("to"), true);
    if (!to)
        return "--to must be a date YYYY-MM-DD or a date and time YYYY-MM-DDTHH:MM, not '" + parser.value("to") + "'";
    // Equal moments pass. The same date in both options is no empty range, because --to has
    // already been moved to the end of its day.
    if (*from > *to)
        return "--from " + parser.value("from") + " is after --to " + parser.value("to");
    // The end is compared after its day has been added: --to 2100-12-31 arrives here as 00:00 of 1
    // January 2101.
    if (*from < TimelineFirstJulianDay || *to > TimelineLastJulianDay)
        return QStringLiteral("the range must lie within 1900-01-01 to 2100-12-31 (universal time)");
    request.FromJulianDayUT = *from;
    request.ToJulianDayUT = *to;

    if (parser.isSet("kind")) {
        for (const QString& given : parser.value("kind").split(',')) {
            const QString name = given.trimmed();
            bool known = false;
            // Kinds must match in exact lower case, unlike the bodies below. A kind named twice
            // only sets its flag again.
            for (std::size_t k = 0; k < EventKindNames.size(); ++k)
                if (name == QLatin1String(EventKindNames[k].data(), qsizetype(EventKindNames[k].size()))) {
                    request.Kinds[k] = true;
                    known = true;
                }
            if (!known)
                return "unknown kind '" + name + "' (the kinds: " + kindList() + ")";
        }
        // A kind asked for by name that cannot be found without a birth is an error; the default
        // below simply leaves both of them out.
        for (const EventKind kind : {EventKind::Transit, EventKind::Progression})
            if (request.Kinds[std::size_t(kind)] && !withBirth)
                return "--kind " + QString::fromLatin1(EventKindNames[std::size_t(kind)].data())
                       + " needs a birth (the birth options or --person)";
    } else {
        // With a birth every kind is switched on; without one, all but transits and progressions.
        for (std::size_t k = 0; k < EventKindNames.size(); ++k)
            request.Kinds[k] = withBirth
                               || (EventKind(k) != EventKind::Transit && EventKind(k) != EventKind::Progression);
    }
    // Without --body the list is left as it is, which the help describes as every point. Names are
    // trimmed, so a quoted "Sun, Moon" works.
    if (parser.isSet("body"))
        for (const QString& given : parser.value("body").split(',')) {
            const std::optional<ReadingBody> body = bodyNamed(given.trimmed());
            if (!body)
                return "unknown body '" + given.trimmed()
                       + "' (the bodies: Sun to Pluto, North Node, and for progressions Ascendant and Midheaven)";
            request.Bodies.push_back(*body);
        }
    if (parser.isSet("node")) {
        // Both words are checked first because the choice below takes whatever is not "mean" as
        // the true node.
        if (parser.value("node") != "true" && parser.value("node") != "mean")
            return QStringLiteral("--node takes true or mean");
        request.Node = parser.value("node") == "mean" ? NodeKind::Mean : NodeKind::True;
    }
    if (parser.isSet("angles")) {
        if (parser.value("angles") != "naibod" && parser.value("angles") != "solar-arc")
            return QStringLiteral("--angles takes naibod or solar-arc");
        request.Angles = parser.value("angles") == "solar-arc" ? AngleMethod::SolarArc : AngleMethod::Naibod;
    }
    // These two checks and the one in outputProblem together make --ics, --json and --output
    // exclude one another, so runEvents may test them in any order.
    if (parser.isSet("ics")) {
        if (parser.isSet("json"))
            return QStringLiteral("--ics and --json exclude each other");
        if (parser.isSet("output"))
            return QStringLiteral("--ics and --output exclude each other");
    }
    return outputProblem(parser);
}

// The three symbols of each degree as JSON, made once: a year of events reads each degree many times over, and
// escaping the texts each time costs more than finding the events.
const std::string& cachedSymbolsJson(const SymbolTriple& symbols) {
    // The slot is chosen by the Karmic symbol alone, which holds only while that symbol settles
    // the other two. The cache is static, so the reference returned stays good for the whole run.
    static std::array<std::string, CatalogueSlots> cache;
    std::string& json = cache[std::size_t(symbols.Karmic)];
    // An empty text marks a slot not filled yet; symbolsJson runs once for each degree that turns
    // up.
    if (json.empty())
        json = symbolsJson(symbols);
    return json;
}

// Keys such as local_time, body, natal_point and direction appear only when there is something to
// give, so a reader of the JSON must allow for their absence. `clock` may be null, which leaves
// out local_time.
std::string eventJson(const TimelineEvent& event, const BirthClock* clock) {
    std::string out = "{\"kind\": " + jsonString(EventKindNames[std::size_t(event.Kind)]) + ", \"moment_utc\": \""
                      + utcText(event.JulianDayUT) + "\"";
    if (clock)
        out += ", \"local_time\": \"" + eventLocalTime(*clock, event.JulianDayUT) + "\"";
    if (event.Body)
        out += ", \"body\": " + jsonString(pointName(*event.Body));
    if (event.NatalPoint)
        out += ", \"natal_point\": " + jsonString(pointName(*event.NatalPoint));
    if (event.Motion)
        out += ", \"direction\": " + jsonString(DirectionNames[std::size_t(*event.Motion)]);
    // The Eclipse and syzygy fields are read for the two eclipse kinds only. The syzygy is written
    // beside the event's own moment, as the two are kept apart.
    if (event.Kind == EventKind::SolarEclipse || event.Kind == EventKind::LunarEclipse)
        out += ", \"type\": " + jsonString(EclipseTypeNames[std::size_t(event.Eclipse)]) + ", \"syzygy_utc\": \""
               + utcText(event.SyzygyJulianDayUT) + "\"";
    out += ", \"longitude\": " + jsonNumber(event.Longitude) + ", \"degree\": " + std::to_string(event.Degree)
           + ", \"symbols\": " + cachedSymbolsJson(event.Symbols) + "}";
    return out;
}

int writeCalendar(const QString& path, const std::vector<TimelineEvent>& events, const Streams& io) {
    std::vector<CalendarEntry> entries;
    entries.reserve(events.size());
    for (const TimelineEvent& event : events)
        entries.push_back(calendarEntry(event, eventDescription(event)));
    // The time is read once and split up. Separate readings for date and time could fall on either
    // side of midnight and give a stamp a day off.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const CivilDateTime stamp{now.date().year(), now.date().month(),  now.date().day(),
                              now.time().hour(), now.time().minute(), now.time().second()};
    const std::string file = calendarFile(entries, stamp);
    // The whole calendar is built in memory before the file is touched. The view points into
    // `file`, which lives until the function returns.
    const QString failure = writeWholeFile(path, QByteArrayView(file.data(), qsizetype(file.size())));
    // writeWholeFile answers with the reason for a failure, so an empty text means the file was
    // written.
    if (!failure.isEmpty()) {
        io.err << "sabian: " << printableText(path.toStdString())
               << " could not be written: " << printableText(failure.toStdString()) << "\n";
        return ExitFailure;
    }
    return ExitReading;
}

// Shows the end as the request holds it: --to 2024-01-31 appears as the midnight that begins 1
// February.
std::string periodText(const TimelineRequest& request) {
    return utcText(request.FromJulianDayUT) + " to " + utcText(request.ToJulianDayUT);
}

int runEvents(const QStringList& arguments, const Streams& io) {
    QCommandLineParser parser;
    addEventsOptions(parser);
    int status = ExitUsage;
    if (!parse(parser, arguments, io, EventsUsage, status))
        return status;
    // Help comes after parsing but before any check of content, so it works without --from and
    // --to, while an unknown option is still reported first.
    if (wantsHelp(parser, io, EventsUsage, EventsHelp))
        return ExitReading;
    // Settled before the birth is read, because readRequest needs it to judge the kinds. Mistakes
    // in the range or the lists are thus told before a saved birth is looked up.
    const bool withBirth = parser.isSet("person") || hasBirthOptions(parser);
    TimelineRequest request;
    if (const auto problem = readRequest(parser, withBirth, request))
        return usageError(io, *problem, EventsUsage);
    std::optional<CommandBirth> birth;
    if (withBirth) {
        birth = commandBirth(parser, io, EventsUsage, status);
        if (!birth)
            return status;
        // Has to follow readRequest, since request.Node comes from --node, and to precede
        // timelineRequestError, which judges the request as a whole.
        request.Birth = birthPoints(birth->JulianDayUT, birth->Latitude, birth->Longitude, request.Node);
    }
    if (const auto problem = timelineRequestError(request))
        return usageError(io, QString::fromStdString(*problem), EventsUsage);

    const std::vector<TimelineEvent> events = timelineEvents(request);
    // Points into `birth`, which stays in place until this function returns. Null stands for no
    // birth, and the times are then given as universal time.
    const BirthClock* clock = birth ? &birth->Clock : nullptr;
    // The calendar gets the events without the clock, so the birthplace's local times are not
    // passed to it.
    if (parser.isSet("ics"))
        return writeCalendar(parser.value("ics"), events, io);
    if (parser.isSet("output")) {
        std::vector<DocumentFact> facts;
        if (birth)
            facts.push_back({"Name", birth->Record.Birth.Name});
        facts.push_back({"Period", periodText(request)});
        facts.push_back({"Times", birth ? "on the birthplace's clock (" + birth->Record.ZoneName + ")"
                                        : std::string("universal time (UTC)")});
        // The document's input takes the events and the clock by pointer; both are locals that
        // outlast this call.
        const ReadingDocument document = eventsReadingDocument(
            {birth ? "Timeline" : "Sky Calendar", facts, &events, clock}, todaysReadingDate());
        return writeOutput(parser, document, io);
    }
    if (parser.isSet("json")) {
        std::string out = "{\"events\": [";
        // Room for about 2 KB an event, as each carries three symbol texts; it spares repeated
        // copying as the text grows. A longer text still fits, since the string grows when needed.
        out.reserve(events.size() * 2048);
        for (std::size_t i = 0; i < events.size(); ++i) {
            // The comma goes before each event but the first, so none trails after the last, which
            // JSON forbids. With no events the result is {"events": []} on one line.
            out += i ? ",\n" : "\n";
            out += eventJson(events[i], clock);
        }
        out += events.empty() ? "]}\n" : "\n]}\n";
        io.out << out;
        return ExitReading;
    }
    // The plain list has a line for each event. A range without events prints nothing and still
    // ends with ExitReading.
    std::string out;
    for (const TimelineEvent& event : events)
        out += eventTimeText(event.JulianDayUT, clock) + "  " + eventSummary(event) + "\n";
    io.out << out;
    return ExitReading;
}

}  // namespace

// A const at namespace scope is private to its source file by default; this extern declaration
// makes it visible to SabianCommands.cpp, which lists the commands.
extern const SabianCommand EventsCommand;
const SabianCommand EventsCommand = {"events", EventsUsage, runEvents};
