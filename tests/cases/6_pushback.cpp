// The versions of exercise 6 that the tests check: as shipped, solved, and
// attempted wrongly (tests/attempts/6_pushback/, each file named by its mistake),
// each in a namespace of its own, and what the checker must say of each.
#include "6_pushback.hpp"
#include "cases.hpp"
#include "standard.hpp"

// Each of internal linkage, as the other exercises' versions may name theirs
// alike.
namespace {

namespace shipped {
#include "../../exercises/6_pushback.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace shipped

namespace solved {
#include "../../exercises/solutions/6_pushback.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solved

namespace takestheaddress {
#include "../attempts/6_pushback/takestheaddress.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takestheaddress

namespace walksthehead {
#include "../attempts/6_pushback/walksthehead.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace walksthehead

namespace pushesatthefront {
#include "../attempts/6_pushback/pushesatthefront.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace pushesatthefront

namespace takesacopy {
#include "../attempts/6_pushback/takesacopy.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesacopy

namespace leavesanemptylistalone {
#include "../attempts/6_pushback/leavesanemptylistalone.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace leavesanemptylistalone

namespace storesintoacopy {
#include "../attempts/6_pushback/storesintoacopy.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace storesintoacopy

namespace leavesnextunset {
#include "../attempts/6_pushback/leavesnextunset.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace leavesnextunset

namespace linksalocalnode {
#include "../attempts/6_pushback/linksalocalnode.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace linksalocalnode

namespace freesthenewnode {
#include "../attempts/6_pushback/freesthenewnode.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace freesthenewnode

namespace linksbacktothefirst {
#include "../attempts/6_pushback/linksbacktothefirst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace linksbacktothefirst

namespace linksitsecond {
#include "../attempts/6_pushback/linksitsecond.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace linksitsecond

namespace movesavalue {
#include "../attempts/6_pushback/movesavalue.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace movesavalue

namespace forgetsthevalue {
#include "../attempts/6_pushback/forgetsthevalue.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace forgetsthevalue

namespace makesalink {
#include "../attempts/6_pushback/makesalink.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace makesalink

namespace takesnohead {
#include "../attempts/6_pushback/takesnohead.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesnohead

namespace goespastthelast {
#include "../attempts/6_pushback/goespastthelast.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace goespastthelast

namespace nevermoveson {
#include "../attempts/6_pushback/nevermoveson.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace nevermoveson

namespace storesintohead {
#include "../attempts/6_pushback/storesintohead.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace storesintohead

namespace makestwonodes {
#include "../attempts/6_pushback/makestwonodes.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace makestwonodes

namespace makesthenodewithmalloc {
#include "../attempts/6_pushback/makesthenodewithmalloc.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace makesthenodewithmalloc

namespace pushesatthefrontandrotates {
#include "../attempts/6_pushback/pushesatthefrontandrotates.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace pushesatthefrontandrotates

namespace takestheaddressandpushesatthefront {
#include "../attempts/6_pushback/takestheaddressandpushesatthefront.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takestheaddressandpushesatthefront

} // namespace

std::vector<cases::Case> cases::pushback()
{
    return {
        {"Shipped", check::pushbackcheck<shipped::Node, &shipped::pushback>, cases::notdone,
         "on an empty list there is no last node", ""},
        {"Solved", check::pushbackcheck<solved::Node, &solved::pushback>, cases::done, "", ""},
        {"TakesTheAddress", check::pushbackcheck<takestheaddress::Node, &takestheaddress::pushback>,
         cases::done, "", ""},
        {"WalksTheHead", check::pushbackcheck<walksthehead::Node, &walksthehead::pushback>, cases::notdone,
         "head points to the new node, and the list is 4: the nodes it held are lost", "", cases::usual,
         "lost, with nothing leading to them: A holding 1, B holding 2, C holding 3"},
        {"PushesAtTheFront", check::pushbackcheck<pushesatthefront::Node, &pushesatthefront::pushback>,
         cases::notdone, "the new node is at the front: the list is 4, 1, 2, 3", "", cases::usual,
         "| o---->| 4 | o---->| 1 | o---->| 2 | o---->| 3 | null |"},
        {"TakesACopy", check::pushbackcheck<takesacopy::Node, &takesacopy::pushback>, cases::notdone,
         "pushback got a copy of head", ""},
        {"LeavesAnEmptyListAlone",
         check::pushbackcheck<leavesanemptylistalone::Node, &leavesanemptylistalone::pushback>,
         cases::notdone, "where the new node goes", ""},
        {"StoresIntoACopy", check::pushbackcheck<storesintoacopy::Node, &storesintoacopy::pushback>,
         cases::notdone, "the new node must be linked in", "", cases::usual,
         "lost, with nothing leading to them: N holding 4"},
        {"LeavesNextUnset", check::pushbackcheck<leavesnextunset::Node, &leavesnextunset::pushback>,
         cases::notdone, "what ends a list is a null next", ""},
        {"LinksALocalNode", check::pushbackcheck<linksalocalnode::Node, &linksalocalnode::pushback>,
         cases::notdone, "a local Node is gone", ""},
        {"FreesTheNewNode", check::pushbackcheck<freesthenewnode::Node, &freesthenewnode::pushback>,
         cases::notdone, "pushback frees no node", "", cases::usual,
         "the last arrow leads to a node already freed"},
        {"LinksBackToTheFirst",
         check::pushbackcheck<linksbacktothefirst::Node, &linksbacktothefirst::pushback>, cases::notdone,
         "nothing after it leads back", "", cases::usual, "the last arrow leads back to node A"},
        {"LinksItSecond", check::pushbackcheck<linksitsecond::Node, &linksitsecond::pushback>, cases::notdone,
         "pushback changes one pointer", ""},
        {"MovesAValue", check::pushbackcheck<movesavalue::Node, &movesavalue::pushback>, cases::notdone,
         "move no value", ""},
        {"ForgetsTheValue", check::pushbackcheck<forgetsthevalue::Node, &forgetsthevalue::pushback>,
         cases::notdone, "holds the value pushback is given", ""},
        {"MakesALink", check::pushbackcheck<makesalink::Node, &makesalink::pushback>, cases::notdone,
         "pushback makes one block, the new node", ""},
        {"TakesNoHead", check::pushbackcheck<takesnohead::Node, &takesnohead::pushback>, cases::notdone,
         "pushback takes the caller's head", ""},
        {"GoesPastTheLast", check::pushbackcheck<goespastthelast::Node, &goespastthelast::pushback>,
         cases::notdone, "going through the null that ends the list", ""},
        {"NeverMovesOn", check::pushbackcheck<nevermoveson::Node, &nevermoveson::pushback>, cases::notdone,
         "each time round, the walk must move on", "", cases::endless,
         "| o---->| 1 | o---->| 2 | o---->| 3 | null |"},
        {"StoresIntoHead", check::pushbackcheck<storesintohead::Node, &storesintohead::pushback>,
         cases::notdone, "head points to the new node, and the list is 4: the nodes it held are lost", ""},
        {"MakesTwoNodes", check::pushbackcheck<makestwonodes::Node, &makestwonodes::pushback>, cases::notdone,
         "made more than one node, and the list is 4, 4", ""},
        {"MakesTheNodeWithMalloc",
         check::pushbackcheck<makesthenodewithmalloc::Node, &makesthenodewithmalloc::pushback>,
         cases::notdone, "a node that malloc made", ""},
        {"PushesAtTheFrontAndRotates",
         check::pushbackcheck<pushesatthefrontandrotates::Node, &pushesatthefrontandrotates::pushback>,
         cases::notdone, "values have moved from node to node: the list is 1, 2, 3, 4", ""},
        {"TakesTheAddressAndPushesAtTheFront",
         check::pushbackcheck<takestheaddressandpushesatthefront::Node,
                              &takestheaddressandpushesatthefront::pushback>,
         cases::notdone, "after pushback(&head, 4) on the list 1, 2, 3, the new node is at the front", ""},
    };
}
