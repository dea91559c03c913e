// The parts of exercise 6's check that are the same whatever the learner
// wrote: the cases it tries, how it names and draws them, its judges' words,
// and what the exercise's solution leaves of each case.  Compiled once,
// apart from the learner's file, so that an edit of the exercise compiles
// only what depends on it (6_pushback.hpp).
#include "checks/6_pushback/6_pushback.hpp"

namespace check::pushback {

// The solution, in a namespace of its own: it includes no standard header,
// which could not be included for the first time inside a namespace.
namespace solution {
#include "../../../solutions/6_pushback.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solution

// Judges only how the walk over the list stopped. A walk that ended at null falls through to done,
// and each other listed end returns its own verdict. judge calls this first, so the tests on order
// and values that follow work on a list that ends properly and has no circle in it.
Verdict judgeend(const Seen &seen)
{
    const list::Walk &walk = seen.walk;
    switch (walk.end) {
    case list::End::pattern:
    case list::End::freed:
        return check::notdone(list::saw(seen.call, "the list leads to a node that has been freed"),
                              "pushback frees no node: each node stays the list's, and the list leads to "
                              "each (lessons/7-list.md, \"Who owns the nodes\")",
                              "free no node in pushback: no delete, and no std::unique_ptr holding the new "
                              "node, which frees it as pushback returns");
    case list::End::again:
        return check::notdone(list::saw(seen.call,
                                        "the list runs in a circle: walking it comes back to a node "
                                        "already passed"),
                              "the new node is the last one, and the last node's next is null: nothing after "
                              "it leads back (lessons/7-list.md, \"Nodes\")",
                              "make the new node with a null next, and store its address only into the "
                              "null where the walk stopped");
    // The walk stopped at an address that is no node it knows. The tests below go from the most
    // specific explanation to the least, and the first that holds gives the verdict; the last
    // return takes whatever none of them explains.
    case list::End::other:
        // The walk met the new node, so its next is blamed for the stray address. The flags after
        // this one concern the address itself, which matters when the list leads there without
        // passing a new node.
        if (walk.madenode != nullptr) {
            return check::notdone(list::saw(seen.call, "the new node's next leads to no node of the list"),
                                  "the new node ends the list, and what ends a list is a null next "
                                  "(lessons/7-list.md, \"Nodes\")",
                                  "give the new node a null next when making it: new Node{value, nullptr}");
        }
        if (seen.notanode) {
            return check::notdone(
                list::saw(seen.call, "the list leads to a block that new made, but not as one Node"),
                "each node of the list is one Node, made on its own with new: a block new made otherwise, as "
                "an array or as a block of another size, is no node to link in (lessons/7-list.md, "
                "\"Putting a node at the front\")",
                "make the node on its own, with new Node{value, nullptr}, not new Node[...] nor as part of "
                "a larger block, and link in that very address");
        }
        if (seen.mallocmade) {
            return check::notdone(
                list::saw(seen.call, "the list leads to a node that malloc made, not new"),
                "the list's nodes are made with new, and whoever frees them uses delete, which may not take "
                "what malloc made (lessons/4-ownership.md, \"Freeing the old int\")",
                "make the node with new: new Node{value, nullptr}");
        }
        // onstack rests on a distance between addresses, where the two flags before it come from
        // what the heap recorded, so it is asked after them.
        if (seen.onstack) {
            return check::notdone(
                list::saw(seen.call, "the list leads to a Node on the stack, a local of the "
                                     "call's"),
                "a local Node is gone once pushback returns, and the list would lead to where it was: a node "
                "that outlives the call is made with new (lessons/4-ownership.md, \"Freeing the old int\")",
                "make the node with new, new Node{value, nullptr}, and link in its address");
        }
        return check::notdone(
            list::saw(seen.call, "the list leads to an address that new did not return"),
            "every node of the list is one that new made: the null that ends the list is to lead to the new "
            "node, and the new node's next is null (lessons/7-list.md, \"Putting a node at the front\")",
            "make the node with new, new Node{value, nullptr}, and link in its address");
    case list::End::null: break;
    }
    return check::done();
}

// Looks for the mistakes that can be told from which nodes the walk met, and in what order.
// walk.order holds, for each node reached, its index in the list before the call, or list::made
// for a new one. It expects a walk that judgeend has passed. Being done here does not mean that
// the list is right: a missing new node or a lost node further along is left to judge.
Verdict judgeorder(const Case &c, const Seen &seen)
{
    const list::Walk &walk = seen.walk;
    // Asked before anything else, since the tests below reason about a single new node.
    if (walk.made > 1) {
        return check::notdone(
            list::saw(seen.call, "pushback made more than one node, and the list is ", list::values(walk)),
            "pushback makes one node, and links it in once (lessons/7-list.md, \"Putting a node at the "
            "front\")",
            c.count == 0 ? "follow each path through pushback on an empty list: one of them makes a node "
                           "and then goes on to make another"
                         : "follow pushback through this call and count the nodes it makes: one new, run "
                           "once, makes the node holding value");
    }
    // Every node that was there, and the new one: whether they are in their
    // places, and hold their values.
    std::size_t kept = 0;
    // Counts the nodes from before the call that can still be reached. With two nodes before and
    // the order 0, 1, made, kept is 2; with made alone, it is 0.
    for (std::size_t i = 0; i < walk.reached; ++i) {
        kept += walk.order.at(i) != list::made ? 1U : 0U;
    }
    // Says that no node is missing and one is new, but nothing of their places. For a list of two,
    // both 0, 1, made and made, 0, 1 give kept 2, made 1 and reached 3, so the front insertion
    // below counts as all there.
    const bool allthere = kept == c.count && walk.made == 1 && walk.reached == c.count + 1;
    // Comes before the test for a new node at the front, so that a call which did both, linking in
    // at the front and shifting the values along, is told about the values.
    if (allthere && walk.moved) {
        return check::notdone(
            list::saw(seen.call, "values have moved from node to node: the list is ", list::values(walk)),
            "move no value: the nodes stay as they are, and a new one goes after the last "
            "(lessons/7-list.md, \"Removing a node\")",
            "make a new node holding value, and link it in at the null that ends the list");
    }
    // An empty list is left out because there the new node is rightly the first. The call to at(0)
    // needs no test of reached here: allthere already means at least one node was met.
    if (allthere && c.count > 0 && walk.order.at(0) == list::made) {
        return check::notdone(
            list::saw(seen.call, "the new node is at the front: the list is ", list::values(walk)),
            "pushback puts the new node at the end, after the last node: the null that ends the list is to "
            "lead to it, and head, which leads to the first node, stays as it is (lessons/7-list.md, "
            "\"Removing a node\")",
            "walk to the null that ends the list, &head first, then each node's &next, and "
            "store the new node there");
    }
    // With the complete lists handled above, a new node in front now means that at least one old
    // node can no longer be reached. The test of reached comes first because order.at(0) says
    // something only if the walk met a node.
    if (c.count > 0 && walk.reached > 0 && walk.order.at(0) == list::made) {
        return check::notdone(
            list::saw(seen.call, "head points to the new node, and the list is ", list::values(walk),
                      ": the nodes it held are lost"),
            "head, the caller's pointer to the first node, was given the new node's address: of the pointers "
            "in the list, only the null that ends it is to change (lessons/7-list.md, \"Removing a node\")",
            "leave head as it is: walk a pointer of pushback's own to the null that ends "
            "the list, and store the new node's address there");
    }
    // A new node in first place has already returned, so order.at(0) is the index of an old node
    // here. For a list of three whose walk gives 2, made, it is 2: head has moved on, and nodes 0
    // and 1 are out of reach.
    if (c.count > 0 && walk.reached > 0 && walk.order.at(0) != 0) {
        return check::notdone(
            list::saw(seen.call, "head no longer points to the first node, and the nodes "
                                 "before it are lost"),
            "head, the caller's pointer to the first node, no longer leads to it, and the nodes before where "
            "it leads now are lost: of the pointers in the list, only the null that ends it is to change "
            "(lessons/7-list.md, \"Removing a node\")",
            "leave head where it is, storing nothing into it, and walk a pointer of pushback's own: Node "
            "**link = &head, moved on along &(*link)->next");
    }
    return check::done();
}

// Turns what one call left into a verdict, stopping at the first thing wrong. The specific
// mistakes come before the general ones, since several tests would match the same list, and the
// earliest match picks the explanation the learner reads. Done is returned only when the old nodes
// stand in their order, the new one follows with the right value, and the block count has grown by
// one.
Verdict judge(const Case &c, const Seen &seen, bool takescopy)
{
    const list::Walk &walk = seen.walk;
    // Only an empty list shows this mistake for certain: with nodes in the list, the null to
    // change sits in the last node, which a copy of head reaches just as well. It has to come
    // before the general test for an empty list left empty, which would match too but could not
    // name the parameter as the cause.
    if (takescopy && c.count == 0 && seen.headkept) {
        return check::notdone(
            list::saw(seen.call, "head is still null"),
            "pushback got a copy of head: a plain Node * parameter is a copy of the caller's pointer, and "
            "storing into it leaves the caller's head null (lessons/7-list.md, \"Putting a node at the "
            "front\")",
            "take the caller's head itself, by reference, as the exercise had it: Node *&head");
    }
    // Each judged only if the one before finds nothing wrong.
    if (Verdict verdict = judgeend(seen); !verdict.done) {
        return verdict;
    }
    if (Verdict verdict = judgeorder(c, seen); !verdict.done) {
        return verdict;
    }
    // Must precede the test for a list left as it was: with a count of 0 and nothing reached, that
    // one would hold as well, and its advice is not about head being the null.
    if (c.count == 0 && walk.reached == 0) {
        return check::notdone(
            list::saw(seen.call, "head is still null"),
            "on an empty list, head itself is the null that ends the list, where the new node goes; a walk "
            "over the pointers that lead to the nodes, head first, stops there at once, with no case of its "
            "own (lessons/7-list.md, \"Removing a node\")",
            "store the new node's address into *link where the walk stopped: on an empty "
            "list, link is still &head, and *link is head");
    }
    // The wanted order in full: old node i in place i, then the new node in place count. For two
    // nodes that is 0, 1, made. The length is compared first, so order.at(c.count) is read only
    // where the walk got that far. On an empty list the loop does not run, and the new node in
    // place 0 is enough.
    bool same = walk.reached == c.count + 1 && walk.order.at(c.count) == list::made;
    for (std::size_t i = 0; same && i < c.count; ++i) {
        same = walk.order.at(i) == i;
    }
    // same is false here too, since one node is lacking, so this comes before the general verdict
    // on order in order to say that the new node was never linked in.
    if (walk.madenode == nullptr && walk.reached == c.count) {
        return check::notdone(
            list::saw(seen.call, "the list is as it was: no new node ends it"),
            "the new node must be linked in: the null that ended the list is to lead to it, yet after the "
            "call no pointer of the list leads to it (lessons/7-list.md, \"Removing a node\")",
            "walk a Node **link to the null that ends the list and store the new node's address into *link, "
            "the null itself: a store into a copy of it changes nothing of the list");
    }
    if (!same) {
        return check::notdone(list::saw(seen.call,
                                        "the list does not hold the nodes it held before, in their "
                                        "order, then the new node"),
                              "pushback changes one pointer, the null that ends the list, and leaves every "
                              "other as it was (lessons/7-list.md, \"Removing a node\")",
                              "walk to the null at the end, &head first, then each node's &next, and store "
                              "the new node there, and nowhere else");
    }
    if (walk.moved) {
        return check::notdone(
            list::saw(seen.call, "values have moved from node to node: the list is ", list::values(walk)),
            "move no value: the nodes stay as they are, and a new one goes after the last "
            "(lessons/7-list.md, \"Removing a node\")",
            "make a new node holding value, and link it in at the null that ends the list");
    }
    // The value is looked at only once the new node is known to be in its place, so the message
    // can speak of the node at the end.
    if (walk.madevalue != c.value) {
        return check::notdone(
            list::saw(seen.call, "the new node at the end does not hold " + std::to_string(c.value)),
            "the new node holds the value pushback is given",
            "make the node with the value: new Node{value, nullptr}");
    }
    // The counts are compared by adding one to before, not by subtracting: they are unsigned, and
    // a call that freed blocks can leave after below before, where a difference would wrap around.
    // With 10 blocks before, 11 is right, 12 means an extra one and 10 means one was freed.
    if (seen.after != seen.before + 1) {
        return check::notdone(
            list::saw(seen.call, seen.after > seen.before + 1
                                     ? "more blocks than the new node are allocated"
                                     : "blocks that were allocated before it have been freed"),
            "pushback makes one block, the new node, and frees none (lessons/7-list.md, \"Putting a node at "
            "the front\")",
            "find each new and each delete in pushback: only the new of the node holding "
            "value belongs there");
    }
    return check::done();
}

// Besides being shown to the learner, this text serves scope as the identity of a case: two cases
// with the same name count as the same one, so it has to tell apart every value and list that
// matter.
std::string named(const Case &c)
{
    return "pushback(head, " + std::to_string(c.value) + ") on " + list::named(c.values, c.count);
}

std::vector<Case> scope()
{
    // The chosen cases stay at the front, in their order, because checked passes cases.size() to
    // list::check along with this list.
    std::vector<Case> all(cases.begin(), cases.end());
    // Every list over `over` of `fewest` to `longest` nodes, shorter lists
    // first, each with every value of `values`.
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the fewest, then the most, as a range goes
    const auto add = [&all](const std::vector<int> &over, std::size_t fewest, std::size_t longest,
                            const std::vector<int> &values) {
        // Starts from the empty list and serves as its own queue: each list taken from it adds its
        // one-node extensions at the back, which is what puts shorter lists first.
        std::vector<Case> lists{Case{{}, 0, 0}};
        // Goes by index and reads the size anew each time round, because the body appends to
        // lists, which may move its elements and would invalidate iterators and references.
        for (std::size_t at = 0; at < lists.size(); ++at) {
            for (const int next : over) {
                // Lists of the full length are not extended, which is what ends the growth. Three
                // values and a longest of 4 give 1 + 3 + 9 + 27 + 81 = 121 lists.
                if (lists.at(at).count < longest) {
                    Case longer = lists.at(at);
                    // count is the index of the first free place, and is raised as that place is
                    // filled.
                    longer.values.at(longer.count++) = next;
                    lists.push_back(longer);
                }
            }
        }
        // Takes a copy of each list, since the value to push is written into it over and over.
        for (Case c : lists) {
            for (const int value : values) {
                c.value = value;
                // Leaves out a case already among the chosen ones at the front, so that it is not
                // run twice.
                const bool chosen = std::any_of(cases.begin(), cases.end(),
                                                [&c](const Case &other) { return named(other) == named(c); });
                // The lists shorter than fewest had to be built, as the longer ones grow from
                // them, but are dropped here. Without that, the second call of add would try again
                // lists that the first has already covered.
                if (c.count >= fewest && !chosen) {
                    all.push_back(c);
                }
            }
        }
    };
    // Up to four nodes over three values, zero and a negative one among
    // them, with a value below them, equal to each, between two and above.
    add({-1, 0, 2}, 0, 4, {-2, -1, 0, 1, 2, 3});
    // Then five and six nodes, over two values, each list with repeats: a
    // walk that gives up after a few nodes, or that a value met before
    // misleads, shows there.  Over two values, with three values to push,
    // they stay few: the checker keeps only the first run::recordslimit
    // bytes of what a check sends, and a verdict after them would be lost.
    add({0, 2}, 5, list::most, {0, 1, 2});
    return all;
}

// Prepares all the text that may be needed about a call: its name, the drawing of the list before
// it, and what to say if it never ends, crashes or reads a freed node. In those three cases there
// may be no finished list for judge to look at, so the hints depend on the case alone.
check::Call announced(const Case &c, bool byaddress)
{
    check::Call call;
    call.name = list::named(named(c), byaddress);
    call.endless.hint = "each time round, the walk must move on to the next pointer, and stop at the null "
                        "that ends the list (lessons/7-list.md, \"Removing a node\")";
    call.endless.more = "each time round, move link on to &(*link)->next, while *link is not null";
    // Empty and non-empty lists get different hints: on an empty one the usual cause is code that
    // expects a last node, on the others a step through the final null.
    call.crash.hint =
        c.count == 0
            ? "on an empty list there is no last node to go through: head itself is the null that ends the "
              "list, and a walk over the pointers that lead to the nodes, head first, stops at it at once "
              "(lessons/7-list.md, \"Removing a node\")"
            : "a crash in a walk most often comes from going through the null that ends the list: stop at "
              "that null, and go through no null pointer (lessons/7-list.md, \"Removing a node\")";
    call.crash.more = c.count == 0
                          ? "walk Node **link from &head while *link is not null, and store the new node "
                            "into *link: on an empty list that is head itself"
                          : "the walk goes on while *link, the pointer looked at, is not null, and reads "
                            "(*link)->next only then";
    call.readfreed.hint =
        "once deleted, a node is gone, and what it held with it, its next too, yet the code went on through "
        "an address read from one; and pushback frees no node, as each stays the list's (lessons/7-list.md, "
        "\"Who owns the nodes\")";
    call.readfreed.more = "delete nothing in pushback: the new node and every other stay the list's";
    call.drawing = list::before(c.values, c.count);
    return call;
}

// Hands list::check what is particular to this exercise: the cases, the solution's pushback, the
// learner's attempt, the text for each call, and a judge. The last function adds to the result of
// a call the three flags that explain a stray address, which judgeend reads, and then passes it
// on.
Verdict checked(Announce calling, const list::Attempt &attempt)
{
    return list::check(
        scope, cases.size(), calling, list::attempt<&solution::pushback, solution::Node>(), attempt,
        [&attempt](const Case &c) { return announced(c, attempt.byaddress); },
        [&attempt](const Case &c, const check::Call &call, const list::Result &result) {
            // Filled by position, so it depends on the order of the fields of Seen. The three
            // flags start as false and are set below from the address where the walk stopped.
            Seen seen{call.name, result.walk,     false,         false,
                      false,     result.headkept, result.before, result.after};
            // Has to be set before notanode, which reads it.
            seen.mallocmade = heap::mallocmade(seen.walk.stop);
            const heap::Record stop = heap::record(seen.walk.stop);
            // Leaving out what malloc made keeps this flag and mallocmade from both being true, so
            // a block from malloc gets the verdict about malloc and not the one about its shape.
            seen.notanode = stop.live && !stop.mine && !seen.mallocmade && stop.serial != 0;
            // An address within a few pages of this function's own locals.
            const auto here = reinterpret_cast<std::uintptr_t>(&seen);           // NOLINT(*-reinterpret-cast)
            const auto there = reinterpret_cast<std::uintptr_t>(seen.walk.stop); // NOLINT(*-reinterpret-cast)
            // The addresses are compared as integers, the smaller taken from the larger, because
            // the type is unsigned and the stack address may lie on either side. The limit is
            // 65536 bytes, or 16 pages of 4096. It is a matter of nearness, not proof, and
            // judgeend reads it only where the walk stopped at an unknown address.
            seen.onstack = (there > here ? there - here : here - there) < (std::uintptr_t{1} << 16);
            return judge(c, seen, attempt.takescopy);
        });
}

} // namespace check::pushback
