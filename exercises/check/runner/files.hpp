// The learner's exercise files, for the command line (checker.cpp): what
// they hold now, putting one back as shipped, and the lock two checkers
// take turns with (files.cpp).  Paths, where they cross, are strings.
#pragma once

#include "runner/build.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace checker {

// The file whose lock a checker holds while it builds and runs the checks,
// so that two checkers of one build take turns: in the build's folder,
// where it has one to build in, else beside the checker.
std::string lockfile(const Build &build);

// The fingerprints of the exercises' files as they are now (0 for one that
// cannot be read).
std::vector<std::uint64_t> snapshot(const Exercises &exercises);

// Puts exercise `index` back as shipped, in the tree the checker was built
// in and nowhere else, and keeps the learner's version beside it, in a file
// of its own that nothing overwrites: nothing is lost.  Says so on standard
// output, or why it cannot on standard error: its exit status.
int reset(const Exercises &exercises, std::size_t index);

} // namespace checker
