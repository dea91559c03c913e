// What the checker's main and the exercises' checks share.  Each check has a
// source file of its own, named after its exercise, which includes the
// exercise itself: the check sees the learner's declarations, so it can ask
// of a function's type what its parameters accept, and call it only where
// they accept the call, rather than fail to compile.
//
// Each check runs in a process of its own, so that whatever the learner's
// code does (loop, crash, throw, end the program, break the heap) the
// checker lives on to say so.
#pragma once

namespace check {

// An exercise is done, or else the check says what it saw and gives a hint
// for the mistake that explains what it saw, in two steps.  The first, shown
// with the verdict, names the idea the attempt misses and the README's
// section that teaches it, and leaves the code to the learner: it holds no
// code of the answer's that the exercise's own task does not already state.
// The second, shown only when asked for (build/exercises N hint), says more
// directly what to change.  All are string literals: the checks need no
// string of their own making, and compile quickly for want of <string>.
struct Verdict {
    bool done = false;
    const char *saw = "";
    const char *hint = "";
    const char *more = "";
};

inline Verdict done()
{
    return {true, "", "", ""};
}

inline Verdict notdone(const char *saw, const char *hint, const char *more)
{
    return {false, saw, hint, more};
}

// A call of the learner's code, named as the learner would write it, such as
// "swappointers(p, q)".  If the call does not come back, the checker says
// which call it was and what happened, with a hint.  The checker has a hint
// of its own for each way a call can go wrong; a check gives its own where
// the general one would not fit the exercise (a null pointer followed, say).
struct Call {
    const char *name = "";
    const char *endless = nullptr;       // did not return in time
    const char *crash = nullptr;         // crashed
    const char *doubledelete = nullptr;  // deleted a block already deleted
    const char *foreigndelete = nullptr; // deleted what new did not make
    const char *more = nullptr;          // a more direct hint for any of these, when asked for
};

// Says that the check is about to make `call`.
void calling(const Call &call);

// An exercise: its file, as the learner names it, its check, and the file
// that its check was compiled with, as the build named it.  The checker's
// table of them is check::exercises, in exercises.hpp.
struct Exercise {
    const char *file;
    Verdict (*check)();
    const char *(*source)();
};

} // namespace check

// The checks, one per exercise, each named after its exercise (swapcheck
// for 1_swap.cpp): the build declares them from its list of exercises.
#include "checks.hpp"
