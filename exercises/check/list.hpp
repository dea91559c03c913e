// What the checks of the list exercises share: the lists they make, and a
// walk that reads what a call left of one without going through any pointer
// it cannot trust (a freed node, or a block it does not know).
#pragma once

#include "heap.hpp"

#include <array>
#include <cstddef>
#include <string_view>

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
    std::size_t reached = 0;
    End end = End::null;
    bool moved = false;             // a check's node holds another value than it was made with
    const void *madenode = nullptr; // the node made by the call, if one was reached
    int madevalue = 0;              // and its value
};

// Walks from head.  A node made by the call is one allocated after block
// number `since`, and only one is followed.
template <typename N> Walk walk(const N *head, const Made<N> &list, heap::Serial since)
{
    Walk walk;
    std::array<bool, most> visited{};
    for (const N *node = head; node != nullptr; node = node->next) {
        if (heap::frompattern(node)) {
            walk.end = End::pattern;
            return walk;
        }
        std::size_t i = 0;
        while (i < list.count && list.nodes.at(i) != node) {
            ++i;
        }
        if (i < list.count) {
            if (!heap::islive(list.serials.at(i))) {
                walk.end = End::freed;
                return walk;
            }
            if (visited.at(i)) {
                walk.end = End::again;
                return walk;
            }
            visited.at(i) = true;
            walk.moved = walk.moved || node->value != list.values.at(i);
        } else if (walk.madenode == nullptr && heap::serial(node) > since) {
            walk.madenode = node;
            walk.madevalue = node->value;
            i = made;
        } else if (heap::freed(node)) {
            walk.end = End::freed;
            return walk;
        } else {
            walk.end = walk.madenode == node ? End::again : End::other;
            return walk;
        }
        if (walk.reached == walk.order.size()) {
            walk.end = End::again;
            return walk;
        }
        walk.order.at(walk.reached++) = i;
    }
    return walk;
}

// The saw line: "after ", the call, ", " and what was seen.  It lasts as long
// as the check's process, which sends it back once the check has returned.
// (Made without std::string, whose header slows the compiling of a check,
// done once for each version of the exercise that the tests check.)
inline const char *saw(const char *call, const char *what)
{
    static std::array<char, 256> line{};
    std::size_t length = 0;
    for (const std::string_view part : {std::string_view("after "), std::string_view(call),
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

} // namespace list
