// The versions of exercise 1 that the tests check: as shipped, solved, and
// attempted wrongly (tests/attempts/1_swap/, each file named by its mistake),
// each in a namespace of its own, and what the checker must say of each.
#include "1_swap.hpp"
#include "cases.hpp"
#include "standard.hpp"

// Each of internal linkage, as the other exercises' versions may name theirs
// alike.
namespace {

namespace shipped {
#include "../../exercises/1_swap.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace shipped

namespace takesaddresses {
#include "../attempts/1_swap/takesaddresses.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesaddresses

namespace solved {
#include "../../exercises/solutions/1_swap.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solved

namespace swapstheints {
#include "../attempts/1_swap/swapstheints.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace swapstheints

namespace onereference {
#include "../attempts/1_swap/onereference.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace onereference

namespace swapscopies {
#include "../attempts/1_swap/swapscopies.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace swapscopies

namespace overwritesfirst {
#include "../attempts/1_swap/overwritesfirst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace overwritesfirst

namespace losesapointer {
#include "../attempts/1_swap/losesapointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace losesapointer

namespace loops {
#include "../attempts/1_swap/loops.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace loops

namespace recurses {
#include "../attempts/1_swap/recurses.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace recurses

namespace throws {
#include "../attempts/1_swap/throws.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace throws

namespace exits {
#include "../attempts/1_swap/exits.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace exits

namespace aborts {
#include "../attempts/1_swap/aborts.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace aborts

namespace throwsthroughnoexcept {
#include "../attempts/1_swap/throwsthroughnoexcept.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace throwsthroughnoexcept

namespace endsatonce {
#include "../attempts/1_swap/endsatonce.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace endsatonce

namespace deletesalocal {
#include "../attempts/1_swap/deletesalocal.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace deletesalocal

namespace prints {
#include "../attempts/1_swap/prints.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace prints

namespace printsandcrashes {
#include "../attempts/1_swap/printsandcrashes.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace printsandcrashes

namespace printswithahelper {
#include "../attempts/1_swap/printswithahelper.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace printswithahelper

namespace swapstheintsthroughcopies {
#include "../attempts/1_swap/swapstheintsthroughcopies.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace swapstheintsthroughcopies

} // namespace

std::vector<cases::Case> cases::swap()
{
    return {
        {"Shipped", check::swapcheck<&shipped::swappointers>, cases::notdone, "copies of p and q", ""},
        {"TakesAddresses", check::swapcheck<&takesaddresses::swappointers>, cases::notdone,
         "void swappointers(int *&first", ""},
        {"Solved", check::swapcheck<&solved::swappointers>, cases::done, "", ""},
        {"SwapsTheInts", check::swapcheck<&swapstheints::swappointers>, cases::notdone,
         "that changes the ints", "", cases::usual, "| A |   | B |   | 2 |   | 1 |"},
        {"OneReference", check::swapcheck<&onereference::swappointers>, cases::notdone,
         "one parameter is a plain int *", ""},
        {"SwapsCopies", check::swapcheck<&swapscopies::swappointers>, cases::notdone, "assign to them", ""},
        {"OverwritesFirst", check::swapcheck<&overwritesfirst::swappointers>, cases::notdone,
         "somewhere to keep one of the two", ""},
        {"LosesAPointer", check::swapcheck<&losesapointer::swappointers>, cases::notdone,
         "the address q held", ""},
        {"Loops", check::swapcheck<&loops::swappointers>, cases::notdone, "an endless loop", "",
         cases::endless},
        {"Recurses", check::swapcheck<&recurses::swappointers>, cases::notdone,
         "a function that calls itself", ""},
        {"Throws", check::swapcheck<&throws::swappointers>, cases::notdone, "find what throws", ""},
        {"Exits", check::swapcheck<&exits::swappointers>, cases::notdone, "let the function return", ""},
        {"Aborts", check::swapcheck<&aborts::swappointers>, cases::notdone, "abort ends the program", ""},
        {"ThrowsThroughNoexcept", check::swapcheck<&throwsthroughnoexcept::swappointers>, cases::notdone,
         "may not throw", ""},
        {"EndsAtOnce", check::swapcheck<&endsatonce::swappointers>, cases::notdone, "a check cannot see", ""},
        {"DeletesALocal", check::swapcheck<&deletesalocal::swappointers>, cases::notdone,
         "delete only what new made", ""},
        {"Prints", check::swapcheck<&prints::swappointers>, cases::done, "", "swapping"},
        {"PrintsAndCrashes", check::swapcheck<&printsandcrashes::swappointers>, cases::notdone,
         "a pointer that is null", "about to crash"},
        {"PrintsWithAHelper", check::swapcheck<&printswithahelper::swappointers>, cases::done, "",
         "swapping the pointer to 1"},
        {"SwapsTheIntsThroughCopies", check::swapcheck<&swapstheintsthroughcopies::swappointers>,
         cases::notdone, "make each parameter a reference to the caller's pointer, int *&, and assign", "",
         cases::usual, "| A |   | B |   | 2 |   | 1 |"},
    };
}
