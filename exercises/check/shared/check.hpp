// What a check is: the interface between the checker and the checks, one
// per exercise.  A check is a function template over the learner's code (its
// functions, and its types where the exercise has some), so that it can ask
// of a function's type what its parameters accept, and call it only where
// they accept the call, rather than fail to compile.  build/exercises
// instantiates each check on the exercise as the learner has it; the tests
// instantiate it on many attempts at once, each in a namespace of its own.
//
// A check runs in a process of its own, so that whatever the learner's code
// does (loop, crash, throw, end the program, break the heap) the checker
// lives on to say so.  Of the checker it needs the function passed in, to say
// which call it is about to make, and the heap's record of what the learner's
// code made and freed (heap.hpp).
#pragma once

#include <string>
#include <utility>

namespace check {

// An exercise is done, or else the check says what it saw and gives a hint
// for the mistake that explains what it saw, in two steps.  The first, shown
// with the verdict, names the idea the attempt misses and the lesson page
// and section that teach it, and leaves the code to the learner: it holds no
// code of the answer's that the exercise's own task does not already state.
// The second, shown only when asked for (build/exercises N hint), says more
// directly what to change.  A verdict holds its own text: making one never
// changes another.
struct Verdict {
    bool done = false;
    std::string saw;
    std::string hint;
    std::string more;
    std::string drawing; // what the call did, to be drawn (drawing.hpp), or empty
};

inline Verdict done()
{
    return {true, "", "", "", ""};
}

inline Verdict notdone(std::string saw, std::string hint, std::string more)
{
    return {false, std::move(saw), std::move(hint), std::move(more), ""};
}

// The verdict where an attempt leaves something else than the exercise's
// solution does, and none of the check's judges knows the mistake behind it:
// what was seen, as `saw` says it, with the call drawn, and no guess.
inline Verdict differs(std::string saw)
{
    return notdone(std::move(saw),
                   "on this call your code leaves something other than done would: compare the drawing's "
                   "\"after it:\" with its \"done, it would be:\", and follow your code through the call "
                   "from before it",
                   "work through the call by hand, one statement at a time, on what the drawing shows "
                   "before it: the first statement that leaves something other than done would is the one "
                   "to change");
}

// A check's own hint for one way a call can go wrong, and its more direct
// one; either may be left to the checker's.
struct Hints {
    const char *hint = nullptr;
    const char *more = nullptr;
};

// A call of the learner's code, named as the learner would write it, such as
// "swappointers(p, q)".  If the call does not come back, the checker says
// which call it was and what happened, with a hint.  The checker has hints
// of its own for each way a call can go wrong; a check gives its own where
// the general ones would not fit the exercise (a null pointer followed, say).
struct Call {
    std::string name;
    Hints endless;       // did not return in time
    Hints crash;         // crashed
    Hints readfreed;     // crashed through an address read from a freed block
    Hints doubledelete;  // deleted a block already deleted
    Hints foreigndelete; // deleted what new did not make
    std::string drawing; // what the call is given, to be drawn should it not return (drawing.hpp)
};

// Told by a check of each call of the learner's code, just before it makes it.
using Announce = void (*)(const Call &call);

// A check, instantiated on a version of its exercise.
using Check = Verdict (*)(Announce calling);

} // namespace check
