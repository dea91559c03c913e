// The verdict on one exercise, made of what came back from the child that
// checked it: the check's own verdict, or else what the call that failed
// to return did, with a hint.
#pragma once

#include "shared/run.hpp"

#include <chrono>
#include <string>

namespace judge {

struct Outcome {
    bool done = false;
    std::string saw;
    std::string hint;
    std::string more;    // the more direct hint, shown when asked for
    std::string drawing; // what the call did, described for drawing.hpp, or ""
};

Outcome outcome(const run::Result &run);

// A time limit in words: "3 seconds", "1 second", "500 milliseconds".
std::string inwords(std::chrono::milliseconds limit);

} // namespace judge
