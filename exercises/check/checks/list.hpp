// What the checks of the list exercises share: the lists they make, a walk
// that reads what a call left of one without going through any pointer it
// cannot trust (a freed node, or a block that is not a node), and what a
// call left, seen from outside, to hold the learner's code against the
// exercise's solution.
#pragma once

#include "child/heap.hpp"
#include "child/replay.hpp"
#include "shared/check.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace list {

// The longest list a check makes.
constexpr std::size_t most = 6;

// What a check needs of a Node type, the learner's or the solution's, so
// that what it does with a list is compiled once for both: the size of one,
// and how to make one and read its two members.  The learner's Node may be
// declared otherwise than the solution's, as long as a Node is made with
// new Node{value, next}.
struct Type {
    std::size_t size = 0;
    void *(*make)(int value, void *next) = nullptr;
    const void *(*next)(const void *node) = nullptr;
    int (*value)(const void *node) = nullptr;
};

template <typename N> Type nodetype()
{
    return {sizeof(N),
            [](int value, void *next) -> void * {
                return new N{value, static_cast<N *>(next)};
            },
            [](const void *node) -> const void * { return static_cast<const N *>(node)->next; },
            [](const void *node) -> int { return static_cast<const N *>(node)->value; }};
}

// A list the check made: its nodes, by index from the first, each with its
// value and the number of its block.
struct Made {
    std::array<void *, most> nodes{};
    std::array<int, most> values{};
    std::array<heap::Serial, most> serials{};
    std::size_t count = 0;
    void *head = nullptr;
};

Made make(const Type &type, const std::array<int, most> &values, std::size_t count);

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

// The learner's function, as a check of a list exercise calls it: on a list
// of `type`, through `call(head, value)`, which passes head as the
// function's parameter takes it; and what the judges ask of that parameter.
// Made in the learner's code, and all a check compiled apart from it needs.
struct Attempt {
    Type type;
    void (*call)(void *&head, int value) = nullptr;
    bool byaddress = false; // it takes a Node **, and is called with &head
    bool takescopy = false; // it takes a plain Node *, a copy of head
};

template <auto function, typename N> Attempt attempt()
{
    const auto called = [](void *&head, int value) {
        // Where the call is replayed, head is on a page of its own, as is
        // each node; the call's nodes are N, O and on.
        N *here = static_cast<N *>(head);
        N *&node = replay::box(here, "head", "");
        if (replay::on()) {
            const N laid{0, nullptr};
            const auto *const start =
                reinterpret_cast<const unsigned char *>(&laid); // NOLINT(*-reinterpret-cast)
            const auto at = [start](const void *member) {
                return static_cast<std::size_t>(static_cast<const unsigned char *>(member) - start);
            };
            replay::layout(sizeof(N), at(&laid.value), at(&laid.next), "N");
        }
        replay::watch();
        list::call<function>(node, value);
        replay::stop();
        head = node;
    };
    Attempt made;
    made.type = nodetype<N>();
    made.call = called;
    made.byaddress = !takesreference<function, N>;
    made.takescopy = std::is_invocable_v<decltype(function), N *, int>;
    return made;
}

// The number of the last block made: blocks are numbered in order, so any
// that a call makes after this comes after it.
heap::Serial nextblock();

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
// Only a block that new made as one Node, still allocated, is read as a
// node: anything else (a Node[0], a block of another size, the check's own)
// ends the walk before it is read.
End classify(const Type &type, const void *node, const Made &list, heap::Serial since, std::size_t &index);

// Walks from head.  A node made by the call is one allocated after block
// number `since`.  The walk ends where the heap's record says the list
// does: at a null, at a block that is no node, or at a node already passed.
// Each node it passes is a block of its own that is still allocated, and the
// heap holds only so many, so it always ends.
Walk walk(const Type &type, const void *head, const Made &list, heap::Serial since);

// What the list holds, as the checks write it: "4, 1, 2, 3", or "empty".
std::string values(const Walk &walk);

// A list as the checks name it in a call: "the list 1, 2, 3", or "an empty list".
std::string named(const std::array<int, most> &values, std::size_t count);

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

// What a trial of one call gives: the list it made, what the call left
// of it, and the head as the call left it.
struct Result {
    Made made;
    Walk walk;
    Outcome outcome;
    bool headkept = false;  // head still points to the node it pointed to before
    std::size_t before = 0; // blocks allocated before the call
    std::size_t after = 0;  // and after it
};

// Makes the list, calls `function(head, context)` on it and looks at what is
// left, with nothing of the check's own made between the two counts of
// blocks.  A node the call made is walked through as any node is, whether
// or not the exercise's call is to make one.  Nothing is freed afterwards:
// the process ends with the check.  Not to be called while a heap::Own lives, as the list's nodes
// are to be taken for the learner's.
Result trial(const Type &type, const std::array<int, most> &values, std::size_t count,
             void (*function)(void *&head, const void *context), const void *context);

// The same for a call of `function`, the learner's or the solution's,
// with `value`.
Result trial(const Attempt &function, int value, const std::array<int, most> &values, std::size_t count);

// The names of the nodes, as a drawing has them (drawing.hpp): the check's
// are A, B, ... by their place in the list it made, the call's N, O, ... in
// the order the call made them.
std::string name(const Node &node, bool value = true);

// The list the check made, as a drawing describes it, before the call.
std::string before(const std::array<int, most> &values, std::size_t count);

// What a call left, as a drawing describes a list.
std::string describe(const Outcome &outcome);

// The check's nodes that the list does not reach, which are lost if still
// allocated (with the nodes the call made and left with nothing leading to
// them), and freed if not.
std::string unreached(const Outcome &outcome, bool live);

// The drawing of a call: the list the check made, what the call left, and
// what the solution left, which is what done would be.
std::string drawing(const Outcome &seen, const Outcome &done);

// A node in words, by its letter, as the lessons name nodes: "A", or with
// its value, "A holding 1".
std::string inwords(const Node &node, bool holding);

// A list that a call left, in words: "N, A, B", or with the values, "N
// holding 1, A holding 1, B holding 3"; "empty"; and how a list that does
// not end at a null ends.
std::string listed(const Outcome &outcome, bool holding);

// Nodes in words, "A and N", or with the values, "A holding 1 and N holding
// 4"; or "none".
std::string nodes(const std::vector<Node> &all, bool holding);

// The check's nodes that a call freed.
std::vector<Node> freed(const Outcome &outcome);

// What differs between what the call left, `seen`, and what done leaves,
// in words, after "after " and the call: the first of the list, the nodes
// freed, the nodes left with nothing leading to them, and the count of
// blocks made and freed that differs.  Nodes go by their letters, and by
// their values too where the letters alone read the same.
std::string difference(std::string_view call, const Outcome &seen, const Outcome &done);

// The call as it is made: `call` as written for a Node *& parameter, such
// as "removeall(head, 2) on ...", or, where the function takes a Node **,
// with &head for head.
std::string named(std::string_view call, bool byaddress);

// The saw line: "after ", the call, ", " and what was seen, to which up to
// two more parts may be added (such as "the list is " and its values).
std::string saw(std::string_view call, std::string_view what, std::string_view more = "",
                std::string_view last = "");

// A list exercise's check: every case of `scope` (a function that makes the
// cases, the `chosen` calls the exercise names first) run on the learner's
// code, `attempt`, each announced first as `announced(c)` names it, and held
// against what the exercise's `solution` leaves of it.  The learner's code is
// done only if it leaves what the solution leaves on every case.  At the
// first case where the two differ, `explain(c, call, result)` gives the
// mistake behind it where a judge knows it, on the chosen calls; where none
// does, or on any other case, the verdict says what differed.  Either way the
// drawing shows what the call left and what done would be.  Instantiated in
// each check's own source, compiled apart from the learner's code.
// NOLINTBEGIN(bugprone-easily-swappable-parameters): the solution, then the learner's code
template <typename Scope, typename Announced, typename Explain>
check::Verdict check(Scope scope, std::size_t chosen, check::Announce calling, const Attempt &solution,
                     const Attempt &attempt, Announced announced, Explain explain)
// NOLINTEND(bugprone-easily-swappable-parameters)
{
    decltype(scope()) all;
    {
        const heap::Own own;
        all = scope();
    }
    for (std::size_t at = 0; at < all.size(); ++at) {
        const auto &c = all.at(at);
        const Outcome done = trial(solution, c.value, c.values, c.count).outcome;
        check::Call call;
        {
            const heap::Own own;
            call = announced(c);
            calling(call);
        }
        const Result result = trial(attempt, c.value, c.values, c.count);
        if (result.outcome != done) {
            const heap::Own own;
            check::Verdict verdict = at < chosen ? explain(c, call, result) : check::done();
            if (verdict.done) {
                verdict = check::differs(difference(call.name, result.outcome, done));
            }
            verdict.drawing = drawing(result.outcome, done);
            return verdict;
        }
    }
    return check::done();
}

} // namespace list
