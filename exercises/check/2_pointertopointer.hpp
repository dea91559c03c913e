// The check of exercise 2: pointat(&p, &y) makes p point to y, whether p was
// null or not, and pointat(nullptr, &y) returns without touching anything.
#pragma once

#include "check.hpp"
#include "line.hpp"

#include <string_view>
#include <type_traits>

namespace check::pointertopointer {

// The drawing (drawing.hpp) of p, x and y before pointat(&p, &y), after it,
// and done: p pointing to x at first, or null where `null`.  It lasts as
// long as the check's process.
template <typename Int>
const char *drawing(bool null, const Int *p, const Int *x, const Int *y, Int xvalue, Int yvalue)
{
    static check::Line line;
    line = check::Line();
    const std::string_view ints = null ? " y@B:2" : " x@A:1 y@B:2";
    line.add("boxes|p:").add(null ? "null" : "A").add(ints).add("|p:");
    line.add(p == x && !null ? "A" : p == y ? "B" : p == nullptr ? "null" : "?");
    if (!null) {
        line.add(" x@A:").add(xvalue);
    }
    line.add(" y@B:").add(yvalue).add("|p:B").add(ints);
    return line.text();
}

// `verdict`, with the drawing of what the call did.
inline Verdict drawn(Verdict verdict, const char *drawing)
{
    verdict.drawing = drawing;
    return verdict;
}

// The learner's pointat, and Int, which is int.  The calls below depend on
// them, so the compiler checks them only where the branch they are in is
// taken: only if the exercise's parameters accept them.
template <auto pointat, typename Int> Verdict run(Announce calling)
{
    using Pointat = decltype(pointat);
    if constexpr (!std::is_invocable_v<Pointat, Int **, Int *>) {
        // A parameter that refuses a temporary pointer is a reference to the caller's.
        if constexpr (std::is_invocable_v<Pointat, Int *&, Int *> &&
                      !std::is_invocable_v<Pointat, Int *, Int *>) {
            return check::notdone(
                "pointat(&p, &y) does not compile: pointat takes the pointer itself, by "
                "reference",
                "the call passes p's address, an int **: take that, as the exercise says, and "
                "store through it (README: build/pointertopointer, under \"What if\")",
                "void pointat(int **where, int *target), storing with *where = target");
        } else {
            return check::notdone("pointat(&p, &y), with p an int * and y an int, does not compile",
                                  "pointat takes the address of the caller's pointer, and the address to "
                                  "store in it (README: build/pointertopointer, under \"What if\")",
                                  "void pointat(int **where, int *target)");
        }
    } else {
        Int x = 1;
        Int y = 2;
        Int *p = &x;
        check::Call call;
        call.name = "pointat(&p, &y)";
        call.drawing = "boxes|p:A x@A:1 y@B:2";
        calling(call);
        pointat(&p, &y);
        const char *const first = drawing(false, p, &x, &y, x, y);
        if (p == &x && x == 2) {
            return drawn(
                check::notdone("after pointat(&p, &y), p still points to x, and x holds y's value",
                               "that stored into the int p points to: through where, p itself is one step "
                               "away, and its int two (README: build/pointertopointer, under \"What if\")",
                               "store the address into p: *where = target"),
                first);
        }
        if (p != &y || x != 1 || y != 2) {
            return drawn(
                check::notdone("after pointat(&p, &y), p does not point to y",
                               "where holds p's address: store through it, not into where, which is "
                               "pointat's own copy of the address (README: build/pointertopointer, under "
                               "\"What if\")",
                               "*where = target"),
                first);
        }
        p = nullptr;
        call.name = "pointat(&p, &y), with p null,";
        call.drawing = "boxes|p:null y@B:2";
        calling(call);
        pointat(&p, &y);
        if (p != &y) {
            return drawn(
                check::notdone("after pointat(&p, &y), with p null, p is still null",
                               "a null p is still a pointer that pointat can move: only where must not be "
                               "null (README: \"Which signature?\")",
                               "check where alone against nullptr, not *where"),
                drawing(true, p, &x, &y, x, y));
        }
        call.name = "pointat(nullptr, &y)";
        call.drawing = "";
        call.crash.hint =
            "a null int ** is the address of no pointer: there is nothing to store into (README: "
            "\"Which signature?\")";
        call.crash.more = "store through where only if where is not nullptr";
        calling(call);
        pointat(static_cast<Int **>(nullptr), &y);
        return check::done();
    }
}

} // namespace check::pointertopointer

namespace check {

template <auto pointat> Verdict pointertopointercheck(Announce calling)
{
    return pointertopointer::run<pointat, int>(calling);
}

} // namespace check
