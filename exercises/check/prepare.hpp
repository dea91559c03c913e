// Making each exercise's check ready to run, for the checker (checker.cpp):
// its program, built again through the learner's build where its exercise
// has changed since, quietly, with what the compiler said where it does not
// compile.
#pragma once

#include "checker.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace checker {

// The program that holds an exercise's check, beside the checker.
std::filesystem::path programof(const exercise::Exercise &exercise);

// Where an exercise stands before its check is run.
struct Prepared {
    enum Stand { ready, notcompiled, outofdate } stand = ready; // outofdate: changed, and not built again
    std::string output; // where it does not compile, what the build wrote
};

// Where each of the exercises `which` stands: their check programs whose
// exercise has changed since they were built are built again first, all in
// one build, where the checker can build them.  (It cannot where it was
// built without a build to go back to, or where the file is not the one the
// build compiles: in a tree moved since the build.)
std::vector<Prepared> prepare(const Exercises &exercises, const std::vector<std::size_t> &which,
                              const Build &build);

} // namespace checker
