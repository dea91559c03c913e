// The check of exercise 4: peek(p), peek(q), peek(&x) and peek(nullptr), with
// p an int * and q a const int *, all compile and return what the pointer
// points to, or 0.
#include "check.hpp"

#include <cstddef>
#include <type_traits>

// The exercise, a source file that this one includes, as the learner has it;
// the tests compile this check with other versions of it.
#ifndef EXERCISE
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): #include takes no constant
#define EXERCISE "../4_binding.cpp"
#endif
#include EXERCISE // NOLINT(bugprone-suspicious-include)

namespace {

using Peek = decltype(&peek);

// Int is int.  The calls below depend on it, so the compiler checks them only
// where the branch they are in is taken: only if the exercise's parameter
// accepts them.
template <typename Int> check::Verdict checkpeek()
{
    if constexpr (!std::is_invocable_v<Peek, Int *&>) {
        if constexpr (std::is_invocable_v<Peek, const Int *&>) {
            return check::notdone("peek(p), with p an int *, does not compile: a const int *& does not bind "
                                  "to an int *",
                                  "p would first have to become a const int *, a new value that is no "
                                  "object, and a reference to non-const binds only to an object.  Make "
                                  "the reference const too: const int *const &");
        } else {
            return check::notdone("peek(p), with p an int *, does not compile",
                                  "change only the parameter's type, so that peek(p) still compiles");
        }
    } else if constexpr (!std::is_invocable_v<Peek, Int *> || !std::is_invocable_v<Peek, std::nullptr_t>) {
        return check::notdone("peek(&x) and peek(nullptr) do not compile: an int *& binds only to an int * "
                              "object, such as a variable",
                              "a reference to non-const must name an object, one that peek could change; "
                              "&x and nullptr are values.  A reference to a const pointer, int *const &, "
                              "binds to values too");
    } else if constexpr (!std::is_invocable_v<Peek, const Int *&>) {
        return check::notdone("peek(q), with q a const int *, does not compile",
                              "int *const & refers to a pointer to an int that may be changed, and q's int "
                              "may not be: make the int const too, const int *const &");
    } else {
        Int x = 5;
        Int *p = &x;
        const Int *q = &x;
        if (peek(p) != 5) {
            return check::notdone("peek(p), with p pointing to a 5, did not return 5",
                                  "peek returns the int its argument points to");
        }
        if (peek(q) != 5) {
            return check::notdone("peek(q), with q pointing to a 5, did not return 5",
                                  "peek returns the int its argument points to");
        }
        if (peek(&x) != 5) {
            return check::notdone("peek(&x), with x holding 5, did not return 5",
                                  "peek returns the int its argument points to");
        }
        if (!check::survives(check::peeknull)) {
            return check::notdone("peek(nullptr) crashed",
                                  "a null pointer points to no int: peek returns 0 for it, without "
                                  "dereferencing it");
        }
        if (peek(static_cast<Int *>(nullptr)) != 0) {
            return check::notdone("peek(nullptr) did not return 0", "peek returns 0 for a null pointer");
        }
        return check::done();
    }
}

template <typename Int> void peeknull()
{
    if constexpr (std::is_invocable_v<Peek, Int *>) {
        peek(static_cast<Int *>(nullptr));
    }
}

} // namespace

check::Verdict check::bindingcheck()
{
    return checkpeek<int>();
}

void check::peeknull()
{
    ::peeknull<int>();
}
