// The check of exercise 8: insertsorted(head, value) links one new node
// holding value into a list in ascending order, after every node holding no
// more than value and before the first holding more: in the middle, at the
// front (where head moves), at the end, after a node holding the same value,
// into an empty list and into a list of one node.  It leaves the list as
// the exercise's solution does, node by node, with what it made: first on
// the calls whose mistakes its judges (8_insertsorted.cpp) know, then on
// every list in ascending order of up to six nodes over -2, 0 and 2, with
// every value from -3 to 3.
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

namespace check::insertsorted {

// A list the check makes, the value to put into it, and the hints should the
// call crash on it.
struct Case {
    std::array<int, list::most> values;
    std::size_t count;
    int value;
    const char *crash;
    const char *more;
};

inline constexpr const char *crashinwalk =
    "a crash in a walk most often comes from going through a null pointer: the walk stops at the null that "
    "ends the list, and goes through no null pointer (lessons/7-list.md, \"Removing a node\")";
inline constexpr const char *testnullfirst =
    "the loop tests *link against null first, and reads (*link)->value only when it is not null";
inline constexpr const char *crashpasttheend =
    "when no node holds more than value, the walk reaches the null that ends the list, which is where the "
    "new node goes: stop there, and go through no null pointer (lessons/7-list.md, \"Removing a node\")";

// In the order a learner meets them: the middle, which putting the node at
// the front or at the end gets wrong; the front, where head moves; the end,
// which a walk that does not stop at the null goes past; a value the list
// holds already; then the empty list and a list of one node.
inline constexpr std::array cases = {
    Case{{1, 3, 5}, 3, 4, crashinwalk, testnullfirst},
    Case{{1, 3, 5}, 3, 0, crashinwalk, testnullfirst},
    Case{{1, 3, 5}, 3, 9, crashpasttheend, testnullfirst},
    Case{{1, 3, 5}, 3, 3, crashinwalk, testnullfirst},
    Case{{},
         0,
         2,
         "on an empty list head is null, and there is no first node to read a value from: head itself is "
         "where the new node goes, and a walk that stops at a null pointer before reading through it stops "
         "there at once (lessons/7-list.md, \"Removing a node\")",
         "test *link against null before reading (*link)->value: on an empty list *link is head, the walk "
         "stops at once, and the store into *link sets head"},
    Case{{1}, 1, 2, crashpasttheend, testnullfirst},
};

// Where the new node goes: after every node holding no more than value.
std::size_t place(const Case &c);

// What the call left, seen from outside.
struct Seen {
    std::string call; // as it was made
    list::Walk walk;
    bool headkept = false;  // head still points to the node it pointed to before
    std::size_t before = 0; // blocks allocated before the call
    std::size_t after = 0;  // and after it
};

// What was seen, as `line` has it, then ": the list is " and its values.
std::string sawlist(const Seen &seen, const std::string &line);

// The verdict on a list whose walk did not end at a null: where it ended.
Verdict judgeend(const Seen &seen);

// The verdict on a list that holds every node it held, in their order, and
// the new node, at `at` from the front, though it belongs at place(c).
Verdict judgeplace(const Case &c, const Seen &seen, std::size_t at);

// Whether the walk reached the check's first `count` nodes first, in their
// order.
bool startsasmade(const list::Walk &walk, std::size_t count);

// The verdict on a list that does not hold every node it held, in their
// order, with the one new node among them.
Verdict judgelost(const Case &c, const Seen &seen);

// The verdict on the list that the call left.  Unused where insertsorted
// does not compile with the calls the check makes.
Verdict judge(const Case &c, const Seen &seen, bool takescopy);

// The name of the call on a case, as the exercise writes it.
std::string named(const Case &c);

// The calls the check makes: the chosen ones above, whose judges know the
// mistakes behind them, then every list in ascending order of no more than
// list::most nodes over -2, 0 and 2, repeats included, with every value below,
// between, equal to and above them, as the exercise has its list in order.
std::vector<Case> scope();

// The call as announced, with its hints should it not return or crash.
check::Call announced(const Case &c, bool byaddress);

// The check (list::check()) of `attempt`, the learner's insertsorted, compiled
// once, in 8_insertsorted.cpp: all that depends on the learner's code is `attempt`.
Verdict checked(Announce calling, const list::Attempt &attempt);

template <auto insertsorted, typename N> Verdict run(Announce calling)
{
    if constexpr (!list::takesreference<insertsorted, N> && !list::takesaddress<insertsorted, N>) {
        return check::notdone("insertsorted(head, 4), with head a Node *, does not compile",
                              "insertsorted takes the caller's head, which it may have to move, and the "
                              "value, as the exercise had it (lessons/7-list.md, \"Putting a node at the "
                              "front\")",
                              "void insertsorted(Node *&head, int value), or C's way void insertsorted(Node "
                              "**head, int value)");
    } else {
        return checked(calling, list::attempt<insertsorted, N>());
    }
}

} // namespace check::insertsorted

namespace check {

template <typename Node, auto insertsorted> Verdict insertsortedcheck(Announce calling)
{
    return insertsorted::run<insertsorted, Node>(calling);
}

} // namespace check
