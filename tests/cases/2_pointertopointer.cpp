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

namespace solved {
#include "../../exercises/solutions/2_pointertopointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solved

namespace swapscopies {
#include "../attempts/2_pointertopointer/swapscopies.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace swapscopies

namespace comparesfirstandsecond {
#include "../attempts/2_pointertopointer/comparesfirstandsecond.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace comparesfirstandsecond

namespace swapstheints {
#include "../attempts/2_pointertopointer/swapstheints.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace swapstheints

namespace copiestheint {
#include "../attempts/2_pointertopointer/copiestheint.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace copiestheint

namespace comparestheaddresses {
#include "../attempts/2_pointertopointer/comparestheaddresses.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace comparestheaddresses

namespace alwaysswaps {
#include "../attempts/2_pointertopointer/alwaysswaps.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace alwaysswaps

namespace swapsonequal {
#include "../attempts/2_pointertopointer/swapsonequal.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace swapsonequal

namespace comparesthewrongway {
#include "../attempts/2_pointertopointer/comparesthewrongway.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace comparesthewrongway

namespace overwritesfirst {
#include "../attempts/2_pointertopointer/overwritesfirst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace overwritesfirst

namespace pointsatacopy {
#include "../attempts/2_pointertopointer/pointsatacopy.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace pointsatacopy

namespace goesthroughnull {
#include "../attempts/2_pointertopointer/goesthroughnull.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace goesthroughnull

namespace checksthepointers {
#include "../attempts/2_pointertopointer/checksthepointers.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace checksthepointers

namespace checksonlyfirst {
#include "../attempts/2_pointertopointer/checksonlyfirst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace checksonlyfirst

namespace nullstheother {
#include "../attempts/2_pointertopointer/nullstheother.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace nullstheother

namespace takesreferences {
#include "../attempts/2_pointertopointer/takesreferences.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesreferences

namespace takespointers {
#include "../attempts/2_pointertopointer/takespointers.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takespointers

} // namespace

std::vector<cases::Case> cases::pointertopointer()
{
    return {
        {"Shipped", check::pointertopointercheck<&shipped::order>, cases::notdone,
         "first and second are order's own copies", "", cases::usual, "| A |   | B |   | 2 |   | 1 |"},
        {"Solved", check::pointertopointercheck<&solved::order>, cases::done, "", ""},
        {"SwapsCopies", check::pointertopointercheck<&swapscopies::order>, cases::notdone,
         "though p's int was the larger", ""},
        {"ComparesFirstAndSecond", check::pointertopointercheck<&comparesfirstandsecond::order>,
         cases::notdone, "and the ints two steps", ""},
        {"SwapsTheInts", check::pointertopointercheck<&swapstheints::order>, cases::notdone,
         "p and q kept their addresses and the ints traded values", "", cases::usual,
         "| A |   | B |   | 1 |   | 2 |"},
        {"CopiesTheInt", check::pointertopointercheck<&copiestheint::order>, cases::notdone,
         "the ints have changed their values", "", cases::usual, "| A |   | B |   | 1 |   | 1 |"},
        {"ComparesTheAddresses", check::pointertopointercheck<&comparestheaddresses::order>, cases::notdone,
         "whenever p held B", "", cases::usual, "| A |   | B |   | 2 |   | 1 |"},
        {"AlwaysSwaps", check::pointertopointercheck<&alwaysswaps::order>, cases::notdone,
         "though p's int was already the smaller", "", cases::usual, "| B |   | A |   | 1 |   | 2 |"},
        {"SwapsOnEqual", check::pointertopointercheck<&swapsonequal::order>, cases::notdone,
         "with the two ints equal, p and q traded addresses", "", cases::usual,
         "| B |   | A |   | 2 |   | 2 |"},
        {"ComparesTheWrongWay", check::pointertopointercheck<&comparesthewrongway::order>, cases::notdone,
         "whenever p's int was the smaller", ""},
        {"OverwritesFirst", check::pointertopointercheck<&overwritesfirst::order>, cases::notdone,
         "p and q point to the same int", "", cases::usual, "| B |   | B |   | 2 |   | 1 |"},
        {"PointsAtACopy", check::pointertopointercheck<&pointsatacopy::order>, cases::notdone,
         "no longer hold the two ints' addresses", "", cases::usual, "| B |   | ? |   | 2 |   | 1 |"},
        {"GoesThroughNull", check::pointertopointercheck<&goesthroughnull::order>, cases::notdone,
         "order(nullptr, &q) crashed", ""},
        {"ChecksThePointers", check::pointertopointercheck<&checksthepointers::order>, cases::notdone,
         "the address of no pointer", ""},
        {"ChecksOnlyFirst", check::pointertopointercheck<&checksonlyfirst::order>, cases::notdone,
         "order(&p, nullptr) crashed", ""},
        {"NullsTheOther", check::pointertopointercheck<&nullstheother::order>, cases::notdone,
         "after order(nullptr, &q), q no longer holds the address it held", "", cases::usual,
         "| A |   | null |"},
        {"TakesReferences", check::pointertopointercheck<&takesreferences::order>, cases::notdone,
         "order takes p and q themselves, by reference", ""},
        {"TakesPointers", check::pointertopointercheck<&takespointers::order>, cases::notdone,
         "with p and q two int * variables, does not compile", ""},
    };
}
