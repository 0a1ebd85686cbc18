// `sabian oracle`: one symbol drawn at random, with its picture.
#include "cli/CommandOptions.h"
#include "cli/ReadingFile.h"
#include "cli/ReadingOutput.h"
#include "cli/SabianCommands.h"
#include "common/UniformRandom.h"
#include "oracle/OracleDraw.h"

#include <chrono>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>

namespace {

const char* const OracleUsage = "sabian oracle [--seed N] [--json|--output FILE.pdf|FILE.txt]";

// The draw is made once, before the output form is chosen, so a given seed yields the same symbol
// and picture as text, as JSON and in a file.
int runOracle(const QStringList& arguments, const Streams& io) {
    QCommandLineParser parser;
    addCommonOptions(parser);
    addOutputOption(parser);
    parser.addOption({"seed", "Seeds the draw.", "N"});
    int status = ExitUsage;
    if (!parse(parser, arguments, io, OracleUsage, status))
        return status;
    if (wantsHelp(
            parser, io, OracleUsage,
            "One symbol drawn at random, with a picture number from 1 to 8. The same seed gives the same draw.\n"))
        return ExitReading;
    if (!parser.positionalArguments().isEmpty())
        return usageError(io, "unexpected argument '" + parser.positionalArguments().first() + "'", OracleUsage);
    if (const auto problem = outputProblem(parser))
        return usageError(io, *problem, OracleUsage);
    std::uint64_t seed = 0;
    if (parser.isSet("seed")) {
        bool ok = false;
        const QString value = parser.value("seed");
        // ok starts out false, so a value that isDigits turns down and one too large for 64 bits
        // end in the same usage error. 18446744073709551616 has 20 digits, yet it is one above the
        // maximum and toULongLong clears ok.
        if (isDigits(value, 1, 20))
            seed = value.toULongLong(&ok);
        if (!ok)
            return usageError(io, "--seed takes a whole number from 0 to 18446744073709551615", OracleUsage);
    } else {
        // random_device returns an unsigned int, usually 32 bits wide. Combining it with the
        // 64-bit clock count lets the upper half of the seed vary too.
        seed = std::random_device{}() ^ std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    UniformRandom random(seed);
    const OracleDrawing drawing = DrawOracleSymbol(random);
    if (parser.isSet("output"))
        return writeOutput(parser,
                           symbolReadingDocument(SymbolReadingKind::Oracle, drawing.symbol, drawing.picture,
                                                 std::string(), todaysReadingDate()),
                           io);
    if (parser.isSet("json")) {
        // The extra member brings its own leading comma, because it is handed over as a ready
        // piece of JSON text.
        io.out << symbolJson(drawing.symbol, ", \"picture\": " + std::to_string(drawing.picture)) << "\n";
    } else {
        io.out << "Sabian Symbols Oracle reading (picture " << drawing.picture << ")\n\n"
               << symbolText(drawing.symbol, "");
    }
    return ExitReading;
}

}  // namespace

// Gives the const object below external linkage, which it would otherwise lack.
extern const SabianCommand OracleCommand;
const SabianCommand OracleCommand = {"oracle", OracleUsage, runOracle};
