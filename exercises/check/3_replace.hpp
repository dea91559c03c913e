// The check of exercise 3: replace(p, value) leaves p, its old int and the
// blocks allocated as the exercise's solution does, on every case of a small
// scope: first the call the exercise names (p pointing to a new int holding
// 1, replace(p, 2)), then p's int holding 0, 1 or 2 and value 0, 1 or 2, the
// same as the old int's or not.  (The exercise gives p an int made with new:
// p is never null.)
#pragma once

#include "check.hpp"
#include "heap.hpp"
#include "params.hpp"

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace check::replace {

// A call: what p's int holds before it, and the value replace is given.
struct Case {
    int old = 1;
    int value = 2;
    bool operator==(const Case &other) const { return old == other.old && value == other.value; }
    bool operator!=(const Case &other) const { return !(*this == other); }
};

// The call the exercise names, then every other case.
std::vector<Case> scope();

// Where p leads after a call: to its old int, to a block the call made, to
// nowhere, or to something else (a static, say).
enum class Leads : unsigned char { old, made, null, other };

// What a call left, seen from outside: blocks by which one they are, not by
// their addresses.
struct State {
    Leads p = Leads::made;
    bool pfreed = false;   // whether the block p leads to has been freed
    int value = 0;         // what p's int holds, if it is still allocated
    bool oldfreed = true;  // whether the old int has been freed
    int oldvalue = 0;      // what the old int holds, if it is still allocated
    std::size_t extra = 0; // blocks the call made and left allocated, p's aside
    bool operator==(const State &other) const
    {
        return p == other.p && pfreed == other.pfreed && value == other.value && oldfreed == other.oldfreed &&
               oldvalue == other.oldvalue && extra == other.extra;
    }
    bool operator!=(const State &other) const { return !(*this == other); }
};

// The call as the checker names it: as the exercise writes it, and for any
// other case, with what p's int holds before it.
std::string named(const Case &c);

// Makes p point to a new int as `c` has it, calls `replace(p, value)`, and
// looks at what it left.  `calling` is told of the call just before it, if
// given.  Only the call itself is between the two counts of the blocks
// allocated, so that nothing of the check's own is counted as the call's.
template <typename Replace> State after(Replace replace, const Case &c, const Call *call, Announce calling)
{
    int *p = new int(c.old);
    const int *const old = p;
    const heap::Serial oldserial = heap::serial(p);
    if (call != nullptr) {
        calling(*call);
    }
    const std::size_t before = heap::live();
    replace(p, c.value);
    const std::size_t left = heap::live();
    State state;
    state.oldfreed = !heap::islive(oldserial);
    if (!state.oldfreed) {
        heap::read(oldserial, &state.oldvalue, sizeof state.oldvalue);
    }
    const heap::Serial now = heap::serial(p);
    if (p == old) {
        state.p = Leads::old;
        state.pfreed = state.oldfreed;
    } else if (now > oldserial || (now == 0 && heap::freed(p))) {
        // A block freed is kept from reuse, so a freed block at p's address
        // that is not the old int's is one that the call made.
        state.p = Leads::made;
        state.pfreed = now == 0;
    } else {
        state.p = p == nullptr ? Leads::null : Leads::other;
    }
    if (!state.pfreed && (state.p == Leads::old || state.p == Leads::made)) {
        heap::read(state.p == Leads::old ? oldserial : now, &state.value, sizeof state.value);
    }
    // The blocks still allocated that the call made: as many more than
    // before as there are, and one for the old int if it was freed.
    const std::size_t made = left + (state.oldfreed ? 1 : 0);
    const std::size_t pmade = before + (state.p == Leads::made && !state.pfreed ? 1 : 0);
    state.extra = made > pmade ? made - pmade : 0;
    return state;
}

// The boxes of p and its ints (drawing.hpp): the old int is A, a new one B.
// A freed int's value cannot be read: it is drawn as "?".
std::string boxes(const State &state);

std::string given(const Case &c);

// What the parameter is, in words, where it takes a temporary pointer and so
// cannot be the caller's p itself, int *&.
template <typename Parameter> std::string notp()
{
    return constpointerreference<Parameter> ? "an int *const &, which names p but may not store into it"
                                            : "a plain int *, a copy of p";
}

// Why call `c` left `seen` where the solution leaves p pointing to a new int
// holding value, the old one freed, and nothing else allocated: the mistake
// behind it, where a judge knows it, or done where none does.
template <auto replace> Verdict judge(const Case &c, const State &seen)
{
    using Parameter = parameter<replace, 0>;
    const std::string name = named(c);
    const std::string value = std::to_string(c.value);
    // Whatever replace does through a parameter that takes a temporary, p
    // stays: the parameter's type says so before anything else can.
    if constexpr (constpointerreference<Parameter>) {
        return check::notdone(name + " cannot move p: its parameter is " + notp<Parameter>(),
                              "a reference to a const pointer, int *const &, names the caller's p itself, "
                              "but nothing may be stored into p through it (lessons/1-memory.md, \"What "
                              "happens in memory\")",
                              "take out the const: int *&ptr, as the exercise had it");
    } else if constexpr (std::is_invocable_v<decltype(replace), int *, int>) {
        return check::notdone(name + " cannot move p: its parameter is " + notp<Parameter>(),
                              "replace got a copy of p: a plain int * parameter is a copy of the caller's "
                              "pointer (lessons/3-copy-or-address.md, \"A copy\")",
                              "take the caller's pointer by reference, as the exercise had it: int *&ptr");
    }
    if (seen.p == Leads::null) {
        return check::notdone("after " + name + ", p is null",
                              "the caller's p must point to a new int holding value, as the exercise made it "
                              "before your change (lessons/4-ownership.md, \"Who owns the ints\")",
                              "make the new int with new int(value), free the old one, and store the new "
                              "int's address into ptr");
    }
    if (seen.pfreed) {
        return check::notdone("after " + name + ", p points to an int that has been freed",
                              "replace freed the int p points to now: keep the new int, and free the one p "
                              "pointed to before (lessons/4-ownership.md, \"Who owns the ints\")",
                              "keep the new int's address in a variable of its own, delete ptr while it "
                              "still leads to the old int, and only then store the new address into ptr");
    }
    if (seen.p == Leads::other) {
        return check::notdone("after " + name + ", p points to an int that new did not make",
                              "the caller's next replace(p, ...) deletes the int p points to, and delete "
                              "frees only what new made (lessons/4-ownership.md, \"Who owns the ints\")",
                              "make the new int with new: new int(value)");
    }
    if (seen.p == Leads::old) {
        return check::notdone("after " + name + ", p still points to the int it pointed to before",
                              "make a new int holding value and point ptr to it, instead of keeping the old "
                              "one, even when it holds value already (lessons/4-ownership.md, \"Who owns the "
                              "ints\")",
                              "make the new int with new int(value) and keep its address in a variable of "
                              "its own, delete ptr, then store the new address into ptr");
    }
    if (seen.value != c.value) {
        return check::notdone("after " + name + ", p points to a new int, which does not hold " + value,
                              "the new int holds the value replace is given",
                              "make the new int with the value: new int(value)");
    }
    if (!seen.oldfreed) {
        return check::notdone(
            "after " + name + ", p points to a new int holding " + value +
                ", but the int it pointed to before is still allocated",
            "nothing points to the old int any more, so nothing can ever free it: free it while its address "
            "is still known (lessons/4-ownership.md, \"Who owns the ints\")",
            "keep the new int's address in a variable of its own, delete ptr while it still leads to the old "
            "int, and only then store the new address into ptr");
    }
    if (seen.extra != 0) {
        return check::notdone("after " + name + ", more blocks are allocated than before it",
                              "make one new int and free the old one, and leave nothing else allocated "
                              "(lessons/4-ownership.md, \"Who owns the ints\")",
                              "one new, of the new int, and one delete, of the old one");
    }
    return check::done();
}

// What differs, in words, where no judge knows why.
std::string difference(const Case &c, const State &seen, const State &done);

// What the exercise's solution leaves of case `c` (3_replace.cpp).
State solved(const Case &c, Announce calling);

template <auto replace> Verdict run(Announce calling)
{
    using Replace = decltype(replace);
    if constexpr (!std::is_invocable_v<Replace, int *&, int>) {
        return check::notdone("replace(p, 2), with p an int *, does not compile",
                              "replace takes the caller's pointer and the new value, as the exercise had it "
                              "(lessons/1-memory.md, \"What happens in memory\")",
                              "void replace(int *&ptr, int value)");
    } else {
        // The blocks of each case are left as they are: the process ends
        // with the check, and freeing what the learner's code left could
        // itself go wrong.
        for (const Case &c : scope()) {
            const State done = solved(c, calling);
            check::Call call;
            call.name = named(c);
            call.drawing = given(c);
            const State seen = after(replace, c, &call, calling);
            if (seen != done) {
                Verdict verdict = judge<replace>(c, seen);
                if (verdict.done) {
                    verdict = check::differs(difference(c, seen, done));
                }
                verdict.drawing = call.drawing + "|" + boxes(seen) + "|" + boxes(done);
                return verdict;
            }
        }
        return check::done();
    }
}

} // namespace check::replace

namespace check {

template <auto replace> Verdict replacecheck(Announce calling)
{
    return replace::run<replace>(calling);
}

} // namespace check
