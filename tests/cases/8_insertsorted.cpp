// The versions of exercise 8 that the tests check: as shipped, solved, and
// attempted wrongly (tests/attempts/8_insertsorted/, each file named by its
// mistake), each in a namespace of its own, and what the checker must say of
// each.
#include "8_insertsorted.hpp"
#include "cases.hpp"
#include "standard.hpp"

// Each of internal linkage, as the other exercises' versions may name theirs
// alike.
namespace {

namespace shipped {
#include "../../exercises/8_insertsorted.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace shipped

namespace solved {
#include "../../exercises/solutions/8_insertsorted.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solved

namespace takestheaddress {
#include "../attempts/8_insertsorted/takestheaddress.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takestheaddress

namespace walksanodepointer {
#include "../attempts/8_insertsorted/walksanodepointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace walksanodepointer

namespace storesintoacopy {
#include "../attempts/8_insertsorted/storesintoacopy.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace storesintoacopy

namespace stopsonenodetoolate {
#include "../attempts/8_insertsorted/stopsonenodetoolate.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace stopsonenodetoolate

namespace goespasttheend {
#include "../attempts/8_insertsorted/goespasttheend.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace goespasttheend

namespace losestherest {
#include "../attempts/8_insertsorted/losestherest.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace losestherest

namespace putsitattheend {
#include "../attempts/8_insertsorted/putsitattheend.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace putsitattheend

namespace comparesthewrongway {
#include "../attempts/8_insertsorted/comparesthewrongway.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace comparesthewrongway

namespace takesacopy {
#include "../attempts/8_insertsorted/takesacopy.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesacopy

namespace takestheaddressofacopy {
#include "../attempts/8_insertsorted/takestheaddressofacopy.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takestheaddressofacopy

namespace freesthenewnode {
#include "../attempts/8_insertsorted/freesthenewnode.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace freesthenewnode

namespace leaksanode {
#include "../attempts/8_insertsorted/leaksanode.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace leaksanode

namespace nevermoveson {
#include "../attempts/8_insertsorted/nevermoveson.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace nevermoveson

namespace goesbeforetheequalone {
#include "../attempts/8_insertsorted/goesbeforetheequalone.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace goesbeforetheequalone

namespace readsanemptyhead {
#include "../attempts/8_insertsorted/readsanemptyhead.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace readsanemptyhead

namespace linksbacktothehead {
#include "../attempts/8_insertsorted/linksbacktothehead.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace linksbacktothehead

namespace walksthehead {
#include "../attempts/8_insertsorted/walksthehead.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace walksthehead

namespace movesvalues {
#include "../attempts/8_insertsorted/movesvalues.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace movesvalues

namespace takesthevaluefirst {
#include "../attempts/8_insertsorted/takesthevaluefirst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesthevaluefirst

namespace makestwonodes {
#include "../attempts/8_insertsorted/makestwonodes.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace makestwonodes

} // namespace

std::vector<cases::Case> cases::insertsorted()
{
    return {
        {"Shipped", check::insertsortedcheck<shipped::Node, &shipped::insertsorted>, cases::notdone,
         "the new node is at the front, before 1, which holds less than 4: the list is 4, 1, 3, 5", "",
         cases::usual, "| o---->| 4 | o---->| 1 | o---->| 3 | o---->| 5 | null |"},
        {"Solved", check::insertsortedcheck<solved::Node, &solved::insertsorted>, cases::done, "", ""},
        {"TakesTheAddress", check::insertsortedcheck<takestheaddress::Node, &takestheaddress::insertsorted>,
         cases::done, "", ""},
        {"WalksANodePointer",
         check::insertsortedcheck<walksanodepointer::Node, &walksanodepointer::insertsorted>, cases::notdone,
         "the new node is second, after 1, which holds more than 0", ""},
        {"StoresIntoACopy", check::insertsortedcheck<storesintoacopy::Node, &storesintoacopy::insertsorted>,
         cases::notdone, "the list is as it was, 1, 3, 5: the new node is in no place in it", "",
         cases::usual, "lost, with nothing leading to them: N holding 4"},
        {"StopsOneNodeTooLate",
         check::insertsortedcheck<stopsonenodetoolate::Node, &stopsonenodetoolate::insertsorted>,
         cases::notdone, "the new node is after 5, which holds more than 4: the list is 1, 3, 5, 4", ""},
        {"GoesPastTheEnd", check::insertsortedcheck<goespasttheend::Node, &goespasttheend::insertsorted>,
         cases::notdone, "insertsorted(head, 9) on the list 1, 3, 5 crashed", ""},
        {"LosesTheRest", check::insertsortedcheck<losestherest::Node, &losestherest::insertsorted>,
         cases::notdone, "the nodes that were after its place are lost: the list is 1, 3, 4", "",
         cases::usual, "lost, with nothing leading to them: C holding 5"},
        {"PutsItAtTheEnd", check::insertsortedcheck<putsitattheend::Node, &putsitattheend::insertsorted>,
         cases::notdone, "the walk stops at the pointer that leads to that node", ""},
        {"ComparesTheWrongWay",
         check::insertsortedcheck<comparesthewrongway::Node, &comparesthewrongway::insertsorted>,
         cases::notdone, "after insertsorted(head, 4) on the list 1, 3, 5, the new node is at the front", ""},
        {"TakesACopy", check::insertsortedcheck<takesacopy::Node, &takesacopy::insertsorted>, cases::notdone,
         "insertsorted got a copy of head", ""},
        {"TakesTheAddressOfACopy",
         check::insertsortedcheck<takestheaddressofacopy::Node, &takestheaddressofacopy::insertsorted>,
         cases::notdone,
         "head still points to the node holding 1, and the new node, which comes first, is lost", ""},
        {"FreesTheNewNode", check::insertsortedcheck<freesthenewnode::Node, &freesthenewnode::insertsorted>,
         cases::notdone, "insertsorted frees no node", "", cases::usual, "leads to a node already freed"},
        {"LeaksANode", check::insertsortedcheck<leaksanode::Node, &leaksanode::insertsorted>, cases::notdone,
         "more blocks than the new node are allocated", "", cases::usual, "O holding 4"},
        {"NeverMovesOn", check::insertsortedcheck<nevermoveson::Node, &nevermoveson::insertsorted>,
         cases::notdone, "each time round, the walk must move on", "", cases::endless,
         "| o---->| 1 | o---->| 3 | o---->| 5 | null |"},
        {"GoesBeforeTheEqualOne",
         check::insertsortedcheck<goesbeforetheequalone::Node, &goesbeforetheequalone::insertsorted>,
         cases::notdone, "the new node, holding 3, is before the node holding 3 that was there", ""},
        {"ReadsAnEmptyHead",
         check::insertsortedcheck<readsanemptyhead::Node, &readsanemptyhead::insertsorted>, cases::notdone,
         "on an empty list head is null", ""},
        {"LinksBackToTheHead",
         check::insertsortedcheck<linksbacktothehead::Node, &linksbacktothehead::insertsorted>,
         cases::notdone, "the list runs in a circle", "", cases::usual, "leads back to node A"},
        {"WalksTheHead", check::insertsortedcheck<walksthehead::Node, &walksthehead::insertsorted>,
         cases::notdone, "head no longer leads to the first node: the list is 4, 5", ""},
        {"MovesValues", check::insertsortedcheck<movesvalues::Node, &movesvalues::insertsorted>,
         cases::notdone, "values have moved from node to node: the list is 1, 3, 4, 5", ""},
        {"TakesTheValueFirst",
         check::insertsortedcheck<takesthevaluefirst::Node, &takesthevaluefirst::insertsorted>,
         cases::notdone, "insertsorted takes the caller's head", ""},
        {"MakesTwoNodes", check::insertsortedcheck<makestwonodes::Node, &makestwonodes::insertsorted>,
         cases::notdone, "made more than one node, and the list is 2, 2", ""},
    };
}
