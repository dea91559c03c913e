// The exercises' checker, build/exercises: its command line, and what it
// writes of each exercise.  main.cpp gives it the exercises as the learner
// has them; the tests give it others.
#pragma once

#include "exercise.hpp"
#include "parent.hpp"
#include "run.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace checker {

using Exercises = std::vector<exercise::Exercise>;

// The checks of `exercises`, in order, for parent::run and parent::enter.
parent::Checks checksof(const Exercises &exercises);

// Checks every exercise in lesson order and says of each that it is done or
// not.  Of the first one not done it also says what it saw and a hint for
// the mistake behind it; the ones after it get their hints once the learner
// reaches them, or when asked for by number (exercises 3), and a more direct
// hint when asked for that too (exercises 3 hint).  Writes to standard
// output, and returns the exit status: 0 when every exercise checked is
// done, 1 when not, 2 for arguments it does not take.
int main(const Exercises &exercises, const std::vector<std::string_view> &arguments);

// What the checker writes of one exercise, given what its check's child did:
// the verdict line, and in full, the learner's output, what was seen and the
// hint, and with `more` the more direct hint too.
std::string report(const exercise::Exercise &exercise, const run::Run &run, bool full, bool more);

// Whether the exercise's file has changed since its check was compiled.
// The file is looked for beside the checker and in the folders above it
// (the tree the checker was built in, wherever that tree is now), else
// where the build found it.  A file that cannot be read counts as unchanged.
bool changed(const exercise::Exercise &exercise, const std::filesystem::path &checkerfile);

} // namespace checker
