// The check of exercise 1: swappointers(p, q) leaves p, q and their ints as
// the exercise's solution does, on every arrangement the exercise allows:
// first the call it names (p pointing to x, holding 1, q to y, holding 2),
// then p and q each pointing to x or to y, the same int for both included,
// with x and y unequal or equal.  (The exercise gives p and q ints to point
// to: neither is null.)  What does not depend on the learner's code is
// compiled once, in 1_swap.cpp.
#pragma once

#include "boxes.hpp"
#include "check.hpp"
#include "params.hpp"

#include <string>
#include <type_traits>
#include <vector>

namespace check::swap {

using boxes::letter;
using boxes::State;
using boxes::To;

// The call the exercise names: p pointing to x, holding 1, q to y, holding 2.
inline constexpr State asnamed{To::x, To::y, 1, 2};

// The call the exercise names, then every other arrangement.
std::vector<State> scope();

// The state as the drawing describes boxes (drawing.hpp).
std::string boxes(const State &state);

// The call as the checker names it: as the exercise writes it, and for any
// other arrangement, with what p, q, x and y hold before it.
std::string named(const State &before);

// Makes p, q, x and y as `before` has them, calls `swappointers(p, q)` and
// looks at what it left.
template <typename Swap> State after(Swap swappointers, const State &before)
{
    int x = before.x;
    int y = before.y;
    const auto pointer = [&x, &y](To to) { return to == To::x ? &x : to == To::y ? &y : nullptr; };
    int *p = pointer(before.p);
    int *q = pointer(before.q);
    swappointers(p, q);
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
               : "a plain int *, a copy of the caller's pointer";
}

// Why the call, as the exercise names it, left `seen` where the solution
// leaves p and q traded: the mistake behind it, where a judge knows it, or
// done where none does.
// What the exercise's solution leaves of `before` (1_swap.cpp).
State solved(const State &before);

template <auto swappointers> Verdict judge(const State &seen)
{
    using First = parameter<swappointers, 0>;
    using Second = parameter<swappointers, 1>;
    // A parameter that refuses a temporary pointer is a reference to the
    // caller's own, and one that is not const may be stored into.
    constexpr bool firstisp = !std::is_invocable_v<decltype(swappointers), int *, int *&> ||
                              (std::is_lvalue_reference_v<First> && !constpointerreference<First>);
    constexpr bool secondisq = !std::is_invocable_v<decltype(swappointers), int *&, int *> ||
                               (std::is_lvalue_reference_v<Second> && !constpointerreference<Second>);
    constexpr bool constreferences = constpointerreference<First> || constpointerreference<Second>;
    if (seen.x != 1 || seen.y != 2) {
        return check::notdone("after swappointers(p, q), the ints that p and q point to have changed "
                              "their values",
                              "that changes the ints, through the pointers; swap the pointers themselves, "
                              "and leave the ints as they are (lessons/1-memory.md, \"What happens in "
                              "memory\")",
                              firstisp && secondisq
                                  ? "assign to first and second themselves, not to *first and *second"
                                  : "make each parameter a reference to the caller's pointer, int *&, and "
                                    "assign to first and second themselves, not to *first and *second");
    }
    if (firstisp != secondisq) {
        return check::notdone(std::string("after swappointers(p, q), only one of p and q has moved"),
                              std::string(firstisp ? "second" : "first") + " is " +
                                  copyorconst<std::conditional_t<firstisp, Second, First>>() +
                                  ", and only the other is the caller's pointer itself (lessons/1-memory.md, "
                                  "\"What happens in memory\")",
                              "make both parameters references to the caller's pointers, int *&");
    }
    if (!firstisp && constreferences) {
        return check::notdone("after swappointers(p, q), p and q hold the addresses they held before",
                              "first and second name p and q, but through a reference to a const pointer, "
                              "int *const &, nothing may be stored into them (lessons/1-memory.md, \"What "
                              "happens in memory\")",
                              "take out the const: int *&first, int *&second");
    }
    if (!firstisp) {
        return check::notdone("after swappointers(p, q), p and q hold the addresses they held before",
                              "swappointers got copies of p and q: a plain int * parameter is a copy of the "
                              "caller's pointer, and whatever the function does to its copies, p and q stay "
                              "as they are.  Through a copy the function can change the int, but not p "
                              "(lessons/1-memory.md, \"What happens in memory\")",
                              "make each parameter a reference to the caller's pointer, int *&");
    }
    if (seen.p == To::x && seen.q == To::y) {
        return check::notdone("after swappointers(p, q), p and q hold the addresses they held before",
                              "first and second are p and q themselves: assign to them (lessons/1-memory.md, "
                              "\"What happens in memory\")",
                              "first = second; and second = the address first held");
    }
    if (seen.p == seen.q) {
        return check::notdone("after swappointers(p, q), p and q point to the same int",
                              "one pointer was overwritten before the address it held was kept: a swap "
                              "needs somewhere to keep one of the two while the other moves",
                              "int *const held = first; then first = second; second = held;");
    }
    if (seen.p != To::y || seen.q != To::x) {
        return check::notdone("after swappointers(p, q), p and q have not traded addresses",
                              "p must end up holding the address q held, and q the address p held "
                              "(lessons/1-memory.md, \"What happens in memory\")",
                              "int *const held = first; then first = second; second = held;");
    }
    return check::done();
}

// What differs, in words, where no judge knows why: what p and q hold, or
// what x and y hold, after the call and as done would leave them.
std::string difference(const State &before, const State &seen, const State &done);

template <auto swappointers> Verdict run(Announce calling)
{
    using Swap = decltype(swappointers);
    if constexpr (!std::is_invocable_v<Swap, int *&, int *&>) {
        return check::notdone("swappointers(p, q), with p and q two int * variables, does not compile",
                              "swappointers takes the caller's two pointers themselves, and nothing else "
                              "(lessons/1-memory.md, \"What happens in memory\")",
                              "void swappointers(int *&first, int *&second)");
    } else {
        for (const State &before : scope()) {
            const State done = solved(before);
            check::Call call;
            call.name = named(before);
            call.drawing = "boxes|" + boxes(before);
            calling(call);
            const State seen = after(swappointers, before);
            if (seen != done) {
                // The judges know the mistakes behind the call the exercise
                // names; on any other, the checker says what it saw.
                Verdict verdict = before == asnamed ? judge<swappointers>(seen) : check::done();
                if (verdict.done) {
                    verdict = check::differs(difference(before, seen, done));
                }
                verdict.drawing = call.drawing + "|" + boxes(seen) + "|" + boxes(done);
                return verdict;
            }
        }
        return check::done();
    }
}

} // namespace check::swap

namespace check {

template <auto swappointers> Verdict swapcheck(Announce calling)
{
    return swap::run<swappointers>(calling);
}

} // namespace check
