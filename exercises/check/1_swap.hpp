// The check of exercise 1: after swappointers(p, q), p and q have traded
// addresses, and the ints they point to have kept their values.
#pragma once

#include "check.hpp"

#include <type_traits>

namespace check::swap {

// The learner's swappointers, and Int, which is int.  The calls below depend
// on them, so the compiler checks them only where the branch they are in is
// taken: only if the exercise's parameters accept them.
template <auto swappointers, typename Int> Verdict run(Announce calling)
{
    using Swap = decltype(swappointers);
    // A parameter that refuses a temporary pointer is a reference to the
    // caller's own.
    constexpr bool firstisp = !std::is_invocable_v<Swap, Int *, Int *&>;
    constexpr bool secondisq = !std::is_invocable_v<Swap, Int *&, Int *>;
    if constexpr (!std::is_invocable_v<Swap, Int *&, Int *&>) {
        return check::notdone("swappointers(p, q), with p and q two int * variables, does not compile",
                              "swappointers takes the caller's two pointers themselves, and nothing else "
                              "(README: \"Which signature?\")",
                              "void swappointers(int *&first, int *&second)");
    } else {
        Int x = 1;
        Int y = 2;
        Int *p = &x;
        Int *q = &y;
        check::Call call;
        call.name = "swappointers(p, q)";
        calling(call);
        swappointers(p, q);
        if (p == &y && q == &x && x == 1 && y == 2) {
            return check::done();
        }
        if (x != 1 || y != 2) {
            return check::notdone("after swappointers(p, q), the ints that p and q point to have changed "
                                  "their values",
                                  "that changes the ints, through the pointers; swap the pointers "
                                  "themselves, and leave the ints as they are (README: \"What happens in "
                                  "memory\")",
                                  "assign to first and second themselves, not to *first and *second");
        }
        if (firstisp != secondisq) {
            return check::notdone("after swappointers(p, q), only one of p and q has moved",
                                  "one parameter is a plain int *, a copy of the caller's pointer, and only "
                                  "the other is the caller's pointer itself (README: build/byvalue, under "
                                  "\"What if\")",
                                  "make both parameters references to the caller's pointers, int *&");
        }
        if (!firstisp) {
            return check::notdone(
                "after swappointers(p, q), p and q hold the addresses they held before",
                "swappointers swapped copies of p and q: a plain int * parameter is a copy of the "
                "caller's pointer.  Through it the function can change the int, but not p (README: "
                "build/byvalue, under \"What if\")",
                "make each parameter a reference to the caller's pointer, int *&");
        }
        if (p == &x && q == &y) {
            return check::notdone("after swappointers(p, q), p and q hold the addresses they held before",
                                  "first and second are p and q themselves: assign to them (README: \"What "
                                  "happens in memory\")",
                                  "first = second; and second = the address first held");
        }
        if (p == q) {
            return check::notdone("after swappointers(p, q), p and q point to the same int",
                                  "one pointer was overwritten before its address was kept: a swap needs "
                                  "somewhere to keep one of the two while the other moves",
                                  "int *const held = first; then first = second; second = held;");
        }
        return check::notdone("after swappointers(p, q), p and q have not traded addresses",
                              "p must end up holding the address q held, and q the address p held (README: "
                              "\"What happens in memory\")",
                              "int *const held = first; then first = second; second = held;");
    }
}

} // namespace check::swap

namespace check {

template <auto swappointers> Verdict swapcheck(Announce calling)
{
    return swap::run<swappointers, int>(calling);
}

} // namespace check
