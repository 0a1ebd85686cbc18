#pragma once
// The commands over the saved births that the program and sabian share: `sabian people`, `sabian import`,
// `sabian export` and `sabian astrology --person`.
#include "astrology/logic/AstrologyReading.h"
#include "births/SavedBirth.h"

#include <QString>

#include <iosfwd>
#include <optional>

class QCommandLineParser;

inline const char* const PeopleUsage = "sabian people [--json]";
inline const char* const ImportUsage = "sabian import FILE   (an AAF file)";
inline const char* const ExportUsage = "sabian export [FILE]   (an AAF file; standard output without FILE)";

// Each returns the exit status (SabianCommands.h).
int listPeople(bool json, std::ostream& out, std::ostream& err);
int importPeople(const QString& file, std::ostream& out, std::ostream& err);
int exportPeople(const QString& file, std::ostream& out, std::ostream& err);
// What `sabian astrology --person` asks for.
struct PersonReadingRequest {
    QString Name;  // as isSameBirthName matches names; the most recently saved when several have it
    PositionEngine Engine = PositionEngine::MeanOrbit;
    ChartRequest Chart;  // the bodies and angles to read
    bool Json = false;
    QString
        OutputFile;  // a .pdf, .txt, .svg or .png file to write the reading to, as the result window saves it; or empty
    int WheelSize = 0;  // an .svg or .png OutputFile's size in pixels (0: the default)
};

// The reading of a saved birth as the birth-data window gives it, printed or written to the file.
int personReading(const PersonReadingRequest& request, std::ostream& out, std::ostream& err);

// The birth saved in the program under `name` (as isSameBirthName matches names; the most recently saved of
// several), or nothing after saying why on `err` with `status` set (ExitFailure when the store failed,
// ExitRefused when no birth has the name).
std::optional<SavedBirth> savedBirthNamed(const QString& name, std::ostream& err, int& status);
