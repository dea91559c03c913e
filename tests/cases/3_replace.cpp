// The versions of exercise 3 that the tests check: as shipped, solved, and
// attempted wrongly (tests/attempts/3_replace/, each file named by its mistake),
// each in a namespace of its own, and what the checker must say of each.
#include "3_replace.hpp"
#include "cases.hpp"
#include "standard.hpp"

// Each of internal linkage, as the other exercises' versions may name theirs
// alike.
namespace {

namespace shipped {
#include "../../exercises/3_replace.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace shipped

namespace takestheaddress {
#include "../attempts/3_replace/takestheaddress.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takestheaddress

namespace solved {
#include "../../exercises/solutions/3_replace.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solved

namespace solvedfreeingfirst {
#include "../attempts/3_replace/solvedfreeingfirst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solvedfreeingfirst

namespace takesacopy {
#include "../attempts/3_replace/takesacopy.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesacopy

namespace deletesthenewint {
#include "../attempts/3_replace/deletesthenewint.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace deletesthenewint

namespace deletestwice {
#include "../attempts/3_replace/deletestwice.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace deletestwice

namespace deletesanarray {
#include "../attempts/3_replace/deletesanarray.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace deletesanarray

namespace nullsthepointer {
#include "../attempts/3_replace/nullsthepointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace nullsthepointer

namespace pointstoastatic {
#include "../attempts/3_replace/pointstoastatic.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace pointstoastatic

namespace changesthevalue {
#include "../attempts/3_replace/changesthevalue.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace changesthevalue

namespace forgetsthevalue {
#include "../attempts/3_replace/forgetsthevalue.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace forgetsthevalue

namespace makestwo {
#include "../attempts/3_replace/makestwo.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace makestwo

namespace freeswithfree {
#include "../attempts/3_replace/freeswithfree.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace freeswithfree

namespace writesafterdeleting {
#include "../attempts/3_replace/writesafterdeleting.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace writesafterdeleting

namespace deleteswhatmallocmade {
#include "../attempts/3_replace/deleteswhatmallocmade.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace deleteswhatmallocmade

namespace printswithahelper {
#include "../attempts/3_replace/printswithahelper.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace printswithahelper

} // namespace

std::vector<cases::Case> cases::replace()
{
    return {
        {"Shipped", check::replacecheck<&shipped::replace>, cases::notdone, "can ever free it", "",
         cases::usual, "@A lost   @B new"},
        {"TakesTheAddress", check::replacecheck<&takestheaddress::replace>, cases::notdone,
         "void replace(int *&ptr", ""},
        {"Solved", check::replacecheck<&solved::replace>, cases::done, "", ""},
        {"SolvedFreeingFirst", check::replacecheck<&solvedfreeingfirst::replace>, cases::done, "", ""},
        {"TakesACopy", check::replacecheck<&takesacopy::replace>, cases::notdone, "a copy of p", ""},
        {"DeletesTheNewInt", check::replacecheck<&deletesthenewint::replace>, cases::notdone,
         "keep the new int", "", cases::usual, "@B freed"},
        {"DeletesTwice", check::replacecheck<&deletestwice::replace>, cases::notdone,
         "delete each block once", ""},
        {"DeletesAnArray", check::replacecheck<&deletesanarray::replace>, cases::notdone,
         "delete[] is for what new[] makes", ""},
        {"NullsThePointer", check::replacecheck<&nullsthepointer::replace>, cases::notdone,
         "ptr = new int(value)", ""},
        {"PointsToAStatic", check::replacecheck<&pointstoastatic::replace>, cases::notdone,
         "delete frees only what new made", ""},
        {"ChangesTheValue", check::replacecheck<&changesthevalue::replace>, cases::notdone,
         "instead of keeping the old one", "", cases::usual, "| A |   | 2 |"},
        {"ForgetsTheValue", check::replacecheck<&forgetsthevalue::replace>, cases::notdone, "new int(value)",
         ""},
        {"MakesTwo", check::replacecheck<&makestwo::replace>, cases::notdone, "leave nothing else allocated",
         ""},
        {"FreesWithFree", check::replacecheck<&freeswithfree::replace>, cases::notdone,
         "free runs no destructor", ""},
        {"WritesAfterDeleting", check::replacecheck<&writesafterdeleting::replace>, cases::notdone,
         "nothing may be stored into it", ""},
        {"DeletesWhatMallocMade", check::replacecheck<&deleteswhatmallocmade::replace>, cases::notdone,
         "delete may not take what malloc made", ""},
        {"PrintsWithAHelper", check::replacecheck<&printswithahelper::replace>, cases::done, "",
         "replacing 1"},
    };
}
