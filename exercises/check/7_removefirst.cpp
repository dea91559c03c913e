// The check of exercise 7: removefirst(head, value) unlinks and frees the
// first node holding value, in the middle, at the front and at the end of a
// list, and changes nothing when no node holds value or the list is empty.
#include "check.hpp"
#include "heap.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

// The exercise, as the learner has it (the build names the file; the tests
// name other versions of it).
#include EXERCISE // NOLINT(bugprone-suspicious-include)

namespace {

using Removefirst = decltype(&removefirst);

constexpr std::size_t most = 4;

// A list the check makes, the value to remove and which node holds it first.
struct Case {
    const char *call;
    std::array<int, most> values;
    std::size_t count;
    int value;
    std::size_t removed; // the index of the node to remove, or count if none holds value
    const char *crash;   // the hint if the call crashes, where the general one does not fit
};

// In the order a learner meets them: the node in the middle, a second one
// holding the same value behind it, comes first, as a loop over the nodes
// after the first removes it.
constexpr std::array cases = {
    Case{"removefirst(head, 2) on the list 1, 2, 3, 2", {1, 2, 3, 2}, 4, 2, 1, nullptr},
    Case{"removefirst(head, 1) on the list 1, 2, 3", {1, 2, 3}, 3, 1, 0, nullptr},
    Case{"removefirst(head, 3) on the list 1, 2, 3", {1, 2, 3}, 3, 3, 2, nullptr},
    Case{"removefirst(head, 7) on the list 1, 2, 3",
         {1, 2, 3},
         3,
         7,
         3,
         "when no node holds value, the walk reaches the null after the last node: stop there, and go "
         "through no null pointer"},
    Case{"removefirst(head, 7) on an empty list",
         {},
         0,
         7,
         0,
         "on an empty list head itself is null: look whether *link is null before going through it, so "
         "that an empty list never enters the loop"},
};

// The saw line: the case, then what was seen.  It lasts as long as the
// check's process, which sends it back once the check has returned.  (Made
// without std::string, whose header slows the compiling of this check, done
// once for each version of the exercise that the tests check.)
const char *saw(const Case &c, const char *what)
{
    static std::array<char, 256> line{};
    std::size_t length = 0;
    for (const std::string_view part : {std::string_view("after "), std::string_view(c.call),
                                        std::string_view(", "), std::string_view(what)}) {
        for (const char letter : part) {
            if (length + 1 < line.size()) {
                line.at(length++) = letter;
            }
        }
    }
    line.at(length) = '\0';
    return line.data();
}

// What the call left, read without reading any freed node.
struct Seen {
    bool headkept = false;                 // head still points to the node it pointed to before
    std::array<std::size_t, most> order{}; // the check's nodes reached from head, in order
    std::size_t reached = 0;
    bool tofreed = false; // the walk reached a node that has been freed
    bool toother = false; // or one that is not the check's, or one twice
    bool moved = false;   // a node reached holds another value than it was made with
    std::array<bool, most> live{};
    std::size_t before = 0; // blocks allocated before the call
    std::size_t after = 0;  // and after it
};

using Nodes = std::array<std::size_t, most>; // the check's nodes, by their index in the case

// Whether the walk from head reached the first `count` of `nodes`, in order, and nothing else.
bool reachedfirst(const Seen &seen, const Nodes &nodes, std::size_t count)
{
    return !seen.toother && seen.reached == count &&
           std::equal(nodes.begin(), nodes.begin() + static_cast<std::ptrdiff_t>(count), seen.order.begin());
}

// The verdict on a list that does not hold the nodes it should, in their order.
check::Verdict judgeorder(const Case &c, const Seen &seen, const Nodes &expected)
{
    const bool found = c.removed < c.count;
    bool stillthere = false;
    for (std::size_t i = 0; i < seen.reached; ++i) {
        stillthere = stillthere || seen.order.at(i) == c.removed;
    }
    if (stillthere && seen.reached == c.count && !seen.toother) {
        if (c.removed == 0) {
            return check::notdone(saw(c, "the first node is still in the list"),
                                  "no node's next leads to the first node: the caller's head does.  Walk a "
                                  "Node **link from &head along &(*link)->next, and store into *link, which "
                                  "is head itself at first",
                                  "");
        }
        if (c.removed + 1 == c.count) {
            return check::notdone(saw(c, "the last node is still in the list"),
                                  "the loop stops before it looks at the last node: go on until *link is "
                                  "null, the pointer after the last node",
                                  "");
        }
        return check::notdone(saw(c, "the list is as it was"),
                              "look at every node, from the one head points to, and unlink the first that "
                              "holds value",
                              "");
    }
    if (stillthere) {
        return check::notdone(
            saw(c, "the first node holding the value is still in the list, and another node is gone"),
            "remove the first node that holds value, and stop looking once it is removed", "");
    }
    if (found && seen.reached <= c.removed && reachedfirst(seen, expected, seen.reached)) {
        return check::notdone(
            saw(c, "the list ends before the removed node, and the nodes after it are lost"),
            "the pointer that led to the removed node must lead on to the node after it, found->next, and "
            "not to null",
            "");
    }
    return check::notdone(saw(c, c.count == 0 ? "the list is not empty" : "the list holds other nodes"),
                          "removefirst rewrites one pointer, the one that led to the node it removes: the "
                          "other nodes stay, in their order",
                          "");
}

// Unused where removefirst does not compile with the calls the check makes.
[[maybe_unused]] check::Verdict judge(const Case &c, const Seen &seen, bool takescopy)
{
    const bool found = c.removed < c.count;
    Nodes expected{};
    std::size_t kept = 0;
    for (std::size_t i = 0; i < c.count; ++i) {
        if (i != c.removed) {
            expected.at(kept++) = i;
        }
    }

    if (takescopy && found && c.removed == 0 && seen.headkept) {
        return check::notdone(saw(c, "head still points to the first node"),
                              "removefirst moved a copy of head: a plain Node * parameter is a copy of the "
                              "caller's pointer.  Make it a reference to it, Node *&",
                              "");
    }
    if (seen.tofreed && found && seen.live.at(c.removed)) {
        return check::notdone(
            saw(c, "the list leads to a node that was freed, and the node to remove is still allocated"),
            "free the node that was unlinked, whose address was kept before the pointer that led to it was "
            "rewritten: delete found, not *link",
            "");
    }
    if (seen.tofreed) {
        return check::notdone(saw(c, "the list still leads to the node that was freed"),
                              "unlink the node before freeing it: make the pointer that led to it lead to "
                              "the node after it (*link = found->next), then delete it",
                              "");
    }
    if (seen.moved) {
        return check::notdone(saw(c, "values have moved from node to node"),
                              "move no value: unlink the node itself, by rewriting the pointer that leads to "
                              "it, and the nodes after it follow",
                              "");
    }
    if (!reachedfirst(seen, expected, kept)) {
        return judgeorder(c, seen, expected);
    }
    if (found && seen.live.at(c.removed)) {
        return check::notdone(saw(c, "the removed node is out of the list, but still allocated"),
                              "nothing points to it any more, so nothing can ever free it: delete it once it "
                              "is unlinked",
                              "");
    }
    if (seen.after + (found ? 1 : 0) != seen.before) {
        return check::notdone(saw(c, "other blocks than the removed node were allocated or freed"),
                              "removefirst frees the node it unlinks, and makes nothing: a pointer such as "
                              "found needs no new, only the address of a node that is there",
                              "");
    }
    return check::done();
}

// N is Node.  The calls below depend on it, so the compiler checks them only
// where the branch they are in is taken: only if the exercise's parameters
// accept them.  A Node ** parameter is called with &head.
template <typename N> constexpr bool takesreference = std::is_invocable_v<Removefirst, N *&, int>;
template <typename N> constexpr bool takesaddress = std::is_invocable_v<Removefirst, N **, int>;

// Makes the case's list, removes from it and looks at what is left.  Nothing
// is freed afterwards: the process ends with the check.
template <typename N> check::Verdict removefrom(const Case &c)
{
    std::array<N *, most> nodes{};
    std::array<heap::Serial, most> serials{};
    N *head = nullptr;
    for (std::size_t i = c.count; i-- > 0;) {
        head = new N{c.values.at(i), head};
        nodes.at(i) = head;
        serials.at(i) = heap::serial(head);
    }
    N *const first = head;

    Seen seen;
    seen.before = heap::live();
    check::Call call;
    call.name = c.call;
    call.endless = "each time round the loop, link must move on to the next pointer, &(*link)->next, and the "
                   "loop end at the null after the last node";
    call.crash = c.crash;
    call.doubledelete = "delete the node once, after unlinking it: found still holds its address afterwards, "
                        "but the node is gone";
    check::calling(call);
    if constexpr (takesreference<N>) {
        removefirst(head, c.value);
    } else {
        removefirst(&head, c.value);
    }
    seen.after = heap::live();
    seen.headkept = head == first;
    for (std::size_t i = 0; i < c.count; ++i) {
        seen.live.at(i) = heap::islive(serials.at(i));
    }
    std::array<bool, most> visited{};
    for (const N *node = head; node != nullptr;) {
        const auto at = std::find(nodes.begin(), nodes.begin() + static_cast<std::ptrdiff_t>(c.count), node);
        const auto i = static_cast<std::size_t>(at - nodes.begin());
        if (i == c.count || visited.at(i)) {
            seen.toother = true;
            break;
        }
        if (!seen.live.at(i)) {
            seen.tofreed = true;
            break;
        }
        visited.at(i) = true;
        seen.moved = seen.moved || node->value != c.values.at(i);
        seen.order.at(seen.reached++) = i;
        node = node->next;
    }
    return judge(c, seen, std::is_invocable_v<Removefirst, N *, int>);
}

template <typename N> check::Verdict checkremovefirst()
{
    if constexpr (!takesreference<N> && !takesaddress<N>) {
        return check::notdone("removefirst(head, 2), with head a Node *, does not compile",
                              "removefirst takes the caller's head and the value: void removefirst(Node "
                              "*&head, int value)",
                              "");
    } else {
        for (const Case &c : cases) {
            const check::Verdict verdict = removefrom<N>(c);
            if (!verdict.done) {
                return verdict;
            }
        }
        return check::done();
    }
}

} // namespace

check::Verdict check::removefirstcheck()
{
    return checkremovefirst<Node>();
}
