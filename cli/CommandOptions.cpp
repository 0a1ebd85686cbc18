/*
 * Holds the steps commands share around their own work: declaring options, parsing them, showing
 * help, checking values, and reporting failures with a matching exit status. The option checks
 * hand back an optional text, where nothing means no problem, and the caller passes a text on to
 * usageError. The number checks build on one another: digitFields and numberIn rest on isDigits,
 * and readBirthOptions on both. For a typed birth the order is addBirthOptions, parse,
 * birthOptionsProblem, then readBirthOptions, which takes the required options as present.
 */
#include "cli/CommandOptions.h"

#include "astrology/logic/TimeZoneTable.h"
#include "cli/PrintableText.h"
#include "cli/ReadingFile.h"
#include "cli/SabianCommands.h"

#include <algorithm>
#include <ostream>

int usageError(const Streams& io, QString problem, const char* usage) {
    // The sentence below adds its own full stop before "Usage:", so a parser message that already
    // ends in one would otherwise show two.
    while (problem.endsWith('.'))
        problem.chop(1);
    io.err << "sabian: " << printableText(problem.toStdString()) << ". Usage: " << usage << "\n";
    return ExitUsage;
}

int readFailed(const Streams& io, const std::string& reason) {
    io.err << "sabian: standard input could not be read: " << printableText(reason) << "\n";
    return ExitFailure;
}

int refused(const Streams& io, const std::string& message) {
    io.err << message << "\n";
    return ExitRefused;
}

QString optionAsTyped(const QString& name) {
    return (name.size() == 1 ? "-" : "--") + name;
}

void addCommonOptions(QCommandLineParser& parser) {
    // With this mode -json is read as --json; Qt's default would take it as the bundled short
    // options j, s, o and n.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption({{"h", "help"}, "Shows this help."});
    parser.addOption({"json", "Prints one JSON object."});
}

void addOutputOption(QCommandLineParser& parser) {
    parser.addOption({"output", "Writes the reading to a PDF or text file.", "FILE"});
}

std::optional<QString> outputProblem(const QCommandLineParser& parser) {
    if (!parser.isSet("output"))
        return std::nullopt;
    // Looked at before the file name, so --json with --output x.doc is reported as the clash and
    // not as a wrong ending.
    if (parser.isSet("json"))
        return QStringLiteral("--json and --output exclude each other");
    if (!isReadingFileName(parser.value("output")))
        return QStringLiteral("--output takes a file ending in .pdf or .txt");
    return std::nullopt;
}

int writeOutput(const QCommandLineParser& parser, const ReadingDocument& document, const Streams& io) {
    return writeReadingFileOrSay(document, parser.value("output"), io.err) ? ExitReading : ExitFailure;
}

bool parse(QCommandLineParser& parser, const QStringList& arguments, const Streams& io, const char* usage,
           int& status) {
    // QCommandLineParser takes the first entry for the program's name and skips it; without
    // "sabian" in front, the command's first option would be lost.
    if (!parser.parse(QStringList{"sabian"} + arguments)) {
        status = usageError(io, parser.errorText(), usage);
        return false;
    }
    // The parser keeps the last of repeated values; a script that gives an option twice has a mistake in it.
    const QStringList given = parser.optionNames();
    // optionNames holds a name once for each time it was typed, so finding it again further on
    // means a repeat. The first repeated name is the one reported.
    for (qsizetype i = 0; i < given.size(); ++i)
        if (given.indexOf(given[i], i + 1) >= 0) {
            status = usageError(io, optionAsTyped(given[i]) + " is given more than once", usage);
            return false;
        }
    return true;
}

bool wantsHelp(const QCommandLineParser& parser, const Streams& io, const char* usage, const char* details) {
    // Callers should ask this before they check for required options, so that --help works on its
    // own.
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

bool isDigits(QStringView text, qsizetype fewest, qsizetype most) {
    if (text.size() < fewest || text.size() > most)
        return false;
    // Compares with '0' to '9' because QChar::isDigit also accepts the digits of other scripts.
    // Signs, spaces and points fail here too.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The fields returned are views into `text`, so the caller must keep that text alive and unchanged
// while it uses them.
std::optional<QList<QStringView>> digitFields(QStringView text, QChar separator,
                                              std::initializer_list<std::pair<int, int>> widths) {
    const QList<QStringView> fields = text.split(separator);
    // split keeps empty parts, so "1990--1" has three fields and fails on its empty middle one.
    // Equal counts also keep `width` from running past the end of `widths`.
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

std::optional<int> numberIn(QStringView text, int lowest, int highest) {
    // Nine digits reach at most 999999999, which fits an int, so toInt cannot overflow. Leading
    // zeros are allowed: "007" is 7.
    if (!isDigits(text, 1, 9))
        return std::nullopt;
    const int value = text.toInt();
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

void addBirthOptions(QCommandLineParser& parser) {
    // The third text, the value's name, is what makes an option take a value; the flags below have
    // none and are only set or unset.
    for (const char* name : {"name", "date", "time", "zone", "lon-deg", "lon-min", "lat-deg", "lat-min"})
        parser.addOption({QString::fromLatin1(name), QString::fromLatin1(name), "value"});
    for (const char* flag : {"dst", "east", "west", "north", "south"})
        parser.addOption({QString::fromLatin1(flag), QString::fromLatin1(flag)});
}

std::optional<QString> birthOptionsProblem(const QCommandLineParser& parser, bool byPlace) {
    // The zone is in neither list, because readBirthOptions falls back on the default row when
    // --zone is absent.
    const QStringList required = byPlace
                                     ? QStringList{"name", "date", "time"}
                                     : QStringList{"name", "date", "time", "lon-deg", "lon-min", "lat-deg", "lat-min"};
    for (const QString& name : required)
        if (!parser.isSet(name))
            return "--" + name + " is missing";
    if (parser.isSet("east") && parser.isSet("west"))
        return QStringLiteral("--east and --west exclude each other");
    if (parser.isSet("north") && parser.isSet("south"))
        return QStringLiteral("--north and --south exclude each other");
    return std::nullopt;
}

std::optional<QString> readBirthOptions(const QCommandLineParser& parser, BirthOptions& birth) {
    // The lists of the window offer nothing outside these ranges.
    birth.DateText = parser.value("date");
    // The fields point into birth.DateText, so that member is set first and must not change until
    // the numbers are read. The month and day may have one digit: 1990-5-3 passes, 90-05-03 does
    // not.
    const auto date = digitFields(birth.DateText, u'-', {{4, 4}, {1, 2}, {1, 2}});
    if (!date)
        return QStringLiteral("--date must be YYYY-MM-DD");
    const auto year = numberIn(date->at(0), 1900, 2050);
    const auto month = numberIn(date->at(1), 1, 12);
    const auto day = numberIn(date->at(2), 1, 31);
    if (!year)
        return QStringLiteral("the year must lie from 1900 to 2050");
    if (!month)
        return QStringLiteral("the month must lie from 1 to 12");
    if (!day)
        return QStringLiteral("the day must lie from 1 to 31");
    birth.TimeText = parser.value("time");
    // The hour may have one digit but the minutes need two: 9:05 passes and 9:5 is refused.
    const auto time = digitFields(birth.TimeText, u':', {{1, 2}, {2, 2}});
    if (!time)
        return QStringLiteral("--time must be HH:MM");
    const auto hour = numberIn(time->at(0), 0, 23);
    const auto minute = numberIn(time->at(1), 0, 59);
    if (!hour)
        return QStringLiteral("the hour must lie from 0 to 23");
    if (!minute)
        return QStringLiteral("the minute must lie from 0 to 59");

    birth.ZoneRow = DefaultZoneRow;
    if (parser.isSet("zone")) {
        const QString zone = parser.value("zone");
        const auto row = numberIn(zone, 0, int(TimeZoneTable.size()) - 1);
        int found = -1;
        // The search runs to the end of the table, so if two rows had the same text the later one
        // would be taken.
        for (std::size_t r = 0; r < TimeZoneTable.size(); ++r) {
            const QString text = QString::fromUtf8(TimeZoneTable[r].ListText.data(),
                                                   qsizetype(TimeZoneTable[r].ListText.size()));
            if (text.compare(zone, Qt::CaseInsensitive) == 0)
                found = int(r);
        }
        // A row number in range goes before a list text. A number past the last row gives no row
        // and is refused unless it equals a list text.
        if (row)
            birth.ZoneRow = *row;
        else if (found >= 0)
            birth.ZoneRow = found;
        else
            return QStringLiteral("--zone takes a row from 0 to 70 or a list text of 'sabian zones'");
    }

    // The coordinates are passed on as typed, with no check here; commandBirth hands them to
    // Input_Validation.
    EnteredValues& values = birth.Values;
    values.Name = parser.value("name").toStdString();
    values.LonDeg = parser.value("lon-deg").toStdString();
    values.LonMin = parser.value("lon-min").toStdString();
    values.LatDeg = parser.value("lat-deg").toStdString();
    values.LatMin = parser.value("lat-min").toStdString();
    // MonthIndex counts from 0 while Local keeps the calendar month: May is 4 here and 5 there.
    values.MonthIndex = *month - 1;
    values.Day = *day;
    values.Year = *year;
    birth.Local = {*year, *month, *day, *hour, *minute};
    return std::nullopt;
}
