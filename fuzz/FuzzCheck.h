#pragma once
// The check of a fuzz target: a property that does not hold ends the run at once, so libFuzzer keeps the
// input that broke it (crash-<hash>) and prints it with the failed condition.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)
