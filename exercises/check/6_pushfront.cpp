// The check of exercise 6: after pushfront(head, 1), head points to a new
// node holding 1 whose next is the node head pointed to before, on the list
// 2, 3 and on an empty one.
#include "check.hpp"
#include "heap.hpp"

#include <cstddef>
#include <type_traits>

// The exercise, as the learner has it (the build names the file; the tests
// name other versions of it).
#include EXERCISE // NOLINT(bugprone-suspicious-include)

namespace {

using Pushfront = decltype(&pushfront);

// What pushfront(head, 1) did, seen from outside, before anything is read
// through the pointers it left.
template <typename N> struct Seen {
    N *old = nullptr;      // the first node before, null on an empty list
    N *now = nullptr;      // the first node after
    bool made = false;     // whether now is a block allocated since the call began
    std::size_t added = 0; // blocks allocated by the call, less those it freed
    bool kept = true;      // whether the nodes there before are there still, unchanged
};

template <typename N> check::Verdict judge(const Seen<N> &seen, bool empty, bool takescopy)
{
    if (seen.now == seen.old) {
        const char *const saw =
            empty ? "after pushfront(head, 1) on an empty list, head is still null"
                  : "after pushfront(head, 1), head still points to the node that was first";
        if (takescopy) {
            return check::notdone(saw,
                                  "pushfront moved a copy of head, and lost the new node with it: a plain "
                                  "Node * parameter is a copy of the caller's pointer.  Make it a "
                                  "reference to it, Node *&",
                                  "");
        }
        return check::notdone(saw, "head is the caller's pointer itself: make it point to the new node", "");
    }
    if (!seen.made) {
        return check::notdone("after pushfront(head, 1), head does not point to a node made with new",
                              "a local Node is gone once pushfront returns, and head would point to where "
                              "it was: make the node with new, which lasts until it is deleted",
                              "");
    }
    if (seen.now->value != 1) {
        return check::notdone("after pushfront(head, 1), head points to a new node that does not hold 1",
                              "make the node with the value: new Node{value, head}", "");
    }
    if (seen.now->next == seen.now) {
        return check::notdone("after pushfront(head, 1), the new node's next leads to the new node itself",
                              "head had already moved when the new node's next was set: make the node with "
                              "the old head in it, new Node{value, head}, which reads head before it moves",
                              "");
    }
    if (seen.now->next != seen.old) {
        return check::notdone("after pushfront(head, 1), the new node's next is not the node head pointed to "
                              "before: the rest of the list is lost",
                              "the new node's next is the node head pointed to before, null on an empty "
                              "list: new Node{value, head}",
                              "");
    }
    if (!seen.kept || seen.added != 1) {
        return check::notdone("pushfront(head, 1) changed other blocks than the new node: it made more, or "
                              "changed or freed the nodes that were in the list",
                              "make one node, the new first one, and leave the others as they are", "");
    }
    return check::done();
}

// Runs pushfront(head, 1) on the list 2, 3, or on an empty one.  Nothing is
// freed afterwards: the process ends with the check.
template <typename N> check::Verdict pushonto(bool empty)
{
    N *const three = empty ? nullptr : new N{3, nullptr};
    N *const two = empty ? nullptr : new N{2, three};
    const heap::Serial twos = heap::serial(two);
    const heap::Serial threes = heap::serial(three);

    Seen<N> seen;
    seen.old = two;
    N *head = two;
    // Blocks are numbered in order: any made by the call comes after this one.
    const int *const mark = new int(0);
    const heap::Serial last = heap::serial(mark);
    delete mark;
    const std::size_t before = heap::live();
    check::Call call;
    call.name = empty ? "pushfront(head, 1) on an empty list" : "pushfront(head, 1) on the list 2, 3";
    check::calling(call);
    pushfront(head, 1);
    seen.now = head;
    seen.made = heap::serial(head) > last;
    seen.added = heap::live() - before;
    seen.kept = empty || (heap::islive(twos) && heap::islive(threes) && two->value == 2 &&
                          two->next == three && three->value == 3 && three->next == nullptr);
    return judge(seen, empty, std::is_invocable_v<Pushfront, N *, int>);
}

// N is Node.  The calls below depend on it, so the compiler checks them only
// where the branch they are in is taken: only if the exercise's parameters
// accept them.
template <typename N> check::Verdict checkpushfront()
{
    if constexpr (!std::is_invocable_v<Pushfront, N *&, int>) {
        return check::notdone("pushfront(head, 1), with head a Node *, does not compile",
                              "pushfront takes the caller's head and the value: void pushfront(Node *&head, "
                              "int value)",
                              "");
    } else {
        check::Verdict verdict = pushonto<N>(false);
        if (verdict.done) {
            verdict = pushonto<N>(true);
        }
        return verdict;
    }
}

} // namespace

check::Verdict check::pushfrontcheck()
{
    return checkpushfront<Node>();
}
