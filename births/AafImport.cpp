#include "births/AafImport.h"

AafImportSummary Import_Aaf(std::istream& in, BirthStore& store, const ClockHistory& history,
                            const AtlasSource& atlas) {
    AafImportSummary summary;
    AafReader reader(in, summary.Problems);
    // The whole file is read before the store is asked for its write lock, which is then held only as long as
    // the saving takes, however slowly the file comes.
    std::vector<SavedBirth> births;
    while (std::optional<AafRecord> record = reader.next()) {
        std::string reason;
        if (std::optional<SavedBirth> birth = Birth_From_Aaf(*record, history, atlas, reason))
            births.push_back(std::move(*birth));
        else
            summary.Problems.addRecord(record->Line, record->LastLine, Aaf_Person_Name(record->A93), reason);
    }
    summary.Problems.sortByLine();
    summary.LinesRead = reader.lineCount();
    if (reader.readFailed()) {
        summary.ReadFailed = true;
        summary.Outcome = {
            false,
            "The file could not be read to its end: a read error after line " + std::to_string(summary.LinesRead) + ".",
            {}};
        return summary;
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

namespace {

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

}  // namespace

std::string Import_Summary_Text(const AafImportSummary& summary, const std::string& fileName, std::size_t maxReasons) {
    std::string text;
    if (!summary.Outcome.Ok) {
        text = "Nothing was imported from " + fileName + ". " + summary.Outcome.Message;
        return text;
    }
    const std::size_t n = summary.Imported;
    text = (n == 1 ? std::string("1 birth was") : std::to_string(n) + " births were") + " imported from " + fileName
           + ".";
    const std::size_t skipped = summary.Problems.count();
    if (skipped == 0)
        return text;
    const std::size_t records = summary.Problems.recordCount();
    const std::size_t lines = skipped - records;
    const std::string what = records == 0 ? counted(lines, "line", "lines")
                             : lines == 0
                                 ? counted(records, "record", "records")
                                 : counted(records, "record", "records") + " and " + counted(lines, "line", "lines");
    text += "\n\n" + what + (skipped == 1 ? " was" : " were") + " skipped:";
    std::size_t shown = 0;
    for (const AafProblem& problem : summary.Problems.kept()) {
        if (shown == maxReasons)
            break;
        text += "\n" + problemPlace(problem) + ": " + problem.Reason;
        ++shown;
    }
    if (skipped > shown)
        text += "\n... and " + std::to_string(skipped - shown) + " more";
    return text;
}

void Export_Aaf(std::ostream& out, const std::vector<SavedBirth>& births, const ClockHistory& history) {
    out << AafFileHeader;
    for (const SavedBirth& birth : births)
        out << Aaf_Record_Text(birth, history);
}
