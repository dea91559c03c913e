// The check of exercise 4: keepmax(best, p), keepmax(best, q),
// keepmax(best, &x) and keepmax(best, nullptr), with best a const int *, p an
// int *, q a const int * and x an int, all compile; and each leaves best, the
// candidate and the ints as the exercise's solution does, on every
// arrangement the exercise allows: first the five calls the check has always
// made, then best null or pointing to x or to y, the candidate given each of
// the four ways, pointing to x or to y (best's own int included), or given as
// best itself, keepmax(best, best), with x and y 2 and 3, 3 and 2, then each
// -1, 0, 1 or 2.
#pragma once

#include "checks/4_binding/compiles.hpp"
#include "child/replay.hpp"
#include "shared/check.hpp"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace check::binding {

// Where a pointer points: to one of the check's ints, nowhere, or elsewhere.
enum class Where : unsigned char { x, y, small, null, elsewhere };

// Each place by its letter in a drawing, and by its name in words.
inline constexpr std::array<std::string_view, 5> letters = {"A", "B", "C", "null", "?"};
inline constexpr std::array<std::string_view, 5> names = {"x", "y", "small", "null", "another address"};

std::size_t index(Where where);

// How a call gives its candidate: as p, an int * variable; as q, a
// const int * variable; as the address of an int, &x; as nullptr; or as best
// itself, keepmax(best, best), a const int * variable as q is.
enum class Given : unsigned char { p, q, address, null, best };

// The check's ints: x, y and small, at A, B and C.
template <typename Int> struct Ints {
    Int &x;
    Int &y;
    Int &small;

    Int *at(Where where)
    {
        return where == Where::x ? &x : where == Where::y ? &y : where == Where::small ? &small : nullptr;
    }
    Where where(const Int *pointer)
    {
        for (const Where place : {Where::x, Where::y, Where::small, Where::null}) {
            if (pointer == at(place)) {
                return place;
            }
        }
        return Where::elsewhere;
    }
};

// A call the check makes: where best and the candidate point before it, how
// the candidate is given, and the ints' values.
struct Case {
    Where best = Where::x;
    Given given = Given::p;
    Where candidate = Where::y; // null where given is Given::null, best's where Given::best
    std::array<int, 3> ints = {2, 3, 1};
};

// What a call left: where best points, where the candidate's variable
// points (p or q; the candidate itself where there is none), and the ints.
struct State {
    Where best = Where::null;
    Where candidate = Where::null;
    std::array<int, 3> ints{};
    bool operator==(const State &other) const
    {
        return best == other.best && candidate == other.candidate && ints == other.ints;
    }
    bool operator!=(const State &other) const { return !(*this == other); }
};

// Makes best, the candidate and the ints as `given` has them, makes the call
// and looks at what it left.
template <typename Int, typename Keepmax> State after(Keepmax keepmax, const Case &given)
{
    // Each box on a page of its own, where the call is replayed.
    std::array<Int, 3> here{given.ints.at(0), given.ints.at(1), given.ints.at(2)};
    Ints<Int> ints{replay::box(here[0], "x", "A"), replay::box(here[1], "y", "B"),
                   replay::box(here[2], "small", "C")};
    const Int *besthere = ints.at(given.best);
    const Int *&best = replay::box(besthere, "best", "");
    Int *phere = ints.at(given.candidate);
    Int *&p = replay::box(phere, "p", "");
    const Int *qhere = p;
    const Int *&q = replay::box(qhere, "q", "");
    Where candidate = given.candidate;
    replay::watch();
    switch (given.given) {
    case Given::p:
        keepmax(best, p);
        candidate = ints.where(p);
        break;
    case Given::q:
        keepmax(best, q);
        candidate = ints.where(q);
        break;
    case Given::address: keepmax(best, ints.at(given.candidate)); break;
    case Given::null: keepmax(best, nullptr); break;
    case Given::best: keepmax(best, best); break;
    }
    replay::stop();
    return {ints.where(best), candidate, {ints.x, ints.y, ints.small}};
}

// The five calls the check has always made, first, each with what to say if
// best does not end where done leaves it.
struct Step {
    Case given;
    const char *call = nullptr;
    const char *with = nullptr; // what best and the candidate point to before the call
    const char *hint = nullptr;
    const char *more = nullptr;
};

inline constexpr std::array steps = {
    Step{{Where::x, Given::address, Where::y},
         "keepmax(best, &y)",
         "with best pointing to x, which holds 2, and y holding 3",
         "a candidate whose int is larger than best's moves the caller's best to it, as the body the "
         "exercise gave did: the exercise changes only the parameters' types",
         "keep the body as the exercise had it: best = candidate when *candidate > *best"},
    Step{{Where::y, Given::address, Where::small},
         "keepmax(best, &small)",
         "with best pointing to y, which holds 3, and small holding 1",
         "a candidate whose int is not larger than best's leaves best where it is, as the body the "
         "exercise gave did: the exercise changes only the parameters' types",
         "keep the body as the exercise had it: best = candidate only when *candidate > *best"},
    Step{{Where::null, Given::p, Where::x},
         "keepmax(best, p)",
         "with best null and p pointing to x, which holds 2",
         "a null best points to no int yet: any candidate that is not null is the largest so far, as the "
         "body the exercise gave said",
         "keep the body as the exercise had it: best == nullptr || *candidate > *best"},
    Step{{Where::x, Given::q, Where::y},
         "keepmax(best, q)",
         "with best pointing to x, which holds 2, and q to y, which holds 3",
         "a candidate whose int is larger than best's moves the caller's best to it, as the body the "
         "exercise gave did: the exercise changes only the parameters' types",
         "keep the body as the exercise had it: best = candidate when *candidate > *best"},
    Step{{Where::y, Given::null, Where::null},
         "keepmax(best, nullptr)",
         "with best pointing to y, which holds 3",
         "a null candidate points to no int: it leaves best where it is, as the body the exercise gave did",
         "keep the body as the exercise had it: nothing changes unless candidate != nullptr"},
};

// Every other arrangement: best null, at x or at y; the candidate given each
// way, at x or at y, or best itself; x and y 2 and 3, 3 and 2, then each -1,
// 0, 1 or 2.
std::vector<Case> scope();

// The call as the checker names it, with what best, the candidate and the
// ints hold before it.
std::string named(const Case &given);

// The boxes (drawing.hpp) of best, of the candidate's variable if the call
// has one, and of the ints shown, with what `state` has them hold.
std::string boxes(const Case &given, const State &state, const std::array<bool, 3> &shown);

// The ints a drawing shows: those that best or the candidate point to,
// before, after or as done would leave them.
std::array<bool, 3> shown(std::initializer_list<Where> places);

State start(const Case &given);

// The drawing of the call's boxes before it, for a call that does not
// return.
std::string calldrawing(const Case &given);

// The drawing of a call before it, after it, and as done would leave it.
std::string drawing(const Case &given, const State &seen, const State &done);

// Where best is, in words: "points to x", "still points to x", "is null".
std::string bestis(Where before, Where after);

// What a step's call left: "after keepmax(best, &y), with best pointing to
// x, ..., best still points to x".
std::string said(const Step &step, Where after);

// The verdict on where best ended after each step (`after`, in the order of
// `steps`) where done leaves it at `done`; byvalue when keepmax takes a copy
// of best.  Done where no step's judge knows the difference.
Verdict judge(const std::array<State, steps.size()> &after, const std::array<State, steps.size()> &done,
              bool byvalue);

// The judge of any other call: a candidate whose int equals best's, and is
// another int, that moved best.  Done where it is not that.
Verdict judgeequal(const Case &given, const State &seen, const State &done);

// What differs, in words, where no judge knows why: each of best, the
// candidate's variable and the ints that the call left otherwise than done
// would.
std::string difference(const Case &given, const State &seen, const State &done);

// The crash hints of a call: where best is null, for the body that reads
// best's int regardless; where the candidate is null, for the one that reads
// the candidate's.  Where both are, either could have crashed: none.
void crashhints(Call &call, const Case &given);

// What the exercise's solution leaves of case `given`.
State solved(const Case &given);

// The learner's keepmax, as the check compiled apart from it (4_binding.cpp)
// needs it: its call on a case, and whether its first parameter is a copy.
struct Attempt {
    State (*after)(const Case &given) = nullptr;
    bool bestcopy = false; // best is taken by value: no call can move the caller's
};

// The check of `attempt`, compiled once (4_binding.cpp): the five steps the
// exercise names, then every other call of scope().
Verdict checked(Announce calling, const Attempt &attempt);

// The learner's keepmax, and Int, which is int.  The call of keepmax below
// depends on them, so the compiler checks it only where the branch it is in
// is taken: only if the exercise's parameters accept every call the check
// makes.
template <auto keepmax, typename Int> Verdict run(Announce calling)
{
    using Keepmax = decltype(keepmax);
    if constexpr (!allcompile<Keepmax, Int>) {
        return refused<Keepmax, Int>();
    } else {
        Attempt attempt;
        attempt.after = [](const Case &given) { return after<Int>(keepmax, given); };
        attempt.bestcopy = !std::is_reference_v<typename Parameters<Keepmax>::first>;
        return checked(calling, attempt);
    }
}

} // namespace check::binding

namespace check {

template <auto keepmax> Verdict bindingcheck(Announce calling)
{
    return binding::run<keepmax, int>(calling);
}

} // namespace check
