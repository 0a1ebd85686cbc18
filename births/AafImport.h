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
    std::size_t Imported = 0;  // births saved (0 when the store refused: nothing was saved)
    AafProblems Problems;      // records and lines skipped, with their reasons
    StoreOutcome Outcome;      // the store's outcome of the one transaction
};

// Reads the file record by record into the store, all in one transaction: every readable birth or, when the
// store fails, none. Records that cannot be read are skipped and their lines and person given with the reason.
AafImportSummary Import_Aaf(std::istream& in, BirthStore& store, const ClockHistory& history, const AtlasSource& atlas);

// What an import did, for the user: how many births were imported, which records (by their lines and the person
// they name) and lines were skipped and why (the first `maxReasons` of them, then how many more).
std::string Import_Summary_Text(const AafImportSummary& summary, const std::string& fileName, std::size_t maxReasons);

// Writes the births as an AAF file (UTF-8): a header comment, then one record each.
void Export_Aaf(std::ostream& out, const std::vector<SavedBirth>& births, const ClockHistory& history);
