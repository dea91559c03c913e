// The check of exercise 4: peek(p), peek(q), peek(&x) and peek(nullptr), with
// p an int * and q a const int *, all compile and return what the pointer
// points to, or 0.
#pragma once

#include "check.hpp"
#include "line.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace check::binding {

// The type of a function's one parameter; void if it has not just one.
template <typename Function> struct Parameter {
    using type = void;
};
template <typename Result, typename Type> struct Parameter<Result (*)(Type)> {
    using type = Type;
};
template <typename Result, typename Type> struct Parameter<Result (*)(Type) noexcept> {
    using type = Type;
};

// The saw line for the calls that do not compile, such as "peek(q) and
// peek(&x) do not compile".  It lasts as long as the check's process.
inline const char *failing(const std::array<bool, 4> &fails)
{
    constexpr std::array<std::string_view, 4> calls = {"peek(p)", "peek(q)", "peek(&x)", "peek(nullptr)"};
    static check::Line line;
    line = check::Line();
    const auto count = static_cast<std::size_t>(std::count(fails.begin(), fails.end(), true));
    std::size_t shown = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (fails.at(i)) {
            const std::string_view between = shown == 0 ? "" : shown + 1 == count ? " and " : ", ";
            line.add(between).add(calls.at(i));
            ++shown;
        }
    }
    line.add(count == 1 ? std::string_view(" does not compile") : std::string_view(" do not compile"));
    return line.text();
}

// Int is int.  The calls below depend on it, so the compiler checks them only
// where the branch they are in is taken: only if the exercise's parameter
// accepts them.
template <auto peek, typename Int> Verdict run(Announce calling)
{
    using Peek = decltype(peek);
    using Type = typename Parameter<Peek>::type;
    constexpr bool takesp = std::is_invocable_v<Peek, Int *&>;
    constexpr bool takesq = std::is_invocable_v<Peek, const Int *&>;
    constexpr bool takesx = std::is_invocable_v<Peek, Int *>;
    constexpr bool takesnull = std::is_invocable_v<Peek, std::nullptr_t>;
    [[maybe_unused]] const std::array<bool, 4> fails = {!takesp, !takesq, !takesx, !takesnull};
    if constexpr (!takesp) {
        if constexpr (takesq) {
            return check::notdone(
                "peek(p), with p an int *, does not compile: a const int *& does not bind "
                "to an int *",
                "through a reference to a const int *, peek could store the address of a "
                "const int into p, an int *, and p would let that int be changed (README: "
                "\"What an int *& accepts\")",
                "a function that only reads takes the pointer by value, const int *; or make "
                "the reference const too, const int *const &");
        } else {
            return check::notdone(failing(fails),
                                  "change only the parameter's type, so that peek(p) still compiles (README: "
                                  "\"What an int *& accepts\")",
                                  "int *& takes p, as the exercise had it: start from there, and find what "
                                  "keeps it from taking the others");
        }
    } else if constexpr (!takesq || !takesx || !takesnull) {
        if constexpr (std::is_lvalue_reference_v<Type> && !std::is_const_v<std::remove_reference_t<Type>>) {
            return check::notdone(
                failing(fails),
                "a reference to a pointer that may be changed binds only to a modifiable "
                "lvalue of exactly its type, such as p: &x and nullptr make "
                "temporary pointers, and q points to a const int (README: \"What an int *& "
                "accepts\")",
                "peek only reads the int: take the pointer by value, as a pointer to const, "
                "const int *; or a reference to a const pointer to const, "
                "const int *const &");
        } else if constexpr (!takesq && std::is_reference_v<Type>) {
            return check::notdone(
                failing(fails),
                "the reference refers to a pointer to an int that may be changed, and q's int "
                "may not be (README: \"What an int *& accepts\")",
                "make the int const too: const int *const &");
        } else if constexpr (!takesq) {
            return check::notdone(failing(fails),
                                  "a pointer to an int that may be changed would let peek change q's int, "
                                  "which may not be (README: \"What an int *& accepts\")",
                                  "take a pointer to const: const int *");
        } else {
            return check::notdone(failing(fails),
                                  "all four calls must compile: look at what each passes, and which of them "
                                  "the parameter's type refuses (README: \"What an int *& accepts\")",
                                  "a pointer to const int by value, const int *, takes all four");
        }
    } else {
        Int x = 5;
        Int *p = &x;
        const Int *q = &x;
        check::Call call;
        call.name = "peek(p), peek(q) or peek(&x)";
        calling(call);
        if (peek(p) != 5 || peek(q) != 5 || peek(&x) != 5) {
            return check::notdone("peek(p), peek(q) and peek(&x), with x holding 5, did not all return 5",
                                  "peek returns the int its argument points to, as the exercise had it",
                                  "return *ptr when ptr is not null");
        }
        call.name = "peek(nullptr)";
        call.crash.hint =
            "a null pointer points to no int: peek returns 0 for it, without going through it (README: "
            "\"Which signature?\")";
        call.crash.more = "look whether ptr is nullptr before *ptr, and return 0 if it is";
        calling(call);
        if (peek(static_cast<Int *>(nullptr)) != 0) {
            return check::notdone("peek(nullptr) did not return 0", "peek returns 0 for a null pointer",
                                  "ptr != nullptr ? *ptr : 0, as the exercise had it");
        }
        return check::done();
    }
}

} // namespace check::binding

namespace check {

template <auto peek> Verdict bindingcheck(Announce calling)
{
    return binding::run<peek, int>(calling);
}

} // namespace check
