// sabian: Sabian symbol readings from the command line, for scripts and servers.
#include "SabianCommands.h"

#include <QString>

#include <iostream>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const int status = runSabian(arguments, std::cin, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
