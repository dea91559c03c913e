// The check of exercise 2: order(first, second) leaves p, q and their ints as
// the exercise's solution does, on every arrangement the exercise allows:
// first the calls it names (order(&p, &q) on p and q at two ints, the larger
// first or second, at the lower address or the higher, and equal; then
// order(nullptr, &q) and order(&p, nullptr)), then first and second each &p,
// &q or nullptr (order(&p, &p) included), p and q each pointing to x or to y
// (the same int for both included), with x and y each -1, 0, 1 or 2: unequal
// either way round, or equal.
#pragma once

#include "checks/boxes.hpp"
#include "child/replay.hpp"
#include "shared/check.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace check::pointertopointer {

// What order is given: the address of p, of q, or nullptr.
enum class Given : unsigned char { p, q, null };

using boxes::letter;
using boxes::State;
using boxes::To;

// A call: what order is given, and what p, q, x and y hold before it.
struct Case {
    Given first = Given::p;
    Given second = Given::q;
    State before;
    bool operator==(const Case &other) const
    {
        return first == other.first && second == other.second && before == other.before;
    }
};

// The calls of order(&p, &q) the exercise names.  x and y are the elements
// of an array, so that x's address, A, is below y's, B.  p starts at x in
// some calls and at y in others, so that the order of the addresses agrees
// with the order of the ints in some calls and not in others: an order that
// compares the addresses in place of the ints shows it by what it does.
inline constexpr std::array<State, 5> named{{
    {To::x, To::y, 2, 1}, // p's int the larger, at the lower address: trade
    {To::x, To::y, 1, 2}, // p's int the smaller, at the lower address: leave
    {To::y, To::x, 2, 1}, // p's int the smaller, at the higher address: leave
    {To::y, To::x, 1, 2}, // p's int the larger, at the higher address: trade
    {To::x, To::y, 2, 2}, // the ints equal: leave
}};

// The calls with a null argument the exercise names, on the first of the
// named states, in which p's int is the larger.
inline constexpr std::array<Case, 2> nulls{{
    {Given::null, Given::q, named.front()},
    {Given::p, Given::null, named.front()},
}};

// Whether the exercise names the call: one of the calls of order(&p, &q),
// or one of those with a null argument.
bool namedbyexercise(const Case &c);

// Adds to `all` the calls with `first` and `second` on x and y, with p and
// q each pointing to x or to y, but those the exercise names.
void addpointings(std::vector<Case> &all, Given first, Given second, int x, int y);

// Every other call: first and second each &p, &q or nullptr, p and q each
// pointing to x or to y, x and y each -1, 0, 1 or 2.
std::vector<Case> others();

const char *argument(Given given);

// The call as the checker names it: as the exercise writes it, and for any
// other, with what p, q, x and y hold before it.
std::string name(const Case &c, bool listed);

// The state as the drawing describes boxes (drawing.hpp), as exercise 1
// draws them; for a call the exercise does not name, with first and second,
// which hold the addresses of p, at P, and q, at Q.
std::string boxes(const Case &c, const State &state, bool listed);

// Makes p, q, x and y as `c` has them, calls order with what `c` gives it,
// and looks at what it left.  In arrays, so that x is below y, and p below q
// (an order that compares first with second, the addresses of p and q,
// never trades p and q when given &p and &q).
template <typename Order> State after(Order order, const Case &c)
{
    std::array<int, 2> ints{c.before.x, c.before.y};
    std::array<int *, 2> pointers{};
    // Where the call is replayed, each box is on a page of its own, x's
    // below y's and p's below q's.
    int &x = replay::box(ints[0], "x", "A");
    int &y = replay::box(ints[1], "y", "B");
    const auto pointer = [&x, &y](To to) { return to == To::x ? &x : &y; };
    pointers[0] = pointer(c.before.p);
    pointers[1] = pointer(c.before.q);
    int *&p = replay::box(pointers[0], "p", "P");
    int *&q = replay::box(pointers[1], "q", "Q");
    const auto address = [&p, &q](Given given) {
        return given == Given::p ? &p : given == Given::q ? &q : nullptr;
    };
    replay::watch();
    order(address(c.first), address(c.second));
    replay::stop();
    const auto where = [&x, &y](const int *held) {
        return held == &x ? To::x : held == &y ? To::y : held == nullptr ? To::null : To::other;
    };
    return {where(p), where(q), x, y};
}

// What one call of order(&p, &q) did.
enum class Moved : unsigned char {
    stayed,      // p and q as they were, and the ints
    traded,      // p and q traded addresses, the ints as they were
    intstraded,  // p and q as they were, and the ints traded values
    intschanged, // the ints changed otherwise
    same,        // p and q point to the same int
    elsewhere,   // p or q holds an address other than the ints' two
};

using Outcomes = std::array<Moved, 5>;

// What a call did, from `before` to `seen`, where p and q started at two
// ints.
Moved moved(const State &before, const State &seen);

int pvalue(const State &state);

int qvalue(const State &state);

// Whether p's int is the larger, so that the exercise has p and q trade.
bool trades(const State &state);

// A verdict, and the named call whose boxes show it.
struct Judged {
    Verdict verdict;
    std::size_t shown = 0;
};

// The verdict on a call that changed the ints, or left p and q holding
// something other than the ints' two addresses.
Verdict misplaced(Moved moved);

// Whether order traded p and q in each named call exactly where `rule` says,
// leaving out the call of equal ints where `unequal`.
template <typename Rule> bool fits(const Outcomes &outcomes, Rule rule, bool unequal)
{
    for (std::size_t i = 0; i < named.size(); ++i) {
        const State &state = named.at(i);
        const bool equal = state.x == state.y;
        if (!(unequal && equal) && (outcomes.at(i) == Moved::traded) != rule(state)) {
            return false;
        }
    }
    return true;
}

// The first named call of unequal ints in which order should trade p and q,
// as `trade` says, and did not do as it should; the number of calls if none.
std::size_t wrong(const Outcomes &outcomes, bool trade);

// The verdict on named calls that each either traded p and q or left them,
// some wrongly.
Judged compared(const Outcomes &outcomes);

// Why the named calls of order(&p, &q) did what `outcomes` says, where the
// solution does otherwise in one of them at least: the mistake behind it,
// where a judge knows it, or done where none does.
Judged judge(const Outcomes &outcomes);

// Why `call`, order(nullptr, &q) or order(&p, nullptr), left `seen` where
// the solution leaves p, q and the ints as they were.
Verdict untouched(const std::string &call, const State &before, const State &seen);

// What differs, in words, where no judge knows why: what p and q hold, or
// what x and y hold, after the call and as done would leave them.
std::string difference(const Case &c, const State &seen, const State &done);

// The hints for a call given a null argument, should it crash.
check::Hints nullcrash();

// The drawing of a call's boxes before it, after it, and as the solution
// leaves them.
std::string drawing(const Case &c, const State &seen, const State &done, bool listed);

// What the exercise's solution leaves of case `c`.
State solved(const Case &c);

// The verdict where order(&p, &q) does not compile.
template <typename Order> Verdict refused()
{
    // A parameter that refuses a temporary pointer is a reference to the caller's.
    if constexpr (std::is_invocable_v<Order, int *&, int *&> && !std::is_invocable_v<Order, int *, int *&> &&
                  !std::is_invocable_v<Order, int *&, int *>) {
        return check::notdone("order(&p, &q) does not compile: order takes p and q themselves, by "
                              "reference",
                              "the call passes the addresses of p and q, each an int **: take those, as the "
                              "exercise says, and go through them (lessons/3-copy-or-address.md, \"The "
                              "pointer's address\")",
                              "void order(int **first, int **second)");
    } else {
        return check::notdone("order(&p, &q), with p and q two int * variables, does not compile",
                              "order takes the addresses of the caller's two pointers, and nothing else "
                              "(lessons/3-copy-or-address.md, \"The pointer's address\")",
                              "void order(int **first, int **second)");
    }
}

// The learner's order, as the check compiled apart from it
// (2_pointertopointer.cpp) needs it: its call on a case.
using Attempt = State (*)(const Case &c);

// The check of `attempt`, compiled once (2_pointertopointer.cpp): the calls
// the exercise names, those with a null argument, then every other.
Verdict checked(Announce calling, Attempt attempt);

template <auto order> Verdict run(Announce calling)
{
    using Order = decltype(order);
    if constexpr (!std::is_invocable_v<Order, int **, int **>) {
        return refused<Order>();
    } else {
        return checked(calling, [](const Case &c) { return after(order, c); });
    }
}

} // namespace check::pointertopointer

namespace check {

template <auto order> Verdict pointertopointercheck(Announce calling)
{
    return pointertopointer::run<order>(calling);
}

} // namespace check
