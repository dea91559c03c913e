// The versions of exercise 8 that the tests check: as shipped, solved, and
// attempted wrongly (tests/attempts/8_insertsorted/, each file named by its
// mistake), each in a namespace of its own, and what the checker must say of
// each.
#include "checks/8_insertsorted/8_insertsorted.hpp"
#include "cases_table.hpp"
#include "programs/standard.hpp"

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

namespace startsatthefirstnext {
#include "../attempts/8_insertsorted/startsatthefirstnext.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace startsatthefirstnext

namespace neverputsitattheend {
#include "../attempts/8_insertsorted/neverputsitattheend.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace neverputsitattheend

namespace returnsonanemptylist {
#include "../attempts/8_insertsorted/returnsonanemptylist.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace returnsonanemptylist

namespace linksbacktothenodebefore {
#include "../attempts/8_insertsorted/linksbacktothenodebefore.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace linksbacktothenodebefore

namespace pointsheadatthenewnode {
#include "../attempts/8_insertsorted/pointsheadatthenewnode.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace pointsheadatthenewnode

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

namespace goesbeforeanequalfirst {
#include "../attempts/8_insertsorted/goesbeforeanequalfirst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace goesbeforeanequalfirst

namespace givesupafterfournodes {
#include "../attempts/8_insertsorted/givesupafterfournodes.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace givesupafterfournodes

namespace readsanodeafterdeletingit {
#include "../attempts/8_insertsorted/readsanodeafterdeletingit.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace readsanodeafterdeletingit

} // namespace

// Builds the table afresh and returns it by value on each call. A row names its version's own Node
// and the address of its insertsorted as template arguments, so each check is bound to one version
// at compile time, and the namespaces above keep the many types and functions of the same name
// apart. A new version therefore needs two edits: a namespace around its include, and a row here
// naming that namespace twice, since a Node from one and a function from another would not belong
// together. Solved and TakesTheAddress are the rows marked done, and their texts are left empty.
std::vector<cases::Case> cases::insertsorted()
{
    // Fields go by position and trailing ones may be left out, so a row that sets a late one
    // spells out those before it, as StartsAtTheFirstNext does with "", cases::usual, "".
    // Neighbouring string literals join into one, so only a comma parts two fields: dropping one
    // shifts every later text. The lists named follow from the right walk: for 4 on 1, 3, 5 it
    // passes 1 and 3, stops at the next that leads to 5, and gives 1, 3, 4, 5. For -2 on a lone -2
    // the equal node is passed too, giving A, N.
    return {
        {"Shipped", check::insertsortedcheck<shipped::Node, &shipped::insertsorted>, cases::notdone,
         "after insertsorted(head, 4) on the list 1, 3, 5, the new node is at the front, before 1, which "
         "holds less than 4: the list is 4, 1, 3, 5",
         "the new node belongs after every node holding no more than value, and before the first holding "
         "more, or at the end: a walk over the pointers that lead to the nodes, head first, passes such "
         "nodes and stops at the pointer that leads to the first larger node, or at the null.  That "
         "pointer, head or a node's next, is the one to store the new node into (lessons/7-list.md, "
         "\"Removing a node\")",
         "walk Node **link from &head while *link is not null and (*link)->value <= value, moving link on to "
         "&(*link)->next; then *link = new Node{value, *link}",
         "", cases::usual, "| o---->| 4 | o---->| 1 | o---->| 3 | o---->| 5 | null |"},
        {"Solved", check::insertsortedcheck<solved::Node, &solved::insertsorted>, cases::done, "", "", "",
         ""},
        {"TakesTheAddress", check::insertsortedcheck<takestheaddress::Node, &takestheaddress::insertsorted>,
         cases::done, "", "", "", ""},
        {"WalksANodePointer",
         check::insertsortedcheck<walksanodepointer::Node, &walksanodepointer::insertsorted>, cases::notdone,
         "after insertsorted(head, 0) on the list 1, 3, 5, the new node is second, after 1, which holds more "
         "than 0: the list is 1, 0, 3, 5",
         "the new node comes first here, so the pointer that is to lead to it is head itself, which is no "
         "node's next: a walk that looks only at nodes and their nexts never reaches head to change it; a "
         "walk over the pointers that lead to the nodes, which starts at head's address, reaches head too "
         "(lessons/7-list.md, \"Removing a node\")",
         "walk a Node **link from &head itself, not from a node or a node's next: when the new node comes "
         "first, the walk stops at once, *link is head itself, and *link = new Node{value, *link} moves it",
         ""},
        // A walk over the pointers that lead to the nodes, started at the
        // first node's next: no Node * is walked.
        {"StartsAtTheFirstNext",
         check::insertsortedcheck<startsatthefirstnext::Node, &startsatthefirstnext::insertsorted>,
         cases::notdone,
         "after insertsorted(head, 0) on the list 1, 3, 5, the new node is second, after 1, which holds more "
         "than 0: the list is 1, 0, 3, 5",
         "a walk that looks only at nodes and their nexts never reaches head to change it",
         "not from a node or a node's next", "", cases::usual, "", "a plain Node *"},
        {"StoresIntoACopy", check::insertsortedcheck<storesintoacopy::Node, &storesintoacopy::insertsorted>,
         cases::notdone,
         "after insertsorted(head, 4) on the list 1, 3, 5, the list is as it was, 1, 3, 5: the new node is "
         "in no place in it",
         "the new node is to be stored into the pointer that leads to its place itself (head, or a node's "
         "next), and after the call no pointer of the list leads to it: a store into a copy of that pointer, "
         "a local of insertsorted's, or none at all, leaves the list as it was (lessons/7-list.md, "
         "\"Removing a node\")",
         "walk a Node **link, which holds the address of the pointer itself, from &head along "
         "&(*link)->next, and store into *link once the walk has stopped, wherever it stops, at the null "
         "that ends the list too",
         "", cases::usual, "lost, with nothing leading to it: N holding 4"},
        // A walk over the pointers themselves that stores only before a
        // larger node: nothing is stored into a copy, and no node is made.
        {"NeverPutsItAtTheEnd",
         check::insertsortedcheck<neverputsitattheend::Node, &neverputsitattheend::insertsorted>,
         cases::notdone,
         "after insertsorted(head, 9) on the list 1, 3, 5, the list is as it was, 1, 3, 5: the new node is "
         "in no place in it",
         "and after the call no pointer of the list leads to it",
         "once the walk has stopped, wherever it stops, at the null that ends the list too", "", cases::usual,
         "", "storing it into a copy"},
        {"StopsOneNodeTooLate",
         check::insertsortedcheck<stopsonenodetoolate::Node, &stopsonenodetoolate::insertsorted>,
         cases::notdone,
         "after insertsorted(head, 4) on the list 1, 3, 5, the new node is after 5, which holds more than 4: "
         "the list is 1, 3, 5, 4",
         "the new node goes before the first node holding more than value: the walk stops at the pointer "
         "that leads to that node, not at the node itself, and storing into that pointer puts the new node "
         "before it (lessons/7-list.md, \"Removing a node\")",
         "stop while *link still leads to the first node holding more, and store into *link a new node whose "
         "next is that node: *link = new Node{value, *link}",
         ""},
        {"GoesPastTheEnd", check::insertsortedcheck<goespasttheend::Node, &goespasttheend::insertsorted>,
         cases::notdone, "insertsorted(head, 9) on the list 1, 3, 5 crashed",
         "when no node holds more than value, the walk reaches the null that ends the list, which is where "
         "the new node goes: stop there, and go through no null pointer (lessons/7-list.md, \"Removing a "
         "node\")",
         "the loop tests *link against null first, and reads (*link)->value only when it is not null", ""},
        {"LosesTheRest", check::insertsortedcheck<losestherest::Node, &losestherest::insertsorted>,
         cases::notdone,
         "after insertsorted(head, 4) on the list 1, 3, 5, the new node ends the list, and the nodes that "
         "were after its place are lost: the list is 1, 3, 4",
         "the new node goes between two nodes: its next must lead on to the node that the pointer it is "
         "stored into led to before that store; otherwise nothing leads to that node any more "
         "(lessons/7-list.md, \"Removing a node\")",
         "make the new node with the old *link as its next: *link = new Node{value, *link}", "", cases::usual,
         "lost, with nothing leading to it: C holding 5"},
        {"PutsItAtTheEnd", check::insertsortedcheck<putsitattheend::Node, &putsitattheend::insertsorted>,
         cases::notdone,
         "after insertsorted(head, 4) on the list 1, 3, 5, the new node is after 5, which holds more than 4: "
         "the list is 1, 3, 5, 4",
         "the new node goes before the first node holding more than value: the walk stops at the pointer "
         "that leads to that node, not at the node itself, and storing into that pointer puts the new node "
         "before it (lessons/7-list.md, \"Removing a node\")",
         "stop while *link still leads to the first node holding more, and store into *link a new node whose "
         "next is that node: *link = new Node{value, *link}",
         ""},
        {"ComparesTheWrongWay",
         check::insertsortedcheck<comparesthewrongway::Node, &comparesthewrongway::insertsorted>,
         cases::notdone,
         "after insertsorted(head, 4) on the list 1, 3, 5, the new node is at the front, before 1, which "
         "holds less than 4: the list is 4, 1, 3, 5",
         "the new node belongs after every node holding no more than value, and before the first holding "
         "more, or at the end: a walk over the pointers that lead to the nodes, head first, passes such "
         "nodes and stops at the pointer that leads to the first larger node, or at the null.  That "
         "pointer, head or a node's next, is the one to store the new node into (lessons/7-list.md, "
         "\"Removing a node\")",
         "walk Node **link from &head while *link is not null and (*link)->value <= value, moving link on to "
         "&(*link)->next; then *link = new Node{value, *link}",
         ""},
        {"TakesACopy", check::insertsortedcheck<takesacopy::Node, &takesacopy::insertsorted>, cases::notdone,
         "after insertsorted(head, 0) on the list 1, 3, 5, head still points to the node holding 1, before "
         "which the new node goes",
         "insertsorted got a copy of head: a plain Node * parameter is a copy of the caller's pointer, and "
         "storing the new node into it, as a node that comes first needs, leaves the caller's head as it was "
         "(lessons/7-list.md, \"Putting a node at the front\")",
         "take the caller's head itself, by reference, as the exercise had it: Node *&head", ""},
        {"TakesTheAddressOfACopy",
         check::insertsortedcheck<takestheaddressofacopy::Node, &takestheaddressofacopy::insertsorted>,
         cases::notdone,
         "after insertsorted(&head, 0) on the list 1, 3, 5, head still points to the node holding 1, and the "
         "new node, which comes first, is lost",
         "when the new node comes first, the pointer that is to lead to it is the caller's head, and the "
         "call left head as it was: the new node is stored into head itself, which a walk started at head's "
         "address reaches (lessons/7-list.md, \"Putting a node at the front\")",
         "start the walk at the caller's head itself, Node **link = &head (or, C's way, Node **link = head), "
         "on every list, the empty one too, and store the new node into *link where it stops",
         ""},
        // An empty list left alone: no copy of head is stored into, and no
        // node is made to be lost.
        {"ReturnsOnAnEmptyList",
         check::insertsortedcheck<returnsonanemptylist::Node, &returnsonanemptylist::insertsorted>,
         cases::notdone,
         "after insertsorted(head, 2) on an empty list, head is still null, and the call left no new node",
         "and the call left head as it was: the new node is stored into head itself",
         "on every list, the empty one too", "", cases::usual, "", "a copy of head"},
        {"FreesTheNewNode", check::insertsortedcheck<freesthenewnode::Node, &freesthenewnode::insertsorted>,
         cases::notdone,
         "after insertsorted(head, 4) on the list 1, 3, 5, the list leads to a node that has been freed",
         "insertsorted frees no node: the new node is the list's, as the others are, and the list leads to "
         "each (lessons/7-list.md, \"Who owns the nodes\")",
         "free no node in insertsorted: no delete, and no std::unique_ptr holding the new node, which frees "
         "it as insertsorted returns",
         "", cases::usual, "leads to a node already freed"},
        {"LeaksANode", check::insertsortedcheck<leaksanode::Node, &leaksanode::insertsorted>, cases::notdone,
         "after insertsorted(head, 4) on the list 1, 3, 5, more blocks than the new node are allocated",
         "insertsorted makes one block, the new node, and frees none (lessons/7-list.md, \"Putting a node at "
         "the front\")",
         "find each new and each delete in insertsorted: only the new of the node holding value belongs "
         "there",
         "", cases::usual, "N holding 4"},
        {"NeverMovesOn", check::insertsortedcheck<nevermoveson::Node, &nevermoveson::insertsorted>,
         cases::notdone, "insertsorted(head, 4) on the list 1, 3, 5 did not return within",
         "each time round, the walk must move on to the next pointer, and stop at the first node holding "
         "more than value or at the null that ends the list (lessons/7-list.md, \"Removing a node\")",
         "each time round, move link on to &(*link)->next", "", cases::endless,
         "| o---->| 1 | o---->| 3 | o---->| 5 | null |"},
        {"GoesBeforeTheEqualOne",
         check::insertsortedcheck<goesbeforetheequalone::Node, &goesbeforetheequalone::insertsorted>,
         cases::notdone,
         "after insertsorted(head, 3) on the list 1, 3, 5, the new node, holding 3, is before the node "
         "holding 3 that was there: the list is 1, 3, 3, 5",
         "a value the list already holds goes after the nodes that hold it, as the exercise has it: the walk "
         "passes each node holding less than value, and each holding the same (lessons/7-list.md, \"Removing "
         "a node\")",
         "go on while the node *link leads to holds value or less: (*link)->value <= value", ""},
        {"ReadsAnEmptyHead",
         check::insertsortedcheck<readsanemptyhead::Node, &readsanemptyhead::insertsorted>, cases::notdone,
         "insertsorted(head, 2) on an empty list crashed",
         "on an empty list head is null, and there is no first node to read a value from: head itself is "
         "where the new node goes, and a walk that stops at a null pointer before reading through it stops "
         "there at once (lessons/7-list.md, \"Removing a node\")",
         "test *link against null before reading (*link)->value: on an empty list *link is head, the walk "
         "stops at once, and the store into *link sets head",
         ""},
        {"LinksBackToTheHead",
         check::insertsortedcheck<linksbacktothehead::Node, &linksbacktothehead::insertsorted>,
         cases::notdone,
         "after insertsorted(head, 4) on the list 1, 3, 5, the list runs in a circle: walking it comes back "
         "to a node already passed",
         "the new node's next must be the node that the pointer it goes into led to before the new node was "
         "stored there, or the null that ends the list: a next that leads to a node already passed leads "
         "back into the list (lessons/7-list.md, \"Removing a node\")",
         "give the new node the old *link as its next before *link changes: *link = new Node{value, *link}",
         "", cases::usual, "leads back to node A"},
        // The new node's next is the node before it, read before any store,
        // and not from head.
        {"LinksBackToTheNodeBefore",
         check::insertsortedcheck<linksbacktothenodebefore::Node, &linksbacktothenodebefore::insertsorted>,
         cases::notdone,
         "after insertsorted(head, 4) on the list 1, 3, 5, the list runs in a circle: walking it comes back "
         "to a node already passed",
         "a next that leads to a node already passed leads back into the list",
         "give the new node the old *link as its next before *link changes", "", cases::usual,
         "leads back to node B", "taken from head"},
        {"WalksTheHead", check::insertsortedcheck<walksthehead::Node, &walksthehead::insertsorted>,
         cases::notdone,
         "after insertsorted(head, 4) on the list 1, 3, 5, head no longer leads to the first node: the list "
         "is 4, 5",
         "head moves only when the new node comes first, and then to the new node, whose next leads to the "
         "old first node.  Here head no longer leads to the first node, and the nodes before where it leads "
         "are lost (lessons/7-list.md, \"Removing a node\")",
         "leave head where it is unless the new node comes first, and walk a pointer of insertsorted's own: "
         "Node **link = &head, moved on along &(*link)->next",
         ""},
        // The walk is insertsorted's own, and head is given the new node
        // after it: head is never walked.
        {"PointsHeadAtTheNewNode",
         check::insertsortedcheck<pointsheadatthenewnode::Node, &pointsheadatthenewnode::insertsorted>,
         cases::notdone,
         "after insertsorted(head, 4) on the list 1, 3, 5, head no longer leads to the first node: the list "
         "is 4, 5",
         "Here head no longer leads to the first node, and the nodes before where it leads are lost",
         "leave head where it is unless the new node comes first", "", cases::usual, "",
         "not one to walk with"},
        {"MovesValues", check::insertsortedcheck<movesvalues::Node, &movesvalues::insertsorted>,
         cases::notdone,
         "after insertsorted(head, 4) on the list 1, 3, 5, values have moved from node to node: the list is "
         "1, 3, 4, 5",
         "move no value: the nodes keep theirs, and the new node is linked in between two of them, or at "
         "either end (lessons/7-list.md, \"Removing a node\")",
         "make a new node holding value, and store it into the pointer that leads to its place, with the "
         "node that pointer led to as its next",
         ""},
        {"TakesTheValueFirst",
         check::insertsortedcheck<takesthevaluefirst::Node, &takesthevaluefirst::insertsorted>,
         cases::notdone, "insertsorted(head, 4), with head a Node *, does not compile",
         "insertsorted takes the caller's head, which it may have to move, and the value, as the exercise "
         "had it (lessons/7-list.md, \"Putting a node at the front\")",
         "void insertsorted(Node *&head, int value), or C's way void insertsorted(Node **head, int value)",
         ""},
        {"MakesTwoNodes", check::insertsortedcheck<makestwonodes::Node, &makestwonodes::insertsorted>,
         cases::notdone,
         "after insertsorted(head, 2) on an empty list, insertsorted made more than one node, and the list "
         "is 2, 2",
         "insertsorted makes one node, and links it in once (lessons/7-list.md, \"Putting a node at the "
         "front\")",
         "follow each path through insertsorted: one of them makes a node and then goes on to make another",
         ""},
        {"GoesBeforeAnEqualFirst",
         check::insertsortedcheck<goesbeforeanequalfirst::Node, &goesbeforeanequalfirst::insertsorted>,
         cases::notdone,
         "after insertsorted(head, -2) on the list -2, the list is N, A, where done it would be A, N",
         "on this call your code leaves something other than done would: compare the drawing's \"after "
         "it:\" with its \"done, it would be:\", and follow your code through the call from before it",
         "work through the call by hand, one statement at a time, on what the drawing shows before it: the "
         "first statement that leaves something other than done would is the one to change",
         "", cases::usual, "N new        A"},
        {"GivesUpAfterFourNodes",
         check::insertsortedcheck<givesupafterfournodes::Node, &givesupafterfournodes::insertsorted>,
         cases::notdone,
         "after insertsorted(head, -2) on the list -2, -2, -2, -2, -2, the list is A, B, C, D, N, E, where "
         "done it would be A, B, C, D, E, N",
         "on this call your code leaves something other than done would: compare the drawing's \"after "
         "it:\" with its \"done, it would be:\", and follow your code through the call from before it",
         "work through the call by hand, one statement at a time, on what the drawing shows before it: the "
         "first statement that leaves something other than done would is the one to change",
         "", cases::usual, "D            N new\n    and 1 more node"},
        {"ReadsANodeAfterDeletingIt",
         check::insertsortedcheck<readsanodeafterdeletingit::Node, &readsanodeafterdeletingit::insertsorted>,
         cases::notdone,
         "insertsorted(head, 4) on the list 1, 3, 5 read a node after deleting it, went through what it "
         "read, "
         "and crashed",
         "once deleted, a node is gone, and what it held with it, its next too, yet the code went on through "
         "an address read from one; and insertsorted frees no node, as each stays the list's "
         "(lessons/7-list.md, \"Who owns the nodes\")",
         "delete nothing in insertsorted: the new node and every other stay the list's", ""},
    };
}

// Puts the exercise's name, the rows from insertsorted() and the answer's telltale pieces together
// in one value. The unqualified call finds cases::insertsorted, as the body is looked up within
// cases, while the versions' functions stay behind their own namespaces. The pieces overlap: a
// line holding the whole store holds "new Node{value, *link}" as well, and "(*link)->value <" is
// cut short so that it is found in a test with < and in one with <=. Spacing counts in such text:
// "Node **" is in "Node **link" and "Node **head". Many rows above quote these pieces, so
// rewording the answer there means looking at this list too.
cases::Exercise cases::insertsortedtable()
{
    // The pieces of the answer's code that the exercise's own task does not
    // state: no line the checker writes by default may hold one.
    return {"InsertSorted",
            insertsorted(),
            {"*link = new Node{value, *link}", "new Node{value, *link}", "(*link)->value <", "Node **",
             "from &head"}};
}
