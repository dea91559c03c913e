// The checker's side of a check: starting a child that runs it, collecting
// what the child sends until it ends, and killing it at the time limit.
// Written once per platform (parent_posix.cpp, parent_windows.cpp); the
// build compiles the one that fits.
#pragma once

#include "check.hpp"
#include "run.hpp"

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace parent {

// The checks a program can run in a child, each by its place: the same list
// in the checker and in its child, which on some platforms is the program
// started again.
using Checks = std::vector<check::Check>;

// Runs check number `index` of `checks` in a child, and collects what it
// sends until it ends, or kills it at the time limit `limit`.
run::Run run(const Checks &checks, std::size_t index, std::chrono::milliseconds limit = run::timelimit);

// Where a platform starts the child as a program of its own: if these
// arguments say this process is such a child, runs its check and does not
// return.  Called first thing by a program that runs checks.
void enter(const std::vector<std::string_view> &arguments, const Checks &checks);

// The running program's own file, as the platform tells it; empty if it
// cannot tell.
std::filesystem::path ownfile();

// Says that the checker cannot go on (no pipe, no process), and ends it.
[[noreturn]] inline void cannotcheck(const char *why)
{
    std::fflush(stdout);
    std::fputs("exercises: cannot check: ", stderr);
    std::fputs(why, stderr);
    std::fputs("\n", stderr);
    std::exit(2);
}

} // namespace parent
