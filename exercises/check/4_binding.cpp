// The check of exercise 4: peek(p), peek(q), peek(&x) and peek(nullptr), with
// p an int * and q a const int *, all compile and return what the pointer
// points to, or 0.
#include "check.hpp"

#include <cstddef>
#include <type_traits>

// The exercise, as the learner has it (the build names the file; the tests
// name other versions of it).
#include EXERCISE // NOLINT(bugprone-suspicious-include)

namespace {

using Peek = decltype(&peek);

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

// Int is int.  The calls below depend on it, so the compiler checks them only
// where the branch they are in is taken: only if the exercise's parameter
// accepts them.
template <typename Int> check::Verdict checkpeek()
{
    if constexpr (!std::is_invocable_v<Peek, Int *&>) {
        if constexpr (std::is_invocable_v<Peek, const Int *&>) {
            return check::notdone("peek(p), with p an int *, does not compile: a const int *& does not bind "
                                  "to an int *",
                                  "through a const int *&, peek could store the address of a const int into "
                                  "p, an int *, and p would let that int be changed.  A function that only "
                                  "reads takes the pointer by value, const int *; or make the reference "
                                  "const too, const int *const &");
        } else {
            return check::notdone("peek(p), with p an int *, does not compile",
                                  "change only the parameter's type, so that peek(p) still compiles");
        }
    } else if constexpr (!std::is_invocable_v<Peek, Int *> || !std::is_invocable_v<Peek, std::nullptr_t>) {
        return check::notdone("peek(&x) and peek(nullptr) do not compile: an int *& binds only to a "
                              "non-const int * lvalue, such as a variable",
                              "&x and nullptr are no such lvalue.  A function that only reads takes the "
                              "pointer by value, const int *; a reference to a const pointer, "
                              "const int *const &, binds to them too");
    } else if constexpr (!std::is_invocable_v<Peek, const Int *&>) {
        if constexpr (std::is_reference_v<typename Parameter<Peek>::type>) {
            return check::notdone("peek(q), with q a const int *, does not compile",
                                  "int *const & refers to a pointer to an int that may be changed, and q's "
                                  "int may not be: make the int const too, const int *const &");
        } else {
            return check::notdone("peek(q), with q a const int *, does not compile",
                                  "an int * would let peek change q's int, which may not be changed: take a "
                                  "pointer to const, const int *");
        }
    } else {
        Int x = 5;
        Int *p = &x;
        const Int *q = &x;
        check::Call call;
        call.name = "peek(p), peek(q) or peek(&x)";
        check::calling(call);
        if (peek(p) != 5 || peek(q) != 5 || peek(&x) != 5) {
            return check::notdone("peek(p), peek(q) and peek(&x), with x holding 5, did not all return 5",
                                  "peek returns the int its argument points to");
        }
        call.name = "peek(nullptr)";
        call.crash = "a null pointer points to no int: peek returns 0 for it, without dereferencing it";
        check::calling(call);
        if (peek(static_cast<Int *>(nullptr)) != 0) {
            return check::notdone("peek(nullptr) did not return 0", "peek returns 0 for a null pointer");
        }
        return check::done();
    }
}

} // namespace

check::Verdict check::bindingcheck()
{
    return checkpeek<int>();
}
