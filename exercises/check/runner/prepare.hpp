// Making each exercise's check ready to run, for the checker (checker.cpp):
// its program, built again through the learner's build where its exercise
// has changed since, quietly, with what the compiler said where it does not
// compile.
#pragma once

#include "runner/build.hpp"

#include <string>
#include <vector>

namespace checker {

// The program that holds an exercise's check, beside the checker.
std::string program(const exercise::Exercise &exercise);

// Where an exercise stands before its check is run.
struct Prepared {
    // outofdate: changed, and not built again; missing: not there, or not readable
    enum Stand { ready, notcompiled, outofdate, missing } stand = ready;
    std::string output; // where it does not compile, what the build wrote
};

// Where each of the exercises `which` stands: their check programs whose
// exercise has changed since they were built are built again first, all in
// one build, where the checker can build them.  (It cannot where it was
// built without a build to go back to, or where the file is not the one the
// build compiles: in a tree moved since the build.)  Changed means the
// file's content differs from the one the program was compiled with, as it
// carries it in its file, whatever the files' times say; and a program
// built again is ready only once it carries the file's content.  A file that
// is not there, or cannot be read, is missing.
std::vector<Prepared> prepare(const Exercises &exercises, const std::vector<std::size_t> &which,
                              const Build &build);

} // namespace checker
