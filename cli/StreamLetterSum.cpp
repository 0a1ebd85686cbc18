#include "cli/StreamLetterSum.h"

#include <array>
#include <exception>
#include <istream>

std::optional<std::string> addStreamToSum(std::istream& in, NumerologyRunningSum& sum) {
    // A stream buffer reports a read error by throwing; the stream swallows the exception into badbit unless
    // badbit is among its exceptions, in which case it rethrows it, reason and all.
    const std::ios::iostate callersExceptions = in.exceptions();
    std::optional<std::string> failure;
    try {
        in.exceptions(callersExceptions | std::ios::badbit);
        std::array<char, 64 * 1024> block;
        while (in) {
            in.read(block.data(), std::streamsize(block.size()));
            sum.add({block.data(), std::size_t(in.gcount())});
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Restoring badbit to a failed stream would throw again; the failure is returned instead.
    in.exceptions(callersExceptions & ~std::ios::badbit);
    if (in.bad() && !failure)
        failure = "read error";
    return failure;
}
