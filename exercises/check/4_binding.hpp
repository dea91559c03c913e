// The check of exercise 4: keepmax(best, p), keepmax(best, q),
// keepmax(best, &x) and keepmax(best, nullptr), with best a const int *, p an
// int *, q a const int * and x an int, all compile; and keepmax moves the
// caller's best to a candidate that is not null when best is null or the
// candidate's int is larger, and leaves it where it is otherwise.
#pragma once

#include "check.hpp"
#include "line.hpp"

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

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

// Whether a parameter of type Parameter takes an argument of type Argument:
// an lvalue where Argument is an lvalue reference, else a value made on the
// spot.
template <typename Parameter, typename Argument>
inline constexpr bool takes = std::is_invocable_v<void (*)(Parameter), Argument>;

// A reference through which the pointer it names may be changed.
template <typename Parameter>
inline constexpr bool changeable =
    std::is_lvalue_reference_v<Parameter> && !std::is_const_v<std::remove_reference_t<Parameter>>;

// The four calls of the exercise, each by its candidate: p, q, &x, nullptr.
inline constexpr std::array<std::string_view, 4> calls = {"keepmax(best, p)", "keepmax(best, q)",
                                                          "keepmax(best, &x)", "keepmax(best, nullptr)"};
inline constexpr std::array<std::string_view, 4> candidates = {"p", "q", "&x", "nullptr"};

// How many are chosen.
inline std::size_t count(const std::array<bool, 4> &chosen)
{
    std::size_t counted = 0;
    for (const bool one : chosen) {
        if (one) {
            ++counted;
        }
    }
    return counted;
}

// Adds the names chosen to `line`: "a", "a and b", "a, b and c", with `last`
// before the last one.
inline void list(check::Line &line, const std::array<std::string_view, 4> &names,
                 const std::array<bool, 4> &chosen, std::string_view last)
{
    const std::size_t chosencount = count(chosen);
    std::size_t shown = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (chosen.at(i)) {
            const std::string_view between = shown == 0 ? "" : shown + 1 == chosencount ? last : ", ";
            line.add(between).add(names.at(i));
            ++shown;
        }
    }
}

// The saw line for the calls that do not compile, such as "keepmax(best, q)
// does not compile"; when the first parameter refuses best, and so every
// call, it says so, and which candidates the second refuses as well.  It
// lasts as long as the check's process.
inline const char *failing(const std::array<bool, 4> &fails, bool bestrefused,
                           const std::array<bool, 4> &candidatesrefused)
{
    static check::Line line;
    line = check::Line();
    list(line, calls, fails, " and ");
    line.add(count(fails) == 1 ? std::string_view(" does not compile") : std::string_view(" do not compile"));
    if (bestrefused) {
        line.add(": the first parameter does not take best, a const int *");
        if (candidatesrefused != std::array<bool, 4>{}) {
            line.add(", nor the second ");
            list(line, candidates, candidatesrefused, " or ");
        }
    }
    return line.text();
}

// The verdict on a first parameter, First, that does not take best.
template <typename First> Verdict refusesbest(const char *saw)
{
    if constexpr (std::is_same_v<First, None>) {
        return check::notdone(saw,
                              "keepmax takes two parameters, the caller's best and a candidate: change their "
                              "types, and nothing else (lessons/5-binding.md, \"What an int *& accepts\")",
                              "void keepmax(const int *&best, const int *candidate)");
    } else if constexpr (std::is_pointer_v<First>) {
        return check::notdone(saw,
                              "the calls pass best itself, not its address, &best, as a pointer to a pointer "
                              "would need; a reference reaches the caller's pointer with the calls as they "
                              "are written (lessons/1-memory.md, \"What happens in memory\")",
                              "take best as a reference to the caller's pointer, const int *&best, and use "
                              "best, not *best, in the body, as the exercise had it");
    } else if constexpr (changeable<First>) {
        return check::notdone(
            saw,
            "a reference to a pointer that may be changed binds only to a modifiable lvalue of exactly its "
            "own type, and best is a const int * (lessons/5-binding.md, \"What an int *& accepts\")",
            "make the first parameter a reference to a const int *: const int *&best");
    } else {
        return check::notdone(saw,
                              "the first parameter must take best, a const int *, and reach the caller's own "
                              "pointer, to move it (lessons/5-binding.md, \"What an int *& accepts\")",
                              "const int *&best");
    }
}

// The verdict on a second parameter, Second, that does not take every
// candidate.
template <typename Second, typename Int> Verdict refusescandidates(const char *saw)
{
    const char *const more = "keepmax never moves the candidate, so it needs no reference to the caller's "
                             "pointer: take a copy, const int *candidate";
    if constexpr (changeable<Second> && takes<Second, const Int *&>) {
        return check::notdone(
            saw,
            "a reference to a pointer that may be changed binds only to a modifiable lvalue of exactly its "
            "own type: &x and nullptr are values, no objects, and p is an int *, not a const int * "
            "(lessons/5-binding.md, \"What an int *& accepts\")",
            more);
    } else if constexpr (changeable<Second> && takes<Second, Int *&>) {
        return check::notdone(
            saw,
            "a reference to a pointer that may be changed binds only to a modifiable lvalue of exactly its "
            "own type: &x and nullptr are values, no objects, and q is a const int *, not an int * "
            "(lessons/5-binding.md, \"What an int *& accepts\")",
            more);
    } else if constexpr (changeable<Second>) {
        return check::notdone(saw,
                              "a reference to a pointer that may be changed binds only to a modifiable "
                              "lvalue of exactly its own type: &x and nullptr are values, no objects "
                              "(lessons/5-binding.md, \"What an int *& accepts\")",
                              more);
    } else if constexpr (!takes<Second, const Int *&> && takes<Second, Int *> &&
                         takes<Second, std::nullptr_t>) {
        return check::notdone(
            saw,
            "q is a pointer to const int, and converts to no pointer through which its int could be changed, "
            "as it could through the second parameter (lessons/5-binding.md, \"What an int *& accepts\")",
            "make the candidate's int const: const int *candidate");
    } else {
        return check::notdone(
            saw,
            "the second parameter must take each candidate: an int *, a const int *, the address of an int, "
            "and nullptr (lessons/5-binding.md, \"What an int *& accepts\")",
            "const int *candidate");
    }
}

// The verdict on a keepmax whose calls do not all compile: Keepmax is its
// type, Int is int.
template <typename Keepmax, typename Int> Verdict refused()
{
    using First = typename Parameters<Keepmax>::first;
    using Second = typename Parameters<Keepmax>::second;
    const std::array<bool, 4> fails = {!std::is_invocable_v<Keepmax, const Int *&, Int *&>,
                                       !std::is_invocable_v<Keepmax, const Int *&, const Int *&>,
                                       !std::is_invocable_v<Keepmax, const Int *&, Int *>,
                                       !std::is_invocable_v<Keepmax, const Int *&, std::nullptr_t>};
    const std::array<bool, 4> candidatesrefused = {!takes<Second, Int *&>, !takes<Second, const Int *&>,
                                                   !takes<Second, Int *>, !takes<Second, std::nullptr_t>};
    constexpr bool bestrefused = !takes<First, const Int *&>;
    const char *const saw = failing(fails, bestrefused, candidatesrefused);
    if constexpr (bestrefused) {
        return refusesbest<First>(saw);
    } else {
        return refusescandidates<Second, Int>(saw);
    }
}

// Where a pointer points: to one of the check's ints, nowhere, or elsewhere.
enum class Where : unsigned char { x, y, small, null, elsewhere };

// Each place by its letter in a drawing, and by its name in words.
inline constexpr std::array<std::string_view, 5> letters = {"A", "B", "C", "null", "?"};
inline constexpr std::array<std::string_view, 5> names = {"x", "y", "small", "null", "another address"};

inline std::size_t index(Where where)
{
    return static_cast<std::size_t>(where);
}

// The check's ints: x, y and small, at A, B and C.
template <typename Int> struct Ints {
    Int x = 2;
    Int y = 3;
    Int small = 1;

    const Int *at(Where where) const
    {
        return where == Where::x ? &x : where == Where::y ? &y : where == Where::small ? &small : nullptr;
    }
    Where where(const Int *pointer) const
    {
        for (const Where place : {Where::x, Where::y, Where::small, Where::null}) {
            if (pointer == at(place)) {
                return place;
            }
        }
        return Where::elsewhere;
    }
};

// A call the check makes: best and the candidate before it, where done
// leaves best, and what to say if best does not end there.
struct Step {
    const char *call;
    const char *given; // what best and the candidate point to before the call
    Where before;
    Where candidate;
    Where done;
    const char *hint;
    const char *more;
};

inline constexpr std::array steps = {
    Step{"keepmax(best, &y)", "with best pointing to x, which holds 2, and y holding 3", Where::x, Where::y,
         Where::y,
         "a candidate whose int is larger than best's moves the caller's best to it, as the body the "
         "exercise gave did: the exercise changes only the parameters' types",
         "keep the body as the exercise had it: best = candidate when *candidate > *best"},
    Step{"keepmax(best, &small)", "with best pointing to y, which holds 3, and small holding 1", Where::y,
         Where::small, Where::y,
         "a candidate whose int is not larger than best's leaves best where it is, as the body the "
         "exercise gave did: the exercise changes only the parameters' types",
         "keep the body as the exercise had it: best = candidate only when *candidate > *best"},
    Step{"keepmax(best, p)", "with best null and p pointing to x, which holds 2", Where::null, Where::x,
         Where::x,
         "a null best points to no int yet: any candidate that is not null is the largest so far, as the "
         "body the exercise gave said",
         "keep the body as the exercise had it: best == nullptr || *candidate > *best"},
    Step{"keepmax(best, q)", "with best pointing to x, which holds 2, and q to y, which holds 3", Where::x,
         Where::y, Where::y,
         "a candidate whose int is larger than best's moves the caller's best to it, as the body the "
         "exercise gave did: the exercise changes only the parameters' types",
         "keep the body as the exercise had it: best = candidate when *candidate > *best"},
    Step{"keepmax(best, nullptr)", "with best pointing to y, which holds 3", Where::y, Where::null, Where::y,
         "a null candidate points to no int: it leaves best where it is, as the body the exercise gave did",
         "keep the body as the exercise had it: nothing changes unless candidate != nullptr"},
};

// The ints a drawing shows, x, y and small, each shown or not: those a
// step's call starts with, and the one best points to after it.
using Shown = std::array<bool, 3>;

inline Shown shown(const Step &step, Where after)
{
    Shown ints{};
    for (const Where place : {step.before, step.candidate, after}) {
        if (index(place) < ints.size()) {
            ints.at(index(place)) = true;
        }
    }
    return ints;
}

// Adds to `line` the box of best, holding `best`, and those of the ints
// shown, with their values as `ints` has them.
template <typename Int> void boxes(check::Line &line, Where best, const Shown &show, const Ints<Int> &ints)
{
    line.add("best:").add(letters.at(index(best)));
    for (const Where place : {Where::x, Where::y, Where::small}) {
        if (show.at(index(place))) {
            line.add(" ").add(names.at(index(place))).add("@").add(letters.at(index(place))).add(":");
            line.add(*ints.at(place));
        }
    }
}

// The drawing (drawing.hpp) of the boxes before a step's call, for a call
// that does not return.  It lasts until the next.
template <typename Int> const char *calldrawing(const Step &step, const Ints<Int> &ints)
{
    static check::Line line;
    line = check::Line();
    line.add("boxes|");
    boxes(line, step.before, shown(step, step.before), ints);
    return line.text();
}

// The drawing of a step's call before it, the ints as they were then,
// `before`; after it, best holding `after` and the ints as `ints` has them;
// and done.  It lasts as long as the check's process.
template <typename Int>
const char *drawing(const Ints<Int> &before, const Step &step, Where after, const Ints<Int> &ints)
{
    static check::Line line;
    line = check::Line();
    const Shown show = shown(step, after);
    line.add("boxes|");
    boxes(line, step.before, show, before);
    line.add("|");
    boxes(line, after, show, ints);
    line.add("|");
    boxes(line, step.done, show, before);
    return line.text();
}

// What a step's call left: "after keepmax(best, &y), with best pointing to
// x, ..., best still points to x", added to `line`.
inline void said(check::Line &line, const Step &step, Where after)
{
    line.add("after ").add(step.call).add(", ").add(step.given).add(", best ");
    if (after == Where::null) {
        line.add(after == step.before ? "is still null" : "is null");
    } else {
        line.add(after == step.before ? "still points to " : "points to ").add(names.at(index(after)));
    }
}

// The verdict on where best ended after each step (`after`, in the order of
// `steps`), with the ints as `ints` left them; byvalue when keepmax takes a
// copy of best.
template <typename Int>
Verdict judge(const std::array<Where, steps.size()> &after, bool byvalue, const Ints<Int> &ints)
{
    static check::Line saw;
    saw = check::Line();
    const Ints<Int> before;
    std::size_t wrong = 0;
    while (wrong < steps.size() && after.at(wrong) == steps.at(wrong).done) {
        ++wrong;
    }
    if (wrong == steps.size()) {
        return check::done();
    }
    const Step &step = steps.at(wrong);
    said(saw, step, after.at(wrong));
    Verdict verdict = check::notdone(saw.text(), step.hint, step.more);
    if (wrong == 0 && byvalue && after.at(0) == Where::x) {
        verdict.hint = "best's parameter is a copy of the caller's pointer: a parameter taken by value is a "
                       "box of its own, and moving it leaves the caller's best where it was "
                       "(lessons/3-copy-or-address.md, \"A copy\")";
        verdict.more = "take best by reference to the caller's pointer: const int *&best";
    } else if (wrong == 0 && after.at(0) == Where::x && after.at(1) == Where::small) {
        saw.add("; ");
        said(saw, steps.at(1), after.at(1));
        verdict.hint = "best went to the smaller int and stayed off the larger one: keepmax keeps the "
                       "larger, as the body the exercise gave did, and the exercise changes only the "
                       "parameters' types";
        verdict.more = "compare as the exercise had it: *candidate > *best";
    }
    verdict.drawing = drawing(before, step, after.at(wrong), ints);
    return verdict;
}

// The learner's keepmax, and Int, which is int.  The calls below depend on
// them, so the compiler checks them only where the branch they are in is
// taken: only if the exercise's parameters accept them.
template <auto keepmax, typename Int> Verdict run(Announce calling)
{
    using Keepmax = decltype(keepmax);
    if constexpr (!std::is_invocable_v<Keepmax, const Int *&, Int *&> ||
                  !std::is_invocable_v<Keepmax, const Int *&, const Int *&> ||
                  !std::is_invocable_v<Keepmax, const Int *&, Int *> ||
                  !std::is_invocable_v<Keepmax, const Int *&, std::nullptr_t>) {
        return refused<Keepmax, Int>();
    } else {
        Ints<Int> ints;
        std::array<Where, steps.size()> after{};
        const Int *best = nullptr;
        check::Call call;
        // Each step starts best where the step says, whatever the last left.
        const auto start = [&](std::size_t i) {
            const Step &step = steps.at(i);
            best = ints.at(step.before);
            call.name = step.call;
            call.drawing = calldrawing(step, ints);
            calling(call);
        };
        start(0);
        keepmax(best, &ints.y);
        after.at(0) = ints.where(best);
        start(1);
        keepmax(best, &ints.small);
        after.at(1) = ints.where(best);
        Int *p = &ints.x;
        call.crash.hint = "best is null here, pointing to no int: there is no int of best's to compare with, "
                          "and going through a null pointer crashes (lessons/3-copy-or-address.md, \"A copy, "
                          "or the pointer's address\")";
        call.crash.more = "look whether best is null before *best, as the exercise's body did";
        start(2);
        keepmax(best, p);
        after.at(2) = ints.where(best);
        const Int *q = &ints.y;
        call.crash = {};
        start(3);
        keepmax(best, q);
        after.at(3) = ints.where(best);
        call.crash.hint =
            "the candidate is null here, the address of no int: going through it crashes, and a null "
            "candidate changes nothing (lessons/3-copy-or-address.md, \"A copy, or the pointer's address\")";
        call.crash.more = "look whether candidate is null before *candidate, as the exercise's body did";
        start(4);
        keepmax(best, nullptr);
        after.at(4) = ints.where(best);
        return judge(after, !std::is_reference_v<typename Parameters<Keepmax>::first>, ints);
    }
}

} // namespace check::binding

namespace check {

template <auto keepmax> Verdict bindingcheck(Announce calling)
{
    return binding::run<keepmax, int>(calling);
}

} // namespace check
