// The versions of exercise 2 that the tests check: as shipped, solved, and
// attempted wrongly (tests/attempts/2_pointertopointer/, each file named by its mistake),
// each in a namespace of its own, and what the checker must say of each.
#include "checks/2_pointertopointer/2_pointertopointer.hpp"
#include "cases_table.hpp"
#include "programs/standard.hpp"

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

namespace storesthemovedfirst {
#include "../attempts/2_pointertopointer/storesthemovedfirst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace storesthemovedfirst

namespace tradesonunequal {
#include "../attempts/2_pointertopointer/tradesonunequal.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace tradesonunequal

namespace returnswhensmaller {
#include "../attempts/2_pointertopointer/returnswhensmaller.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace returnswhensmaller

namespace returnswhenlarger {
#include "../attempts/2_pointertopointer/returnswhenlarger.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace returnswhenlarger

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

namespace breakstiesbyaddress {
#include "../attempts/2_pointertopointer/breakstiesbyaddress.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace breakstiesbyaddress

namespace checkstheintsfornull {
#include "../attempts/2_pointertopointer/checkstheintsfornull.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace checkstheintsfornull

} // namespace

// The rows follow the same positions as the table for exercise 1, with pointertopointercheck
// instantiated on each version's order. Here too the template has to accept functions of other
// types: TakesReferences and TakesPointers expect a line saying that order(&p, &q) does not
// compile, while this file itself must still build with them in it. The two are told apart by what
// they take, since parameters that bind to p and q themselves earn a line of their own.
// ChecksThePointers and GoesThroughNull share every expected text, because both crash on the same
// call, order(nullptr, &q).
std::vector<cases::Case> cases::pointertopointer()
{
    // Drawings of four boxes show p, q and the two ints; those that begin with P, Q or null show
    // order's arguments first. So "| null |   | Q |    | A |   | null |" is a null first, second
    // holding q's address, p still at A, and q wrongly nulled. The last rows need particular
    // calls. BreaksTiesByAddress shows itself with equal ints only when p starts at the higher
    // address: p = &y, q = &x, both 2, should stay B and A, but ends A and B. ChecksTheIntsForNull
    // needs an int of 0: 2 is larger than 0, so p and q should trade, yet they stay.
    return {
        {"Shipped", check::pointertopointercheck<&shipped::order>, cases::notdone,
         "after order(&p, &q), p and q hold the addresses they held before, though p's int was the larger",
         "first and second are order's own copies of the addresses of p and q: *first is p itself, and "
         "**first is p's int (lessons/3-copy-or-address.md, \"The pointer's address\")",
         "when **first, p's int, is the larger, trade *first and *second, p and q themselves", "",
         cases::usual, "| A |   | B |   | 2 |   | 1 |"},
        {"Solved", check::pointertopointercheck<&solved::order>, cases::done, "", "", "", ""},
        {"SwapsCopies", check::pointertopointercheck<&swapscopies::order>, cases::notdone,
         "after order(&p, &q), p and q hold the addresses they held before, though p's int was the larger",
         "first and second are order's own copies of the addresses of p and q: *first is p itself, and "
         "**first is p's int (lessons/3-copy-or-address.md, \"The pointer's address\")",
         "when **first, p's int, is the larger, trade *first and *second, p and q themselves", ""},
        {"ComparesFirstAndSecond", check::pointertopointercheck<&comparesfirstandsecond::order>,
         cases::notdone,
         "after order(&p, &q), p and q hold the addresses they held before, though p's int was the larger",
         "first and second are order's own copies of the addresses of p and q: *first is p itself, and "
         "**first is p's int (lessons/3-copy-or-address.md, \"The pointer's address\")",
         "when **first, p's int, is the larger, trade *first and *second, p and q themselves", ""},
        {"SwapsTheInts", check::pointertopointercheck<&swapstheints::order>, cases::notdone,
         "after order(&p, &q), p and q kept their addresses and the ints traded values",
         "that traded the ints' values, two steps through first and second; what must move is p and q, one "
         "step through them, and the ints keep their values (lessons/3-copy-or-address.md, \"The pointer's "
         "address\")",
         "trade *first and *second, the pointers, not **first and **second, the ints", "", cases::usual,
         "| A |   | B |   | 1 |   | 2 |"},
        {"CopiesTheInt", check::pointertopointercheck<&copiestheint::order>, cases::notdone,
         "after order(&p, &q), the ints have changed their values",
         "order moves p and q, one step through first and second; the ints, two steps through them, keep "
         "their values (lessons/3-copy-or-address.md, \"The pointer's address\")",
         "store into *first and *second only, never into **first or **second", "", cases::usual,
         "| A |   | B |   | 1 |   | 1 |"},
        {"ComparesTheAddresses", check::pointertopointercheck<&comparestheaddresses::order>, cases::notdone,
         "order(&p, &q) traded p and q whenever p held B, the higher of the two addresses, and never when p "
         "held A, whichever int was the larger",
         "that compares where the ints are, not what they hold: first and second hold the addresses of p and "
         "q, p and q hold the ints' addresses, and the ints are one step further "
         "(lessons/3-copy-or-address.md, \"The pointer's address\")",
         "compare **first with **second, the ints, not *first with *second", "", cases::usual,
         "| A |   | B |   | 2 |   | 1 |"},
        {"AlwaysSwaps", check::pointertopointercheck<&alwaysswaps::order>, cases::notdone,
         "after order(&p, &q), p and q traded addresses, though p's int was already the smaller",
         "order trades p and q only when p's int is the larger, and leaves them whenever it is the smaller: "
         "what decides a trade is whether p's int, two steps through first, is larger than q's "
         "(lessons/3-copy-or-address.md, \"The pointer's address\")",
         "trade *first and *second only if **first is greater than **second", "", cases::usual,
         "| B |   | A |   | 1 |   | 2 |"},
        // The ints are compared before anything moves, and unequal ones
        // traded either way round.
        {"TradesOnUnequal", check::pointertopointercheck<&tradesonunequal::order>, cases::notdone,
         "after order(&p, &q), p and q traded addresses, though p's int was already the smaller",
         "order trades p and q only when p's int is the larger, and leaves them whenever it is the smaller",
         "trade *first and *second only if **first is greater than **second", "", cases::usual,
         "| B |   | A |   | 1 |   | 2 |", "before it moves anything"},
        {"SwapsOnEqual", check::pointertopointercheck<&swapsonequal::order>, cases::notdone,
         "after order(&p, &q), with the two ints equal, p and q traded addresses",
         "with equal ints p's int is not the larger, and nothing is to change: order trades p and q only "
         "when p's int is strictly the larger (lessons/3-copy-or-address.md, \"The pointer's address\")",
         "trade only when **first is greater than **second, and leave p and q as they are when the two are "
         "equal",
         "", cases::usual, "| B |   | A |   | 2 |   | 2 |"},
        // Equal ints traded with no >= written: a return on the smaller,
        // and a trade on all else.
        {"ReturnsWhenSmaller", check::pointertopointercheck<&returnswhensmaller::order>, cases::notdone,
         "after order(&p, &q), with the two ints equal, p and q traded addresses",
         "order trades p and q only when p's int is strictly the larger",
         "and leave p and q as they are when the two are equal", "", cases::usual,
         "| B |   | A |   | 2 |   | 2 |", ">="},
        {"ComparesTheWrongWay", check::pointertopointercheck<&comparesthewrongway::order>, cases::notdone,
         "order(&p, &q) traded p and q whenever p's int was the smaller, and never when it was the larger",
         "p must end up pointing to the smaller int, and order decides the wrong way round: it traded p and "
         "q where it should leave them, and left them where it should trade (lessons/3-copy-or-address.md, "
         "\"The pointer's address\")",
         "trade when **first is greater than **second", ""},
        // The comparison is the right one; what it leads to is the wrong way
        // round.
        {"ReturnsWhenLarger", check::pointertopointercheck<&returnswhenlarger::order>, cases::notdone,
         "order(&p, &q) traded p and q whenever p's int was the smaller, and never when it was the larger",
         "order decides the wrong way round: it traded p and q where it should leave them",
         "trade when **first is greater than **second", "", cases::usual, "", "the comparison runs"},
        {"OverwritesFirst", check::pointertopointercheck<&overwritesfirst::order>, cases::notdone,
         "after order(&p, &q), p and q point to the same int",
         "p and q end up holding one address, so the other of the two they held is in neither: a trade keeps "
         "one of the two addresses somewhere while the other moves, and stores the one kept into the other, "
         "as in the swap of exercise 1",
         "int *const held = *first; then *first = *second; *second = held;", "", cases::usual,
         "| B |   | B |   | 2 |   | 1 |"},
        // p's address is kept, and never stored: no pointer was overwritten
        // before its address was kept.
        {"StoresTheMovedFirst", check::pointertopointercheck<&storesthemovedfirst::order>, cases::notdone,
         "after order(&p, &q), p and q point to the same int",
         "p and q end up holding one address, so the other of the two they held is in neither",
         "*second = held;", "", cases::usual, "| B |   | B |   | 2 |   | 1 |", "overwritten before"},
        {"PointsAtACopy", check::pointertopointercheck<&pointsatacopy::order>, cases::notdone,
         "after order(&p, &q), p and q no longer hold the two ints' addresses, one each",
         "order only trades the two addresses that p and q hold, through first and second, or leaves them: "
         "no other address is to be stored (lessons/3-copy-or-address.md, \"The pointer's address\")",
         "int *const held = *first; then *first = *second; *second = held;", "", cases::usual,
         "| B |   | ? |   | 2 |   | 1 |"},
        {"GoesThroughNull", check::pointertopointercheck<&goesthroughnull::order>, cases::notdone,
         "order(nullptr, &q) crashed",
         "an int ** may be null, the address of no pointer: look at each before going through it "
         "(lessons/3-copy-or-address.md, \"The pointer's address\")",
         "return at once when first or second is nullptr: look at them themselves, before *first, *second or "
         "the ints",
         ""},
        {"ChecksThePointers", check::pointertopointercheck<&checksthepointers::order>, cases::notdone,
         "order(nullptr, &q) crashed",
         "an int ** may be null, the address of no pointer: look at each before going through it "
         "(lessons/3-copy-or-address.md, \"The pointer's address\")",
         "return at once when first or second is nullptr: look at them themselves, before *first, *second or "
         "the ints",
         ""},
        {"ChecksOnlyFirst", check::pointertopointercheck<&checksonlyfirst::order>, cases::notdone,
         "order(&p, nullptr) crashed",
         "an int ** may be null, the address of no pointer: look at each before going through it "
         "(lessons/3-copy-or-address.md, \"The pointer's address\")",
         "return at once when first or second is nullptr: look at them themselves, before *first, *second or "
         "the ints",
         "", cases::usual, "| P |   | null |   | A |"},
        {"NullsTheOther", check::pointertopointercheck<&nullstheother::order>, cases::notdone,
         "after order(nullptr, &q), q no longer holds the address it held",
         "with a null argument there are not two pointers to order: order does nothing at all, and leaves p, "
         "q and the ints as they are (lessons/3-copy-or-address.md, \"The pointer's address\")",
         "return at once when first or second is nullptr, before changing anything", "", cases::usual,
         "| null |   | Q |    | A |   | null |"},
        {"TakesReferences", check::pointertopointercheck<&takesreferences::order>, cases::notdone,
         "order(&p, &q) does not compile: order takes p and q themselves, by reference",
         "the call passes the addresses of p and q, each an int **: take those, as the exercise says, and go "
         "through them (lessons/3-copy-or-address.md, \"The pointer's address\")",
         "void order(int **first, int **second)", ""},
        {"TakesPointers", check::pointertopointercheck<&takespointers::order>, cases::notdone,
         "order(&p, &q), with p and q two int * variables, does not compile",
         "order takes the addresses of the caller's two pointers, and nothing else "
         "(lessons/3-copy-or-address.md, \"The pointer's address\")",
         "void order(int **first, int **second)", ""},
        {"BreaksTiesByAddress", check::pointertopointercheck<&breakstiesbyaddress::order>, cases::notdone,
         "after order(&p, &q) with p = &y, q = &x, x = 2, y = 2, p A and q B hold, where done p B and q A "
         "would",
         "on this call your code leaves something other than done would: compare the drawing's \"after "
         "it:\" with its \"done, it would be:\", and follow your code through the call from before it",
         "work through the call by hand, one statement at a time, on what the drawing shows before it: the "
         "first statement that leaves something other than done would is the one to change",
         "", cases::usual, "| P |   | Q |    | A |   | B |   | 2 |   | 2 |"},
        {"ChecksTheIntsForNull", check::pointertopointercheck<&checkstheintsfornull::order>, cases::notdone,
         "after order(&p, &q) with p = &x, q = &y, x = 2, y = 0, p A and q B hold, where done p B and q A "
         "would",
         "on this call your code leaves something other than done would: compare the drawing's \"after "
         "it:\" with its \"done, it would be:\", and follow your code through the call from before it",
         "work through the call by hand, one statement at a time, on what the drawing shows before it: the "
         "first statement that leaves something other than done would is the one to change",
         "", cases::usual, "| P |   | Q |    | B |   | A |   | 2 |   | 0 |"},
    };
}

// Both ways of writing the comparison are listed, and both == and != for each null test, since an
// answer may be written with either and one form alone would let the other through. The rows'
// reasons therefore put these steps in words, "is greater than" or "is nullptr", and the
// assignments in code appear only in hints, as in OverwritesFirst and PointsAtACopy. The pieces
// are plain text, spaces included: "**first > **second" does not match the same comparison written
// without spaces, so a new piece has to be spelled the way the checker's lines would spell it.
cases::Exercise cases::pointertopointertable()
{
    // The pieces of the answer's code that the exercise's own task does not
    // state: no line the checker writes by default may hold one.
    return {"PointerToPointer",
            pointertopointer(),
            {"**first > **second", "**second < **first", "*first = *second", "*second = held",
             "first == nullptr", "first != nullptr", "second == nullptr", "second != nullptr"}};
}
