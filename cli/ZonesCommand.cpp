// `sabian zones`: the rows of the time-zone list that --zone takes.
#include "astrology/logic/TimeZoneTable.h"
#include "cli/CommandOptions.h"
#include "cli/ReadingOutput.h"
#include "cli/SabianCommands.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace {

const char* const ZonesUsage = "sabian zones [--json]";

// Prints TimeZoneTable in one pass, as a JSON object or as aligned text, once the options are
// parsed and help is dealt with.
int runZones(const QStringList& arguments, const Streams& io) {
    QCommandLineParser parser;
    addCommonOptions(parser);
    int status = ExitUsage;
    if (!parse(parser, arguments, io, ZonesUsage, status))
        return status;
    if (wantsHelp(parser, io, ZonesUsage,
                  "The time zones of --zone: row, list text, and the correction added to local time.\n"))
        return ExitReading;
    // The command takes options only, so the first stray word is reported by name.
    if (!parser.positionalArguments().isEmpty())
        return usageError(io, "unexpected argument '" + parser.positionalArguments().first() + "'", ZonesUsage);
    const bool json = parser.isSet("json");
    if (json)
        io.out << "{\"zones\": [";
    else
        io.out << "Row List text                                      Added to local time\n";
    // The row number is the table index, counted from 0, in both forms of the list.
    for (std::size_t r = 0; r < TimeZoneTable.size(); ++r) {
        const TimeZoneRow& row = TimeZoneTable[r];
        if (json) {
            // The comma goes before each row but the first, which leaves none after the last row.
            io.out << (r ? ", " : "") << "{\"row\": " << r << ", \"text\": " << jsonString(row.ListText)
                   << ", \"hours\": " << row.Offset.Hours << ", \"minutes\": " << row.Offset.Minutes << "}";
        } else {
            char line[128];
            // The precision passes the text's length, so it needs no terminating zero; shorter
            // texts are padded to 45. The width 3 of the hours includes the sign, and abs keeps a
            // second minus out of the minutes: -3 and -30 print as "-03:30".
            std::snprintf(line, sizeof line, "%2zu  %-45.*s  %+03d:%02d\n", r, int(row.ListText.size()),
                          row.ListText.data(), int(row.Offset.Hours), std::abs(int(row.Offset.Minutes)));
            io.out << line;
        }
    }
    // Closes the array and object opened before the loop; the text table needs no ending.
    if (json)
        io.out << "]}\n";
    return ExitReading;
}

}  // namespace

// Gives the const object external linkage, which the command table needs.
extern const SabianCommand ZonesCommand;
const SabianCommand ZonesCommand = {"zones", ZonesUsage, runZones};
