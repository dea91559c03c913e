// The check of exercise 1: after swappointers(p, q), p and q have traded
// addresses, and the ints they point to have kept their values.
#pragma once

#include "check.hpp"
#include "line.hpp"

#include <string_view>
#include <type_traits>

namespace check::swap {

// What swappointers(p, q) left: where x and y are, where p and q point,
// and what x and y hold.
template <typename Int> struct Seen {
    const Int *x;
    const Int *y;
    const Int *p;
    const Int *q;
    Int xvalue;
    Int yvalue;
};

// Where a pointer points, as a drawing names it: A for x, B for y.
template <typename Int> std::string_view letter(const Seen<Int> &seen, const Int *pointer)
{
    return pointer == seen.x ? "A" : pointer == seen.y ? "B" : pointer == nullptr ? "null" : "?";
}

// The drawing (drawing.hpp) of p, q, x and y before the call, after it,
// and done.  It lasts as long as the check's process.
template <typename Int> const char *drawing(const Seen<Int> &seen)
{
    static check::Line line;
    line = check::Line();
    line.add("boxes|p:A q:B x@A:1 y@B:2|p:").add(letter(seen, seen.p)).add(" q:").add(letter(seen, seen.q));
    line.add(" x@A:").add(seen.xvalue).add(" y@B:").add(seen.yvalue).add("|p:B q:A x@A:1 y@B:2");
    return line.text();
}

// The verdict on what swappointers(p, q) left.
template <typename Int> Verdict judge(bool firstisp, bool secondisq, const Seen<Int> &seen)
{
    const Int *const p = seen.p;
    const Int *const q = seen.q;
    const Int *const px = seen.x;
    const Int *const py = seen.y;
    const Int x = seen.xvalue;
    const Int y = seen.yvalue;
    if (p == py && q == px && x == 1 && y == 2) {
        return check::done();
    }
    if (x != 1 || y != 2) {
        return check::notdone(
            "after swappointers(p, q), the ints that p and q point to have changed "
            "their values",
            "that changes the ints, through the pointers; swap the pointers themselves, and leave the ints "
            "as they are (lessons/1-memory.md, \"What happens in memory\")",
            firstisp && secondisq ? "assign to first and second themselves, not to *first and *second"
                                  : "make each parameter a reference to the caller's pointer, int *&, and "
                                    "assign to first and second themselves, not to *first and *second");
    }
    if (firstisp != secondisq) {
        return check::notdone(
            "after swappointers(p, q), only one of p and q has moved",
            "one parameter is a plain int *, a copy of the caller's pointer, and only the other is the "
            "caller's pointer itself (lessons/1-memory.md, \"What happens in memory\")",
            "make both parameters references to the caller's pointers, int *&");
    }
    if (!firstisp) {
        return check::notdone("after swappointers(p, q), p and q hold the addresses they held before",
                              "swappointers swapped copies of p and q: a plain int * parameter is a copy of "
                              "the caller's pointer.  Through it the function can change the int, but not p "
                              "(lessons/1-memory.md, \"What happens in memory\")",
                              "make each parameter a reference to the caller's pointer, int *&");
    }
    if (p == px && q == py) {
        return check::notdone("after swappointers(p, q), p and q hold the addresses they held before",
                              "first and second are p and q themselves: assign to them (lessons/1-memory.md, "
                              "\"What happens in memory\")",
                              "first = second; and second = the address first held");
    }
    if (p == q) {
        return check::notdone("after swappointers(p, q), p and q point to the same int",
                              "one pointer was overwritten before its address was kept: a swap needs "
                              "somewhere to keep one of the two while the other moves",
                              "int *const held = first; then first = second; second = held;");
    }
    return check::notdone("after swappointers(p, q), p and q have not traded addresses",
                          "p must end up holding the address q held, and q the address p held "
                          "(lessons/1-memory.md, \"What happens in memory\")",
                          "int *const held = first; then first = second; second = held;");
}

// The learner's swappointers, and Int, which is int.  The calls below depend
// on them, so the compiler checks them only where the branch they are in is
// taken: only if the exercise's parameters accept them.
template <auto swappointers, typename Int> Verdict run(Announce calling)
{
    using Swap = decltype(swappointers);
    // A parameter that refuses a temporary pointer is a reference to the
    // caller's own.
    constexpr bool firstisp = !std::is_invocable_v<Swap, Int *, Int *&>;
    constexpr bool secondisq = !std::is_invocable_v<Swap, Int *&, Int *>;
    if constexpr (!std::is_invocable_v<Swap, Int *&, Int *&>) {
        return check::notdone("swappointers(p, q), with p and q two int * variables, does not compile",
                              "swappointers takes the caller's two pointers themselves, and nothing else "
                              "(lessons/1-memory.md, \"What happens in memory\")",
                              "void swappointers(int *&first, int *&second)");
    } else {
        Int x = 1;
        Int y = 2;
        Int *p = &x;
        Int *q = &y;
        check::Call call;
        call.name = "swappointers(p, q)";
        call.drawing = "boxes|p:A q:B x@A:1 y@B:2";
        calling(call);
        swappointers(p, q);
        Verdict verdict = judge(firstisp, secondisq, Seen<Int>{&x, &y, p, q, x, y});
        if (!verdict.done) {
            verdict.drawing = drawing(Seen<Int>{&x, &y, p, q, x, y});
        }
        return verdict;
    }
}

} // namespace check::swap

namespace check {

template <auto swappointers> Verdict swapcheck(Announce calling)
{
    return swap::run<swappointers, int>(calling);
}

} // namespace check
