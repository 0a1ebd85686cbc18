#pragma once
// The commands over the saved births that the program and sabian share: `sabian people`, `sabian import`,
// `sabian export` and `sabian astrology --person`.
#include "astrology/logic/AstrologyReading.h"

#include <QString>

#include <iosfwd>

class QCommandLineParser;

inline const char* const PeopleUsage = "sabian people [--json]";
inline const char* const ImportUsage = "sabian import FILE   (an AAF file)";
inline const char* const ExportUsage = "sabian export [FILE]   (an AAF file; standard output without FILE)";

// Each returns the exit status (SabianCommands.h).
int listPeople(bool json, std::ostream& out, std::ostream& err);
int importPeople(const QString& file, std::ostream& out, std::ostream& err);
int exportPeople(const QString& file, std::ostream& out, std::ostream& err);
// The reading of the birth saved under `name` (spaces at either end and letter case aside; the most recently
// saved when several are), as the birth-data window gives it, with the bodies and angles `chart` asks for.
int personReading(const QString& name, bool precise, const ChartRequest& chart, bool json, std::ostream& out,
                  std::ostream& err);
