#include "births/AafImport.h"

#include "births/BirthSearch.h"
#include "births/SavedBirthClock.h"

#include <map>
#include <tuple>

namespace {

// The moment and place of a birth: its local date and time to the second, its universal time, its coordinates.
using MomentAndPlace = std::tuple<int, int, int, int, int, int, std::int64_t, int, int, bool, int, int, bool>;

MomentAndPlace momentAndPlace(const SavedBirth& b, const ClockHistory& history) {
    return {b.Year,
            b.Month,
            b.Day,
            b.Hour,
            b.Minute,
            b.Second,
            SecondsSince1970(savedBirthUniversalTime(b, history)),
            b.LatDeg,
            b.LatMin,
            b.IsSouth,
            b.LonDeg,
            b.LonMin,
            b.IsEast};
}

// The births seen so far, by moment and place, with their names.
class SeenBirths {
public:
    explicit SeenBirths(const ClockHistory& history) : m_history(history) {}
    // True when a birth of the same name was seen at the same moment and place; else remembers this one.
    bool seenBefore(const SavedBirth& birth) {
        std::vector<std::string>& names = m_names[momentAndPlace(birth, m_history)];
        for (const std::string& name : names)
            if (isSameBirthName(name, birth.Name))
                return true;
        names.push_back(birth.Name);
        return false;
    }

private:
    const ClockHistory& m_history;
    std::map<MomentAndPlace, std::vector<std::string>> m_names;
};

std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "line 4", "lines 2-5 (Bob Bravo)".
std::string problemPlace(const AafProblem& problem) {
    std::string text = problem.LastLine > problem.Line
                           ? "lines " + std::to_string(problem.Line) + "-" + std::to_string(problem.LastLine)
                           : "line " + std::to_string(problem.Line);
    if (!problem.Name.empty())
        text += " (" + problem.Name + ")";
    return text;
}

// The records and lines skipped, after an empty line; empty when none were.
std::string problemsText(const AafProblems& problems, std::size_t maxReasons) {
    const std::size_t skipped = problems.count();
    if (skipped == 0)
        return {};
    const std::size_t records = problems.recordCount();
    const std::size_t lines = skipped - records;
    const std::string what = records == 0 ? counted(lines, "line", "lines")
                             : lines == 0
                                 ? counted(records, "record", "records")
                                 : counted(records, "record", "records") + " and " + counted(lines, "line", "lines");
    std::string text = "\n\n" + what + (skipped == 1 ? " was" : " were") + " skipped:";
    std::size_t shown = 0;
    for (const AafProblem& problem : problems.kept()) {
        if (shown == maxReasons)
            break;
        text += "\n" + problemPlace(problem) + ": " + problem.Reason;
        ++shown;
    }
    if (skipped > shown)
        text += "\n... and " + std::to_string(skipped - shown) + " more";
    return text;
}

// The births saved at a local time the clocks skipped or showed twice, after an empty line; empty when none were.
std::string clockNotesText(const AafImportSummary& summary, std::size_t maxReasons) {
    const std::size_t count = summary.ClockNoteCount;
    if (count == 0)
        return {};
    std::string text = "\n\n" + counted(count, "birth was", "births were")
                       + " saved at a local time the clocks skipped or showed twice:";
    std::size_t shown = 0;
    for (const std::string& note : summary.ClockNotes) {
        if (shown == maxReasons)
            break;
        text += "\n" + note;
        ++shown;
    }
    if (count > shown)
        text += "\n... and " + std::to_string(count - shown) + " more";
    return text;
}

}  // namespace

AafImportSummary importAaf(std::istream& in, BirthStore& store, const ClockHistory& history, const AtlasSource& atlas) {
    AafImportSummary summary;
    AafReader reader(in, summary.Problems);
    // The whole file is read before the store is asked for its write lock, which is then held only as long as
    // the saving takes, however slowly the file comes.
    std::vector<SavedBirth> births;
    while (std::optional<AafRecord> record = reader.next()) {
        std::string reason;
        if (std::optional<SavedBirth> birth = birthFromAaf(*record, history, atlas, reason))
            births.push_back(std::move(*birth));
        else
            summary.Problems.addRecord(record->Line, record->LastLine, aafPersonName(record->A93), reason);
    }
    summary.Problems.sortByLine();
    summary.LinesRead = reader.lineCount();
    if (reader.readFailed()) {
        summary.ReadFailed = true;
        summary.Outcome = {false, "The file could not be read to its end: a read error after line "
                                      + std::to_string(summary.LinesRead) + "."};
        return summary;
    }

    // A birth saved already, or given twice in the file, is saved once.
    std::vector<SavedBirth> existing;
    const StoreOutcome listed = store.list(existing);
    if (!listed.Ok) {
        summary.Outcome = listed;
        return summary;
    }
    SeenBirths seen(history);
    for (const SavedBirth& birth : existing)
        seen.seenBefore(birth);
    std::erase_if(births, [&](const SavedBirth& birth) {
        const bool again = seen.seenBefore(birth);
        summary.AlreadySaved += again ? 1 : 0;
        return again;
    });
    for (const SavedBirth& birth : births)
        if (const std::string note = savedBirthClockChangeMessage(birth, history); !note.empty()) {
            if (summary.ClockNotes.size() < AafProblems::MaxKeptProblems)
                summary.ClockNotes.push_back(birth.Name + ": " + note);
            ++summary.ClockNoteCount;
        }

    std::size_t given = 0, saved = 0;
    summary.Outcome = store.saveAll(
        [&]() -> std::optional<SavedBirth> {
            if (given == births.size())
                return std::nullopt;
            return std::move(births[given++]);
        },
        saved);
    summary.Imported = summary.Outcome.Ok ? saved : 0;
    return summary;
}

std::string importSummaryText(const AafImportSummary& summary, const std::string& fileName, std::size_t maxReasons) {
    if (!summary.Outcome.Ok)
        return "Nothing was imported from " + fileName + ". " + summary.Outcome.Message;
    const std::size_t n = summary.Imported;
    std::string text = counted(n, "birth was", "births were") + " imported from " + fileName;
    if (const std::size_t already = summary.AlreadySaved; already > 0)
        text += "; " + std::to_string(already) + (already == 1 ? " was" : " were")
                + " saved already (the same name, moment and place)";
    return text + "." + problemsText(summary.Problems, maxReasons) + clockNotesText(summary, maxReasons);
}

void exportAaf(std::ostream& out, const std::vector<SavedBirth>& births, const ClockHistory& history) {
    out << AafFileHeader;
    for (const SavedBirth& birth : births)
        out << aafRecordText(birth, history);
}
