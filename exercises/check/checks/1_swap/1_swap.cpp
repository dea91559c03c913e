// The parts of exercise 1's check that are the same whatever the learner
// wrote: the arrangements it tries, how it names and draws them, and what
// the exercise's solution leaves of each.  Compiled once, apart from the
// learner's file, so that an edit of the exercise compiles only what
// depends on it (1_swap.hpp).
#include "checks/1_swap/1_swap.hpp"

namespace check::swap {

// The solution, in a namespace of its own: it includes no standard header,
// which could not be included for the first time inside a namespace.
namespace solution {
#include "../../../solutions/1_swap.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solution

std::vector<Case> scope()
{
    // The ints hold zero and a negative value too: a swap leaves them as
    // they are whatever they hold, and one that reads them may go wrong only
    // on such values.
    std::vector<Case> all{{asnamed}};
    for (const int x : {1, 2, 0, -1}) {
        for (const int y : {2, 1, 0, -1}) {
            for (const To p : {To::x, To::y}) {
                for (const To q : {To::x, To::y}) {
                    if (State{p, q, x, y} != asnamed) {
                        all.push_back({{p, q, x, y}});
                    }
                }
            }
        }
    }
    // One pointer given twice: first and second are then two names of the
    // same p, and a swap that stores into one before it has read the other
    // reads what it stored.  Done leaves p as it was; q, not given, stays at
    // the other int.
    for (const int x : {1, 2, 0, -1}) {
        for (const int y : {2, 1, 0, -1}) {
            all.push_back({{To::x, To::y, x, y}, true});
            all.push_back({{To::y, To::x, x, y}, true});
        }
    }
    return all;
}

std::string boxes(const State &state)
{
    return std::string("p:") + letter(state.p) + " q:" + letter(state.q) + " x@A:" + std::to_string(state.x) +
           " y@B:" + std::to_string(state.y);
}

std::string named(const Case &c)
{
    if (c == Case{asnamed}) {
        return "swappointers(p, q)";
    }
    const State &before = c.before;
    const auto code = [](To to) { return to == To::x ? "&x" : "&y"; };
    return std::string(c.twice ? "swappointers(p, p)" : "swappointers(p, q)") +
           " with p = " + code(before.p) + ", q = " + code(before.q) + ", x = " + std::to_string(before.x) +
           ", y = " + std::to_string(before.y);
}

std::string difference(const Case &c, const State &seen, const State &done)
{
    const auto holds = [](const State &state) {
        return std::string("p ") + letter(state.p) + " and q " + letter(state.q);
    };
    const auto values = [](const State &state) {
        return "x " + std::to_string(state.x) + " and y " + std::to_string(state.y);
    };
    const bool moved = seen.p != done.p || seen.q != done.q;
    return "after " + named(c) + ", " + (moved ? holds(seen) : values(seen)) + " hold, where done " +
           (moved ? holds(done) : values(done)) + " would";
}

State solved(const Case &c)
{
    return after(solution::swappointers, c);
}

// Why the call, as the exercise names it, left `seen` where the solution
// leaves p and q traded: the mistake behind it, where a judge knows it, or
// done where none does.
Verdict judge(const Attempt &attempt, const State &seen)
{
    const bool firstisp = attempt.firstisp;
    const bool secondisq = attempt.secondisq;
    if (seen.x != 1 || seen.y != 2) {
        return check::notdone("after swappointers(p, q), the ints that p and q point to have changed "
                              "their values",
                              "that changes the ints, through the pointers; swap the pointers themselves, "
                              "and leave the ints as they are (lessons/1-memory.md, \"One pointer, two "
                              "names\")",
                              firstisp && secondisq
                                  ? "assign to first and second themselves, not to *first and *second"
                                  : "make each parameter a reference to the caller's pointer, int *&, and "
                                    "assign to first and second themselves, not to *first and *second");
    }
    if (firstisp != secondisq) {
        // What was seen: the parameters tell why, not whether either moved.
        const bool pmoved = seen.p != To::x;
        const bool qmoved = seen.q != To::y;
        const char *const saw = pmoved != qmoved ? "after swappointers(p, q), only one of p and q has moved"
                                : pmoved ? "after swappointers(p, q), p and q have not traded addresses"
                                         : "after swappointers(p, q), p and q hold the addresses they "
                                           "held before";
        return check::notdone(saw,
                              std::string(firstisp ? "second" : "first") + " is " +
                                  (firstisp ? attempt.second : attempt.first) +
                                  ", and only the other is the caller's pointer itself (lessons/1-memory.md, "
                                  "\"One pointer, two names\")",
                              "make both parameters references to the caller's pointers, int *&");
    }
    if (!firstisp && attempt.constreferences) {
        return check::notdone("after swappointers(p, q), p and q hold the addresses they held before",
                              "first and second name p and q, but through a reference to a const pointer, "
                              "int *const &, nothing may be stored into them (ahead: lessons/5-binding.md, "
                              "\"Three more parameters\")",
                              "take out the const: int *&first, int *&second");
    }
    if (!firstisp) {
        return check::notdone("after swappointers(p, q), p and q hold the addresses they held before",
                              "swappointers got copies of p and q: a parameter that is not a reference is a "
                              "copy of the caller's pointer, and whatever the function does to its copies, p "
                              "and q stay as they are.  Through copies the function can change the ints, but "
                              "not p or q.  That answers lesson 1's Predict, and lesson 3 runs it (ahead: "
                              "lessons/3-copy-or-address.md, \"A copy\")",
                              "make each parameter a reference to the caller's pointer, int *&");
    }
    if (seen.p == To::x && seen.q == To::y) {
        return check::notdone("after swappointers(p, q), p and q hold the addresses they held before",
                              "first and second are p and q themselves, yet they end the call holding the "
                              "addresses they held before: what is stored into them last must leave them "
                              "traded (lessons/1-memory.md, \"One pointer, two names\")",
                              "store into first and second themselves, as a copy of either changes neither: "
                              "keep the address first holds in a pointer of its own, then move first, then "
                              "second, and move neither again");
    }
    // Both at one of the ints: neither null, nor at another address.
    if (seen.p == seen.q && (seen.p == To::x || seen.p == To::y)) {
        return check::notdone("after swappointers(p, q), p and q point to the same int",
                              "p and q end up holding one address, so the other of the two they held is in "
                              "neither: a swap keeps one of the two somewhere while the other moves, and "
                              "stores the one kept into the other pointer",
                              "keep the address first holds in a pointer of its own before either pointer "
                              "changes; then store into first the address second holds, and into second, "
                              "last, the address kept");
    }
    if (seen.p != To::y || seen.q != To::x) {
        return check::notdone("after swappointers(p, q), p and q have not traded addresses",
                              "p must end up holding the address q held, and q the address p held",
                              "second must end up with the address first held before the swap: keep it in a "
                              "pointer of its own before first changes, and store it into second last");
    }
    return check::done();
}

Verdict checked(Announce calling, const Attempt &attempt)
{
    for (const Case &c : scope()) {
        const State done = solved(c);
        check::Call call;
        call.name = named(c);
        call.drawing = "boxes|" + boxes(c.before);
        calling(call);
        const State seen = attempt.after(c);
        if (seen != done) {
            // The judges know the mistakes behind the call the exercise
            // names; on any other, the checker says what it saw.
            Verdict verdict = c == Case{asnamed} ? judge(attempt, seen) : check::done();
            if (verdict.done) {
                verdict = check::differs(difference(c, seen, done));
            }
            verdict.drawing = call.drawing + "|" + boxes(seen) + "|" + boxes(done);
            return verdict;
        }
    }
    return check::done();
}

} // namespace check::swap
