// The check of exercise 2: order(&p, &q) leaves p pointing to the smaller of
// two ints and q to the larger, trading p and q only where p's int is the
// larger and leaving the ints as they are; order(nullptr, &q) and
// order(&p, nullptr) change nothing.
#pragma once

#include "check.hpp"
#include "line.hpp"

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace check::pointertopointer {

// One call of order(&p, &q), as the check sets it up.  The two ints, x and
// y, are the elements of an array, so that x's address, A, is below y's, B.
// p starts at x in some calls and at y in others, so that the order of the
// addresses agrees with the order of the ints in some calls and not in
// others: an order that compares the addresses in place of the ints shows
// it by what it does.
struct Case {
    bool patb; // p starts at y, q at x; else p at x, q at y
    int x;
    int y;
};

inline constexpr std::array<Case, 5> cases = {{
    {false, 2, 1}, // p's int the larger, at the lower address: trade
    {false, 1, 2}, // p's int the smaller, at the lower address: leave
    {true, 2, 1},  // p's int the smaller, at the higher address: leave
    {true, 1, 2},  // p's int the larger, at the higher address: trade
    {false, 2, 2}, // the ints equal: leave
}};

inline int pvalue(const Case &c)
{
    return c.patb ? c.y : c.x;
}

inline int qvalue(const Case &c)
{
    return c.patb ? c.x : c.y;
}

// Whether order(&p, &q) must trade p and q in case `c`.
inline bool trades(const Case &c)
{
    return pvalue(c) > qvalue(c);
}

// What one call did.
enum class Moved : unsigned char {
    stayed,      // p and q as they were, and the ints
    traded,      // p and q traded addresses, the ints as they were
    intstraded,  // p and q as they were, and the ints traded values
    intschanged, // the ints changed otherwise
    same,        // p and q point to the same int
    elsewhere,   // p or q holds an address other than the ints' two
};

using Outcomes = std::array<Moved, cases.size()>;

// What the check saw after one call: where x and y are, where p and q
// point, and what x and y hold.
template <typename Int> struct Seen {
    const Int *x;
    const Int *y;
    const Int *p;
    const Int *q;
    Int xvalue;
    Int yvalue;
};

// What the call of case `c` did, as seen after it.
template <typename Int> Moved moved(const Case &c, const Seen<Int> &seen)
{
    const Int *const pstart = c.patb ? seen.y : seen.x;
    const Int *const qstart = c.patb ? seen.x : seen.y;
    const bool kept = seen.p == pstart && seen.q == qstart;
    if (seen.xvalue != c.x || seen.yvalue != c.y) {
        return kept && seen.xvalue == c.y && seen.yvalue == c.x ? Moved::intstraded : Moved::intschanged;
    }
    if (kept) {
        return Moved::stayed;
    }
    if (seen.p == qstart && seen.q == pstart) {
        return Moved::traded;
    }
    return seen.p == seen.q ? Moved::same : Moved::elsewhere;
}

// Where a pointer points, as a drawing names it: A for x, B for y.
template <typename Int> std::string_view letter(const Seen<Int> &seen, const Int *pointer)
{
    return pointer == seen.x ? "A" : pointer == seen.y ? "B" : pointer == nullptr ? "null" : "?";
}

// Adds p, q, x and y to a drawing's description, as exercise 1 draws them.
inline void boxes(check::Line &line, std::string_view p, std::string_view q, int x, int y)
{
    line.add("p:").add(p).add(" q:").add(q).add(" x@A:").add(x).add(" y@B:").add(y);
}

inline void before(check::Line &line, const Case &c)
{
    boxes(line, c.patb ? "B" : "A", c.patb ? "A" : "B", c.x, c.y);
}

// The drawing (drawing.hpp) of the boxes given to a call that may not return.
inline const char *given(const Case &c)
{
    static check::Line line;
    line = check::Line();
    line.add("boxes|");
    before(line, c);
    return line.text();
}

// The drawing of a call's boxes before it, after it, and done: as before,
// but for p and q traded where they should be, or as before, for a call
// that must change nothing.  It lasts as long as the check's process.
template <typename Int> const char *drawing(const Case &c, const Seen<Int> &seen, bool leaves)
{
    static check::Line line;
    line = check::Line();
    line.add("boxes|");
    before(line, c);
    line.add("|");
    boxes(line, letter(seen, seen.p), letter(seen, seen.q), seen.xvalue, seen.yvalue);
    line.add("|");
    const bool trade = !leaves && trades(c);
    boxes(line, c.patb != trade ? "B" : "A", c.patb != trade ? "A" : "B", c.x, c.y);
    return line.text();
}

// A verdict, and the call of `cases` whose boxes show it.
struct Judged {
    Verdict verdict;
    std::size_t shown = 0;
};

// The verdict on a call that changed the ints, or left p and q holding
// something other than the ints' two addresses.
inline Verdict misplaced(Moved moved)
{
    switch (moved) {
    case Moved::intstraded:
        return check::notdone("after order(&p, &q), p and q kept their addresses and the ints traded values",
                              "that traded the ints' values, two steps through first and second; what must "
                              "move is p and q, one step through them, and the ints keep their values "
                              "(lessons/3-copy-or-address.md, \"The pointer's address\")",
                              "trade *first and *second, the pointers, not **first and **second, the ints");
    case Moved::intschanged:
        return check::notdone(
            "after order(&p, &q), the ints have changed their values",
            "order moves p and q, one step through first and second; the ints, two steps through them, keep "
            "their values (lessons/3-copy-or-address.md, \"The pointer's address\")",
            "store into *first and *second only, never into **first or **second");
    case Moved::same:
        return check::notdone(
            "after order(&p, &q), p and q point to the same int",
            "one of p and q was overwritten before its address was kept: a trade needs somewhere to keep one "
            "address while the other moves (lessons/1-memory.md, \"What happens in memory\")",
            "int *const held = *first; then *first = *second; *second = held;");
    default:
        return check::notdone("after order(&p, &q), p and q no longer hold the two ints' addresses, one each",
                              "order only trades the two addresses that p and q hold, through first and "
                              "second, or leaves them: no other address is to be stored "
                              "(lessons/3-copy-or-address.md, \"The pointer's address\")",
                              "int *const held = *first; then *first = *second; *second = held;");
    }
}

// Whether order traded p and q in each case exactly where `rule` says,
// leaving out the case of equal ints where `unequal`.
template <typename Rule> bool fits(const Outcomes &outcomes, Rule rule, bool unequal)
{
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const bool equal = cases.at(i).x == cases.at(i).y;
        if (!(unequal && equal) && (outcomes.at(i) == Moved::traded) != rule(cases.at(i))) {
            return false;
        }
    }
    return true;
}

// The first case of unequal ints in which order should trade p and q, as
// `trade` says, and did not do as it should; the number of cases if none.
inline std::size_t wrong(const Outcomes &outcomes, bool trade)
{
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases.at(i);
        if (c.x != c.y && trades(c) == trade && (outcomes.at(i) == Moved::traded) != trade) {
            return i;
        }
    }
    return cases.size();
}

// The verdict on calls that each either traded p and q or left them, some
// wrongly.
inline Judged compared(const Outcomes &outcomes)
{
    // Shown by the call in which p held B and the smaller int, and moved.
    if (fits(
            outcomes, [](const Case &c) { return c.patb; }, false)) {
        return {check::notdone("order(&p, &q) traded p and q whenever p held B, the higher of the two "
                               "addresses, and never when p held A, whichever int was the larger",
                               "that compares where the ints are, not what they hold: first and second hold "
                               "the addresses of p and q, p and q hold the ints' addresses, and the ints are "
                               "one step further (lessons/3-copy-or-address.md, \"The pointer's address\")",
                               "compare **first with **second, the ints, not *first with *second"),
                2};
    }
    if (fits(
            outcomes, [](const Case &) { return false; }, false)) {
        return {check::notdone("after order(&p, &q), p and q hold the addresses they held before, though "
                               "p's int was the larger",
                               "first and second are order's own copies of the addresses of p and q; p and q "
                               "are one step through them, and the ints two steps "
                               "(lessons/3-copy-or-address.md, \"The pointer's address\")",
                               "when **first, p's int, is the larger, trade *first and *second, p and q "
                               "themselves"),
                0};
    }
    if (fits(
            outcomes, [](const Case &c) { return pvalue(c) < qvalue(c); }, true)) {
        return {check::notdone("order(&p, &q) traded p and q whenever p's int was the smaller, and never "
                               "when it was the larger",
                               "p must end up pointing to the smaller int: the comparison runs the wrong way "
                               "round (lessons/3-copy-or-address.md, \"The pointer's address\")",
                               "trade when **first is greater than **second"),
                0};
    }
    if (const std::size_t i = wrong(outcomes, true); i < cases.size()) {
        return {check::notdone("after order(&p, &q), p and q hold the addresses they held before, though "
                               "p's int was the larger",
                               "order must trade p and q whenever p's int is the larger, wherever the two "
                               "ints are: compare the ints, two steps through first and second "
                               "(lessons/3-copy-or-address.md, \"The pointer's address\")",
                               "trade *first and *second whenever **first is greater than **second"),
                i};
    }
    if (const std::size_t i = wrong(outcomes, false); i < cases.size()) {
        return {check::notdone("after order(&p, &q), p and q traded addresses, though p's int was already "
                               "the smaller",
                               "order trades p and q only when p's int is the larger: it must compare the "
                               "two ints, two steps through first and second, before it moves anything "
                               "(lessons/3-copy-or-address.md, \"The pointer's address\")",
                               "trade *first and *second only if **first is greater than **second"),
                i};
    }
    return {
        check::notdone(
            "after order(&p, &q), with the two ints equal, p and q traded addresses",
            "with equal ints p's int is not the larger, and nothing is to change: order trades p and q only "
            "when p's int is strictly the larger (lessons/3-copy-or-address.md, \"The pointer's address\")",
            "compare with >, not >="),
        cases.size() - 1};
}

// The verdict on what the calls of `cases` did, if not done.
inline Judged judge(const Outcomes &outcomes)
{
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (outcomes.at(i) != Moved::stayed && outcomes.at(i) != Moved::traded) {
            return {misplaced(outcomes.at(i)), i};
        }
    }
    if (fits(outcomes, trades, false)) {
        return {check::done(), 0};
    }
    return compared(outcomes);
}

// The verdict on order(nullptr, &q) or order(&p, nullptr), `name`, which
// must have left p, q and the ints as they were.
template <typename Int> Verdict untouched(std::string_view name, const Case &c, const Seen<Int> &seen)
{
    if (moved(c, seen) == Moved::stayed) {
        return check::done();
    }
    static check::Line saw;
    saw = check::Line();
    saw.add("after ").add(name).add(", ");
    if (seen.xvalue != c.x || seen.yvalue != c.y) {
        saw.add("the ints have changed their values");
    } else {
        saw.add(seen.p != seen.x ? "p" : "q").add(" no longer holds the address it held");
    }
    Verdict verdict = check::notdone(
        saw.text(),
        "with a null argument there are not two pointers to order: order does nothing at all, and leaves p, "
        "q and the ints as they are (lessons/3-copy-or-address.md, \"A copy, or the pointer's address\")",
        "return at once when first or second is nullptr, before changing "
        "anything");
    verdict.drawing = drawing(c, seen, true);
    return verdict;
}

// The hints for a call given a null argument, should it crash.
inline check::Hints nullcrash()
{
    return {"an int ** may be null, the address of no pointer: look at each before going through it "
            "(lessons/3-copy-or-address.md, \"A copy, or the pointer's address\")",
            "return at once when first or second is nullptr: look at them themselves, before *first, "
            "*second or the ints"};
}

// The learner's order, and Int, which is int.  The calls below depend on
// them, so the compiler checks them only where the branch they are in is
// taken: only if the exercise's parameters accept them.
template <auto order, typename Int> Verdict run(Announce calling)
{
    using Order = decltype(order);
    if constexpr (!std::is_invocable_v<Order, Int **, Int **>) {
        // A parameter that refuses a temporary pointer is a reference to the caller's.
        if constexpr (std::is_invocable_v<Order, Int *&, Int *&> &&
                      !std::is_invocable_v<Order, Int *, Int *&> &&
                      !std::is_invocable_v<Order, Int *&, Int *>) {
            return check::notdone(
                "order(&p, &q) does not compile: order takes p and q themselves, by "
                "reference",
                "the call passes the addresses of p and q, each an int **: take those, as the exercise says, "
                "and go through them (lessons/3-copy-or-address.md, \"The pointer's address\")",
                "void order(int **first, int **second)");
        } else {
            return check::notdone("order(&p, &q), with p and q two int * variables, does not compile",
                                  "order takes the addresses of the caller's two pointers, and nothing else "
                                  "(lessons/3-copy-or-address.md, \"The pointer's address\")",
                                  "void order(int **first, int **second)");
        }
    } else {
        // In arrays, so that x is below y, and p below q (an order that
        // compares first with second, the addresses of p and q, never trades).
        std::array<Int, 2> ints{};
        std::array<Int *, 2> pointers{};
        Int &x = ints[0];
        Int &y = ints[1];
        Int *&p = pointers[0];
        Int *&q = pointers[1];
        const auto start = [&](const Case &c) {
            x = c.x;
            y = c.y;
            p = c.patb ? &y : &x;
            q = c.patb ? &x : &y;
        };
        const auto seen = [&] { return Seen<Int>{&x, &y, p, q, x, y}; };
        check::Call call;
        call.name = "order(&p, &q)";
        std::array<Seen<Int>, cases.size()> seens{};
        Outcomes outcomes{};
        for (std::size_t i = 0; i < cases.size(); ++i) {
            start(cases.at(i));
            call.drawing = given(cases.at(i));
            calling(call);
            order(&p, &q);
            seens.at(i) = seen();
            outcomes.at(i) = moved(cases.at(i), seens.at(i));
        }
        Judged judged = judge(outcomes);
        if (!judged.verdict.done) {
            judged.verdict.drawing = drawing(cases.at(judged.shown), seens.at(judged.shown), false);
            return judged.verdict;
        }

        const Case &larger = cases.front();
        call.crash = nullcrash();
        call.drawing = given(larger);
        call.name = "order(nullptr, &q)";
        start(larger);
        calling(call);
        order(static_cast<Int **>(nullptr), &q);
        if (const Verdict verdict = untouched(call.name, larger, seen()); !verdict.done) {
            return verdict;
        }
        call.name = "order(&p, nullptr)";
        start(larger);
        calling(call);
        order(&p, static_cast<Int **>(nullptr));
        return untouched(call.name, larger, seen());
    }
}

} // namespace check::pointertopointer

namespace check {

template <auto order> Verdict pointertopointercheck(Announce calling)
{
    return pointertopointer::run<order, int>(calling);
}

} // namespace check
