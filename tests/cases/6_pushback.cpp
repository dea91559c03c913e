// The versions of exercise 6 that the tests check: as shipped, solved, and
// attempted wrongly (tests/attempts/6_pushback/, each file named by its mistake),
// each in a namespace of its own, and what the checker must say of each.
#include "checks/6_pushback/6_pushback.hpp"
#include "cases_table.hpp"
#include "programs/standard.hpp"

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

namespace storesthenullintothenode {
#include "../attempts/6_pushback/storesthenullintothenode.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace storesthenullintothenode

namespace pointsheadatthelast {
#include "../attempts/6_pushback/pointsheadatthelast.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace pointsheadatthelast

namespace linksanodeinalargerblock {
#include "../attempts/6_pushback/linksanodeinalargerblock.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace linksanodeinalargerblock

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

namespace makesfournodes {
#include "../attempts/6_pushback/makesfournodes.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace makesfournodes

namespace linksanemptyarray {
#include "../attempts/6_pushback/linksanemptyarray.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace linksanemptyarray

namespace pointsheadatthenewnode {
#include "../attempts/6_pushback/pointsheadatthenewnode.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace pointsheadatthenewnode

namespace checksforanemptylist {
#include "../attempts/6_pushback/checksforanemptylist.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace checksforanemptylist

namespace givesupafterfournodes {
#include "../attempts/6_pushback/givesupafterfournodes.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace givesupafterfournodes

namespace readsanodeafterdeletingit {
#include "../attempts/6_pushback/readsanodeafterdeletingit.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace readsanodeafterdeletingit

} // namespace

// Builds the table afresh on each call and returns it by value. The check takes two template
// arguments, the version's Node and the address of its pushback; both must be named through the
// same namespace, as the function works on that version's nodes. The parameters of pushback may
// differ from row to row: TakesTheAddress is called with &head and still counts as done, whereas
// TakesNoHead cannot be called with a Node * head and is expected to be reported for that. A new
// version therefore needs its own namespace above and a row here that uses that namespace twice.
std::vector<cases::Case> cases::pushback()
{
    // Rows differ in which list exposes the mistake. An empty list catches LeavesAnEmptyListAlone;
    // GivesUpAfterFourNodes needs five nodes, where A, B, C, D, N comes out instead of A, B, C, D,
    // E, N and E is lost. Right values are not enough: PushesAtTheFrontAndRotates ends with 1, 2,
    // 3, 4 but is notdone, because the values moved between nodes. NeverMovesOn is the one row
    // with cases::endless, as its call does not return, and its first text stops at "within",
    // before any length of time. PointsHeadAtTheLast passes an empty ninth value just to reach the
    // tenth.
    return {
        {"Shipped", check::pushbackcheck<shipped::Node, &shipped::pushback>, cases::notdone,
         "pushback(head, 4) on an empty list crashed",
         "on an empty list there is no last node to go through: head itself is the null that ends the list, "
         "and a walk over the pointers that lead to the nodes, head first, stops at it at once "
         "(lessons/7-list.md, \"Removing a node\")",
         "walk Node **link from &head while *link is not null, and store the new node into *link: on an "
         "empty list that is head itself",
         ""},
        {"Solved", check::pushbackcheck<solved::Node, &solved::pushback>, cases::done, "", "", "", ""},
        {"TakesTheAddress", check::pushbackcheck<takestheaddress::Node, &takestheaddress::pushback>,
         cases::done, "", "", "", ""},
        {"WalksTheHead", check::pushbackcheck<walksthehead::Node, &walksthehead::pushback>, cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, head points to the new node, and the list is 4: the "
         "nodes it held are lost",
         "head, the caller's pointer to the first node, was given the new node's address: of the pointers in "
         "the list, only the null that ends it is to change (lessons/7-list.md, \"Removing a node\")",
         "leave head as it is: walk a pointer of pushback's own to the null that ends the list, and store "
         "the new node's address there",
         "", cases::usual, "lost, with nothing leading to them: A holding 1, B holding 2, C holding 3"},
        {"PushesAtTheFront", check::pushbackcheck<pushesatthefront::Node, &pushesatthefront::pushback>,
         cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, the new node is at the front: the list is 4, 1, 2, 3",
         "pushback puts the new node at the end, after the last node: the null that ends the list is to lead "
         "to it, and head, which leads to the first node, stays as it is (lessons/7-list.md, \"Removing a "
         "node\")",
         "walk to the null that ends the list, &head first, then each node's &next, and store the new node "
         "there",
         "", cases::usual, "| o---->| 4 | o---->| 1 | o---->| 2 | o---->| 3 | null |"},
        {"TakesACopy", check::pushbackcheck<takesacopy::Node, &takesacopy::pushback>, cases::notdone,
         "after pushback(head, 4) on an empty list, head is still null",
         "pushback got a copy of head: a plain Node * parameter is a copy of the caller's pointer, and "
         "storing into it leaves the caller's head null (lessons/7-list.md, \"Putting a node at the front\")",
         "take the caller's head itself, by reference, as the exercise had it: Node *&head", ""},
        {"LeavesAnEmptyListAlone",
         check::pushbackcheck<leavesanemptylistalone::Node, &leavesanemptylistalone::pushback>,
         cases::notdone, "after pushback(head, 4) on an empty list, head is still null",
         "on an empty list, head itself is the null that ends the list, where the new node goes; a walk over "
         "the pointers that lead to the nodes, head first, stops there at once, with no case of its own "
         "(lessons/7-list.md, \"Removing a node\")",
         "store the new node's address into *link where the walk stopped: on an empty list, link is still "
         "&head, and *link is head",
         ""},
        {"StoresIntoACopy", check::pushbackcheck<storesintoacopy::Node, &storesintoacopy::pushback>,
         cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, the list is as it was: no new node ends it",
         "the new node must be linked in: the null that ended the list is to lead to it, yet after the call "
         "no pointer of the list leads to it (lessons/7-list.md, \"Removing a node\")",
         "walk a Node **link to the null that ends the list and store the new node's address into *link, the "
         "null itself: a store into a copy of it changes nothing of the list",
         "", cases::usual, "lost, with nothing leading to it: N holding 4"},
        // The new node's next is given the null; nothing is stored into a
        // copy of it, nor into the list.
        {"StoresTheNullIntoTheNode",
         check::pushbackcheck<storesthenullintothenode::Node, &storesthenullintothenode::pushback>,
         cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, the list is as it was: no new node ends it",
         "yet after the call no pointer of the list leads to it", "store the new node's address into *link",
         "", cases::usual, "lost, with nothing leading to it: N holding 4", "storing into a copy"},
        // head is stored into after a walk of pushback's own, not walked.
        {"PointsHeadAtTheLast",
         check::pushbackcheck<pointsheadatthelast::Node, &pointsheadatthelast::pushback>, cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, head no longer points to the first node, and the "
         "nodes before it are lost",
         "head, the caller's pointer to the first node, no longer leads to it, and the nodes before where it "
         "leads now are lost: of the pointers in the list, only the null that ends it is to change "
         "(lessons/7-list.md, \"Removing a node\")",
         "leave head where it is, storing nothing into it", "", cases::usual, "", "not one to walk with"},
        {"LeavesNextUnset", check::pushbackcheck<leavesnextunset::Node, &leavesnextunset::pushback>,
         cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, the new node's next leads to no node of the list",
         "the new node ends the list, and what ends a list is a null next (lessons/7-list.md, \"Nodes\")",
         "give the new node a null next when making it: new Node{value, nullptr}", ""},
        {"LinksALocalNode", check::pushbackcheck<linksalocalnode::Node, &linksalocalnode::pushback>,
         cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, the list leads to a Node on the stack, a local of the "
         "call's",
         "a local Node is gone once pushback returns, and the list would lead to where it was: a node that "
         "outlives the call is made with new (lessons/4-ownership.md, \"Freeing the old int\")",
         "make the node with new, new Node{value, nullptr}, and link in its address", ""},
        {"FreesTheNewNode", check::pushbackcheck<freesthenewnode::Node, &freesthenewnode::pushback>,
         cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, the list leads to a node that has been freed",
         "pushback frees no node: each node stays the list's, and the list leads to each (lessons/7-list.md, "
         "\"Who owns the nodes\")",
         "free no node in pushback: no delete, and no std::unique_ptr holding the new node, which frees it "
         "as pushback returns",
         "", cases::usual, "the last arrow leads to a node already freed"},
        {"LinksBackToTheFirst",
         check::pushbackcheck<linksbacktothefirst::Node, &linksbacktothefirst::pushback>, cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, the list runs in a circle: walking it comes back to a "
         "node already passed",
         "the new node is the last one, and the last node's next is null: nothing after it leads back "
         "(lessons/7-list.md, \"Nodes\")",
         "make the new node with a null next, and store its address only into the null where the walk "
         "stopped",
         "", cases::usual, "the last arrow leads back to node A"},
        {"LinksItSecond", check::pushbackcheck<linksitsecond::Node, &linksitsecond::pushback>, cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, the list does not hold the nodes it held before, in "
         "their order, then the new node",
         "pushback changes one pointer, the null that ends the list, and leaves every other as it was "
         "(lessons/7-list.md, \"Removing a node\")",
         "walk to the null at the end, &head first, then each node's &next, and store the new node there, "
         "and nowhere else",
         ""},
        {"MovesAValue", check::pushbackcheck<movesavalue::Node, &movesavalue::pushback>, cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, values have moved from node to node: the list is 1, "
         "2, 4, 3",
         "move no value: the nodes stay as they are, and a new one goes after the last (lessons/7-list.md, "
         "\"Removing a node\")",
         "make a new node holding value, and link it in at the null that ends the list", ""},
        {"ForgetsTheValue", check::pushbackcheck<forgetsthevalue::Node, &forgetsthevalue::pushback>,
         cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, the new node at the end does not hold 4",
         "the new node holds the value pushback is given",
         "make the node with the value: new Node{value, nullptr}", ""},
        {"MakesALink", check::pushbackcheck<makesalink::Node, &makesalink::pushback>, cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, more blocks than the new node are allocated",
         "pushback makes one block, the new node, and frees none (lessons/7-list.md, \"Putting a node at the "
         "front\")",
         "find each new and each delete in pushback: only the new of the node holding value belongs there",
         ""},
        {"TakesNoHead", check::pushbackcheck<takesnohead::Node, &takesnohead::pushback>, cases::notdone,
         "pushback(head, 4), with head a Node *, does not compile",
         "pushback takes the caller's head, which it may have to move, and the value, as the exercise had it "
         "(lessons/7-list.md, \"Putting a node at the front\")",
         "void pushback(Node *&head, int value), or C's way void pushback(Node **head, int value)", ""},
        {"GoesPastTheLast", check::pushbackcheck<goespastthelast::Node, &goespastthelast::pushback>,
         cases::notdone, "pushback(head, 4) on the list 1, 2, 3 crashed",
         "a crash in a walk most often comes from going through the null that ends the list: stop at that "
         "null, and go through no null pointer (lessons/7-list.md, \"Removing a node\")",
         "the walk goes on while *link, the pointer looked at, is not null, and reads (*link)->next only "
         "then",
         ""},
        {"NeverMovesOn", check::pushbackcheck<nevermoveson::Node, &nevermoveson::pushback>, cases::notdone,
         "pushback(head, 4) on the list 1, 2, 3 did not return within",
         "each time round, the walk must move on to the next pointer, and stop at the null that ends the "
         "list (lessons/7-list.md, \"Removing a node\")",
         "each time round, move link on to &(*link)->next, while *link is not null", "", cases::endless,
         "| o---->| 1 | o---->| 2 | o---->| 3 | null |"},
        {"StoresIntoHead", check::pushbackcheck<storesintohead::Node, &storesintohead::pushback>,
         cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, head points to the new node, and the list is 4: the "
         "nodes it held are lost",
         "head, the caller's pointer to the first node, was given the new node's address: of the pointers in "
         "the list, only the null that ends it is to change (lessons/7-list.md, \"Removing a node\")",
         "leave head as it is: walk a pointer of pushback's own to the null that ends the list, and store "
         "the new node's address there",
         ""},
        {"MakesTwoNodes", check::pushbackcheck<makestwonodes::Node, &makestwonodes::pushback>, cases::notdone,
         "after pushback(head, 4) on an empty list, pushback made more than one node, and the list is 4, 4",
         "pushback makes one node, and links it in once (lessons/7-list.md, \"Putting a node at the front\")",
         "follow each path through pushback on an empty list: one of them makes a node and then goes on to "
         "make another",
         ""},
        {"MakesTheNodeWithMalloc",
         check::pushbackcheck<makesthenodewithmalloc::Node, &makesthenodewithmalloc::pushback>,
         cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, the list leads to a node that malloc made, not new",
         "the list's nodes are made with new, and whoever frees them uses delete, which may not take what "
         "malloc made (lessons/4-ownership.md, \"Freeing the old int\")",
         "make the node with new: new Node{value, nullptr}", ""},
        {"PushesAtTheFrontAndRotates",
         check::pushbackcheck<pushesatthefrontandrotates::Node, &pushesatthefrontandrotates::pushback>,
         cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, values have moved from node to node: the list is 1, "
         "2, 3, 4",
         "move no value: the nodes stay as they are, and a new one goes after the last (lessons/7-list.md, "
         "\"Removing a node\")",
         "make a new node holding value, and link it in at the null that ends the list", ""},
        {"TakesTheAddressAndPushesAtTheFront",
         check::pushbackcheck<takestheaddressandpushesatthefront::Node,
                              &takestheaddressandpushesatthefront::pushback>,
         cases::notdone,
         "after pushback(&head, 4) on the list 1, 2, 3, the new node is at the front: the list is 4, 1, 2, 3",
         "pushback puts the new node at the end, after the last node: the null that ends the list is to lead "
         "to it, and head, which leads to the first node, stays as it is (lessons/7-list.md, \"Removing a "
         "node\")",
         "walk to the null that ends the list, &head first, then each node's &next, and store the new node "
         "there",
         ""},
        {"MakesFourNodes", check::pushbackcheck<makesfournodes::Node, &makesfournodes::pushback>,
         cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, pushback made more than one node, and the list is 1, "
         "2, 3, 4, 4, 4, 4",
         "pushback makes one node, and links it in once (lessons/7-list.md, \"Putting a node at the front\")",
         "follow pushback through this call and count the nodes it makes: one new, run once, makes the node "
         "holding value",
         "", cases::usual, "and 2 more nodes"},
        {"LinksAnEmptyArray", check::pushbackcheck<linksanemptyarray::Node, &linksanemptyarray::pushback>,
         cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, the list leads to a block that new made, but not as "
         "one "
         "Node",
         "each node of the list is one Node, made on its own with new: a block new made otherwise, as an "
         "array or as a block of another size, is no node to link in (lessons/7-list.md, \"Putting a node "
         "at the front\")",
         "make the node on its own, with new Node{value, nullptr}, not new Node[...] nor as part of a larger "
         "block, and link in that very address",
         "", cases::usual, "the last arrow leads to a block that is no node"},
        // A Node made with new, but within a larger block, not as an array.
        {"LinksANodeInALargerBlock",
         check::pushbackcheck<linksanodeinalargerblock::Node, &linksanodeinalargerblock::pushback>,
         cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, the list leads to a block that new made, but not as "
         "one Node",
         "a block new made otherwise, as an array or as a block of another size, is no node to link in",
         "nor as part of a larger block", "", cases::usual, "", "made as an array"},
        {"PointsHeadAtTheNewNode",
         check::pushbackcheck<pointsheadatthenewnode::Node, &pointsheadatthenewnode::pushback>,
         cases::notdone,
         "after pushback(head, 4) on the list 1, 2, 3, the new node's next leads to no node of the list",
         "the new node ends the list, and what ends a list is a null next (lessons/7-list.md, \"Nodes\")",
         "give the new node a null next when making it: new Node{value, nullptr}", "", cases::usual,
         "lost, with nothing leading to them: A holding 1, B holding 2, C holding 3"},
        {"ChecksForAnEmptyList",
         check::pushbackcheck<checksforanemptylist::Node, &checksforanemptylist::pushback>, cases::done, "",
         "", "", ""},
        {"GivesUpAfterFourNodes",
         check::pushbackcheck<givesupafterfournodes::Node, &givesupafterfournodes::pushback>, cases::notdone,
         "after pushback(head, 0) on the list 0, 0, 0, 0, 0, the list is A, B, C, D, N, where done it would "
         "be A, B, C, D, E, N",
         "on this call your code leaves something other than done would: compare the drawing's \"after "
         "it:\" with its \"done, it would be:\", and follow your code through the call from before it",
         "work through the call by hand, one statement at a time, on what the drawing shows before it: the "
         "first statement that leaves something other than done would is the one to change",
         "", cases::usual, "lost, with nothing leading to it: E holding 0"},
        {"ReadsANodeAfterDeletingIt",
         check::pushbackcheck<readsanodeafterdeletingit::Node, &readsanodeafterdeletingit::pushback>,
         cases::notdone,
         "pushback(head, 4) on the list 1, 2, 3 read a node after deleting it, went through what it read, "
         "and "
         "crashed",
         "once deleted, a node is gone, and what it held with it, its next too, yet the code went on through "
         "an address read from one; and pushback frees no node, as each stays the list's (lessons/7-list.md, "
         "\"Who owns the nodes\")",
         "delete nothing in pushback: the new node and every other stay the list's", ""},
    };
}

// Pairs the exercise's name with a fresh set of cases and the banned pieces of code. Several rows
// above do expect such pieces in their sixth text: NeverMovesOn has "&(*link)->next", and
// LeavesNextUnset has "new Node{value, nullptr}", which holds both "new Node{" and "nullptr}". The
// ban covers just the lines written by default, so advice of that kind must stay out of them. The
// pieces are literal: "from &head" leaves "&head first" allowed, and "new Node{" does not match
// the "new Node[...]" that LinksAnEmptyArray warns about. Keep the spacing as the texts write it,
// as in "Node **".
cases::Exercise cases::pushbacktable()
{
    // The pieces of the answer's code that the exercise's own task does not
    // state: no line the checker writes by default may hold one.
    return {"PushBack",
            pushback(),
            {"&(*link)->next", "*link = new", "new Node{", "nullptr}", "Node **", "from &head"}};
}
