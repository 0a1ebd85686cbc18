#pragma once
// Saved births to and from AAF records. A record becomes the birth the window would hold for it: its name,
// local date and time, coordinates, and the zone row with the summer-time tick, or, where no row gives the
// record's clock, the atlas place it names whose clock does. Pure C++.
#include "births/AafReader.h"
#include "births/SavedBirth.h"
#include "common/ClockHistory.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class PlaceAtlas;

// The birth of one record, or nullopt with the reason it cannot be taken. Where the Julian day and the readable
// date and time disagree, the Julian day wins. A record without "#B93" takes its coordinates and clock from
// the atlas place it names. `atlas` is asked for the atlas only when a record needs it (it may give null: no
// atlas, and such records are refused).
using AtlasSource = std::function<const PlaceAtlas*()>;
std::optional<SavedBirth> birthFromAaf(const AafRecord& record, const ClockHistory& history, const AtlasSource& atlas,
                                       std::string& reason);

// The AAF record of a saved birth ("#A93:", "#B93:" and "#ZNAM:" lines, each ended by a line break), whose
// Julian day is the universal time its reading uses.
std::string aafRecordText(const SavedBirth& birth, const ClockHistory& history);

// Why the saved birth cannot be written as a record (a hand-edited database: the date 99.13.1970, the latitude
// 500n99), or nullopt when it can.
std::optional<std::string> aafExportProblem(const SavedBirth& birth);

// The births that can be written, in their order; each one left out goes to `leftOut` as "NAME: why".
std::vector<SavedBirth> aafExportableBirths(const std::vector<SavedBirth>& births, std::vector<std::string>& leftOut);

// The first line of an exported file: a comment naming the program.
inline constexpr const char* AafFileHeader = "#: Births exported by Quillon Sabian Symbols\n";
