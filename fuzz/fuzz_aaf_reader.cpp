// The AAF reader, the one parser of files from elsewhere, on any bytes. Properties:
//  - the import never crashes, and every birth it saves holds what the birth-data window could hold (a date of
//    1900 to 2050, a real time of day, coordinates and a zone row within their lists) and a name;
//  - the summary is valid UTF-8 (the window shows it as it is), and at most MaxKeptProblems reasons are kept;
//  - importing the same bytes again saves nothing more: every birth is there already.
#include "astrology/logic/TimeZoneTable.h"
#include "atlas/PlaceAtlas.h"
#include "births/AafImport.h"
#include "common/Utf8.h"
#include "fuzz/FuzzCheck.h"
#include "tests/doubles/MemoryBirthStore.h"
#include "zonehistory/BuiltInClockHistory.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const BuiltInClockHistory history;
    const AtlasSource atlas = [] { return &builtInAtlas(); };
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    MemoryBirthStore store;
    std::istringstream first(bytes);
    const AafImportSummary summary = importAaf(first, store, history, atlas);
    FUZZ_CHECK(summary.Outcome.Ok);
    FUZZ_CHECK(summary.Imported == store.births.size());
    FUZZ_CHECK(summary.Problems.kept().size() <= AafProblems::MaxKeptProblems);
    FUZZ_CHECK(summary.Problems.kept().size() <= summary.Problems.count());
    FUZZ_CHECK(isValidUtf8(importSummaryText(summary, "f.aaf", AafProblems::MaxKeptProblems)));
    for (const SavedBirth& b : store.births) {
        FUZZ_CHECK(!b.Name.empty() && isValidUtf8(b.Name));
        FUZZ_CHECK(b.Year >= 1900 && b.Year <= 2050 && b.Month >= 1 && b.Month <= 12 && b.Day >= 1 && b.Day <= 31);
        FUZZ_CHECK(b.Hour >= 0 && b.Hour <= 23 && b.Minute >= 0 && b.Minute <= 59 && b.Second >= 0 && b.Second <= 59);
        FUZZ_CHECK(b.LatDeg >= 0 && b.LatDeg <= 89 && b.LatMin >= 0 && b.LatMin <= 59);
        FUZZ_CHECK(b.LonDeg >= 0 && b.LonDeg <= 179 && b.LonMin >= 0 && b.LonMin <= 59);
        FUZZ_CHECK(b.ZoneRow >= 0 && b.ZoneRow < int(TimeZoneTable.size()));
    }

    std::istringstream again(bytes);
    const AafImportSummary second = importAaf(again, store, history, atlas);
    FUZZ_CHECK(second.Imported == 0);
    FUZZ_CHECK(second.AlreadySaved == summary.Imported + summary.AlreadySaved);
    return 0;
}
