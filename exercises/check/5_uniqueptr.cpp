// The check of exercise 5: makeint(7) returns a std::unique_ptr<int> that owns
// a new int holding 7, and leaves nothing else allocated.
#include "check.hpp"
#include "heap.hpp"

#include <cstddef>
#include <memory>
#include <type_traits>

// The exercise, as the learner has it (the build names the file; the tests
// name other versions of it).
#include EXERCISE // NOLINT(bugprone-suspicious-include)

namespace {

// Int is int.  The calls below depend on it, so the compiler checks them only
// where the branch they are in is taken: only if the exercise's parameters
// accept them.
template <typename Int> check::Verdict checkmakeint()
{
    using Makeint = decltype(&makeint);
    if constexpr (std::is_invocable_r_v<std::unique_ptr<Int>, Makeint, Int>) {
        const std::size_t before = heap::live();
        check::Call call;
        call.name = "makeint(7)";
        call.foreigndelete =
            "a std::unique_ptr deletes the int it owns when it goes away, so it may own only "
            "an int made with new: std::make_unique<int>(value) makes one";
        check::calling(call);
        std::unique_ptr<Int> made = makeint(Int{7});
        const std::size_t after = heap::live();
        if (!made) {
            return check::notdone("makeint(7) returned an empty std::unique_ptr<int>",
                                  "make the int and hand it to the std::unique_ptr in one step: "
                                  "std::make_unique<int>(value)");
        }
        if (heap::freed(made.get())) {
            static_cast<void>(made.release());
            return check::notdone("makeint(7) returned a std::unique_ptr<int> to an int already deleted",
                                  "the std::unique_ptr deletes its int by itself when it goes away: delete "
                                  "nothing by hand, and give the int to no other owner");
        }
        if (heap::serial(made.get()) == 0) {
            // Not deleted here, as deleting it would be the very fault.
            static_cast<void>(made.release());
            return check::notdone("makeint(7) returned a std::unique_ptr<int> to an int not made with new",
                                  "a std::unique_ptr deletes its int, so it must own one made with new: "
                                  "std::make_unique<int>(value) makes it");
        }
        const Int value = *made;
        // Deleting the int tells whether it was made with new[] instead.
        call = check::Call();
        call.name = "the std::unique_ptr<int> from makeint(7), deleting its int,";
        check::calling(call);
        made.reset();
        if (value != 7) {
            return check::notdone("makeint(7) returned an int that does not hold 7",
                                  "make the int with the value: std::make_unique<int>(value)");
        }
        if (after > before + 1) {
            return check::notdone("besides the int it returned, makeint(7) left more blocks allocated",
                                  "make only the int that the std::unique_ptr owns: anything else leaks");
        }
        return check::done();
    } else if constexpr (std::is_invocable_r_v<Int *, Makeint, Int>) {
        return check::notdone("makeint(7) returns a raw int *",
                              "whoever gets a raw pointer must remember to delete its int, once: return a "
                              "std::unique_ptr<int>, which deletes it by itself");
    } else if constexpr (std::is_invocable_v<Makeint, Int *&, Int> ||
                         std::is_invocable_v<Makeint, std::unique_ptr<Int> &, Int>) {
        return check::notdone("makeint takes the caller's pointer, to reseat it",
                              "take only the value, and return the new int as a std::unique_ptr<int>: the "
                              "caller stores it wherever it likes");
    } else {
        return check::notdone("makeint(7) does not compile, or does not return a std::unique_ptr<int>",
                              "std::unique_ptr<int> makeint(int value)");
    }
}

} // namespace

check::Verdict check::uniqueptrcheck()
{
    return checkmakeint<int>();
}
