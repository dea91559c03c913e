// The versions of exercise 2 that the tests check: as shipped, solved, and
// attempted wrongly (tests/attempts/2_pointertopointer/, each file named by its mistake),
// each in a namespace of its own, and what the checker must say of each.
#include "2_pointertopointer.hpp"
#include "cases.hpp"
#include "standard.hpp"

// Each of internal linkage, as the other exercises' versions may name theirs
// alike.
namespace {

namespace shipped {
#include "../../exercises/2_pointertopointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace shipped

namespace takesapointer {
#include "../attempts/2_pointertopointer/takesapointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesapointer

namespace solved {
#include "../../exercises/solutions/2_pointertopointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solved

namespace storesthroughnull {
#include "../attempts/2_pointertopointer/storesthroughnull.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace storesthroughnull

namespace copiestheint {
#include "../attempts/2_pointertopointer/copiestheint.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace copiestheint

namespace storesintowhere {
#include "../attempts/2_pointertopointer/storesintowhere.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace storesintowhere

namespace skipsanullp {
#include "../attempts/2_pointertopointer/skipsanullp.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace skipsanullp

} // namespace

std::vector<cases::Case> cases::pointertopointer()
{
    return {
        {"Shipped", check::pointertopointercheck<&shipped::pointat>, cases::notdone, "passes p's address",
         ""},
        {"TakesAPointer", check::pointertopointercheck<&takesapointer::pointat>, cases::notdone,
         "void pointat(int **where", ""},
        {"Solved", check::pointertopointercheck<&solved::pointat>, cases::done, "", ""},
        {"StoresThroughNull", check::pointertopointercheck<&storesthroughnull::pointat>, cases::notdone,
         "the address of no pointer", ""},
        {"CopiesTheInt", check::pointertopointercheck<&copiestheint::pointat>, cases::notdone,
         "stored into the int p points to", "", cases::usual, "| A |   | 2 |   | 2 |"},
        {"StoresIntoWhere", check::pointertopointercheck<&storesintowhere::pointat>, cases::notdone,
         "not into where", ""},
        {"SkipsANullP", check::pointertopointercheck<&skipsanullp::pointat>, cases::notdone,
         "check where alone", ""},
    };
}
