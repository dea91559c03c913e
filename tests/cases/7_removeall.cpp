// The versions of exercise 7 that the tests check: as shipped, solved, and
// attempted wrongly (tests/attempts/7_removeall/, each file named by its mistake),
// each in a namespace of its own, and what the checker must say of each.
#include "7_removeall.hpp"
#include "cases.hpp"
#include "standard.hpp"

// Each of internal linkage, as the other exercises' versions may name theirs
// alike.
namespace {

namespace shipped {
#include "../../exercises/7_removeall.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace shipped

namespace solved {
#include "../../exercises/solutions/7_removeall.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solved

namespace takestheaddress {
#include "../attempts/7_removeall/takestheaddress.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takestheaddress

namespace readsthenodeafterdeletingit {
#include "../attempts/7_removeall/readsthenodeafterdeletingit.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace readsthenodeafterdeletingit

namespace readsthefirstafterdeletingit {
#include "../attempts/7_removeall/readsthefirstafterdeletingit.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace readsthefirstafterdeletingit

namespace removesthefirstonly {
#include "../attempts/7_removeall/removesthefirstonly.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace removesthefirstonly

namespace stepspastthenextnode {
#include "../attempts/7_removeall/stepspastthenextnode.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace stepspastthenextnode

namespace walksthehead {
#include "../attempts/7_removeall/walksthehead.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace walksthehead

namespace goesintoanemptylist {
#include "../attempts/7_removeall/goesintoanemptylist.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace goesintoanemptylist

namespace takesacopy {
#include "../attempts/7_removeall/takesacopy.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesacopy

namespace freesthenodeafter {
#include "../attempts/7_removeall/freesthenodeafter.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace freesthenodeafter

namespace freeswithoutunlinking {
#include "../attempts/7_removeall/freeswithoutunlinking.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace freeswithoutunlinking

namespace copiesthenextnode {
#include "../attempts/7_removeall/copiesthenextnode.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace copiesthenextnode

namespace movesvalues {
#include "../attempts/7_removeall/movesvalues.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace movesvalues

namespace skipsthefirst {
#include "../attempts/7_removeall/skipsthefirst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace skipsthefirst

namespace losestherest {
#include "../attempts/7_removeall/losestherest.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace losestherest

namespace keepsthenodes {
#include "../attempts/7_removeall/keepsthenodes.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace keepsthenodes

namespace makesanode {
#include "../attempts/7_removeall/makesanode.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace makesanode

namespace takesnohead {
#include "../attempts/7_removeall/takesnohead.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesnohead

namespace emptiesthelistunchecked {
#include "../attempts/7_removeall/emptiesthelistunchecked.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace emptiesthelistunchecked

namespace movesononlyafteraremoval {
#include "../attempts/7_removeall/movesononlyafteraremoval.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace movesononlyafteraremoval

namespace freestwice {
#include "../attempts/7_removeall/freestwice.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace freestwice

namespace recursesforever {
#include "../attempts/7_removeall/recursesforever.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace recursesforever

namespace deletesthenextnode {
#include "../attempts/7_removeall/deletesthenextnode.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace deletesthenextnode

namespace writesafterdeleting {
#include "../attempts/7_removeall/writesafterdeleting.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace writesafterdeleting

} // namespace

std::vector<cases::Case> cases::removeall()
{
    return {
        {"Shipped", check::removeallcheck<shipped::Node, &shipped::removeall>, cases::notdone,
         "the last node was removed", "", cases::usual,
         "| o---->| 1 | o---->| 2 | o---->| 3 | o---->| 2 | null |"},
        {"Solved", check::removeallcheck<solved::Node, &solved::removeall>, cases::done, "", ""},
        {"TakesTheAddress", check::removeallcheck<takestheaddress::Node, &takestheaddress::removeall>,
         cases::done, "", ""},
        {"ReadsTheNodeAfterDeletingIt",
         check::removeallcheck<readsthenodeafterdeletingit::Node, &readsthenodeafterdeletingit::removeall>,
         cases::notdone, "see which node each delete frees", ""},
        {"ReadsTheFirstAfterDeletingIt",
         check::removeallcheck<readsthefirstafterdeletingit::Node, &readsthefirstafterdeletingit::removeall>,
         cases::notdone, "is read before it is deleted, not after", ""},
        {"RemovesTheFirstOnly",
         check::removeallcheck<removesthefirstonly::Node, &removesthefirstonly::removeall>, cases::notdone,
         "removeall removes every node", ""},
        {"StepsPastTheNextNode",
         check::removeallcheck<stepspastthenextnode::Node, &stepspastthenextnode::removeall>, cases::notdone,
         "steps past it unseen", "", cases::usual, "freed by the call: B, which held 2"},
        {"WalksTheHead", check::removeallcheck<walksthehead::Node, &walksthehead::removeall>, cases::notdone,
         "not one to walk with", ""},
        {"GoesIntoAnEmptyList",
         check::removeallcheck<goesintoanemptylist::Node, &goesintoanemptylist::removeall>, cases::notdone,
         "on an empty list head itself is null", ""},
        {"TakesACopy", check::removeallcheck<takesacopy::Node, &takesacopy::removeall>, cases::notdone,
         "removeall got a copy of head", ""},
        {"FreesTheNodeAfter", check::removeallcheck<freesthenodeafter::Node, &freesthenodeafter::removeall>,
         cases::notdone, "the node freed is not the one unlinked", ""},
        {"FreesWithoutUnlinking",
         check::removeallcheck<freeswithoutunlinking::Node, &freeswithoutunlinking::removeall>,
         cases::notdone, "unlink a node before freeing it", ""},
        {"CopiesTheNextNode", check::removeallcheck<copiesthenextnode::Node, &copiesthenextnode::removeall>,
         cases::notdone, "the list still ends in the null", ""},
        {"MovesValues", check::removeallcheck<movesvalues::Node, &movesvalues::removeall>, cases::notdone,
         "move no value", ""},
        {"SkipsTheFirst", check::removeallcheck<skipsthefirst::Node, &skipsthefirst::removeall>,
         cases::notdone, "look at every node", ""},
        {"LosesTheRest", check::removeallcheck<losestherest::Node, &losestherest::removeall>, cases::notdone,
         "the other nodes stay, in their order", ""},
        {"KeepsTheNodes", check::removeallcheck<keepsthenodes::Node, &keepsthenodes::removeall>,
         cases::notdone, "whatever unlinks one frees it", ""},
        {"MakesANode", check::removeallcheck<makesanode::Node, &makesanode::removeall>, cases::notdone,
         "and makes nothing", ""},
        {"TakesNoHead", check::removeallcheck<takesnohead::Node, &takesnohead::removeall>, cases::notdone,
         "removeall takes the caller's head", ""},
        {"EmptiesTheListUnchecked",
         check::removeallcheck<emptiesthelistunchecked::Node, &emptiesthelistunchecked::removeall>,
         cases::notdone, "a crash in the walk most often", ""},
        {"MovesOnOnlyAfterARemoval",
         check::removeallcheck<movesononlyafteraremoval::Node, &movesononlyafteraremoval::removeall>,
         cases::notdone, "either unlink a node or move on", "", cases::endless},
        {"FreesTwice", check::removeallcheck<freestwice::Node, &freestwice::removeall>, cases::notdone,
         "find the two deletes that reach the same node", "", cases::usual,
         "| o---->| 1 | o---->| 2 | o---->| 3 | o---->| 2 | null |"},
        {"RecursesForever", check::removeallcheck<recursesforever::Node, &recursesforever::removeall>,
         cases::notdone, "when no node holds value", ""},
        {"DeletesTheNextNode",
         check::removeallcheck<deletesthenextnode::Node, &deletesthenextnode::removeall>, cases::notdone,
         "see which node each delete frees", ""},
        {"WritesAfterDeleting",
         check::removeallcheck<writesafterdeleting::Node, &writesafterdeleting::removeall>, cases::notdone,
         "removeall(head, 2) on the list 1, 2, 3, 2 wrote into a block after deleting it", ""},
    };
}
