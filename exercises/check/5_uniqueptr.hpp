// The check of exercise 5: makeint(7) returns a std::unique_ptr<int> that owns
// a new int holding 7, and leaves nothing else allocated.
#pragma once

#include "check.hpp"
#include "heap.hpp"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace check::uniqueptr {

// Int is int.  The calls below depend on it, so the compiler checks them only
// where the branch they are in is taken: only if the exercise's parameters
// accept them.
template <auto makeint, typename Int> Verdict run(Announce calling)
{
    using Makeint = decltype(makeint);
    if constexpr (std::is_invocable_r_v<std::unique_ptr<Int>, Makeint, Int>) {
        const std::size_t before = heap::live();
        check::Call call;
        call.name = "makeint(7)";
        call.foreigndelete.hint =
            "a std::unique_ptr deletes the int it owns when it goes away, so it may own only "
            "an int made with new (README: build/uniqueptr, under \"Who owns the ints\")";
        call.foreigndelete.more = "std::make_unique<int>(value) makes the int and its owner in one step";
        calling(call);
        std::unique_ptr<Int> made = makeint(Int{7});
        const std::size_t after = heap::live();
        if (!made) {
            return check::notdone("makeint(7) returned an empty std::unique_ptr<int>",
                                  "the std::unique_ptr<int> returned must own a new int (README: "
                                  "build/uniqueptr, under \"Who owns the ints\")",
                                  "make the int and hand it to the std::unique_ptr in one step: "
                                  "std::make_unique<int>(value)");
        }
        if (heap::freed(made.get())) {
            static_cast<void>(made.release());
            return check::notdone("makeint(7) returned a std::unique_ptr<int> to an int already deleted",
                                  "the std::unique_ptr deletes its int by itself when it goes away: delete "
                                  "nothing by hand, and give the int to no other owner (README: \"Who owns "
                                  "the ints\")",
                                  "take out the delete, and any other std::unique_ptr given the same int");
        }
        if (heap::serial(made.get()) == 0) {
            // Not deleted here, as deleting it would be the very fault.
            static_cast<void>(made.release());
            return check::notdone("makeint(7) returned a std::unique_ptr<int> to an int not made with new",
                                  "a std::unique_ptr deletes its int, so it must own one made with new "
                                  "(README: build/uniqueptr, under \"Who owns the ints\")",
                                  "std::make_unique<int>(value) makes the int with new, and its owner");
        }
        const Int value = *made;
        // Deleting the int tells whether it was made with new[] instead.
        call = check::Call();
        call.name = "the std::unique_ptr<int> from makeint(7), deleting its int,";
        calling(call);
        made.reset();
        if (value != 7) {
            return check::notdone("makeint(7) returned an int that does not hold 7",
                                  "the new int holds the value makeint is given",
                                  "make the int with the value: std::make_unique<int>(value)");
        }
        if (after > before + 1) {
            return check::notdone("besides the int it returned, makeint(7) left more blocks allocated",
                                  "make only the int that the std::unique_ptr owns: anything else leaks "
                                  "(README: \"Who owns the ints\")",
                                  "one std::make_unique<int>(value), and no new besides");
        }
        return check::done();
    } else if constexpr (std::is_invocable_r_v<Int *, Makeint, Int>) {
        return check::notdone(
            "makeint(7) returns a raw int *",
            "whoever gets a raw pointer must remember to delete its int, once: a "
            "std::unique_ptr<int> deletes it by itself (README: \"Which signature?\")",
            "std::unique_ptr<int> makeint(int value), returning std::make_unique<int>(value)");
    } else if constexpr (std::is_invocable_v<Makeint, Int *&, Int> ||
                         std::is_invocable_v<Makeint, std::unique_ptr<Int> &, Int>) {
        return check::notdone("makeint takes the caller's pointer, to reseat it",
                              "take only the value, and hand the new int back as the result: the caller "
                              "stores it wherever it likes (README: \"Which signature?\")",
                              "std::unique_ptr<int> makeint(int value)");
    } else if constexpr (std::is_invocable_r_v<std::shared_ptr<Int>, Makeint, Int>) {
        return check::notdone("makeint(7) returns a std::shared_ptr<int>, not a std::unique_ptr<int>",
                              "a std::shared_ptr shares its int among owners, and counts them; the int here "
                              "has one owner at a time, which is what std::unique_ptr says (README: \"Which "
                              "signature?\")",
                              "return a std::unique_ptr<int>, made by std::make_unique<int>(value); a "
                              "caller can still turn it into a std::shared_ptr if it needs one");
    } else if constexpr (std::is_invocable_v<Makeint, Int>) {
        return check::notdone("makeint(7) compiles, but does not return a std::unique_ptr<int>",
                              "makeint hands the new int back as its result, owned by a "
                              "std::unique_ptr<int> (README: \"Which signature?\")",
                              "std::unique_ptr<int> makeint(int value)");
    } else {
        return check::notdone("makeint(7) does not compile",
                              "makeint takes the value alone, and hands the new int back as its result "
                              "(README: \"Which signature?\")",
                              "std::unique_ptr<int> makeint(int value)");
    }
}

} // namespace check::uniqueptr

namespace check {

template <auto makeint> Verdict uniqueptrcheck(Announce calling)
{
    return uniqueptr::run<makeint, int>(calling);
}

} // namespace check
