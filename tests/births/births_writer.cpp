// A helper of the store tests: saves births into a database file in a loop, as a running program would, and
// writes "saved NAME" to standard output (flushed at once) after each save the store has confirmed.
//   births_writer FILE PREFIX COUNT     COUNT saves of PREFIX-1 .. PREFIX-COUNT (0: until killed)
#include "births/SqlBirthStore.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: births_writer FILE PREFIX COUNT\n");
        return 64;
    }
    SqlBirthStore store(QString::fromLocal8Bit(argv[1]));
    const std::string prefix = argv[2];
    const long count = std::strtol(argv[3], nullptr, 10);
    for (long i = 1; count == 0 || i <= count; ++i) {
        SavedBirth birth;
        birth.Name = prefix + "-" + std::to_string(i);
        birth.Year = 1900 + int(i % 151);
        birth.Day = 1 + int(i % 28);
        birth.City = std::string(200, 'x');  // a few pages of writing per save
        const StoreOutcome outcome = store.save(birth);
        if (!outcome.Ok) {
            std::fprintf(stderr, "%s\n", outcome.Message.c_str());
            return 1;
        }
        std::printf("saved %s\n", birth.Name.c_str());
        std::fflush(stdout);
    }
    return 0;
}
