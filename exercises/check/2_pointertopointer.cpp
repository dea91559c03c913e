// The check of exercise 2: pointat(&p, &y) makes p point to y, whether p was
// null or not, and pointat(nullptr, &y) returns without touching anything.
#include "check.hpp"

#include <type_traits>

// The exercise, as the learner has it (the build names the file; the tests
// name other versions of it).
#include EXERCISE // NOLINT(bugprone-suspicious-include)

namespace {

using Pointat = decltype(&pointat);

// Int is int.  The calls below depend on it, so the compiler checks them only
// where the branch they are in is taken: only if the exercise's parameters
// accept them.
template <typename Int> check::Verdict checkpointat()
{
    if constexpr (!std::is_invocable_v<Pointat, Int **, Int *>) {
        // A parameter that refuses a temporary pointer is a reference to the caller's.
        if constexpr (std::is_invocable_v<Pointat, Int *&, Int *> &&
                      !std::is_invocable_v<Pointat, Int *, Int *>) {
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
        Int x = 1;
        Int y = 2;
        Int *p = &x;
        check::Call call;
        call.name = "pointat(&p, &y)";
        check::calling(call);
        pointat(&p, &y);
        if (p == &x && x == 2) {
            return check::notdone("after pointat(&p, &y), p still points to x, and x holds y's value",
                                  "**where is the int p points to, and *where is p itself: store target, the "
                                  "address, into *where");
        }
        if (p != &y || x != 1 || y != 2) {
            return check::notdone("after pointat(&p, &y), p does not point to y",
                                  "where holds p's address and *where is p: store into *where, not into "
                                  "where, which is pointat's own copy of the address");
        }
        p = nullptr;
        call.name = "pointat(&p, &y), with p null,";
        check::calling(call);
        pointat(&p, &y);
        if (p != &y) {
            return check::notdone("after pointat(&p, &y), with p null, p is still null",
                                  "a null p is still a pointer that pointat can move: only where must not be "
                                  "null, so check where alone, not *where");
        }
        call.name = "pointat(nullptr, &y)";
        call.crash = "a null int ** is the address of no pointer: there is nothing to store into, so check "
                     "where before storing through it";
        check::calling(call);
        pointat(static_cast<Int **>(nullptr), &y);
        return check::done();
    }
}

} // namespace

check::Verdict check::pointertopointercheck()
{
    return checkpointat<int>();
}
