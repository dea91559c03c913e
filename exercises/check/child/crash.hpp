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

} // namespace crash
