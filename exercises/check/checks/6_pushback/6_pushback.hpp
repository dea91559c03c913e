// The check of exercise 6: pushback(head, value) leaves the list as the
// exercise's solution does, node by node, with what it made and freed: first
// on the calls whose mistakes its judges (6_pushback.cpp) know (4 put on the
// list 1, 2, 3, on the list 1 and on an empty list), then on every list of up
// to four nodes over -1, 0 and 2, with every value from -2 to 3, then on
// every list of five or six nodes over 0 and 2, with the value 0, 1 or 2.
#pragma once

#include "checks/list.hpp"
#include "child/heap.hpp"
#include "shared/check.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace check::pushback {

// A list the check makes, and the value to put at its end.
struct Case {
    std::array<int, list::most> values;
    std::size_t count;
    int value;
};

// The calls whose mistakes the judges know, in the order a learner
// meets them.
inline constexpr std::array cases = {
    Case{{1, 2, 3}, 3, 4},
    Case{{1}, 1, 4},
    Case{{}, 0, 4},
};

// What the call left, seen from outside.
struct Seen {
    std::string call; // as it was made
    list::Walk walk;
    bool mallocmade = false; // the walk stopped at a block that malloc made
    bool onstack = false;    // the walk stopped at an address on the stack
    bool notanode = false;   // the walk stopped at a block new made, but not as one Node
    bool headkept = false;   // head still points to the node it pointed to before
    std::size_t before = 0;  // blocks allocated before the call
    std::size_t after = 0;   // and after it
};

// The verdict on a list whose walk did not end at a null: where it ended.
Verdict judgeend(const Seen &seen);

// The verdict on a list that ends at a null, but whose nodes are not all
// there, in their places, with the new node after them.
Verdict judgeorder(const Case &c, const Seen &seen);

// The verdict on the list pushback(head, 4) left, unless judgeend() or
// judgeorder() find it wrong.  Unused where pushback does not compile with
// the calls the check makes.
Verdict judge(const Case &c, const Seen &seen, bool takescopy);

// The name of the call on a case, as the exercise writes it.
std::string named(const Case &c);

// The calls the check makes: the chosen ones above, then every list of no
// more than four nodes over -1, 0 and 2, repeats included, with every value
// below, equal to, between and above them, then every list of five or six
// nodes over 0 and 2, with each of them and the value between.
std::vector<Case> scope();

// The hints should a call crash or not return, which depend on whether the
// list is empty.
check::Call announced(const Case &c, bool byaddress);

// The check (list::check()) of `attempt`, the learner's pushback, compiled
// once, in 6_pushback.cpp: all that depends on the learner's code is `attempt`.
Verdict checked(Announce calling, const list::Attempt &attempt);

template <auto pushback, typename N> Verdict run(Announce calling)
{
    if constexpr (!list::takesreference<pushback, N> && !list::takesaddress<pushback, N>) {
        return check::notdone("pushback(head, 4), with head a Node *, does not compile",
                              "pushback takes the caller's head, which it may have to move, and the value, "
                              "as the exercise had it (lessons/7-list.md, \"Putting a node at the front\")",
                              "void pushback(Node *&head, int value), or C's way void pushback(Node **head, "
                              "int value)");
    } else {
        return checked(calling, list::attempt<pushback, N>());
    }
}

} // namespace check::pushback

namespace check {

template <typename Node, auto pushback> Verdict pushbackcheck(Announce calling)
{
    return pushback::run<pushback, Node>(calling);
}

} // namespace check
