#pragma once
// Importing an AAF file into the births database and exporting saved births to one, for the window and for
// sabian alike. Pure C++.
#include "births/AafBirths.h"
#include "births/BirthStore.h"

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

struct AafImportSummary {
    std::size_t Imported = 0;   // births saved (0 when the store refused or the file could not be read: nothing was)
    AafProblems Problems;       // records and lines skipped, with their reasons
    StoreOutcome Outcome;       // the outcome of the one transaction, or why the file could not be read
    bool ReadFailed = false;    // a read error stopped the reading: the store was not touched
    std::size_t LinesRead = 0;  // the lines read before the end of the file or the read error
    // Births already saved, or given before in the same file (the same name, letter case aside, the same local
    // and universal time to the second and the same coordinates): not saved again.
    std::size_t AlreadySaved = 0;
    // Births saved at a local time their place's clocks skipped or showed twice, "Name: what the reading takes"
    // (the first MaxKeptProblems of ClockNoteCount).
    std::vector<std::string> ClockNotes;
    std::size_t ClockNoteCount = 0;
};

// Reads the whole file first, then saves its births in one short transaction: every readable birth not saved
// already or, when the store fails, none. A file that cannot be read to its end (a read error) imports nothing: Outcome
// says so (ReadFailed). Records that cannot be read are skipped and their lines and person given with the reason.
AafImportSummary importAaf(std::istream& in, BirthStore& store, const ClockHistory& history, const AtlasSource& atlas);

// What an import did, for the user: how many births were imported and how many were saved already, which
// records (by their lines and the person they name) and lines were skipped and why, and which births were saved
// at a local time the clocks skipped or showed twice, with the clock their reading takes (of each list the
// first `maxReasons`, then how many more).
std::string importSummaryText(const AafImportSummary& summary, const std::string& fileName, std::size_t maxReasons);

// Writes the births as an AAF file (UTF-8): a header comment, then one record each.
void exportAaf(std::ostream& out, const std::vector<SavedBirth>& births, const ClockHistory& history);
