// A program that holds one exercise's check (checkmain.cpp), compiled
// against the exercise as the learner has it, which the checker starts.
#pragma once

#include "shared/exercise.hpp"

namespace check {

// The exercise and its check, as this program was compiled with them:
// defined by the source that the build writes for the exercise.
exercise::Exercise compiled();

// The fingerprint of the exercise's version, in the words the checker
// looks for in this program's file (exercise::stamp()).
extern const std::array<char, exercise::stampsize + 1> stamp;

// What a check program does (checkmain.cpp), given main's arguments: its
// exit status.
int programmain(int argc, char **argv);

} // namespace check
