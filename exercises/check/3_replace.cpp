// The check of exercise 3: after replace(p, 2), p points to a new int
// holding 2, the int it pointed to before has been freed, and nothing else
// is left allocated.
#include "check.hpp"
#include "heap.hpp"

#include <cstddef>
#include <type_traits>

// The exercise, a source file that this one includes, as the learner has it;
// the tests compile this check with other versions of it.
#ifndef EXERCISE
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): #include takes no constant
#define EXERCISE "../3_replace.cpp"
#endif
#include EXERCISE // NOLINT(bugprone-suspicious-include)

namespace {

using Replace = decltype(&replace);

// What replace(p, 2) did, seen from outside.
struct Seen {
    heap::Serial old = 0;   // the int p pointed to before
    heap::Serial now = 0;   // the int p points to after, 0 if freed
    int value = 0;          // what that int holds, if it is there
    bool oldkept = false;   // whether the old int is still allocated
    std::size_t before = 0; // blocks allocated before the call
    std::size_t after = 0;  // and after it
};

check::Verdict judge(const Seen &seen, bool takescopy)
{
    // Whatever replace does with a copy of p, p stays.  That is not always
    // to be seen from outside: freed, p's int may be made again, a new int
    // at the same address.
    if (takescopy) {
        return check::notdone("replace(p, 2) cannot move p: its parameter is a plain int *",
                              "replace got a copy of p: a plain int * parameter is a copy of the caller's "
                              "pointer.  Make it a reference to it, int *&");
    }
    if (seen.now == 0) {
        return check::notdone("after replace(p, 2), p points to an int that has been freed",
                              "replace freed the int p points to now: keep the new int, and free the one p "
                              "pointed to before");
    }
    if (seen.now == seen.old) {
        return check::notdone("after replace(p, 2), p still points to the int it pointed to before",
                              "make a new int holding value and point ptr to it, instead of keeping the old "
                              "one");
    }
    if (seen.value != 2) {
        return check::notdone("after replace(p, 2), p points to a new int, which does not hold 2",
                              "make the new int with the value: new int(value)");
    }
    if (seen.oldkept) {
        return check::notdone(
            "after replace(p, 2), p points to a new int holding 2, but the int it pointed "
            "to before is still allocated",
            "nothing points to the old int any more, so nothing can ever free it: delete it "
            "while ptr still holds its address");
    }
    if (seen.after != seen.before) {
        return check::notdone("after replace(p, 2), more blocks are allocated than before it",
                              "make one new int and free the old one, and leave nothing else allocated");
    }
    return check::done();
}

// Int is int.  The call below depends on it, so the compiler checks it only
// where the branch it is in is taken: only if the exercise's parameters
// accept it.
template <typename Int> check::Verdict checkreplace()
{
    if constexpr (!std::is_invocable_v<Replace, Int *&, Int>) {
        return check::notdone("replace(p, 2), with p an int *, does not compile",
                              "replace takes the caller's pointer and the new value: void replace(int *&ptr, "
                              "int value)");
    } else {
        Int *const first = new Int(1);
        Int *p = first;
        Seen seen;
        seen.old = heap::serial(first);
        seen.before = heap::live();
        replace(p, 2);
        seen.after = heap::live();
        seen.now = heap::serial(p);
        seen.value = seen.now != 0 ? *p : 0;
        seen.oldkept = heap::islive(seen.old);
        check::Verdict verdict = judge(seen, std::is_invocable_v<Replace, Int *, Int>);

        // Free what is left of the two ints, so that the next check starts afresh.
        if (seen.now != 0) {
            delete p;
        }
        if (seen.oldkept && seen.now != seen.old) {
            delete first;
        }
        return verdict;
    }
}

} // namespace

check::Verdict check::replacecheck()
{
    return checkreplace<int>();
}
