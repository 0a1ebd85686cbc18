#pragma once
// What every `sabian` command shares: its streams, the command-line parsing with its usage errors, --help,
// --json and --output, the checks of numbers typed as options, the birth options, and the table entry by which
// the dispatcher (SabianCommands.cpp) finds a command.
#include "astrology/logic/InputValidation.h"
#include "common/ClockHistory.h"
#include "printout/ReadingDocument.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// One command of `sabian`: each is defined in its own file (AstrologyCommand.cpp, ...) and listed once in
// SabianCommands.cpp.
struct SabianCommand {
    const char* Name;      // "astrology", as typed after sabian
    const char* HelpLine;  // its line in 'sabian --help'
    // Runs the command on its own arguments (without its name); returns the exit status (SabianCommands.h).
    int (*Run)(const QStringList& arguments, const Streams& io);
};

// Says "sabian: PROBLEM. Usage: USAGE" on standard error (final full stops of the problem dropped); ExitUsage.
int usageError(const Streams& io, QString problem, const char* usage);
// Says that standard input could not be read and why; ExitFailure.
int readFailed(const Streams& io, const std::string& reason);
// Says a window's refusal message on standard error; ExitRefused.
int refused(const Streams& io, const std::string& message);

// The way an option was written, for messages: -h, --json.
QString optionAsTyped(const QString& name);

// The options every command shares: -h/--help and --json.
void addCommonOptions(QCommandLineParser& parser);
// The option of the readings that can go to a file: --output FILE.
void addOutputOption(QCommandLineParser& parser);
// A usage error in --output, if any: it excludes --json and names a .pdf or a .txt file.
std::optional<QString> outputProblem(const QCommandLineParser& parser);
// Writes the reading to the --output file; a file that cannot be written is reported in one line.
int writeOutput(const QCommandLineParser& parser, const ReadingDocument& document, const Streams& io);

// Parses `arguments` (the command's own, without its name); on a problem reports the usage error, sets
// `status` and returns false. An option given twice is such a problem.
bool parse(QCommandLineParser& parser, const QStringList& arguments, const Streams& io, const char* usage, int& status);
// With --help: prints the usage and the details (if any) and returns true.
bool wantsHelp(const QCommandLineParser& parser, const Streams& io, const char* usage, const char* details);

// `text` is `fewest` to `most` decimal digits.
bool isDigits(QStringView text, qsizetype fewest, qsizetype most);
// The fields of `text` between `separator`s when there are as many as `widths` gives, each of its number of
// digits (fewest, most); otherwise nothing.
std::optional<QList<QStringView>> digitFields(QStringView text, QChar separator,
                                              std::initializer_list<std::pair<int, int>> widths);
// A whole number in `text` from `lowest` to `highest` (decimal digits only).
std::optional<int> numberIn(QStringView text, int lowest, int highest);

// The birth options: --name, --date, --time, --zone, --dst, --lon-deg, --lon-min, --east, --west, --lat-deg,
// --lat-min, --north, --south; the coordinates and the zone can be left to a place (`byPlace`).
void addBirthOptions(QCommandLineParser& parser);
// A usage error of the birth options as given, if any: one missing (zone, daylight saving and coordinates
// aside when `byPlace`) or two hemispheres of one coordinate.
std::optional<QString> birthOptionsProblem(const QCommandLineParser& parser, bool byPlace);

// The birth the options give, as the birth-data window's boxes and lists would hold it.
struct BirthOptions {
    EnteredValues Values;  // name and coordinates as typed, the date
    LocalDateTime Local;   // the local date and time of birth (seconds 0)
    int ZoneRow = 0;       // the row of --zone, or the default row
    QString DateText;      // --date and --time as typed
    QString TimeText;
};
// Reads the birth options into `birth`; a date, time or zone outside what the window's lists offer is a usage
// error, returned (a date the calendar lacks, such as 30 February, is left to the window's own check).
std::optional<QString> readBirthOptions(const QCommandLineParser& parser, BirthOptions& birth);
