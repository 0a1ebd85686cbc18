#include "cli/SabianCommands.h"

#include "cli/CommandOptions.h"

#include <ostream>
#include <string>

// Every command, each defined in a file of its own (AstrologyCommand.cpp, ...), in the order 'sabian --help'
// lists them. A new command is its file, which defines its SabianCommand, and its name here and in the table.
extern const SabianCommand AstrologyCommand, NumerologyCommand, OracleCommand, SymbolCommand, ZonesCommand,
    PlacesCommand, PeopleCommand, ImportCommand, ExportCommand, EventsCommand, ProgressionsCommand;

namespace {

const SabianCommand* const Commands[] = {
    &AstrologyCommand, &NumerologyCommand, &OracleCommand, &SymbolCommand, &ZonesCommand,        &PlacesCommand,
    &PeopleCommand,    &ImportCommand,     &ExportCommand, &EventsCommand, &ProgressionsCommand,
};

void printHelp(std::ostream& out) {
    out << "sabian: Sabian symbol readings without a window.\n\nUsage:\n";
    for (const SabianCommand* command : Commands)
        out << "  " << command->HelpLine << "\n";
    out << "  sabian --help | --version\n\n"
        << "'sabian COMMAND --help' explains a command. Exit status: 0 reading, 1 standard input or output\n"
        << "or the --output file failed, 2 input refused (the message on standard error), 64 usage error.\n";
}

}  // namespace

int runSabian(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
    const Streams io{in, out, err};
    std::string overall = "sabian ";
    for (const SabianCommand* command : Commands)
        overall += std::string(command == Commands[0] ? "" : "|") + command->Name;
    overall += " ... (sabian --help for more)";
    if (arguments.isEmpty())
        return usageError(io, "a command is missing", overall.c_str());
    const QString command = arguments.first();
    // --help and --version stand alone; --json beside them changes nothing, as after a command's --help.
    QStringList alone = arguments;
    alone.removeOne("--json");
    const QString first = alone.value(0);
    const bool help = first == "--help" || first == "-h" || first == "help";
    if ((help || first == "--version") && alone.size() > 1)
        return usageError(io, "unexpected argument '" + alone[1] + "'", overall.c_str());
    if (help) {
        printHelp(out);
        return ExitReading;
    }
    if (first == "--version") {
        out << "sabian " << QUILLON_VERSION << "\n";
        return ExitReading;
    }
    for (const SabianCommand* known : Commands)
        if (command == QLatin1String(known->Name))
            return known->Run(arguments.mid(1), io);
    return usageError(io, "unknown command '" + command + "'", overall.c_str());
}
