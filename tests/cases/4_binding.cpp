// The versions of exercise 4 that the tests check: as shipped, solved, and
// attempted wrongly (tests/attempts/4_binding/, each file named by its mistake),
// each in a namespace of its own, and what the checker must say of each.
#include "4_binding.hpp"
#include "cases.hpp"
#include "standard.hpp"

// Each of internal linkage, as the other exercises' versions may name theirs
// alike.
namespace {

namespace shipped {
#include "../../exercises/4_binding.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace shipped

namespace solved {
#include "../../exercises/solutions/4_binding.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solved

namespace solvedwithaconstreference {
#include "../attempts/4_binding/solvedwithaconstreference.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solvedwithaconstreference

namespace takesbestbyvalue {
#include "../attempts/4_binding/takesbestbyvalue.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesbestbyvalue

namespace bestnotconst {
#include "../attempts/4_binding/bestnotconst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace bestnotconst

namespace pointertopointer {
#include "../attempts/4_binding/pointertopointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace pointertopointer

namespace referencetopointertoconst {
#include "../attempts/4_binding/referencetopointertoconst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace referencetopointertoconst

namespace fixesbestonly {
#include "../attempts/4_binding/fixesbestonly.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace fixesbestonly

namespace pointerbyvalue {
#include "../attempts/4_binding/pointerbyvalue.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace pointerbyvalue

namespace referencetoconstpointer {
#include "../attempts/4_binding/referencetoconstpointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace referencetoconstpointer

namespace keepssmaller {
#include "../attempts/4_binding/keepssmaller.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace keepssmaller

namespace dereferencesnullbest {
#include "../attempts/4_binding/dereferencesnullbest.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace dereferencesnullbest

namespace dereferencesnullcandidate {
#include "../attempts/4_binding/dereferencesnullcandidate.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace dereferencesnullcandidate

} // namespace

std::vector<cases::Case> cases::binding()
{
    return {
        {"Shipped", check::bindingcheck<&shipped::keepmax>, cases::notdone,
         "a const int *, nor the second q, &x or nullptr\n", ""},
        {"Solved", check::bindingcheck<&solved::keepmax>, cases::done, "", ""},
        {"SolvedWithAConstReference", check::bindingcheck<&solvedwithaconstreference::keepmax>, cases::done,
         "", ""},
        {"TakesBestByValue", check::bindingcheck<&takesbestbyvalue::keepmax>, cases::notdone,
         "a parameter taken by value is a box of its own", "", cases::usual,
         "after it:\n    best    x       y\n    +---+   +---+   +---+\n    | A |   | 2 |   | 3 |"},
        {"BestNotConst", check::bindingcheck<&bestnotconst::keepmax>, cases::notdone,
         "a const int *, nor the second q\n", ""},
        {"PointerToPointer", check::bindingcheck<&pointertopointer::keepmax>, cases::notdone,
         "the calls pass best itself, not its address", ""},
        {"ReferenceToPointerToConst", check::bindingcheck<&referencetopointertoconst::keepmax>,
         cases::notdone, "keepmax(best, p), keepmax(best, &x) and keepmax(best, nullptr) do not compile\n",
         ""},
        {"FixesBestOnly", check::bindingcheck<&fixesbestonly::keepmax>, cases::notdone,
         "keepmax(best, q), keepmax(best, &x) and keepmax(best, nullptr) do not compile\n", ""},
        {"PointerByValue", check::bindingcheck<&pointerbyvalue::keepmax>, cases::notdone,
         "keepmax(best, q) does not compile\n", ""},
        {"ReferenceToConstPointer", check::bindingcheck<&referencetoconstpointer::keepmax>, cases::notdone,
         "converts to no pointer through which its int could be changed", ""},
        {"KeepsSmaller", check::bindingcheck<&keepssmaller::keepmax>, cases::notdone,
         "best still points to x; after keepmax(best, &small), with best pointing to y, which holds 3, and "
         "small holding 1, best points to small\n",
         "", cases::usual,
         "after it:\n    best    x       y\n    +---+   +---+   +---+\n    | A |   | 2 |   | 3 |"},
        {"DereferencesNullBest", check::bindingcheck<&dereferencesnullbest::keepmax>, cases::notdone,
         "best is null here", "", cases::usual, "| null |   | 2 |"},
        {"DereferencesNullCandidate", check::bindingcheck<&dereferencesnullcandidate::keepmax>,
         cases::notdone, "the candidate is null here", "", cases::usual, "| B |   | 3 |"},
    };
}
