// The check of exercise 1: after swappointers(p, q), p and q have traded
// addresses, and the ints they point to have kept their values.
#include "check.hpp"

#include <type_traits>

// The exercise, a source file that this one includes, as the learner has it;
// the tests compile this check with other versions of it.
#ifndef EXERCISE
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): #include takes no constant
#define EXERCISE "../1_swap.cpp"
#endif
#include EXERCISE // NOLINT(bugprone-suspicious-include)

namespace {

// Int is int.  The calls below depend on it, so the compiler checks them only
// where the branch they are in is taken: only if the exercise's parameters
// accept them.
template <typename Int> check::Verdict checkswap()
{
    using Swap = decltype(&swappointers);
    if constexpr (!std::is_invocable_v<Swap, Int *&, Int *&>) {
        return check::notdone("swappointers(p, q), with p and q two int * variables, does not compile",
                              "swappointers takes the caller's two pointers: void swappointers(int *&first, "
                              "int *&second)");
    } else {
        Int x = 1;
        Int y = 2;
        Int *p = &x;
        Int *q = &y;
        swappointers(p, q);
        if (p == &y && q == &x && x == 1 && y == 2) {
            return check::done();
        }
        if (p == &x && q == &y && x == 2 && y == 1) {
            return check::notdone("after swappointers(p, q), p and q hold the addresses they held before, "
                                  "but the ints they point to have traded values",
                                  "that swaps the ints, through the pointers; swap the pointers themselves, "
                                  "and leave the ints as they are");
        }
        if (p == &x && q == &y) {
            if constexpr (std::is_invocable_v<Swap, Int *, Int *>) {
                return check::notdone(
                    "after swappointers(p, q), p and q hold the addresses they held before",
                    "swappointers swapped copies of p and q: a plain int * parameter is a copy of the "
                    "caller's pointer.  Make each parameter a reference to it, int *&");
            } else {
                return check::notdone("after swappointers(p, q), p and q hold the addresses they held before",
                                      "first and second are p and q themselves: assign to them");
            }
        }
        if (p == q) {
            return check::notdone("after swappointers(p, q), p and q point to the same int",
                                  "one pointer was overwritten before its address was kept: keep it in a "
                                  "local variable first");
        }
        return check::notdone("after swappointers(p, q), p and q have not traded addresses",
                              "p must end up holding the address q held, and q the address p held");
    }
}

} // namespace

check::Verdict check::swapcheck()
{
    return checkswap<int>();
}
