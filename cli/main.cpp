// sabian: Sabian symbol readings from the command line, for scripts and servers.
#include "cli/SabianCommands.h"
#include "cli/StandardStreams.h"

#include <QString>

#include <cstdio>
#include <istream>
#include <ostream>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    FileInputBuffer inputBuffer(stdin);
    std::istream input(&inputBuffer);
    FileOutputBuffer outputBuffer(stdout);
    std::ostream output(&outputBuffer);
    // Messages go to the C library's standard error, which writes at once. (With no <iostream> in the program
    // the eight C++ standard stream objects are never set up, which every run would otherwise pay for.)
    FileOutputBuffer errorBuffer(stderr);
    std::ostream errors(&errorBuffer);
    const int status = runSabian(arguments, input, output, errors);
    // Output that did not reach its place (a full disk, a closed standard output, a closed pipe while SIGPIPE
    // is ignored) is no reading. Checked after the last flush, which is where a short output first fails.
    output.flush();
    if (!output || outputBuffer.failed()) {
        errors << "sabian: standard output could not be written: " << outputBuffer.failure() << "\n";
        return ExitFailure;
    }
    return status;
}
