// The exercises' cases: each version of an exercise that the tests check (as
// shipped, solved, or attempted wrongly), its check instantiated on it, and
// what the checker must say of it.  A table per exercise, in
// tests/cases/<exercise>.cpp, each version included there in a namespace of
// its own; the build lists the tables from its list of exercises
// (cases_table.hpp), and exercises_test.cpp runs them all.
#pragma once

#include "shared/check.hpp"

#include <string_view>
#include <vector>

namespace cases {

enum Verdict : bool { notdone = false, done = true };

// How long a case's child may take: the checker's own limit, or, for a case
// whose attempt never returns, a shorter one, which is all it needs to see
// that the limit ends it.
enum Limit : bool { usual = false, endless = true };

struct Case {
    const char *version; // Shipped, Solved, or the attempt's mistake: Loops for attempts/1_swap/loops.cpp
    check::Check check;
    Verdict verdict;
    // Where not done, what the checker saw, its hint and its more direct hint,
    // each found in its own field (the saw without what the system adds of a
    // crash, such as the signal or the exit status, as each platform words it,
    // and without the time limit, which the tests set otherwise on Wine).  Empty where done.
    const char *saw;
    const char *hint;
    const char *more;
    const char *output; // a line of the learner's output that is shown, or ""
    Limit limit = usual;
    const char *draws = ""; // part of a line of the drawing of what the call did, or ""
    // Words that neither what was seen nor either hint may hold, or "": a
    // claim that the case's attempt shows untrue, such as a mistake it did
    // not make.
    const char *lacks = "";
};

// An exercise's table: the name its tests go by (Swap), its cases, and the
// pieces of its answer's code that the exercise's own task does not state,
// which no line the checker writes by default may hold (only the more direct
// hint, asked for, may).  The file is the exercise's, as the learner names it.
struct Exercise {
    const char *name;
    std::vector<Case> cases;
    std::vector<std::string_view> answers;
    const char *file = "";
};

} // namespace cases
