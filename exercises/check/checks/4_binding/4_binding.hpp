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

// A parameter's type where a function has not just two: no argument
// converts to it.
struct None {};

// The types of a function's two parameters.
template <typename Function> struct Parameters {
    using first = None;
    using second = None;
};
template <typename Result, typename First, typename Second> struct Parameters<Result (*)(First, Second)> {
    using first = First;
    using second = Second;
};
template <typename Result, typename First, typename Second>
struct Parameters<Result (*)(First, Second) noexcept> {
    using first = First;
    using second = Second;
};

// An expression of type Argument as the calls write it: an lvalue, such as
// p, where Argument is an lvalue reference, else a value made on the spot,
// such as &x.  (std::declval<int *>() would be an xvalue, which a compiler
// may bind otherwise than the value &x is.)
template <typename Argument> Argument argument();

// Whether a parameter of type Parameter takes an argument of type Argument.
template <typename Parameter, typename Argument, typename = void> struct Takes : std::false_type {
};
template <typename Parameter, typename Argument>
struct Takes<Parameter, Argument,
             std::void_t<decltype(std::declval<void (&)(Parameter)>()(argument<Argument>()))>>
    : std::true_type {
};
template <typename Parameter, typename Argument>
inline constexpr bool takes = Takes<Parameter, Argument>::value;

// Whether keepmax(best, candidate) compiles, with best a const int * and the
// candidate an expression of type Candidate: each of the exercise's calls,
// asked as written.
template <typename Keepmax, typename Int, typename Candidate, typename = void>
struct Compiles : std::false_type {
};
template <typename Keepmax, typename Int, typename Candidate>
struct Compiles<
    Keepmax, Int, Candidate,
    std::void_t<decltype(std::declval<Keepmax>()(argument<const Int *&>(), argument<Candidate>()))>>
    : std::true_type {
};
template <typename Keepmax, typename Int, typename Candidate>
inline constexpr bool compiles = Compiles<Keepmax, Int, Candidate>::value;

// Whether all four of the exercise's calls compile: keepmax(best, p),
// keepmax(best, q), keepmax(best, &x) and keepmax(best, nullptr).
template <typename Keepmax, typename Int>
inline constexpr bool allcompile = compiles<Keepmax, Int, Int *&> &&compiles<Keepmax, Int, const Int *&>
    &&compiles<Keepmax, Int, Int *> &&compiles<Keepmax, Int, std::nullptr_t>;

// A reference through which the pointer it names may be changed.
template <typename Parameter>
inline constexpr bool changeable =
    std::is_lvalue_reference_v<Parameter> && !std::is_const_v<std::remove_reference_t<Parameter>>;

// The four calls of the exercise, each by its candidate: p, q, &x, nullptr.
inline constexpr std::array<std::string_view, 4> calls = {"keepmax(best, p)", "keepmax(best, q)",
                                                          "keepmax(best, &x)", "keepmax(best, nullptr)"};
inline constexpr std::array<std::string_view, 4> candidates = {"p", "q", "&x", "nullptr"};

// How many are chosen.
std::size_t count(const std::array<bool, 4> &chosen);

// The names chosen: "a", "a and b", "a, b and c", with `last` before the
// last one.
std::string list(const std::array<std::string_view, 4> &all, const std::array<bool, 4> &chosen,
                 std::string_view last);

// The saw line for the calls that do not compile, such as "keepmax(best, q)
// does not compile"; when the first parameter refuses best, and so every
// call, it says so, and which candidates the second refuses as well.
std::string failing(const std::array<bool, 4> &fails, bool bestrefused,
                    const std::array<bool, 4> &candidatesrefused);

// The verdict on a first parameter, First, that does not take best.
template <typename First> Verdict refusesbest(std::string saw)
{
    if constexpr (std::is_same_v<First, None>) {
        return check::notdone(std::move(saw),
                              "keepmax takes two parameters, the caller's best and a candidate: change their "
                              "types, and nothing else (lessons/5-binding.md, \"What binds to an int *&\")",
                              "void keepmax(const int *&best, const int *candidate)");
    } else if constexpr (std::is_pointer_v<First>) {
        return check::notdone(std::move(saw),
                              "the calls pass best itself, not its address, &best, as a pointer to a pointer "
                              "would need; a reference reaches the caller's pointer with the calls as they "
                              "are written (lessons/3-copy-or-address.md, \"The pointer's address\")",
                              "take best as a reference to the caller's pointer, const int *&best, and use "
                              "best, not *best, in the body, as the exercise had it");
    } else if constexpr (changeable<First>) {
        return check::notdone(
            std::move(saw),
            "a non-const lvalue reference binds only to an lvalue of exactly its own type, and best is a "
            "const int * (lessons/5-binding.md, \"What binds to an int *&\")",
            "make the first parameter a reference to a const int *: const int *&best");
    } else {
        return check::notdone(std::move(saw),
                              "the first parameter must take best, a const int *, and reach the caller's own "
                              "pointer, to move it (lessons/5-binding.md, \"What binds to an int *&\")",
                              "const int *&best");
    }
}

// The verdict on a second parameter, Second, that does not take every
// candidate.
template <typename Second, typename Int> Verdict refusescandidates(std::string saw)
{
    const char *const more = "keepmax never moves the candidate, so it needs no reference to the caller's "
                             "pointer: take a copy, const int *candidate";
    if constexpr (changeable<Second> && takes<Second, const Int *&>) {
        return check::notdone(
            std::move(saw),
            "a non-const lvalue reference binds only to an lvalue of exactly its own type: &x and nullptr "
            "are rvalues, and p is an int *, not a const int * (lessons/5-binding.md, \"What binds to an int "
            "*&\")",
            more);
    } else if constexpr (changeable<Second> && takes<Second, Int *&>) {
        return check::notdone(
            std::move(saw),
            "a non-const lvalue reference binds only to an lvalue of exactly its own type: &x and nullptr "
            "are rvalues, and q is a const int *, not an int * (lessons/5-binding.md, \"What binds to an int "
            "*&\")",
            more);
    } else if constexpr (changeable<Second>) {
        return check::notdone(std::move(saw),
                              "a non-const lvalue reference binds only to an lvalue of exactly its own type: "
                              "&x and nullptr are rvalues (lessons/5-binding.md, \"What binds to an int "
                              "*&\")",
                              more);
    } else if constexpr (std::is_rvalue_reference_v<Second> && takes<Second, Int *> &&
                         takes<Second, std::nullptr_t> && !takes<Second, Int *&> &&
                         !takes<Second, const Int *&>) {
        return check::notdone(std::move(saw),
                              "a reference written with &&, an rvalue reference, binds to rvalues, such as "
                              "&x and nullptr, never to an lvalue of its own type, nor (as g++ and clang++ "
                              "read the rule) to one whose type differs from it only in const, such as p "
                              "(lessons/5-binding.md, \"What binds to an int *&\")",
                              "keepmax only reads the candidate, and copies the address it holds: take a "
                              "copy, const int *candidate");
    } else if constexpr (!takes<Second, const Int *&> && takes<Second, Int *> &&
                         takes<Second, std::nullptr_t>) {
        return check::notdone(
            std::move(saw),
            "q is a pointer to const int, and converts to no pointer through which its int could be changed, "
            "as it could through the second parameter (lessons/5-binding.md, \"Where const stands\")",
            "make the candidate's int const: const int *candidate");
    } else {
        return check::notdone(
            std::move(saw),
            "the second parameter must take each candidate: an int *, a const int *, the address of an int, "
            "and nullptr (lessons/5-binding.md, \"Three more parameters\")",
            "const int *candidate");
    }
}

// The verdict on a keepmax whose calls do not all compile: Keepmax is its
// type, Int is int.
template <typename Keepmax, typename Int> Verdict refused()
{
    using First = typename Parameters<Keepmax>::first;
    using Second = typename Parameters<Keepmax>::second;
    const std::array<bool, 4> fails = {!compiles<Keepmax, Int, Int *&>, !compiles<Keepmax, Int, const Int *&>,
                                       !compiles<Keepmax, Int, Int *>,
                                       !compiles<Keepmax, Int, std::nullptr_t>};
    const std::array<bool, 4> candidatesrefused = {!takes<Second, Int *&>, !takes<Second, const Int *&>,
                                                   !takes<Second, Int *>, !takes<Second, std::nullptr_t>};
    constexpr bool bestrefused = !takes<First, const Int *&>;
    std::string saw = failing(fails, bestrefused, candidatesrefused);
    if constexpr (bestrefused) {
        return refusesbest<First>(std::move(saw));
    } else {
        return refusescandidates<Second, Int>(std::move(saw));
    }
}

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
    Int x = 2;
    Int y = 3;
    Int small = 1;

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
    Ints<Int> ints{given.ints.at(0), given.ints.at(1), given.ints.at(2)};
    const Int *best = ints.at(given.best);
    Int *p = ints.at(given.candidate);
    const Int *q = p;
    Where candidate = given.candidate;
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
