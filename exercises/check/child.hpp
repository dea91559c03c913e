// Running a check in a child process, so that whatever the learner's code
// does (loop, crash, throw, end the program, break the heap) the checker
// lives on to say so.  Starting, waiting for and killing the child, and
// catching its crashes, are written once per platform (child_posix.cpp,
// child_windows.cpp; the build compiles the one that fits); the rest of the
// child's side is in child.cpp.
#pragma once

#include "protocol.hpp"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace child {

// Long enough for any check of working code on a busy machine, short enough
// to wait for.  (The judge's "endless" failure says it in words: keep them
// alike.)
constexpr auto timelimit = std::chrono::seconds(3);

// Of the learner's output, this much is kept.
constexpr std::size_t outputlimit = 4096;
// What a check sends is short; this is only a bound.
constexpr std::size_t recordslimit = 1 << 20;

// What came back from a child that ran a check.
struct Run {
    bool intime = true;   // it ended by itself within the time limit
    bool crashed = false; // by a signal, or an exception of the system's
    std::string how;      // the signal, the exception or the exit status, as the system tells
    std::string records;  // what it sent (protocol.hpp)
    std::string output;   // what the learner's code wrote
};

// Starts a child that runs the check of exercise `index` (of
// check::exercises), and collects what it sends until it ends, or kills it
// at the time limit.
Run run(std::size_t index);

// Where a platform starts the child as a program of its own: if these
// arguments say this process is such a child, runs its check and does not
// return.
void enter(const std::vector<std::string_view> &arguments);

// The child's side, the same on every platform.

// Runs the check of exercise `index` with the ways out that every platform
// catches set up, sends its verdict and ends the child.
[[noreturn]] void runcheck(std::size_t index);

// Sends how the check failed, and ends the child.
[[noreturn]] void fail(protocol::Failure failure, const char *detail = "");

// The checker's own file, as the platform tells it.
std::filesystem::path ownfile();

// Says that the checker cannot go on (no pipe, no process), and ends it.
[[noreturn]] void cannotcheck(const char *why);

} // namespace child
