// `sabian symbol N`: one symbol of the catalogue by its number.
#include "catalogue/SabianCatalogue.h"
#include "cli/CommandOptions.h"
#include "cli/ReadingOutput.h"
#include "cli/SabianCommands.h"

#include <ostream>

namespace {

const char* const SymbolUsage = "sabian symbol N [--json]   (N from 1 to 360)";

// Looks for a minus sign and digit before parsing, so "-5 --help" is refused with the range
// message, while a lone "-" passes on to the parser.
int runSymbol(const QStringList& arguments, const Streams& io) {
    // A negative number would otherwise be read as an unknown option.
    for (const QString& argument : arguments)
        if (argument.size() > 1 && argument[0] == '-' && argument[1].isDigit())
            return usageError(io, "the symbol number must lie from 1 to 360", SymbolUsage);
    QCommandLineParser parser;
    addCommonOptions(parser);
    // A failed parse returns ExitUsage unless parse puts another status here.
    int status = ExitUsage;
    if (!parse(parser, arguments, io, SymbolUsage, status))
        return status;
    // Help is answered before the arguments are counted, so "symbol --help" works without a
    // number.
    if (wantsHelp(parser, io, SymbolUsage, "One symbol of the catalogue by its number.\n"))
        return ExitReading;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return usageError(io, "give exactly one symbol number", SymbolUsage);
    // The range is checked before the conversion to SymbolNumber, so 0 or 361 gets the usage error
    // and never reaches the catalogue output.
    const auto n = numberIn(positional.first(), FirstSymbol, LastSymbol);
    if (!n)
        return usageError(io, "the symbol number must lie from 1 to 360", SymbolUsage);
    if (parser.isSet("json"))
        io.out << symbolJson(SymbolNumber(*n)) << "\n";
    else
        io.out << symbolText(SymbolNumber(*n), "");
    return ExitReading;
}

}  // namespace

// A const object at namespace scope is local to its file by default; this extern declaration lets
// the command table link to it.
extern const SabianCommand SymbolCommand;
const SabianCommand SymbolCommand = {"symbol", SymbolUsage, runSymbol};
