#include "births/AafImport.h"

AafImportSummary Import_Aaf(std::istream& in, BirthStore& store, const ClockHistory& history,
                            const AtlasSource& atlas) {
    AafImportSummary summary;
    AafReader reader(in, summary.Problems);
    std::size_t saved = 0;
    summary.Outcome = store.saveAll(
        [&]() -> std::optional<SavedBirth> {
            while (std::optional<AafRecord> record = reader.next()) {
                std::string reason;
                if (std::optional<SavedBirth> birth = Birth_From_Aaf(*record, history, atlas, reason))
                    return birth;
                summary.Problems.add(record->Line, reason);
            }
            return std::nullopt;
        },
        saved);
    summary.Imported = summary.Outcome.Ok ? saved : 0;
    return summary;
}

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
    text += skipped == 1 ? "\n\n1 line was skipped:" : "\n\n" + std::to_string(skipped) + " lines were skipped:";
    std::size_t shown = 0;
    for (const AafProblem& problem : summary.Problems.kept()) {
        if (shown == maxReasons)
            break;
        text += "\nline " + std::to_string(problem.Line) + ": " + problem.Reason;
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
