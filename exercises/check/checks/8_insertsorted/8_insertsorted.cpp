// The parts of exercise 8's check that are the same whatever the learner
// wrote: the cases it tries, how it names and draws them, its judges' words,
// and what the exercise's solution leaves of each case.  Compiled once,
// apart from the learner's file, so that an edit of the exercise compiles
// only what depends on it (8_insertsorted.hpp).
#include "checks/8_insertsorted/8_insertsorted.hpp"

namespace check::insertsorted {

// The solution, in a namespace of its own: it includes no standard header,
// which could not be included for the first time inside a namespace.
namespace solution {
#include "../../../solutions/8_insertsorted.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solution

// Counts the leading nodes holding no more than c.value, which is also the new node's index in the
// finished list. With {1, 3, 5}, value 0 gives 0, value 3 gives 2, since an equal value is passed,
// and value 9 gives 3, the count itself. An empty list gives 0, so a result of 0 means that head
// has to change. The judges and scope() all take the right place from here.
std::size_t place(const Case &c)
{
    std::size_t at = 0;
    // The count is tested before the value is read: the slots of c.values from count on belong to
    // no node, and the test keeps the walk out of them.
    while (at < c.count && c.values.at(at) <= c.value) {
        ++at;
    }
    return at;
}

// The values come from the walk, so they are those the nodes hold after the call, in the order the
// list now leads to them, and not those of the case.
std::string sawlist(const Seen &seen, const std::string &line)
{
    return list::saw(seen.call, line + ": the list is ", list::values(seen.walk));
}

// judge() asks this before any judge that reads the walk as a whole list. A done verdict here
// means only that the walk reached a null; whether the list is right is still open.
Verdict judgeend(const Seen &seen)
{
    switch (seen.walk.end) {
    // Both ends mean that the walk came to freed memory, whether through the address of a freed
    // node or through what a freed node holds, so one mistake explains both and they share their
    // words.
    case list::End::pattern:
    case list::End::freed:
        return check::notdone(list::saw(seen.call, "the list leads to a node that has been freed"),
                              "insertsorted frees no node: the new node is the list's, as the others are, "
                              "and the list leads to each (lessons/7-list.md, \"Who owns the nodes\")",
                              "free no node in insertsorted: no delete, and no std::unique_ptr holding the "
                              "new node, which frees it as insertsorted returns");
    case list::End::again:
        return check::notdone(
            list::saw(seen.call, "the list runs in a circle: walking it comes back to a node "
                                 "already passed"),
            "the new node's next must be the node that the pointer it goes into led to before the new node "
            "was stored there, or the null that ends the list: a next that leads to a node already passed "
            "leads back into the list (lessons/7-list.md, \"Removing a node\")",
            "give the new node the old *link as its next before *link changes: *link = new "
            "Node{value, *link}");
    case list::End::other:
        return check::notdone(
            list::saw(seen.call, "the list leads to an address that is no node new made"),
            "every node of the list is one that new made, and each next leads to the node after it or is the "
            "null that ends the list (lessons/7-list.md, \"Putting a node at the front\")",
            "make the node with new, its next the node that comes after its place: *link = "
            "new Node{value, *link}");
    // The one end that lets judge() go on to the other tests.
    case list::End::null: break;
    }
    return check::done();
}

// Needs a list that judge() has found whole, with no value moved, and at different from place(c).
// Without the new node the others stand in their first order, so c.values.at(at) is the node just
// after the new one and c.values.at(at - 1) the one just before it.
Verdict judgeplace(const Case &c, const Seen &seen, std::size_t at)
{
    const std::size_t belongs = place(c);
    const std::string value = std::to_string(c.value);
    // With {1, 3, 5} and value 3, belongs is 2. A new node at 1 stands before the old 3, since
    // c.values.at(1) is 3: the walk stopped at an equal value, which needs a hint of its own.
    if (at < belongs && c.values.at(at) == c.value) {
        const std::string line =
            "the new node, holding " + value + ", is before the node holding " + value + " that was there";
        return check::notdone(sawlist(seen, line),
                              "a value the list already holds goes after the nodes that hold it, as the "
                              "exercise has it: the walk passes each node holding less than value, and each "
                              "holding the same (lessons/7-list.md, \"Removing a node\")",
                              "go on while the node *link leads to holds value or less: (*link)->value <= "
                              "value");
    }
    // Every node before belongs holds value or less, and the equal case has returned above, so the
    // node after the new one holds less. With value 4 put at the front of {1, 3, 5}, at is 0,
    // belongs is 2, and the line names 1.
    if (at < belongs) {
        const std::string line =
            (at == 0 ? "the new node is at the front, before " : "the new node is before ") +
            std::to_string(c.values.at(at)) + ", which holds less than " + value;
        return check::notdone(
            sawlist(seen, line),
            "the new node belongs after every node holding no more than value, and before the first holding "
            "more, or at the end: a walk over the pointers that lead to the nodes, head first, passes such "
            "nodes and stops at the pointer that leads to the first larger node, or at the null.  That "
            "pointer, head or a node's next, is the one to store the new node into (lessons/7-list.md, "
            "\"Removing a node\")",
            "walk Node **link from &head while *link is not null and (*link)->value <= "
            "value, moving link on to &(*link)->next; then *link = new Node{value, *link}");
    }
    // From here at is greater than belongs, as judge() calls only when the two differ, so at - 1
    // does not wrap below zero. The node before the new one is at belongs or later, and in an
    // ascending list holds more than value: with {1, 3, 5}, value 4 and at 3, it is the 5.
    const std::string line =
        (belongs == 0 && at == 1 ? "the new node is second, after " : "the new node is after ") +
        std::to_string(c.values.at(at - 1)) + ", which holds more than " + value;
    // Value 0 put second into {1, 3, 5} is told apart from other late places, since it points to a
    // walk that started at the first node and could not change head.
    if (belongs == 0 && at == 1) {
        return check::notdone(
            sawlist(seen, line),
            "the new node comes first here, so the pointer that is to lead to it is head itself, which is no "
            "node's next: a walk that looks only at nodes and their nexts never reaches head to change it; a "
            "walk over the pointers that lead to the nodes, which starts at head's address, reaches head too "
            "(lessons/7-list.md, \"Removing a node\")",
            "walk a Node **link from &head itself, not from a node or a node's next: when the new node comes "
            "first, the walk stops at once, *link is head itself, and *link = new Node{value, *link} moves "
            "it");
    }
    return check::notdone(sawlist(seen, line),
                          "the new node goes before the first node holding more than value: the walk stops "
                          "at the pointer that leads to that node, not at the node itself, and storing into "
                          "that pointer puts the new node before it (lessons/7-list.md, \"Removing a node\")",
                          "stop while *link still leads to the first node holding more, and store into *link "
                          "a new node whose next is that node: *link = new Node{value, *link}");
}

// The walk's order holds each node's index in the list as made, so an untouched start reads 0, 1,
// 2 and so on. A count of 0 is true of every walk, which judgelost() relies on when the new node
// belongs first.
bool startsasmade(const list::Walk &walk, std::size_t count)
{
    // A walk shorter than count fails here, before the loop could read past the end of walk.order.
    bool same = walk.reached >= count;
    for (std::size_t i = 0; same && i < count; ++i) {
        same = walk.order.at(i) == i;
    }
    return same;
}

// Goes from the most particular picture to the least: the list unchanged, the list cut off after
// the new node, the first node no longer reached, then whatever is left. The order matters, as a
// later test can also hold for a list that an earlier one explains better.
Verdict judgelost(const Case &c, const Seen &seen)
{
    const list::Walk &walk = seen.walk;
    const std::size_t belongs = place(c);
    // All three parts are needed: no new node in the list, as many nodes as before, and the same
    // order. For the empty list this comes down to a walk that reached nothing.
    const bool aswas = walk.made == 0 && walk.reached == c.count && startsasmade(walk, c.count);
    if (aswas && belongs == 0) {
        // The new node is lost only if the call left a block allocated.
        const bool lost = seen.after > seen.before;
        // Four wordings from two questions: whether the list was empty, and whether a block was
        // left behind. The empty list has to be split off first, since c.values.at(0) is no node's
        // value there.
        const std::string line =
            c.count == 0 ? std::string("head is still null, and ") +
                               (lost ? "the new node is lost" : "the call left no new node")
                         : "head still points to the node holding " + std::to_string(c.values.at(0)) +
                               (lost ? ", and the new node, which comes first, is lost"
                                     : ", and the call left no new node, which comes first");
        return check::notdone(
            list::saw(seen.call, line),
            "when the new node comes first, the pointer that is to lead to it is the caller's head, and the "
            "call left head as it was: the new node is stored into head itself, which a walk started at "
            "head's address reaches (lessons/7-list.md, \"Putting a node at the front\")",
            "start the walk at the caller's head itself, Node **link = &head (or, C's way, Node **link = "
            "head), on every list, the empty one too, and store the new node into *link where it stops");
    }
    // Here the new node belongs after at least one other, so head was right to stay, and it is a
    // node's next that was never changed.
    if (aswas) {
        return check::notdone(
            list::saw(seen.call, "the list is as it was, ", list::values(walk),
                      ": the new node is in no place in it"),
            "the new node is to be stored into the pointer that leads to its place itself (head, or a node's "
            "next), and after the call no pointer of the list leads to it: a store into a copy of that "
            "pointer, a local of insertsorted's, or none at all, leaves the list as it was "
            "(lessons/7-list.md, \"Removing a node\")",
            "walk a Node **link, which holds the address of the pointer itself, from &head along "
            "&(*link)->next, and store into *link once the walk has stopped, wherever it stops, at the null "
            "that ends the list too");
    }
    // With {1, 3, 5} and value 4, belongs is 2, and a list of 1, 3, 4 matches: three nodes
    // reached, the first two as made, the new one last. A belongs equal to count is left out,
    // because a new node at the end has no nodes after it to lose. With value 0 the new node alone
    // matches.
    if (walk.made == 1 && walk.reached == belongs + 1 && belongs < c.count && startsasmade(walk, belongs) &&
        walk.order.at(belongs) == list::made) {
        return check::notdone(
            list::saw(seen.call,
                      "the new node ends the list, and the nodes that were after its "
                      "place are lost: the list is ",
                      list::values(walk)),
            "the new node goes between two nodes: its next must lead on to the node that the "
            "pointer it is stored into led to before that store; otherwise nothing leads to "
            "that node any more (lessons/7-list.md, \"Removing a node\")",
            "make the new node with the old *link as its next: *link = new Node{value, "
            "*link}");
    }
    // Index 0 is looked for anywhere in the walk, not just at its front, because a new node may
    // rightly stand before the first one.
    bool firstreached = false;
    for (std::size_t i = 0; i < walk.reached; ++i) {
        firstreached = firstreached || walk.order.at(i) == 0;
    }
    // An empty list had no first node to lose, so it is kept out. With {1, 3, 5} and value 4, a
    // list of 3, 4, 5 ends up here.
    if (c.count > 0 && !firstreached) {
        return check::notdone(
            list::saw(seen.call, "head no longer leads to the first node: the list is ", list::values(walk)),
            "head moves only when the new node comes first, and then to the new node, whose next leads to "
            "the old first node.  Here head no longer leads to the first node, and the nodes before where it "
            "leads are lost (lessons/7-list.md, \"Removing a node\")",
            "leave head where it is unless the new node comes first, and walk a pointer of insertsorted's "
            "own: Node **link = &head, moved on along &(*link)->next");
    }
    // What no test above explains, such as 1, 4, 5 from {1, 3, 5} with value 4: the first node is
    // reached and the new one is in, but the 3 between them is gone.
    return check::notdone(list::saw(seen.call,
                                    "the list does not hold the nodes it held, in their order, with one new "
                                    "node among them: the list is ",
                                    list::values(walk)),
                          "insertsorted changes one pointer, the one that leads to the new node's place, and "
                          "leaves every other as it was (lessons/7-list.md, \"Removing a node\")",
                          "once the walk has stopped, *link = new Node{value, *link} is the one store "
                          "insertsorted makes");
}

// Each test relies on those before it having passed, so their order is part of the result: first
// how the walk ended, then how many nodes were made and whether values moved, then which nodes are
// there, where the new one is, what it holds, and last the count of blocks.
Verdict judge(const Case &c, const Seen &seen, bool takescopy)
{
    const list::Walk &walk = seen.walk;
    // A copy of head does harm only where head itself must change, so a call with a plain Node *
    // is judged by its list on all other cases. This comes first so that the parameter is named as
    // the cause, rather than the lost node that follows from it.
    if (takescopy && place(c) == 0 && seen.headkept) {
        const std::string line = c.count == 0 ? std::string("head is still null")
                                              : "head still points to the node holding " +
                                                    std::to_string(c.values.at(0)) +
                                                    ", before which the new node goes";
        return check::notdone(
            list::saw(seen.call, line),
            "insertsorted got a copy of head: a plain Node * parameter is a copy of the caller's pointer, "
            "and storing the new node into it, as a node that comes first needs, leaves the caller's head as "
            "it was (lessons/7-list.md, \"Putting a node at the front\")",
            "take the caller's head itself, by reference, as the exercise had it: Node *&head");
    }
    // A walk that stopped early holds only the nodes before the stop, and the tests below would
    // take the rest for lost.
    if (Verdict verdict = judgeend(seen); !verdict.done) {
        return verdict;
    }
    if (walk.made > 1) {
        return check::notdone(
            list::saw(seen.call, "insertsorted made more than one node, and the list is ",
                      list::values(walk)),
            "insertsorted makes one node, and links it in once (lessons/7-list.md, \"Putting a node at the "
            "front\")",
            "follow each path through insertsorted: one of them makes a node and then goes on to make "
            "another");
    }
    // Must come before the places are compared. If 4 goes into {1, 3, 5} by writing 4 over the 5
    // and adding a new node with 5, the new node is last and judgeplace() would speak of a wrong
    // place. judgeplace() also reads c.values as what the nodes hold now, which is true only once
    // this has passed.
    if (walk.moved) {
        return check::notdone(
            list::saw(seen.call, "values have moved from node to node: the list is ", list::values(walk)),
            "move no value: the nodes keep theirs, and the new node is linked in between two of them, or at "
            "either end (lessons/7-list.md, \"Removing a node\")",
            "make a new node holding value, and store it into the pointer that leads to its place, with "
            "the node that pointer led to as its next");
    }
    // The check's nodes in their order, and the new node somewhere among them.
    bool allthere = walk.made == 1 && walk.reached == c.count + 1;
    // Stays 0 until the loop meets the new node; it is used only when allthere holds, and then the
    // new node has been met.
    std::size_t at = 0;
    // The index the next of the check's nodes must have. It moves on only at such nodes, so the
    // order 0, 1, made, 2 passes and sets at to 2. As exactly count nodes are not new, matching
    // them one by one from 0 shows that none is missing, doubled or out of order.
    std::size_t next = 0;
    for (std::size_t i = 0; allthere && i < walk.reached; ++i) {
        if (walk.order.at(i) == list::made) {
            at = i;
        } else {
            allthere = walk.order.at(i) == next++;
        }
    }
    // Also stops a walk with no new node in it, or with too few nodes, so the tests below can rely
    // on at and on walk.madevalue.
    if (!allthere) {
        return judgelost(c, seen);
    }
    // judgeplace() may be called only with a wrong place: it has no verdict for a right one.
    if (at != place(c)) {
        return judgeplace(c, seen, at);
    }
    // walk.moved covers just the check's own nodes, so the new node's value has to be compared
    // here.
    if (walk.madevalue != c.value) {
        return check::notdone(list::saw(seen.call, "the new node does not hold " + std::to_string(c.value)),
                              "the new node holds the value insertsorted is given",
                              "make the node with the value: new Node{value, *link}");
    }
    // The new node is in the list by now, so the count should have risen by one. If 10 blocks
    // became 12, something besides the node was left allocated; if it stayed at 10, a block from
    // before the call was freed. A block both made and freed during the call does not show in
    // these two numbers.
    if (seen.after != seen.before + 1) {
        return check::notdone(
            list::saw(seen.call, seen.after > seen.before + 1
                                     ? "more blocks than the new node are allocated"
                                     : "blocks that were allocated before it have been freed"),
            "insertsorted makes one block, the new node, and frees none (lessons/7-list.md, \"Putting a node "
            "at the front\")",
            "find each new and each delete in insertsorted: only the new of the node holding value belongs "
            "there");
    }
    return check::done();
}

// Gives, for example, "insertsorted(head, 4) on the list 1, 3, 5". It names the value, the list's
// values and its length, so scope() can also use it to tell whether two cases are the same call.
std::string named(const Case &c)
{
    return "insertsorted(head, " + std::to_string(c.value) + ") on " + list::named(c.values, c.count);
}

// The chosen cases stay at the front, in their order, because checked() hands on cases.size() as
// their number. The grown lists come to 84, from none to six nodes; with seven values each that is
// 588 calls, of which one, 2 into the empty list, is already among the chosen.
std::vector<Case> scope()
{
    // Zero and a negative value among them, and a gap between each two, so
    // that a value can be below them, equal to each, between two or above.
    std::vector<Case> all(cases.begin(), cases.end());
    const std::array<int, 3> over = {-2, 0, 2};
    // Starts from one list, the empty one. lists and counts grow in step, so that the same index
    // gives a list and its length.
    std::vector<std::array<int, list::most>> lists{{}};
    std::vector<std::size_t> counts{0};
    // The loop runs over lists while adding to it, so every list is in turn made longer. It goes
    // by index because push_back may move the elements, and it ends because a list of list::most
    // nodes is made no longer.
    for (std::size_t at = 0; at < lists.size(); ++at) {
        for (const int next : over) {
            const std::size_t count = counts.at(at);
            // The new last value may equal the one before it but not be less, so each list stays
            // ascending and is made once: -2, 0 is grown, and 0, -2 is not.
            if (count < list::most && (count == 0 || lists.at(at).at(count - 1) <= next)) {
                std::array<int, list::most> longer = lists.at(at);
                longer.at(count) = next;
                lists.push_back(longer);
                counts.push_back(count + 1);
            }
        }
    }
    for (std::size_t at = 0; at < lists.size(); ++at) {
        for (int value = -3; value <= 3; ++value) {
            Case c{lists.at(at), counts.at(at), value, crashinwalk, testnullfirst};
            // Index 4 is the empty list's case, whose hints speak of head being null. Moving the
            // entries of cases means changing this index with them.
            if (c.count == 0) {
                c.crash = cases.at(4).crash;
                c.more = cases.at(4).more;
            } else if (place(c) == c.count) {
                c.crash = crashpasttheend;
            }
            // Compares names, not fields: the hints may differ between two cases that make the
            // same call, and the call is what must not be made twice.
            const bool chosen = std::any_of(cases.begin(), cases.end(),
                                            [&c](const Case &other) { return named(other) == named(c); });
            if (!chosen) {
                all.push_back(c);
            }
        }
    }
    return all;
}

// Only the call's name depends on byaddress, so that it reads as the learner's own parameter needs
// it. The crash hints come from the case, while those for an endless walk and for reading a freed
// node are the same for each case.
check::Call announced(const Case &c, bool byaddress)
{
    check::Call call;
    call.name = list::named(named(c), byaddress);
    call.endless.hint = "each time round, the walk must move on to the next pointer, and stop at the first "
                        "node holding more than value or at the null that ends the list (lessons/7-list.md, "
                        "\"Removing a node\")";
    call.endless.more = "each time round, move link on to &(*link)->next";
    call.crash.hint = c.crash;
    call.crash.more = c.more;
    call.readfreed.hint =
        "once deleted, a node is gone, and what it held with it, its next too, yet the code went on through "
        "an address read from one; and insertsorted frees no node, as each stays the list's "
        "(lessons/7-list.md, \"Who owns the nodes\")";
    call.readfreed.more = "delete nothing in insertsorted: the new node and every other stay the list's";
    call.drawing = list::before(c.values, c.count);
    return call;
}

// Hands list::check() the solution's attempt next to the learner's. Both lambdas hold attempt by
// reference, and so must not be kept beyond this call.
Verdict checked(Announce calling, const list::Attempt &attempt)
{
    return list::check(
        scope, cases.size(), calling, list::attempt<&solution::insertsorted, solution::Node>(), attempt,
        [&attempt](const Case &c) { return announced(c, attempt.byaddress); },
        [&attempt](const Case &c, const check::Call &call, const list::Result &result) {
            // Filled by position, in the order Seen declares its fields. before and after have the
            // same type, so swapping them would compile and turn the block verdicts round.
            const Seen seen{call.name, result.walk, result.headkept, result.before, result.after};
            return judge(c, seen, attempt.takescopy);
        });
}

} // namespace check::insertsorted
