// What came back from a child that ran a check: the records it sent, the
// learner's output, and how it ended.  Made by the parent (parent.hpp) and
// judged (judge.hpp).
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace run {

// Long enough for any check of working code on a busy machine, short enough
// to wait for.  The checker's words for a call that does not return are made
// from the limit that was kept (judge.cpp).
inline constexpr std::chrono::milliseconds timelimit = std::chrono::seconds(3);

// Of the learner's output, this much is kept.
inline constexpr std::size_t outputlimit = 4096;
// What a check sends, a record for each call before it, is bounded by its
// scope: the largest sends under 1 MiB.  Past this bound the verdict would
// be lost, so it is far above that.
inline constexpr std::size_t recordslimit = std::size_t{16} << 20;

struct Result {
    std::chrono::milliseconds limit = timelimit; // the time limit kept
    bool started = true;                         // the program that holds the check could be started
    bool intime = true;                          // it ended by itself within the time limit
    bool crashed = false;                        // by a crash's signal, or an exception of the system's
    bool signalled = false;                      // by another signal: raised by the code, or sent to it
    std::string how;                   // the signal, the exception or the exit status, as the system tells
    std::string token;                 // what starts each record of this run (protocol.hpp)
    std::string records;               // what it sent
    std::string output;                // what the learner's code wrote
    std::chrono::milliseconds took{0}; // from its start until it and its pipes had ended
};

} // namespace run
