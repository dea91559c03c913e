// What the checker's parts are given to work on: the exercises, and the
// build that makes their check programs.  Read by the command line
// (checker.hpp), the builds (prepare.hpp) and the learner's files
// (files.hpp) alike.
#pragma once

#include "shared/exercise.hpp"

#include <vector>

namespace checker {

using Exercises = std::vector<exercise::Exercise>;

// How the checker builds a check program again: through the build it was
// built in (its folder), with the cmake that made it, in the configuration
// it was built in (empty for a build of one configuration).  All empty: it
// does not build.
struct Build {
    const char *cmake = "";
    const char *dir = "";
    const char *config = "";
    const char *generator = ""; // the build's, which says how its tool goes on past an error
    // The toolchain's program that finds a line from an address in a check
    // program, for a replay (replayed.hpp): empty where there is none.
    const char *symbolizer = "";
};

} // namespace checker
