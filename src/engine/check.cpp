/*
 * Prints a failed engine check and its advice to stderr, flushing before abort() ends the program.
 */
#include "engine/check.hpp"

#include <cstdio>
#include <cstdlib>

namespace dawn {

void precondition_failed(const char* condition, const char* fix, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: engine precondition failed: %s\n  %s\n", file, line, condition, fix);
    std::fflush(stderr);
    std::abort();
}

}  // namespace dawn
