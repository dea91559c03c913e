// The versions of exercise 5 that the tests check: as shipped, solved, and
// attempted wrongly (tests/attempts/5_uniqueptr/, each file named by its mistake),
// each in a namespace of its own, and what the checker must say of each.
#include "5_uniqueptr.hpp"
#include "cases.hpp"
#include "standard.hpp"

// Each of internal linkage, as the other exercises' versions may name theirs
// alike.
namespace {

namespace shipped {
#include "../../exercises/5_uniqueptr.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace shipped

namespace solved {
#include "../../exercises/solutions/5_uniqueptr.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solved

namespace returnsarawpointer {
#include "../attempts/5_uniqueptr/returnsarawpointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace returnsarawpointer

namespace returnsempty {
#include "../attempts/5_uniqueptr/returnsempty.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace returnsempty

namespace ownsastatic {
#include "../attempts/5_uniqueptr/ownsastatic.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace ownsastatic

namespace ownsitsparameter {
#include "../attempts/5_uniqueptr/ownsitsparameter.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace ownsitsparameter

namespace ownsanarray {
#include "../attempts/5_uniqueptr/ownsanarray.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace ownsanarray

namespace deletesitsint {
#include "../attempts/5_uniqueptr/deletesitsint.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace deletesitsint

namespace twoowners {
#include "../attempts/5_uniqueptr/twoowners.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace twoowners

namespace forgetsthevalue {
#include "../attempts/5_uniqueptr/forgetsthevalue.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace forgetsthevalue

namespace leaks {
#include "../attempts/5_uniqueptr/leaks.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace leaks

namespace exits {
#include "../attempts/5_uniqueptr/exits.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace exits

namespace takesnovalue {
#include "../attempts/5_uniqueptr/takesnovalue.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesnovalue

namespace returnsasharedptr {
#include "../attempts/5_uniqueptr/returnsasharedptr.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace returnsasharedptr

namespace returnstheint {
#include "../attempts/5_uniqueptr/returnstheint.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace returnstheint

} // namespace

std::vector<cases::Case> cases::uniqueptr()
{
    return {
        {"Shipped", check::uniqueptrcheck<&shipped::makeint>, cases::notdone, "take only the value", ""},
        {"Solved", check::uniqueptrcheck<&solved::makeint>, cases::done, "", ""},
        {"ReturnsARawPointer", check::uniqueptrcheck<&returnsarawpointer::makeint>, cases::notdone,
         "deletes it by itself", ""},
        {"ReturnsEmpty", check::uniqueptrcheck<&returnsempty::makeint>, cases::notdone, "in one step", ""},
        {"OwnsAStatic", check::uniqueptrcheck<&ownsastatic::makeint>, cases::notdone,
         "must own one made with new", ""},
        {"OwnsItsParameter", check::uniqueptrcheck<&ownsitsparameter::makeint>, cases::notdone,
         "it may own only an int made with new", ""},
        {"OwnsAnArray", check::uniqueptrcheck<&ownsanarray::makeint>, cases::notdone, "delete[] frees", ""},
        {"DeletesItsInt", check::uniqueptrcheck<&deletesitsint::makeint>, cases::notdone,
         "delete nothing by hand", ""},
        {"TwoOwners", check::uniqueptrcheck<&twoowners::makeint>, cases::notdone, "to no other owner", ""},
        {"ForgetsTheValue", check::uniqueptrcheck<&forgetsthevalue::makeint>, cases::notdone,
         "make the int with the value", ""},
        {"Leaks", check::uniqueptrcheck<&leaks::makeint>, cases::notdone, "anything else leaks", ""},
        {"Exits", check::uniqueptrcheck<&exits::makeint>, cases::notdone, "let the function return", ""},
        {"TakesNoValue", check::uniqueptrcheck<&takesnovalue::makeint>, cases::notdone,
         "std::unique_ptr<int> makeint(int value)", ""},
        {"ReturnsASharedPtr", check::uniqueptrcheck<&returnsasharedptr::makeint>, cases::notdone,
         "a std::shared_ptr shares its int", ""},
        {"ReturnsTheInt", check::uniqueptrcheck<&returnstheint::makeint>, cases::notdone,
         "hands the new int back as its result, owned by", ""},
    };
}
