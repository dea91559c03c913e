// What the checks of the list exercises share: the lists they make, a walk
// that reads what a call left of one without going through any pointer it
// cannot trust (a freed node, or a block that is not a node), and what a
// call left, seen from outside, to hold the learner's code against the
// exercise's solution.
#pragma once

#include "heap.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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
    other,   // at a block that is neither the check's nor a node made by the call
    again,   // at a node already passed: the list runs in a circle
};

// What the walk reached, in order: the check's nodes by their index, and
// `made` for a node made by the call.
constexpr std::size_t made = most;

struct Walk {
    std::vector<std::size_t> order;
    std::vector<int> values;         // what each node reached holds
    std::vector<const void *> nodes; // the nodes reached, in order
    std::size_t reached = 0;
    End end = End::null;
    bool moved = false;             // a check's node holds another value than it was made with
    std::size_t made = 0;           // how many nodes made by the call were reached
    const void *madenode = nullptr; // the first of them, if one was reached
    int madevalue = 0;              // and its value
    const void *stop = nullptr;     // where a walk that did not end at null stopped
    std::size_t backto = 0;         // in a circle, the place in `order` of the node come back to
};

// Where a node reached is: the check's node number `index`, a node made by
// the call (`made`), or, for a node that is neither, where the walk ends.
// Only a block that new made as one N, still allocated, is read as a node:
// anything else (a Node[0], a block of another size, the check's own) ends
// the walk before it is read.
template <typename N> End classify(const N *node, const Made<N> &list, heap::Serial since, std::size_t &index)
{
    index = 0;
    while (index < list.count && list.nodes.at(index) != node) {
        ++index;
    }
    if (index < list.count) {
        return heap::serial(node) == list.serials.at(index) ? End::null : End::freed;
    }
    if (heap::frompattern(node)) {
        return End::pattern;
    }
    index = made;
    const heap::Record block = heap::record(node);
    if (block.live && block.single && !block.mine && block.size == sizeof(N) && block.serial > since) {
        return End::null;
    }
    return block.serial != 0 && !block.live ? End::freed : End::other;
}

// Walks from head.  A node made by the call is one allocated after block
// number `since`.  The walk ends where the heap's record says the list
// does: at a null, at a block that is no node, or at a node already passed.
// Each node it passes is a block of its own that is still allocated, and the
// heap holds only so many, so it always ends.
template <typename N> Walk walk(const N *head, const Made<N> &list, heap::Serial since)
{
    const heap::Own own;
    Walk walk;
    for (const N *node = head; node != nullptr; node = node->next) {
        walk.stop = node;
        std::size_t index = 0;
        walk.end = classify(node, list, since, index);
        if (walk.end != End::null) {
            return walk;
        }
        const auto again = std::find(walk.nodes.begin(), walk.nodes.end(), node);
        if (again != walk.nodes.end()) {
            walk.end = End::again;
            walk.backto = static_cast<std::size_t>(again - walk.nodes.begin());
            return walk;
        }
        if (index != made) {
            walk.moved = walk.moved || node->value != list.values.at(index);
        } else if (walk.made++ == 0) {
            walk.madenode = node;
            walk.madevalue = node->value;
        }
        walk.nodes.push_back(node);
        walk.values.push_back(node->value);
        walk.order.push_back(index);
        ++walk.reached;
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
inline std::string values(const Walk &walk)
{
    std::string text;
    for (std::size_t i = 0; i < walk.reached; ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(walk.values.at(i));
    }
    return walk.reached == 0 ? "empty" : text;
}

// A list as the checks name it in a call: "the list 1, 2, 3", or "an empty list".
inline std::string named(const std::array<int, most> &values, std::size_t count)
{
    std::string text = count == 0 ? "an empty list" : "the list ";
    for (std::size_t i = 0; i < count; ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(values.at(i));
    }
    return text;
}

// A node of what a call left, by which one it is: the check's node i, or
// the k-th node the call made and left allocated (`made` + k), and the value
// it holds.
struct Node {
    std::size_t which = 0;
    int value = 0;
    bool operator==(const Node &other) const { return which == other.which && value == other.value; }
    bool operator!=(const Node &other) const { return !(*this == other); }
};

// What a call left of a list, seen from outside, by which block each node is
// rather than by its address: so the solution's result, on a list of its own
// Node type, compares with the learner's.
struct Outcome {
    std::vector<Node> list; // from head, in order
    End end = End::null;
    std::size_t backto = 0;         // in a circle, which node the list comes back to
    std::array<bool, most> freed{}; // the check's nodes that were freed
    std::vector<Node> left;         // the call's nodes left allocated with nothing leading to them
    std::size_t made = 0;           // blocks that new made in the call
    std::size_t freedcount = 0;     // and blocks freed in it
    std::size_t count = 0;          // nodes in the list the check made
    std::array<int, most> values{}; // and what they held
    bool operator==(const Outcome &other) const
    {
        return list == other.list && end == other.end && backto == other.backto && freed == other.freed &&
               left == other.left && made == other.made && freedcount == other.freedcount;
    }
    bool operator!=(const Outcome &other) const { return !(*this == other); }
};

// What a check's run of one call gives: the list it made, what the call left
// of it, and the head as the call left it.
template <typename N> struct Result {
    Made<N> made;
    Walk walk;
    Outcome outcome;
    bool headkept = false;  // head still points to the node it pointed to before
    std::size_t before = 0; // blocks allocated before the call
    std::size_t after = 0;  // and after it
};

// Makes the list, calls `function(head)` on it and looks at what is left,
// with nothing of the check's own made between the two counts of blocks.
// If `makes` is false, a node the call made is none of the list's: the walk
// ends there.  Nothing is freed afterwards: the process ends with the check.
// Not to be called while a heap::Own lives, as the list's nodes are to be
// taken for the learner's.
template <typename N, typename Function>
Result<N> run(const std::array<int, most> &values, std::size_t count, bool makes, Function function)
{
    Result<N> result;
    result.made = make<N>(values, count);
    N *head = result.made.head;
    const heap::Serial since = nextblock();
    result.before = heap::live();
    function(head);
    result.after = heap::live();
    const heap::Own own;
    result.headkept = head == result.made.head;
    result.walk = walk(static_cast<const N *>(head), result.made, makes ? since : ~heap::Serial{0});
    const heap::Since fresh = heap::since(since, sizeof(N));
    Outcome &outcome = result.outcome;
    outcome.count = count;
    outcome.values = values;
    const auto rank = [&fresh](const void *node) {
        return made + static_cast<std::size_t>(std::find(fresh.live.begin(), fresh.live.end(), node) -
                                               fresh.live.begin());
    };
    const Walk &seen = result.walk;
    for (std::size_t i = 0; i < seen.reached; ++i) {
        outcome.list.push_back(
            {seen.order.at(i) == made ? rank(seen.nodes.at(i)) : seen.order.at(i), seen.values.at(i)});
    }
    outcome.end = seen.end;
    outcome.backto = seen.end == End::again ? outcome.list.at(seen.backto).which : 0;
    for (std::size_t i = 0; i < count; ++i) {
        outcome.freed.at(i) = heap::serial(result.made.nodes.at(i)) != result.made.serials.at(i);
    }
    for (const void *const node : fresh.live) {
        if (std::find(seen.nodes.begin(), seen.nodes.end(), node) == seen.nodes.end()) {
            outcome.left.push_back({rank(node), static_cast<const N *>(node)->value});
        }
    }
    outcome.made = fresh.made;
    outcome.freedcount = result.before + fresh.made - result.after;
    return result;
}

// The names of the nodes, as a drawing has them (drawing.hpp): the check's
// are A, B, ... by their place in the list it made, the call's N, O, ... in
// the order the call made them.
inline std::string name(const Node &node, bool value = true)
{
    const char letter = static_cast<char>(node.which < made ? 'A' + node.which : 'N' + (node.which - made));
    return std::string(1, letter) + (value ? std::to_string(node.value) : "");
}

// The list the check made, as a drawing describes it, before the call.
inline std::string before(const std::array<int, most> &values, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += name({i, values.at(i)}) + " ";
    }
    return text + ".";
}

// What a call left, as a drawing describes a list.
inline std::string describe(const Outcome &outcome)
{
    std::string text;
    for (const Node &node : outcome.list) {
        text += name(node) + " ";
    }
    switch (outcome.end) {
    case End::null: return text + ".";
    case End::again: return text + "*" + name({outcome.backto, 0}, false);
    case End::freed: return text + "!";
    case End::pattern: return text + "~";
    case End::other: break;
    }
    return text + "?";
}

// The check's nodes that the list does not reach, which are lost if still
// allocated (with the nodes the call made and left with nothing leading to
// them), and freed if not.
inline std::string unreached(const Outcome &outcome, bool live)
{
    std::string text;
    for (std::size_t i = 0; i < outcome.count; ++i) {
        const bool reached = std::any_of(outcome.list.begin(), outcome.list.end(),
                                         [i](const Node &node) { return node.which == i; });
        if (!reached && outcome.freed.at(i) != live) {
            text += name({i, outcome.values.at(i)}) + " ";
        }
    }
    for (const Node &node : live ? outcome.left : std::vector<Node>{}) {
        text += name(node) + " ";
    }
    return text;
}

// The drawing of a call: the list the check made, what the call left, and
// what the solution left, which is what done would be.
inline std::string drawing(const Outcome &seen, const Outcome &done)
{
    return before(seen.values, seen.count) + "|" + describe(seen) + "|" + describe(done) + "|" +
           unreached(seen, true) + "|" + unreached(seen, false);
}

// A list that a call left, in words: "N1, A1, B3", "empty", and how a list
// that does not end at a null ends.
inline std::string listed(const Outcome &outcome)
{
    std::string text;
    for (const Node &node : outcome.list) {
        text += (text.empty() ? "" : ", ") + name(node);
    }
    const std::string then = text.empty() ? "" : text + ", then ";
    switch (outcome.end) {
    case End::null: return text.empty() ? "empty" : text;
    case End::again: {
        const auto back = std::find_if(outcome.list.begin(), outcome.list.end(),
                                       [&outcome](const Node &node) { return node.which == outcome.backto; });
        return then + "back to " + name(*back);
    }
    case End::freed: return then + "a node that has been freed";
    case End::pattern: return then + "what a freed node holds";
    case End::other: break;
    }
    return then + "a block that is no node";
}

// Nodes in words, "A1 and N4", or "none".
inline std::string nodes(const std::vector<Node> &all)
{
    std::string text;
    for (std::size_t i = 0; i < all.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == all.size() ? " and " : ", ") + name(all.at(i));
    }
    return all.empty() ? "none" : text;
}

// The check's nodes that a call freed.
inline std::vector<Node> freed(const Outcome &outcome)
{
    std::vector<Node> all;
    for (std::size_t i = 0; i < outcome.count; ++i) {
        if (outcome.freed.at(i)) {
            all.push_back({i, outcome.values.at(i)});
        }
    }
    return all;
}

// What differs between what the call left, `seen`, and what done leaves,
// in words, after "after " and the call: the first of the list, the nodes
// freed, the nodes left with nothing leading to them, and the count of
// blocks made and freed that differs.
inline std::string difference(std::string_view call, const Outcome &seen, const Outcome &done)
{
    std::string text = "after " + std::string(call) + ", ";
    if (seen.list != done.list || seen.end != done.end || seen.backto != done.backto) {
        return text + "the list is " + listed(seen) + ", where done it would be " + listed(done);
    }
    if (seen.freed != done.freed) {
        return text + "the list is " + listed(seen) + ", as done would leave it, but the nodes freed are " +
               nodes(freed(seen)) + ", where done they would be " + nodes(freed(done));
    }
    if (seen.left != done.left) {
        return text + "the nodes made and left with nothing leading to them are " + nodes(seen.left) +
               ", where done they would be " + nodes(done.left);
    }
    return text + std::to_string(seen.made) + " blocks were made and " + std::to_string(seen.freedcount) +
           " freed, where done " + std::to_string(done.made) + " would be made and " +
           std::to_string(done.freedcount) + " freed";
}

// The call as it is made: `call` as written for a Node *& parameter, such
// as "removeall(head, 2) on ...", or, where the function takes a Node **,
// with &head for head.
inline std::string named(std::string_view call, bool byaddress)
{
    std::string text;
    for (const char letter : call) {
        text += letter;
        if (byaddress && letter == '(') {
            text += '&';
        }
    }
    return text;
}

// The saw line: "after ", the call, ", " and what was seen, to which up to
// two more parts may be added (such as "the list is " and its values).
inline std::string saw(std::string_view call, std::string_view what, std::string_view more = "",
                       std::string_view last = "")
{
    return "after " + std::string(call) + ", " + std::string(what) + std::string(more) + std::string(last);
}

// A list exercise's check: every case of `scope` (a function that makes the
// cases, the `chosen` calls the exercise names first) run on the solution,
// through `solve(head, c)`, and on the learner's code, through
// `attempt(head, c)`, each announced first as `announced(c)` names it.  The
// learner's code is done only if it leaves what the solution leaves on every
// case.  At the first case where the two differ, `explain(c, call, result)`
// gives the mistake behind it where a judge knows it, on the chosen calls;
// where none does, or on any other case, the verdict says what differed.
// Either way the drawing shows what the call left and what done would be.
// `makes`: whether the exercise's call makes a node (run()).
template <typename N, typename SolutionNode, typename Scope, typename Solve, typename Attempt,
          typename Announced, typename Explain>
check::Verdict check(Scope scope, std::size_t chosen, bool makes, check::Announce calling, Solve solve,
                     Attempt attempt, Announced announced, Explain explain)
{
    decltype(scope()) all;
    {
        const heap::Own own;
        all = scope();
    }
    for (std::size_t at = 0; at < all.size(); ++at) {
        const auto &c = all.at(at);
        const Result<SolutionNode> done =
            run<SolutionNode>(c.values, c.count, makes, [&](SolutionNode *&head) { solve(head, c); });
        check::Call call;
        {
            const heap::Own own;
            call = announced(c);
            calling(call);
        }
        const Result<N> result = run<N>(c.values, c.count, makes, [&](N *&head) { attempt(head, c); });
        if (result.outcome != done.outcome) {
            const heap::Own own;
            check::Verdict verdict = at < chosen ? explain(c, call, result) : check::done();
            if (verdict.done) {
                verdict = check::differs(difference(call.name, result.outcome, done.outcome));
            }
            verdict.drawing = drawing(result.outcome, done.outcome);
            return verdict;
        }
    }
    return check::done();
}

} // namespace list
