// The check of exercise 7: removeall(head, value) leaves the list as the
// exercise's solution does, node by node, with what it freed: it unlinks and
// frees every node holding value, wherever they are (the first, the last,
// two side by side, all of them), and changes nothing when no node holds
// value or the list is empty.  First on the calls whose mistakes its judges
// (7_removeall.cpp) know, then on every list of up to four nodes over -1, 0
// and 2, with every value from -2 to 3, then on every list of five nodes over
// 0 and 2, with the value 0, 1 or 2.
#pragma once

#include "checks/list.hpp"
#include "child/heap.hpp"
#include "shared/check.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace check::removeall {

// A list the check makes, and the value to remove from it.
struct Case {
    std::array<int, list::most> values;
    std::size_t count;
    int value;
    const char *crash; // the hint if the call crashes
    const char *more;  // and the more direct one
};

inline constexpr const char *crashinwalk =
    "a crash in the walk most often comes from going through a null pointer, or through a node already "
    "deleted: once a node is unlinked, the pointer that led to it leads to the node after it, or is the null "
    "that ends the list (lessons/7-list.md, \"Removing a node\")";
inline constexpr const char *moveonkept =
    "move link on, to &(*link)->next, only when the node it leads to stays; "
    "after *link = found->next, *link already leads to the next node to look at";

// In the order a learner meets them: first a list that keeps every node,
// where the walk need only stop at the null after the last; then one whose
// last node is removed, which a loop that moves on past every node goes
// through the null after; then two side by side, the second of which that
// loop steps past.
inline constexpr std::array cases = {
    Case{{1, 2, 3},
         3,
         7,
         "when no node holds value, the walk reaches the null after the last node: stop there, and go "
         "through no null pointer (lessons/7-list.md, \"Removing a node\")",
         "the loop goes on while *link is not null, and reads (*link)->value only then"},
    Case{{1, 2, 3, 2},
         4,
         2,
         "the last node was removed: the pointer that led to it is then the null that ends the list, and "
         "moving on past it goes through that null (lessons/7-list.md, \"Removing a node\")",
         moveonkept},
    Case{{1, 2, 2, 3}, 4, 2, crashinwalk, moveonkept},
    Case{{1, 1, 2}, 3, 1, crashinwalk, moveonkept},
    Case{{5, 5, 5}, 3, 5, crashinwalk, moveonkept},
    Case{{},
         0,
         7,
         "on an empty list head itself is null, and there is no node to look at: the walk must stop before "
         "going through it (lessons/7-list.md, \"Removing a node\")",
         "loop while the pointer looked at is not null; on an empty list that is head, and the loop never "
         "starts"},
};

// What the call left, seen from outside.
struct Seen {
    std::string call; // as it was made
    list::Walk walk;
    bool headkept = false; // head still points to the node it pointed to before
    std::array<bool, list::most> live{};
    std::size_t before = 0; // blocks allocated before the call
    std::size_t after = 0;  // and after it
};

bool removes(const Case &c, std::size_t i);

// The verdict on a list whose nodes, reached from head, are not those that
// stay, in their order: what is there that should not be, or what is lost.
Verdict judgeorder(const Case &c, const Seen &seen, const std::array<std::size_t, list::most> &kept,
                   std::size_t keptcount);

// Unused where removeall does not compile with the calls the check makes.
Verdict judge(const Case &c, const Seen &seen, bool takescopy);

// The name of the call on a case, as the exercise writes it.
std::string named(const Case &c);

// Every list of `fewest` to `longest` nodes over the values `over`, repeats
// included, shorter lists first, with the hints of a crash in the walk.
std::vector<Case> lists(const std::vector<int> &over, std::size_t fewest, std::size_t longest);

// The chosen call whose hints fit a crash on `c`: the empty list's where
// `c`'s is empty, the one that removes nothing where `c` removes nothing,
// the one that removes a last node alone where `c` does, and else the one
// that removes two nodes side by side.
const Case &like(const Case &c);

// The calls the check makes: the chosen ones above, whose judges know the
// mistakes behind them, then every list of no more than four nodes over -1,
// 0 and 2, repeats included, with every value below, equal to, between and
// above them, then every list of five nodes over 0 and 2, with each of them
// and the value between.  The hints should one of these crash are the
// chosen calls' that fit it.
std::vector<Case> scope();

// The hints should the call not return, crash or delete twice.
check::Call announced(const Case &c, bool byaddress);

// The check (list::check()) of `attempt`, the learner's removeall, compiled
// once, in 7_removeall.cpp: all that depends on the learner's code is `attempt`.
Verdict checked(Announce calling, const list::Attempt &attempt);

template <auto removeall, typename N> Verdict run(Announce calling)
{
    if constexpr (!list::takesreference<removeall, N> && !list::takesaddress<removeall, N>) {
        return check::notdone(
            "removeall(head, 2), with head a Node *, does not compile",
            "removeall takes the caller's head, which it may have to move, and the value, as the exercise "
            "had it (lessons/7-list.md, \"Putting a node at the front\")",
            "void removeall(Node *&head, int value), or C's way void removeall(Node **head, "
            "int value)");
    } else {
        return checked(calling, list::attempt<removeall, N>());
    }
}

} // namespace check::removeall

namespace check {

template <typename Node, auto removeall> Verdict removeallcheck(Announce calling)
{
    return removeall::run<removeall, Node>(calling);
}

} // namespace check
