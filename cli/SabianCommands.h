#pragma once
// The subcommands of `sabian`, the command-line companion: readings without a window, with the windows'
// validation and messages.
#include <QStringList>

#include <iosfwd>

// Exit statuses.
inline constexpr int ExitReading = 0;  // a reading (or the help, the version, the zone list) was printed
inline constexpr int ExitFailure = 1;  // standard input could not be read or standard output not written
inline constexpr int ExitRefused = 2;  // the input was refused with a window's message
inline constexpr int ExitUsage = 64;   // the command line itself was wrong

// Runs one command line (arguments without the program name) and returns the exit status. Readings go to
// `out`; refusals and usage errors to `err`; `-` in a numerology text reads the text from `in`.
int runSabian(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err);
