// sabian: Sabian symbol readings from the command line, for scripts and servers.
#include "SabianCommands.h"
#include "StandardStreams.h"

#include <QString>

#include <cstdio>
#include <iostream>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    FileInputBuffer inputBuffer(stdin);
    std::istream input(&inputBuffer);
    FileOutputBuffer outputBuffer(stdout);
    std::ostream output(&outputBuffer);
    const int status = runSabian(arguments, input, output, std::cerr);
    // Output that did not reach its place (a full disk, a closed standard output, a closed pipe while SIGPIPE
    // is ignored) is no reading. Checked after the last flush, which is where a short output first fails.
    output.flush();
    if (!output || outputBuffer.failed()) {
        std::cerr << "sabian: standard output could not be written: " << outputBuffer.failure() << "\n";
        return ExitFailure;
    }
    return status;
}
