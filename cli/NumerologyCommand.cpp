// `sabian numerology`: the symbol that the letters of a text add up to.
#include "cli/CommandOptions.h"
#include "cli/PrintableText.h"
#include "cli/ReadingFile.h"
#include "cli/ReadingOutput.h"
#include "cli/SabianCommands.h"
#include "cli/StreamLetterSum.h"
#include "numerology/NumerologySum.h"

#include <ostream>
#include <string>

namespace {

// Printed with the help and with each usage error below, and also stored in the command's table
// entry at the end.
const char* const NumerologyUsage =
    "sabian numerology [--json|--output FILE.pdf|FILE.txt] TEXT...   (TEXT - reads the text from standard input)";

// Arguments are settled first, then the letters are summed, then one output form is written. A bad
// option or a wrong --output is therefore reported before standard input is touched.
int runNumerology(const QStringList& arguments, const Streams& io) {
    QCommandLineParser parser;
    addCommonOptions(parser);
    addOutputOption(parser);
    int status = ExitUsage;
    if (!parse(parser, arguments, io, NumerologyUsage, status))
        return status;
    if (wantsHelp(parser, io, NumerologyUsage,
                  "The letters of the text count 1 to 9 each; their sum, brought into 1 to 360, names the symbol.\n"
                  "The words are joined by one space.\n"))
        return ExitReading;
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return usageError(io, "the text is missing", NumerologyUsage);
    if (const auto problem = outputProblem(parser))
        return usageError(io, *problem, NumerologyUsage);
    NumerologyRunningSum sum;
    // The whole list is compared, so only a lone - reads the stream. With the two words "-" and
    // "Anna" the other branch sums the text "- Anna".
    if (words == QStringList{"-"}) {
        if (const auto failure = addStreamToSum(io.in, sum))
            return readFailed(io, *failure);
    } else {
        sum.add(words.join(' ').toStdString());
    }
    // Both branches meet here. Empty input, or text without a counted letter, is refused before
    // symbol() is asked for a result.
    if (!sum.hasCountedLetter())
        return refused(io, "Please Enter Your Problem or Name !");
    const SymbolNumber n = sum.symbol();
    // The text read from standard input is summed as it streams by and not kept: the document names it so.
    if (parser.isSet("output"))
        return writeOutput(parser,
                           symbolReadingDocument(SymbolReadingKind::Numerology, n, 0,
                                                 words == QStringList{"-"} ? std::string("(standard input)")
                                                                           : words.join(' ').toStdString(),
                                                 todaysReadingDate()),
                           io);
    if (parser.isSet("json"))
        io.out << symbolJson(n) << "\n";
    else
        io.out << "Sabian Symbols Numerology reading\n\n" << symbolText(n, "");
    return ExitReading;
}

}  // namespace

// A const at namespace scope has internal linkage unless it was first declared extern. Without
// this declaration other source files could not link to the command.
extern const SabianCommand NumerologyCommand;
const SabianCommand NumerologyCommand = {"numerology", NumerologyUsage, runNumerology};
