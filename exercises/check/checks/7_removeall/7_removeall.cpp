// The parts of exercise 7's check that are the same whatever the learner
// wrote: the cases it tries, how it names and draws them, its judges' words,
// and what the exercise's solution leaves of each case.  Compiled once,
// apart from the learner's file, so that an edit of the exercise compiles
// only what depends on it (7_removeall.hpp).
#include "checks/7_removeall/7_removeall.hpp"

namespace check::removeall {

// The solution, in a namespace of its own: it includes no standard header,
// which could not be included for the first time inside a namespace.
namespace solution {
#include "../../../solutions/7_removeall.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solution

// Callers keep i below c.count. The array is longer than most lists and its unused places hold 0,
// so an i past the count would seem to hold the value when the value is 0.
bool removes(const Case &c, std::size_t i)
{
    return c.values.at(i) == c.value;
}

// judge() comes here only once the walk ended at a null, met no new node and saw no value move.
// The answer is then always a notdone, and the tests below run from the most particular mistake to
// the most general, the first that fits giving the words.
Verdict judgeorder(const Case &c, const Seen &seen, const std::array<std::size_t, list::most> &kept,
                   std::size_t keptcount)
{
    const list::Walk &walk = seen.walk;
    // The nodes reached are the last of those that stay, in order: head has
    // moved past the first ones, which are lost.
    bool suffix = walk.reached < keptcount;
    // Lines up what was reached with the tail of kept. For 2 removed from 1, 2, 2, 3, kept is {0,
    // 3}; if only node 3 is reached, i = 0 looks at kept 2 - 1 + 0 = 1, which is 3, and matches.
    // Reaching nothing matches too, as long as some node stays.
    for (std::size_t i = 0; suffix && i < walk.reached; ++i) {
        suffix = walk.order.at(i) == kept.at(keptcount - walk.reached + i);
    }
    // A suffix is shorter than kept, so kept has a first entry to look at. If that node was freed
    // rather than merely passed by, this is not a moved head, and the tests below choose the
    // words.
    if (suffix && seen.live.at(kept.at(0))) {
        return check::notdone(
            list::saw(seen.call, walk.reached == 0 ? "head is null, and the nodes that stay are lost"
                                                   : "head has moved past nodes that stay, which are lost"),
            "head, the caller's pointer to the first node, is to lead to the first node that stays, and it "
            "has moved past such nodes, which are lost: of the pointers in the list, only those that led to "
            "removed nodes change, each to the node after it (lessons/7-list.md, \"Removing a node\")",
            "leave head where it is and walk a pointer of removeall's own: Node **link = "
            "&head, which rewrites head only where the first node goes");
    }
    // Counts the nodes to remove that the call freed, not those merely missing from the list: a
    // node unlinked but never freed does not count.
    std::size_t removed = 0;
    std::size_t left = 0;
    bool afterremoved = false;
    for (std::size_t i = 0; i < walk.reached; ++i) {
        const std::size_t at = walk.order.at(i);
        // Positions are those of the list before the call, so at - 1 is the node that stood just
        // before this one. For 2 removed from 1, 2, 2, 3, a walk that always moves on frees node 1
        // and leaves 0, 2, 3: node 2 is found with node 1 gone before it. The test at > 0 keeps at
        // - 1 from wrapping round.
        if (at < c.count && removes(c, at)) {
            ++left;
            afterremoved = afterremoved || (at > 0 && removes(c, at - 1) && !seen.live.at(at - 1));
        }
    }
    for (std::size_t i = 0; i < c.count; ++i) {
        if (removes(c, i) && !seen.live.at(i)) {
            ++removed;
        }
    }
    // Comes before the test for a single removal because both can fit: stopping after the first
    // removal in 1, 2, 2, 3 also leaves a node right after a removed one.
    if (left > 0 && afterremoved) {
        return check::notdone(
            list::saw(seen.call, "a node holding the value, right after a removed one, is "
                                 "still in the list"),
            "after an unlink, the pointer that led to the removed node leads to the node after it, which is "
            "the next to look at, before the walk moves on: a node holding the value there is to go too "
            "(lessons/7-list.md, \"Removing a node\")",
            moveonkept);
    }
    // Finds the first node that had to go. With none, first ends at c.count, but then left is 0
    // and the condition below never looks that index up.
    std::size_t first = 0;
    while (first < c.count && !removes(c, first)) {
        ++first;
    }
    // For 2 removed from 1, 2, 3, 2, a return after the first removal leaves nodes 0, 2, 3: left
    // is 1, removed is 1 and node 1, the first match, is freed. Had another match been the one
    // freed, the more general words below would apply.
    if (left > 0 && removed == 1 && !seen.live.at(first)) {
        return check::notdone(list::saw(seen.call, "the first node holding the value is gone, and the others "
                                                   "holding it are still in the list"),
                              "removeall removes every node that holds value: after removing one, the walk "
                              "still looks at every node after it, and removes each that holds value too "
                              "(lessons/7-list.md, \"Removing a node\")",
                              "see what keeps the walk from removing again after the first removal (a "
                              "return, a break, a condition that stops short of the last node, or one that "
                              "lets only one removal through), and let it go on from *link, which leads to "
                              "the node after the removed one");
    }
    // What remains with a match still in the list, such as a walk that never looks at the first
    // node: 1 removed from 1, 1, 2 leaves nodes 0 and 2, with node 0 still allocated.
    if (left > 0) {
        return check::notdone(list::saw(seen.call, "a node holding the value is still in the list"),
                              "look at every node, the one head points to first, and unlink each that holds "
                              "value (lessons/7-list.md, \"Removing a node\")",
                              "the loop runs until *link is null, and looks at (*link)->value each time");
    }
    // No node holding the value is reached here, so the difference lies in the nodes that stay.
    // For 2 removed from 1, 2, 3, reaching node 0 alone ends here: it is the start of kept, not
    // its tail.
    return check::notdone(
        list::saw(seen.call, c.count == 0 ? "the list is not empty"
                                          : "nodes that do not hold the value are gone from "
                                            "the list, or out of their order"),
        "removeall rewrites only the pointers that led to the nodes it removes, each to the node after the "
        "removed one: the other nodes stay, in their order (lessons/7-list.md, \"Removing a node\")",
        "unlink a node by storing its next into *link, the pointer that led to it, and "
        "change no other pointer");
}

// The order of the tests matters, since each relies on what the earlier ones ruled out: first
// where head points, then how the walk ended, then whose nodes and values the list holds, then
// their order, and last what was freed.
Verdict judge(const Case &c, const Seen &seen, bool takescopy)
{
    const list::Walk &walk = seen.walk;
    // The positions of the nodes that stay, in list order: this is the list the call has to leave,
    // compared below with walk.order by node and not by value.
    std::array<std::size_t, list::most> kept{};
    std::size_t keptcount = 0;
    std::size_t removecount = 0;
    bool unlinkedlive = false; // a node to remove is still allocated
    bool keptfreed = false;    // a node that stays has been freed
    for (std::size_t i = 0; i < c.count; ++i) {
        if (!removes(c, i)) {
            kept.at(keptcount++) = i;
            keptfreed = keptfreed || !seen.live.at(i);
        } else {
            ++removecount;
            unlinkedlive = unlinkedlive || seen.live.at(i);
        }
    }
    // A copied head shows only where the first node has to go; elsewhere the caller's head needs
    // no change and the other tests decide. It is tested before the walk's end, because a head
    // left on a freed node would otherwise be put down to a missing unlink.
    if (takescopy && c.count > 0 && removes(c, 0) && seen.headkept) {
        return check::notdone(
            list::saw(seen.call, seen.live.at(0)
                                     ? "head still points to the first node, which holds the value"
                                     : "head still points to the first node, which removeall "
                                       "has freed: head now dangles"),
            "removeall got a copy of head: a plain Node * parameter is a copy of the caller's pointer, and "
            "storing into it leaves the caller's head where it was (lessons/7-list.md, \"Putting a node at "
            "the front\")",
            "take the caller's head itself, by reference, as the exercise had it: Node *&head");
    }
    switch (walk.end) {
    case list::End::pattern:
        return check::notdone(
            list::saw(seen.call, "the list leads into a deleted node: its next was read "
                                 "after deleting it"),
            "once deleted, a node is gone, its next with it: whatever is needed of a node is read before it "
            "is deleted, not after (lessons/7-list.md, \"Who owns the nodes\")",
            "unlink first, *link = found->next, and only then delete found");
    case list::End::freed:
        // Tells two mistakes apart that end the walk alike: freeing a node that stays, or freeing
        // the right one while the list still leads to it.
        if (keptfreed) {
            return check::notdone(list::saw(seen.call,
                                            "the list leads to a node that was freed, which does not "
                                            "hold the value"),
                                  "the node freed is not the one unlinked: a node that stays was freed, and "
                                  "the list still leads to it.  Free the node unlinked, by its address as it "
                                  "was before the pointer that led to it was rewritten (lessons/7-list.md, "
                                  "\"Removing a node\")",
                                  "Node *const found = *link; before *link = found->next; then delete found, "
                                  "not *link");
        }
        return check::notdone(list::saw(seen.call, "the list still leads to a node that was freed"),
                              "unlink a node before freeing it: the pointer that led to it must lead to the "
                              "node after it (lessons/7-list.md, \"Removing a node\")",
                              "*link = found->next; then delete found");
    case list::End::again:
    case list::End::other:
        return check::notdone(
            list::saw(seen.call, walk.end == list::End::again
                                     ? "the list runs in a circle"
                                     : "the list leads to a block that is none of its nodes"),
            "removeall rewrites only pointers that led to removed nodes, each to the node after it: the list "
            "still ends in the null after its last node (lessons/7-list.md, \"Removing a node\")",
            "*link = found->next is the one store removeall makes for each removed node");
    // The one end that goes on: from here walk.reached counts the whole list, so it can be
    // compared with keptcount.
    case list::End::null: break;
    }
    // A list rebuilt from new nodes is refused even when its values are right, since the nodes
    // that stay must be the same ones.
    if (walk.made > 0) {
        return check::notdone(
            list::saw(seen.call, "the list leads to nodes the call made: it is ", list::values(walk)),
            "removeall makes nothing: it unlinks and frees the nodes that hold the value, and the others "
            "stay "
            "in the list, the very nodes they were (lessons/7-list.md, \"Removing a node\")",
            "make no node: rewrite the pointer that leads to each node to remove, to the node after it, then "
            "free that node");
    }
    // Must come before the order is judged: removes() reads the values the list had before the
    // call, so judgeorder() would blame the wrong nodes if values had moved.
    if (walk.moved) {
        return check::notdone(
            list::saw(seen.call, "values have moved from node to node"),
            "move no value: unlink the nodes themselves, by rewriting the pointers that lead to them, and "
            "the nodes after them follow (lessons/7-list.md, \"Removing a node\")",
            "*link = found->next unlinks the node *link led to");
    }
    // Lengths are compared first, so the loop stays within both arrays. When every node goes, as
    // with 5 removed from 5, 5, 5, both are 0 and the lists agree at once.
    bool same = walk.reached == keptcount;
    for (std::size_t i = 0; same && i < keptcount; ++i) {
        same = walk.order.at(i) == kept.at(i);
    }
    if (!same) {
        return judgeorder(c, seen, kept, keptcount);
    }
    // Only meaningful once the order is right: before that, a live node could simply be one still
    // in the list, which judgeorder() explains better.
    if (unlinkedlive) {
        return check::notdone(
            list::saw(seen.call, "a removed node is out of the list, but still allocated"),
            "nothing points to it any more, so nothing can ever free it: the list owns its nodes, and "
            "whatever unlinks one frees it (lessons/7-list.md, \"Who owns the nodes\")",
            "keep the unlinked node's address, and delete it once nothing in the list leads to it");
    }
    // Adds to after rather than subtracting from before, as the counts are unsigned. With just the
    // four nodes of 1, 2, 2, 3 allocated, removing 2 gives 2 + 2 = 4; one block made and kept
    // gives 3 + 2 = 5, which fails.
    if (seen.after + removecount != seen.before) {
        return check::notdone(
            list::saw(seen.call, "other blocks than the removed nodes were allocated or freed"),
            "removeall frees the nodes it unlinks, and makes nothing (lessons/7-list.md, \"Removing a "
            "node\")",
            "find each new and each delete in removeall: no new belongs there, and each delete frees a node "
            "just unlinked");
    }
    return check::done();
}

// scope() also uses this text to tell whether two cases are the same call, so it has to carry both
// the value and the whole list.
std::string named(const Case &c)
{
    return "removeall(head, " + std::to_string(c.value) + ") on " + list::named(c.values, c.count);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the fewest, then the most, as a range goes
std::vector<Case> lists(const std::vector<int> &over, std::size_t fewest, std::size_t longest)
{
    // The empty list is the seed from which the loop below grows all the others. Its value of 0 is
    // a placeholder that scope() overwrites, as it does the hints.
    std::vector<Case> all{Case{{}, 0, 0, crashinwalk, moveonkept}};
    // The vector grows while it is walked, each list adding its extensions at the end, so shorter
    // lists come first. Over {0, 2} with longest 2 it gives the empty list, then 0, 2, then 00,
    // 02, 20, 22. The loop goes by index because push_back may move the elements, and ends because
    // lists of the longest length add nothing. longest may not exceed list::most.
    for (std::size_t at = 0; at < all.size(); ++at) {
        for (const int next : over) {
            if (all.at(at).count < longest) {
                Case longer = all.at(at);
                longer.values.at(longer.count++) = next;
                all.push_back(longer);
            }
        }
    }
    // The short lists can go only now, since the longer ones were built from them.
    all.erase(std::remove_if(all.begin(), all.end(), [fewest](const Case &c) { return c.count < fewest; }),
              all.end());
    return all;
}

// The indices below are places in cases, so reordering that array changes which hints a crash
// gets. The reference returned stays valid, as cases lives as long as the program.
const Case &like(const Case &c)
{
    if (c.count == 0) {
        return cases.at(5);
    }
    bool any = false;
    for (std::size_t i = 0; i < c.count; ++i) {
        any = any || removes(c, i);
    }
    if (!any) {
        return cases.at(0);
    }
    // The last node goes and the one before it, if there is one, stays: 0, 2 with value 2 fits,
    // while 2, 2 does not and falls to the pair below. Testing for a count of 1 first keeps
    // c.count - 2 from wrapping.
    if (removes(c, c.count - 1) && (c.count == 1 || !removes(c, c.count - 2))) {
        return cases.at(1);
    }
    return cases.at(2);
}

std::vector<Case> scope()
{
    // The chosen cases must stay in front: checked() hands over cases.size() along with this list.
    std::vector<Case> all(cases.begin(), cases.end());
    const auto add = [&all](const std::vector<Case> &lists, const std::vector<int> &values) {
        for (Case c : lists) {
            for (const int value : values) {
                // Set before like() is called, which reads the value to see what the case removes.
                // c is a copy of the list, reused for each value.
                c.value = value;
                const Case &hints = like(c);
                c.crash = hints.crash;
                c.more = hints.more;
                // Compared by name because the hints do not make a call different: a case already
                // among the chosen ones is not added again, and keeps its own hints.
                const bool chosen = std::any_of(cases.begin(), cases.end(),
                                                [&c](const Case &other) { return named(other) == named(c); });
                if (!chosen) {
                    all.push_back(c);
                }
            }
        }
    };
    // Up to four nodes over three values, zero and a negative one among
    // them, with a value below them, equal to each, between two and above.
    add(lists({-1, 0, 2}, 0, 4), {-2, -1, 0, 1, 2, 3});
    // Then five and six nodes over two values, each list with repeats, all
    // of them to remove included, with each value and the one between.
    add(lists({0, 2}, 5, list::most), {0, 1, 2});
    return all;
}

// byaddress changes only how the call is named. The crash hints come from the case, which is why
// scope() fits them to each list; the other hints are the same for every case, except that an
// endless call shares the crash's more direct one.
check::Call announced(const Case &c, bool byaddress)
{
    check::Call call;
    call.name = list::named(named(c), byaddress);
    call.endless.hint =
        "each time round, the loop must either unlink a node or move on past one that it keeps, and end at "
        "the null after the last node (lessons/7-list.md, \"Removing a node\")";
    call.endless.more = c.more;
    call.crash.hint = c.crash;
    call.crash.more = c.more;
    call.readfreed.hint =
        "once deleted, a node is gone, and what it held with it, its next too, yet the code went on through "
        "an address read from one: see which node each delete frees, and what still leads to it "
        "(lessons/7-list.md, \"Who owns the nodes\")";
    call.doubledelete.hint =
        "delete each removed node once, after unlinking it: once deleted, a node is gone, and a pointer that "
        "held its address may no longer be used to reach it (lessons/7-list.md, \"Who owns the nodes\")";
    call.doubledelete.more = "find the two deletes that reach the same node: the node a delete frees is the "
                             "one unlinked just before, and no other";
    call.drawing = list::before(c.values, c.count);
    return call;
}

Verdict checked(Announce calling, const list::Attempt &attempt)
{
    // The solution is passed as an attempt of its own, with its own Node type, beside the
    // learner's. The two functions after them give the words before a call and the verdict after
    // it.
    return list::check(
        scope, cases.size(), calling, list::attempt<&solution::removeall, solution::Node>(), attempt,
        [&attempt](const Case &c) { return announced(c, attempt.byaddress); },
        [&attempt](const Case &c, const check::Call &call, const list::Result &result) {
            // Filled by position, so this must follow the order of Seen's fields; live starts all
            // false and is filled in below.
            Seen seen{call.name, result.walk, result.headkept, {}, result.before, result.after};
            for (std::size_t i = 0; i < c.count; ++i) {
                // Turns freed into its opposite for the nodes the list has. Places past c.count
                // stay false, and the judges look up none of them.
                seen.live.at(i) = !result.outcome.freed.at(i);
            }
            return judge(c, seen, attempt.takescopy);
        });
}

} // namespace check::removeall
