// What the check of exercise 4 asks of keepmax's type: whether each of the
// exercise's calls compiles, and, where one does not, the verdict that says
// which parameter refuses which argument.  For 4_binding.hpp, which checks
// the calls themselves.
#pragma once

#include "shared/check.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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

// The verdict on a first parameter, First, that does not take best; Int is
// int.
template <typename First, typename Int> Verdict refusesbest(std::string saw)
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
    } else if constexpr (std::is_same_v<First, Int *&>) {
        return check::notdone(std::move(saw),
                              "an int *& binds only to a pointer of type exactly int * that can be stored "
                              "into, and best is a const int * (lessons/5-binding.md, \"What binds to an int "
                              "*&\")",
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
            "the candidate's parameter refers to a const int * variable of the caller's, and to nothing "
            "else: not to &x "
            "or nullptr, which are rvalues, nor to p, which is an int * (lessons/5-binding.md, \"Three more "
            "parameters\")",
            more);
    } else if constexpr (changeable<Second> && takes<Second, Int *&>) {
        return check::notdone(
            std::move(saw),
            "a non-const lvalue reference binds to no rvalue, and one through which an int * may be assigned "
            "cannot name a const int *: &x and nullptr are rvalues, and q is a const int *, not an int * "
            "(lessons/5-binding.md, \"What binds to an int *&\")",
            more);
    } else if constexpr (changeable<Second>) {
        return check::notdone(std::move(saw),
                              "a non-const lvalue reference binds to no rvalue: &x and nullptr are rvalues "
                              "(lessons/5-binding.md, \"What binds to an int *&\")",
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
        return refusesbest<First, Int>(std::move(saw));
    } else {
        return refusescandidates<Second, Int>(std::move(saw));
    }
}

} // namespace check::binding
