// Catching a check's crashes, in its child: a crash of the learner's code is
// told to the checker as a failure, with the signal or exception, instead of
// ending the child unexplained.  Written once per platform (crash_posix.cpp,
// crash_windows.cpp); the build compiles the one that fits.
#pragma once

#include "shared/failures.hpp"

namespace crash {

// Where a crash is told: it must not return.
using Report = void (*)(failures::Failure failure, const char *detail);

// From now on, a crash is told to `report`.  Called near the top of the
// child's stack, so that a fault just below the stack's end is known for an
// overflow.
void catchcrashes(Report report);

// Whether the signals of a crash, and the one a replay stops on after a
// store (replay.hpp), are still handled as catchcrashes() left them: the
// learner's code may have set its own handlers.  Always true where the
// platform's handlers cannot be asked.
bool stillcaught();

} // namespace crash
