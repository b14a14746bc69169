// Checks of the engine's preconditions, where a wrong call would corrupt its state silently
// (a loop in the hierarchy, objects removed under a running frame, a child of a destroyed
// object). Compiled in when DAWN_CHECKS is 1, as the build sets it for debug and sanitizer
// builds; a failed check stops the program at once with what to do instead, as Box2D's and
// Dear ImGui's asserts do.
#pragma once

namespace dawn {

[[noreturn]] void precondition_failed(const char* condition, const char* fix, const char* file, int line);

}  // namespace dawn

#if DAWN_CHECKS
#define DAWN_CHECK(condition, fix) \
    ((condition) ? (void)0 : ::dawn::precondition_failed(#condition, fix, __FILE__, __LINE__))
#else
#define DAWN_CHECK(condition, fix) ((void)0)
#endif
