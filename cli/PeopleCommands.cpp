/*
 * Lists, imports and exports the births saved in the program's database, and prints or writes the
 * reading of one of them. Each operation opens its own store; those that look births up load the
 * complete list and work on that copy in memory, while the import passes the store on to the AAF
 * reader. Results go to one stream and complaints to another, and the returned exit status tells a
 * failed store or file from a refused request. The command-line part at the end parses the
 * arguments for three commands and calls the same functions that other callers reach through the
 * header.
 */
#include "cli/PeopleCommands.h"

#include "atlas/PlaceAtlas.h"
#include "births/BirthFiles.h"
#include "births/BirthSearch.h"
#include "births/SavedBirthClock.h"
#include "births/SqlBirthStore.h"
#include "cli/CommandOptions.h"
#include "cli/PrintableText.h"
#include "cli/ReadingFile.h"
#include "cli/ReadingOutput.h"
#include "cli/SabianCommands.h"
#include "zonehistory/BuiltInClockHistory.h"

#include <QCoreApplication>
#include <QDateTime>

#include <charconv>
#include <cstdio>
#include <ostream>
#include <sstream>

namespace {

// The births database of the program, the window's own (see SqlBirthStore::defaultPath).
SqlBirthStore programStore() {
    return SqlBirthStore(SqlBirthStore::defaultPath());
}

// Says a failure of the store; false on failure.
bool told(const StoreOutcome& outcome, std::ostream& err) {
    // The outcome is passed through, so a caller can report a failure and leave in one condition.
    // A success prints nothing.
    if (!outcome.Ok)
        err << "sabian: " << printableText(outcome.Message) << "\n";
    return outcome.Ok;
}

// Pads to at least two digits and never cuts: 7 gives "07", 123 gives "123". The 16 bytes hold any
// 32-bit int with its sign and terminator.
std::string twoDigits(int n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", n);
    return digits;
}

// Month and day are padded, the year is not: 7 March 1950 gives "1950-03-07", the year 850 gives
// "850-03-07".
std::string dateText(const SavedBirth& b) {
    return std::to_string(b.Year) + "-" + twoDigits(b.Month) + "-" + twoDigits(b.Day);
}

// Hours and minutes only; personJson writes the second as a member of its own.
std::string timeText(const SavedBirth& b) {
    return twoDigits(b.Hour) + ":" + twoDigits(b.Minute);
}

// A row outside the table falls back to DefaultZoneRow, so the index below stays in range whatever
// the database holds. personJson prints the stored row next to this text, and after a fallback the
// two differ.
std::string zoneText(const SavedBirth& b) {
    const int row = b.ZoneRow >= 0 && b.ZoneRow < int(TimeZoneTable.size()) ? b.ZoneRow : DefaultZoneRow;
    return std::string(TimeZoneTable[std::size_t(row)].ListText);
}

// Empty parts are skipped together with their comma: "Paris", "" and "France" give "Paris,
// France", and three empty parts give an empty text.
std::string placeText(const SavedBirth& b) {
    std::string text;
    for (const std::string* part : {&b.City, &b.State, &b.Country})
        if (!part->empty())
            text += (text.empty() ? "" : ", ") + *part;
    return text;
}

// Puts the hemisphere's letter between degrees and minutes and pads only the minutes: 40 degrees 5
// minutes north, 3 degrees 42 minutes west gives "40n05 3w42".
std::string coordinatesText(const SavedBirth& b) {
    return std::to_string(b.LatDeg) + (b.IsSouth ? "s" : "n") + twoDigits(b.LatMin) + " " + std::to_string(b.LonDeg)
           + (b.IsEast ? "e" : "w") + twoDigits(b.LonMin);
}

// Formats in UTC, so the text does not depend on the computer's time zone: 0 gives
// "1970-01-01T00:00:00Z". Milliseconds are dropped.
std::string savedAtText(const SavedBirth& b) {
    return QDateTime::fromMSecsSinceEpoch(b.SavedAtMs, Qt::UTC).toString(Qt::ISODate).toStdString();
}

// The shortest digits that read back as the same number, locale-free: 36.72016, not 36.720159999999999.
std::string shortestNumber(double value) {
    char digits[64];
    // to_chars writes no terminating zero, so the string is cut at result.ptr. The shortest form
    // of a double takes at most 24 characters, so 64 bytes cannot run out.
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

// The object is put together by hand: free text must pass through jsonString, which supplies the
// quotes, while numbers and the date and time texts go in directly. The outer latitude and
// longitude are degrees, minutes and a hemisphere flag; those inside "place" are signed decimals.
std::string personJson(const SavedBirth& b) {
    std::string json = "{\"id\": " + std::to_string(b.Id) + ", \"name\": " + jsonString(b.Name) + ", \"date\": \""
                       + dateText(b) + "\", \"time\": \"" + timeText(b) + "\", \"second\": " + std::to_string(b.Second)
                       + ", \"zone\": {\"row\": " + std::to_string(b.ZoneRow) + ", \"text\": " + jsonString(zoneText(b))
                       + "}, \"dst\": " + (b.IsDST ? "true" : "false") + ", \"latitude\": {\"degrees\": "
                       + std::to_string(b.LatDeg) + ", \"minutes\": " + std::to_string(b.LatMin) + ", \"south\": "
                       + (b.IsSouth ? "true" : "false") + "}, \"longitude\": {\"degrees\": " + std::to_string(b.LonDeg)
                       + ", \"minutes\": " + std::to_string(b.LonMin) + ", \"east\": " + (b.IsEast ? "true" : "false")
                       + "}, \"city\": " + jsonString(b.City) + ", \"state\": " + jsonString(b.State)
                       + ", \"country\": " + jsonString(b.Country) + ", \"place\": ";
    // The "place" key is written in either case, with null for a birth without an atlas place.
    // "zone_follows_place" sits inside the object and so appears only together with a place.
    if (b.Place)
        json += "{\"name\": " + jsonString(b.Place->Name) + ", \"region\": " + jsonString(b.Place->Region)
                + ", \"country\": " + jsonString(b.Place->Country) + ", \"country_code\": "
                + jsonString(b.Place->CountryCode) + ", \"latitude\": " + shortestNumber(b.Place->Latitude)
                + ", \"longitude\": " + shortestNumber(b.Place->Longitude) + ", \"zone\": " + jsonString(b.Place->Zone)
                + ", \"zone_follows_place\": " + (b.ZoneFollowsPlace ? "true" : "false") + "}";
    else
        json += "null";
    return json + ", \"saved_at\": \"" + savedAtText(b) + "\"}";
}

}  // namespace

// With nothing saved, the JSON form is {"people": []} and the text form prints no line; both count
// as success.
int listPeople(bool json, std::ostream& out, std::ostream& err) {
    SqlBirthStore store = programStore();
    std::vector<SavedBirth> births;
    if (!told(store.list(births), err))
        return ExitFailure;
    if (json) {
        out << "{\"people\": [";
        for (std::size_t i = 0; i < births.size(); ++i)
            out << (i ? ", " : "") << personJson(births[i]);
        out << "]}\n";
        return ExitReading;
    }
    for (const SavedBirth& b : births)
        out << printableText(b.Name) << "\t" << dateText(b) << " " << timeText(b) << "\t" << printableText(placeText(b))
            << "\t" << coordinatesText(b) << "\n";
    return ExitReading;
}

// The file is opened before the store, so a path that cannot be read ends the command without
// touching the database.
int importPeople(const QString& file, std::ostream& out, std::ostream& err) {
    AafInputFile in(file);
    if (!in.isOpen()) {
        err << "sabian: the file " << printableText(file.toStdString())
            << " could not be opened: " << printableText(in.openError().toStdString()) << "\n";
        return ExitFailure;
    }
    SqlBirthStore store = programStore();
    const BuiltInClockHistory history;
    const AafImportSummary summary = in.importInto(store, history);
    // Built before the outcome is tested, because the same summary text serves as the error
    // message on failure and as the report on success.
    const std::string text = importSummaryText(summary, file.toStdString(), AafProblems::MaxKeptProblems);
    if (!summary.Outcome.Ok) {
        err << "sabian: " << printableText(text) << "\n";
        return ExitFailure;
    }
    // One line each, control characters of hostile files made visible.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        out << printableText(line) << "\n";
    return ExitReading;
}

// An empty file name means the given stream. Births are put in order and filtered before that
// choice, so both destinations receive the same records.
int exportPeople(const QString& file, std::ostream& out, std::ostream& err) {
    SqlBirthStore store = programStore();
    std::vector<SavedBirth> births;
    if (!told(store.list(births), err))
        return ExitFailure;
    std::reverse(births.begin(), births.end());  // oldest first, as they were saved
    // A birth that cannot be a record (a hand-edited database) is left out and named, never written garbled.
    std::vector<std::string> leftOut;
    births = aafExportableBirths(births, leftOut);
    // The notices go to the error stream because out may be carrying the records themselves.
    // Leaving births out does not change the exit status.
    for (const std::string& why : leftOut)
        err << "sabian: left out " << printableText(why) << "\n";
    const BuiltInClockHistory history;
    if (file.isEmpty()) {
        out << aafFileText(births, history);
        return ExitReading;
    }
    // An empty string means the file was written; any other text is the reason it was not.
    if (const QString failure = exportAafFile(file, births, history); !failure.isEmpty()) {
        err << "sabian: the file " << printableText(file.toStdString())
            << " could not be written: " << failure.toStdString() << "\n";
        return ExitFailure;
    }
    return ExitReading;
}

// status is assigned only when nothing is returned, so a caller must not read it after a success.
// The birth is returned by value, since the list it comes from ends with this function.
std::optional<SavedBirth> savedBirthNamed(const QString& name, std::ostream& err, int& status) {
    SqlBirthStore store = programStore();
    std::vector<SavedBirth> births;
    if (!told(store.list(births), err)) {
        status = ExitFailure;
        return std::nullopt;
    }
    for (const SavedBirth& b : births)  // the most recently saved first
        if (isSameBirthName(b.Name, name.toStdString()))
            return b;
    err << "No birth data is saved under the name " << printableText(name.trimmed().toStdString()) << "\n";
    status = ExitRefused;
    return std::nullopt;
}

// Looks the birth up, computes the reading and then uses one of three outputs: the file goes
// before JSON, and JSON before plain text. An unknown name or a birth that cannot be read gives
// ExitRefused; a failing store or file gives ExitFailure.
int personReading(const PersonReadingRequest& request, std::ostream& out, std::ostream& err) {
    SqlBirthStore store = programStore();
    std::vector<SavedBirth> births;
    if (!told(store.list(births), err))
        return ExitFailure;
    const QString wanted = request.Name.trimmed();
    // Points into births, so that vector must neither change nor go out of scope while found is in
    // use, which is until the end of the function.
    const SavedBirth* found = nullptr;
    for (const SavedBirth& b : births)  // the most recently saved first
        if (isSameBirthName(b.Name, request.Name.toStdString())) {
            found = &b;
            break;
        }
    if (!found) {
        err << "No birth data is saved under the name " << printableText(wanted.toStdString()) << "\n";
        return ExitRefused;
    }
    const BuiltInClockHistory history;
    ValidationFailure failure;
    // No value means the birth was refused, and failure then carries the message that is printed.
    const std::optional<SavedBirthReading> read = savedBirthReading(*found, history, request.Engine, request.Chart,
                                                                    &failure);
    if (!read) {
        err << printableText(failure.Message) << "\n";
        return ExitRefused;
    }
    const AstrologyReading& reading = read->Reading;
    if (!request.OutputFile.isEmpty()) {
        // As the result window saves it: the place as the boxes hold it, the zone as chosen or followed.
        QStringList placeNames;
        // Each part is trimmed before it is tested, so one holding only spaces is dropped too;
        // placeText above drops only parts that are truly empty.
        for (const std::string* part : {&found->City, &found->State, &found->Country})
            if (const QString name = QString::fromStdString(*part).trimmed(); !name.isEmpty())
                placeNames << name;
        // FromPlace must imply that the birth has a Place, since Place is dereferenced here and
        // again in the text output without a further test.
        const std::string zoneName = read->Clock.FromPlace ? found->Place->Zone : zoneText(*found);
        const ReadingDocument document = astrologyReadingDocument(
            {read->Birth, placeNames.join(QStringLiteral(", ")).toStdString(), zoneName, read->Clock.Zone, reading},
            todaysReadingDate());
        return writeReadingFileOrSay(document, request.OutputFile, err, request.WheelSize) ? ExitReading : ExitFailure;
    }
    if (request.Json) {
        std::string text = readingJson(reading);
        // Position 1 is just behind the opening brace, which makes "person" the first member. The
        // inserted piece ends in a comma, so it depends on readingJson starting with "{" and
        // having at least one member to follow.
        text.insert(1, "\"person\": " + personJson(*found) + ", ");
        out << text;
        return ExitReading;
    }
    out << "Sabian Symbols Astrology reading for " << printableText(found->Name) << "\n"
        << "Born " << dateText(*found) << " " << timeText(*found) << " local time, ";
    // The saved daylight-time flag is mentioned only with a zone chosen from the table. When the
    // clock came from the place, the zone's name is given instead.
    if (read->Clock.FromPlace)
        out << printableText(found->Place->Name) << " (" << found->Place->Zone << ")";
    else
        out << zoneText(*found) << (found->IsDST ? ", daylight saving time" : "");
    out << "\n";
    // A local time the place's clocks skipped or showed twice, explained as for --place.
    if (const std::string message = savedBirthClockChangeMessage(*found, history); !message.empty())
        out << wrapText(printableText(message), 76, "");
    out << readingText(reading);
    return ExitReading;
}

namespace {

// `sabian people`, `sabian import FILE` and `sabian export [FILE]`.
int runPeopleCommand(const QString& command, const QStringList& arguments, const Streams& io) {
    // Any command other than "people" and "import" is treated as the export, here and in the steps
    // below, so a fourth command would need its own branch in each.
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
    // Handled first because it is the only one of the three that accepts --json; the check after
    // this block can then refuse the option for both others.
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
    // value(0) gives an empty string when no file was named, where first() would require a
    // non-empty list. exportPeople takes the empty string as standard output.
    return exportPeople(files.value(0), io.out, io.err);
}

// This wrapper and the two after it fix the command's name, because a table entry holds a function
// that takes only the arguments and the streams.
int runPeople(const QStringList& arguments, const Streams& io) {
    return runPeopleCommand("people", arguments, io);
}

int runImport(const QStringList& arguments, const Streams& io) {
    return runPeopleCommand("import", arguments, io);
}

int runExport(const QStringList& arguments, const Streams& io) {
    return runPeopleCommand("export", arguments, io);
}

}  // namespace

// These declarations give the three const objects external linkage; a const at namespace scope is
// otherwise visible only in its own source file.
extern const SabianCommand PeopleCommand;
extern const SabianCommand ImportCommand;
extern const SabianCommand ExportCommand;
// The table entry has a longer text than PeopleUsage, which runPeopleCommand uses for its help and
// usage errors.
const SabianCommand PeopleCommand = {
    "people", "sabian people [--json]   (the people whose births are saved in the program)", runPeople};
const SabianCommand ImportCommand = {"import", ImportUsage, runImport};
const SabianCommand ExportCommand = {"export", ExportUsage, runExport};
