// The versions of exercise 7 that the tests check: as shipped, solved, and
// attempted wrongly (tests/attempts/7_removeall/, each file named by its mistake),
// each in a namespace of its own, and what the checker must say of each.
#include "checks/7_removeall/7_removeall.hpp"
#include "cases_table.hpp"
#include "programs/standard.hpp"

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

namespace removesthefirstnodeonce {
#include "../attempts/7_removeall/removesthefirstnodeonce.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace removesthefirstnodeonce

namespace storesthenextintohead {
#include "../attempts/7_removeall/storesthenextintohead.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace storesthenextintohead

namespace keepsthenodebutfreesthenext {
#include "../attempts/7_removeall/keepsthenodebutfreesthenext.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace keepsthenodebutfreesthenext

namespace removesonceandwalkson {
#include "../attempts/7_removeall/removesonceandwalkson.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace removesonceandwalkson

namespace freesthenodeafter {
#include "../attempts/7_removeall/freesthenodeafter.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace freesthenodeafter

namespace freeswithoutunlinking {
#include "../attempts/7_removeall/freeswithoutunlinking.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace freeswithoutunlinking

namespace rebuildsfromnewnodes {
#include "../attempts/7_removeall/rebuildsfromnewnodes.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace rebuildsfromnewnodes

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

namespace keepsalonenode {
#include "../attempts/7_removeall/keepsalonenode.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace keepsalonenode

namespace removesfourtimesatmost {
#include "../attempts/7_removeall/removesfourtimesatmost.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace removesfourtimesatmost

} // namespace

// Builds one row for each namespace above, pairing the check instantiated for that version with
// the verdict and the text expected of it. Node and removeall in a row must come from the same
// namespace: each included version sees its own Node, a distinct type even where the definitions
// read alike. The versions don't share one signature either. TakesACopy takes head by value and
// TakesNoHead can't be called with a Node * at all, yet its row has to compile here for the
// checker to report that such a call doesn't. A new attempt therefore needs both its namespace and
// its row.
std::vector<cases::Case> cases::removeall()
{
    // The fields go by position, so a row that sets a late one spells out those before it, as with
    // cases::usual, while shorter rows leave the rest to their defaults. Many expected texts are
    // fragments: "did not return within" stops ahead of the time allowed. The lists are picked to
    // expose one mistake each. On 1, 2, 2, 3 with value 2, unlinking B leaves *link leading to C,
    // so a walk that moves on at once steps past C, which also holds 2. Five nodes holding 0 catch
    // a limit of four removals: A to D go and E stays, where a shorter list would come out empty.
    return {
        {"Shipped", check::removeallcheck<shipped::Node, &shipped::removeall>, cases::notdone,
         "removeall(head, 2) on the list 1, 2, 3, 2 crashed",
         "the last node was removed: the pointer that led to it is then the null that ends the list, and "
         "moving on past it goes through that null (lessons/7-list.md, \"Removing a node\")",
         "move link on, to &(*link)->next, only when the node it leads to stays; after *link = found->next, "
         "*link already leads to the next node to look at",
         "", cases::usual, "| o---->| 1 | o---->| 2 | o---->| 3 | o---->| 2 | null |"},
        {"Solved", check::removeallcheck<solved::Node, &solved::removeall>, cases::done, "", "", "", ""},
        {"TakesTheAddress", check::removeallcheck<takestheaddress::Node, &takestheaddress::removeall>,
         cases::done, "", "", "", ""},
        {"ReadsTheNodeAfterDeletingIt",
         check::removeallcheck<readsthenodeafterdeletingit::Node, &readsthenodeafterdeletingit::removeall>,
         cases::notdone,
         "removeall(head, 2) on the list 1, 2, 3, 2 read a node after deleting it, went through what it "
         "read, and crashed",
         "once deleted, a node is gone, and what it held with it, its next too, yet the code went on "
         "through an address read from one: see which node each delete frees, and what still leads to it "
         "(lessons/7-list.md, \"Who owns the nodes\")",
         "after a delete, read nothing of the deleted node, and follow no pointer that still leads to it",
         ""},
        {"ReadsTheFirstAfterDeletingIt",
         check::removeallcheck<readsthefirstafterdeletingit::Node, &readsthefirstafterdeletingit::removeall>,
         cases::notdone,
         "after removeall(head, 2) on the list 1, 2, 3, 2, the list leads into a deleted node: its next was "
         "read after deleting it",
         "once deleted, a node is gone, its next with it: whatever is needed of a node is read before it is "
         "deleted, not after (lessons/7-list.md, \"Who owns the nodes\")",
         "unlink first, *link = found->next, and only then delete found", ""},
        {"RemovesTheFirstOnly",
         check::removeallcheck<removesthefirstonly::Node, &removesthefirstonly::removeall>, cases::notdone,
         "after removeall(head, 2) on the list 1, 2, 3, 2, the first node holding the value is gone, and the "
         "others holding it are still in the list",
         "removeall removes every node that holds value: after removing one, the walk still looks at every "
         "node after it, and removes each that holds value too (lessons/7-list.md, \"Removing a node\")",
         "see what keeps the walk from removing again after the first removal (a return, a break, a "
         "condition that stops short of the last node, or one that lets only one removal through), and let "
         "it go on from *link, which leads to the node after the removed one",
         ""},
        // The walk goes on to the end of the list, and a flag lets one
        // removal through: nothing ends the loop early.
        {"RemovesOnceAndWalksOn",
         check::removeallcheck<removesonceandwalkson::Node, &removesonceandwalkson::removeall>,
         cases::notdone,
         "after removeall(head, 2) on the list 1, 2, 3, 2, the first node holding the value is gone, and the "
         "others holding it are still in the list",
         "the walk still looks at every node after it, and removes each that holds value too",
         "or one that lets only one removal through", "", cases::usual, "", "what ends the loop"},
        {"StepsPastTheNextNode",
         check::removeallcheck<stepspastthenextnode::Node, &stepspastthenextnode::removeall>, cases::notdone,
         "after removeall(head, 2) on the list 1, 2, 2, 3, a node holding the value, right after a removed "
         "one, is still in the list",
         "after an unlink, the pointer that led to the removed node leads to the node after it, which is the "
         "next to look at, before the walk moves on: a node holding the value there is to go too "
         "(lessons/7-list.md, \"Removing a node\")",
         "move link on, to &(*link)->next, only when the node it leads to stays; after *link = found->next, "
         "*link already leads to the next node to look at",
         "", cases::usual, "freed by the call: B, which held 2"},
        // The first node is removed once, ahead of the walk, and the walk
        // starts after the node that then comes first: no move on follows
        // an unlink.
        {"RemovesTheFirstNodeOnce",
         check::removeallcheck<removesthefirstnodeonce::Node, &removesthefirstnodeonce::removeall>,
         cases::notdone,
         "after removeall(head, 1) on the list 1, 1, 2, a node holding the value, right after a removed one, "
         "is still in the list",
         "which is the next to look at, before the walk moves on", "*link already leads to the next node", "",
         cases::usual, "", "moving on then steps past it"},
        {"WalksTheHead", check::removeallcheck<walksthehead::Node, &walksthehead::removeall>, cases::notdone,
         "after removeall(head, 7) on the list 1, 2, 3, head is null, and the nodes that stay are lost",
         "head, the caller's pointer to the first node, is to lead to the first node that stays, and it has "
         "moved past such nodes, which are lost: of the pointers in the list, only those that led to removed "
         "nodes change, each to the node after it (lessons/7-list.md, \"Removing a node\")",
         "leave head where it is and walk a pointer of removeall's own: Node **link = &head, which rewrites "
         "head only where the first node goes",
         ""},
        // A walk of removeall's own, which unlinks each node by storing its
        // next into head: head is never walked.
        {"StoresTheNextIntoHead",
         check::removeallcheck<storesthenextintohead::Node, &storesthenextintohead::removeall>,
         cases::notdone,
         "after removeall(head, 2) on the list 1, 2, 3, 2, head is null, and the nodes that stay are lost",
         "is to lead to the first node that stays, and it has moved past such nodes",
         "which rewrites head only where the first node goes", "", cases::usual, "", "not one to walk with"},
        {"GoesIntoAnEmptyList",
         check::removeallcheck<goesintoanemptylist::Node, &goesintoanemptylist::removeall>, cases::notdone,
         "removeall(head, 7) on an empty list crashed",
         "on an empty list head itself is null, and there is no node to look at: the walk must stop before "
         "going through it (lessons/7-list.md, \"Removing a node\")",
         "loop while the pointer looked at is not null; on an empty list that is head, and the loop never "
         "starts",
         ""},
        {"TakesACopy", check::removeallcheck<takesacopy::Node, &takesacopy::removeall>, cases::notdone,
         "after removeall(head, 1) on the list 1, 1, 2, head still points to the first node, which removeall "
         "has freed: head now dangles",
         "removeall got a copy of head: a plain Node * parameter is a copy of the caller's pointer, and "
         "storing into it leaves the caller's head where it was (lessons/7-list.md, \"Putting a node at the "
         "front\")",
         "take the caller's head itself, by reference, as the exercise had it: Node *&head", ""},
        {"FreesTheNodeAfter", check::removeallcheck<freesthenodeafter::Node, &freesthenodeafter::removeall>,
         cases::notdone,
         "after removeall(head, 2) on the list 1, 2, 3, 2, the list leads to a node that was freed, which "
         "does not hold the value",
         "the node freed is not the one unlinked: a node that stays was freed, and the list still leads to "
         "it.  Free the node unlinked, by its address as it was before the pointer that led to it was "
         "rewritten (lessons/7-list.md, \"Removing a node\")",
         "Node *const found = *link; before *link = found->next; then delete found, not *link", ""},
        // The node's address is kept before the pointer that led to it is
        // rewritten, and the node after it freed all the same.
        {"KeepsTheNodeButFreesTheNext",
         check::removeallcheck<keepsthenodebutfreesthenext::Node, &keepsthenodebutfreesthenext::removeall>,
         cases::notdone,
         "after removeall(head, 2) on the list 1, 2, 3, 2, the list leads to a node that was freed, which "
         "does not hold the value",
         "a node that stays was freed, and the list still leads to it", "then delete found, not *link", "",
         cases::usual, "", "keep the address of the node to remove"},
        {"FreesWithoutUnlinking",
         check::removeallcheck<freeswithoutunlinking::Node, &freeswithoutunlinking::removeall>,
         cases::notdone,
         "after removeall(head, 2) on the list 1, 2, 3, 2, the list still leads to a node that was freed",
         "unlink a node before freeing it: the pointer that led to it must lead to the node after it "
         "(lessons/7-list.md, \"Removing a node\")",
         "*link = found->next; then delete found", ""},
        {"CopiesTheNextNode", check::removeallcheck<copiesthenextnode::Node, &copiesthenextnode::removeall>,
         cases::notdone,
         "after removeall(head, 2) on the list 1, 2, 3, 2, the list leads to nodes the call made: it is 1, 3",
         "removeall makes nothing: it unlinks and frees the nodes that hold the value, and the others stay "
         "in the list, the very nodes they were (lessons/7-list.md, \"Removing a node\")",
         "make no node", ""},
        {"RebuildsFromNewNodes",
         check::removeallcheck<rebuildsfromnewnodes::Node, &rebuildsfromnewnodes::removeall>, cases::notdone,
         "after removeall(head, 7) on the list 1, 2, 3, the list leads to nodes the call made: it is 1, 2, 3",
         "removeall makes nothing", "make no node", "", cases::usual, "N new       O new       P new"},
        {"MovesValues", check::removeallcheck<movesvalues::Node, &movesvalues::removeall>, cases::notdone,
         "after removeall(head, 2) on the list 1, 2, 3, 2, values have moved from node to node",
         "move no value: unlink the nodes themselves, by rewriting the pointers that lead to them, and the "
         "nodes after them follow (lessons/7-list.md, \"Removing a node\")",
         "*link = found->next unlinks the node *link led to", ""},
        {"SkipsTheFirst", check::removeallcheck<skipsthefirst::Node, &skipsthefirst::removeall>,
         cases::notdone,
         "after removeall(head, 1) on the list 1, 1, 2, a node holding the value is still in the list",
         "look at every node, the one head points to first, and unlink each that holds value "
         "(lessons/7-list.md, \"Removing a node\")",
         "the loop runs until *link is null, and looks at (*link)->value each time", ""},
        {"LosesTheRest", check::removeallcheck<losestherest::Node, &losestherest::removeall>, cases::notdone,
         "after removeall(head, 2) on the list 1, 2, 3, 2, nodes that do not hold the value are gone from "
         "the list, or out of their order",
         "removeall rewrites only the pointers that led to the nodes it removes, each to the node after the "
         "removed one: the other nodes stay, in their order (lessons/7-list.md, \"Removing a node\")",
         "unlink a node by storing its next into *link, the pointer that led to it, and change no other "
         "pointer",
         ""},
        {"KeepsTheNodes", check::removeallcheck<keepsthenodes::Node, &keepsthenodes::removeall>,
         cases::notdone,
         "after removeall(head, 2) on the list 1, 2, 3, 2, a removed node is out of the list, but still "
         "allocated",
         "nothing points to it any more, so nothing can ever free it: the list owns its nodes, and whatever "
         "unlinks one frees it (lessons/7-list.md, \"Who owns the nodes\")",
         "keep the unlinked node's address, and delete it once nothing in the list leads to it", ""},
        {"MakesANode", check::removeallcheck<makesanode::Node, &makesanode::removeall>, cases::notdone,
         "after removeall(head, 7) on the list 1, 2, 3, other blocks than the removed nodes were allocated "
         "or freed",
         "removeall frees the nodes it unlinks, and makes nothing (lessons/7-list.md, \"Removing a node\")",
         "find each new and each delete in removeall: no new belongs there, and each delete frees a node "
         "just unlinked",
         ""},
        {"TakesNoHead", check::removeallcheck<takesnohead::Node, &takesnohead::removeall>, cases::notdone,
         "removeall(head, 2), with head a Node *, does not compile",
         "removeall takes the caller's head, which it may have to move, and the value, as the exercise had "
         "it (lessons/7-list.md, \"Putting a node at the front\")",
         "void removeall(Node *&head, int value), or C's way void removeall(Node **head, int value)", ""},
        {"EmptiesTheListUnchecked",
         check::removeallcheck<emptiesthelistunchecked::Node, &emptiesthelistunchecked::removeall>,
         cases::notdone, "removeall(head, 5) on the list 5, 5, 5 crashed",
         "a crash in the walk most often comes from going through a null pointer, or through a node already "
         "deleted: once a node is unlinked, the pointer that led to it leads to the node after it, or is the "
         "null that ends the list (lessons/7-list.md, \"Removing a node\")",
         "move link on, to &(*link)->next, only when the node it leads to stays; after *link = found->next, "
         "*link already leads to the next node to look at",
         ""},
        {"MovesOnOnlyAfterARemoval",
         check::removeallcheck<movesononlyafteraremoval::Node, &movesononlyafteraremoval::removeall>,
         cases::notdone, "removeall(head, 7) on the list 1, 2, 3 did not return within",
         "each time round, the loop must either unlink a node or move on past one that it keeps, and end at "
         "the null after the last node (lessons/7-list.md, \"Removing a node\")",
         "the loop goes on while *link is not null, and reads (*link)->value only then", "", cases::endless},
        {"FreesTwice", check::removeallcheck<freestwice::Node, &freestwice::removeall>, cases::notdone,
         "removeall(head, 2) on the list 1, 2, 3, 2 deleted a block that had already been deleted",
         "delete each removed node once, after unlinking it: once deleted, a node is gone, and a pointer "
         "that held its address may no longer be used to reach it (lessons/7-list.md, \"Who owns the "
         "nodes\")",
         "find the two deletes that reach the same node: the node a delete frees is the one unlinked just "
         "before, and no other",
         "", cases::usual, "| o---->| 1 | o---->| 2 | o---->| 3 | o---->| 2 | null |"},
        {"RecursesForever", check::removeallcheck<recursesforever::Node, &recursesforever::removeall>,
         cases::notdone, "removeall(head, 7) on the list 1, 2, 3 crashed",
         "when no node holds value, the walk reaches the null after the last node: stop there, and go "
         "through no null pointer (lessons/7-list.md, \"Removing a node\")",
         "the loop goes on while *link is not null, and reads (*link)->value only then", ""},
        {"DeletesTheNextNode",
         check::removeallcheck<deletesthenextnode::Node, &deletesthenextnode::removeall>, cases::notdone,
         "removeall(head, 2) on the list 1, 2, 3, 2 read a node after deleting it, went through what it "
         "read, and crashed",
         "once deleted, a node is gone, and what it held with it, its next too, yet the code went on "
         "through an address read from one: see which node each delete frees, and what still leads to it "
         "(lessons/7-list.md, \"Who owns the nodes\")",
         "after a delete, read nothing of the deleted node, and follow no pointer that still leads to it",
         ""},
        {"WritesAfterDeleting",
         check::removeallcheck<writesafterdeleting::Node, &writesafterdeleting::removeall>, cases::notdone,
         "removeall(head, 2) on the list 1, 2, 3, 2 wrote into a block after deleting it",
         "once deleted, a block is no longer the program's: nothing may be stored into it, whatever pointer "
         "still leads there",
         "look for a store through a pointer after the delete of what it points to: store before the delete, "
         "or not at all",
         ""},
        {"KeepsALoneNode", check::removeallcheck<keepsalonenode::Node, &keepsalonenode::removeall>,
         cases::notdone,
         "after removeall(head, -1) on the list -1, the list is A, where done it would be empty",
         "on this call your code leaves something other than done would: compare the drawing's \"after "
         "it:\" with its \"done, it would be:\", and follow your code through the call from before it",
         "work through the call by hand, one statement at a time, on what the drawing shows before it: the "
         "first statement that leaves something other than done would is the one to change",
         "", cases::usual, "done, it would be"},
        {"RemovesFourTimesAtMost",
         check::removeallcheck<removesfourtimesatmost::Node, &removesfourtimesatmost::removeall>,
         cases::notdone,
         "after removeall(head, 0) on the list 0, 0, 0, 0, 0, the list is E, where done it would be empty",
         "on this call your code leaves something other than done would: compare the drawing's \"after "
         "it:\" with its \"done, it would be:\", and follow your code through the call from before it",
         "work through the call by hand, one statement at a time, on what the drawing shows before it: the "
         "first statement that leaves something other than done would is the one to change",
         "", cases::usual,
         "    freed by the call: A, which held 0, B, which held 0, C, which held 0,\n"
         "                       D, which held 0\n"},
    };
}

// Joins the exercise's name, the rows built by removeall() and the pieces of code to be withheld.
// Those same pieces do stand in rows above: Shipped expects "&(*link)->next" and "*link =
// found->next" in its advice, and WalksTheHead expects "Node **link = &head", which holds "link =
// &". Such advice therefore can't be among the lines written by default, and moving its wording
// into an explanation that is would break the rule. If the advice comes to show another piece of
// the answer, add that piece here too, or nothing will notice it in the default lines.
cases::Exercise cases::removealltable()
{
    // The pieces of the answer's code that the exercise's own task does not
    // state: no line the checker writes by default may hold one.
    return {"RemoveAll", removeall(), {"&(*link)->next", "*link = found->next", "link = &"}};
}
