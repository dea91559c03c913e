// The check of exercise 1: swappointers(p, q) leaves p, q and their ints as
// the exercise's solution does, on every arrangement the exercise allows:
// first the call it names (p pointing to x, holding 1, q to y, holding 2),
// then p and q each pointing to x or to y, the same int for both included,
// then one pointer given twice, swappointers(p, p), with x and y each
// holding -1, 0, 1 or 2.  (The exercise gives p and q ints to point to:
// neither is null.)  What does not depend on the learner's code is compiled
// once, in 1_swap.cpp.
#pragma once

#include "checks/boxes.hpp"
#include "checks/params.hpp"
#include "child/replay.hpp"
#include "shared/check.hpp"

#include <string>
#include <type_traits>
#include <vector>

namespace check::swap {

using boxes::letter;
using boxes::State;
using boxes::To;

// The call the exercise names: p pointing to x, holding 1, q to y, holding 2.
inline constexpr State asnamed{To::x, To::y, 1, 2};

// A call: what p, q, x and y hold before it, and whether it is
// swappointers(p, p), p given twice, rather than swappointers(p, q).
struct Case {
    State before;
    bool twice = false;
    bool operator==(const Case &other) const { return before == other.before && twice == other.twice; }
    bool operator!=(const Case &other) const { return !(*this == other); }
};

// The call the exercise names, then every other arrangement.
std::vector<Case> scope();

// The state as the drawing describes boxes (drawing.hpp).
std::string boxes(const State &state);

// The call as the checker names it: as the exercise writes it, and for any
// other arrangement, with what p, q, x and y hold before it.
std::string named(const Case &c);

// Makes p, q, x and y as `c` has them, calls `swappointers(p, q)`, or
// `swappointers(p, p)`, and looks at what it left.
template <typename Swap> State after(Swap swappointers, const Case &c)
{
    const State &before = c.before;
    // The boxes, each on a page of its own where the call is replayed.
    int xhere = before.x;
    int yhere = before.y;
    int &x = replay::box(xhere, "x", "A");
    int &y = replay::box(yhere, "y", "B");
    const auto pointer = [&x, &y](To to) { return to == To::x ? &x : to == To::y ? &y : nullptr; };
    int *phere = pointer(before.p);
    int *qhere = pointer(before.q);
    int *&p = replay::box(phere, "p", "");
    int *&q = replay::box(qhere, "q", "");
    replay::watch();
    if (c.twice) {
        swappointers(p, p);
    } else {
        swappointers(p, q);
    }
    replay::stop();
    const auto where = [&x, &y](const int *held) {
        return held == &x ? To::x : held == &y ? To::y : held == nullptr ? To::null : To::other;
    };
    return {where(p), where(q), x, y};
}

// What a parameter is, in words, where it is not the caller's pointer
// itself, int *&.
template <typename Parameter> const char *copyorconst()
{
    return constpointerreference<Parameter>
               ? "an int *const &, which names the caller's pointer but may not store into it"
               : "a copy of the caller's pointer, not a reference to it";
}

// What the exercise's solution leaves of `c`.
State solved(const Case &c);

// What differs, in words, where no judge knows why: what p and q hold, or
// what x and y hold, after the call and as done would leave them.
std::string difference(const Case &c, const State &seen, const State &done);

// The learner's swappointers, as the check compiled apart from it
// (1_swap.cpp) needs it: its call, and what its parameters are.
struct Attempt {
    State (*after)(const Case &c) = nullptr; // the call on p, q, x and y as `c` has them
    bool firstisp = false;        // its first parameter is the caller's p itself, and may be stored into
    bool secondisq = false;       // its second, q
    bool constreferences = false; // one of them is an int *const &
    const char *first = "";       // the first, in words, where it is not p itself (copyorconst())
    const char *second = "";      // the second, where it is not q
};

// The check of `attempt`, compiled once (1_swap.cpp): every arrangement of
// scope(), the call the exercise names first, against the solution; where
// they differ on the call the exercise names, the judges say why.
Verdict checked(Announce calling, const Attempt &attempt);

template <auto swappointers> Verdict run(Announce calling)
{
    using Swap = decltype(swappointers);
    if constexpr (!std::is_invocable_v<Swap, int *&, int *&>) {
        return check::notdone("swappointers(p, q), with p and q two int * variables, does not compile",
                              "swappointers takes the caller's two pointers themselves, and nothing else "
                              "(lessons/1-memory.md, \"One pointer, two names\")",
                              "void swappointers(int *&first, int *&second)");
    } else {
        using First = parameter<swappointers, 0>;
        using Second = parameter<swappointers, 1>;
        Attempt attempt;
        // A lambda that captures nothing converts to a pointer to a plain
        // function.  It names swappointers without capturing it: a template
        // argument is a constant, not a variable.
        attempt.after = [](const Case &c) { return after(swappointers, c); };
        // A parameter that refuses a temporary pointer is a reference to the
        // caller's own, and one that is not const may be stored into.
        attempt.firstisp = !std::is_invocable_v<Swap, int *, int *&> ||
                           (std::is_lvalue_reference_v<First> && !constpointerreference<First>);
        attempt.secondisq = !std::is_invocable_v<Swap, int *&, int *> ||
                            (std::is_lvalue_reference_v<Second> && !constpointerreference<Second>);
        attempt.constreferences = constpointerreference<First> || constpointerreference<Second>;
        attempt.first = copyorconst<First>();
        attempt.second = copyorconst<Second>();
        return checked(calling, attempt);
    }
}

} // namespace check::swap

namespace check {

template <auto swappointers> Verdict swapcheck(Announce calling)
{
    return swap::run<swappointers>(calling);
}

} // namespace check
