// The exercises' checker, build/exercises: its command line, and what it
// writes of each exercise.  main.cpp gives it the exercises as the learner
// has them; the tests give it others.
#pragma once

#include "runner/build.hpp"
#include "runner/parent.hpp"
#include "runner/replayed.hpp"
#include "shared/exercise.hpp"
#include "shared/run.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace checker {

// The checks of `exercises` that are in this program, in order, for
// parent::runcheck and parent::enter (null for those in programs of their own).
parent::Checks checksof(const Exercises &exercises);

// Checks every exercise in lesson order and says of each that it is done or
// not.  Of the first one not done it also says what it saw and a hint for
// the mistake behind it; the ones after it get their hints once the learner
// reaches them, or when asked for by number (exercises 3), and a more direct
// hint when asked for that too (exercises 3 hint).  An exercise whose check
// is a program of its own, and has changed since the program was built, is
// built again first, through `build`, quietly: one that does not compile is
// said to, with the compiler's first error in it, and the others still get
// their verdicts.  Writes to standard output, and returns the exit status: 0
// when every exercise checked is done, 1 when not, 2 for arguments it does
// not take.  `self` is the checker as the learner started it, for the
// commands it suggests.  Another checker of the same build waits for it to
// build and run its checks.
int main(const Exercises &exercises, const std::vector<std::string_view> &arguments, const Build &build = {},
         std::string_view self = "exercises");

// What the checker writes of one exercise, given what its check's child did:
// the verdict line, and in full, the learner's output, what was seen and the
// hint, and with `more` the more direct hint too.  `replay` is what the call
// stored, shown inside the drawing, or why there is no replay.
std::string report(const exercise::Exercise &exercise, const run::Result &run, bool full, bool more,
                   const replayed::Shown &replay = {});

} // namespace checker
