// The check of exercise 2: pointat(&p, &y) makes p point to y, and
// pointat(nullptr, &y) returns without touching anything.
#include "check.hpp"

#include <type_traits>

// The exercise, a source file that this one includes, as the learner has it;
// the tests compile this check with other versions of it.
#ifndef EXERCISE
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): #include takes no constant
#define EXERCISE "../2_pointertopointer.cpp"
#endif
#include EXERCISE // NOLINT(bugprone-suspicious-include)

namespace {

using Pointat = decltype(&pointat);

// Int is int.  The calls below depend on it, so the compiler checks them only
// where the branch they are in is taken: only if the exercise's parameters
// accept them.
template <typename Int> constexpr bool takesaddress = std::is_invocable_v<Pointat, Int **, Int *>;

template <typename Int> check::Verdict checkpointat()
{
    if constexpr (!takesaddress<Int>) {
        if constexpr (std::is_invocable_v<Pointat, Int *&, Int *>) {
            return check::notdone("pointat(&p, &y) does not compile: pointat takes the pointer itself, by "
                                  "reference",
                                  "take the pointer's address, int **where, and store through it: *where = "
                                  "target");
        } else {
            return check::notdone("pointat(&p, &y), with p an int * and y an int, does not compile",
                                  "pointat takes the address of the caller's pointer: void pointat(int "
                                  "**where, int *target)");
        }
    } else {
        Int x = 0;
        Int y = 0;
        Int *p = &x;
        pointat(&p, &y);
        if (p != &y) {
            return check::notdone("after pointat(&p, &y), p does not point to y",
                                  "where holds p's address and *where is p: store into *where, not into "
                                  "where, which is pointat's own copy of the address");
        }
        if (!check::survives(check::pointatnull)) {
            return check::notdone("pointat(nullptr, &y) crashed",
                                  "a null int ** is the address of no pointer: there is nothing to store "
                                  "into, so check where before storing through it");
        }
        return check::done();
    }
}

template <typename Int> void pointatnull()
{
    if constexpr (takesaddress<Int>) {
        Int y = 0;
        pointat(static_cast<Int **>(nullptr), &y);
    }
}

} // namespace

check::Verdict check::pointertopointercheck()
{
    return checkpointat<int>();
}

void check::pointatnull()
{
    ::pointatnull<int>();
}
