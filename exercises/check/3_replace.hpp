// The check of exercise 3: after replace(p, 2), p points to a new int
// holding 2, the int it pointed to before has been freed, and nothing else
// is left allocated.
#pragma once

#include "check.hpp"
#include "heap.hpp"
#include "line.hpp"

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace check::replace {

// What replace(p, 2) did, seen from outside.
struct Seen {
    heap::Serial old = 0;   // the int p pointed to before
    heap::Serial now = 0;   // the int p points to after, 0 if none made by new
    bool null = false;      // whether p is null after
    bool freed = false;     // whether p points to a block freed since
    int value = 0;          // what p's int holds, if new made it
    bool oldkept = false;   // whether the old int is still allocated
    std::size_t before = 0; // blocks allocated before the call
    std::size_t after = 0;  // and after it
    bool pold = false;      // whether p points where it pointed before
    int oldvalue = 0;       // what the int p pointed to holds, if still allocated
};

// The drawing (drawing.hpp) of p and its ints before replace(p, 2), after
// it, and done: the int it pointed to is A, a new one B.  A freed int's
// value cannot be read: it is drawn as "?".  It lasts as long as the
// check's process.
inline const char *drawing(const Seen &seen)
{
    static check::Line line;
    line = check::Line();
    line.add("boxes|p:A @A:1|p:");
    // A new int p points to is B, whether still allocated or freed.
    const bool tonew = !seen.null && !seen.pold && (seen.now != 0 || seen.freed);
    std::string_view target = "?";
    if (seen.null) {
        target = "null";
    } else if (seen.pold) {
        target = "A";
    } else if (tonew) {
        target = "B";
    }
    line.add(target);
    if (seen.oldkept) {
        line.add(" @A:").add(seen.oldvalue).add(seen.pold ? std::string_view() : std::string_view("+lost"));
    } else {
        line.add(" @A:?+freed");
    }
    if (tonew && seen.now != 0) {
        line.add(" @B:").add(seen.value).add("+new");
    } else if (tonew) {
        line.add(" @B:?+freed");
    }
    line.add("|p:B @A:?+freed @B:2+new");
    return line.text();
}

// Unused where replace's parameters refuse the call.
inline Verdict judge(const Seen &seen, bool takescopy)
{
    // Whatever replace does with a copy of p, p stays: the parameter's type
    // says so before anything else can.
    if (takescopy) {
        return check::notdone("replace(p, 2) cannot move p: its parameter is a plain int *",
                              "replace got a copy of p: a plain int * parameter is a copy of the caller's "
                              "pointer (lessons/3-copy-or-address.md, \"A copy\")",
                              "take the caller's pointer by reference, as the exercise had it: int *&ptr");
    }
    if (seen.null) {
        return check::notdone("after replace(p, 2), p is null",
                              "the caller's p must point to a new int holding value, as the exercise made it "
                              "before your change (lessons/4-ownership.md, \"Who owns the ints\")",
                              "ptr = new int(value); and the old int freed");
    }
    if (seen.freed) {
        return check::notdone("after replace(p, 2), p points to an int that has been freed",
                              "replace freed the int p points to now: keep the new int, and free the one p "
                              "pointed to before (lessons/4-ownership.md, \"Who owns the ints\")",
                              "free the old int while ptr still leads to it, before ptr moves, or keep its "
                              "address in a variable of its own and free that");
    }
    if (seen.now == 0) {
        return check::notdone("after replace(p, 2), p points to an int that new did not make",
                              "the caller's next replace(p, ...) deletes the int p points to, and delete "
                              "frees only what new made (lessons/4-ownership.md, \"Who owns the ints\")",
                              "make the new int with new: new int(value)");
    }
    if (seen.now == seen.old) {
        return check::notdone("after replace(p, 2), p still points to the int it pointed to before",
                              "make a new int holding value and point ptr to it, instead of keeping the old "
                              "one (lessons/4-ownership.md, \"Who owns the ints\")",
                              "ptr = new int(value); once the old int is freed");
    }
    if (seen.value != 2) {
        return check::notdone("after replace(p, 2), p points to a new int, which does not hold 2",
                              "the new int holds the value replace is given",
                              "make the new int with the value: new int(value)");
    }
    if (seen.oldkept) {
        return check::notdone(
            "after replace(p, 2), p points to a new int holding 2, but the int it pointed "
            "to before is still allocated",
            "nothing points to the old int any more, so nothing can ever free it: free it while its address "
            "is still known (lessons/4-ownership.md, \"Who owns the ints\")",
            "delete ptr before ptr moves, or keep its address in a variable of its own and delete that");
    }
    if (seen.after != seen.before) {
        return check::notdone("after replace(p, 2), more blocks are allocated than before it",
                              "make one new int and free the old one, and leave nothing else allocated "
                              "(lessons/4-ownership.md, \"Who owns the ints\")",
                              "one new, of the new int, and one delete, of the old one");
    }
    return check::done();
}

// The learner's replace, and Int, which is int.  The call below depends on
// them, so the compiler checks it only where the branch it is in is taken: only if the exercise's parameters
// accept it.  Nothing is freed afterwards: the process ends with the check.
template <auto replace, typename Int> Verdict run(Announce calling)
{
    using Replace = decltype(replace);
    if constexpr (!std::is_invocable_v<Replace, Int *&, Int>) {
        return check::notdone("replace(p, 2), with p an int *, does not compile",
                              "replace takes the caller's pointer and the new value, as the exercise had it "
                              "(lessons/1-memory.md, \"What happens in memory\")",
                              "void replace(int *&ptr, int value)");
    } else {
        Int *p = new Int(1);
        Seen seen;
        seen.old = heap::serial(p);
        seen.before = heap::live();
        check::Call call;
        const Int *const old = p;
        call.name = "replace(p, 2)";
        call.drawing = "boxes|p:A @A:1";
        calling(call);
        replace(p, 2);
        seen.pold = p == old;
        seen.after = heap::live();
        seen.null = p == nullptr;
        seen.freed = heap::freed(p);
        seen.now = heap::serial(p);
        seen.value = seen.now != 0 ? *p : 0;
        Int oldvalue = 0;
        seen.oldkept = heap::read(seen.old, &oldvalue, sizeof oldvalue);
        seen.oldvalue = oldvalue;
        Verdict verdict = judge(seen, std::is_invocable_v<Replace, Int *, Int>);
        if (!verdict.done) {
            verdict.drawing = drawing(seen);
        }
        return verdict;
    }
}

} // namespace check::replace

namespace check {

template <auto replace> Verdict replacecheck(Announce calling)
{
    return replace::run<replace, int>(calling);
}

} // namespace check
