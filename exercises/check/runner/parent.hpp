// The checker's side of a check: starting a child that runs it, collecting
// what the child sends until it ends, and killing it at the time limit.
// Written once per platform (parent_posix.cpp and system_posix.cpp,
// parent_windows.cpp and system_windows.cpp); the build compiles the ones
// that fit.
#pragma once

#include "shared/check.hpp"
#include "shared/run.hpp"

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace parent {

// The checks a program can run in a child, each by its place: the same list
// in the program that starts the child and in the child, which is a program
// started with arguments that name the check (enter(), below).
using Checks = std::vector<check::Check>;

// Starts `program`, a program that holds checks, to run its check number
// `index` in a process of its own, and collects what it sends until it
// ends, or kills it at the time limit `limit`.  Its standard input is the
// null device, so that it reads nothing of the checker's.  What it starts
// ends with it (on POSIX systems, it leads a process group of its own; on
// Windows, it is in a job of its own), and on POSIX systems its limits are
// its own: a stack of a fixed size, memory well beyond any exercise's need,
// and no process of its own.  With `replayed`, the check replays that call
// of its own instead (child.hpp): the number of the call, 0 for its first.
inline constexpr std::size_t noreplay = ~std::size_t{0};
run::Result runcheck(const std::string &program, std::size_t index,
                     std::chrono::milliseconds limit = run::timelimit, std::size_t replayed = noreplay);

// A check to run: the program that holds it, and its index there.
struct Check {
    std::string program;
    std::size_t index = 0;
};

// Runs each of `checks` as runcheck() does, each in a process of its own, side by
// side where the platform's threads allow: their runs, in the same order.
std::vector<run::Result> runall(const std::vector<Check> &checks,
                                std::chrono::milliseconds limit = run::timelimit);

// If these arguments are the ones runcheck() starts a program with, runs the check
// they name, of `checks`, and does not return.  Called first thing by a
// program that holds checks.
void enter(const std::vector<std::string_view> &arguments, const Checks &checks);

// What a program started by runprogram() did: whether it could be started,
// whether it ended within the time limit, its exit status, and what it wrote
// on its standard output and error, together.
struct Ran {
    bool started = false;
    bool intime = true;
    int status = -1;
    std::string output;
};

// Runs the program `arguments[0]` with the other arguments, its standard
// input the null device, and each of `settings` ("NAME=value") in its
// environment, until it ends, or kills it at `limit`.
Ran runprogram(const std::vector<std::string> &arguments, std::chrono::milliseconds limit,
               const std::vector<std::string> &settings = {});

// While one lives, this process holds the lock of `file` (made if need be),
// which another process waits for: two checkers in one build take turns to
// build and run the checks.  Where the file cannot be made, nothing is held.
class Lock {
public:
    explicit Lock(const std::string &file);
    ~Lock();
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;
    Lock(Lock &&) = delete;
    Lock &operator=(Lock &&) = delete;

private:
#ifdef _WIN32
    void *handle_;
#else
    int fd_ = -1;
#endif
};

// Whether standard output is a terminal, one that clears its screen when
// told to (on Windows, once it is told to read such sequences).
bool terminal();

// The running program's own file, as the platform tells it; empty if it
// cannot tell.
std::string ownfile();

// Says that the checker cannot go on (no pipe, no process), and ends it.
[[noreturn]] inline void cannotcheck(const char *why)
{
    std::fflush(stdout);
    std::fputs("exercises: cannot check: ", stderr);
    std::fputs(why, stderr);
    std::fputs("\n", stderr);
    // At once, without the ends of static objects: another thread may still
    // be collecting a child.
    std::_Exit(2);
}

} // namespace parent
