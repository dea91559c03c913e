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

namespace solvedwithexchange {
#include "../attempts/5_uniqueptr/solvedwithexchange.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solvedwithexchange

namespace twoowners {
#include "../attempts/5_uniqueptr/twoowners.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace twoowners

namespace copiesanddeletes {
#include "../attempts/5_uniqueptr/copiesanddeletes.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace copiesanddeletes

namespace copiesandleaks {
#include "../attempts/5_uniqueptr/copiesandleaks.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace copiesandleaks

namespace takesacopy {
#include "../attempts/5_uniqueptr/takesacopy.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesacopy

namespace readsthroughnull {
#include "../attempts/5_uniqueptr/readsthroughnull.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace readsthroughnull

namespace deletesandreturnsempty {
#include "../attempts/5_uniqueptr/deletesandreturnsempty.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace deletesandreturnsempty

namespace returnsempty {
#include "../attempts/5_uniqueptr/returnsempty.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace returnsempty

namespace returnsarawpointer {
#include "../attempts/5_uniqueptr/returnsarawpointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace returnsarawpointer

namespace returnsasharedptr {
#include "../attempts/5_uniqueptr/returnsasharedptr.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace returnsasharedptr

namespace ownsanarray {
#include "../attempts/5_uniqueptr/ownsanarray.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace ownsanarray

namespace ownsastatic {
#include "../attempts/5_uniqueptr/ownsastatic.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace ownsastatic

namespace deletestheint {
#include "../attempts/5_uniqueptr/deletestheint.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace deletestheint

namespace releasesinsteadofreset {
#include "../attempts/5_uniqueptr/releasesinsteadofreset.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace releasesinsteadofreset

namespace makesanintfornull {
#include "../attempts/5_uniqueptr/makesanintfornull.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace makesanintfornull

namespace takestheaddress {
#include "../attempts/5_uniqueptr/takestheaddress.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takestheaddress

namespace exits {
#include "../attempts/5_uniqueptr/exits.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace exits

} // namespace

std::vector<cases::Case> cases::uniqueptr()
{
    return {
        {"Shipped", check::uniqueptrcheck<&shipped::adopt>, cases::notdone, "two ints, where there was one",
         "", cases::usual, "| A |   | B |   | 7 |   | 7 |"},
        {"Solved", check::uniqueptrcheck<&solved::adopt>, cases::done, "", ""},
        {"SolvedWithExchange", check::uniqueptrcheck<&solvedwithexchange::adopt>, cases::done, "", "",
         cases::usual, ""},
        {"TwoOwners", check::uniqueptrcheck<&twoowners::adopt>, cases::notdone, "an int has one owner only",
         "", cases::usual, "| A |   | A |   | 7 |"},
        {"CopiesAndDeletes", check::uniqueptrcheck<&copiesanddeletes::adopt>, cases::notdone,
         "the int p pointed to has been deleted", "", cases::usual, "@A freed   @B new"},
        {"CopiesAndLeaks", check::uniqueptrcheck<&copiesandleaks::adopt>, cases::notdone,
         "is still allocated, and nothing points", "", cases::usual, "@A lost   @B new"},
        {"TakesACopy", check::uniqueptrcheck<&takesacopy::adopt>, cases::notdone,
         "a copy of the caller's pointer", "", cases::usual, "| A |   | A |   | 7 |"},
        {"ReadsThroughNull", check::uniqueptrcheck<&readsthroughnull::adopt>, cases::notdone,
         "yet adopt went through p to read one", "adopting an int holding 7", cases::usual, "| null |"},
        {"DeletesAndReturnsEmpty", check::uniqueptrcheck<&deletesandreturnsempty::adopt>, cases::notdone,
         "deleted the int p pointed to, and returned an empty", "", cases::usual,
         "| null |   | null |   | ? |"},
        {"ReturnsEmpty", check::uniqueptrcheck<&returnsempty::adopt>, cases::notdone,
         "nothing can ever free it", "", cases::usual, "@A lost"},
        {"ReturnsARawPointer", check::uniqueptrcheck<&returnsarawpointer::adopt>, cases::notdone,
         "returns a raw int *, not a std::unique_ptr<int>", ""},
        {"ReturnsASharedPtr", check::uniqueptrcheck<&returnsasharedptr::adopt>, cases::notdone,
         "returns a std::shared_ptr<int>, not a std::unique_ptr<int>", ""},
        {"OwnsAnArray", check::uniqueptrcheck<&ownsanarray::adopt>, cases::notdone,
         "what new[] makes, delete[] frees", "", cases::usual, "@B new"},
        {"OwnsAStatic", check::uniqueptrcheck<&ownsastatic::adopt>, cases::notdone,
         "an int that new did not make", "", cases::usual, "| null |   | ? |   | ? |"},
        {"DeletesTheInt", check::uniqueptrcheck<&deletestheint::adopt>, cases::notdone,
         "owner holds the address of an int that has been deleted", "", cases::usual,
         "| null |   | A |   | ? |"},
        {"ReleasesInsteadOfReset", check::uniqueptrcheck<&releasesinsteadofreset::adopt>, cases::notdone,
         "more blocks are allocated than before", ""},
        {"MakesAnIntForNull", check::uniqueptrcheck<&makesanintfornull::adopt>, cases::notdone,
         "with p null, owner holds the address of an int", "", cases::usual, "| null |   | B |   | 0 |"},
        {"TakesTheAddress", check::uniqueptrcheck<&takestheaddress::adopt>, cases::notdone,
         "adopt(p), with p an int *, does not compile", ""},
        {"Exits", check::uniqueptrcheck<&exits::adopt>, cases::notdone, "let the function return", "",
         cases::usual, ""},
    };
}
