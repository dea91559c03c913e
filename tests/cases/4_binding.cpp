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

namespace solvedbyvalue {
#include "../attempts/4_binding/solvedbyvalue.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solvedbyvalue

namespace referencetopointertoconst {
#include "../attempts/4_binding/referencetopointertoconst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace referencetopointertoconst

namespace referencetoconstpointer {
#include "../attempts/4_binding/referencetoconstpointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace referencetoconstpointer

namespace pointerbyvalue {
#include "../attempts/4_binding/pointerbyvalue.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace pointerbyvalue

namespace pointertopointer {
#include "../attempts/4_binding/pointertopointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace pointertopointer

namespace returnsotherthantheint {
#include "../attempts/4_binding/returnsotherthantheint.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace returnsotherthantheint

namespace dereferencesnull {
#include "../attempts/4_binding/dereferencesnull.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace dereferencesnull

namespace nullisnotzero {
#include "../attempts/4_binding/nullisnotzero.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace nullisnotzero

namespace takesabool {
#include "../attempts/4_binding/takesabool.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesabool

} // namespace

std::vector<cases::Case> cases::binding()
{
    return {
        {"Shipped", check::bindingcheck<&shipped::peek>, cases::notdone, "make temporary pointers", ""},
        {"Solved", check::bindingcheck<&solved::peek>, cases::done, "", ""},
        {"SolvedByValue", check::bindingcheck<&solvedbyvalue::peek>, cases::done, "", ""},
        {"ReferenceToPointerToConst", check::bindingcheck<&referencetopointertoconst::peek>, cases::notdone,
         "make the reference const too", ""},
        {"ReferenceToConstPointer", check::bindingcheck<&referencetoconstpointer::peek>, cases::notdone,
         "make the int const too", ""},
        {"PointerByValue", check::bindingcheck<&pointerbyvalue::peek>, cases::notdone,
         "take a pointer to const", ""},
        {"PointerToPointer", check::bindingcheck<&pointertopointer::peek>, cases::notdone,
         "change only the parameter's type", ""},
        {"ReturnsOtherThanTheInt", check::bindingcheck<&returnsotherthantheint::peek>, cases::notdone,
         "returns the int its argument", ""},
        {"DereferencesNull", check::bindingcheck<&dereferencesnull::peek>, cases::notdone,
         "without going through it", ""},
        {"NullIsNotZero", check::bindingcheck<&nullisnotzero::peek>, cases::notdone,
         "returns 0 for a null pointer", ""},
        {"TakesABool", check::bindingcheck<&takesabool::peek>, cases::notdone, "all four calls must compile",
         ""},
    };
}
