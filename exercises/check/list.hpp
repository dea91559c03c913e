// What the checks of the list exercises share: the lists they make, and a
// walk that reads what a call left of one without going through any pointer
// it cannot trust (a freed node, or a block it does not know).
#pragma once

#include "heap.hpp"
#include "line.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace list {

// The longest list a check makes.
constexpr std::size_t most = 4;

// A list the check made: its nodes, by index from the first, each with its
// value and the number of its block.
template <typename N> struct Made {
    std::array<N *, most> nodes{};
    std::array<int, most> values{};
    std::array<heap::Serial, most> serials{};
    std::size_t count = 0;
    N *head = nullptr;
};

template <typename N> Made<N> make(const std::array<int, most> &values, std::size_t count)
{
    Made<N> made;
    made.values = values;
    made.count = count;
    for (std::size_t i = count; i-- > 0;) {
        made.head = new N{values.at(i), made.head};
        made.nodes.at(i) = made.head;
        made.serials.at(i) = heap::serial(made.head);
    }
    return made;
}

// Whether a list exercise's function takes the caller's head as the
// exercise gives it, Node *&, or C's way, Node **, which is called with
// &head.  The calls that depend on it are compiled only where the branch
// they are in is taken: only if the exercise's parameters accept them.
template <auto function, typename N>
constexpr bool takesreference = std::is_invocable_v<decltype(function), N *&, int>;
template <auto function, typename N>
constexpr bool takesaddress = std::is_invocable_v<decltype(function), N **, int>;

// Calls the exercise's function on the caller's head, as its parameter takes it.
template <auto function, typename N> void call(N *&head, int value)
{
    if constexpr (takesreference<function, N>) {
        function(head, value);
    } else {
        function(&head, value);
    }
}

// The number of the next block to be made: blocks are numbered in order, so
// any that a call makes after this comes at or after it.
inline heap::Serial nextblock()
{
    const int *const mark = new int(0);
    const heap::Serial since = heap::serial(mark);
    delete mark;
    return since;
}

// How a walk from head ended.
enum class End {
    null,    // at the null that ends a list
    freed,   // at a node that has been freed
    pattern, // at what a freed node holds: a node's next read after it was deleted
    other,   // at a block that is neither the check's nor made by the call
    again,   // at a node already passed: the list runs in a circle
};

// What the walk reached, in order: the check's nodes by their index, and
// `made` for a node made by the call.
constexpr std::size_t made = most;

struct Walk {
    std::array<std::size_t, most + 2> order{};
    std::array<int, most + 2> values{}; // what each node reached holds
    std::size_t reached = 0;
    End end = End::null;
    bool moved = false;                         // a check's node holds another value than it was made with
    std::size_t made = 0;                       // how many nodes made by the call were reached
    const void *madenode = nullptr;             // the first of them, if one was reached
    int madevalue = 0;                          // and its value
    const void *stop = nullptr;                 // where a walk that did not end at null stopped
    std::size_t backto = 0;                     // in a circle, the place in `order` of the node come back to
    std::array<const void *, most + 2> nodes{}; // the nodes reached, in order
};

// Where a node reached is: the check's node number `index`, a node made by
// the call (`made`), or, for a node that is neither, where the walk ends.
template <typename N> End classify(const N *node, const Made<N> &list, heap::Serial since, std::size_t &index)
{
    if (heap::frompattern(node)) {
        return End::pattern;
    }
    index = 0;
    while (index < list.count && list.nodes.at(index) != node) {
        ++index;
    }
    if (index < list.count) {
        return heap::islive(list.serials.at(index)) ? End::null : End::freed;
    }
    index = made;
    if (heap::serial(node) > since) {
        return End::null;
    }
    return heap::freed(node) ? End::freed : End::other;
}

// Walks from head.  A node made by the call is one allocated after block
// number `since`.
template <typename N> Walk walk(const N *head, const Made<N> &list, heap::Serial since)
{
    Walk walk;
    std::array<const N *, most + 2> passed{};
    for (const N *node = head; node != nullptr; node = node->next) {
        walk.stop = node;
        std::size_t index = 0;
        walk.end = classify(node, list, since, index);
        if (walk.end != End::null) {
            return walk;
        }
        // The nodes not yet passed are null in `passed`, which no node is.
        const auto again = std::find(passed.begin(), passed.end(), node);
        if (again != passed.end() || walk.reached == passed.size()) {
            walk.end = End::again;
            walk.backto = static_cast<std::size_t>(again - passed.begin()) % passed.size();
            return walk;
        }
        if (index != made) {
            walk.moved = walk.moved || node->value != list.values.at(index);
        } else if (walk.made++ == 0) {
            walk.madenode = node;
            walk.madevalue = node->value;
        }
        passed.at(walk.reached) = node;
        walk.nodes.at(walk.reached) = node;
        walk.values.at(walk.reached) = node->value;
        walk.order.at(walk.reached++) = index;
    }
    walk.stop = nullptr;
    return walk;
}

// Whether the walk reached every node of the list, in their order, and
// nothing else.
template <typename N> bool asmade(const Walk &walk, const Made<N> &list)
{
    bool same = walk.reached == list.count;
    for (std::size_t i = 0; same && i < list.count; ++i) {
        same = walk.order.at(i) == i;
    }
    return same;
}

// What the list holds, as the checks write it: "4, 1, 2, 3", or "empty".
// It lasts as long as the check's process, as saw() does.
inline const char *values(const Walk &walk)
{
    static check::Line text;
    text = check::Line();
    for (std::size_t i = 0; i < walk.reached; ++i) {
        text.add(i == 0 ? std::string_view() : std::string_view(", ")).add(walk.values.at(i));
    }
    if (walk.reached == 0) {
        text.add("empty");
    }
    return text.text();
}

// A line of text made by a check (line.hpp).
using Line = check::Line;

// The list a walk went through, as a drawing describes it (drawing.hpp):
// the check's nodes are A, B, ... by their place in the list it made, the
// call's N, O, ... in the order the walk met them.
inline constexpr std::string_view letters = "ABCD";

inline void describe(Line &line, const Walk &walk)
{
    std::array<char, most + 2> names{};
    std::size_t madecount = 0;
    for (std::size_t i = 0; i < walk.reached; ++i) {
        const std::size_t index = walk.order.at(i);
        names.at(i) = static_cast<char>(index == made ? 'N' + madecount++ : 'A' + index);
        line.add(std::string_view(&names.at(i), 1)).add(walk.values.at(i)).add(" ");
    }
    switch (walk.end) {
    case End::null: line.add("."); break;
    case End::again: line.add("*").add(std::string_view(&names.at(walk.backto), 1)); break;
    case End::freed: line.add("!"); break;
    case End::pattern: line.add("~"); break;
    case End::other: line.add("?"); break;
    }
}

// The list the check made, as a drawing describes it, before the call.
template <typename N> const char *before(const Made<N> &list)
{
    static Line line;
    line = Line();
    for (std::size_t i = 0; i < list.count; ++i) {
        line.add(letters.substr(i, 1)).add(list.values.at(i)).add(" ");
    }
    line.add(".");
    return line.text();
}

// What a drawing of a list exercise's call is made of: the list the check
// made, the walk of what the call left, and what done would be, which
// `done` adds to a line.  The check's nodes that the walk did not reach
// are lost if still allocated, and freed if not; so are the nodes the call
// made (blocks of a node's size allocated after block number `since`, if
// given) that the walk did not reach.
template <typename N, typename Done>
const char *drawing(const Made<N> &list, const Walk &walk, Done done, heap::Serial since = 0)
{
    static Line line;
    line = Line();
    line.add(before(list)).add("|");
    describe(line, walk);
    line.add("|");
    done(line);
    for (const bool live : {true, false}) {
        line.add("|");
        for (std::size_t i = 0; i < list.count; ++i) {
            bool reached = false;
            for (std::size_t k = 0; k < walk.reached; ++k) {
                reached = reached || walk.order.at(k) == i;
            }
            if (!reached && heap::islive(list.serials.at(i)) == live) {
                line.add(letters.substr(i, 1)).add(list.values.at(i)).add(" ");
            }
        }
        // Nodes the call made, and left with nothing leading to them.
        char letter = static_cast<char>('N' + walk.made);
        for (const void *const block :
             since == 0 || !live ? std::array<const void *, 8>{} : heap::allocatedsince(since, sizeof(N))) {
            if (block != nullptr &&
                std::find(walk.nodes.begin(), walk.nodes.end(), block) == walk.nodes.end()) {
                line.add(std::string_view(&letter, 1)).add(static_cast<const N *>(block)->value).add(" ");
                ++letter;
            }
        }
    }
    return line.text();
}

// The call as it is made: `call` as written for a Node *& parameter, such
// as "removeall(head, 2) on ...", or, where the function takes a Node **,
// with &head for head.  It lasts until the next call of this function.
inline const char *named(const char *call, bool byaddress)
{
    static std::array<char, 128> text{};
    std::size_t length = 0;
    for (const char *letter = call; *letter != '\0' && length + 2 < text.size();
         ++letter) { // NOLINT(*-pointer-arithmetic)
        text.at(length++) = *letter;
        if (byaddress && *letter == '(') {
            text.at(length++) = '&';
        }
    }
    text.at(length) = '\0';
    return text.data();
}

// The saw line: "after ", the call, ", " and what was seen, to which up to
// two more parts may be added (such as "the list is " and its values).  It
// lasts as long as the check's process, which sends it back once the check
// has returned.
inline const char *saw(const char *call, const char *what, const char *more = "", const char *last = "")
{
    static check::Line line;
    line = check::Line();
    line.add("after ").add(call).add(", ").add(what).add(more).add(last);
    return line.text();
}

} // namespace list
